// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace Zelvanor2Impl1 {
struct TAnalysis;
struct TSections;
}  // namespace Zelvanor2Impl1

namespace ZelvanorCli {

// zelvanor-cli --json: one JSON object per calculation, each on a line of its own (JSON Lines).

// Appends the object of a result and its line break: "values" (the numbers), "formula" (the
// result line), "coefficients" (reduced fractions as strings, highest power first, one for every
// power, "0" included) and "next" (F(N+1) as a string); with Sections.Differences also
// "differences" (each row's given and then its continued entries, as strings) and with
// Sections.Rule "rule" (null when there is none, else an object: "formula", the rule without its
// initial values, "initial", F(1) .. F(order) as strings, "closed_form", the closed form or null,
// "next", F(N+1) .. F(N+3) as exact strings, and "text", the rule's lines), with Sections.Known "known"
// (for each named sequence "oeis", "name", "first", the index of its first term among the values,
// "next", its next three terms, and "transform", null or how the values come from its terms:
// {"kind": "plus", "c": "1"}, {"kind": "times", "k": "2"}, {"kind": "partial_sums"} or
// {"kind": "differences"}); with check values "checks": {"values": the check values,
// "formula": {"hits": how many the polynomial gives, "first_miss": the X of the first it misses or
// null}, "rule": the same for the rule, or null where there is none}. Exact numbers are strings
// because they may exceed what a reader's double holds exactly.
void AppendJsonResult(std::string& Out, const Zelvanor2Impl1::TAnalysis& Analysis,
                      const Zelvanor2Impl1::TSections& Sections);

// Appends {"error": Message, "field": Field} and its line break; a Field of 0 (no field) is null.
void AppendJsonError(std::string& Out, std::string_view Message, int Field);

// Appends {"comment": Line} and its line break, the answer to a batch line that is a comment or
// blank, so that every line of the output is a JSON object and answers its input line.
void AppendJsonComment(std::string& Out, std::string_view Line);

}  // namespace ZelvanorCli
