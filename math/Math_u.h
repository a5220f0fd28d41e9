// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Exact rational arithmetic: fractions of signed 64-bit integers and the exact linear solver.

#include "math/Fraction.h"
#include "math/FractionError.h"
#include "math/Matrix.h"
#include "math/PowerMatrix.h"
#include "math/Solver.h"
