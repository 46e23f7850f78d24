/*
 * Starts a program with posix_spawn, wiring its standard output as the run asks and its standard
 * error to a pipe. The parent then drops its copies of the child's pipe ends, drains the pipes
 * until both have ended, and only then collects the exit status. Output sent to a file is read
 * last, when the program has finished writing. A failure before the start gives the default
 * outcome, with status -1.
 */
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "tests/ProgramRun.h"

extern char** environ;

namespace {

std::vector<std::string> Environment(const std::vector<std::string>& replaced) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        // The name is compared with its "=": "PATH=/x" gives the prefix "PATH=", which drops
        // "PATH=/bin" but keeps "PATHS=1".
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

// Reads the pipes that are open (-1 for none) until each has ended, taking
// what comes from whichever has something; closes them.
void ReadAll(int outPipe, std::string& out, int errPipe, std::string& err) {
    pollfd pipes[] = {{outPipe, POLLIN, 0}, {errPipe, POLLIN, 0}};
    std::string* texts[] = {&out, &err};
    while (pipes[0].fd >= 0 || pipes[1].fd >= 0) {
        if (poll(pipes, 2, -1) < 0) continue;  // interrupted
        for (int i = 0; i < 2; ++i) {
            // Any event counts, not just POLLIN: a pipe whose writers have gone may report only
            // POLLHUP, and the read that then returns 0 is what closes it here.
            if (pipes[i].fd < 0 || pipes[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t got = read(pipes[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                texts[i]->append(buffer, std::size_t(got));
            } else {
                close(pipes[i].fd);
                pipes[i].fd = -1;  // poll() passes over it from now on
            }
        }
    }
}

std::string ReadFile(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    // The descriptor shares its position with the child's copy, which the child's writes have
    // moved on; pread() takes its own offset, so reading starts at 0 regardless.
    while ((got = pread(fd, buffer, sizeof buffer, off_t(text.size()))) > 0) {
        text.append(buffer, std::size_t(got));
    }
    return text;
}

// A new file that no one else sees: gone from its folder once opened.
int NewFile() {
    const char* folder = std::getenv("TMPDIR");
    std::string name = std::string(folder && *folder ? folder : "/tmp") + "/program-run-XXXXXX";
    // mkostemp() writes the chosen name over the X's in place, so unlink() below removes the right
    // file; its data lasts until the last descriptor is closed.
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) unlink(name.c_str());
    return fd;
}

}  // namespace

ProgramOutcome RunProgram(const std::string& program, const ProgramRun& run) {
    std::vector<std::string> environment = Environment(run.environment);
    std::vector<char*> envp;
    // These pointers lead into the strings of `environment`, which must stay unchanged until the
    // program is started; the same holds for `argv`.
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string file = program;
    std::vector<std::string> arguments = run.arguments;
    std::vector<char*> argv = {file.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int err[2];
    // Close-on-exec keeps these descriptors out of the child; the copies that dup2 makes for its
    // standard streams lose the flag and stay open.
    if (pipe2(err, O_CLOEXEC) != 0) return {};
    // The parent's end of standard output, when it reads one, and the child's.
    int outRead = -1;
    int outWrite = -1;
    switch (run.output) {
        case Output::kPipe:
        case Output::kClosedPipe: {
            int out[2];
            if (pipe2(out, O_CLOEXEC) != 0) break;
            outRead = out[0];
            outWrite = out[1];
            // With the only reader closed before the start, the child's very first write already
            // fails.
            if (run.output == Output::kClosedPipe) {
                close(outRead);
                outRead = -1;
            }
            break;
        }
        case Output::kFile:
            outWrite = NewFile();
            break;
        case Output::kNull:
            outWrite = open("/dev/null", O_WRONLY | O_CLOEXEC);
            break;
        case Output::kNone:
        case Output::kInherited:
            break;
    }
    const bool ownOutput = run.output != Output::kNone && run.output != Output::kInherited;
    if (ownOutput && outWrite < 0) {
        close(err[0]);
        close(err[1]);
        return {};
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // For kInherited neither branch applies, and the child keeps this process's standard output.
    if (outWrite >= 0) {
        posix_spawn_file_actions_adddup2(&files, outWrite, STDOUT_FILENO);
    } else if (run.output == Output::kNone) {
        posix_spawn_file_actions_addclose(&files, STDOUT_FILENO);
    }
    posix_spawn_file_actions_adddup2(&files, err[1], STDERR_FILENO);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, file.c_str(), &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    // While the parent held a writing end, the pipe would never end and ReadAll would wait for
    // ever.
    close(err[1]);
    // The file is read once the program has ended; the other ends are the child's alone.
    const int outFile = run.output == Output::kFile ? outWrite : -1;
    if (outWrite >= 0 && outWrite != outFile) close(outWrite);
    ProgramOutcome outcome;
    if (spawned == 0) {
        // Draining comes before waitpid(): a child blocked on a full pipe would never exit.
        ReadAll(outRead, outcome.out, err[0], outcome.err);
        int status = 0;
        if (waitpid(child, &status, 0) == child) {
            // A child ended by SIGKILL (9) gives 137, as a shell reports it.
            outcome.status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
        }
        if (outFile >= 0) outcome.out = ReadFile(outFile);
    } else {
        if (outRead >= 0) close(outRead);
        close(err[0]);
        // posix_spawn() returns the error number itself, so errno is not consulted.
        outcome.err = "cannot start " + program + ": " + std::strerror(spawned);
    }
    if (outFile >= 0) close(outFile);
    return outcome;
}
