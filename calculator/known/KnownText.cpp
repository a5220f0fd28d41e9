// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/known/KnownText.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "calculator/CommandTexts.h"
#include "calculator/ContinuationText.h"

namespace Zelvanor2Impl1 {

namespace {

// The next terms right after the fields, whose text names no place, so that none is needed.
TContinuation AfterFields(const TKnownMatch& Match) { return KnownContinuation(Match, 0, false); }

}  // namespace

std::string KnownSubject(const std::string& Name) {
    if (Name.ends_with("Folge") || Name.ends_with("folge")) {
        return "die " + Name;
    }
    return "die Folge \xE2\x80\x9E" + Name + "\xE2\x80\x9C";
}

std::string KnownName(const TKnownMatch& Match) {
    if (!Match.Transform) {
        return Match.Name;
    }
    // A parameter of -3 gives "Primzahlen - 3" and 2 gives "Primzahlen + 2". A factor stands
    // before the name, with a middle dot.
    const std::int64_t Parameter = Match.Transform->Parameter;
    switch (Match.Transform->Kind) {
        case TTransformKind::Plus:
            return Match.Name +
                   (Parameter < 0 ? " - " + std::to_string(-Parameter) : " + " + std::to_string(Parameter));
        case TTransformKind::Times:
            return std::to_string(Parameter) + " \xC2\xB7 " + Match.Name;
        case TTransformKind::PartialSums:
            return "Teilsummen der " + Match.Name;
        case TTransformKind::Differences:
            // Differences falls out of the switch to the return below, which also catches any
            // value outside the four kinds.
            break;
    }
    return "Differenzen der " + Match.Name;
}

std::string KnownTitle(const TKnownMatch& Match) {
    return (Match.Transform ? "Bekannte Folge, verwandelt: " : "Bekannte Folge: ") + KnownName(Match);
}

std::vector<std::string> KnownLines(const std::vector<TKnownMatch>& Matches) {
    std::vector<TContinuation> Next;
    Next.reserve(Matches.size());
    // This builds one continuation per match, so the size check in the other overload always holds
    // here.
    std::transform(Matches.begin(), Matches.end(), std::back_inserter(Next), AfterFields);
    return KnownLines(Matches, Next);
}

std::vector<std::string> KnownLines(const std::vector<TKnownMatch>& Matches, std::span<const TContinuation> Next) {
    // This is tested before the size check, so with no matches Next is ignored and nothing throws.
    if (Matches.empty()) {
        return {"Keine bekannte Folge gefunden."};
    }
    if (Next.size() != Matches.size()) {
        throw std::invalid_argument("KnownLines: one continuation for each match");
    }
    std::vector<std::string> Lines;
    for (std::size_t I = 0; I < Matches.size(); ++I) {
        const TKnownMatch& Match = Matches[I];
        // First and Last are places in the row's own numbering, offset included.
        Lines.push_back(KnownTitle(Match) + " (OEIS " + Match.Oeis + "), a(" + std::to_string(Match.First) +
                        ") bis a(" + std::to_string(Match.Last) + ")");
        Lines.push_back("Weiter mit " + ContinuationText(Next[I]));
    }
    return Lines;
}

// Uses the same continuation as KnownLines without Next: the match's own terms right after the
// fields.
std::string KnownSummary(const TKnownMatch& Match) { return KnownSummary(Match, AfterFields(Match)); }

std::string KnownSummary(const TKnownMatch& Match, const TContinuation& Next) {
    return KnownTitle(Match) + " " + EnDash + " weiter mit " + ContinuationText(Next);
}

}  // namespace Zelvanor2Impl1
