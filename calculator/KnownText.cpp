// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/KnownText.h"

#include "calculator/CommandTexts.h"

namespace Zelvanor2Impl1 {

namespace {

std::string Continuation(const TKnownMatch& Match) {
    std::string Text;
    for (const TInteger& Term : Match.Next) {
        if (!Text.empty()) {
            Text += ", ";
        }
        Text += Term.str();
    }
    return Text;
}

}  // namespace

std::vector<std::string> KnownLines(const std::vector<TKnownMatch>& Matches) {
    if (Matches.empty()) {
        return {"Keine bekannte Folge gefunden."};
    }
    std::vector<std::string> Lines;
    for (const TKnownMatch& Match : Matches) {
        Lines.push_back("Bekannte Folge: " + Match.Name + " (OEIS " + Match.Oeis + "), a(" +
                        std::to_string(Match.First) + ") bis a(" + std::to_string(Match.Last) + ")");
        Lines.push_back("Weiter mit " + Continuation(Match));
    }
    return Lines;
}

std::string KnownSummary(const TKnownMatch& Match) {
    return "Bekannte Folge: " + Match.Name + " " + EnDash + " weiter mit " + Continuation(Match);
}

}  // namespace Zelvanor2Impl1
