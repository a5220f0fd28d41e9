// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "tests/cli/ChunkedInput.h"
#include "tests/cli/CliRun.h"

namespace {

using TestSupport::Counting;
using TestSupport::RunCli;
using TestSupport::TRun;

// Expected formula line for the fields 1, 2, 4, 8, 10, 20, 40, a degree-six polynomial through the
// seven values. At X = 1 its terms sum to (-41 + 975 - 9035 + 41445 - 97844 + 112020 - 46800)/720
// = 720/720 = 1.
constexpr const char* SevenValueLine =
    "F(X) = -41/720*X^6 +65/48*X^5 -1807/144*X^4 +921/16*X^3 -24461/180*X^2 +1867/12*X -65\n";

// 1, 2, 4, ..., 64: the polynomial continues with 127, the doubling rule with 128.
constexpr const char* DoublingLine = "F(X) = +1/720*X^6 -1/48*X^5 +23/144*X^4 -9/16*X^3 +241/180*X^2 -11/12*X +1\n";
// Expected lines of -r for the doubling values: the rule, its next three values and a closed form,
// which gives 2^7 = 128 at X = 8. The tests expect them right after the formula line, or after the
// scheme when -d is given.
constexpr const char* DoublingRule =
    "Einfachere Regel: F(X) = 2*F(X-1), F(1) = 1\n"
    "Nach dieser Regel geht es weiter mit 128, 256, 512\n"
    "Geschlossene Form: F(X) = 2^(X-1)\n";
// The one line -r adds when no simpler rule fits, as for the SevenValueLine values.
constexpr const char* NoRule = "Keine einfachere Regel gefunden.\n";
// Expected lines of -k for the doubling values; the tests expect them after the formula line and
// after any scheme and rule lines.
constexpr const char* DoublingKnown =
    "Bekannte Folge: Zweierpotenzen (OEIS A000079), a(0) bis a(6)\n"
    "Weiter mit 128, 256, 512\n";
// The one line -k adds when no listed sequence holds the values.
constexpr const char* NoKnown = "Keine bekannte Folge gefunden.\n";

// Seven fields as seven arguments give the Ergebnis header and one formula line on standard
// output, status 0 and nothing on standard error.
TEST(CommandLine, FieldsGiveTheResultLines) {
    const TRun R = RunCli({"1", "2", "4", "8", "10", "20", "40"});
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Out, std::string("Ergebnis:\n") + SevenValueLine);
    EXPECT_EQ(R.Err, "");
}

// Start of the usage text; the usage-error cases and the help look for it anywhere in their
// output, not only at its start.
constexpr const char* UsageStart = "Aufruf: zelvanor-cli";

// One argument case: the arguments and the expected status and texts. In the cases below, status 0
// means a result, 1 a field message and 2 a usage error.
struct TArgumentCase {
    // Becomes the test name's suffix through the name generators, so it must be unique within its
    // instantiation and hold only letters, digits and underscores, as GoogleTest requires.
    const char* Name;
    std::vector<std::string_view> Args;
    int Status;
    std::string Out;  // exactly
    std::string Err;  // exactly, or where it starts when it ends in the usage
    // When set, Err only has to begin standard error and the usage text has to appear somewhere in
    // it. An empty Err then checks for the usage alone, as NoArguments does.
    bool ErrEndsInUsage;
};

// Fixture for the argument cases; the Reasons and Rules instantiations supply its parameters.
class CommandLineArguments : public testing::TestWithParam<TArgumentCase> {};

// The window's note after "Feld Nr. k ist leer!" with Count values before field k, on standard error.
std::string TooFew(int Count) {
    // TooFew(6) is the note after "Feld Nr. 7 ist leer!" when six values come before the empty
    // seventh field.
    return "zelvanor-cli: Zelvanor rechnet mit sieben oder acht Werten, hier sind es " + std::to_string(Count) + ".\n";
}

TEST_P(CommandLineArguments, GiveTheStatusAndTheTexts) {
    const TArgumentCase& C = GetParam();
    const TRun R = RunCli(C.Args);
    EXPECT_EQ(R.Status, C.Status);
    EXPECT_EQ(R.Out, C.Out);
    if (C.ErrEndsInUsage) {
        // substr cuts standard error to Err's length, so this is a prefix check; a standard error
        // shorter than Err stays shorter and fails the comparison.
        EXPECT_EQ(R.Err.substr(0, std::string_view(C.Err).size()), C.Err);
        EXPECT_NE(R.Err.find(UsageStart), std::string::npos);
    } else {
        // Without the usage, the whole standard error must match, so any extra note fails the
        // case.
        EXPECT_EQ(R.Err, C.Err);
    }
}

// A field's text that is no whole number, or an empty field, and what the window's note says of it.
INSTANTIATE_TEST_SUITE_P(
    Reasons, CommandLineArguments,
    testing::Values(
        TArgumentCase{"Decimal",
                      {"1", "2", "3", "4,5", "5", "6", "7"},
                      1,
                      "",
                      "Ganze Zahl eingeben! (Feld Nr. 4)\n"
                      "zelvanor-cli: In Feld Nr. 4 steht eine Dezimalzahl: Zelvanor rechnet mit ganzen Zahlen.\n",
                      false},
        TArgumentCase{"DecimalPoint",
                      {"-0.5", "2", "3", "4", "5", "6", "7"},
                      1,
                      "",
                      "Ganze Zahl eingeben! (Feld Nr. 1)\n"
                      "zelvanor-cli: In Feld Nr. 1 steht eine Dezimalzahl: Zelvanor rechnet mit ganzen Zahlen.\n",
                      false},
        TArgumentCase{
            "OutOfRange",
            {"1", "2", "3", "99999999999", "5", "6", "7"},
            1,
            "",
            "Ganze Zahl eingeben! (Feld Nr. 4)\n"
            "zelvanor-cli: Die Zahl in Feld Nr. 4 liegt au\u00dferhalb von \u22122\u202f147\u202f483\u202f648 "
            "\u2026 2\u202f147\u202f483\u202f647.\n",
            false},
        TArgumentCase{
            "JustOutOfRange",
            {"1", "2", "3", "4", "5", "6", "7", "2147483648"},
            1,
            "",
            "Ganze Zahl eingeben! (Feld Nr. 8)\n"
            "zelvanor-cli: Die Zahl in Feld Nr. 8 liegt au\u00dferhalb von \u22122\u202f147\u202f483\u202f648 "
            "\u2026 2\u202f147\u202f483\u202f647.\n",
            false},
        TArgumentCase{"JsonTrailingBlank",
                      {"--json", "1", "2", "3", "4", "5", "6", "7\t"},
                      1,
                      "{\"error\":\"Ganze Zahl eingeben!\",\"field\":7}\n",
                      "zelvanor-cli: In Feld Nr. 7 steht am Ende ein Leerzeichen.\n",
                      false},
        TArgumentCase{"OneValue", {"5"}, 1, "", "Feld Nr. 2 ist leer!\n" + TooFew(1), false},
        TArgumentCase{"NoValues", {""}, 1, "", "Feld Nr. 1 ist leer!\n" + TooFew(0), false},
        // The eighth field is a value of its own: an empty seventh is still one value too few.
        TArgumentCase{"EmptySeventhBeforeTheEighth",
                      {"1", "2", "4", "8", "10", "20", "", "80"},
                      1,
                      "",
                      "Feld Nr. 7 ist leer!\n" + TooFew(6),
                      false},
        // Nothing more to say: a letter, a gap among the values, a check value that is no number.
        TArgumentCase{
            "Letter", {"1", "2", "3", "a", "5", "6", "7"}, 1, "", "Ganze Zahl eingeben! (Feld Nr. 4)\n", false},
        TArgumentCase{"Gap", {"1", "", "3", "4", "5", "6", "7"}, 1, "", "Feld Nr. 2 ist leer!\n", false},
        TArgumentCase{"DecimalCheckValue",
                      {"1", "2", "3", "4", "5", "6", "7", "8", "9,5"},
                      1,
                      "",
                      "Ganze Zahl eingeben! (Pr\u00fcfwert F(9))\n",
                      false}),
    [](const testing::TestParamInfo<TArgumentCase>& Info) { return std::string(Info.param.Name); });

