// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

// The text-to-integer rules read a second way, with std::from_chars doing the digit work, to check
// the program's own reading against.
namespace FuzzSupport {

inline std::optional<std::int32_t> ReferenceStrToInt(std::string_view Text) {
    while (!Text.empty() && Text.front() == ' ') {
        Text.remove_prefix(1);
    }
    bool Negative = false;
    if (Text.starts_with('+') || Text.starts_with('-')) {
        Negative = Text.starts_with('-');
        Text.remove_prefix(1);
    }
    int Base = 10;
    if (Text.starts_with('$') || Text.starts_with('x') || Text.starts_with('X')) {
        Base = 16;
        Text.remove_prefix(1);
    } else if (Text.starts_with("0x") || Text.starts_with("0X")) {
        Base = 16;
        Text.remove_prefix(2);
    }
    // from_chars takes no sign or prefix of its own for an unsigned type, but would take a
    // second sign here for a signed one: only digits may follow.
    if (Text.empty() || (Base == 16 && Text.size() > 8)) {
        return std::nullopt;
    }
    std::uint64_t Value = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value, Base);
    if (Error != std::errc() || End != Text.data() + Text.size()) {
        return std::nullopt;
    }
    if (Base == 16) {
        const auto Pattern = static_cast<std::uint32_t>(Value);
        return static_cast<std::int32_t>(Negative ? 0U - Pattern : Pattern);
    }
    if (Value > (Negative ? 2147483648ULL : 2147483647ULL)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(Negative ? -static_cast<std::int64_t>(Value) : static_cast<std::int64_t>(Value));
}

}  // namespace FuzzSupport
