// The built program's command line: --help in the user's language and
// --version, answered with exit code 0 and without a display. (That every
// other argument opens the window as always is an end-to-end test.)
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Outcome {
    int status = -1;  // the exit code, or 128 + the signal that ended it
    std::string out;
    std::string err;
};

// What the locale and the display are made of; the rest of the test's
// environment (the sanitizers' options) is passed on.
bool Replaced(const std::string& variable) {
    for (const char* name : {"LANG=", "LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "DISPLAY=",
                             "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="}) {
        if (variable.rfind(name, 0) == 0) return true;
    }
    return false;
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, std::size_t(got));
    close(fd);
    return text;
}

// Runs the program with `args` and `settings` added to the environment.
Outcome RunProgram(std::vector<std::string> args, const std::vector<std::string>& settings) {
    std::vector<std::string> environment = settings;
    for (char** variable = environ; *variable; ++variable) {
        if (!Replaced(*variable)) environment.push_back(*variable);
    }
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string program = HEAT_PROJECT1;
    std::vector<char*> argv = {program.data()};
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, err[1], STDERR_FILENO);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    close(out[1]);
    close(err[1]);
    Outcome outcome;
    if (spawned != 0) return outcome;
    outcome.out = ReadAll(out[0]);
    outcome.err = ReadAll(err[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child) return outcome;
    outcome.status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    return outcome;
}

// Qt's X11 platform with no X server: a program that started its window
// here would fail, so an answer shows that none was started.
const std::vector<std::string> kNoDisplay = {"QT_QPA_PLATFORM=xcb"};

std::vector<std::string> WithoutDisplay(std::vector<std::string> settings) {
    settings.insert(settings.end(), kNoDisplay.begin(), kNoDisplay.end());
    return settings;
}

const std::string kEnglishUsage = "Usage: teplovye-yavleniya [--help | --version]\n";
const std::string kRussianUsage = "Использование: teplovye-yavleniya [--help | --version]\n";

TEST(Project1CommandLine, HelpSpeaksTheLanguageOfTheLocale) {
    // As Qt chooses its own texts' language: LC_ALL, then LC_MESSAGES, then
    // LANG; the first of LANGUAGE where it names another language.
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
        const Outcome help = RunProgram({"--help"}, WithoutDisplay(c.locale));
        EXPECT_EQ(help.status, 0) << locale << help.err;
        EXPECT_EQ(help.out.substr(0, c.usage.size()), c.usage) << locale;
        EXPECT_NE(help.out.find("--version"), std::string::npos) << locale;
        EXPECT_EQ(help.err, "") << locale;
    }
}

TEST(Project1CommandLine, VersionGivesTheNameAndVersion) {
    const Outcome version = RunProgram({"--version"}, WithoutDisplay({"LANG=ru_RU.UTF-8"}));
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, std::string(HEAT_COMMAND) + " " + HEAT_VERSION + "\n");
    EXPECT_EQ(version.err, "");
}

TEST(Project1CommandLine, TheFirstRequestCountsAndOtherArgumentsAreIgnored) {
    const struct {
        std::vector<std::string> args;
        const char* startsWith;
    } cases[] = {
        {{"--version", "--help"}, HEAT_COMMAND " "},
        {{"--help", "--version"}, "Usage: "},
        {{"pupil.txt", "-x", "--help"}, "Usage: "},
    };
    for (const auto& c : cases) {
        const Outcome answer = RunProgram(c.args, WithoutDisplay({"LANG=C"}));
        EXPECT_EQ(answer.status, 0) << ::testing::PrintToString(c.args);
        EXPECT_EQ(answer.out.rfind(c.startsWith, 0), 0u) << ::testing::PrintToString(c.args);
    }
}

TEST(Project1CommandLine, AnAnswerThatCannotBeWrittenFails) {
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
