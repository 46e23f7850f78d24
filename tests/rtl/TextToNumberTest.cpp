#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "rtl/Exceptions.h"
#include "rtl/NumberText.h"
#include "tests/SeparatorCases.h"

namespace {

using rtl::Extended;
using rtl::TextToNumber;
using test_support::kSeparators;
using test_support::WithSeparator;

struct Accepted {
    const char* text;
    Extended value;
};

// Syntax that is accepted, with values that need no rounding.
const Accepted kAccepted[] = {
    {" 12 ", 12},
    {"+5", 5},
    {"-5", -5},
    {",", 0},
    {"5,", 5},
    {",5", 0.5L},
    {"1e3", 1000},
    {"1E", 1},
    {"1E+", 1},
    {"1e-", 1},
    {"042", 42},
    {"   -1,5E+2   ", -150},
    {"0000,2500e2", 25},
    {"-,", 0},
    {"1E0000000000003", 1000},
    {"12E-1", 1.2L},
};

TEST(TextToNumber, AcceptsTheSyntax) {
    for (char separator : kSeparators) {
        for (const Accepted& c : kAccepted) {
            const std::string text = WithSeparator(c.text, separator);
            EXPECT_EQ(TextToNumber(text, separator), c.value) << '"' << text << '"';
        }
    }
}

TEST(TextToNumber, KeepsTheSignOfZero) {
    for (char separator : kSeparators) {
        EXPECT_TRUE(std::signbit(TextToNumber("-0", separator)));
        EXPECT_FALSE(std::signbit(TextToNumber("0", separator)));
        EXPECT_TRUE(std::signbit(TextToNumber(WithSeparator("-0,000", separator), separator)));
    }
}

// Values computed independently with exact rational arithmetic following the
// same steps (accumulate, then at most three table powers, each rounded to
// extended). Several differ from the nearest extended value (strtold).
const Accepted kRoundingSteps[] = {
    {"8,4", 0x8.666666666666666p+0L},
    {"0,1", 0xC.CCCCCCCCCCCCCCDp-7L},
    {"12,5e-3", 0xC.CCCCCCCCCCCCCCDp-10L},
    {"1E-500", 0x8.33ADA2003DB9A80p-1664L},
    {"123456789012345678901234567890", 0xC.77487FB61B9F076p+93L},  // strtold: ...077
    {"36893488147419103233", 0x8.000000000000000p+62L},
    {"1,2345678901234567890123e-30", 0xC.851F19E34D61656p-103L},
    {"7e40", 0xC.DB6259C5788813Ep+132L},
    {"9,87654321e300", 0xE.BF746098C770589p+996L},
    {"3e-600", 0xA.C3837FCA07FEEF4p-1995L},      // strtold: ...EF3
    {"1e4900", 0xA.E9204275937A4C0p+16274L},     // strtold: ...4C1
    {"1,18e4932", 0xF.DE7F18A68067524p+16380L},  // strtold: ...525
    {"1e4932", 0xD.72CB2A95C7EF6CDp+16380L},
    {"1E0499", 0xC.7C265EA160544ACp+1654L},  // exponent digits up to 499 are taken
    {"1,7976931348623157e308", 0xF.FFFFFFFFFFFF7ACp+1020L},
    {"2e308", 0x8.E679C2F5E44FF8Fp+1021L},
    {"1e-4932", 0x9.8491F23CA4D5FC0p-16387L},
    {"1e-4940", 0xC.C64F1CC40000000p-16414L},  // denormal
    {"1e-4950", 0xC.000000000000000p-16447L},  // denormal
    {"1e-4951", 0},
    {"1E-4999", 0},
};

TEST(TextToNumber, RoundsEachStepToExtended) {
    for (char separator : kSeparators) {
        for (const Accepted& c : kRoundingSteps) {
            const std::string text = WithSeparator(c.text, separator);
            EXPECT_EQ(TextToNumber(text, separator), c.value) << text;
        }
    }
}

// With at most 19 digits and |k| <= 27 the integer and the power are exact,
// so the one rounding step gives the nearest extended value, as strtold does.
TEST(TextToNumber, OneStepConversionsAreCorrectlyRounded) {
    std::mt19937_64 random(20261222);
    std::uniform_int_distribution<int> digitCount(1, 19);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponentDist(-27, 27);
    for (int n = 0; n < 20000; ++n) {
        std::string digits;
        const int count = digitCount(random);
        for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + digit(random));
        const int point = std::uniform_int_distribution<int>(0, count)(random);
        const int fraction = count - point;
        int exponent = exponentDist(random) + fraction;  // keeps |k| <= 27
        std::string text =
            digits.substr(0, point) + ',' + digits.substr(point) + 'e' + std::to_string(exponent);
        std::string c =
            digits.substr(0, point) + '.' + digits.substr(point) + 'e' + std::to_string(exponent);
        for (char separator : kSeparators) {
            ASSERT_EQ(TextToNumber(WithSeparator(text, separator), separator),
                      std::strtold(c.c_str(), nullptr))
                << text;
        }
    }
}

