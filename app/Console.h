// Where the answers to --help and --version go: the program's standard
// output, whatever it is (a terminal, a pipe, a file).
#pragma once

#include <string_view>

namespace app {

// Writes UTF-8 text; false when it could not all be written (a full disk, a
// closed pipe, no output at all). On Windows a console gets the text in
// UTF-16, so that Cyrillic shows whatever its code page; a pipe, a file or a
// device (NUL) gets it as UTF-8. A program for the desktop started from a
// console without redirection has no standard output: the text goes to that
// console.
bool WriteOut(std::string_view text);

}  // namespace app
