#include <dlfcn.h>

#include "rtl/CodePlace.h"
#include "rtl/ProgramFile.h"

namespace rtl {

std::optional<CodePlace> CodePlaceOf(const void* address) {
    // dladdr() names the loaded object that contains the address and gives
    // its load address (dli_fbase).
    Dl_info info{};
    if (!address || !dladdr(address, &info) || !info.dli_fname) return std::nullopt;
    const std::string module = FileNameOf(*info.dli_fname ? info.dli_fname : ProgramFilePath());
    return CodePlace{module, reinterpret_cast<std::uintptr_t>(address) -
                                 reinterpret_cast<std::uintptr_t>(info.dli_fbase)};
}

}  // namespace rtl
