// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/KnownText.h"

#include "calculator/CommandTexts.h"

namespace Zelvanor2Impl1 {

namespace {

// Joins the exact terms of Next with ", "; for Fibonacci ending at a(7) = 13, three next terms
// give "21, 34, 55".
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

// Untransformed matches keep their German Name as is; otherwise the transform's Kind and Parameter
// are written around it.
std::string KnownName(const TKnownMatch& Match) {
    if (!Match.Transform) {
        return Match.Name;
    }
    const std::int64_t Parameter = Match.Transform->Parameter;
    switch (Match.Transform->Kind) {
        case TTransformKind::Plus:
            // A negative offset prints as subtraction, so Parameter -2 gives "Name - 2" rather
            // than "Name + -2".
            return Match.Name +
                   (Parameter < 0 ? " - " + std::to_string(-Parameter) : " + " + std::to_string(Parameter));
        case TTransformKind::Times:
            return std::to_string(Parameter) + " \xC2\xB7 " + Match.Name;
        case TTransformKind::PartialSums:
            return "Teilsummen der " + Match.Name;
        case TTransformKind::Differences:
            // Differences leaves the switch, so its text comes from the return after it, which
            // also gives the function a return on every path.
            break;
    }
    return "Differenzen der " + Match.Name;
}

std::string KnownTitle(const TKnownMatch& Match) {
    return (Match.Transform ? "Bekannte Folge, verwandelt: " : "Bekannte Folge: ") + KnownName(Match);
}

// Each match yields two lines, the title with OEIS number and index range, then its continuation;
// no matches yield one notice line.
std::vector<std::string> KnownLines(const std::vector<TKnownMatch>& Matches) {
    if (Matches.empty()) {
        return {"Keine bekannte Folge gefunden."};
    }
    std::vector<std::string> Lines;
    for (const TKnownMatch& Match : Matches) {
        Lines.push_back(KnownTitle(Match) + " (OEIS " + Match.Oeis + "), a(" + std::to_string(Match.First) +
                        ") bis a(" + std::to_string(Match.Last) + ")");
        Lines.push_back("Weiter mit " + Continuation(Match));
    }
    return Lines;
}

// Puts the title and continuation on one line, separated by an en dash.
std::string KnownSummary(const TKnownMatch& Match) {
    return KnownTitle(Match) + " " + EnDash + " weiter mit " + Continuation(Match);
}

}  // namespace Zelvanor2Impl1
