// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/FieldValues.h"

#include <algorithm>

#include "calculator/Analysis.h"
#include "calculator/Fields.h"
#include "calculator/StrToInt.h"

namespace Zelvanor2Impl1 {

TValueSplit SplitValues(std::size_t Count, std::size_t First) {
    constexpr auto Fields = static_cast<std::size_t>(FieldCount);
    TValueSplit Split;
    // The inner min keeps Fields - First from going below zero when First lies past the last
    // field. Example: Count 5, First 6 gives Fields 2 and After 3, which becomes Rest because
    // First is not 0.
    Split.Fields = std::min(Count, Fields - std::min(First, Fields));
    const std::size_t After = Count - Split.Fields;
    if (First == 0 && After <= MaxCheckValues) {
        Split.Checks = After;
    } else {
        Split.Rest = After;
    }
    return Split;
}

TCheckValues ReadCheckValues(std::span<const std::string_view> Texts) {
    TCheckValues Read;
    for (std::size_t I = 0; I < Texts.size(); ++I) {
        const std::optional<std::int32_t> Value = StrToInt(Texts[I]);
        if (!Value) {
            // A failed text of blanks only is reported as empty, any other as not a whole number.
            const bool Empty = Texts[I].find_first_not_of(' ') == std::string_view::npos;
            Read.Report =
                TReport{Empty ? TProblem::EmptyField : TProblem::NotAWholeNumber, FieldCount + 1 + static_cast<int>(I)};
            // Values are cleared, so a report never comes with values already read.
            Read.Values.clear();
            return Read;
        }
        Read.Values.push_back(*Value);
    }
    return Read;
}

bool AllWholeNumbers(std::span<const std::string_view> Texts) {
    // An empty span counts as all whole numbers.
    return std::all_of(Texts.begin(), Texts.end(), [](std::string_view Text) { return StrToInt(Text).has_value(); });
}

}  // namespace Zelvanor2Impl1
