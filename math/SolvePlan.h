// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "math/Elimination.h"
#include "math/FixedDivisor.h"

namespace Math_u {

// Everything about solving one system that depends on its matrix alone, so that a solver can
// keep it while the matrix stays the same and pay only for the right-hand side.
//
// For a right-hand side of whole numbers of at most 2^31 in magnitude, each value the elimination
// forms is a fixed linear combination of those numbers. When, for the whole of that range, every
// such value provably fits in 64 bits, the elimination cannot fail there, and its results are the
// reduced solution with each denominator's sign fixed by the matrix alone. The plan then computes
// the solution directly from precomputed integer weights, each entry reduced by a divisor
// prepared for it.
class TSolvePlan {
public:
    // Pre: 0 <= N <= MaxOrder. Throws as EliminateMatrix does.
    TSolvePlan(const TMatrix& Matrix, int N);

    // Whether this plan was built for the leading N by N block of Matrix, field by field.
    [[nodiscard]] bool Matches(const TMatrix& Matrix, int N) const;

    // The same result and the same errors as ApplyElimination on this plan's elimination.
    void Solve(TVector& X) const;

    // Whether whole-number right-hand sides of at most 2^31 in magnitude take the direct path.
    [[nodiscard]] bool HasDirectPath() const { return DirectPath; }

    // The largest whole-number magnitude the direct path takes.
    static constexpr std::int64_t DirectLimit = std::int64_t{1} << 31;

private:
    void BuildDirectPath();
    [[nodiscard]] bool TakesDirectPath(const TVector& X) const;
    void SolveDirect(TVector& X) const;

    TMatrix Key;
    TElimination Elimination;
    bool DirectPath = false;
    // Solution entry i is (sum over j of Weight[i][j] * X[j]) / Divisor[i], reduced, stored with
    // its signs flipped when NegativeDen[i] is set.
    std::array<std::array<std::int64_t, MaxOrder>, MaxOrder> Weight{};
    std::array<TFixedDivisor, MaxOrder> Divisor{};
    std::array<bool, MaxOrder> NegativeDen{};
};

}  // namespace Math_u
