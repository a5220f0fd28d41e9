// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zelvanor2Impl1 {

struct TAxisTick {
    double Value;
    // UTF-8.
    std::string Label;
};

// An axis from the first tick to the last, the ticks at equal steps of 1, 2 or 5 times a power of
// ten.
struct TAxisScale {
    double Low;
    double High;
    std::vector<TAxisTick> Ticks;
};

// The scale with three to eight steps that reaches from at or below Low to at or above High.
// A range too narrow for the precision of its values is widened around its middle.
TAxisScale NiceScale(double Low, double High);

// The axis of equal values: from Value - 1 to Value + 1, a tick at each whole number, each
// labelled with all its digits.
TAxisScale UnitScale(std::int64_t Value);

// The axis from exactly Low to High, with those ticks of NiceScale(Low, High) that lie within.
TAxisScale WindowScale(double Low, double High);

// Multiple·10^Power as a person writes it: plain digits (a decimal comma where needed) below
// 10^6, beyond that as m·10ⁿ with a superscript exponent ("6·10¹¹", "−2·10¹¹", "1,5·10⁶"); a
// negative one with the minus sign U+2212.
std::string AxisLabel(std::int64_t Multiple, int Power);

}  // namespace Zelvanor2Impl1
