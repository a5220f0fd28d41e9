// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/NotWhole.h"

#include <algorithm>

#include "calculator/Fields.h"
#include "calculator/StrToInt.h"

namespace Zelvanor2Impl1 {

namespace {

// Only ASCII digits count, whatever the locale.
bool IsDigit(char C) { return C >= '0' && C <= '9'; }

// An empty text counts as all digits, so callers check for emptiness first.
bool AllDigits(std::string_view Text) { return std::all_of(Text.begin(), Text.end(), IsDigit); }

// Text less the leading blanks that StrToInt skips and one sign.
std::string_view Unsigned(std::string_view Text) {
    // On an all-blank text find_first_not_of gives npos, which min clamps to the size, leaving an
    // empty view; tabs are not skipped.
    Text.remove_prefix(std::min(Text.find_first_not_of(' '), Text.size()));
    // Only one sign goes: "+-5" keeps "-5", which then fails AllDigits.
    if (Text.starts_with('+') || Text.starts_with('-')) {
        Text.remove_prefix(1);
    }
    return Text;
}

}  // namespace

TNotWhole WhyNotWhole(std::string_view Text) {
    // A text StrToInt reads has nothing to explain.
    if (StrToInt(Text)) {
        return TNotWhole::Other;
    }
    const std::size_t End = Text.find_last_not_of(" \t");
    // "12 \t" gives End 1, and "12" reads, so TrailingBlank; an all-blank text gives npos and goes
    // on.
    if (End != std::string_view::npos && End + 1 < Text.size() && StrToInt(Text.substr(0, End + 1))) {
        return TNotWhole::TrailingBlank;
    }
    const std::string_view Number = Unsigned(Text);
    // A sign and digits that StrToInt still refuses are reported as outside the 32-bit range, e.g.
    // "3000000000".
    if (!Number.empty() && AllDigits(Number)) {
        return TNotWhole::OutOfRange;
    }
    // Only the first mark counts: "1.000,5" fails AllDigits after it. ",5" passes with an empty
    // head, and "5," fails the length test.
    const std::size_t Mark = Number.find_first_of(",.");
    if (Mark != std::string_view::npos && Mark + 1 < Number.size() && AllDigits(Number.substr(0, Mark)) &&
        AllDigits(Number.substr(Mark + 1))) {
        return TNotWhole::Decimal;
    }
    return TNotWhole::Other;
}

std::string NotWholeNote(int Number, std::string_view Text) {
    const std::string Field = FieldName(Number);
    switch (WhyNotWhole(Text)) {
        case TNotWhole::OutOfRange:
            // The groups held together by narrow no-break spaces, so that no line is cut inside a
            // number.
            return "Die Zahl in " + Field +
                   " liegt au\u00dferhalb von \u22122\u202f147\u202f483\u202f648 \u2026 "
                   "2\u202f147\u202f483\u202f647.";
        case TNotWhole::TrailingBlank:
            return "In " + Field + " steht am Ende ein Leerzeichen.";
        case TNotWhole::Decimal:
            return "In " + Field + " steht eine Dezimalzahl: Zelvanor rechnet mit ganzen Zahlen.";
        case TNotWhole::Other:
            break;
    }
    // Other gives an empty note: nothing to tell.
    return {};
}

}  // namespace Zelvanor2Impl1
