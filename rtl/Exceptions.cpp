/*
 * Records a failure's message and raising address, which inlining this constructor would falsify.
 */
#include "rtl/Exceptions.h"

#include <utility>

namespace rtl {

Exception::Exception(std::string message)
    : message_(std::move(message)),
      address_(__builtin_extract_return_addr(__builtin_return_address(0))) {}

}  // namespace rtl
