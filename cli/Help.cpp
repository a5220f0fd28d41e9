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
    // Letters gathers the short letters of the flags in table order; LongOnly gathers the flags
    // that have no letter, each in brackets of its own.
    std::string Letters;
    std::string LongOnly;
    for (const TOption& Option : Options()) {
        // An option without Set is a mode, and modes get usage lines of their own rather than a
        // place in the flags synopsis.
        if (Option.Set == nullptr) {
            continue;
        }
        if (Option.Short != NoShort) {
            Letters.push_back(Option.Short);
        } else {
            LongOnly.append(" [").append(Option.Long).append("]");
        }
    }
    // With the table's flags d, r, k and --json this gives "[-drk] [--json]", which both usage
    // lines share.
    return "[-" + Letters + "]" + LongOnly;
}

}  // namespace

std::string Usage() {
    const std::string Flags = FlagsSynopsis();
    // The first line names the field count from the calculator, so the usage follows FieldCount
    // when it changes.
    return "Aufruf: zelvanor-cli " + Flags + " [--] FELD...   rechnet mit bis zu " +
           std::to_string(Zelvanor2Impl1::FieldCount) +
           " Feldtexten (\"\" ist ein leeres Feld) und Prüfwerten\n"
           "        zelvanor-cli " +
           Flags +
           " --batch         eine Rechnung je Zeile der Standardeingabe\n"
           "        zelvanor-cli -h | --help\n"
           "        zelvanor-cli -V | --version\n";
}

// Settings goes unused, but the signature must match the Run pointer that the option table stores
// for every mode.
int PrintHelp(const TStreams& Streams, const TSettings& /*Settings*/) {
    // The whole text is gathered in Output.Text first and then handed to Finish, together with
    // Streams.Err and the status to return.
    TOutput Output(Streams.Out);
    Output.Text.append(
        "zelvanor-cli: das Polynom durch die Werte bei X = 1 .. n, exakt.\n"
        "Feldtexte sind ganze Zahlen von -2147483648 bis 2147483647: Leerzeichen davor, ein Vorzeichen,\n"
        "dann Dezimalziffern oder bis zu 8 Hexadezimalziffern nach $, x oder 0x. Das achte Feld ist\n"
        "freiwillig. Werte nach dem achten, bis zu 1000, sind Prüfwerte F(9), F(10), ...: eine Zeile nach\n"
        "dem Ergebnis sagt, ob die Formel, die Regel und die bekannten Folgen sie geben; sie ändern keine\n"
        "Formel. Ein Argument mit einer Liste wie \"1, 2, 4, 8\" gibt ein Feld je Zahl, gelesen wie\n"
        "das Fenster eine eingefügte Liste liest; ein typografisches Minus (−1) ist ein \"-\".\n"
        "--batch: eine Zeile mit Tabulator hält die Feldtexte zwischen ihren Tabulatoren, auch leere;\n"
        "jede andere Zeile ist eine Liste wie 1 2 4 8 oder 1, 2, 4, 8. Was das Lesen weglässt, verbindet\n"
        "oder ablehnt, steht mit der Zeilennummer auf der Standardfehlerausgabe. Eine leere Zeile gibt\n"
        "eine leere Zeile aus, eine Zeile, die mit # beginnt, ist ein Kommentar und erscheint unverändert;\n"
        "ein # nach den Zahlen beginnt ebenso einen Kommentar.\n");
    // Each option adds its Help text in table order. Mode() gives modes an empty Help, so only the
    // flags add lines here.
    for (const TOption& Option : Options()) {
        Output.Text.append(Option.Help);
    }
    Output.Text.append(
        "--batch, -h und -V stehen allein, die anderen Optionen gehen mit Feldern oder --batch, und kurze\n"
        "lassen sich verbinden (-dr). Ein anderes Argument mit - vorn und ohne Zahl danach (-x) ist eine\n"
        "unbekannte Option; jedes übrige Argument und jedes nach -- ist ein Feldtext.\n"
        "Rückgabewert: 0 jede Rechnung gab ein Ergebnis, 1 ein falsches Feld, ein Lese- oder\n"
        "Schreibfehler, 2 falsche Argumente.\n");
    // The usage lines close the help, the same text a usage error prints.
    Output.Text.append(Usage());
    return Finish(Output, Streams.Err, ExitSuccess);
}

int PrintVersion(const TStreams& Streams, const TSettings& /*Settings*/) {
    TOutput Output(Streams.Out);
    // ZELVANOR_VERSION must be a string literal, since it is joined at compile time to the
    // literals around it.
    Output.Text.append("zelvanor-cli " ZELVANOR_VERSION "\n");
    return Finish(Output, Streams.Err, ExitSuccess);
}

}  // namespace ZelvanorCli
