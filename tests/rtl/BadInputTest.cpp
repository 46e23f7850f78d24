// Whatever the text, the conversion gives a finite number or EConvertError.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "rtl/Exceptions.h"
#include "rtl/NumberText.h"

namespace {

void ExpectNumberOrConvertError(const std::string& text, char separator) {
    try {
        const rtl::Extended value = rtl::TextToNumber(text, separator);
        // A value beyond the extended range has to be refused, so an infinity counts as a failure
        // here just like a NaN.
        ASSERT_TRUE(std::isfinite(value)) << text.substr(0, 80);
    } catch (const rtl::EConvertError& e) {
        // The comparison covers the whole string, so a text with NUL bytes must come back in the
        // message uncut.
        ASSERT_EQ(e.Message(), "'" + text + "' is not a valid floating point value");
    } catch (...) {
        FAIL() << "another failure for " << text.substr(0, 80);
    }
}

// Texts close to numbers find more paths than uniform bytes do.
std::string RandomText(std::mt19937_64& random) {
    // Both separators are in the set, so whichever one is in force, the other turns up as a
    // foreign character.
    static const std::string kNear = " +-0123456789,.eE";
    std::string text;
    const std::size_t length = random() % 40;
    for (std::size_t i = 0; i < length; ++i) {
        // About one character in four is an arbitrary byte; the length runs from 0 to 39, so empty
        // texts occur too.
        switch (random() % 4) {
            case 0:
                text += static_cast<char>(random() % 256);  // any byte, NUL and invalid UTF-8
                break;
            default:
                text += kNear[random() % kNear.size()];
        }
    }
    return text;
}

TEST(BadInput, RandomTexts) {
    std::mt19937_64 random(1251);
    for (int n = 0; n < 100000; ++n) {
        const std::string text = RandomText(random);
        ExpectNumberOrConvertError(text, ',');
        ExpectNumberOrConvertError(text, '.');
    }
}

// These lengths strain digit counts and exponents: 1 followed by a megabyte of zeros and e4999 is
// too large only through its exponent, and 1e0...01 is just 10 if the zeros are skipped. Either
// permitted outcome passes.
TEST(BadInput, HugeTexts) {
    const std::string megabyte(1 << 20, '9');
    const std::string texts[] = {
        megabyte,
        "0," + megabyte,
        megabyte + ",5",
        std::string(1 << 20, '0') + "1",
        "1," + std::string(1 << 20, '0') + "e4999",
        std::string(1000, '-') + "1",
        std::string(1000, '+'),
        "1e" + std::string(1 << 20, '0') + "1",
        "1e-" + std::string(1 << 20, '9'),
        std::string(1 << 20, ' '),
        std::string(1 << 20, '\0'),
        std::string(1 << 20, '\xFF'),
    };
    for (const std::string& text : texts) {
        ExpectNumberOrConvertError(text, ',');
    }
}

}  // namespace
