// The built program's command line: --version and --help answered with exit
// code 0 and without a display, into a pipe, a file or the null device, the
// first request counting. (The help's
// language and an answer that cannot be written differ by system; that every
// other argument opens the window as always is an end-to-end test.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ProgramRun.h"
#include "tests/ui/Project1Run.h"

namespace {

// Wherever standard output goes, as a script redirects it.
TEST(Project1CommandLine, VersionGivesTheNameAndVersion) {
    const std::string version = std::string(HEAT_COMMAND) + " " + HEAT_VERSION + "\n";
    const struct {
        Output output;
        const char* where;
        std::string answer;
    } cases[] = {
        {Output::kPipe, "a pipe", version},
        {Output::kFile, "a file", version},
        {Output::kNull, "the null device", ""},
    };
    for (const auto& c : cases) {
        const ProgramOutcome answer = RunProgram(
            HEAT_PROJECT1, {{"--version"}, WithoutDisplay({"LANG=ru_RU.UTF-8"}), c.output});
        EXPECT_EQ(answer.status, 0) << c.where << ": " << answer.err;
        EXPECT_EQ(answer.out, c.answer) << c.where;
        EXPECT_EQ(answer.err, "") << c.where;
    }
}

TEST(Project1CommandLine, TheFirstRequestCountsAndOtherArgumentsAreIgnored) {
    const std::string usage = std::string(HEAT_COMMAND) + " [--help | --version]\n";
    const std::string version = std::string(HEAT_COMMAND) + " " + HEAT_VERSION + "\n";
    const struct {
        std::vector<std::string> args;
        const std::string& answer;
    } cases[] = {
        {{"--version", "--help"}, version},
        {{"--help", "--version"}, usage},
        {{"pupil.txt", "-x", "--help"}, usage},
    };
    for (const auto& c : cases) {
        const ProgramOutcome answer = RunProgram(HEAT_PROJECT1, {c.args, WithoutDisplay({})});
        EXPECT_EQ(answer.status, 0) << ::testing::PrintToString(c.args);
        // The first line, whatever the language of the help.
        const std::string first = answer.out.substr(0, answer.out.find('\n') + 1);
        EXPECT_TRUE(first.size() >= c.answer.size() &&
                    first.compare(first.size() - c.answer.size(), c.answer.size(), c.answer) == 0)
            << ::testing::PrintToString(c.args) << ": " << first;
    }
}

}  // namespace
