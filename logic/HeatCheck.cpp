#include "logic/HeatCheck.h"

#include <array>
#include <cmath>

#include "rtl/DecimalDigits.h"
#include "rtl/DoubleRange.h"
#include "rtl/NumberText.h"

namespace logic {
namespace {

constexpr double kHeatConstant = 4200.0;

// Fuels with a divisor of their own, by position in the fuel list; every
// other position (including -1, no selection) takes kDefaultFuelDivisor.
struct FuelDivisor {
    int position;
    double divisor;
};
constexpr std::array<FuelDivisor, 2> kFuelDivisors = {{
    {0, 500.0},  // "Дров"
    {1, 700.0},  // "Угля"
}};
constexpr double kDefaultFuelDivisor = 1.0;

double FuelDivisorAt(int position) {
    for (const FuelDivisor& fuel : kFuelDivisors) {
        if (fuel.position == position) return fuel.divisor;
    }
    return kDefaultFuelDivisor;
}

// Equal at the 15 significant digits that the correct-answer sentence shows.
bool SameShownNumber(rtl::Extended a, rtl::Extended b) {
    if (a == 0 || b == 0) return a == 0 && b == 0;
    if (std::signbit(a) != std::signbit(b)) return false;
    return rtl::RoundTo15Digits(a) == rtl::RoundTo15Digits(b);
}

}  // namespace

double CorrectAnswer(int position, std::string_view massText, std::string_view riseText,
                     char decimalSeparator) {
    const double divisor = FuelDivisorAt(position);
    const double mass = rtl::ToDouble(rtl::TextToNumber(massText, decimalSeparator));
    const double rise = rtl::ToDouble(rtl::TextToNumber(riseText, decimalSeparator));
    // Each step is rounded to extended; finite doubles cannot overflow it.
    rtl::Extended product = static_cast<rtl::Extended>(kHeatConstant) * mass;
    product = product * rise;
    const rtl::Extended quotient = product / divisor;
    return rtl::ToDouble(quotient);
}

std::string CorrectAnswerText(double correctAnswer, char decimalSeparator) {
    return "Правильный ответ: " + rtl::NumberToText(correctAnswer, decimalSeparator) + " кг";
}

std::string JudgeAnswer(std::string_view answerText, double correctAnswer, char decimalSeparator) {
    const rtl::Extended answer = rtl::TextToNumber(answerText, decimalSeparator);
    // Compared in extended at the shown precision, so an answer beyond the
    // double range is simply wrong, except the shown text of the largest
    // double itself, which lies just above that range.
    return SameShownNumber(answer, correctAnswer) ? "Верно" : "Неверно";
}

}  // namespace logic
