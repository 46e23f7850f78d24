#include "rtl/PowersOfTen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// glibc's strtold rounds correctly, so it is an independent source for every
// entry of the tables.
void ExpectTable(const auto& table, int step) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::string text = "1e" + std::to_string(static_cast<int>(i) * step);
        EXPECT_EQ(table[i], std::strtold(text.c_str(), nullptr)) << text;
    }
}

TEST(PowersOfTen, SmallTableIsCorrectlyRounded) { ExpectTable(rtl::kPowersOfTenSmall, 1); }
TEST(PowersOfTen, MediumTableIsCorrectlyRounded) { ExpectTable(rtl::kPowersOfTenMedium, 32); }
TEST(PowersOfTen, LargeTableIsCorrectlyRounded) { ExpectTable(rtl::kPowersOfTenLarge, 512); }

}  // namespace
