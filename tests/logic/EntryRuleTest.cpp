#include "logic/EntryRule.h"

#include <gtest/gtest.h>

namespace {

struct Key {
    char32_t key;
    char32_t result;
};

TEST(FilterDigitKey, OnlyDigitsAndBackspacePass) {
    // clang-format off
    const Key cases[] = {
        {0, 0}, {7, 0},                      // control characters
        {8, 8},                              // Backspace
        {9, 0},                              // Tab
        {13, 0},                             // Enter
        {22, 0},                             // Ctrl+V
        {27, 0},                             // Escape
        {32, 0},                             // blank
        {43, 0}, {44, 0}, {45, 0}, {46, 0},  // + , - .
        {47, 0},                             // /, just below the digits
        {48, 48}, {53, 53}, {57, 57},        // 0 5 9
        {58, 0},                             // :, just above the digits
        {69, 0}, {101, 0},                   // E e
        {127, 0},                            // Delete
        {255, 0},                            // the last single-byte code
        {0x0416, 0}, {0x0436, 0},            // Ж ж
        {0x0660, 0}, {0xFF10, 0},            // Arabic-Indic zero, fullwidth zero
        {0x1F600, 0}, {0x10FFFF, 0},         // beyond the BMP
        {0x100030, 0},                       // a digit's code plus 0x100000
    };
    // clang-format on
    for (const Key& c : cases) {
        EXPECT_EQ(logic::FilterDigitKey(c.key), c.result) << static_cast<unsigned>(c.key);
    }
}

}  // namespace
