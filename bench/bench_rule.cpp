// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rule search beside what it accompanies: one calculation with its result line, from the
// fields' texts on, and the search with its text for the same full-range values, seven and eight
// alternating as in zelvanor-cli --batch. Sequences that have a rule go the exact way to the end
// and are measured on their own.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "calculator/Calculation.h"
#include "calculator/NearPattern.h"
#include "calculator/Rule.h"
#include "calculator/RuleText.h"
#include "calculator/TextHost.h"

namespace {

using namespace Zelvanor2Impl1;

constexpr std::size_t InputCount = 1024;

// Keeps the result lines in one text that each calculation starts afresh, as a batch line does.
class TCalculator {
public:
    // Pre: Values has 7 or 8 entries.
    const TCalculation& Calculate(const std::vector<std::int32_t>& Values) {
        for (std::size_t i = 0; i < Host.Fields.size(); ++i) {
            Host.SetText(i, i < Values.size() ? std::to_string(Values[i]) : std::string());
        }
        Text.clear();
        Host.Command.bRechneClick();
        return *Host.Command.Result();
    }
    std::string Text;

private:
    TTextHost Host{&Text};
};

std::vector<std::vector<std::int32_t>> FullRangeInputs() {
    std::mt19937_64 Random(7);
    std::uniform_int_distribution<std::int32_t> Any(INT32_MIN, INT32_MAX);
    std::vector<std::vector<std::int32_t>> Inputs(InputCount);
    for (std::size_t k = 0; k < Inputs.size(); ++k) {
        const std::size_t N = k % 2 == 0 ? 8 : 7;
        for (std::size_t i = 0; i < N; ++i) {
            Inputs[k].push_back(Any(Random));
        }
    }
    return Inputs;
}

std::vector<TCalculation> Calculations(const std::vector<std::vector<std::int32_t>>& Inputs) {
    TCalculator Calculator;
    std::vector<TCalculation> Result;
    Result.reserve(Inputs.size());
    for (const auto& Values : Inputs) {
        Result.push_back(Calculator.Calculate(Values));
    }
    return Result;
}

// One calculation and its result line, what a batch line costs apart from reading and writing.
void BM_Calculation(benchmark::State& State) {
    const auto Inputs = FullRangeInputs();
    TCalculator Calculator;
    std::size_t Next = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Calculator.Calculate(Inputs[Next++ % InputCount]));
        benchmark::DoNotOptimize(Calculator.Text);
    }
}
BENCHMARK(BM_Calculation);

void SearchEach(benchmark::State& State, const std::vector<TCalculation>& Calculations) {
    std::size_t Next = 0;
    for (auto _ : State) {
        const std::vector<std::string> Lines = RuleLines(FindRule(Calculations[Next++ % Calculations.size()]));
        benchmark::DoNotOptimize(Lines);
    }
}

// The search and its line for the same values as BM_Calculation.
void BM_RuleSearch(benchmark::State& State) { SearchEach(State, Calculations(FullRangeInputs())); }
BENCHMARK(BM_RuleSearch);

// Sequences with a rule of each family, and near misses that fail only at their last value.
void BM_RuleSearchFound(benchmark::State& State) {
    const std::vector<std::vector<std::int32_t>> Inputs{
        {1, 2, 4, 8, 16, 32, 64},
        {1, 3, 7, 15, 31, 63, 127},
        {1, 2, 6, 24, 120, 720, 5040},
        {1, 1, 2, 3, 5, 8, 13},
        {1, 1, 2, 5, 14, 42, 132},
        {1, 3, 6, 11, 20, 37, 70},
        {1, 1, 1, 3, 5, 9, 17, 31},
        {2147483647, -2147483648, 2147483647, -2147483646, 2147483647, -2147483648, 2147483647, -2147483646},
        {1, 10, 2, 20, 3, 30, 4},
        {1, 5, 2, 15, 4, 45, 8},
        {3, 8, 17, 32, 57, 100, 177},
        {1, 3, 6, 8, 16, 18, 36},
        {1, 2, 4, 8, 16, 32, 63},
        {1, 1, 2, 5, 14, 42, 133},
        {3, 8, 17, 32, 57, 100, 178},
        {1, 3, 6, 8, 16, 18, 37},
    };
    SearchEach(State, Calculations(Inputs));
}
BENCHMARK(BM_RuleSearchFound);

// The near pattern's search on full-range lines, which have none: what a line without a rule or
// a name costs beyond them with -r or -k.
void BM_NearPatternSearch(benchmark::State& State) {
    const std::vector<std::vector<std::int32_t>> Inputs = FullRangeInputs();
    std::size_t k = 0;
    for (auto _ : State) {
        const std::vector<std::int32_t>& Values = Inputs[k];
        benchmark::DoNotOptimize(FindNearPattern(Values, static_cast<int>(Values.size())));
        k = (k + 1) % Inputs.size();
    }
}
BENCHMARK(BM_NearPatternSearch);

// The same on ten values of powers of two with the ninth mistyped, which has one.
void BM_NearPatternFound(benchmark::State& State) {
    const std::vector<std::int32_t> Values{2, 4, 8, 16, 32, 64, 128, 256, 520, 1024};
    for (auto _ : State) {
        benchmark::DoNotOptimize(FindNearPattern(Values, 8));
    }
}
BENCHMARK(BM_NearPatternFound);

}  // namespace

BENCHMARK_MAIN();
