// Damaged descriptions: random cuts, flipped bytes, swapped tokens and stray
// bytes in the real description of Form1. Each mutant must end in a tree or
// in EReadError; the sanitizer build turns any read out of bounds into a
// failure as well.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "rtl/Exceptions.h"
#include "tests/Mutator.h"
#include "toolkit/description/Description.h"
#include "toolkit/description/Utf8.h"

namespace {

constexpr std::uint32_t kSeed = 20261222;
constexpr int kMutants = 4000;

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = toolkit::Utf8SequenceLength(text);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

// Texts in a tree are always valid UTF-8, whatever the bytes were.
bool TextsAreUtf8(const toolkit::DescriptionObject& object) {
    for (const auto& property : object.properties) {
        if (const auto* text = std::get_if<std::string>(&property.value); text && !IsUtf8(*text)) {
            return false;
        }
        if (const auto* list = std::get_if<toolkit::DescriptionStrings>(&property.value)) {
            for (const auto& item : *list) {
                if (!IsUtf8(item)) return false;
            }
        }
    }
    for (const auto& child : object.children) {
        if (!TextsAreUtf8(child)) return false;
    }
    return true;
}

TEST(DescriptionMutation, EveryMutantEndsInATreeOrEReadError) {
    const std::string original = heat_tests::ReadFile(HEAT_UNIT1_SOURCE);
    ASSERT_FALSE(original.empty());
    ASSERT_NO_THROW(toolkit::ParseDescription(original));

    heat_tests::Mutator mutator(original, kSeed);
    int trees = 0;
    int failures = 0;
    for (int i = 0; i < kMutants; ++i) {
        const std::string mutant = mutator.Next();
        try {
            const toolkit::DescriptionObject tree = toolkit::ParseDescription(mutant);
            ++trees;
            EXPECT_TRUE(TextsAreUtf8(tree)) << "mutant " << i;
        } catch (const rtl::EReadError& e) {
            ++failures;
            EXPECT_EQ(e.Message().rfind("Error reading ", 0), 0u) << "mutant " << i;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "mutant " << i << ": " << e.what();
        }
    }
    // Both outcomes must occur, or the mutations miss the point.
    EXPECT_GT(trees, kMutants / 20);
    EXPECT_GT(failures, kMutants / 2);
}

}  // namespace
