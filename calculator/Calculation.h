// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "calculator/Fields.h"
#include "math/Math_u.h"

namespace Zelvanor2Impl1 {

// One successful calculation: the given values F(1) .. F(N) as the fields held them and the
// polynomial through them. Everything a view of a result needs.
struct TCalculation {
    int N = 0;
    std::array<std::int32_t, FieldCount> Values{};
    // Highest power first, as the solver leaves them.
    Math_u::TVector Coefficients{};
};

// How far every view continues a result beyond its values: F(N+1), F(N+2), F(N+3). The difference
// scheme's rows each gain this many entries, and a rule continues with this many values.
inline constexpr int ContinuedCount = 3;

// F(N+1), exactly: the polynomial of degree below N through whole values at X = 1 .. N has a
// whole value there, the alternating sum of the values weighted by binomial coefficients.
// |F(N+1)| < 2^39 for 32-bit values, so it always fits.
std::int64_t NextValue(const TCalculation& Calculation);

// F(X) in floating point, for drawing.
double Evaluate(const TCalculation& Calculation, double X);

}  // namespace Zelvanor2Impl1
