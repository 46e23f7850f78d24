// The file the running program was started from.
#pragma once

#include <string>

namespace rtl {

// Its full path in UTF-8 (on Linux with links resolved); empty where the
// system does not say. ProgramFileLinux.cpp and ProgramFileWindows.cpp ask
// each system.
std::string ProgramFilePath();
// The part of that path after the last folder separator ("/", and on Windows
// also "\"), or "Project1" where there is none.
std::string ProgramFileName();

}  // namespace rtl
