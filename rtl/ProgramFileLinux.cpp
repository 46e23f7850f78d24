#include "rtl/ProgramFile.h"

#include <filesystem>
#include <system_error>

namespace rtl {

std::string ProgramFilePath() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

std::string ProgramFileName() {
    const std::string name = std::filesystem::path(ProgramFilePath()).filename().string();
    return name.empty() ? std::string("Project1") : name;
}

}  // namespace rtl