// Option and field rules. Options can come before, among or after the fields, "--" makes
// everything after it a field, one argument can hold a list, and values from the ninth on are
// check values. The cases also cover how -d, -r, -k and --json order their output and which modes
// they refuse. Every case with status 2 is a usage error and ends in the usage.
INSTANTIATE_TEST_SUITE_P(
    Rules, CommandLineArguments,
    testing::Values(
        // After the message, why, where the window says it below the fields.
        TArgumentCase{"Empty", {"1", "2", "4", "8", "10", "20"}, 1, "", "Feld Nr. 7 ist leer!\n" + TooFew(6), false},
        // The bad field is named, as the window names it by its focus.
        TArgumentCase{
            "NotANumber", {"1", "2", "x", "8", "10", "20", "40"}, 1, "", "Ganze Zahl eingeben! (Feld Nr. 3)\n", false},
        TArgumentCase{"EighthNotANumber",
                      {"1", "2", "4", "8", "10", "20", "40", "1e3"},
                      1,
                      "",
                      "Ganze Zahl eingeben! (Feld Nr. 8)\n",
                      false},
        // A sign and digits, or a sign before a hexadecimal pattern, is a number, not an option.
        TArgumentCase{"NegativeNumbers",
                      {"-1", "-2", "-3", "-$4", "-x5", "-0x6", "-7"},
                      0,
                      "Ergebnis:\nF(X) = -1*X\n",
                      "",
                      false},
        // A web page's minus sign and an invisible mark in an argument, as in a tab line.
        TArgumentCase{"LookAlikeMinusSigns",
                      {"\u22121", "\u2011\x32", "-3", "\u200b-4", "-5", "-6", "-7\u200f"},
                      0,
                      "Ergebnis:\nF(X) = -1*X\n",
                      "",
                      false},
        // A dash before no number is a mistyped option, named, not a field to complain about.
        TArgumentCase{"DashAloneIsAnUnknownOption",
                      {"-", "2", "4", "8", "10", "20", "40"},
                      2,
                      "",
                      "zelvanor-cli: unbekannte Option \u201e-\u201c\n",
                      true},
        TArgumentCase{"DoubleDashDigitIsAnUnknownOption",
                      {"--5", "2", "4", "8", "10", "20", "40"},
                      2,
                      "",
                      "zelvanor-cli: unbekannte Option \u201e--5\u201c\n",
                      true},
        TArgumentCase{
            "MistypedShortOption", {"-x", "1", "2"}, 2, "", "zelvanor-cli: unbekannte Option \u201e-x\u201c\n", true},
        TArgumentCase{"MistypedOptionAfterFields",
                      {"1", "2", "4", "8", "10", "20", "40", "-q"},
                      2,
                      "",
                      "zelvanor-cli: unbekannte Option \u201e-q\u201c\n",
                      true},
        TArgumentCase{"MistypedOptionAfterSeparatorIsAField",
                      {"--", "-x", "2", "4", "8", "10", "20", "40"},
                      1,
                      "",
                      "Ganze Zahl eingeben! (Feld Nr. 1)\n",
                      false},
        // A dash, then a number that the field does not take, is a field text.
        TArgumentCase{"DashAndBadNumberIsAField",
                      {"-1e3", "2", "4", "8", "10", "20", "40"},
                      1,
                      "",
                      "Ganze Zahl eingeben! (Feld Nr. 1)\n",
                      false},
        TArgumentCase{"TypographicMinusBeforeALetterIsAField",
                      {"\u2212x", "2", "4", "8", "10", "20", "40"},
                      1,
                      "",
                      "Ganze Zahl eingeben! (Feld Nr. 1)\n",
                      false},
        // One argument holding a list is that list, read as the window reads a paste.
        TArgumentCase{
            "ListInOneArgument", {"1, 2, 4, 8, 10, 20, 40"}, 0, std::string("Ergebnis:\n") + SevenValueLine, "", false},
        TArgumentCase{
            "ListsAcrossArguments", {"1 4", "9", "16;25;36", "49\t64"}, 0, "Ergebnis:\nF(X) = +1*X^2\n", "", false},
        TArgumentCase{"ListWithTypographicMinusSigns",
                      {"-d", "\u22125, \u22123, \u22121, 1, 3, 5, 7"},
                      0,
                      "Ergebnis:\nF(X) = +2*X -7\nDifferenzen:\n"
                      "F(X)\t-5\t-3\t-1\t1\t3\t5\t7\t9\t11\t13\n"
                      "\u0394"
                      "1\t2\t2\t2\t2\t2\t2\t2\t2\t2\n"
                      "Newton-Form:\nF(X) = -5 +2*C(X-1,1)\n",
                      "",
                      false},
        TArgumentCase{
            "ListStartingWithANumberIsNoOption", {"-5 -3 -1 1 3 5 7"}, 0, "Ergebnis:\nF(X) = +2*X -7\n", "", false},
        TArgumentCase{"ListWithHexadecimal",
                      {"-x1F, -x1E, -x1D, -x1C, -x1B, -x1A, -x19"},
                      0,
                      "Ergebnis:\nF(X) = +1*X -32\n",
                      "",
                      false},
        TArgumentCase{"ListWithALabelSaysWhatWasLeftOut",
                      {"a(n) = 1, 4, 9, 16, 25, 36, 49, ..."},
                      0,
                      "Ergebnis:\nF(X) = +1*X^2\n",
                      "zelvanor-cli: Weggelassen: \u201ea(n) =\u201c und \u201e...\u201c.\n",
                      false},
        TArgumentCase{"DigitGroupsAreOneNumber",
                      {"1 000", "2000", "3000", "4000", "5000", "6000", "7000"},
                      0,
                      "Ergebnis:\nF(X) = +1000*X\n",
                      "zelvanor-cli: Als eine Zahl gelesen: \u201e1 000\u201c (1000).\n",
                      false},
        TArgumentCase{"ListWithAnEmptyCell", {"1;;3;4;5;6;7"}, 1, "", "Feld Nr. 2 ist leer!\n", false},
        TArgumentCase{"ListOfTooFewValues",
                      {"a(n) = 1, 4, 9, 16"},
                      1,
                      "",
                      "zelvanor-cli: Weggelassen: \u201ea(n) =\u201c.\nFeld Nr. 5 ist leer!\n" + TooFew(4),
                      false},
        TArgumentCase{"RefusedList",
                      {"1.000 2 3 4 5 6 7"},
                      1,
                      "",
                      "\u201e1.000\u201c kann 1000 oder eine Dezimalzahl sein.\n",
                      false},
        TArgumentCase{"JsonRefusedList",
                      {"--json", "1.000 2 3 4 5 6 7"},
                      1,
                      "{\"error\":\"\u201e1.000\u201c kann 1000 oder eine Dezimalzahl sein.\",\"field\":null}\n",
                      "",
                      false},
        // A list's values after the eighth are check values, as separate arguments' are.
        TArgumentCase{"ListWithACheckValue",
                      {"1 2 3 4 5", "6 7 8 9"},
                      0,
                      "Ergebnis:\nF(X) = +1*X\nPr\u00fcfwert F(9): Formel trifft ihn\n",
                      "",
                      false},
        // A single number with a blank after it is the field's text, as it is in the window.
        TArgumentCase{"TrailingBlankStaysInTheField",
                      {"1", "2", "4", "8", "10", "20", "40 "},
                      1,
                      "",
                      "Ganze Zahl eingeben! (Feld Nr. 7)\n"
                      "zelvanor-cli: In Feld Nr. 7 steht am Ende ein Leerzeichen.\n",
                      false},
        TArgumentCase{"AfterSeparatorAllAreFields",
                      {"--", "--help", "2", "4", "8", "10", "20", "40"},
                      1,
                      "",
                      "Ganze Zahl eingeben! (Feld Nr. 1)\n",
                      false},
        TArgumentCase{"SeparatorThenNumbers",
                      {"--", "1", "4", "9", "16", "25", "36", "49"},
                      0,
                      "Ergebnis:\nF(X) = +1*X^2\n",
                      "",
                      false},
        TArgumentCase{"NoArguments", {}, 2, "", "", true},
        TArgumentCase{"SeparatorAlone", {"--"}, 2, "", "zelvanor-cli: keine Felder\n", true},
        TArgumentCase{
            "UnknownOption", {"--bogus"}, 2, "", "zelvanor-cli: unbekannte Option \u201e--bogus\u201c\n", true},
        TArgumentCase{"UnknownOptionAmongFields",
                      {"1", "--x", "4"},
                      2,
                      "",
                      "zelvanor-cli: unbekannte Option \u201e--x\u201c\n",
                      true},
        // A ninth value is a check value, its line after the result.
        TArgumentCase{"NineFields",
                      {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
                      0,
                      "Ergebnis:\nF(X) = +1*X\nPr\u00fcfwert F(9): Formel trifft ihn\n",
                      "",
                      false},
        TArgumentCase{"CheckValueNotANumber",
                      {"1", "2", "3", "4", "5", "6", "7", "8", "9", "x"},
                      1,
                      "",
                      "Ganze Zahl eingeben! (Pr\u00fcfwert F(10))\n",
                      false},
        // A bad field is said before a bad check value.
        TArgumentCase{"FieldBeforeCheckValue",
                      {"1", "x", "3", "4", "5", "6", "7", "8", "9", "y"},
                      1,
                      "",
                      "Ganze Zahl eingeben! (Feld Nr. 2)\n",
                      false},
        TArgumentCase{"CheckValueEmpty",
                      {"1", "2", "3", "4", "5", "6", "7", "8", ""},
                      1,
                      "",
                      "Pr\u00fcfwert F(9) ist leer!\n",
                      false},
        TArgumentCase{"BatchNotAlone", {"--batch", "1"}, 2, "", "", true},
        TArgumentCase{"HelpNotAlone", {"1", "--help"}, 2, "", "", true},
        TArgumentCase{"ShortHelpNotAlone", {"-h", "-V"}, 2, "", "", true},
        // -d adds the scheme after the result lines and changes nothing else.
        TArgumentCase{"Differences",
                      {"-d", "4", "7", "12", "19", "28", "39", "52"},
                      0,
                      "Ergebnis:\nF(X) = +1*X^2+3\nDifferenzen:\n"
                      "F(X)\t4\t7\t12\t19\t28\t39\t52\t67\t84\t103\n"
                      "\u0394"
                      "1\t3\t5\t7\t9\t11\t13\t15\t17\t19\n"
                      "\u0394"
                      "2\t2\t2\t2\t2\t2\t2\t2\t2\n"
                      "Newton-Form:\nF(X) = +4 +3*C(X-1,1) +2*C(X-1,2)\n",
                      "",
                      false},
        TArgumentCase{"LongDifferencesAfterFields",
                      {"0", "0", "0", "0", "0", "0", "0", "--differences"},
                      0,
                      "Ergebnis:\nF(X) = 0\nDifferenzen:\nF(X)\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
                      "Newton-Form:\nF(X) = 0\n",
                      "",
                      false},
        TArgumentCase{"DifferencesKeepTheMessage",
                      {"-d", "1", "2", "x", "8", "10", "20", "40"},
                      1,
                      "",
                      "Ganze Zahl eingeben! (Feld Nr. 3)\n",
                      false},
        TArgumentCase{"DifferencesAfterSeparatorIsAField",
                      {"--", "-d", "2", "4", "8", "10", "20", "40"},
                      1,
                      "",
                      "Ganze Zahl eingeben! (Feld Nr. 1)\n",
                      false},
        TArgumentCase{"DifferencesAlone", {"-d"}, 2, "", "zelvanor-cli: keine Felder\n", true},
        TArgumentCase{"DifferencesWithHelp",
                      {"-d", "--help"},
                      2,
                      "",
                      "zelvanor-cli: -d geht nur mit Feldern oder --batch\n",
                      true},
        // -r adds the rule's lines after the result lines, or the line that there is none.
        TArgumentCase{"Rule",
                      {"-r", "1", "2", "4", "8", "16", "32", "64"},
                      0,
                      std::string("Ergebnis:\n") + DoublingLine + DoublingRule,
                      "",
                      false},
        TArgumentCase{"LongRuleAfterFieldsWithoutOne",
                      {"1", "2", "4", "8", "10", "20", "40", "--rule"},
                      0,
                      std::string("Ergebnis:\n") + SevenValueLine + NoRule,
                      "",
                      false},
        // The eighth field takes part: three earlier values need eight to be confirmed.
        TArgumentCase{"RuleOfEightValues",
                      {"--rule", "1", "1", "1", "3", "5", "9", "17", "31"},
                      0,
                      "Ergebnis:\nF(X) = +1/315*X^7 -19/180*X^6 +259/180*X^5 -371/36*X^4 +7453/180*X^3 -8243/90*X^2 "
                      "+10621/105*X -41\n"
                      "Einfachere Regel: F(X) = F(X-1) + F(X-2) + F(X-3), F(1) = 1, F(2) = 1, F(3) = 1\n"
                      "Nach dieser Regel geht es weiter mit 57, 105, 193\n",
                      "",
                      false},
        TArgumentCase{"RuleKeepsTheMessage",
                      {"-r", "1", "2", "x", "8", "16", "32", "64"},
                      1,
                      "",
                      "Ganze Zahl eingeben! (Feld Nr. 3)\n",
                      false},
        TArgumentCase{"RuleKeepsTheEmptyFieldMessage",
                      {"-d", "-r", "1", "2", "4", "8", "16", "32", ""},
                      1,
                      "",
                      "Feld Nr. 7 ist leer!\n" + TooFew(6),
                      false},
        TArgumentCase{"RuleAfterSeparatorIsAField",
                      {"--", "-r", "2", "4", "8", "16", "32", "64"},
                      1,
                      "",
                      "Ganze Zahl eingeben! (Feld Nr. 1)\n",
                      false},
        TArgumentCase{"RuleAlone", {"-r"}, 2, "", "zelvanor-cli: keine Felder\n", true},
        // -k adds the well-known sequences with the values as terms, or the line that there is none.
        TArgumentCase{"Known",
                      {"-k", "1", "2", "4", "8", "16", "32", "64"},
                      0,
                      std::string("Ergebnis:\n") + DoublingLine + DoublingKnown,
                      "",
                      false},
        TArgumentCase{"KnownAfterFieldsWithoutOne",
                      {"1", "2", "4", "8", "10", "20", "40", "--known"},
                      0,
                      std::string("Ergebnis:\n") + SevenValueLine + NoKnown,
                      "",
                      false},
        TArgumentCase{
            "KnownOfEightValuesInTheMiddle",
            {"--known", "23", "29", "31", "37", "41", "43", "47", "53"},
            0,
            "Ergebnis:\nF(X) = +1/315*X^7 -43/360*X^6 +659/360*X^5 -1055/72*X^4 +23501/360*X^3 -28661/180*X^2 "
            "+6891/35*X -67\n"
            "Bekannte Folge: Primzahlen (OEIS A000040), a(9) bis a(16)\n"
            "Weiter mit 59, 61, 67\n",
            "",
            false},
        TArgumentCase{"KnownKeepsTheMessage",
                      {"-k", "1", "2", "x", "8", "16", "32", "64"},
                      1,
                      "",
                      "Ganze Zahl eingeben! (Feld Nr. 3)\n",
                      false},
        TArgumentCase{"KnownAlone", {"-k"}, 2, "", "zelvanor-cli: keine Felder\n", true},
        TArgumentCase{
            "KnownWithHelp", {"--known", "-h"}, 2, "", "zelvanor-cli: -k geht nur mit Feldern oder --batch\n", true},
        TArgumentCase{
            "RuleWithVersion", {"--rule", "-V"}, 2, "", "zelvanor-cli: -r geht nur mit Feldern oder --batch\n", true},
        // Short options combine as getopt's do, and the cluster's letters keep their rules.
        TArgumentCase{
            "ClusterOfFlagAndMode", {"-rh"}, 2, "", "zelvanor-cli: -r geht nur mit Feldern oder --batch\n", true},
        TArgumentCase{"ClusterOfModes", {"-hV"}, 2, "", "zelvanor-cli: -h steht allein\n", true},
        TArgumentCase{"ClusterOfFlagsAlone", {"-dr"}, 2, "", "zelvanor-cli: keine Felder\n", true},
        TArgumentCase{"ClusterAfterSeparatorIsAField",
                      {"--", "-dr", "2", "4", "8", "16", "32", "64"},
                      1,
                      "",
                      "Ganze Zahl eingeben! (Feld Nr. 1)\n",
                      false},
        // A dash and anything but option letters is a field text, so a number stays one.
        TArgumentCase{"FlagAndDigitIsAnUnknownOption",
                      {"-d5", "2", "4", "8", "16", "32", "64"},
                      2,
                      "",
                      "zelvanor-cli: unbekannte Option \u201e-d5\u201c\n",
                      true},
        TArgumentCase{"FlagAndUnknownLetterIsAnUnknownOption",
                      {"-dq", "2", "4", "8", "16", "32", "64"},
                      2,
                      "",
                      "zelvanor-cli: unbekannte Option \u201e-dq\u201c\n",
                      true},
        TArgumentCase{"HexAfterDashIsAField",
                      {"-d", "-x1", "-x2", "-x3", "-x4", "-x5", "-x6", "-x7"},
                      0,
                      "Ergebnis:\nF(X) = -1*X\nDifferenzen:\n"
                      "F(X)\t-1\t-2\t-3\t-4\t-5\t-6\t-7\t-8\t-9\t-10\n"
                      "\u0394"
                      "1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\n"
                      "Newton-Form:\nF(X) = -1 -1*C(X-1,1)\n",
                      "",
                      false},
        TArgumentCase{"JsonAlone", {"--json"}, 2, "", "zelvanor-cli: keine Felder\n", true},
        TArgumentCase{"JsonWithHelp",
                      {"--json", "--help"},
                      2,
                      "",
                      "zelvanor-cli: --json geht nur mit Feldern oder --batch\n",
                      true},
        // The first flag in the table's order is named, whatever the order given.
        TArgumentCase{"FlagsWithVersion",
                      {"--json", "-r", "-d", "-V"},
                      2,
                      "",
                      "zelvanor-cli: -d geht nur mit Feldern oder --batch\n",
                      true},
        TArgumentCase{"JsonUnknownOption",
                      {"--json", "--jsn"},
                      2,
                      "",
                      "zelvanor-cli: unbekannte Option \u201e--jsn\u201c\n",
                      true},
        // A bad field is an answer too: on standard output, as JSON.
        TArgumentCase{"JsonBadField",
                      {"--json", "1", "2", "x", "8", "10", "20", "40"},
                      1,
                      "{\"error\":\"Ganze Zahl eingeben!\",\"field\":3}\n",
                      "",
                      false},
        TArgumentCase{"JsonEmptyField",
                      {"-r", "--json", "1", "2", "", "8", "10", "20", "40"},
                      1,
                      "{\"error\":\"Feld Nr. 3 ist leer!\",\"field\":3}\n",
                      "",
                      false},
        // JSON's answer keeps the window's message; why goes to standard error.
        TArgumentCase{"JsonTooFewValues",
                      {"--json", "1", "2", "4"},
                      1,
                      "{\"error\":\"Feld Nr. 4 ist leer!\",\"field\":4}\n",
                      TooFew(3),
                      false}),
    [](const testing::TestParamInfo<TArgumentCase>& Info) { return std::string(Info.param.Name); });

// Both spellings of help print the four long flags and the usage line on standard output with
// status 0. Both spellings of version begin standard output with the program name and a blank.
TEST(CommandLine, HelpAndVersion) {
    for (const std::string_view Help : {"--help", "-h"}) {
        const TRun R = RunCli({Help});
        EXPECT_EQ(R.Status, 0);
        EXPECT_NE(R.Out.find("--batch"), std::string::npos);
        EXPECT_NE(R.Out.find("--rule"), std::string::npos);
        EXPECT_NE(R.Out.find("--known"), std::string::npos);
        EXPECT_NE(R.Out.find("--json"), std::string::npos);
        EXPECT_NE(R.Out.find(UsageStart), std::string::npos);
        EXPECT_EQ(R.Err, "");
    }
    for (const std::string_view Version : {"--version", "-V"}) {
        const TRun R = RunCli({Version});
        EXPECT_EQ(R.Status, 0);
        // rfind from position 0 can only match at the start, so a result of 0 means the output
        // begins with the prefix.
        EXPECT_EQ(R.Out.rfind("zelvanor-cli ", 0), 0U);
    }
}

// More values than a line holds are refused as a usage error, the most that it holds are not.
TEST(CommandLine, AtMostAThousandCheckValues) {
    // 1008 is eight fields and 1000 check values, the most a run takes; 1009 is one more and is a
    // usage error with status 2.
    for (const int Count : {1008, 1009}) {
        // The counted line is split at blanks, one argument per value. The expected F(X) = +1*X
        // shows the values follow X, so every check value fits.
        const std::string Line = Counting(Count, " ");
        std::vector<std::string> Texts;
        std::istringstream Words(Line);
        for (std::string Word; Words >> Word;) {
            Texts.push_back(Word);
        }
        // The string_views point into Texts, which outlives the run.
        const std::vector<std::string_view> Args(Texts.begin(), Texts.end());
        const TRun R = RunCli(Args);
        if (Count == 1008) {
            EXPECT_EQ(R.Status, 0);
            // All 1000 check values fit and are summed up in one line, F(9) to F(1008).
            EXPECT_EQ(R.Out, "Ergebnis:\nF(X) = +1*X\nPr\u00fcfwerte F(9) bis F(1008): Formel trifft alle 1000\n");
        } else {
            EXPECT_EQ(R.Status, 2);
            // Standard error must begin with the limit note; the usage may follow it.
            EXPECT_EQ(R.Err.rfind("zelvanor-cli: h\u00f6chstens 1008 Werte\n", 0), 0U) << R.Err;
        }
    }
}

// One batch input holds a byte-order mark, a CRLF ending, a too-short line, a blank line, eight
// values, nine values, a bad eighth value, a second mark and a last line without a newline.
TEST(CommandLine, BatchAnswersEveryLineInOrder) {
    // The literal is split after each \xEF\xBB\xBF because a hexadecimal escape takes every hex
    // digit that follows, so \xBF1 would be a single escape.
    const TRun R = RunCli({"--batch"},
                          "\xEF\xBB\xBF"
                          "1\t2\t4\t8\t10\t20\t40\r\n"
                          "1\t2\t3\n"
                          "\n"
                          "1\t4\t9\t16\t25\t36\t49\t64\n"
                          "1\t2\t3\t4\t5\t6\t7\t8\t9\n"
                          "1\t2\t3\t4\t5\t6\t7\t1e3\n"
                          "\xEF\xBB\xBF"
                          "1\t2\t3\t4\t5\t6\t7\n"
                          "4\t7\t12\t19\t28\t39\t52");
    // Status 1, because one line failed even though most lines gave a result. In batch mode the
    // message for a bad value names no field, unlike the argument mode's "(Feld Nr. 8)".
    EXPECT_EQ(R.Status, 1);
    // A byte-order mark is nothing, at the start of the input and of a later line alike.
    EXPECT_EQ(R.Out, std::string("Ergebnis:\n") + SevenValueLine +
                         "Feld Nr. 4 ist leer!\n"
                         "\n"
                         "Ergebnis:\nF(X) = +1*X^2\n"
                         "Ergebnis:\nF(X) = +1*X\nPr\u00fcfwert F(9): Formel trifft ihn\n"
                         "Ganze Zahl eingeben!\n"
                         "Ergebnis:\nF(X) = +1*X\n"
                         "Ergebnis:\nF(X) = +1*X^2+3\n");
    // Why the second line has no result is said beside it, as the window's note says it.
    EXPECT_EQ(R.Err, "zelvanor-cli: Zeile 2: Zelvanor rechnet mit sieben oder acht Werten, hier sind es 3.\n");
}

// In batch mode too the scheme follows each result and a message stands alone.
TEST(CommandLine, BatchWithDifferences) {
    // With eight equal values, the scheme's first row lists the eight given values and three more,
    // and no difference row follows. A row of seven values lists ten, and each difference row
    // holds one fewer. The failing line gets its message alone in either option order.
    for (const std::vector<std::string_view>& Args :
         {std::vector<std::string_view>{"--batch", "-d"}, std::vector<std::string_view>{"-d", "--batch"}}) {
        const TRun R = RunCli(Args, "1\t2\n1\t1\t1\t1\t1\t1\t1\t1\n");
        EXPECT_EQ(R.Status, 1);
        EXPECT_EQ(R.Out,
                  "Feld Nr. 3 ist leer!\nErgebnis:\nF(X) = +1\nDifferenzen:\n"
                  "F(X)\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\nNewton-Form:\nF(X) = +1\n");
    }
}

// The rule comes after the scheme whichever option comes first.
TEST(CommandLine, RuleFollowsTheDifferences) {
    // The -d run alone is the baseline. Every spelling, order and cluster of -d and -r, even the
    // repeated -rdr, must print exactly that plus DoublingRule.
    const std::vector<std::string_view> Values{"1", "2", "4", "8", "16", "32", "64"};
    std::vector<std::string_view> Scheme{"-d"};
    Scheme.insert(Scheme.end(), Values.begin(), Values.end());
    const TRun WithScheme = RunCli(Scheme);
    ASSERT_EQ(WithScheme.Status, 0);
    // Checks the baseline itself; without the scheme in it, the comparisons below would not show
    // that the rule follows the scheme.
    ASSERT_NE(WithScheme.Out.find("Newton-Form:\n"), std::string::npos);
    for (const std::vector<std::string_view>& Options : std::vector<std::vector<std::string_view>>{
             {"-d", "-r"}, {"-r", "-d"}, {"--rule", "--differences"}, {"-dr"}, {"-rd"}, {"-rdr"}}) {
        std::vector<std::string_view> Args(Options);
        Args.insert(Args.end(), Values.begin(), Values.end());
        const TRun R = RunCli(Args);
        // Options[0] tells which combination failed.
        EXPECT_EQ(R.Status, 0) << Options[0];
        EXPECT_EQ(R.Out, WithScheme.Out + DoublingRule) << Options[0];
        EXPECT_EQ(R.Err, "") << Options[0];
    }
}

// In batch mode the rule's lines follow each result; a message stands alone, and a line without a
// rule says so.
TEST(CommandLine, BatchWithRule) {
    // Five lines: a doubling line, a bad value, nine doubling values, a too-short line and the
    // SevenValueLine values.
    for (const std::vector<std::string_view>& Args :
         {std::vector<std::string_view>{"--batch", "-r"}, std::vector<std::string_view>{"--rule", "--batch"}}) {
        const TRun R = RunCli(Args,
                              "1\t2\t4\t8\t16\t32\t64\n"
                              "1\t2\t4\tx\t16\t32\t64\n"
                              "1\t2\t4\t8\t16\t32\t64\t128\t256\n"
                              "1\t2\n"
                              "1\t2\t4\t8\t10\t20\t40\n");
        // For nine values the formula has degree seven through the first eight. At X = 9 it gives
        // the sum of C(8,k) for k from 0 to 7, that is 2^8 - 1 = 255, while the rule gives 256.
        // The rule's continuation then starts after the check value and names F(10).
        EXPECT_EQ(R.Status, 1);
        EXPECT_EQ(R.Out,
                  std::string("Ergebnis:\n") + DoublingLine + DoublingRule +
                      "Ganze Zahl eingeben!\n"
                      "Ergebnis:\nF(X) = +1/5040*X^7 -1/240*X^6 +31/720*X^5 -11/48*X^4 +281/360*X^3 -19/15*X^2 "
                      "+176/105*X\n"
                      "Einfachere Regel: F(X) = 2*F(X-1), F(1) = 1\n"
                      "Nach dieser Regel geht es weiter mit F(10) = 512, 1024, 2048\n"
                      "Geschlossene Form: F(X) = 2^(X-1)\n"
                      "Pr\u00fcfwert F(9): Regel trifft ihn, die Formel weicht ab (gegeben 256, nach der Formel 255)\n"
                      "Feld Nr. 3 ist leer!\n"
                      "Ergebnis:\n" +
                      SevenValueLine + NoRule);
        // Only the too-short fourth line gets a note on standard error; the line with x gets none.
        EXPECT_EQ(R.Err, "zelvanor-cli: Zeile 4: Zelvanor rechnet mit sieben oder acht Werten, hier sind es 2.\n");
    }
}

// The constant line gets its scheme and then the no-rule line, whether the flags are separate in
// any order or clustered as -rd beside --batch.
TEST(CommandLine, BatchWithDifferencesAndRule) {
    for (const std::vector<std::string_view>& Args :
         {std::vector<std::string_view>{"--batch", "-d", "-r"}, std::vector<std::string_view>{"-r", "--batch", "-d"},
          std::vector<std::string_view>{"-rd", "--batch"}}) {
        const TRun R = RunCli(Args, "1\t2\n1\t1\t1\t1\t1\t1\t1\t1\n");
        EXPECT_EQ(R.Status, 1);
        EXPECT_EQ(R.Out, std::string("Feld Nr. 3 ist leer!\nErgebnis:\nF(X) = +1\nDifferenzen:\n"
                                     "F(X)\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\nNewton-Form:\nF(X) = +1\n") +
                             NoRule);
    }
}

// The named sequences come last, after the scheme and the rule, whatever the order of the options.
TEST(CommandLine, KnownFollowsTheRule) {
    // The -d -r run is the baseline; -k in any position must add DoublingKnown after all of it.
    const std::vector<std::string_view> Values{"1", "2", "4", "8", "16", "32", "64"};
    std::vector<std::string_view> SchemeAndRule{"-d", "-r"};
    SchemeAndRule.insert(SchemeAndRule.end(), Values.begin(), Values.end());
    const TRun WithRule = RunCli(SchemeAndRule);
    ASSERT_EQ(WithRule.Status, 0);
    // Makes sure the baseline holds the rule, so the known lines are shown to follow the rule and
    // not just the scheme.
    ASSERT_NE(WithRule.Out.find(DoublingRule), std::string::npos);
    for (const std::vector<std::string_view>& Options : std::vector<std::vector<std::string_view>>{
             {"-k", "-d", "-r"}, {"-r", "-k", "-d"}, {"--known", "--rule", "--differences"}}) {
        std::vector<std::string_view> Args(Options);
        Args.insert(Args.end(), Values.begin(), Values.end());
        const TRun R = RunCli(Args);
        EXPECT_EQ(R.Status, 0) << Options[0];
        EXPECT_EQ(R.Out, WithRule.Out + DoublingKnown) << Options[0];
        EXPECT_EQ(R.Err, "") << Options[0];
    }
}

// In batch mode the named sequences follow each result, after its rule; a message stands alone.
TEST(CommandLine, BatchWithRuleAndKnown) {
    // In both orders the doubling line gets formula, rule and known lines, the bad line only its
    // message, and the last line both "none" lines, rule first.
    for (const std::vector<std::string_view>& Args : {std::vector<std::string_view>{"--batch", "-r", "-k"},
                                                      std::vector<std::string_view>{"--known", "--batch", "-r"}}) {
        const TRun R = RunCli(Args,
                              "1\t2\t4\t8\t16\t32\t64\n"
                              "1\t2\t4\tx\t16\t32\t64\n"
                              "1\t2\t4\t8\t10\t20\t40\n");
        EXPECT_EQ(R.Status, 1);
        EXPECT_EQ(R.Out, std::string("Ergebnis:\n") + DoublingLine + DoublingRule + DoublingKnown +
                             "Ganze Zahl eingeben!\n"
                             "Ergebnis:\n" +
                             SevenValueLine + NoRule + NoKnown);
        EXPECT_EQ(R.Err, "");
    }
}

// Two constant lines both succeed, so the status is 0.
TEST(CommandLine, BatchSucceedsWhenEveryLineDoes) {
    const TRun R = RunCli({"--batch"}, "0\t0\t0\t0\t0\t0\t0\n1\t1\t1\t1\t1\t1\t1\n");
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Out, "Ergebnis:\nF(X) = 0\nErgebnis:\nF(X) = +1\n");
    // An empty input still succeeds.
    EXPECT_EQ(RunCli({"--batch"}, "").Status, 0);
    // A blank line is no calculation, so it fails none; it keeps its place with a blank line.
    EXPECT_EQ(RunCli({"--batch"}, "\xEF\xBB\xBF").Out, "\n");
    // A blank line and a comment line alone also give status 0.
    EXPECT_EQ(RunCli({"--batch"}, "\n# Kommentar\n").Status, 0);
}

