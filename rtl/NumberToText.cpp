// Extended to text in the general format with 15 significant digits: the
// value is rounded to 18 digits, then to 15, and written in plain form when
// its decimal exponent allows, else in scientific form.

#include <cmath>
#include <string>

#include "rtl/DecimalDigits.h"
#include "rtl/NumberText.h"

namespace rtl {
namespace {

constexpr int kSignificantDigits = 15;
// 0.D x 10^E is written plainly for kLowestPlainExponent <= E <= 15.
constexpr int kLowestPlainExponent = -3;

// The significant digits without trailing zeros; returns their count.
int SignificantDigits(std::uint64_t digits, char (&out)[kSignificantDigits]) {
    while (digits % 10 == 0) digits /= 10;
    int count = 0;
    char reversed[kSignificantDigits];
    while (digits != 0) {
        reversed[count++] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    for (int i = 0; i < count; ++i) out[i] = reversed[count - 1 - i];
    return count;
}

void AppendUnsigned(std::string& text, unsigned value) {
    char buffer[12];
    int n = 0;
    do {
        buffer[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n > 0) text += buffer[--n];
}

}  // namespace

std::string NumberToText(Extended value, char decimalSeparator) {
    if (value == 0) return "0";
    // Not produced by the conversions or the check; written plainly all the same.
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    const DecimalDigits rounded = RoundTo15Digits(value);
    char d[kSignificantDigits];
    const int count = SignificantDigits(rounded.digits, d);
    const int e = rounded.exponent;

    std::string text;
    text.reserve(24);
    if (std::signbit(value)) text += '-';
    if (e > kSignificantDigits || e < kLowestPlainExponent) {
        text += d[0];
        if (count > 1) {
            text += decimalSeparator;
            text.append(d + 1, d + count);
        }
        text += 'E';
        if (e - 1 < 0) text += '-';
        AppendUnsigned(text, static_cast<unsigned>(std::abs(e - 1)));
    } else if (e >= 1) {
        if (count <= e) {
            text.append(d, d + count);
            text.append(static_cast<std::size_t>(e - count), '0');
        } else {
            text.append(d, d + e);
            text += decimalSeparator;
            text.append(d + e, d + count);
        }
    } else {
        text += '0';
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(-e), '0');
        text.append(d, d + count);
    }
    return text;
}

}  // namespace rtl
