// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of well-known sequences: computing it from the generators, as the source compiled
// into the program is written (with the heap it keeps, in MiB), and matching one line of values
// against the compiled table, for full-range values as zelvanor-cli --batch meets them and for
// values that are terms of the table's sequences.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <random>
#include <vector>

#include "calculator/known/KnownSequences.h"
#include "calculator/known/KnownTable.h"
#include "calculator/known/KnownText.h"

namespace {

using namespace Zelvanor2Impl1;

std::size_t HeapInUse() {
    const struct mallinfo2 Info = mallinfo2();
    return Info.uordblks + Info.hblkhd;
}

void BM_KnownTableBuild(benchmark::State& State) {
    double Bytes = 0;
    for (auto _ : State) {
        const std::size_t Before = HeapInUse();
        const TComputedKnownTable Computed;
        Bytes = static_cast<double>(HeapInUse() - Before);
        benchmark::DoNotOptimize(Computed.Table.Windows.data());
    }
    State.counters["MiB"] = Bytes / (1024.0 * 1024.0);
}
BENCHMARK(BM_KnownTableBuild)->Unit(benchmark::kMillisecond);

// The index of windows that the transforms (a constant added, a multiple, partial sums,
// differences) are looked up in, built as the writer of the compiled table builds it; with the
// bytes it holds, in MiB.
void BM_KnownTransformIndexBuild(benchmark::State& State) {
    const TKnownTable& Table = KnownTable();
    double Bytes = 0;
    for (auto _ : State) {
        std::vector<std::uint32_t> Start;
        std::vector<TKnownTransformWindow> Windows;
        BuildTransformIndex(Table, Start, Windows);
        Bytes =
            static_cast<double>(Start.size() * sizeof(std::uint32_t) + Windows.size() * sizeof(TKnownTransformWindow));
        benchmark::DoNotOptimize(Bytes);
    }
    State.counters["MiB"] = Bytes / (1024.0 * 1024.0);
}
BENCHMARK(BM_KnownTransformIndexBuild)->Unit(benchmark::kMillisecond);

void MatchEach(benchmark::State& State, const std::vector<std::vector<std::int32_t>>& Inputs) {
    KnownTable();
    std::size_t Next = 0;
    for (auto _ : State) {
        const std::vector<std::string> Lines = KnownLines(FindKnownSequences(Inputs[Next++ % Inputs.size()]));
        benchmark::DoNotOptimize(Lines);
    }
}

// Random full-range values, seven and eight alternating: a search that finds nothing.
void BM_KnownMatchFullRange(benchmark::State& State) {
    std::mt19937_64 Random(7);
    std::uniform_int_distribution<std::int32_t> Any(INT32_MIN, INT32_MAX);
    std::vector<std::vector<std::int32_t>> Inputs(1024);
    for (std::size_t K = 0; K < Inputs.size(); ++K) {
        for (std::size_t I = 0; I < (K % 2 == 0 ? 8U : 7U); ++I) {
            Inputs[K].push_back(Any(Random));
        }
    }
    MatchEach(State, Inputs);
}
BENCHMARK(BM_KnownMatchFullRange);

// Windows of the table's rows, at their first term and later, with ties, two-valued ones that
// only the first terms can match, and near misses.
void BM_KnownMatchFound(benchmark::State& State) {
    MatchEach(State, {{2, 3, 5, 7, 11, 13, 17},
                      {1, 1, 2, 5, 15, 52, 203},
                      {1, 2, 4, 8, 16, 31, 57},
                      {23, 29, 31, 37, 41, 43, 47, 53},
                      {1, 1, 1, 2, 1, 3, 1},
                      {11, 18, 29, 47, 76, 123, 199, 322},
                      {0, 1, 0, 1, 0, 1, 0},
                      {1, 0, 1, 0, 1, 0, 1},
                      {2, 3, 5, 7, 11, 13, 19},
                      {1, 2, 2, 3, 3, 4, 4}});
}
BENCHMARK(BM_KnownMatchFound);

// Values that only a transform names, and twenty terms with check values, which name one sequence.
void BM_KnownMatchTransformedAndLong(benchmark::State& State) {
    MatchEach(State, {{3, 4, 6, 8, 12, 14, 18},
                      {4, 6, 10, 14, 22, 26, 34},
                      {2, 5, 10, 17, 28, 41, 58},
                      {0, 1, 3, 9, 28, 90, 297},
                      {1, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233, 377, 610, 987, 1597, 2584, 4181, 6765}});
}
BENCHMARK(BM_KnownMatchTransformedAndLong);

}  // namespace

BENCHMARK_MAIN();
