// The conversions against their C library counterparts on the same inputs,
// and one whole check. Inputs are the kind a pupil types or pastes: short
// integers, decimals and a few exponents.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "logic/HeatCheck.h"
#include "rtl/Exceptions.h"
#include "rtl/NumberText.h"

namespace {

// Decimals use a point because strtold reads them in the C locale, and TextToNumber is told '.' to
// match.
const char* const kTexts[] = {
    "1",   "5",      "42",     "126",    "4200", "123456789", "0.1",
    "8.4", "12.6",   "0.0025", "16.8",   "10.5", "3.14159",   "1037037027.6",
    "1e3", "4.2E15", "1.5e-7", "999999", "0.5",  "25200",
};

// Several values sit at the edges of 15-digit formatting. With %.15Lg, 0.0001 stays fixed but 1e-5
// turns to an exponent, 12.600000000000001 shortens to 12.6, and 4199991600004200 has 16 integer
// digits and so needs an exponent.
const rtl::Extended kValues[] = {
    8.4,
    42,
    16.8,
    1037037027.6,
    0,
    6,
    126,
    4200,
    25200,
    4.2e15,
    4199991600004200.0,
    41999999160000004200.0,
    10.5,
    12.6,
    0.0001,
    1e-5,
    12.600000000000001,
    0.30000000000000004,
    -8.4,
    123.456,
};

void BM_TextToNumber(benchmark::State& state) {
    // Built before the loop, so that constructing the strings is not timed.
    std::vector<std::string> texts(std::begin(kTexts), std::end(kTexts));
    for (auto _ : state) {
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(rtl::TextToNumber(text, '.'));
    }
    // One iteration converts the whole table, so the rate is per conversion, not per pass.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}
BENCHMARK(BM_TextToNumber);

void BM_strtold(benchmark::State& state) {
    std::vector<std::string> texts(std::begin(kTexts), std::end(kTexts));
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}
BENCHMARK(BM_strtold);

void BM_NumberToText(benchmark::State& state) {
    for (auto _ : state) {
        for (rtl::Extended value : kValues) benchmark::DoNotOptimize(rtl::NumberToText(value, '.'));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(std::size(kValues)));
}
BENCHMARK(BM_NumberToText);

// Into a std::string as well, so that both give the caller the same thing.
void BM_snprintf(benchmark::State& state) {
    for (auto _ : state) {
        for (rtl::Extended value : kValues) {
            // The longest result, a sign, 15 digits, a point and an exponent such as e-4951, takes
            // 23 characters. So n never exceeds the buffer and is the exact length of the string.
            char buffer[64];
            const int n = std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
            benchmark::DoNotOptimize(std::string(buffer, static_cast<std::size_t>(n)));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(std::size(kValues)));
}
BENCHMARK(BM_snprintf);

struct Check {
    int position;
    const char* mass;
    const char* rise;
    const char* answer;
};

// Numbers carry a decimal comma, matching the ',' that BM_WholeCheck passes. In the rows at
// position 0 the answer follows 8.4 × mass × rise: 5 and 1 give 42, 0.1 and 15 give 12.6, while 1
// and 2 give 16.8, typed here rounded as 17.
const Check kChecks[] = {
    {0, "1", "1", "8,4"},   {0, "5", "1", "42"},        {0, "1", "2", "17"},
    {1, "3", "7", "126"},   {2, "0,0025", "1", "10,5"}, {0, "123456789", "1", "1037037028"},
    {5, "2", "3", "25200"}, {0, "0,1", "15", "12,6"},
};

// One press of the check button: the correct answer, its sentence, the verdict.
void BM_WholeCheck(benchmark::State& state) {
    for (auto _ : state) {
        for (const Check& c : kChecks) {
            // The answer is computed once and handed to both calls below, so the mass and rise
            // texts are parsed here and only the typed answer is left for JudgeAnswer.
            const double answer = logic::CorrectAnswer(c.position, c.mass, c.rise, ',');
            benchmark::DoNotOptimize(logic::CorrectAnswerText(answer, ','));
            benchmark::DoNotOptimize(logic::JudgeAnswer(c.answer, answer, ','));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(std::size(kChecks)));
}
BENCHMARK(BM_WholeCheck);

// Pasted texts have no length limit: a megabyte of digits, accepted and not.
void BM_MegabyteOfDigits(benchmark::State& state) {
    const std::string accepted = "0," + std::string(1 << 20, '7');
    // Without the leading "0," the same digits form an integer of 1,048,576 digits, far beyond
    // what a long double can hold.
    const std::string rejected = std::string(1 << 20, '7');
    for (auto _ : state) {
        benchmark::DoNotOptimize(rtl::TextToNumber(accepted, ','));
        // The exception is caught inside the loop so that it does not end the benchmark; the cost
        // of throwing and catching it is part of the measured time.
        try {
            benchmark::DoNotOptimize(rtl::TextToNumber(rejected, ','));
        } catch (const rtl::EConvertError&) {
        }
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<long>(accepted.size() + rejected.size()));
}
BENCHMARK(BM_MegabyteOfDigits)->Unit(benchmark::kMillisecond);

}  // namespace
