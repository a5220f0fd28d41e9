// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <vector>

#include "cli/CommandLine.h"

namespace {

// What one call to ZelvanorCli::Run left behind: its exit status and the complete text it wrote to
// standard output and to standard error, so a test can compare each in full.
struct TRun {
    int Status;
    std::string Out;
    std::string Err;
};

// Runs the program on string streams rather than the real console. Input defaults to empty, so
// tests that pass only arguments see an immediate end of input if the program reads at all.
TRun RunCli(const std::vector<std::string_view>& Args, const std::string& Input = {}) {
    std::istringstream In(Input);
    std::ostringstream Out;
    std::ostringstream Err;
    const int Status = ZelvanorCli::Run(Args, In, Out, Err);
    return {Status, Out.str(), Err.str()};
}

// The result line for the fields 1, 2, 4, 8, 10, 20, 40: a degree-six polynomial through seven
// points. Several tests reuse it, so a change in its formatting must be made here once.
constexpr const char* SevenValueLine =
    "F(X) = -41/720*X^6 +65/48*X^5 -1807/144*X^4 +921/16*X^3 -24461/180*X^2 +1867/12*X -65\n";

// 1, 2, 4, ..., 64: the polynomial continues with 127, the doubling rule with 128.
constexpr const char* DoublingLine = "F(X) = +1/720*X^6 -1/48*X^5 +23/144*X^4 -9/16*X^3 +241/180*X^2 -11/12*X +1\n";
// The three lines -r adds for 1, 2, 4, ..., 64. The tests append this directly after the result
// lines, or after the scheme when -d is also given, so its position in the output is part of what
// is checked.
constexpr const char* DoublingRule =
    "Einfachere Regel: F(X) = 2*F(X-1), F(1) = 1\n"
    "Nach dieser Regel geht es weiter mit 128, 256, 512\n"
    "Geschlossene Form: F(X) = 2^(X-1)\n";
// The single line -r prints when the values follow no simpler rule, as for the seven-value fields
// above.
constexpr const char* NoRule = "Keine einfachere Regel gefunden.\n";
// What -k prints for 1, 2, ..., 64: the sequence found and the range of its terms the values
// match, here terms 0 to 6, then its next three terms.
constexpr const char* DoublingKnown =
    "Bekannte Folge: Zweierpotenzen (OEIS A000079), a(0) bis a(6)\n"
    "Weiter mit 128, 256, 512\n";
// The single line -k prints when no known sequence contains the values as consecutive terms.
constexpr const char* NoKnown = "Keine bekannte Folge gefunden.\n";

// Seven plain fields with no option give status 0, the header "Ergebnis:" with one formula line on
// standard output, and nothing on standard error.
TEST(CommandLine, FieldsGiveTheResultLines) {
    const TRun R = RunCli({"1", "2", "4", "8", "10", "20", "40"});
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Out, std::string("Ergebnis:\n") + SevenValueLine);
    EXPECT_EQ(R.Err, "");
}

// Searched for in standard error after a usage error and in standard output after --help, so it
// must stay a prefix of the program's usage text.
constexpr const char* UsageStart = "Usage: zelvanor-cli";

// One row of the argument table. Name becomes the test's name suffix, so it may hold only letters,
// digits and underscores, as googletest requires.
struct TArgumentCase {
    const char* Name;
    std::vector<std::string_view> Args;
    int Status;
    std::string Out;  // exactly
    const char* Err;  // exactly, or where it starts when it ends in the usage
    // When true, Err is checked only as the start of standard error and the usage text must also
    // appear in it; when false, standard error must equal Err exactly.
    bool ErrEndsInUsage;
};

class CommandLineArguments : public testing::TestWithParam<TArgumentCase> {};

TEST_P(CommandLineArguments, GiveTheStatusAndTheTexts) {
    const TArgumentCase& C = GetParam();
    const TRun R = RunCli(C.Args);
    EXPECT_EQ(R.Status, C.Status);
    EXPECT_EQ(R.Out, C.Out);
    // substr clamps to the actual length, so a shorter standard error fails the comparison. With
    // an empty Err the prefix check always passes and only the usage is required, as for
    // NoArguments.
    if (C.ErrEndsInUsage) {
        EXPECT_EQ(R.Err.substr(0, std::string_view(C.Err).size()), C.Err);
        EXPECT_NE(R.Err.find(UsageStart), std::string::npos);
    } else {
        EXPECT_EQ(R.Err, C.Err);
    }
}

