#pragma once

namespace logic {

// The number fields take only digits and Backspace: returns the key itself
// for those, 0 (consumed) for every other character.
char32_t FilterDigitKey(char32_t key);

}  // namespace logic
