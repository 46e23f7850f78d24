// The heat problem: how much fuel heats water of a mass by a rise.
#pragma once

#include <string>
#include <string_view>

namespace logic {

// 4200 * mass * rise / divisor of the fuel at `position`.
// Throws rtl::EConvertError for a text that is not a number and
// rtl::EOverflow for a value beyond the double range.
double CorrectAnswer(int position, std::string_view massText, std::string_view riseText,
                     char decimalSeparator);

// "Правильный ответ: <number> кг".
std::string CorrectAnswerText(double correctAnswer, char decimalSeparator);

// "Верно" or "Неверно". Throws rtl::EConvertError for a text that is not a number.
std::string JudgeAnswer(std::string_view answerText, double correctAnswer, char decimalSeparator);

}  // namespace logic