// Takes Room characters, then fails as a full disk does.
class TFullOutput : public std::streambuf {
public:
    // Room is the total number of characters the buffer accepts over its life.
    explicit TFullOutput(std::size_t Room) : Room(Room) {}
    // Every character accepted so far; it never grows past Room.
    std::string Written;

protected:
    // No put area is set up, so every write reaches xsputn or overflow. A 10-character write with
    // Room 5 keeps 5, sets errno to Error and returns 5, and the stream takes that short count as
    // a failed write.
    std::streamsize xsputn(const char* Text, std::streamsize Size) override {
        // Room - Written.size() cannot wrap, because Written never exceeds Room.
        const auto Taken = std::min<std::size_t>(Room - Written.size(), static_cast<std::size_t>(Size));
        Written.append(Text, Taken);
        if (Taken < static_cast<std::size_t>(Size)) {
            // errno is set only on a short write, so a write that exactly fills the room succeeds
            // without touching it.
            errno = Error;
        }
        return static_cast<std::streamsize>(Taken);
    }
    // A single character goes through the same room check; eof tells the stream it was not
    // written.
    int_type overflow(int_type C) override {
        const char Char = traits_type::to_char_type(C);
        return xsputn(&Char, 1) == 1 ? C : traits_type::eof();
    }

public:
    // The errno a short write reports: ENOSPC by default, EPIPE for the closed-reader case below.
    int Error = ENOSPC;

private:
    std::size_t Room;
};

