// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The includes that the same layers may make, so that a refusal above is the guard's and not a
// fixture that could never build.
#include "calculator/Interpolation.h"
#include "cli/CommandLine.h"
#include "math/Fraction.h"
