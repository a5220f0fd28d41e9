// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/Differences.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

namespace Zelvanor2Impl1 {

namespace {

// True for an empty or one-entry row too, since adjacent_find finds no unequal neighbours; so the
// row loop in Differences ends at the latest on a row of one entry.
bool AllEqual(const std::vector<std::int64_t>& Entries) {
    return std::adjacent_find(Entries.begin(), Entries.end(), std::not_equal_to<>()) == Entries.end();
}

// The capital Greek delta, spelled as its UTF-8 bytes so that the text does not depend on the
// compiler's idea of the source and execution character sets.
constexpr const char* Delta = "\xCE\x94";

}  // namespace

TDifferenceScheme Differences(std::span<const std::int32_t> Values) {
    // Both bounds guard the 64-bit proof in the header: an empty span has no row to build, and
    // more than FieldCount values would break the bound.
    if (Values.empty() || Values.size() > static_cast<std::size_t>(FieldCount)) {
        throw std::invalid_argument("Differences: between 1 and 8 values");
    }
    TDifferenceScheme Scheme;
    Scheme.Rows.reserve(Values.size());
    // Row 0 widens each 32-bit value to 64 bits, so every later difference is taken in 64 bits
    // within the proven bound.
    Scheme.Rows.emplace_back().Given.assign(Values.begin(), Values.end());
    // Each new row is one entry shorter, so there are at most n rows, the count reserved above.
    // Example 1, 4, 9 gives rows [1,4,9], [3,5], [2], constant row 2.
    while (!AllEqual(Scheme.Rows.back().Given)) {
        const std::vector<std::int64_t>& Above = Scheme.Rows.back().Given;
        TDifferenceRow Below;
        Below.Given.reserve(Above.size() - 1);
        for (std::size_t i = 0; i + 1 < Above.size(); ++i) {
            Below.Given.push_back(Above[i + 1] - Above[i]);
        }
        Scheme.Rows.push_back(std::move(Below));
    }

    TDifferenceRow& Constant = Scheme.Rows.back();
    Constant.Continued.fill(Constant.Given.front());
    // From the row above the constant one up to row 0, each row starts at its last given entry and
    // adds the continued entries of the row below in turn. For 1, 4, 9: Δ2 continues 2, 2, 2; Δ1
    // from 5 gives 7, 9, 11; F(X) from 9 gives 16, 25, 36.
    for (int k = Scheme.ConstantRow() - 1; k >= 0; --k) {
        TDifferenceRow& Row = Scheme.Rows[k];
        const TDifferenceRow& Below = Scheme.Rows[k + 1];
        std::int64_t Entry = Row.Given.back();
        for (int j = 0; j < ContinuedCount; ++j) {
            Entry += Below.Continued[j];
            Row.Continued[j] = Entry;
        }
    }
    return Scheme;
}

TDifferenceScheme Differences(const TCalculation& Calculation) {
    // N is checked before the span is built so that it never covers more than the field values.
    if (Calculation.N < 1 || Calculation.N > FieldCount) {
        throw std::invalid_argument("Differences: between 1 and 8 values");
    }
    return Differences(std::span<const std::int32_t>(Calculation.Values.data(), Calculation.N));
}

std::string DifferenceRowLabel(int Row) { return Row == 0 ? "F(X)" : Delta + std::to_string(Row); }

std::string FormatNewtonForm(const TDifferenceScheme& Scheme) {
    std::string Line = "F(X) =";
    bool AnyTerm = false;
    for (std::size_t k = 0; k < Scheme.Rows.size(); ++k) {
        // The first given entry of row k is the k-th Newton coefficient; for 1, 4, 9 this gives 1,
        // 3, 2.
        const std::int64_t Coefficient = Scheme.Rows[k].Given.front();
        if (Coefficient == 0) {
            continue;
        }
        AnyTerm = true;
        // Only positive coefficients get an explicit "+", since to_string already writes the "-"
        // of a negative one, e.g. " -3".
        Line += Coefficient > 0 ? " +" : " ";
        Line += std::to_string(Coefficient);
        // Row 0 is the constant term and has no binomial factor.
        if (k > 0) {
            Line += "*C(X-1,";
            Line += std::to_string(k);
            Line += ')';
        }
    }
    if (!AnyTerm) {
        Line += " 0";
    }
    return Line;
}

std::string FormatDifferences(const TDifferenceScheme& Scheme) {
    std::string Text = "Differenzen:\n";
    for (std::size_t k = 0; k < Scheme.Rows.size(); ++k) {
        const TDifferenceRow& Row = Scheme.Rows[k];
        Text += DifferenceRowLabel(static_cast<int>(k));
        for (const std::int64_t Entry : Row.Given) {
            Text += '\t';
            Text += std::to_string(Entry);
        }
        // The continued entries follow the given ones on the same line, after a tab each.
        for (const std::int64_t Entry : Row.Continued) {
            Text += '\t';
            Text += std::to_string(Entry);
        }
        Text += '\n';
    }
    Text += "Newton-Form:\n";
    Text += FormatNewtonForm(Scheme);
    Text += '\n';
    return Text;
}

}  // namespace Zelvanor2Impl1
