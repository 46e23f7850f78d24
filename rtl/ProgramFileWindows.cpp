/*
 * Gets the running program's path from Windows, converts it to UTF-8 and cuts the file name from
 * it.
 */
#include "rtl/ProgramFile.h"
#include "rtl/WindowsText.h"

namespace rtl {

std::string ProgramFilePath() { return Utf8(ModuleFilePath(nullptr)); }

std::string ProgramFileName() {
    const std::string path = ProgramFilePath();
    const std::size_t separator = path.find_last_of("\\/");
    const std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
    // Empty when there is no path or it ends in a separator.
    return name.empty() ? std::string("Project1") : name;
}

}  // namespace rtl
