/*
 * Follows one heat question from text to verdict. CorrectAnswer turns the mass and rise texts into
 * a double, and that same unrounded double goes both into the sentence and into the judging of the
 * typed answer. The table walks this path end to end; the later tests look at the double itself,
 * at the separator and at failures, where the order of the steps decides which exception comes
 * out.
 */
#include "logic/HeatCheck.h"

#include <gtest/gtest.h>

#include <string>

#include "rtl/Exceptions.h"
#include "tests/SeparatorCases.h"

namespace {

using test_support::kSeparators;
using test_support::WithSeparator;

// One press of the check button: the sentence, then the verdict.
struct CheckRun {
    int position;
    const char* mass;
    const char* rise;
    const char* sentence;
    const char* answer;
    const char* verdict;
};

// Position 0 divides 4200 * mass * rise by 500 and position 1 by 700, so 3 and 7 at position 1
// give 4200 * 21 / 700 = 126. The other positions here, -1 and 6 included, leave the product
// undivided. From 1E15 on the sentence uses exponent form, yet the same number typed with all its
// digits still counts.
const CheckRun kRuns[] = {
    {0, "1", "1", "Правильный ответ: 8,4 кг", "0", "Неверно"},
    {0, "1", "1", "Правильный ответ: 8,4 кг", "8", "Неверно"},
    {0, "1", "1", "Правильный ответ: 8,4 кг", "8,4", "Верно"},  // the shown answer, pasted
    {0, "5", "1", "Правильный ответ: 42 кг", "42", "Верно"},
    {0, "5", "1", "Правильный ответ: 42 кг", "042", "Верно"},
    {0, "1", "2", "Правильный ответ: 16,8 кг", "17", "Неверно"},
    {0, "123456789", "1", "Правильный ответ: 1037037027,6 кг", "1037037028", "Неверно"},
    {0, "0", "5", "Правильный ответ: 0 кг", "0", "Верно"},
    {1, "1", "1", "Правильный ответ: 6 кг", "6", "Верно"},
    {1, "3", "7", "Правильный ответ: 126 кг", "126", "Верно"},
    {2, "1", "1", "Правильный ответ: 4200 кг", "4200", "Верно"},
    {3, "1", "1", "Правильный ответ: 4200 кг", "4200", "Верно"},
    {4, "1", "1", "Правильный ответ: 4200 кг", "4200", "Верно"},
    {5, "2", "3", "Правильный ответ: 25200 кг", "25200", "Верно"},
    {-1, "1", "1", "Правильный ответ: 4200 кг", "4200", "Верно"},  // no fuel selected
    {6, "1", "1", "Правильный ответ: 4200 кг", "4200", "Верно"},
    {2, "10000000", "100000", "Правильный ответ: 4,2E15 кг", "4200000000000000", "Верно"},
    {2, "999999", "999999", "Правильный ответ: 4,1999916000042E15 кг", "0", "Неверно"},
    {2, "99999999", "99999999", "Правильный ответ: 4,199999916E19 кг", "0", "Неверно"},
    {2, "0,0025", "1", "Правильный ответ: 10,5 кг", "10,5", "Верно"},
    {0, "0,1", "15", "Правильный ответ: 12,6 кг", "12,6", "Верно"},
    {0, "-1", "1", "Правильный ответ: -8,4 кг", "-8,4", "Верно"},
    {0, "-0", "1", "Правильный ответ: 0 кг", "0", "Верно"},
    {1, " 1,5e1 ", "+2", "Правильный ответ: 180 кг", "1,8E2", "Верно"},
};

TEST(HeatCheck, Runs) {
    for (char separator : kSeparators) {
        for (const CheckRun& r : kRuns) {
            SCOPED_TRACE(testing::Message() << r.position << ' ' << r.mass << ' ' << r.rise << " '"
                                            << separator << "'");
            const double answer = logic::CorrectAnswer(r.position, WithSeparator(r.mass, separator),
                                                       WithSeparator(r.rise, separator), separator);
            // The swap can run over the whole sentence: a comma occurs only in the number, and no
            // byte of a Cyrillic letter in UTF-8 equals a comma or a point.
            EXPECT_EQ(logic::CorrectAnswerText(answer, separator),
                      WithSeparator(r.sentence, separator));
            EXPECT_EQ(logic::JudgeAnswer(WithSeparator(r.answer, separator), answer, separator),
                      r.verdict);
        }
    }
}

TEST(HeatCheck, CorrectAnswerIsRoundedStepByStep) {
    // 4200 * 1 / 500 and 4200 * 0.1 * 15 / 500 as doubles.
    EXPECT_EQ(logic::CorrectAnswer(0, "1", "1", ','), 8.4);
    EXPECT_EQ(logic::CorrectAnswer(1, "1", "1", ','), 6.0);
    // The rounding error stays in the double, while the table expects 12,6 in the sentence for the
    // same input, since 15 significant digits hide it.
    EXPECT_EQ(logic::CorrectAnswer(0, "0,1", "15", ','), 12.600000000000001);
}

// A point is refused while the comma is the separator, and the reverse; neither is skipped as
// digit grouping.
TEST(HeatCheck, ForeignSeparatorIsNotANumber) {
    EXPECT_THROW(logic::CorrectAnswer(0, "1.5", "1", ','), rtl::EConvertError);
    EXPECT_THROW(logic::CorrectAnswer(0, "1,5", "1", '.'), rtl::EConvertError);
}

enum class Failure { kConvert, kOverflow };

struct FailedRun {
    int position;
    std::string mass;
    std::string rise;
    Failure failure;
    std::string message;
};

TEST(HeatCheck, FailuresOfTheCorrectAnswer) {
    // 1e200 fits a double and fails only in the product with another 1e200, while 2e308 is above
    // the largest double, about 1.798e308, and fails in its own conversion.
    const std::string big200 = "1" + std::string(200, '0');
    const std::string big308 = "2" + std::string(308, '0');
    const FailedRun cases[] = {
        {0, "", "1", Failure::kConvert, "'' is not a valid floating point value"},
        {0, "1", "", Failure::kConvert, "'' is not a valid floating point value"},
        {0, " x ", "y", Failure::kConvert,
         "' x ' is not a valid floating point value"},  // mass first
        {0, "1", "1 1", Failure::kConvert, "'1 1' is not a valid floating point value"},
        {0, "1e5000", "1", Failure::kConvert, "'1e5000' is not a valid floating point value"},
        {0, big308, "x", Failure::kOverflow, "Floating point overflow"},  // mass to double first
        {0, "1", big308, Failure::kOverflow, "Floating point overflow"},
        {0, "-" + big308, "1", Failure::kOverflow, "Floating point overflow"},
        {2, big200, big200, Failure::kOverflow, "Floating point overflow"},
        {0, "1e200", "1e200", Failure::kOverflow, "Floating point overflow"},
    };
    for (const FailedRun& c : cases) {
        SCOPED_TRACE(c.mass.substr(0, 20) + " / " + c.rise.substr(0, 20));
        // Caught by hand so that type and message can both be compared; an exception of another
        // type leaves the test body and the framework reports it.
        try {
            logic::CorrectAnswer(c.position, c.mass, c.rise, ',');
            ADD_FAILURE() << "no failure";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(c.failure, Failure::kConvert);
            EXPECT_EQ(e.Message(), c.message);
        } catch (const rtl::EOverflow& e) {
            EXPECT_EQ(c.failure, Failure::kOverflow);
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(HeatCheck, LargestAnswerStillShown) {
    // 4200 * m * 1 / 1 just below the largest double.
    const double answer = logic::CorrectAnswer(2, "4,28022174967e304", "1", ',');
    EXPECT_EQ(logic::CorrectAnswerText(answer, ','), "Правильный ответ: 1,7976931348614E308 кг");
}

}  // namespace
