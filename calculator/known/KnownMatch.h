// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "calculator/Calculation.h"
#include "calculator/ExactNumbers.h"

namespace Zelvanor2Impl1 {

// How the values come from a window a(First) .. a(Last) of a sequence that does not hold them
// itself: each value is a(n) + C, K*a(n), the partial sum a(offset) + ... + a(n) from the
// sequence's first term, or the difference a(n+1) - a(n), for n from First to Last.
enum class TTransformKind { Plus, Times, PartialSums, Differences };

struct TKnownTransform {
    TTransformKind Kind = TTransformKind::Plus;
    // C for Plus (never 0), K for Times (never 0, 1 or -1), 0 for the others.
    std::int64_t Parameter = 0;

    friend bool operator==(const TKnownTransform&, const TKnownTransform&) = default;
};

// A well-known sequence whose terms a(First) .. a(Last) are the values, in the sequence's own
// indexing (its offset: the Fibonacci numbers start at a(0) = 0), or give them through Transform.
struct TKnownMatch {
    std::string Oeis;  // "A000040"
    std::string Name;  // German
    int First = 0;
    int Last = 0;
    // The values' next three, exactly: a(Last+1), a(Last+2), a(Last+3), or their transforms.
    std::array<TInteger, ContinuedCount> Next;
    // Nothing where the values are terms of the sequence themselves.
    std::optional<TKnownTransform> Transform;
};

}  // namespace Zelvanor2Impl1
