#include "rtl/ProgramFile.h"

#include <limits.h>
#include <unistd.h>

namespace rtl {

// readlink() rather than std::filesystem, whose code the start-up would
// otherwise bring into memory for this one call.
std::string ProgramFilePath() {
    std::string path(PATH_MAX, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
    path.resize(static_cast<std::size_t>(length));
    return path;
}

std::string FileNameOf(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

}  // namespace rtl