// Each run, whether fields, batch or help, writes more than 5 characters, so its output overflows.
// Each must return 1, even help, which otherwise returns 0, and must write one line to standard
// error.
TEST(CommandLine, WriteErrorsAreReported) {
    const std::string Lines = "1\t2\t4\t8\t10\t20\t40\n";
    for (const std::vector<std::string_view>& Args :
         std::vector<std::vector<std::string_view>>{{"1", "2", "4", "8", "10", "20", "40"}, {"--batch"}, {"--help"}}) {
        TFullOutput Full(5);
        std::ostream Out(&Full);
        std::istringstream In(Lines);
        std::ostringstream Err;
        // Run gets the test's own streams, so its output goes into the failing buffer.
        EXPECT_EQ(ZelvanorCli::Run(Args, In, Out, Err), 1) << Args[0];
        // The line gives the reason for ENOSPC in German, the same text for all three runs.
        EXPECT_EQ(Err.str(), "zelvanor-cli: Schreibfehler: Kein Platz mehr auf dem Datentr\u00e4ger\n");
    }
    // A reader that has gone away ends the run without a word.
    TFullOutput Closed(0);
    // With Room 0 the first write already fails, and EPIPE must end the batch with status 1 and an
    // empty standard error.
    Closed.Error = EPIPE;
    std::ostream Out(&Closed);
    std::istringstream In(Lines);
    std::ostringstream Err;
    const std::vector<std::string_view> Batch{"--batch"};
    EXPECT_EQ(ZelvanorCli::Run(Batch, In, Out, Err), 1);
    EXPECT_EQ(Err.str(), "");
}

