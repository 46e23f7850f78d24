#include "logic/EntryRule.h"

#include <gtest/gtest.h>

namespace {

struct Key {
    char32_t key;
    char32_t result;
};

TEST(FilterDigitKey, OnlyDigitsAndBackspacePass) {
    const Key cases[] = {
        {0, 0},       {7, 0},        {8, 8},
        {9, 0},       {13, 0},  // Enter
        {22, 0},      {27, 0},       {32, 0},
        {43, 0},      {44, 0},  // Ctrl+V, Esc, blank, + ,
        {45, 0},      {46, 0},       {47, 0},
        {48, 48},     {53, 53},  // - . / 0 5
        {57, 57},     {58, 0},       {69, 0},
        {101, 0},     {127, 0},  // 9 : E e Del
        {255, 0},     {0x0416, 0},   {0x0436, 0},
        {0x0660, 0},  {0xFF10, 0},  // Ж ж Arabic 0, wide 0
        {0x1F600, 0}, {0x10FFFF, 0}, {0x100030, 0},
    };
    for (const Key& c : cases) {
        EXPECT_EQ(logic::FilterDigitKey(c.key), c.result) << static_cast<unsigned>(c.key);
    }
}

}  // namespace
