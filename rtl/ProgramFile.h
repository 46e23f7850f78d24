// The file the running program was started from, and the file name of a path.
#pragma once

#include <string>
#include <string_view>

namespace rtl {

// Its full path in UTF-8 (on Linux with links resolved); empty where the
// system does not say. ProgramFileLinux.cpp and ProgramFileWindows.cpp ask
// each system.
std::string ProgramFilePath();
// The file name of that path, or "Project1" where it has none.
std::string ProgramFileName();

// The part of `path` after its last folder separator: "/" on Linux (where
// "\" is a character of a name), "\" or "/" on Windows; all of it where
// there is none.
std::string FileNameOf(std::string_view path);

}  // namespace rtl
