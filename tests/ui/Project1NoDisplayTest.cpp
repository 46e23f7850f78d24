// The built program started on Linux where there is no display: it says so
// in one line and ends with exit code 1. (Its sessions on a display are
// end-to-end tests.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ProgramRun.h"

namespace {

TEST(Project1, WithoutADisplayItSaysSoInOneLineAndExitsWithCodeOne) {
    const struct {
        std::vector<std::string> environment;
        std::string line;
    } cases[] = {
        {{"QT_QPA_PLATFORM=xcb", "DISPLAY="},
         "Project1: cannot open the display: DISPLAY is not set\n"},
        // A display number that no server answers.
        {{"QT_QPA_PLATFORM=xcb", "DISPLAY=:4093"}, "Project1: cannot open the display \":4093\"\n"},
    };
    for (const auto& c : cases) {
        const ProgramOutcome ended = RunProgram(HEAT_PROJECT1, {{}, c.environment});
        EXPECT_EQ(ended.status, 1) << ended.err;  // not 134, an abort with a core file
        EXPECT_EQ(ended.err, c.line);
    }
}

}  // namespace
