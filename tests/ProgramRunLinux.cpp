#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "tests/ProgramRun.h"

extern char** environ;

namespace {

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

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, std::size_t(got));
    close(fd);
    return text;
}

}  // namespace

ProgramOutcome RunProgram(const std::string& program, const ProgramRun& run) {
    std::vector<std::string> environment = Environment(run.environment);
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string file = program;
    std::vector<std::string> arguments = run.arguments;
    std::vector<char*> argv = {file.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    if (run.outputClosed) {
        close(out[0]);
        out[0] = -1;
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, err[1], STDERR_FILENO);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, file.c_str(), &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    close(out[1]);
    close(err[1]);
    ProgramOutcome outcome;
    if (spawned == 0) {
        if (out[0] >= 0) outcome.out = ReadAll(out[0]);
        outcome.err = ReadAll(err[0]);
        int status = 0;
        if (waitpid(child, &status, 0) == child) {
            outcome.status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
        }
    } else {
        if (out[0] >= 0) close(out[0]);
        close(err[0]);
        outcome.err = "cannot start " + program + ": " + std::strerror(spawned);
    }
    return outcome;
}
