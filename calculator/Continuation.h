// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "calculator/Calculation.h"
#include "calculator/ExactNumbers.h"

namespace Zelvanor2Impl1 {

// How one way of going on continues after the last value given: its values at X = First,
// First+1 and First+2, exactly.
struct TContinuation {
    // N+K+1 after the N fields and K check values.
    int First = 0;
    // Whether check values stand between the fields and First: the reader does not see the last
    // value given, so the text names First.
    bool AfterChecks = false;
    std::array<TRational, ContinuedCount> Values{};
};

}  // namespace Zelvanor2Impl1
