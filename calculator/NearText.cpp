// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/NearText.h"

#include "calculator/RuleText.h"
#include "calculator/known/KnownText.h"

namespace Zelvanor2Impl1 {

namespace {

// "die Folge „Zweierpotenzen“", "die Fibonacci-Folge" or "die Regel F(X) = 2*F(X-1)".
std::string PatternName(const TNearPattern& Near) {
    // Both the kind and a present match are needed; a Known kind without a match falls through to
    // the rule wording.
    if (Near.Kind == TNearKind::Known && Near.Known) {
        return KnownSubject(KnownName(*Near.Known));
    }
    // Without a Rule, only "die Regel" is said, with no formula after it.
    return Near.Rule ? "die Regel " + RuleRecurrence(*Near.Rule) : std::string("die Regel");
}

}  // namespace

std::string NearLine(const TNearPattern& Near) {
    // At, Pattern and Given are written as plain decimal numbers.
    return "Bis auf F(" + std::to_string(Near.At) + ") " + PatternName(Near) +
           ": dort st\xC3\xBC"
           "nde " +
           std::to_string(Near.Pattern) + ", nicht " + std::to_string(Near.Given) + ". Ein Tippfehler?";
}

std::string NearLabel(const TNearPattern& Near) {
    // A Known kind without a match is labelled "Regel", as in PatternName.
    const std::string Source = Near.Kind == TNearKind::Known && Near.Known ? KnownName(*Near.Known) : "Regel";
    return std::to_string(Near.Pattern) + " (" + Source + ")";
}

}  // namespace Zelvanor2Impl1
