// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/ContinuationText.h"

#include <cstddef>
#include <string>

namespace Zelvanor2Impl1 {

// Writes the numerator and appends "/" and the denominator only when the denominator is not 1, so
// a whole value reads "-3" and a fraction "-5/4", its sign carried by the numerator.
std::string RationalText(const TRational& Value) {
    const TInteger& Denominator = boost::multiprecision::denominator(Value);
    std::string Text = boost::multiprecision::numerator(Value).str();
    if (Denominator != 1) {
        Text += "/" + Denominator.str();
    }
    return Text;
}

std::string ContinuationText(const TContinuation& Next) {
    // The "F(First) = " prefix is written only after check values, where the continuation does not
    // follow on directly from the last value the reader sees.
    std::string Text = Next.AfterChecks ? "F(" + std::to_string(Next.First) + ") = " : std::string();
    for (std::size_t i = 0; i < Next.Values.size(); ++i) {
        Text += (i == 0 ? "" : ", ") + RationalText(Next.Values[i]);
    }
    return Text;
}

}  // namespace Zelvanor2Impl1
