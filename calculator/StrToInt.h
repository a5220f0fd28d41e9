// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zelvanor2Impl1 {

// Reads a signed 32-bit integer: leading blanks are skipped, then one optional sign ("+" or "-"),
// then either decimal digits, or one to eight hexadecimal digits after "$", "x" or "0x" (x in
// either case), taken as a 32-bit pattern so that "$FFFFFFFF" is -1 (a sign before a pattern
// negates it modulo 2^32). Anything else fails: no digits, any trailing character, a text of
// blanks only, more than eight hexadecimal digits, a decimal value outside the signed 32-bit range.
std::optional<std::int32_t> StrToInt(std::string_view Text);

}  // namespace Zelvanor2Impl1