// Status 1 means a field could not be read, with the message alone on standard error and nothing
// on standard output; status 2 means a usage error. NegativeNumbers traces the reading: "-$4",
// "-x5" and "-0x6" are hexadecimal with a sign, so the fields are -1 to -7 and the result is -1*X.
// In Differences, each Δ row is one value shorter than the row above, and the Newton coefficients
// 4, 3, 2 are the first entries of the rows.
INSTANTIATE_TEST_SUITE_P(
    Rules, CommandLineArguments,
    testing::Values(
        TArgumentCase{"Empty", {"1", "2", "4", "8", "10", "20"}, 1, "", "Feld Nr. 7 ist leer!\n", false},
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
        TArgumentCase{"DashAloneIsAField",
                      {"-", "2", "4", "8", "10", "20", "40"},
                      1,
                      "",
                      "Ganze Zahl eingeben! (Feld Nr. 1)\n",
                      false},
        TArgumentCase{"DoubleDashDigitIsAField",
                      {"--5", "2", "4", "8", "10", "20", "40"},
                      1,
                      "",
                      "Ganze Zahl eingeben! (Feld Nr. 1)\n",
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
        TArgumentCase{"SeparatorAlone", {"--"}, 2, "", "zelvanor-cli: no fields\n", true},
        TArgumentCase{"UnknownOption", {"--bogus"}, 2, "", "zelvanor-cli: unknown option '--bogus'\n", true},
        TArgumentCase{
            "UnknownOptionAmongFields", {"1", "--x", "4"}, 2, "", "zelvanor-cli: unknown option '--x'\n", true},
        TArgumentCase{"NineFields", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, 2, "", "", true},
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
        TArgumentCase{"DifferencesAlone", {"-d"}, 2, "", "zelvanor-cli: no fields\n", true},
        TArgumentCase{
            "DifferencesWithHelp", {"-d", "--help"}, 2, "", "zelvanor-cli: -d goes with fields or --batch\n", true},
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
                      "Feld Nr. 7 ist leer!\n",
                      false},
        TArgumentCase{"RuleAfterSeparatorIsAField",
                      {"--", "-r", "2", "4", "8", "16", "32", "64"},
                      1,
                      "",
                      "Ganze Zahl eingeben! (Feld Nr. 1)\n",
                      false},
        TArgumentCase{"RuleAlone", {"-r"}, 2, "", "zelvanor-cli: no fields\n", true},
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
        TArgumentCase{"KnownAlone", {"-k"}, 2, "", "zelvanor-cli: no fields\n", true},
        TArgumentCase{
            "KnownWithHelp", {"--known", "-h"}, 2, "", "zelvanor-cli: -k goes with fields or --batch\n", true},
        TArgumentCase{
            "RuleWithVersion", {"--rule", "-V"}, 2, "", "zelvanor-cli: -r goes with fields or --batch\n", true}),
    [](const testing::TestParamInfo<TArgumentCase>& Info) { return std::string(Info.param.Name); });

// Both spellings of help must succeed, write nothing to standard error, and mention every option.
// Both spellings of version must print text that begins with the program name.
TEST(CommandLine, HelpAndVersion) {
    for (const std::string_view Help : {"--help", "-h"}) {
        const TRun R = RunCli({Help});
        EXPECT_EQ(R.Status, 0);
        EXPECT_NE(R.Out.find("--batch"), std::string::npos);
        EXPECT_NE(R.Out.find("--rule"), std::string::npos);
        EXPECT_NE(R.Out.find("--known"), std::string::npos);
        EXPECT_NE(R.Out.find(UsageStart), std::string::npos);
        EXPECT_EQ(R.Err, "");
    }
    for (const std::string_view Version : {"--version", "-V"}) {
        const TRun R = RunCli({Version});
        EXPECT_EQ(R.Status, 0);
        // rfind with start position 0 can only match at the very beginning, so this is a prefix
        // test.
        EXPECT_EQ(R.Out.rfind("zelvanor-cli ", 0), 0U);
    }
}