// Every text a person reads is German; option names and JSON keys, which scripts read, stay.
TEST(CommandLine, TextsAreGerman) {
    // The help must contain German phrases for the usage start, the field placeholder, the batch
    // description, the exit status, comments and the unknown-option wording.
    const TRun Help = RunCli({"--help"});
    for (const char* German : {"Aufruf: zelvanor-cli", "FELD...", "eine Rechnung je Zeile der Standardeingabe",
                               "R\u00fcckgabewert", "Kommentar", "unbekannte Option"}) {
        EXPECT_NE(Help.Out.find(German), std::string::npos) << German;
    }
    // The help without the names that stay English, for the search for English words below.
    TRun HelpText = Help;
    // Each kept name must appear in the help, so a renamed flag fails here instead of slipping
    // past the English search; every occurrence of it is then erased.
    for (const std::string_view Kept :
         {"--differences", "--rule", "--known", "--json", "--batch", "--version", "\"values\"", "\"formula\"",
          "\"coefficients\"", "\"next\"", "\"error\"", "\"field\"", "\"comment\""}) {
        const std::size_t At = HelpText.Out.find(Kept);
        ASSERT_NE(At, std::string::npos) << Kept;
        // After an erase, the next search starts where the erased text was, which now holds the
        // text that followed it.
        for (std::size_t Found = At; Found != std::string::npos; Found = HelpText.Out.find(Kept, Found)) {
            HelpText.Out.erase(Found, Kept.size());
        }
    }
    // These runs print the usage, notes, field messages, check value lines and batch answers, so
    // the search covers each kind of text a person reads.
    std::vector<TRun> Runs{HelpText,
                           RunCli({}),
                           RunCli({"-x", "1"}),
                           RunCli({"--", "-x", "1"}),
                           RunCli({"-d"}),
                           RunCli({"-d", "-V"}),
                           RunCli({"-h", "-V"}),
                           RunCli({"1", "2", "3", "4", "5", "6", "7", "8", "9"}),
                           RunCli({"a(n) = 1 2 3 4 5 6 7"}),
                           RunCli({"--batch"}, "1 2 3 4 5 6 7 8 9\n1.000 2 3\n1 2\n")};
    // A write failure with Room 0 and the default ENOSPC adds its error text to the search; its
    // output is empty because nothing fits.
    TFullOutput Full(0);
    std::ostream Out(&Full);
    std::istringstream In;
    std::ostringstream Err;
    const std::vector<std::string_view> Fields{"1", "2", "3", "4", "5", "6", "7"};
    // The extra TRun holds the run's status, an empty output and the captured standard error.
    Runs.push_back({ZelvanorCli::Run(Fields, In, Out, Err), "", Err.str()});
    for (const TRun& R : Runs) {
        // Words that would mark an English text; "No space" is how the English system text for
        // ENOSPC begins.
        for (const char* English : {"Usage", "usage", "unknown", "field", "line", "error", "stand", "goes", "cannot",
                                    "the ", "Exit", "more than", "at most", "No space"}) {
            EXPECT_EQ(R.Out.find(English), std::string::npos) << English << " in:\n" << R.Out;
            EXPECT_EQ(R.Err.find(English), std::string::npos) << English << " in:\n" << R.Err;
        }
    }
}

