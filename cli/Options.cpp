// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "cli/Batch.h"
#include "cli/Help.h"

namespace ZelvanorCli {

namespace {

constexpr TOption Flag(char Short, std::string_view Long, void (*Set)(TSettings&), std::string_view Help) {
    return {Short, Long, Set, nullptr, TFlags::Refused, Help};
}

constexpr TOption Mode(char Short, std::string_view Long, int (*Run)(const TStreams&, const TSettings&), TFlags Flags) {
    return {Short, Long, nullptr, Run, Flags, {}};
}

constexpr std::array AllOptions{
    Flag(
        'd', "--differences", [](TSettings& S) { S.Sections.Differences = true; },
        "-d, --differences: after each result, the difference scheme (one tab-separated line per row,\n"
        "with three continued entries) and the polynomial in Newton form.\n"),
    Flag(
        'r', "--rule", [](TSettings& S) { S.Sections.Rule = true; },
        "-r, --rule: after each result and its scheme, a simpler rule of a few recurrence families that\n"
        "the values confirm, with its next three values, or \"Keine einfachere Regel gefunden.\"\n"),
    Flag(
        'k', "--known", [](TSettings& S) { S.Sections.Known = true; },
        "-k, --known: after each result, its scheme and its rule, up to three well-known sequences that\n"
        "have the values as consecutive terms, each with its next three terms, or \"Keine bekannte Folge\n"
        "gefunden.\" Equal terms, not a proof that the values follow the sequence.\n"),
    Flag(
        NoShort, "--json", [](TSettings& S) { S.Format = TFormat::Json; },
        "--json: one JSON object per calculation, each on a line: \"values\", \"formula\", \"coefficients\"\n"
        "and \"next\" (exact numbers as strings), with -d \"differences\", with -r \"rule\" (null for\n"
        "none, else \"formula\", \"initial\", \"closed_form\", \"next\" and \"text\", its lines) and with -k\n"
        "\"known\" (a list of \"oeis\", \"name\", \"first\" and \"next\"); a bad field gives\n"
        "{\"error\": ..., \"field\": ...}, also on standard output.\n"),
    Mode(NoShort, "--batch", RunBatch, TFlags::Taken),
    Mode('h', "--help", PrintHelp, TFlags::Refused),
    Mode('V', "--version", PrintVersion, TFlags::Refused),
};
static_assert(std::none_of(AllOptions.begin(), AllOptions.end(),
                           [](const TOption& O) {
                               return (O.Short >= '0' && O.Short <= '9') || O.Short == 'x' || O.Short == 'X';
                           }),
              "a short option's letter would turn field texts such as -5 or -x1F into options");

}  // namespace

std::span<const TOption> Options() { return AllOptions; }

std::string OptionName(const TOption& Option) {
    return Option.Short != NoShort ? std::string{'-', Option.Short} : std::string(Option.Long);
}

std::vector<TOptionIndex> NamedOptions(std::string_view Arg) {
    const auto Find = [](auto&& Matches) -> std::optional<TOptionIndex> {
        const auto* Found = std::find_if(AllOptions.begin(), AllOptions.end(), Matches);
        return Found == AllOptions.end() ? std::nullopt
                                         : std::optional(static_cast<TOptionIndex>(Found - AllOptions.begin()));
    };
    std::vector<TOptionIndex> Named;
    if (Arg.starts_with("--")) {
        if (const auto Index = Find([Arg](const TOption& O) { return O.Long == Arg; })) {
            Named.push_back(*Index);
        }
        return Named;
    }
    if (Arg.size() < 2 || Arg.front() != '-') {
        return Named;
    }
    for (const char Letter : Arg.substr(1)) {
        const auto Index = Find([Letter](const TOption& O) { return O.Short != NoShort && O.Short == Letter; });
        if (!Index) {
            return {};
        }
        Named.push_back(*Index);
    }
    return Named;
}

bool LooksLikeOption(std::string_view Arg) {
    return Arg.size() > 2 && Arg.substr(0, 2) == "--" && std::isalpha(static_cast<unsigned char>(Arg[2])) != 0;
}

}  // namespace ZelvanorCli
