// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "math/Solver.h"

#include <optional>
#include <stdexcept>

#include "math/SolvePlan.h"

namespace Math_u {

void SolveSystem(const TMatrix& Matrix, TVector& Vector, int N) {
    if (N < 0 || N > MaxOrder) {
        throw std::invalid_argument("system order outside 0..8");
    }
    // One plan per order and per thread, so threads never share a plan and alternating orders do
    // not rebuild each other's.
    thread_local std::array<std::optional<TSolvePlan>, MaxOrder + 1> Plans;
    std::optional<TSolvePlan>& Plan = Plans[static_cast<std::size_t>(N)];
    if (!Plan || !Plan->Matches(Matrix, N)) {
        // If building throws (e.g. a zero pivot), emplace leaves the optional empty, so the next
        // call rebuilds instead of reusing a stale plan.
        Plan.emplace(Matrix, N);
    }
    // Solving a copy leaves Vector unchanged when Solve throws.
    TVector Solution = Vector;
    Plan->Solve(Solution);
    Vector = Solution;
}

}  // namespace Math_u
