// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "calculator/NearPattern.h"

namespace Zelvanor2Impl1 {

// The near pattern in one sentence, for every view: "Bis auf F(9) die Folge „Zweierpotenzen“: dort
// stünde 512, nicht 520. Ein Tippfehler?", for a rule "Bis auf F(9) die Regel F(X) = 2*F(X-1):
// dort stünde 512, nicht 520. Ein Tippfehler?" (UTF-8).
std::string NearLine(const TNearPattern& Near);

// The same as a label beside the odd value, "512 (Zweierpotenzen)" or "512 (Regel)".
std::string NearLabel(const TNearPattern& Near);

}  // namespace Zelvanor2Impl1