// Hands out one line per read and notes what the output had received by then, as a pipe from a
// script that waits for each answer would.
class TLineByLineInput : public std::streambuf {
public:
    // Lines are handed out in order. Flushed refers to the output buffer's copy of what was
    // flushed, so that buffer must outlive this one.
    TLineByLineInput(std::vector<std::string> Lines, const std::string& Flushed)
        : Lines(std::move(Lines)), Flushed(Flushed) {}
    // One entry per delivered line: the flushed output at the moment the line was asked for.
    std::vector<std::string> SeenBeforeRead;

protected:
    // Each call makes the whole next line the get area. The last call, which finds no line left,
    // records nothing and reports end of input.
    int_type underflow() override {
        if (Next == Lines.size()) {
            return traits_type::eof();
        }
        SeenBeforeRead.push_back(Flushed);
        // Current owns the characters the get area points to, so they stay valid until the next
        // call replaces them.
        Current = Lines[Next++];
        setg(Current.data(), Current.data(), Current.data() + Current.size());
        // front() needs a non-empty line, so every line given must hold at least one character.
        return traits_type::to_int_type(Current.front());
    }

private:
    std::vector<std::string> Lines;
    std::size_t Next = 0;
    std::string Current;
    // A reference, so this buffer sees each later flush as it happens; the test declares the
    // output buffer first.
    const std::string& Flushed;
};

// Collects only what was flushed.
class TFlushedOutput : public std::stringbuf {
public:
    // The output's content at its last flush; anything written after that is missing.
    std::string Flushed;

protected:
    // Runs on each flush of the stream, copies the whole content so far and reports success with
    // 0.
    int sync() override {
        Flushed = str();
        return 0;
    }
};

// Two lines: a constant line that gives a result, then a short one that gives a message.
TEST(CommandLine, BatchAnswersEachLineBeforeWaitingForTheNext) {
    TFlushedOutput OutBuffer;
    TLineByLineInput InBuffer({"1\t1\t1\t1\t1\t1\t1\n", "1\t2\n"}, OutBuffer.Flushed);
    std::istream In(&InBuffer);
    std::ostream Out(&OutBuffer);
    std::ostringstream Err;
    const std::vector<std::string_view> Args{"--batch"};
    EXPECT_EQ(ZelvanorCli::Run(Args, In, Out, Err), 1);
    // Nothing was flushed before the first read, and the first answer was flushed before the
    // second read, so each answer reaches the reader before the tool waits for more input.
    EXPECT_EQ(InBuffer.SeenBeforeRead, (std::vector<std::string>{"", "Ergebnis:\nF(X) = +1\n"}));
    // The second line's message is flushed as well before the run ends with status 1.
    EXPECT_EQ(OutBuffer.Flushed, "Ergebnis:\nF(X) = +1\nFeld Nr. 3 ist leer!\n");
}

// Every read-failure line begins with this; the reason follows and a newline ends it.
constexpr const char* ReadErrorStart = "zelvanor-cli: Lesefehler: ";
// The reasons in German, as every other text of the tool.
constexpr const char* BadFile = "Die Datei ist nicht (mehr) offen";
// Paired with EISDIR in the Folder case, as BadFile is with EBADF and InputOutput with EIO.
constexpr const char* Folder = "Ist ein Ordner";
constexpr const char* InputOutput = "Ein-/Ausgabefehler";

// One read-failure case: the chunks delivered first, then a read that fails with the errno in
// Error.
struct TReadErrorCase {
    const char* Name;
    std::vector<std::string_view> Args;
    std::vector<std::string> Chunks;  // what arrives before the read that fails; none empty
    // The errno the failing read leaves. 0 leaves none, and the tool then gives a reason of its
    // own.
    int Error;
    std::string Out;     // exactly, and all of it flushed
    const char* Reason;  // after ReadErrorStart
};

// Fixture for the read-failure cases of the Cases instantiation.
class BatchReadErrors : public testing::TestWithParam<TReadErrorCase> {};

// A failed read of the input ends the batch as a failed write does: one line with the reason,
// status 1, and the answers to the whole lines before it written out.
TEST_P(BatchReadErrors, AreReportedAfterTheAnswersBeforeThem) {
    const TReadErrorCase& C = GetParam();
    // Delivers C.Chunks, then fails the next read with C.Error.
    TestSupport::TFailingInput InBuffer(C.Chunks, C.Error);
    std::istream In(&InBuffer);
    TFlushedOutput OutBuffer;
    std::ostream Out(&OutBuffer);
    std::ostringstream Err;
    EXPECT_EQ(ZelvanorCli::Run(C.Args, In, Out, Err), 1);
    // Comparing the flushed copy requires the answers to be flushed, not merely written, before
    // the run returns.
    EXPECT_EQ(OutBuffer.Flushed, C.Out);
    // Standard error holds exactly the read-error line; the lines before the failure add nothing
    // to it.
    EXPECT_EQ(Err.str(), ReadErrorStart + std::string(C.Reason) + "\n");
}

// A seven-value list line and its answer, shared by several cases.
const std::string OneToSeven = "1 2 3 4 5 6 7\n";
const std::string OneToSevenAnswer = "Ergebnis:\nF(X) = +1*X\n";

// The read fails at the start, after whole lines, inside a line, between a CR and its LF, after a
// message, in JSON mode and without an errno. In the JSON case the seven coefficients of F(X) =
// +1*X have the 1 in sixth place, so they run from X^6 down to the constant.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchReadErrors,
    testing::Values(
        TReadErrorCase{"ClosedInput", {"--batch"}, {}, EBADF, "", BadFile},
        TReadErrorCase{"Folder", {"--batch"}, {}, EISDIR, "", Folder},
        // Every line before it had a result; the status is still 1.
        TReadErrorCase{"AfterResults",
                       {"--batch"},
                       {OneToSeven, OneToSeven},
                       EIO,
                       OneToSevenAnswer + OneToSevenAnswer,
                       InputOutput},
        // The line the failure cut off may be shorter than sent ("4" of "40"): it is not answered.
        TReadErrorCase{
            "CutOffLineUnanswered", {"--batch"}, {OneToSeven + "1 2 4 8 10 20 4"}, EIO, OneToSevenAnswer, InputOutput},
        TReadErrorCase{"CutOffBeforeItsCarriageReturn", {"--batch"}, {"1\t2\r"}, EIO, "", InputOutput},
        TReadErrorCase{
            "AfterAMessage", {"--batch", "-d"}, {"1\t\t3\t4\t5\t6\t7\n"}, EIO, "Feld Nr. 2 ist leer!\n", InputOutput},
        // A JSON reader gets its answers on standard output, the failure on standard error.
        TReadErrorCase{
            "Json",
            {"--batch", "--json"},
            {OneToSeven},
            EIO,
            "{\"values\":[1,2,3,4,5,6,7],\"formula\":\"F(X) = +1*X\",\"coefficients\":[\"0\",\"0\",\"0\",\"0\","
            "\"0\",\"1\",\"0\"],\"next\":\"8\"}\n",
            InputOutput},
        TReadErrorCase{
            "WithoutErrno", {"--batch"}, {OneToSeven}, 0, OneToSevenAnswer, "Die Eingabe l\u00e4sst sich nicht lesen"}),
    [](const testing::TestParamInfo<TReadErrorCase>& Info) { return std::string(Info.param.Name); });

