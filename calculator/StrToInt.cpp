// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/StrToInt.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Zelvanor2Impl1 {

namespace {

constexpr int MaxHexDigits = 8;

int HexDigitValue(char C) {
    if (C >= '0' && C <= '9') {
        return C - '0';
    }
    if (C >= 'a' && C <= 'f') {
        return C - 'a' + 10;
    }
    if (C >= 'A' && C <= 'F') {
        return C - 'A' + 10;
    }
    return -1;
}

std::optional<std::uint32_t> ReadHexPattern(std::string_view Digits) {
    if (Digits.empty() || Digits.size() > MaxHexDigits) {
        return std::nullopt;
    }
    std::uint32_t Pattern = 0;
    for (const char C : Digits) {
        const int Value = HexDigitValue(C);
        if (Value < 0) {
            return std::nullopt;
        }
        Pattern = (Pattern << 4U) | static_cast<std::uint32_t>(Value);
    }
    return Pattern;
}

// Whether the eight characters at Text are all decimal digits, and if so their value in Value:
// the digits of a batch's fields are read eight at a time as one little-endian word. A byte is a
// digit exactly when its high half is 3 and adding 6 keeps it 3; then the pairs, quartets and the
// two halves are combined by multiplying.
bool ReadEightDigits(const char* Text, std::uint64_t& Value) {
    if constexpr (std::endian::native != std::endian::little) {
        return false;
    }
    std::uint64_t Word = 0;
    std::memcpy(&Word, Text, sizeof Word);
    constexpr std::uint64_t HighHalves = 0xF0F0F0F0F0F0F0F0U;
    if (((Word & HighHalves) | (((Word + 0x0606060606060606U) & HighHalves) >> 4U)) != 0x3333333333333333U) {
        return false;
    }
    Word -= 0x3030303030303030U;
    Word = Word * 10 + (Word >> 8U);
    constexpr std::uint64_t Pairs = 0x000000FF000000FFU;
    Value = (((Word & Pairs) * (100 + (std::uint64_t{1000000} << 32U))) +
             (((Word >> 16U) & Pairs) * (1 + (std::uint64_t{10000} << 32U)))) >>
            32U;
    return true;
}

// The magnitude limit is 2^31 for a negative value and 2^31 - 1 otherwise. Nine digits stay below
// it whatever they are (eight read at once where there are eight), so only the digits after them
// are checked against it, one by one; leading
// zeros make no difference, as the magnitude stays below the limit before each step.
std::optional<std::uint32_t> ReadDecimalMagnitude(std::string_view Digits, bool Negative) {
    if (Digits.empty()) {
        return std::nullopt;
    }
    constexpr std::size_t SafeDigits = 9;
    const std::uint64_t Limit = Negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    std::uint64_t Magnitude = 0;
    std::size_t i = 0;
    if (Digits.size() >= 8 && ReadEightDigits(Digits.data(), Magnitude)) {
        i = 8;
    }
    for (const std::size_t Safe = std::min(Digits.size(), SafeDigits); i < Safe; ++i) {
        const auto Digit = static_cast<unsigned char>(Digits[i] - '0');
        if (Digit > 9) {
            return std::nullopt;
        }
        Magnitude = Magnitude * 10 + Digit;
    }
    for (; i < Digits.size(); ++i) {
        const auto Digit = static_cast<unsigned char>(Digits[i] - '0');
        if (Digit > 9) {
            return std::nullopt;
        }
        Magnitude = Magnitude * 10 + Digit;
        if (Magnitude > Limit) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(Magnitude);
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
