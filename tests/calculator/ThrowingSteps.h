// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <boost/rational.hpp>
#include <optional>
#include <span>
#include <vector>

#include "calculator/Analysis.h"

namespace TestSupport {

// The analysis steps of the library, but Part's throws what the rule search once threw through
// the window: boost::bad_rational, "bad rational: zero denominator".
inline Zelvanor2Impl1::TAnalysisSteps ThrowingSteps(Zelvanor2Impl1::TPart Part) {
    using namespace Zelvanor2Impl1;
    TAnalysisSteps Steps;
    switch (Part) {
        case TPart::Differences:
            Steps.Scheme = [](const TCalculation&) -> TDifferenceScheme { throw boost::bad_rational(); };
            break;
        case TPart::Rule:
            Steps.Rule = [](const TCalculation&, std::span<const Zelvanor2Impl1::TInteger>) -> std::optional<TRule> {
                throw boost::bad_rational();
            };
            break;
        case TPart::Known:
            Steps.Known = [](std::span<const std::int32_t>) -> std::vector<TKnownMatch> {
                throw boost::bad_rational();
            };
            break;
        case TPart::Near:
            Steps.Near = [](std::span<const std::int32_t>, int) -> std::optional<TNearPattern> {
                throw boost::bad_rational();
            };
            break;
    }
    return Steps;
}

}  // namespace TestSupport
