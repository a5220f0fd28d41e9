// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/StrToInt.h"

#include <charconv>
#include <system_error>

namespace Zelvanor2Impl1 {

namespace {

constexpr int MaxHexDigits = 8;

// All of Digits as one unsigned number in Base; nothing if a character is no digit or the value
// does not fit. from_chars takes no sign and no prefix for an unsigned type, so it reads digits only.
std::optional<std::uint32_t> ReadDigits(std::string_view Digits, int Base) {
    std::uint32_t Value = 0;
    const char* const End = Digits.data() + Digits.size();
    const auto [Stop, Error] = std::from_chars(Digits.data(), End, Value, Base);
    if (Digits.empty() || Error != std::errc() || Stop != End) {
        return std::nullopt;
    }
    return Value;
}

std::optional<std::uint32_t> ReadHexPattern(std::string_view Digits) {
    if (Digits.size() > MaxHexDigits) {
        return std::nullopt;
    }
    return ReadDigits(Digits, 16);
}

// The magnitude limit is 2^31 for a negative value and 2^31 - 1 otherwise.
std::optional<std::uint32_t> ReadDecimalMagnitude(std::string_view Digits, bool Negative) {
    const std::uint32_t Limit = Negative ? std::uint32_t{1} << 31 : (std::uint32_t{1} << 31) - 1;
    const auto Magnitude = ReadDigits(Digits, 10);
    if (!Magnitude || *Magnitude > Limit) {
        return std::nullopt;
    }
    return Magnitude;
}

bool IsHexMarker(char C) { return C == 'x' || C == 'X'; }

}  // namespace

std::optional<std::int32_t> StrToInt(std::string_view Text) {
    const std::size_t Start = Text.find_first_not_of(' ');
    if (Start == std::string_view::npos) {
        return std::nullopt;
    }
    Text.remove_prefix(Start);
    bool Negative = false;
    if (Text.front() == '+' || Text.front() == '-') {
        Negative = Text.front() == '-';
        Text.remove_prefix(1);
    }
    std::optional<std::uint32_t> Bits;
    if (!Text.empty() && (Text.front() == '$' || IsHexMarker(Text.front()))) {
        Bits = ReadHexPattern(Text.substr(1));
    } else if (Text.size() >= 2 && Text[0] == '0' && IsHexMarker(Text[1])) {
        Bits = ReadHexPattern(Text.substr(2));
    } else {
        Bits = ReadDecimalMagnitude(Text, Negative);
    }
    if (!Bits) {
        return std::nullopt;
    }
    // Negation and the reading of the pattern as a signed number are both modulo 2^32.
    return static_cast<std::int32_t>(Negative ? 0U - *Bits : *Bits);
}

}  // namespace Zelvanor2Impl1
