// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "calculator/Interpolation.h"

namespace Zelvanor2Impl1 {

// The fields from this index on, the yellow ones, are where the user types the continuation.
inline constexpr int FirstYellowField = 6;

// Everything a view of one successful calculation needs: the given values F(1) .. F(N) and the
// polynomial through them.
struct TCalculation {
    int N = 0;
    std::array<std::int32_t, FieldCount> Values{};
    // Highest power first, as the command leaves them.
    Math_u::TVector Coefficients{};
};

// The calculation the command has just finished, or nothing when it ended with a message. The
// values are read back from the fields, which the command has just accepted.
std::optional<TCalculation> FinishedCalculation(const TInterpolationCommand& Command);

// F(N+1), exactly: the polynomial of degree below N through whole values at X = 1 .. N has a
// whole value there, the alternating sum of the values weighted by binomial coefficients.
// |F(N+1)| < 2^39 for 32-bit values, so it always fits.
std::int64_t NextValue(const TCalculation& Calculation);

// F(X) in floating point, for drawing.
double Evaluate(const TCalculation& Calculation, double X);

}  // namespace Zelvanor2Impl1
