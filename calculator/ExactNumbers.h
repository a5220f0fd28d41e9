// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace Zelvanor2Impl1 {

// Whole numbers and fractions of arbitrary precision, for what goes beyond the 64-bit fractions of
// the polynomial: the rule search's determinants of full-range values need more than 128 bits, and
// the values a rule or a named sequence continues with have no small bound.
using TInteger = boost::multiprecision::cpp_int;
using TRational = boost::multiprecision::cpp_rational;

// Numerator / Denominator. A rational is never made from the two directly where the denominator
// may be negative: Boost's rational throws on a negative denominator of an unbounded integer.
// Pre: Denominator != 0.
inline TRational Quotient(const TInteger& Numerator, const TInteger& Denominator) {
    return Denominator < 0 ? TRational(-Numerator, -Denominator) : TRational(Numerator, Denominator);
}

}  // namespace Zelvanor2Impl1