// Over random batches cut at a random byte and handed out in random chunks: a read that fails
// there gives what the whole lines before the cut give on their own, and then the read error.
TEST(CommandLine, BatchReadErrorLeavesTheAnswersOfTheWholeLines) {
    // Lines that give a result, a message, a blank answer or a check value; one of them starts
    // with a byte-order mark.
    const std::vector<std::string> Lines{"1 2 3 4 5 6 7",
                                         "1\t2",
                                         "1, 4, 9, 16, 25, 36, 49, 64",
                                         "x",
                                         "",
                                         "1 2 3 4 5 6 7 8 9",
                                         "1 2 4 8 10 20 40",
                                         std::string("\xEF\xBB\xBF") + "5"};
    // Each line ends in LF or CRLF, so a cut can fall between a CR and its LF.
    const std::vector<std::string> Breaks{"\n", "\r\n"};
    std::mt19937 Random(2026);
    const auto Below = [&Random](std::size_t N) {
        return std::uniform_int_distribution<std::size_t>(0, N - 1)(Random);
    };
    for (int Round = 0; Round < 400; ++Round) {
        std::string Text;
        // Zero to six lines per round.
        for (std::size_t Count = Below(7); Count > 0; --Count) {
            Text.append(Lines[Below(Lines.size())]).append(Breaks[Below(Breaks.size())]);
        }
        // The cut keeps anywhere from none to all of Text's bytes; the + 1 allows the whole text
        // and keeps Below's argument above 0 when Text is empty.
        const std::string Sent = Text.substr(0, Below(Text.size() + 1));
        std::vector<std::string> Chunks;
        for (std::size_t At = 0; At < Sent.size();) {
            // Chunks of 1 to 20 bytes, never more than remain, so no chunk is empty and together
            // they make up Sent.
            const std::size_t Size = 1 + Below(std::min<std::size_t>(Sent.size() - At, 20));
            Chunks.push_back(Sent.substr(At, Size));
            At += Size;
        }
        // Text after the last LF is a cut-off line that the failing run must not answer. For Sent
        // = "1\t2\r\n1 2", Whole is "1\t2\r\n"; with no LF at all, Whole is empty.
        const std::size_t LastBreak = Sent.rfind('\n');
        const std::string Whole = LastBreak == std::string::npos ? std::string() : Sent.substr(0, LastBreak + 1);
        // Half the rounds use JSON mode.
        const std::vector<std::string_view> Args = Below(2) == 0 ? std::vector<std::string_view>{"--batch"}
                                                                 : std::vector<std::string_view>{"--batch", "--json"};
        // The reference is an ordinary run of the whole lines alone.
        const TRun Expected = RunCli(Args, Whole);

        TestSupport::TFailingInput InBuffer(Chunks, EIO);
        std::istream In(&InBuffer);
        std::ostringstream Out;
        std::ostringstream Err;
        // Status 1 even when the whole lines alone succeed; standard error is the reference's
        // notes followed by the read-error line.
        ASSERT_EQ(ZelvanorCli::Run(Args, In, Out, Err), 1) << Sent;
        ASSERT_EQ(Out.str(), Expected.Out) << Sent;
        ASSERT_EQ(Err.str(), Expected.Err + ReadErrorStart + InputOutput + "\n") << Sent;
    }
}

// One batch line with its expected standard output and status; BatchNotes checks standard error.
struct TBatchLineCase {
    const char* Name;
    std::string Line;
    std::string Out;  // exactly
    int Status;
};

class BatchLines : public testing::TestWithParam<TBatchLineCase> {};

// A line with a tab holds the field texts between its tabs; any other line is a list, split as a
// paste is.
TEST_P(BatchLines, AreSplitByTheirKind) {
    const TBatchLineCase& C = GetParam();
    // The line, with a newline added, is the batch's only input.
    const TRun R = RunCli({"--batch"}, C.Line + "\n");
    EXPECT_EQ(R.Out, C.Out);
    EXPECT_EQ(R.Status, C.Status);
}

// Blank and comment lines, lists, labels, check values, tab lines, minus look-alikes and digit
// groups. In CommaGroups, "1,000,000" is read as 1000000: with that value and then 2 to 7, the
// formula is X plus 999999 times the basis polynomial that is 1 at X = 1 and 0 at 2 to 7. That
// polynomial's value at 0 is 7, so the constant is 999999 * 7 = 6999993.
INSTANTIATE_TEST_SUITE_P(
    Lines, BatchLines,
    testing::Values(
        TBatchLineCase{"Blanks", "1 2 3 4 5 6 7", "Ergebnis:\nF(X) = +1*X\n", 0},
        TBatchLineCase{"PaddedBlanks", "  1   2 3 4 5 6 7  ", "Ergebnis:\nF(X) = +1*X\n", 0},
        TBatchLineCase{"CommasAndBlanks", "1, 4, 9, 16, 25, 36, 49, 64", "Ergebnis:\nF(X) = +1*X^2\n", 0},
        TBatchLineCase{"Semicolons", "4;7;12;19;28;39;52", "Ergebnis:\nF(X) = +1*X^2+3\n", 0},
        TBatchLineCase{"SignsAndHexadecimal", "-1 -2 -3 -$4 -x5 -0x6 -7", "Ergebnis:\nF(X) = -1*X\n", 0},
        // As the window reads a paste: a web page's minus signs, a label and an ellipsis.
        TBatchLineCase{"MinusSigns", "\u22125, \u22123, \u22121, 1, 3, 5, 7", "Ergebnis:\nF(X) = +2*X -7\n", 0},
        TBatchLineCase{"LabelAndEllipsis", "a(n) = 1, 4, 9, 16, 25, 36, 49, ...", "Ergebnis:\nF(X) = +1*X^2\n", 0},
        TBatchLineCase{"ListTooShort", "1 2 3 4 5 6", "Feld Nr. 7 ist leer!\n", 1},
        TBatchLineCase{"ListTooLong", Counting(1009, " "), "Zu viele Felder!\n", 1},
        TBatchLineCase{"TabsTooMany", Counting(1009, "\t"), "Zu viele Felder!\n", 1},
        TBatchLineCase{"ListWithCheckValue", "1 2 3 4 5 6 7 8 9",
                       "Ergebnis:\nF(X) = +1*X\nPr\u00fcfwert F(9): Formel trifft ihn\n", 0},
        TBatchLineCase{
            "TabsWithCheckValues", "1\t4\t9\t16\t25\t36\t49\t64\t81\t99",
            "Ergebnis:\nF(X) = +1*X^2\nPr\u00fcfwerte F(9) bis F(10): die Formel weicht ab F(10) ab (gegeben 99, "
            "nach der Formel 100)\n",
            0},
        TBatchLineCase{"CheckValueNotANumber", "1 2 3 4 5 6 7 8 9 zehn", "Ganze Zahl eingeben!\n", 1},
        // Two semicolons enclose an empty cell, as in a spreadsheet's row.
        TBatchLineCase{"EmptyCell", "1;;3;4;5;6;7", "Feld Nr. 2 ist leer!\n", 1},
        TBatchLineCase{"ListWithNoNumber", "1 2 drei 4 5 6 7", "Ganze Zahl eingeben!\n", 1},
        TBatchLineCase{"OneNumber", "5", "Feld Nr. 2 ist leer!\n", 1},
        // A blank line gives a blank line, a comment itself, so the answers keep the lines' places.
        TBatchLineCase{"Empty", "", "\n", 0}, TBatchLineCase{"BlanksOnly", "   ", "\n", 0},
        TBatchLineCase{"TabsOnly", "\t\t", "\n", 0}, TBatchLineCase{"InvisibleMarksOnly", "\u200b\u200f", "\n", 0},
        TBatchLineCase{"Comment", "# Quadratzahlen", "# Quadratzahlen\n", 0},
        TBatchLineCase{"IndentedComment", "  # einger\u00fcckt", "  # einger\u00fcckt\n", 0},
        TBatchLineCase{"CommentOfNumbers", "# 1 2 3 4 5 6 7", "# 1 2 3 4 5 6 7\n", 0},
        TBatchLineCase{"CommentAfterTabs", "\t\t# leer", "\t\t# leer\n", 0},
        // A "#" after the numbers starts a comment, which the answer leaves out.
        TBatchLineCase{"CommentAfterAList", "1 4 9 16 25 36 49 # Quadrate", "Ergebnis:\nF(X) = +1*X^2\n", 0},
        TBatchLineCase{"CommentRightAfterAList", "1,4,9,16,25,36,49#Quadrate", "Ergebnis:\nF(X) = +1*X^2\n", 0},
        TBatchLineCase{"CommentAfterATabLine", "1\t4\t9\t16\t25\t36\t49\t# Quadrate", "Ergebnis:\nF(X) = +1*X^2\n", 0},
        TBatchLineCase{"CommentAfterAFullTabLine", "1\t4\t9\t16\t25\t36\t49\t64\t# Quadrate",
                       "Ergebnis:\nF(X) = +1*X^2\n", 0},
        TBatchLineCase{"CommentKeepsTheTabLinesFields", "1\t\t9\t16\t25\t36\t49 # x", "Feld Nr. 2 ist leer!\n", 1},
        TBatchLineCase{"CommentHidesTheNumbersInIt", "1 2 3 # 4 5 6 7", "Feld Nr. 4 ist leer!\n", 1},
        TBatchLineCase{"CommentLeavesACheckValue", "1 2 3 4 5 6 7 8 9 # neun",
                       "Ergebnis:\nF(X) = +1*X\nPr\u00fcfwert F(9): Formel trifft ihn\n", 0},
        TBatchLineCase{"CommentAfterMinusSigns", "\u22121 \u22122 \u22123 \u22124 \u22125 \u22126 \u22127 # fallend",
                       "Ergebnis:\nF(X) = -1*X\n", 0},
        // With a tab, a blank is part of its field's text and an empty field stays empty.
        TBatchLineCase{"TabKeepsBlanksInTheField", "1 2\t3\t4\t5\t6\t7\t8", "Ganze Zahl eingeben!\n", 1},
        TBatchLineCase{"TabKeepsTheTrailingBlank", "1 \t2\t3\t4\t5\t6\t7", "Ganze Zahl eingeben!\n", 1},
        TBatchLineCase{"TabKeepsEmptyFields", "1\t\t3\t4\t5\t6\t7", "Feld Nr. 2 ist leer!\n", 1},
        TBatchLineCase{"TabKeepsCommas", "1,2\t3\t4\t5\t6\t7\t8", "Ganze Zahl eingeben!\n", 1},
        // Minus look-alikes and invisible marks, in list lines and tab lines alike.
        TBatchLineCase{"NonBreakingHyphenFirst", "\u20115 2 4 8 10 20 40 80",
                       "Ergebnis:\nF(X) = +17/1008*X^7 -43/80*X^6 +5047/720*X^5 -769/16*X^4 +13363/72*X^3 -3999/10*X^2 "
                       "+46502/105*X -192\n",
                       0},
        TBatchLineCase{"MinusSignInATabLine", "\u22121\t-2\t\uff0d3\t\ufe634\t-5\t-6\t-7", "Ergebnis:\nF(X) = -1*X\n",
                       0},
        TBatchLineCase{"InvisibleMarksInATabLine", "\u200b1\t2\u200f\t3\t4\t5\t6\t\ufeff7", "Ergebnis:\nF(X) = +1*X\n",
                       0},
        TBatchLineCase{"ZeroWidthSpaceFirst", "\u200b1 2 3 4 5 6 7", "Ergebnis:\nF(X) = +1*X\n", 0},
        // Digit groups are one number, or the line is refused; a table's index is left out.
        TBatchLineCase{"DigitGroups", "1 000; 8 000; 27 000; 64 000; 125 000; 216 000; 343 000",
                       "Ergebnis:\nF(X) = +1000*X^3\n", 0},
        TBatchLineCase{"CommaGroups", "1,000,000 2 3 4 5 6 7",
                       "Ergebnis:\nF(X) = +111111/80*X^6 -2999997/80*X^5 +6555549/16*X^4 -36999963/16*X^3 "
                       "+35444409/5*X^2 -222999757/20*X +6999993\n",
                       0},
        TBatchLineCase{"GermanThousands", "1.000 2 3 4 5 6 7",
                       "\u201e1.000\u201c kann 1000 oder eine Dezimalzahl sein.\n", 1},
        TBatchLineCase{"AmbiguousGroups", "1 000 100 2 3 4 5 6",
                       "\u201e1 000 100\u201c kann eine Zahl in Zifferngruppen oder mehrere Zahlen sein.\n", 1},
        TBatchLineCase{"NumberInTheTrailingRemark", "1 2 4 8 10 20 40 (80)",
                       "In \u201e(80)\u201c am Ende steht eine Zahl: ein Wert oder eine Anmerkung?\n", 1},
        TBatchLineCase{"ControlCharacterBetweenDigits", "1\a2 3 4 5 6 7 8",
                       "Ein Steuerzeichen (U+0007) steht zwischen zwei Zeichen und w\u00fcrde sie verbinden.\n", 1}),
    [](const testing::TestParamInfo<TBatchLineCase>& Info) { return std::string(Info.param.Name); });

