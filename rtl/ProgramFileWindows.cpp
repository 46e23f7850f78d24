/*
 * Asks Windows for the program's own path, converts it to UTF-8, and cuts file names from paths.
 */
#include "rtl/ProgramFile.h"
#include "rtl/WindowsText.h"

namespace rtl {

std::string ProgramFilePath() { return Utf8(ModuleFilePath(nullptr)); }

std::string FileNameOf(std::string_view path) {
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0: the whole path stays.
    return std::string(path.substr(path.find_last_of("\\/") + 1));
}

}  // namespace rtl
