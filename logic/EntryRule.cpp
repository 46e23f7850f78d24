/*
 * Judges each typed key on its own: '0' through '9' pass, '/' becomes 0.
 */
#include "logic/EntryRule.h"

#include "rtl/CharacterCodes.h"

namespace logic {
namespace {

constexpr char32_t kConsumed = 0;

}  // namespace

char32_t FilterDigitKey(char32_t key) {
    if (key == rtl::kBackspace || (key >= U'0' && key <= U'9')) return key;
    return kConsumed;
}

}  // namespace logic
