// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

#include "calculator/known/KnownGenerators.h"

namespace Zelvanor2Impl1::Known {

// The rows of the table by theme, each in order of A-number; every row computes its terms from its
// definition. Terms that outgrow 64 bits before the row has all it wants are computed with TInteger;
// every other row stays with 64-bit arithmetic, whose bounds its comment or its growth makes plain.
std::span<const TKnownDefinition> NumberTheory();
std::span<const TKnownDefinition> Recurrences();
std::span<const TKnownDefinition> Combinatorics();
std::span<const TKnownDefinition> TreesAndGraphs();
std::span<const TKnownDefinition> Figurate();
std::span<const TKnownDefinition> DigitsAndWords();

}  // namespace Zelvanor2Impl1::Known

namespace Zelvanor2Impl1 {

// Every row of the themes, in order of A-number.
std::span<const TKnownDefinition> KnownDefinitions();

}  // namespace Zelvanor2Impl1
