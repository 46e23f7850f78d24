// Where the answers to --help and --version go: the program's standard
// output, whatever it is (a terminal, a pipe, a file).
#pragma once

#include <string_view>

namespace app {

// Writes UTF-8 text; false when it could not all be written (a full disk, a
// closed pipe, no output at all). On Windows a program for the desktop has
// no console of its own: the text goes to the console it was started from,
// in UTF-16 so that Cyrillic shows whatever its code page, or, redirected,
// to the pipe or file as UTF-8.
bool WriteOut(std::string_view text);

}  // namespace app
