// The built program's help on Windows: in the language of the user's
// regional settings, as Qt chooses its own texts' language there; an answer
// that cannot be written fails.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/ProgramRun.h"
#include "tests/ui/Project1Run.h"

namespace {

TEST(Project1CommandLineWindows, HelpSpeaksTheLanguageOfTheUsersSettings) {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    ASSERT_GT(GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH), 0);
    const bool russian = name[0] == L'r' && name[1] == L'u';
    const std::string& usage = russian ? kRussianUsage : kEnglishUsage;
    const ProgramOutcome help = RunProgram(HEAT_PROJECT1, {{"--help"}, WithoutDisplay({})});
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(help.out.substr(0, usage.size()), usage);
    EXPECT_EQ(help.err, "");
}

TEST(Project1CommandLineWindows, AnAnswerThatCannotBeWrittenFails) {
    for (const char* request : {"--help", "--version"}) {
        const ProgramRun run{{request}, WithoutDisplay({}), Output::kClosedPipe};
        EXPECT_EQ(RunProgram(HEAT_PROJECT1, run).status, 1) << request;
    }
}

}  // namespace
