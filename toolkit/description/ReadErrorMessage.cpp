/*
 * Joins object, property and reason: Form1, Caption and "bad" give "Error reading Form1.Caption:
 * bad"; an empty property takes its dot along with it.
 */
#include <string>
#include <string_view>

#include "toolkit/description/Description.h"

namespace toolkit {

std::string ReadErrorMessage(std::string_view object, std::string_view property,
                             std::string_view inner) {
    std::string message = "Error reading ";
    message += object;
    if (!property.empty()) {
        message += '.';
        message += property;
    }
    message += ": ";
    message += inner;
    return message;
}

}  // namespace toolkit