// Each input line gets its own answer in input order. The first line's byte-order mark and CRLF
// ending are both stripped. "1 2 3" reports field 4 as empty, and a blank line reports field 1.
// Eight fields are accepted. In batch mode the "not a number" message carries no field number. The
// last line is answered even without a newline at the end.
TEST(CommandLine, BatchAnswersEveryLineInOrder) {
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
    // Status 1 because at least one line failed, even though later lines succeeded.
    EXPECT_EQ(R.Status, 1);
    // Only the first line may start with a byte-order mark; later, it is part of the field.
    EXPECT_EQ(R.Out, std::string("Ergebnis:\n") + SevenValueLine +
                         "Feld Nr. 4 ist leer!\n"
                         "Feld Nr. 1 ist leer!\n"
                         "Ergebnis:\nF(X) = +1*X^2\n"
                         "Zu viele Felder!\n"
                         "Ganze Zahl eingeben!\n"
                         "Ganze Zahl eingeben!\n"
                         "Ergebnis:\nF(X) = +1*X^2+3\n");
    // Of all the failing lines, only the fifth (nine fields) also writes to standard error, with
    // its line number counted from 1. The other messages appear only on standard output.
    EXPECT_EQ(R.Err, "zelvanor-cli: line 5: more than 8 fields\n");
}

// In batch mode too the scheme follows each result and a message stands alone.
TEST(CommandLine, BatchWithDifferences) {
    // The result must be the same whichever of the two options comes first.
    for (const std::vector<std::string_view>& Args :
         {std::vector<std::string_view>{"--batch", "-d"}, std::vector<std::string_view>{"-d", "--batch"}}) {
        // "1 2" reports field 3 as empty. Eight ones give a constant: its F(X) row extends the
        // eight values by three more to eleven, just as seven values become ten in Differences. No
        // Δ row is printed, because every difference is zero.
        const TRun R = RunCli(Args, "1\t2\n1\t1\t1\t1\t1\t1\t1\t1\n");
        EXPECT_EQ(R.Status, 1);
        EXPECT_EQ(R.Out,
                  "Feld Nr. 3 ist leer!\nErgebnis:\nF(X) = +1\nDifferenzen:\n"
                  "F(X)\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\nNewton-Form:\nF(X) = +1\n");
    }
}

// The rule comes after the scheme whichever option comes first.
TEST(CommandLine, RuleFollowsTheDifferences) {
    // First runs -d alone as the reference. Each ordering of -d and -r must then print exactly
    // that output followed by DoublingRule, which shows the rule always comes after the scheme.
    const std::vector<std::string_view> Values{"1", "2", "4", "8", "16", "32", "64"};
    std::vector<std::string_view> Scheme{"-d"};
    Scheme.insert(Scheme.end(), Values.begin(), Values.end());
    const TRun WithScheme = RunCli(Scheme);
    // ASSERT rather than EXPECT: every later comparison builds on this output, so they would be
    // meaningless if the reference run failed.
    ASSERT_EQ(WithScheme.Status, 0);
    ASSERT_NE(WithScheme.Out.find("Newton-Form:\n"), std::string::npos);
    for (const std::vector<std::string_view>& Options :
         std::vector<std::vector<std::string_view>>{{"-d", "-r"}, {"-r", "-d"}, {"--rule", "--differences"}}) {
        std::vector<std::string_view> Args(Options);
        Args.insert(Args.end(), Values.begin(), Values.end());
        const TRun R = RunCli(Args);
        // Adds the first option to any failure message, to show which ordering broke.
        EXPECT_EQ(R.Status, 0) << Options[0];
        EXPECT_EQ(R.Out, WithScheme.Out + DoublingRule) << Options[0];
        EXPECT_EQ(R.Err, "") << Options[0];
    }
}

// In batch mode the rule's lines follow each result; a message stands alone, and a line without a
// rule says so.
TEST(CommandLine, BatchWithRule) {
    // Lines that fail get only their message: no NoRule line follows them. The nine-field third
    // line is the one that writes to standard error.
    for (const std::vector<std::string_view>& Args :
         {std::vector<std::string_view>{"--batch", "-r"}, std::vector<std::string_view>{"--rule", "--batch"}}) {
        const TRun R = RunCli(Args,
                              "1\t2\t4\t8\t16\t32\t64\n"
                              "1\t2\t4\tx\t16\t32\t64\n"
                              "1\t2\t4\t8\t16\t32\t64\t128\t256\n"
                              "1\t2\n"
                              "1\t2\t4\t8\t10\t20\t40\n");
        EXPECT_EQ(R.Status, 1);
        EXPECT_EQ(R.Out, std::string("Ergebnis:\n") + DoublingLine + DoublingRule +
                             "Ganze Zahl eingeben!\n"
                             "Zu viele Felder!\n"
                             "Feld Nr. 3 ist leer!\n"
                             "Ergebnis:\n" +
                             SevenValueLine + NoRule);
        EXPECT_EQ(R.Err, "zelvanor-cli: line 3: more than 8 fields\n");
    }
}