// One batch input and the exact standard error it must give; standard output is not checked.
struct TBatchNoteCase {
    const char* Name;
    std::string Input;
    std::string Err;  // exactly
};

// Fixture for the note cases of the Lines instantiation.
class BatchNotes : public testing::TestWithParam<TBatchNoteCase> {};

// What the reading of a list line leaves out, joins or refuses is said on standard error, with the
// line's number, in the words of the window's note.
TEST_P(BatchNotes, SayWhatTheReadingDid) { EXPECT_EQ(RunCli({"--batch"}, GetParam().Input).Err, GetParam().Err); }

// Notes name their line counted from 1, blank lines included, so the label on the third line is
// noted with Zeile 3 and the zero-width space before it goes unnamed. At most three left-out items
// are quoted: Items quotes three of seven and counts the other 7 - 3 = 4. A line over 1008 values
// gets only that note, not one for its label.
INSTANTIATE_TEST_SUITE_P(
    Lines, BatchNotes,
    testing::Values(TBatchNoteCase{"Label", "1 2 3 4 5 6 7\n\n\u200ba(n) = 1, 4, 9, 16, 25, 36, 49\n",
                                   "zelvanor-cli: Zeile 3: Weggelassen: \u201ea(n) =\u201c.\n"},
                    TBatchNoteCase{"LabelAndRemark", "Folge: 1, 4, 9, 16, 25, 36, 49, \u2026 (Quadratzahlen)\n",
                                   "zelvanor-cli: Zeile 1: Weggelassen: \u201eFolge:\u201c, \u201e\u2026\u201c und "
                                   "\u201e(Quadratzahlen)\u201c.\n"},
                    TBatchNoteCase{
                        "Items", "F(1)=1 F(2)=2 F(3)=3 F(4)=4 F(5)=5 F(6)=6 F(7)=7\n",
                        "zelvanor-cli: Zeile 1: Weggelassen: \u201eF(1)=\u201c, \u201eF(2)=\u201c, \u201eF(3)=\u201c "
                        "und 4 weitere.\n"},
                    TBatchNoteCase{"Joined", "1 2 3 4 5 6 7\n1\u00a0000 2 3 4 5 6 7\n",
                                   "zelvanor-cli: Zeile 2: Als eine Zahl gelesen: \u201e1\u00a0000\u201c (1000).\n"},
                    TBatchNoteCase{"Refused", "1.000 2 3 4 5 6 7\n",
                                   "zelvanor-cli: Zeile 1: \u201e1.000\u201c kann 1000 oder eine Dezimalzahl sein.\n"},
                    TBatchNoteCase{"NothingLeftOut", "\u22125 2 4 8 10 20 40 80\n1\t\t3\n", ""},
                    TBatchNoteCase{"NothingForCommentsAndBlankLines", "# a(n) = 1, 4, 9\n\n  \n", ""},
                    TBatchNoteCase{"LabelBeforeAComment", "# Quadrate\na(n) = 1, 4, 9, 16, 25, 36, 49 # bis 7\n",
                                   "zelvanor-cli: Zeile 2: Weggelassen: \u201ea(n) =\u201c.\n"},
                    TBatchNoteCase{"NoNoteForTooMany", "a(n) = " + Counting(1009, " ") + "\n",
                                   "zelvanor-cli: Zeile 1: mehr als 1008 Werte\n"},
                    // Why a line has no result, where its answer does not say it, as the window's
                    // note says it; after what the reading left out.
                    TBatchNoteCase{"TooFewValues", "1 2 3 4 5 6 7\n1 2 3\n",
                                   "zelvanor-cli: Zeile 2: Zelvanor rechnet mit sieben oder acht Werten, hier sind es "
                                   "3.\n"},
                    TBatchNoteCase{"LabelAndTooFewValues", "a(n) = 1 4 9 16 25 36\n",
                                   "zelvanor-cli: Zeile 1: Weggelassen: \u201ea(n) =\u201c.\n"
                                   "zelvanor-cli: Zeile 1: Zelvanor rechnet mit sieben oder acht Werten, hier sind es "
                                   "6.\n"},
                    TBatchNoteCase{"TrailingBlankInATabLine", "1\t2\t3\t4 \t5\t6\t7\n",
                                   "zelvanor-cli: Zeile 1: In Feld Nr. 4 steht am Ende ein Leerzeichen.\n"},
                    TBatchNoteCase{"DecimalBetweenSemicolons", "1; 2; 3; 4,5; 5; 6; 7\n",
                                   "zelvanor-cli: Zeile 1: In Feld Nr. 4 steht eine Dezimalzahl: Zelvanor rechnet mit "
                                   "ganzen Zahlen.\n"},
                    TBatchNoteCase{"OutOfRange", "1 2 3 -3000000000 5 6 7\n",
                                   "zelvanor-cli: Zeile 1: Die Zahl in Feld Nr. 4 liegt au\u00dferhalb von "
                                   "\u22122\u202f147\u202f483\u202f648 \u2026 2\u202f147\u202f483\u202f647.\n"},
                    // A gap among the values and a text that is no number have nothing more to say.
                    TBatchNoteCase{"NothingForAGapOrAWord", "1\t\t3\t4\t5\t6\t7\n1 2 drei 4 5 6 7\n", ""},
                    // A check value is no field: its message names it.
                    TBatchNoteCase{"NothingForACheckValue", "1 2 3 4 5 6 7 8 9.5\n", ""}),
    [](const testing::TestParamInfo<TBatchNoteCase>& Info) { return std::string(Info.param.Name); });

TEST(CommandLine, BatchListTooLongIsNotedWithItsLine) {
    // The first line is a valid list, so only the comma list of 1009 values on the second line
    // gets a note.
    const TRun R = RunCli({"--batch"}, "1 2 3 4 5 6 7\n" + Counting(1009, ",") + "\n");
    EXPECT_EQ(R.Err, "zelvanor-cli: Zeile 2: mehr als 1008 Werte\n");
}

}  // namespace
