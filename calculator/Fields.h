// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "math/Math_u.h"

namespace Zelvanor2Impl1 {

// The input fields, numbered 1 to 8 in messages and at index 0 to 7 in code.
inline constexpr int FieldCount = Math_u::MaxOrder;

// The fields from this index on are where the user types the continuation of the sequence; the
// ones before it hold its start.
inline constexpr int FirstContinuationField = 6;

constexpr bool IsContinuationField(int Index) { return Index >= FirstContinuationField; }

// "Feld Nr. " and the field's number (from 1): how messages and the window name a field.
inline std::string FieldName(int Number) { return "Feld Nr. " + std::to_string(Number); }

}  // namespace Zelvanor2Impl1
