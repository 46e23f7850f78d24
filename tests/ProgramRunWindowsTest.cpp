// The runner of the built program reads its two outputs as they come: a
// child that fills the pipe of standard error while standard output is
// still open (Qt's logging under Wine goes there) would wait for ever on a
// runner that read them one by one.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/ProgramRun.h"

namespace {

TEST(ProgramRun, ReadsStandardOutputAndErrorAtOnce) {
    // Far more than a pipe holds, then a line to standard output.
    const std::string line(60, 'e');
    const ProgramOutcome run =
        RunProgram("cmd.exe", {{"/c", "(for", "/L", "%i", "in", "(1,1,3000)", "do", "@echo", line,
                                "1>&2)&", "echo", "out"},
                               {}});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "out\r\n");
    // Each line as cmd.exe echoes it, with the blank before the redirection.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), 'e'), 3000 * 60);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 3000);
}

}  // namespace
