// The conversion tables are written with "," as the separator and "." as a
// foreign character; each runs once as written and once with the two swapped.
#pragma once

#include <string>
#include <string_view>

namespace test_support {

inline constexpr char kSeparators[] = {',', '.'};

inline std::string WithSeparator(std::string_view text, char separator) {
    std::string out(text);
    if (separator == '.') {
        for (char& c : out) {
            if (c == ',') {
                c = '.';
            } else if (c == '.') {
                c = ',';
            }
        }
    }
    return out;
}

}  // namespace test_support
