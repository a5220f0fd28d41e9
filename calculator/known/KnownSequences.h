// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "calculator/Continuation.h"
#include "calculator/known/KnownMatch.h"

namespace Zelvanor2Impl1 {

inline constexpr std::size_t MaxKnownMatches = 3;

// The well-known sequences of the table (about two hundred, computed by the program from their
// definitions the first time it is asked) that hold the values as consecutive terms among their
// first thousand within the 32-bit range.
//
// Pre: Values holds at least 7 values (the fields and any check values after them); every one of
// them must be a term of the window.
//
// Each sequence counts once, at its first such window of terms. Values on a polynomial of degree
// at most 1 name nothing; values whose first eight take fewer than three different values or lie
// on a line count only at the sequence's first term. Of the matches, at most MaxKnownMatches,
// those at a first term come first, then by A-number.
//
// Where no sequence holds the values, they are matched through a transform (TKnownTransform): each
// sequence counts once, at its first window and the first kind in the order of TTransformKind, then
// by A-number. A transform has at most one parameter, which the seven values leave six to confirm,
// as a rule's evidence does. Never transformed: values that take fewer than three different values,
// sequences whose terms lie on a line, and windows whose first seven terms take fewer than three
// different values; such near-constant windows fit almost anything once shifted or scaled. A
// transformed window starts at one of the sequence's first two terms, not counting the zeros it
// starts with, as the primes plus one do; only twelve values or more (the fields and check values
// together) confirm a window further out, among the first 32 terms. A window that counts through
// four consecutive whole numbers (four terms each one more than the last) is never transformed, and
// a constant added is smaller than the spread of the window's terms: shifted or scaled, the dense
// sequences (palindromes, Harshad numbers, composite numbers) would name every line with one value
// changed and every run of small steps.
std::vector<TKnownMatch> FindKnownSequences(std::span<const std::int32_t> Values);

// The match's next terms, right after the values it was matched on, which start at X = First.
TContinuation KnownContinuation(const TKnownMatch& Match, int First, bool AfterChecks);

}  // namespace Zelvanor2Impl1