// A leading blank sends a text past the quick reading of everyday texts to
// the general one: both must give the very same extended value, at and
// around the limits of the quick one (19 digits, two exponent digits, one
// table power).
TEST(TextToNumber, EverydayTextsReadAsWithALeadingBlank) {
    std::mt19937_64 random(1912);
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int n = 0; n < 100000; ++n) {
        std::string text;
        if (pick(0, 3) == 0) text += "+-"[pick(0, 1)];
        const int count = pick(0, 21);
        const int point = pick(-1, count);  // -1: no separator
        for (int i = 0; i < count; ++i) {
            if (i == point) text += ',';
            text += static_cast<char>('0' + pick(0, 9));
        }
        if (point == count) text += ',';
        if (pick(0, 2) == 0) {
            text += "eE"[pick(0, 1)];
            if (pick(0, 1) == 0) text += "+-"[pick(0, 1)];
            text += std::to_string(pick(0, 99)).substr(0, static_cast<std::size_t>(pick(0, 3)));
        }
        for (char separator : kSeparators) {
            const std::string quick = WithSeparator(text, separator);
            try {
                const Extended value = TextToNumber(quick, separator);
                const Extended general = TextToNumber(" " + quick, separator);
                ASSERT_EQ(value, general) << quick;
                ASSERT_EQ(std::signbit(value), std::signbit(general)) << quick;
            } catch (const rtl::EConvertError&) {
                EXPECT_THROW(TextToNumber(" " + quick, separator), rtl::EConvertError) << quick;
            }
        }
    }
}

const char* const kRejected[] = {
    "",          " ",     "\t5",  "5\t",   "1 2",    "-",        "+",      "E5",     "e",
    "--5",       "+-5",   "1.5",  "1,2,3", "1e5000", "1E-5000",  "0E5000", "1e4999", "1e4933",
    "0x10",      "1e2,5", "1ee2", "1e+-2", "12a",    "\xD0\x96", "5\n",    "1'000",
    "1,19e4932",  // above the largest extended
};

TEST(TextToNumber, RejectsWithTheWholeText) {
    for (char separator : kSeparators) {
        for (const char* raw : kRejected) {
            const std::string text = WithSeparator(raw, separator);
            try {
                TextToNumber(text, separator);
                ADD_FAILURE() << "accepted \"" << text << '"';
            } catch (const rtl::EConvertError& e) {
                EXPECT_EQ(e.Message(), "'" + text + "' is not a valid floating point value");
                EXPECT_STREQ(e.ClassName(), "EConvertError");
            }
        }
    }
}

TEST(TextToNumber, MessageKeepsBlanksAndNulBytes) {
    const std::string text("  1\0x ", 6);
    try {
        TextToNumber(text, ',');
        ADD_FAILURE();
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + text + "' is not a valid floating point value");
    }
}

TEST(TextToNumber, LongDigitRuns) {
    // 4932 digits stay within the extended range, 4934 do not.
    EXPECT_NEAR(static_cast<double>(TextToNumber("1" + std::string(4931, '0'), ',') / 1e4931L), 1.0,
                1e-15);
    EXPECT_THROW(TextToNumber("1" + std::string(4933, '0'), ','), rtl::EConvertError);
    EXPECT_THROW(TextToNumber(std::string(4933, '9'), ','), rtl::EConvertError);
    // Many leading zeros do not count.
    EXPECT_EQ(TextToNumber(std::string(100000, '0') + "7", ','), 7);
    // Scaling by 10^-5120 or less gives zero, whatever the digits: here
    // 1e-200 (k = -5120) against 1e-199 (k = -5119).
    const std::string tail = "1" + std::string(4920, '0');
    EXPECT_EQ(TextToNumber("0," + std::string(199, '0') + tail, ','), 0);
    EXPECT_NEAR(static_cast<double>(TextToNumber("0," + std::string(198, '0') + tail, ',')), 1e-199,
                1e-213);
    // Many fraction digits scale the value down again.
    EXPECT_NEAR(static_cast<double>(TextToNumber("0,5" + std::string(3000, '0'), ',')), 0.5, 1e-15);
}

}  // namespace
