/*
 * Pins down when a typed answer counts as right: both numbers are compared after rounding to the
 * digits the sentence shows, not as doubles. A fixed table covers the edges of that rounding and
 * of the double range, a random run feeds the number from the sentence back as the answer, and the
 * last test covers texts that give no number and so no verdict.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

#include "logic/HeatCheck.h"
#include "rtl/Exceptions.h"
#include "tests/SeparatorCases.h"

namespace {

using test_support::kSeparators;
using test_support::WithSeparator;

struct Judged {
    double correct;
    std::string answer;
    const char* verdict;
};

// The answer is right when it shows as the same 15 significant digits.
TEST(JudgeAnswer, ComparesAtTheShownPrecision) {
    const double kMax = std::numeric_limits<double>::max();
    // 8,400000000000001 has 16 digits and rounds to 8,40000000000000, so it counts;
    // 8,40000000000001 has only 15 and keeps its last 1. The row with 1E-4940 needs the answer
    // kept as extended: as a double it would become zero and match.
    const Judged cases[] = {
        {8.4, "8,4", "Верно"},
        {8.4, "8,40", "Верно"},
        {8.4, "84e-1", "Верно"},
        {8.4, "8,400000000000001", "Верно"},  // a 16th digit that rounds away
        {8.4, "8,399999999999999", "Верно"},
        {8.4, "8,40000000000001", "Неверно"},  // differs in the 15th digit
        {8.4, "8,39999999999999", "Неверно"},
        {8.4, "-8,4", "Неверно"},
        {8.4, "8", "Неверно"},
        {-8.4, "-8,4", "Верно"},
        {42, "042", "Верно"},
        {10.5, "10,5", "Верно"},
        {0, "0", "Верно"},
        {0, "-0", "Верно"},
        {-0.0, "0", "Верно"},
        {0, "0,0000000001", "Неверно"},
        {0, "1E-4940", "Неверно"},
        {1037037027.6, "1037037028", "Неверно"},
        {4199991600004200.0, "4,1999916000042E15", "Верно"},
        {4199991600004200.0, "4199991600004200", "Верно"},
        {1e300, "1e300", "Верно"},
        {kMax, "1,7976931348623157E308", "Верно"},
        // The sentence shows the largest double above the double range; that
        // text still counts, any other number beyond the range does not.
        {kMax, "1,79769313486232E308", "Верно"},
        {kMax, "1,79769313486233E308", "Неверно"},
        {4200, "1" + std::string(400, '0'), "Неверно"},
        {4200, "-1" + std::string(400, '0'), "Неверно"},
    };
    for (char separator : kSeparators) {
        for (const Judged& c : cases) {
            const std::string answer = WithSeparator(c.answer, separator);
            EXPECT_EQ(logic::JudgeAnswer(answer, c.correct, separator), c.verdict)
                << answer.substr(0, 30) << " for " << c.correct;
        }
    }
}

// Whatever the masses and rises, the number the sentence shows is accepted.
TEST(JudgeAnswer, AcceptsTheShownAnswer) {
    std::mt19937 random(2);
    const std::string prefix = "Правильный ответ: ";
    const std::string suffix = " кг";
    for (int n = 0; n < 2000; ++n) {
        const int position = static_cast<int>(random() % 6);
        // The fraction is not padded, so 7 and 5 give 7,5. Nonzero masses thus run from 0,1 to
        // 99,999, and the answers from 0.84 to 41999580, besides the zero that a mass of 0,0
        // gives.
        const std::string mass =
            std::to_string(random() % 100) + "," + std::to_string(random() % 1000);
        // A whole number has no separator, so the rise is passed on without a swap.
        const std::string rise = std::to_string(1 + random() % 100);
        for (char separator : kSeparators) {
            const double correct =
                logic::CorrectAnswer(position, WithSeparator(mass, separator), rise, separator);
            const std::string sentence = logic::CorrectAnswerText(correct, separator);
            // Sizes count bytes, not letters; the cut fits because prefix and suffix are UTF-8
            // like the sentence.
            const std::string shown =
                sentence.substr(prefix.size(), sentence.size() - prefix.size() - suffix.size());
            ASSERT_EQ(logic::JudgeAnswer(shown, correct, separator), "Верно")
                << position << ' ' << mass << ' ' << rise << " -> " << shown;
        }
    }
}

TEST(JudgeAnswer, AnswerThatIsNotANumberFails) {
    // The limit is the extended range, about 1.19e4932: 4933 nines and 1e5000 lie beyond it and
    // are no numbers, whereas the 401 digits in the table above are read and merely judged wrong.
    const std::string answers[] = {"", " ", "8.4", "восемь", std::string(4933, '9'), "1e5000"};
    for (const std::string& answer : answers) {
        try {
            logic::JudgeAnswer(answer, 8.4, ',');
            ADD_FAILURE() << answer.substr(0, 30);
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + answer + "' is not a valid floating point value");
        }
    }
}

}  // namespace
