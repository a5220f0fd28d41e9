// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Help.h"

#include "calculator/Fields.h"
#include "cli/CommandLine.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/Status.h"

namespace ZelvanorCli {

namespace {

// "[-drk] [--json]": the flags for the usage lines.
std::string FlagsSynopsis() {
    std::string Letters;
    std::string LongOnly;
    for (const TOption& Option : Options()) {
        if (Option.Set == nullptr) {
            continue;
        }
        if (Option.Short != NoShort) {
            Letters.push_back(Option.Short);
        } else {
            LongOnly.append(" [").append(Option.Long).append("]");
        }
    }
    return "[-" + Letters + "]" + LongOnly;
}

}  // namespace

std::string Usage() {
    const std::string Flags = FlagsSynopsis();
    return "Usage: zelvanor-cli " + Flags + " [--] FIELD...   calculate from up to " +
           std::to_string(Zelvanor2Impl1::FieldCount) +
           " field texts (\"\" is an empty field) and check values\n"
           "       zelvanor-cli " +
           Flags +
           " --batch         one calculation per line of standard input\n"
           "       zelvanor-cli -h | --help\n"
           "       zelvanor-cli -V | --version\n";
}

int PrintHelp(const TStreams& Streams, const TSettings& /*Settings*/) {
    TOutput Output(Streams.Out);
    Output.Text.append(
        "zelvanor-cli: the polynomial through the values at X = 1 .. n, exactly.\n"
        "Field texts are whole numbers from -2147483648 to 2147483647: leading blanks, an optional sign,\n"
        "and decimal digits or up to 8 hexadecimal digits after $, x or 0x. The eighth field is optional.\n"
        "Values after the eighth, up to 1000, are check values F(9), F(10), ...: a line after the result\n"
        "says whether the formula, the rule and the named sequences give them; they change no formula.\n"
        "--batch: a line with a tab holds the field texts between its tabs, empty ones too; any other\n"
        "line is a list such as 1 2 4 8 or 1, 2, 4, 8, read as the window reads a pasted one; what the\n"
        "reading leaves out, joins or refuses is said on standard error with the line's number.\n");
    for (const TOption& Option : Options()) {
        Output.Text.append(Option.Help);
    }
    Output.Text.append(
        "--batch, -h and -V stand alone, the other options go with fields or --batch, and short ones\n"
        "combine (-dr); every other argument, and every argument after --, is a field text.\n"
        "Exit status: 0 every calculation gave a result, 1 a bad field, a read or write error, 2 wrong arguments.\n");
    Output.Text.append(Usage());
    return Finish(Output, Streams.Err, ExitSuccess);
}

int PrintVersion(const TStreams& Streams, const TSettings& /*Settings*/) {
    TOutput Output(Streams.Out);
    Output.Text.append("zelvanor-cli " ZELVANOR_VERSION "\n");
    return Finish(Output, Streams.Err, ExitSuccess);
}

}  // namespace ZelvanorCli