// With the scheme and the rule together, a constant line gets its scheme first and then NoRule.
// The line with a missing field gets only its message.
TEST(CommandLine, BatchWithDifferencesAndRule) {
    for (const std::vector<std::string_view>& Args :
         {std::vector<std::string_view>{"--batch", "-d", "-r"}, std::vector<std::string_view>{"-r", "--batch", "-d"}}) {
        const TRun R = RunCli(Args, "1\t2\n1\t1\t1\t1\t1\t1\t1\t1\n");
        EXPECT_EQ(R.Status, 1);
        EXPECT_EQ(R.Out, std::string("Feld Nr. 3 ist leer!\nErgebnis:\nF(X) = +1\nDifferenzen:\n"
                                     "F(X)\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\nNewton-Form:\nF(X) = +1\n") +
                             NoRule);
    }
}

// The named sequences come last, after the scheme and the rule, whatever the order of the options.
TEST(CommandLine, KnownFollowsTheRule) {
    // The reference now has both -d and -r. Every ordering of the three options must append
    // DoublingKnown after it, so the known sequences always come last.
    const std::vector<std::string_view> Values{"1", "2", "4", "8", "16", "32", "64"};
    std::vector<std::string_view> SchemeAndRule{"-d", "-r"};
    SchemeAndRule.insert(SchemeAndRule.end(), Values.begin(), Values.end());
    const TRun WithRule = RunCli(SchemeAndRule);
    ASSERT_EQ(WithRule.Status, 0);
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
    // Standard error stays empty here because no line has too many fields. Only that case writes
    // to standard error in batch mode.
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

// A line of zeros prints "F(X) = 0" with no sign, while a line of ones prints "+1". Empty input
// succeeds with no output. A lone byte-order mark counts as one line whose first field is empty.
TEST(CommandLine, BatchSucceedsWhenEveryLineDoes) {
    const TRun R = RunCli({"--batch"}, "0\t0\t0\t0\t0\t0\t0\n1\t1\t1\t1\t1\t1\t1\n");
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Out, "Ergebnis:\nF(X) = 0\nErgebnis:\nF(X) = +1\n");
    EXPECT_EQ(RunCli({"--batch"}, "").Status, 0);
    EXPECT_EQ(RunCli({"--batch"}, "\xEF\xBB\xBF").Out, "Feld Nr. 1 ist leer!\n");
}

// Takes Room characters, then fails as a full disk does.
class TFullOutput : public std::streambuf {
public:
    // Room is the total number of characters this buffer will ever accept.
    explicit TFullOutput(std::size_t Room) : Room(Room) {}
    // Everything accepted so far. It never grows past Room, so Room - Written.size() below cannot
    // wrap around.
    std::string Written;

protected:
    // Accepts only what still fits. A return value below Size tells the ostream the write fell
    // short, and the ostream then sets badbit. errno is set so the program can report the cause.
    // With Room 5, writing "Ergebnis:\n" takes 5 of its 10 characters and returns 5.
    std::streamsize xsputn(const char* Text, std::streamsize Size) override {
        const auto Taken = std::min<std::size_t>(Room - Written.size(), static_cast<std::size_t>(Size));
        Written.append(Text, Taken);
        if (Taken < static_cast<std::size_t>(Size)) {
            errno = Error;
        }
        return static_cast<std::streamsize>(Taken);
    }
    // No put area is ever set up, so every single-character write ends up here. The character is
    // routed through xsputn so the same room limit and errno apply, and a refusal is reported as
    // eof.
    int_type overflow(int_type C) override {
        const char Char = traits_type::to_char_type(C);
        return xsputn(&Char, 1) == 1 ? C : traits_type::eof();
    }

public:
    // The errno value left behind after a short write. ENOSPC stands for a full disk; the test
    // sets EPIPE to imitate a reader that has closed the pipe.
    int Error = ENOSPC;

private:
    std::size_t Room;
};

