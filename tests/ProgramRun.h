// Runs a built program as a terminal or a script would: with arguments, an
// environment of this process's own with some variables set anew or left
// out, and its standard output and error read to their end, both at once,
// so that a child that writes much to one of them never waits on the other.
#pragma once

#include <string>
#include <vector>

// Where the program's standard output goes.
enum class Output {
    kPipe,        // read into ProgramOutcome::out
    kClosedPipe,  // a pipe whose reader has gone, so that writing fails
    kFile,        // a new file, read into ProgramOutcome::out once the program has ended
    kNull,        // the system's null device (/dev/null, NUL)
    kNone,        // no standard output at all
    kInherited,   // this process's own standard output, as it is now
};

struct ProgramRun {
    std::vector<std::string> arguments;
    // "NAME=value" sets a variable; "NAME=" leaves it out. The rest of this
    // process's environment (the sanitizers' options, say) is passed on.
    std::vector<std::string> environment;
    Output output = Output::kPipe;
};

struct ProgramOutcome {
    int status = -1;  // the exit code; on Linux 128 + the signal that ended it
    std::string out;
    std::string err;  // for a program that could not be started, why not
};

ProgramOutcome RunProgram(const std::string& program, const ProgramRun& run);
