// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/Continuation.h"
#include "calculator/known/KnownSequences.h"

namespace Zelvanor2Impl1 {

// The name of a match with its transform: "Primzahlen", "Primzahlen + 1", "2 · Primzahlen",
// "Teilsummen der Primzahlen", "Differenzen der Primzahlen" (UTF-8).
std::string KnownName(const TKnownMatch& Match);

// A name as the subject of a sentence, which reads right whatever its number and kind: "die
// Fibonacci-Folge" for a name that is a Folge, else "die Folge „Primzahlen“" (UTF-8).
std::string KnownSubject(const std::string& Name);

// "Bekannte Folge: " and the name, or "Bekannte Folge, verwandelt: " and it for a transform.
std::string KnownTitle(const TKnownMatch& Match);

// The lines of every view of the named sequences, without line ends, two for each match:
//   "Bekannte Folge: Primzahlen (OEIS A000040), a(1) bis a(7)"
//   "Weiter mit 19, 23, 29"
// ("Bekannte Folge, verwandelt: Primzahlen + 1 (OEIS A000040), a(1) bis a(7)" for a transform)
// or the single line "Keine bekannte Folge gefunden." for none. Next holds each match's
// continuation (ContinuationText: after check values with its place, "Weiter mit F(11) = 144,
// 233, 377"); without it each goes on with its own next terms, right after the fields.
std::vector<std::string> KnownLines(const std::vector<TKnownMatch>& Matches);
std::vector<std::string> KnownLines(const std::vector<TKnownMatch>& Matches, std::span<const TContinuation> Next);

// The named sequences' line in every view where they could not be worked out.
inline constexpr std::string_view KnownUnavailableLine = "Bekannte Folgen: nicht berechenbar";

// One match on one line, for the window: "Bekannte Folge: Primzahlen – weiter mit 19, 23, 29"
// (with an en dash, UTF-8), its title as KnownTitle gives it; with its continuation as
// ContinuationText gives it where Next is given.
std::string KnownSummary(const TKnownMatch& Match);
std::string KnownSummary(const TKnownMatch& Match, const TContinuation& Next);

}  // namespace Zelvanor2Impl1
