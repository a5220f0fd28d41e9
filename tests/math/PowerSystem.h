// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "math/Math_u.h"

// Helpers shared by the solver and interpolation tests.
namespace TestSupport {

// The system whose solution is the polynomial through (r+1, Values[r]), zero outside its block.
inline Math_u::TMatrix PowerMatrix(int N) {
    Math_u::TMatrix M{};
    Math_u::FillPowerMatrix(M, N);
    return M;
}

inline Math_u::TVector WholeNumbers(const std::vector<std::int64_t>& Values) {
    Math_u::TVector V{};
    for (std::size_t i = 0; i < Values.size(); ++i) {
        V[i] = Math_u::TFraction{Values[i], 1};
    }
    return V;
}

// Values drawn over the whole signed 32-bit range, with the ends of the range and zero
// over-represented because they drive the intermediates hardest.
inline std::vector<std::int64_t> RandomValues(std::mt19937_64& Random, int N) {
    std::uniform_int_distribution<std::int64_t> Any(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<int> Kind(0, 7);
    std::vector<std::int64_t> Values(static_cast<std::size_t>(N));
    for (auto& V : Values) {
        switch (Kind(Random)) {
            case 0:
                V = INT32_MIN;
                break;
            case 1:
                V = INT32_MAX;
                break;
            case 2:
                V = 0;
                break;
            default:
                V = Any(Random);
                break;
        }
    }
    return Values;
}

}  // namespace TestSupport
