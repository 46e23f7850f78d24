/*
 * Cuts the program's path to its file name, never returning empty.
 */
#include "rtl/ProgramFile.h"

namespace rtl {

std::string ProgramFileName() {
    const std::string name = FileNameOf(ProgramFilePath());
    return name.empty() ? std::string("Project1") : name;
}

}  // namespace rtl
