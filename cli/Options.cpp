// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Options.h"

#include <algorithm>
#include <array>
#include <optional>

#include "cli/Batch.h"
#include "cli/Help.h"

namespace ZelvanorCli {

namespace {

// Set marks the entry as a flag for Parse and for FlagsSynopsis. Flags is read only for modes, so
// a flag's Refused value plays no part.
constexpr TOption Flag(char Short, std::string_view Long, void (*Set)(TSettings&), std::string_view Help) {
    return {Short, Long, Set, nullptr, TFlags::Refused, Help};
}

// A null Set makes the entry a mode. Taken lets flags go with it, as --batch needs; Refused makes
// Parse reject a flag beside it. The empty Help adds nothing to PrintHelp.
constexpr TOption Mode(char Short, std::string_view Long, int (*Run)(const TStreams&, const TSettings&), TFlags Flags) {
    return {Short, Long, nullptr, Run, Flags, {}};
}

// Order matters: it sets each TOptionIndex, the letters of the synopsis and the order of the help
// lines. For "-h --json -d", Parse names -d, the lowest flag index, because FirstFlag takes the
// minimum.
constexpr std::array AllOptions{
    Flag(
        'd', "--differences", [](TSettings& S) { S.Sections.Differences = true; },
        "-d, --differences: nach jedem Ergebnis das Differenzenschema (eine Zeile je Reihe, durch\n"
        "Tabulatoren getrennt, mit drei fortgesetzten Einträgen) und das Polynom in Newton-Form.\n"),
    Flag(
        'r', "--rule", [](TSettings& S) { S.Sections.Rule = true; },
        "-r, --rule: nach jedem Ergebnis und seinem Schema eine einfachere Regel (eine Rekursion, eine\n"
        "Potenz plus ein Polynom, zwei Schritte oder zwei Folgen im Wechsel), die die Werte bestätigen,\n"
        "mit ihren nächsten drei Werten, oder \"Keine einfachere Regel gefunden.\"\n"),
    Flag(
        'k', "--known", [](TSettings& S) { S.Sections.Known = true; },
        "-k, --known: nach jedem Ergebnis, seinem Schema und seiner Regel bis zu drei bekannte Folgen, die\n"
        "die Werte als aufeinanderfolgende Glieder haben, jede mit ihren nächsten drei Gliedern, oder\n"
        "\"Keine bekannte Folge gefunden.\" Gleiche Glieder, kein Beweis, dass die Werte der Folge folgen.\n"),
    Flag(
        NoShort, "--json", [](TSettings& S) { S.Format = TFormat::Json; },
        "--json: ein JSON-Objekt je Rechnung, jedes auf einer Zeile: \"values\", \"formula\",\n"
        "\"coefficients\" und \"next\" (exakte Zahlen als Zeichenketten), mit -d \"differences\", mit -r\n"
        "\"rule\" (null für keine, sonst \"formula\", \"initial\", \"closed_form\", \"next\" und \"text\",\n"
        "ihre Zeilen) und mit -k \"known\" (eine Liste von \"oeis\", \"name\", \"first\" und \"next\");\n"
        "ein falsches Feld gibt {\"error\": ..., \"field\": ...}, ebenfalls auf der Standardausgabe, eine\n"
        "Kommentar- oder Leerzeile von --batch {\"comment\": ...}.\n"),
    Mode(NoShort, "--batch", RunBatch, TFlags::Taken),
    Mode('h', "--help", PrintHelp, TFlags::Refused),
    Mode('V', "--version", PrintVersion, TFlags::Refused),
};
// std::none_of is constexpr, so a letter that clashes is caught at compile time rather than at run
// time.
static_assert(std::none_of(AllOptions.begin(), AllOptions.end(),
                           [](const TOption& O) {
                               return (O.Short >= '0' && O.Short <= '9') || O.Short == 'x' || O.Short == 'X';
                           }),
              "a short option's letter would turn field texts such as -5 or -x1F into options");

}  // namespace

// The span views a static array, so it stays valid for the whole run, and each TOptionIndex
// indexes into it.
std::span<const TOption> Options() { return AllOptions; }

// The short form comes first: "-d" for --differences, and "--json" only because it has no letter.
// Parse puts this name in its usage errors.
std::string OptionName(const TOption& Option) {
    return Option.Short != NoShort ? std::string{'-', Option.Short} : std::string(Option.Long);
}

std::vector<TOptionIndex> NamedOptions(std::string_view Arg) {
    // Gives the position of the first option the predicate accepts, or nothing.
    const auto Find = [](auto&& Matches) -> std::optional<TOptionIndex> {
        const auto* Found = std::find_if(AllOptions.begin(), AllOptions.end(), Matches);
        return Found == AllOptions.end() ? std::nullopt
                                         : std::optional(static_cast<TOptionIndex>(Found - AllOptions.begin()));
    };
    std::vector<TOptionIndex> Named;
    // A long name must match whole. A prefix or an appended "=value" is not accepted, so "--jsn"
    // gives nothing and Parse calls it unknown.
    if (Arg.starts_with("--")) {
        if (const auto Index = Find([Arg](const TOption& O) { return O.Long == Arg; })) {
            Named.push_back(*Index);
        }
        return Named;
    }
    // A lone "-" and any argument without a leading dash name no option.
    if (Arg.size() < 2 || Arg.front() != '-') {
        return Named;
    }
    // Each letter must be an option, or the whole argument is none: "-drk" gives 0, 1, 2, while
    // "-dz" gives nothing. A repeated letter repeats its index, so "-hh" puts two modes into
    // Parse's list, which Parse refuses as not standing alone.
    for (const char Letter : Arg.substr(1)) {
        // The NoShort test keeps a long-only option from matching any letter.
        const auto Index = Find([Letter](const TOption& O) { return O.Short != NoShort && O.Short == Letter; });
        if (!Index) {
            return {};
        }
        Named.push_back(*Index);
    }
    return Named;
}

}  // namespace ZelvanorCli
