// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Eight field texts, separated by newlines: the command either shows exactly the message that the
// rules call for, or appends the two result lines, and then the polynomial, evaluated exactly at
// X = 1 .. n, gives back the n values.
#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/calculator/RecordingHost.h"
#include "tests/fuzz/ReferenceStrToInt.h"

namespace {

// Splits the input at newlines into eight field texts, runs the command's click handler on them
// through a recording window, then works out on its own what the log must hold. The first empty
// field, among seven or eight, wins; if there is none, the first field that ReferenceStrToInt
// cannot read wins. If neither is found, the four log lines must appear, and ParsePolynomial turns
// the last of them into exact coefficients, which Horner's scheme checks against every value. Fail
// prints its reason and traps, so any mismatch stops the fuzzer.
[[noreturn]] void Fail(const char* What, const std::string& Detail) {
    std::fprintf(stderr, "%s: %s\n", What, Detail.c_str());
    __builtin_trap();
}

using TLog = std::vector<std::string>;

// The coefficients of "F(X) = ...", by power; fails on text that is not a well-formed polynomial
// of degree below N with powers in falling order.
std::vector<mpq_class> ParsePolynomial(const std::string& Line, int N) {
    const std::string Prefix = "line F(X) = ";
    if (Line.rfind(Prefix, 0) != 0) {
        Fail("result line", Line);
    }
    // Powers that do not appear stay zero. LastPower starts at N, so the first power must lie
    // below N and every later one below the one before it; this keeps each index inside ByPower
    // and rules out a repeated power.
    std::vector<mpq_class> ByPower(static_cast<std::size_t>(N), 0);
    const std::string Text = Line.substr(Prefix.size());
    if (Text == "0") {
        return ByPower;
    }
    std::size_t At = 0;
    int LastPower = N;
    const auto Digits = [&] {
        const std::size_t Start = At;
        while (At < Text.size() && Text[At] >= '0' && Text[At] <= '9') {
            ++At;
        }
        // Rejects an empty run of digits and leading zeros such as "07". A lone "0" passes this
        // check but is then refused as a zero term.
        if (At == Start || (Text[Start] == '0' && At - Start > 1)) {
            Fail("number in result", Line);
        }
        return mpz_class(Text.substr(Start, At - Start));
    };
    while (At < Text.size()) {
        if (Text[At] != '+' && Text[At] != '-') {
            Fail("sign in result", Line);
        }
        const bool Negative = Text[At++] == '-';
        mpz_class Num = Digits();
        mpz_class Den = 1;
        if (At < Text.size() && Text[At] == '/') {
            ++At;
            Den = Digits();
            // Den below 2 refuses "/0" and "/1", and the gcd refuses unreduced fractions such as
            // "2/4".
            if (Den < 2 || gcd(Num, Den) != 1) {
                Fail("unreduced or whole fraction in result", Line);
            }
        }
        if (Num == 0) {
            Fail("zero term in result", Line);
        }
        int Power = 0;
        if (Text.compare(At, 2, "*X") == 0) {
            At += 2;
            Power = 1;
            if (At < Text.size() && Text[At] == '^') {
                ++At;
                Power = static_cast<int>(Digits().get_si());
                // Only "X" stands for power 1 and a bare constant for power 0, so "X^1" and "X^0"
                // are refused.
                if (Power < 2) {
                    Fail("power in result", Line);
                }
            }
        }
        if (Power >= LastPower) {
            Fail("powers out of order in result", Line);
        }
        LastPower = Power;
        ByPower[static_cast<std::size_t>(Power)] = mpq_class(Negative ? -Num : Num, Den);
        // At most one space may separate terms, e.g. "+3*X^2 -1/2*X +5" yields powers 2, 1, 0.
        if (At < Text.size() && Text[At] == ' ') {
            ++At;
        }
    }
    return ByPower;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    std::vector<std::string> Texts(8);
    std::size_t Field = 0;
    // Bytes after the eighth newline are ignored, because Field stops at Texts.size().
    for (std::size_t i = 0; i < Size && Field < Texts.size(); ++i) {
        if (Data[i] == '\n') {
            ++Field;
        } else {
            Texts[Field].push_back(static_cast<char>(Data[i]));
        }
    }
    TestSupport::TRecordingWindow Window(Texts);
    Window.Command.bRechneClick();

    // An empty eighth field means seven values; an empty one among the first seven is reported
    // below.
    const int N = Texts[7].empty() ? 7 : 8;
    TLog Expected;
    for (int i = 0; i < N && Expected.empty(); ++i) {
        if (Texts[static_cast<std::size_t>(i)].empty()) {
            Expected = {"message Feld Nr. " + std::to_string(i + 1) + " ist leer!", "focus " + std::to_string(i + 1)};
        }
    }
    std::vector<long> Values;
    for (int i = 0; i < N && Expected.empty(); ++i) {
        const auto Value = FuzzSupport::ReferenceStrToInt(Texts[static_cast<std::size_t>(i)]);
        if (!Value) {
            Expected = {"message Ganze Zahl eingeben!", "focus " + std::to_string(i + 1)};
        } else {
            Values.push_back(*Value);
        }
    }
    if (!Expected.empty()) {
        // After a message there must be no result, a report must exist, and the state's Anzahl
        // must be zero.
        if (Window.Log != Expected || Window.Command.Result() || !Window.Command.Report() ||
            Window.Command.State().Anzahl != 0) {
            Fail("wrong message", Expected[0]);
        }
        return 0;
    }
    const TLog& Log = Window.Log;
    if (Log.size() != 4 || Log[0] != "cursor busy" || Log[1] != "cursor normal" || Log[2] != "line Ergebnis:" ||
        !Window.Command.Result() || Window.Command.Result()->N != N || Window.Command.State().Anzahl != N) {
        Fail("no result for valid input", Log.empty() ? "nothing" : Log.back());
    }
    const std::vector<mpq_class> ByPower = ParsePolynomial(Log[3], N);
    for (int X = 1; X <= N; ++X) {
        mpq_class Sum = 0;
        // Horner's scheme, from the highest power down: with c1 = 2, c0 = 1 and X = 3, Sum goes
        // 0*3+2 = 2, then 2*3+1 = 7.
        for (int Power = N - 1; Power >= 0; --Power) {
            Sum = Sum * X + ByPower[static_cast<std::size_t>(Power)];
        }
        if (Sum != Values[static_cast<std::size_t>(X - 1)]) {
            Fail("polynomial misses a value", Log[3]);
        }
    }
    return 0;
}
