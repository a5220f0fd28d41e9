// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "calculator/Calculation.h"
#include "calculator/ExactNumbers.h"

namespace Zelvanor2Impl1 {

inline constexpr std::size_t MaxKnownMatches = 3;

// A well-known sequence whose terms a(First) .. a(Last) are the values, in the sequence's own
// indexing (its offset: the Fibonacci numbers start at a(0) = 0).
struct TKnownMatch {
    std::string Oeis;  // "A000040"
    std::string Name;  // German
    int First = 0;
    int Last = 0;
    // a(Last+1), a(Last+2), a(Last+3), exactly.
    std::array<TInteger, ContinuedCount> Next;
};

// The well-known sequences of the table (about two hundred, computed by the program from their
// definitions the first time it is asked) that hold the values as consecutive terms among their
// first thousand within the 32-bit range.
//
// Pre: Values holds 7 or 8 values.
//
// Each sequence counts once, at its first such window of terms. Values on a polynomial of degree
// at most 1 name nothing; values that take fewer than three different values count only at the
// sequence's first term. Of the matches, at most MaxKnownMatches, those at a first term come
// first, then by A-number.
std::vector<TKnownMatch> FindKnownSequences(std::span<const std::int32_t> Values);

}  // namespace Zelvanor2Impl1
