// The built program started where there is no display: it says so in one
// line and ends with exit code 1. (Its sessions on a display are end-to-end
// tests.)
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

extern char** environ;

namespace {

// This process's environment with `replaced` variables set anew or, given
// without a value ("DISPLAY="), left out.
std::vector<std::string> Environment(const std::vector<std::string>& replaced) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        const bool kept = std::none_of(replaced.begin(), replaced.end(), [&](const std::string& r) {
            return entry.rfind(r.substr(0, r.find('=') + 1), 0) == 0;
        });
        if (kept) environment.push_back(entry);
    }
    for (const std::string& r : replaced) {
        if (r.back() != '=') environment.push_back(r);
    }
    return environment;
}

struct Ended {
    int code = -1;  // 128 + the signal when a signal ended it
    std::string errors;
};

Ended RunWith(const std::vector<std::string>& replaced) {
    std::vector<std::string> environment = Environment(replaced);
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    int errors[2];
    if (pipe(errors) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, errors[0]);
    char program[] = HEAT_PROJECT1;
    char* argv[] = {program, nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(errors[1]);
    Ended ended;
    char buffer[4096];
    for (ssize_t got; (got = read(errors[0], buffer, sizeof buffer)) > 0;)
        ended.errors.append(buffer, got);
    close(errors[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child) return ended;
    ended.code = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    return ended;
}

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
        const Ended ended = RunWith(c.environment);
        EXPECT_EQ(ended.code, 1) << ended.errors;  // not 134, an abort with a core file
        EXPECT_EQ(ended.errors, c.line);
    }
}

}  // namespace
