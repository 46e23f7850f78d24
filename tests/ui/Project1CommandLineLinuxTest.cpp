// The built program's help on Linux: in the language of the locale, as Qt
// chooses its own texts' language; an answer lost on a full disk, or with
// no standard output at all, fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/ProgramRun.h"
#include "tests/ui/Project1Run.h"

namespace {

TEST(Project1CommandLineLinux, HelpSpeaksTheLanguageOfTheLocale) {
    // LC_ALL, then LC_MESSAGES, then LANG; the first of LANGUAGE where it
    // names another language.
    const struct {
        std::vector<std::string> locale;
        const std::string& usage;
    } cases[] = {
        {{"LANG=ru_RU.UTF-8"}, kRussianUsage},
        {{"LANG=C"}, kEnglishUsage},
        {{}, kEnglishUsage},
        {{"LANG=uk_UA.UTF-8"}, kEnglishUsage},
        {{"LANG=en_GB.UTF-8", "LC_ALL=ru_RU.UTF-8"}, kRussianUsage},
        {{"LANG=ru_RU.UTF-8", "LC_MESSAGES=C"}, kEnglishUsage},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=ru:de"}, kRussianUsage},
    };
    for (const auto& c : cases) {
        const std::string locale = ::testing::PrintToString(c.locale);
        std::vector<std::string> settings = {"LANG=", "LANGUAGE=", "LC_ALL=", "LC_MESSAGES="};
        settings.insert(settings.end(), c.locale.begin(), c.locale.end());
        const ProgramOutcome help =
            RunProgram(HEAT_PROJECT1, {{"--help"}, WithoutDisplay(settings)});
        EXPECT_EQ(help.status, 0) << locale << help.err;
        EXPECT_EQ(help.out.substr(0, c.usage.size()), c.usage) << locale;
        EXPECT_NE(help.out.find("--version"), std::string::npos) << locale;
        EXPECT_EQ(help.err, "") << locale;
    }
}

TEST(Project1CommandLineLinux, AnAnswerThatCannotBeWrittenFails) {
    for (const char* request : {"--help", "--version"}) {
        ProgramRun run{{request}, WithoutDisplay({}), Output::kNone};
        EXPECT_EQ(RunProgram(HEAT_PROJECT1, run).status, 1) << request << " without output";
    }
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    for (const char* request : {"--help", "--version"}) {
        const std::string command =
            std::string("exec '") + HEAT_PROJECT1 + "' " + request + " >/dev/full 2>/dev/null";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << request;
        EXPECT_EQ(WEXITSTATUS(status), 1) << request;
    }
}

}  // namespace
