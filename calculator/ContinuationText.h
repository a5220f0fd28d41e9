// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "calculator/Continuation.h"
#include "calculator/ExactNumbers.h"

namespace Zelvanor2Impl1 {

// An exact value as the texts write it: "-3", "1/2", "-5/4".
std::string RationalText(const TRational& Value);

// The values joined by ", ", "128, 256, 512", and after check values with the place of the
// first, "F(11) = 144, 233, 377".
std::string ContinuationText(const TContinuation& Next);

}  // namespace Zelvanor2Impl1
