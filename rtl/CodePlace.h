// Where a piece of code lies: the file name, without its folder, of the
// loaded module (the program file or a library) that holds the address,
// and the address's offset from where that module was loaded, which stays
// the same from run to run, also when load addresses are randomised.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rtl {

struct CodePlace {
    std::string module;
    std::uintptr_t offset = 0;
};

// None where no loaded module holds the address.
std::optional<CodePlace> CodePlaceOf(const void* address);

}  // namespace rtl
