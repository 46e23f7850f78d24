// The only arguments the program answers: --help and --version, before any
// window, on standard output. The window itself takes no arguments, so every
// other one is ignored, as it always was.
#pragma once

#include <optional>

namespace app {

// The exit code when the command line asks for --help or --version: 0, or 1
// when the answer could not be written. The first of the two counts; "--"
// ends the options. Otherwise nothing, and the program opens its window.
std::optional<int> AnswerCommandLine(int argc, char** argv);

}  // namespace app
