// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Seven or eight values, or up to 31 as the fields and check values after them, either taken from
// the input as they are or cut from a row of the table of well-known sequences (at a place, with
// one value changed and through a transform as the input says), so that matches are found often.
// Every match shown must be the first window of its row that holds the values, with the indices
// and the continuation of that window; and the matches must be exactly those that a search of
// every window of every row finds, in their order, at most three. Where none holds them, every
// match must be a transform of its row's window that gives the values, starting at one of the
// row's first two terms after its leading zeros (among its first 32 with twelve values or more)
// and not counting through four whole numbers. The text must never throw.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "calculator/known/KnownSequences.h"
#include "calculator/known/KnownTable.h"
#include "calculator/known/KnownText.h"

namespace {

using namespace Zelvanor2Impl1;

[[noreturn]] void Fail(const char* What, const std::string& Detail) {
    std::fprintf(stderr, "%s: %s\n", What, Detail.c_str());
    __builtin_trap();
}

// Reads the input a byte at a time, zeros once it is used up.
class TBytes {
public:
    TBytes(const std::uint8_t* Data, std::size_t Size) : Data(Data), Size(Size) {}
    std::uint8_t Byte() { return At < Size ? Data[At++] : 0; }
    std::uint32_t Word() {
        std::uint32_t V = 0;
        for (int i = 0; i < 4; ++i) {
            V = V << 8U | Byte();
        }
        return V;
    }

private:
    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t At = 0;
};

TInteger TermAt(const TKnownRow& Row, std::size_t At) {
    return At < Row.Terms.size() ? TInteger(Row.Terms[At]) : TInteger(Row.After.at(At - Row.Terms.size()));
}

// Every row's first window that holds the values, by brute force, ordered as the matches are:
// those at the row's first term first, then by A-number.
std::vector<std::tuple<bool, std::string, std::size_t>> Expected(const std::vector<std::int32_t>& Values) {
    std::vector<std::tuple<bool, std::string, std::size_t>> Found;
    const auto OnLine = [&Values](std::size_t Count) {
        bool Line = true;
        for (std::size_t i = 2; i < Count; ++i) {
            Line = Line && std::int64_t{Values[i]} - Values[i - 1] == std::int64_t{Values[1]} - Values[0];
        }
        return Line;
    };
    if (OnLine(Values.size())) {
        return Found;
    }
    // The fields alone, the first eight values, decide whether a match must start at a first term.
    const std::size_t Leading = std::min<std::size_t>(Values.size(), 8);
    const bool Few =
        std::set<std::int32_t>(Values.begin(), Values.begin() + static_cast<std::ptrdiff_t>(Leading)).size() < 3 ||
        OnLine(Leading);
    for (const TKnownRow& Row : KnownTable().Rows) {
        for (std::size_t Start = 0; Start + Values.size() <= Row.Terms.size() && (Start == 0 || !Few); ++Start) {
            if (Row.Terms[Start] == Values[0] &&
                std::equal(Values.begin(), Values.end(), Row.Terms.begin() + static_cast<std::ptrdiff_t>(Start))) {
                Found.emplace_back(Start != 0, Row.Oeis, Start);
                break;
            }
        }
    }
    std::sort(Found.begin(), Found.end());
    if (Found.size() > MaxKnownMatches) {
        Found.resize(MaxKnownMatches);
    }
    return Found;
}

// A match through a transform must give every value from its row's window, and its next three.
void CheckTransform(const TKnownMatch& Match, const std::vector<std::int32_t>& Values) {
    if (!Match.Transform) {
        Fail("a direct match where every window's search finds none", Match.Oeis);
    }
    const auto Row = std::find_if(KnownTable().Rows.begin(), KnownTable().Rows.end(),
                                  [&](const TKnownRow& R) { return R.Oeis == Match.Oeis; });
    if (Row == KnownTable().Rows.end()) {
        Fail("match of no row", Match.Oeis);
    }
    const auto Start = static_cast<std::size_t>(Match.First - Row->Offset);
    // Fewer than twelve values start at one of the row's first two terms after the zeros it starts
    // with, more among its first 32.
    const auto Zeros = static_cast<std::size_t>(
        std::find_if(Row->Terms.begin(), Row->Terms.end(), [](std::int32_t Term) { return Term != 0; }) -
        Row->Terms.begin());
    if (Start >= (Values.size() >= 12 ? 32 : Zeros + 2)) {
        Fail("a transformed window too far out", Match.Oeis);
    }
    const std::size_t Read = Values.size() + (Match.Transform->Kind == TTransformKind::Differences ? 1 : 0);
    if (Start + Read > Row->Terms.size()) {
        Fail("a transformed window past the row's terms", Match.Oeis);
    }
    for (std::size_t i = Start; i + 3 < Start + Read; ++i) {
        if (std::int64_t{Row->Terms[i]} + 1 == Row->Terms[i + 1] &&
            std::int64_t{Row->Terms[i]} + 2 == Row->Terms[i + 2] &&
            std::int64_t{Row->Terms[i]} + 3 == Row->Terms[i + 3]) {
            Fail("a transformed window that counts through four whole numbers", Match.Oeis);
        }
    }
    TInteger Sum = 0;
    for (std::size_t i = 0; i < Start; ++i) {
        Sum += TermAt(*Row, i);
    }
    const std::int64_t P = Match.Transform->Parameter;
    for (std::size_t i = 0; i < Values.size() + Match.Next.size(); ++i) {
        const TInteger A = TermAt(*Row, Start + i);
        Sum += A;
        TInteger Wanted;
        switch (Match.Transform->Kind) {
            case TTransformKind::Plus:
                Wanted = A + P;
                break;
            case TTransformKind::Times:
                Wanted = A * P;
                break;
            case TTransformKind::PartialSums:
                Wanted = Sum;
                break;
            case TTransformKind::Differences:
                Wanted = TermAt(*Row, Start + i + 1) - A;
                break;
        }
        const TInteger Given = i < Values.size() ? TInteger(Values[i]) : Match.Next[i - Values.size()];
        if (Given != Wanted) {
            Fail("a transform that does not give the values", Match.Oeis);
        }
    }
    if (KnownLines({Match}).front().rfind("Bekannte Folge, verwandelt: ", 0) != 0) {
        Fail("text does not say that the match is transformed", Match.Oeis);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    TBytes In(Data, Size);
    const std::uint8_t Mode = In.Byte();
    const std::size_t N = ((Mode & 1U) != 0 ? 8 : 7) + ((Mode & 8U) != 0 ? In.Byte() % 24 : 0);
    const std::span<const TKnownRow> Rows = KnownTable().Rows;
    std::vector<std::int32_t> Values;
    if ((Mode & 2U) != 0) {
        const TKnownRow& Row = Rows[In.Byte() % Rows.size()];
        if (Row.Terms.size() < N) {
            return 0;
        }
        const std::size_t Start = In.Word() % (Row.Terms.size() - N + 1);
        Values.assign(Row.Terms.begin() + static_cast<std::ptrdiff_t>(Start),
                      Row.Terms.begin() + static_cast<std::ptrdiff_t>(Start + N));
        // One value changed, within range: a row's term may be the largest 32-bit value.
        if ((Mode & 4U) != 0) {
            // The change's byte comes before the place's, as the corpus was written with.
            const int By = static_cast<std::int8_t>(In.Byte()) % 3;
            std::int32_t& Value = Values[In.Byte() % N];
            const std::int64_t Changed = std::int64_t{Value} + By;
            Value = static_cast<std::int32_t>(std::clamp<std::int64_t>(Changed, INT32_MIN, INT32_MAX));
        }
        // A constant added or a multiple, within range, as a transform finds them.
        if ((Mode & 16U) != 0) {
            const std::int64_t By = std::int64_t{In.Byte()} - 128;
            for (std::int32_t& Value : Values) {
                const std::int64_t Wide = (Mode & 32U) != 0 ? Value * By : Value + By;
                Value = static_cast<std::int32_t>(std::clamp<std::int64_t>(Wide, INT32_MIN, INT32_MAX));
            }
        }
    } else {
        for (std::size_t i = 0; i < N; ++i) {
            Values.push_back((Mode & 4U) != 0 ? static_cast<std::int8_t>(In.Byte()) / 16
                                              : static_cast<std::int32_t>(In.Word()));
        }
    }
    const std::vector<TKnownMatch> Matches = FindKnownSequences(Values);
    const std::vector<std::string> Lines = KnownLines(Matches);
    const auto Wanted = Expected(Values);
    if (Wanted.empty() && !Matches.empty()) {
        for (const TKnownMatch& Match : Matches) {
            CheckTransform(Match, Values);
        }
        return 0;
    }
    if (Matches.size() != Wanted.size()) {
        Fail("matches other than every window's search", std::to_string(Matches.size()));
    }
    for (std::size_t m = 0; m < Matches.size(); ++m) {
        const TKnownMatch& Match = Matches[m];
        const auto Row =
            std::find_if(Rows.begin(), Rows.end(), [&](const TKnownRow& R) { return R.Oeis == Match.Oeis; });
        if (Row == Rows.end() || Match.Name != Row->Name) {
            Fail("match of no row", Match.Oeis);
        }
        if (std::get<1>(Wanted[m]) != Match.Oeis) {
            Fail("matches in another order", Match.Oeis);
        }
        const auto Start = static_cast<std::size_t>(Match.First - Row->Offset);
        if (Start != std::get<2>(Wanted[m]) || Match.Last - Match.First + 1 != static_cast<int>(N)) {
            Fail("match is not the row's first window", Match.Oeis);
        }
        for (std::size_t i = 0; i < N; ++i) {
            if (Start + i >= Row->Terms.size() || Row->Terms[Start + i] != Values[i]) {
                Fail("match is not a window of its row", Match.Oeis);
            }
        }
        for (std::size_t i = 0; i < Match.Next.size(); ++i) {
            if (Match.Next[i] != TermAt(*Row, Start + N + i)) {
                Fail("continuation is not the row's", Match.Oeis);
            }
        }
        if (KnownSummary(Match).rfind("Bekannte Folge: " + Match.Name, 0) != 0 ||
            Lines.at(2 * m).rfind("Bekannte Folge: " + Match.Name, 0) != 0) {
            Fail("text does not name the match", Match.Oeis);
        }
    }
    return 0;
}
