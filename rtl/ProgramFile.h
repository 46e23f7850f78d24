// The file the running program was started from.
#pragma once

#include <string>

namespace rtl {

// Its full path, links resolved; empty where the system does not say.
std::string ProgramFilePath();
// The part of that path after the last "/", or "Project1" where there is none.
std::string ProgramFileName();

}  // namespace rtl
