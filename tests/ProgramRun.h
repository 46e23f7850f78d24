// Runs a built program as a terminal or a script would: with arguments, an
// environment of this process's own with some variables set anew or left
// out, and its standard output and error read to their end.
#pragma once

#include <string>
#include <vector>

struct ProgramRun {
    std::vector<std::string> arguments;
    // "NAME=value" sets a variable; "NAME=" leaves it out. The rest of this
    // process's environment (the sanitizers' options, say) is passed on.
    std::vector<std::string> environment;
    // Standard output a pipe whose reader has gone, so that writing fails.
    bool outputClosed = false;
};

struct ProgramOutcome {
    int status = -1;  // the exit code; on Linux 128 + the signal that ended it
    std::string out;
    std::string err;  // for a program that could not be started, why not
};

ProgramOutcome RunProgram(const std::string& program, const ProgramRun& run);