// In fields mode, batch mode and help alike, the first output over five characters fails. The run
// must end with status 1 and exactly one line on standard error that quotes strerror for the
// error.
TEST(CommandLine, WriteErrorsAreReported) {
    const std::string Lines = "1\t2\t4\t8\t10\t20\t40\n";
    for (const std::vector<std::string_view>& Args :
         std::vector<std::vector<std::string_view>>{{"1", "2", "4", "8", "10", "20", "40"}, {"--batch"}, {"--help"}}) {
        // Five characters are fewer than any of the three runs writes: the result header alone is
        // ten, and the help contains the usage start.
        TFullOutput Full(5);
        std::ostream Out(&Full);
        std::istringstream In(Lines);
        std::ostringstream Err;
        EXPECT_EQ(ZelvanorCli::Run(Args, In, Out, Err), 1) << Args[0];
        EXPECT_EQ(Err.str(), "zelvanor-cli: write error: " + std::string(std::strerror(ENOSPC)) + "\n");
    }
    // A reader that has gone away ends the run without a word.
    TFullOutput Closed(0);
    // With EPIPE the run still returns 1, but it must leave standard error empty.
    Closed.Error = EPIPE;
    std::ostream Out(&Closed);
    std::istringstream In(Lines);
    std::ostringstream Err;
    const std::vector<std::string_view> Batch{"--batch"};
    EXPECT_EQ(ZelvanorCli::Run(Batch, In, Out, Err), 1);
    EXPECT_EQ(Err.str(), "");
}

// Hands out one line per read and notes what the output had received by then, as a pipe from a
// script that waits for each answer would.
class TLineByLineInput : public std::streambuf {
public:
    // Flushed is kept by reference, so the string it refers to must outlive this buffer. In the
    // test, OutBuffer is declared first for that reason.
    TLineByLineInput(std::vector<std::string> Lines, const std::string& Flushed)
        : Lines(std::move(Lines)), Flushed(Flushed) {}
    // One entry for each line handed out: a snapshot of the output that had been flushed just
    // before the program got that line.
    std::vector<std::string> SeenBeforeRead;

protected:
    // Called only when the previous line is used up, so each call marks a moment when the program
    // needs more input. The copy in Current keeps the characters alive while the get area points
    // into them. front() requires every line to be non-empty.
    int_type underflow() override {
        if (Next == Lines.size()) {
            return traits_type::eof();
        }
        SeenBeforeRead.push_back(Flushed);
        Current = Lines[Next++];
        setg(Current.data(), Current.data(), Current.data() + Current.size());
        return traits_type::to_int_type(Current.front());
    }

private:
    std::vector<std::string> Lines;
    std::size_t Next = 0;
    std::string Current;
    const std::string& Flushed;
};

// Collects only what was flushed.
class TFlushedOutput : public std::stringbuf {
public:
    // The whole buffer as it stood at the last flush. Text written but not yet flushed is missing
    // from it.
    std::string Flushed;

protected:
    // The ostream calls this on each flush, so Flushed records how much the program had pushed out
    // by then.
    int sync() override {
        Flushed = str();
        return 0;
    }
};

// The second line is handed over only after the first line's answer has been flushed, as shown by
// the second snapshot. The final flushed text also holds the second line's message, so output is
// flushed at the end too. Status 1 comes from the empty field in the second line.
TEST(CommandLine, BatchAnswersEachLineBeforeWaitingForTheNext) {
    TFlushedOutput OutBuffer;
    TLineByLineInput InBuffer({"1\t1\t1\t1\t1\t1\t1\n", "1\t2\n"}, OutBuffer.Flushed);
    std::istream In(&InBuffer);
    std::ostream Out(&OutBuffer);
    std::ostringstream Err;
    const std::vector<std::string_view> Args{"--batch"};
    EXPECT_EQ(ZelvanorCli::Run(Args, In, Out, Err), 1);
    // The extra parentheses keep the commas in the braced list from being taken as separate macro
    // arguments.
    EXPECT_EQ(InBuffer.SeenBeforeRead, (std::vector<std::string>{"", "Ergebnis:\nF(X) = +1\n"}));
    EXPECT_EQ(OutBuffer.Flushed, "Ergebnis:\nF(X) = +1\nFeld Nr. 3 ist leer!\n");
}

}  // namespace
