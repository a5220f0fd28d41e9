// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "calculator/Report.h"

namespace Zelvanor2Impl1 {

// How the pieces of a line of values are taken: their counts, in the order of the line.
struct TValueSplit {
    // The first pieces, one field each.
    std::size_t Fields = 0;
    // The pieces after them that are check values, F(9), F(10), …
    std::size_t Checks = 0;
    // The pieces after the fields that neither takes.
    std::size_t Rest = 0;

    friend bool operator==(const TValueSplit&, const TValueSplit&) = default;
};

// Splits Count pieces put into the fields from field First (from 0) on: as many go into the fields
// as there are fields from First on. Only a sequence from the first field has check values: the
// pieces after the eighth are its check values where there are at most MaxCheckValues of them;
// otherwise, and after a later field, they are the rest.
TValueSplit SplitValues(std::size_t Count, std::size_t First = 0);

// The check values a line's texts give, or the report on the first text that is not a whole
// number as StrToInt reads it, its Field the check value's number in the sequence (9 for F(9)).
// A text of blanks only is an empty check value. Texts holds at most MaxCheckValues, as
// SplitValues takes them.
struct TCheckValues {
    std::vector<std::int32_t> Values;
    std::optional<TReport> Report;
};
TCheckValues ReadCheckValues(std::span<const std::string_view> Texts);

// Whether each text is a whole number as the command reads a field's text.
bool AllWholeNumbers(std::span<const std::string_view> Texts);

}  // namespace Zelvanor2Impl1
