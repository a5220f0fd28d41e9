// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "math/Fraction.h"

namespace Math_u {

// The largest system the solver takes: eight values, eight unknowns.
inline constexpr int MaxOrder = 8;

// Fixed-size storage, row by row; a system of order N uses the leading N by N block and the
// first N entries.
using TMatrix = std::array<std::array<TFraction, MaxOrder>, MaxOrder>;
using TVector = std::array<TFraction, MaxOrder>;

}  // namespace Math_u
