// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace Zelvanor2Impl1 {

// Why StrToInt refuses a text, where the reason is one a user may not see: a whole number outside
// the signed 32-bit range, blanks after a number, a decimal number.
enum class TNotWhole {
    Other,          // no reason to tell, or StrToInt reads the text
    OutOfRange,     // a sign and decimal digits, whose value is outside -2^31 .. 2^31-1
    TrailingBlank,  // a number that StrToInt reads, followed by blanks or tabs
    Decimal,        // a sign, digits, one "," or "." and digits: "1,5", "-0.25", ",5"
};

[[nodiscard]] TNotWhole WhyNotWhole(std::string_view Text);

// The note below the fields beside the message "Ganze Zahl eingeben!" about field Number (from 1)
// holding Text; empty when there is no reason to tell.
[[nodiscard]] std::string NotWholeNote(int Number, std::string_view Text);

}  // namespace Zelvanor2Impl1
