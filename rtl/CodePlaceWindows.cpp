/*
 * Asks the loader which module holds an address and pairs its file name with the distance from its
 * base.
 */
#include "rtl/CodePlace.h"
#include "rtl/ProgramFile.h"
#include "rtl/WindowsText.h"

namespace rtl {

std::optional<CodePlace> CodePlaceOf(const void* address) {
    HMODULE module = nullptr;
    // The lookup takes no reference on the module, so no return path has to free it.
    if (!address || !GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                            GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                        static_cast<LPCWSTR>(address), &module)) {
        return std::nullopt;
    }
    // A module's handle is the address it was loaded at.
    return CodePlace{
        FileNameOf(Utf8(ModuleFilePath(module))),
        reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(module)};
}

}  // namespace rtl
