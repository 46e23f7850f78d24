// The runner of the built program reads its two outputs as they come: a
// child that fills the pipe of standard error while standard output is
// still open would wait for ever on a runner that read them one by one.
#include <gtest/gtest.h>

#include "tests/ProgramRun.h"

namespace {

TEST(ProgramRun, ReadsStandardOutputAndErrorAtOnce) {
    // Far more than a pipe holds, then a line to standard output.
    const ProgramOutcome run = RunProgram(
        "/bin/sh", {{"-c", "head -c 1000000 /dev/zero | tr '\\000' e >&2; echo out"}, {}});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "out\n");
    EXPECT_EQ(run.err, std::string(1000000, 'e'));
}

}  // namespace
