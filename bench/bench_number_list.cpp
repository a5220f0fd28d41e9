// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a pasted list of 1 MB and 2 MB in the shape that once took quadratic time, a long word
// and a number before a long run of remarks in parentheses, which are cut one after another; and
// a long list line of "1 " as zelvanor-cli --batch reads it, keeping no more pieces than fields.
// The reading is linear when the 2 MB text takes about twice the time of the 1 MB one.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "calculator/Fields.h"
#include "calculator/NumberList.h"

namespace {

// "aaa…a1 (b) (b) …" of about Bytes: half of it the word, half the remarks.
std::string Remarks(std::size_t Bytes) {
    std::string Text(Bytes / 2, 'a');
    Text += '1';
    while (Text.size() < Bytes) {
        Text += " (b)";
    }
    return Text;
}

std::string Ones(std::size_t Bytes) {
    std::string Text;
    while (Text.size() < Bytes) {
        Text += "1 ";
    }
    return Text;
}

void BM_ReadRemarks(benchmark::State& State) {
    const std::string Text = Remarks(static_cast<std::size_t>(State.range(0)) << 20U);
    for (auto _ : State) {
        benchmark::DoNotOptimize(Zelvanor2Impl1::ReadNumberList(Text));
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * Text.size()));
}
BENCHMARK(BM_ReadRemarks)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ReadBatchLine(benchmark::State& State) {
    const std::string Text = Ones(static_cast<std::size_t>(State.range(0)) << 20U);
    for (auto _ : State) {
        benchmark::DoNotOptimize(
            Zelvanor2Impl1::ReadNumberList(Zelvanor2Impl1::PlainText(Text), Zelvanor2Impl1::FieldCount + 1));
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * Text.size()));
}
BENCHMARK(BM_ReadBatchLine)->Arg(1)->Arg(2)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
