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

// Multiple·10^Power as a person writes it: plain digits (a decimal comma where needed) below
// 10^6, beyond that as m·10ⁿ with a superscript exponent ("6·10¹¹", "-2·10¹¹", "1,5·10⁶").
std::string AxisLabel(std::int64_t Multiple, int Power);

}  // namespace Zelvanor2Impl1
