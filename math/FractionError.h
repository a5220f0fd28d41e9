// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>

namespace Math_u {

// Base of every error the exact arithmetic reports; the value it was computing is then lost,
// never replaced by a wrong one.
class TFractionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A reduced result, or a power, does not fit in a signed 64-bit field.
class TFractionOverflow : public TFractionError {
public:
    TFractionOverflow() : TFractionError("fraction result exceeds the signed 64-bit range") {}
};

// A fraction with a zero denominator was about to be formed or reduced.
class TZeroDenominator : public TFractionError {
public:
    TZeroDenominator() : TFractionError("fraction with a zero denominator") {}
};

}  // namespace Math_u
