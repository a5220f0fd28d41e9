// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "calculator/Calculation.h"

namespace Zelvanor2Impl1 {

// The difference scheme explains a result the way a classroom checks it: subtract neighbours row
// by row until a row is constant, continue that row with its constant and add back up.
//
// Every entry, given or continued, fits in 64 bits: for 32-bit values and at most eight of them,
// |entry| < 2^50. Proof: |a - b| <= 2 * max(|a|, |b|), so the given entries of row k (the k-th
// differences) satisfy |entry| <= 2^(31+k). The constant row m is at most row n-1, which has one
// entry, so m <= 7; it is continued with its own entry, so its bound is B_m = 2^(31+m). Each
// continued entry of a row k < m is its row's last given entry plus at most three continued
// entries of row k+1, so row k is bounded by B_k = 2^(31+k) + 3*B_(k+1). Hence
// B_0 = 2^31 * (1 + 3*2 + 3^2*2^2 + ... + 3^m*2^m) = 2^31 * (6^(m+1) - 1) / 5 <= 2^31 * 335923,
// and 335923 < 2^19; B_k <= B_0 for every row. Every sum and difference the scheme takes
// produces one of these entries, so no step overflows. The largest magnitude actually reachable
// is |F(11)| = 15940771115393 < 2^44, for eight values alternating between 2^31-1 and -2^31.

struct TDifferenceRow {
    // Row 0 holds the values F(1) .. F(n); row k holds the n-k differences of neighbours of row
    // k-1.
    std::vector<std::int64_t> Given;
    // Entries each row gains beyond its given ones; for row 0 they are F(n+1), F(n+2), F(n+3).
    // Continued[j] is the entry before it (the last given one for j = 0) plus the entry below-left
    // of it, Continued[j] of the row below; in the constant row each is the constant.
    std::array<std::int64_t, ContinuedCount> Continued{};
};

struct TDifferenceScheme {
    // Rows[0] is F(X), Rows[k] is Δk, down to the first row whose given entries are all equal
    // (a row of one entry counts as equal) and no further, so there is always at least one row.
    std::vector<TDifferenceRow> Rows;

    // The row whose given entries are all equal: always the last one.
    [[nodiscard]] int ConstantRow() const { return static_cast<int>(Rows.size()) - 1; }
};

// The scheme of Values, which hold F(1) .. F(n). Pre: 1 <= n <= FieldCount, else
// std::invalid_argument, since the bound above holds only that far.
TDifferenceScheme Differences(std::span<const std::int32_t> Values);

// The scheme of the given values of a result. Pre: 1 <= N <= FieldCount, else
// std::invalid_argument.
TDifferenceScheme Differences(const TCalculation& Calculation);

// "F(X)" for row 0, "Δ1", "Δ2", ... (UTF-8) for the others. Pre: Row >= 0.
std::string DifferenceRowLabel(int Row);

// The Newton form over the first entries d0 .. dm of the rows, m the constant row:
// "F(X) = +4 +3*C(X-1,1) +2*C(X-1,2)" for d = 4, 3, 2. Every coefficient carries its sign, terms
// with coefficient zero are left out, terms are separated by one blank; "F(X) = 0" when all are
// zero. C(a,k) is the binomial coefficient a(a-1)...(a-k+1)/k!.
std::string FormatNewtonForm(const TDifferenceScheme& Scheme);

// The scheme as text that pastes into a spreadsheet as a table: the line "Differenzen:", one
// line per row with its label and then its given and continued entries, all separated by tabs,
// the line "Newton-Form:" and the Newton form. Every line, the last one too, ends in "\n", so a
// command-line tool prints it as it is and a clipboard gets whole lines.
std::string FormatDifferences(const TDifferenceScheme& Scheme);

}  // namespace Zelvanor2Impl1
