// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A header that the arithmetic keeps to itself.
#include "math/SolvePlan.h"
