#include "rtl/ProgramFile.h"

#include <windows.h>

namespace rtl {

namespace {

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), length, nullptr, nullptr);
    return out;
}

}  // namespace

std::string ProgramFilePath() {
    // A path longer than the buffer comes back cut to its size: try again
    // with a larger one. No path is longer than 32767 characters.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return Utf8(path);
        }
        if (path.size() > 32767) return {};
        path.resize(path.size() * 2);
    }
}

std::string ProgramFileName() {
    const std::string path = ProgramFilePath();
    const std::size_t separator = path.find_last_of("\\/");
    const std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
    return name.empty() ? std::string("Project1") : name;
}

}  // namespace rtl
