// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/cli/CliRun.h"

namespace {

using TestSupport::Counting;
using TestSupport::JsonLines;
using TestSupport::RunCli;
using TestSupport::TJson;
using TestSupport::TRun;

// The seven powers of two with -d and -r give exactly one object with every member. The top row of
// "differences" holds the seven values plus three continued ones (127, 247, 466), and each lower
// row is the differences of the row above, one entry shorter: 64−32 = 32, 127−64 = 63, 247−127 =
// 120. The last row is four 1s. The polynomial's "next" (127) and the rule's next values (128,
// 256, 512) are expected to differ.
TEST(CommandLineJson, ResultWithEverySection) {
    const TRun R = RunCli({"--json", "-dr", "1", "2", "4", "8", "16", "32", "64"});
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Err, "");
    const std::vector<TJson> Objects = JsonLines(R.Out);
    // JsonLines already fails the test on any line that is not JSON; one sequence as arguments
    // must give exactly one line.
    ASSERT_EQ(Objects.size(), 1U);
    EXPECT_EQ(Objects[0], TJson::parse(R"json({
        "values": [1, 2, 4, 8, 16, 32, 64],
        "formula": "F(X) = +1/720*X^6 -1/48*X^5 +23/144*X^4 -9/16*X^3 +241/180*X^2 -11/12*X +1",
        "coefficients": ["1/720", "-1/48", "23/144", "-9/16", "241/180", "-11/12", "1"],
        "next": "127",
        "differences": [["1", "2", "4", "8", "16", "32", "64", "127", "247", "466"],
                        ["1", "2", "4", "8", "16", "32", "63", "120", "219"],
                        ["1", "2", "4", "8", "16", "31", "57", "99"],
                        ["1", "2", "4", "8", "15", "26", "42"],
                        ["1", "2", "4", "7", "11", "16"],
                        ["1", "2", "3", "4", "5"],
                        ["1", "1", "1", "1"]],
        "rule": {"formula": "F(X) = 2*F(X-1)",
                 "initial": ["1"],
                 "closed_form": "F(X) = 2^(X-1)",
                 "next": ["128", "256", "512"],
                 "text": ["Einfachere Regel: F(X) = 2*F(X-1), F(1) = 1",
                          "Nach dieser Regel geht es weiter mit 128, 256, 512",
                          "Geschlossene Form: F(X) = 2^(X-1)"]},
        "near": null
})json"));
}

// The rule object of each kind of family: initial values as many as the formula reaches back (none
// for a closed form), a closed form where there is one, exact next values, fractions included.
struct TJsonRuleCase {
    // Becomes the suffix of the test's name through the name generator of the instantiation below.
    const char* Name;
    // The values, one argument each, placed after "--json -r".
    std::vector<std::string_view> Fields;
    // The JSON text that the "rule" member of the answer must equal.
    const char* Rule;
};

class JsonRuleTable : public testing::TestWithParam<TJsonRuleCase> {};

// Only the "rule" member is compared here; the rest of the object is covered by the other tests.
TEST_P(JsonRuleTable, GivesTheRuleAsData) {
    std::vector<std::string_view> Arguments{"--json", "-r"};
    Arguments.insert(Arguments.end(), GetParam().Fields.begin(), GetParam().Fields.end());
    const TRun R = RunCli(Arguments);
    EXPECT_EQ(R.Status, 0);
    const std::vector<TJson> Objects = JsonLines(R.Out);
    ASSERT_EQ(Objects.size(), 1U);
    // at() throws if "rule" is missing, which gtest reports as a failure of this case.
    EXPECT_EQ(Objects[0].at("rule"), TJson::parse(GetParam().Rule));
}

// The expected next values can be traced from each formula. PowerPlusSquare gives 2^8+64 = 320,
// 2^9+81 = 593, 2^10+100 = 1124, with no initial values since the form is closed. TwoSteps gives
// 36+2 = 38 at X=8, 2·38 = 76 at X=9 and 78 at X=10. Interleaved gives F(6)+10 = 40, F(7)+1 = 5
// and 40+10 = 50. Halving shows that the next values stay exact fractions.
INSTANTIATE_TEST_SUITE_P(
    Families, JsonRuleTable,
    testing::Values(TJsonRuleCase{"Fibonacci", {"1", "1", "2", "3", "5", "8", "13"}, R"json({
            "formula": "F(X) = F(X-1) + F(X-2)", "initial": ["1", "1"], "closed_form": null,
            "next": ["21", "34", "55"],
            "text": ["Einfachere Regel: F(X) = F(X-1) + F(X-2), F(1) = 1, F(2) = 1",
                     "Nach dieser Regel geht es weiter mit 21, 34, 55"]})json"},
                    TJsonRuleCase{"Halving", {"64", "32", "16", "8", "4", "2", "1"}, R"json({
            "formula": "F(X) = 1/2*F(X-1)", "initial": ["64"], "closed_form": null,
            "next": ["1/2", "1/4", "1/8"],
            "text": ["Einfachere Regel: F(X) = 1/2*F(X-1), F(1) = 64",
                     "Nach dieser Regel geht es weiter mit 1/2, 1/4, 1/8"]})json"},
                    TJsonRuleCase{"PowerPlusSquare", {"3", "8", "17", "32", "57", "100", "177"}, R"json({
            "formula": "F(X) = 2^X + X^2", "initial": [], "closed_form": "F(X) = 2^X + X^2",
            "next": ["320", "593", "1124"],
            "text": ["Einfachere Regel: F(X) = 2^X + X^2",
                     "Nach dieser Regel geht es weiter mit 320, 593, 1124"]})json"},
                    TJsonRuleCase{"TwoSteps", {"1", "3", "6", "8", "16", "18", "36"}, R"json({
            "formula": "F(X) = F(X-1) + 2 für gerade X, 2*F(X-1) für ungerade X", "initial": ["1"],
            "closed_form": null, "next": ["38", "76", "78"],
            "text": ["Einfachere Regel: F(X) = F(X-1) + 2 für gerade X, 2*F(X-1) für ungerade X, F(1) = 1",
                     "Kurz: abwechselnd +2 und ·2",
                     "Nach dieser Regel geht es weiter mit 38, 76, 78"]})json"},
                    TJsonRuleCase{"Interleaved", {"1", "10", "2", "20", "3", "30", "4"}, R"json({
            "formula": "F(X) = F(X-2) + 1 für ungerade X, F(X-2) + 10 für gerade X", "initial": ["1", "10"],
            "closed_form": null, "next": ["40", "5", "50"],
            "text": ["Einfachere Regel: F(X) = F(X-2) + 1 für ungerade X, F(X-2) + 10 für gerade X, F(1) = 1, F(2) = 10",
                     "Kurz: im Wechsel 1, 2, 3, … und 10, 20, 30, …",
                     "Nach dieser Regel geht es weiter mit 40, 5, 50"]})json"}),
    [](const testing::TestParamInfo<TJsonRuleCase>& Info) { return std::string(Info.param.Name); });

// Without -d and -r their members are left out; zero coefficients are there, so that the list
// has one entry per power; a polynomial without a rule has null.
TEST(CommandLineJson, MembersFollowTheFlags) {
    // The output is compared byte for byte, so member order and compact form count, and no
    // "differences", "rule", "near" or "checks" may appear. With eight squares, "coefficients"
    // runs from power 7 down to power 0; only index 5, that is power 8−1−5 = 2, is "1". "next" is
    // 9² = 81.
    const TRun Plain = RunCli({"--json", "1", "4", "9", "16", "25", "36", "49", "64"});
    EXPECT_EQ(Plain.Status, 0);
    EXPECT_EQ(Plain.Out, R"({"values":[1,4,9,16,25,36,49,64],"formula":"F(X) = +1*X^2",)"
                         R"("coefficients":["0","0","0","0","0","1","0","0"],"next":"81"})"
                         "\n");
    // The flags come in either order. No rule is expected for these values, so "rule" is present
    // but null, and without -d there is no "differences" member at all.
    const TRun WithRule = RunCli({"-r", "--json", "1", "2", "4", "8", "10", "20", "40"});
    const std::vector<TJson> Objects = JsonLines(WithRule.Out);
    ASSERT_EQ(Objects.size(), 1U);
    EXPECT_TRUE(Objects[0].at("rule").is_null());
    EXPECT_FALSE(Objects[0].contains("differences"));
    EXPECT_EQ(Objects[0].at("next"), "1");
}

// A batch of four lines: too few fields, 1009 tab-separated values (one past 1008), a non-number
// in field 2, and a valid list separated by spaces. Each line must still get its own object, in
// input order.
TEST(CommandLineJson, BatchAnswersEveryLineWithAnObject) {
    const TRun R = RunCli({"--batch", "--json"}, "1\t2\n" + Counting(1009, "\t") +
                                                     "\n"
                                                     "1\tx\t3\t4\t5\t6\t7\n"
                                                     "1 2 3 4 5 6 7\n");
    // Status 1 because at least one line was refused, even though the last line is answered
    // normally.
    EXPECT_EQ(R.Status, 1);
    // Only the first two refusals are expected on stderr, each prefixed with its line number; the
    // "x" line is reported only in its JSON object.
    EXPECT_EQ(R.Err,
              "zelvanor-cli: Zeile 1: Zelvanor rechnet mit sieben oder acht Werten, hier sind es 2.\n"
              "zelvanor-cli: Zeile 2: mehr als 1008 Werte\n");
    const std::vector<TJson> Objects = JsonLines(R.Out);
    ASSERT_EQ(Objects.size(), 4U);
    // "field" is 1-based: "1\t2" has no third field. For too many fields, no single field is at
    // fault, so it is null.
    EXPECT_EQ(Objects[0], TJson::parse(R"({"error": "Feld Nr. 3 ist leer!", "field": 3})"));
    EXPECT_EQ(Objects[1], TJson::parse(R"({"error": "Zu viele Felder!", "field": null})"));
    EXPECT_EQ(Objects[2], TJson::parse(R"({"error": "Ganze Zahl eingeben!", "field": 2})"));
    EXPECT_EQ(Objects[3].at("formula"), "F(X) = +1*X");
}

// With -r or -k, "near" is the pattern that all values but one fit, or null.
TEST(CommandLineJson, NearPattern) {
    // Args follow "--json"; Near is the JSON text that the "near" member must equal.
    struct TCase {
        std::vector<std::string_view> Args;
        const char* Near;
    };
    // The first case breaks the pattern only at the 1-based position 9 (520 given, 512 expected).
    // The second breaks the rule 2·F(X−1)−1 only at position 6, where 2·33−1 = 65 but 66 is given.
    // The third fits the rule everywhere, so "near" is null.
    for (const TCase& Case : std::vector<TCase>{
             {{"-k", "2", "4", "8", "16", "32", "64", "128", "256", "520", "1024"},
              R"({"kind": "known", "at": 9, "given": 520, "pattern": 512, "oeis": "A000079", "name": "Zweierpotenzen",
                  "text": "Bis auf F(9) die Folge \u201eZweierpotenzen\u201c: dort st\u00fcnde 512, nicht 520. Ein Tippfehler?"})"},
             {{"-r", "3", "5", "9", "17", "33", "66", "129", "257"},
              R"({"kind": "rule", "at": 6, "given": 66, "pattern": 65, "formula": "F(X) = 2*F(X-1) - 1",
                  "text": "Bis auf F(6) die Regel F(X) = 2*F(X-1) - 1: dort st\u00fcnde 65, nicht 66. Ein Tippfehler?"})"},
             {{"-r", "3", "5", "9", "17", "33", "65", "129", "257"}, "null"}}) {
        std::vector<std::string_view> Args{"--json"};
        Args.insert(Args.end(), Case.Args.begin(), Case.Args.end());
        const TRun Run = RunCli(Args);
        ASSERT_EQ(Run.Status, 0);
        // at(0) throws if no line came out; the streamed text names the failing case.
        EXPECT_EQ(JsonLines(Run.Out).at(0).at("near"), TJson::parse(Case.Near)) << Case.Near;
    }
    // With -d alone, neither -r nor -k, "near" is left out altogether rather than set to null.
    EXPECT_FALSE(JsonLines(RunCli({"--json", "-d", "1", "2", "4", "8", "16", "32", "65"}).Out).at(0).contains("near"));
}

// Check values give "checks"; a named sequence says whether it comes through a transform.
TEST(CommandLineJson, ChecksAndTransforms) {
    // Twenty values: the first eight are fields and the other twelve are check values. Fitted to
    // the first eight, the polynomial misses already at position 9 and hits none, while the rule
    // hits all twelve. "next_at" is 8+12+1 = 21.
    const TRun Fibonacci = RunCli({"--json", "-rk", "1",   "1",   "2",   "3",   "5",   "8",    "13",   "21",   "34",
                                   "55",     "89",  "144", "233", "377", "610", "987", "1597", "2584", "4181", "6765"});
    ASSERT_EQ(Fibonacci.Status, 0);
    const TJson Object = JsonLines(Fibonacci.Out).at(0);
    EXPECT_EQ(Object.at("checks"), TJson::parse(R"({"values": ["34", "55", "89", "144", "233", "377", "610", "987",
        "1597", "2584", "4181", "6765"], "formula": {"hits": 0, "first_miss": 9},
        "rule": {"hits": 12, "first_miss": null}, "next_at": 21})"));
    ASSERT_EQ(Object.at("known").size(), 1U);
    // A null "transform" means the known sequence matched the values directly.
    EXPECT_EQ(Object.at("known").at(0).at("transform"), nullptr);
    // Without the rule worked out, the checks have none.
    const TRun Plain = RunCli({"--json", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    // Nine values give one check value even without -r, and the member "rule" inside "checks" is
    // then null.
    EXPECT_EQ(JsonLines(Plain.Out).at(0).at("checks").at("rule"), nullptr);
    // Seven values leave no check values, so "checks" is absent.
    EXPECT_FALSE(JsonLines(RunCli({"--json", "1", "2", "3", "4", "5", "6", "7"}).Out).at(0).contains("checks"));
    // Each case expects a different transform description: a constant "c" of "1", a factor "k" of
    // "2", and the partial sums.
    for (const auto& [Values, Transform] : std::vector<std::pair<std::vector<std::string_view>, std::string>>{
             {{"-k", "3", "4", "6", "8", "12", "14", "18"}, R"({"kind": "plus", "c": "1"})"},
             {{"-k", "4", "6", "10", "14", "22", "26", "34"}, R"({"kind": "times", "k": "2"})"},
             {{"-k", "2", "5", "10", "17", "28", "41", "58"}, R"({"kind": "partial_sums"})"}}) {
        std::vector<std::string_view> Args{"--json"};
        Args.insert(Args.end(), Values.begin(), Values.end());
        const TJson Known = JsonLines(RunCli(Args).Out).at(0).at("known");
        // Only the first entry of "known" is compared; the assertion guards that at(0).
        ASSERT_FALSE(Known.empty()) << Transform;
        EXPECT_EQ(Known.at(0).at("transform"), TJson::parse(Transform));
    }
}

// Over a family of lines of 9 to 60 random values, tab lines and lists alike: the first eight are
// the fields and the rest, in order, the check values, with the polynomial counted against them as
// the scheme of the eight continues.
TEST(CommandLineJson, LinesBeyondTheEighthValueGiveCheckValues) {
    // The fixed seed makes the same 120 lines come out on every run.
    std::mt19937 Random(1218);
    std::uniform_int_distribution<std::int32_t> Value(-100000, 100000);
    std::string Input;
    std::vector<std::vector<std::int32_t>> Lines;
    for (int Line = 0; Line < 120; ++Line) {
        // Random() % 52 lies in 0..51, so Count lies in 9..60 and every line has at least one
        // check value.
        const std::size_t Count = 9 + Random() % 52;
        std::vector<std::int32_t> Values(Count);
        for (std::int32_t& V : Values) {
            V = Value(Random);
        }
        // Every other line's check values are the polynomial's own continuation: 1 .. 8 squared on.
        if (Line % 2 == 1) {
            // Odd lines are replaced by 1, 4, 9, …, Count², so the X² found from the first eight
            // values predicts every check value.
            for (std::size_t i = 0; i < Count; ++i) {
                Values[i] = static_cast<std::int32_t>((i + 1) * (i + 1));
            }
        }
        // Separators cycle with Line % 3 while the squares follow Line % 2, so all six pairings
        // occur within the 120 lines.
        const char* Separator = Line % 3 == 0 ? "\t" : Line % 3 == 1 ? ", " : " ";
        for (std::size_t i = 0; i < Count; ++i) {
            Input.append(i == 0 ? "" : Separator).append(std::to_string(Values[i]));
        }
        Input.push_back('\n');
        Lines.push_back(std::move(Values));
    }
    const TRun R = RunCli({"--batch", "--json"}, Input);
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Err, "");
    const std::vector<TJson> Objects = JsonLines(R.Out);
    ASSERT_EQ(Objects.size(), Lines.size());
    for (std::size_t L = 0; L < Lines.size(); ++L) {
        const TJson& Checks = Objects[L].at("checks");
        std::vector<std::string> Wanted;
        // The check values are every value after the eighth, in input order, as decimal strings.
        for (std::size_t i = 8; i < Lines[L].size(); ++i) {
            Wanted.push_back(std::to_string(Lines[L][i]));
        }
        EXPECT_EQ(Checks.at("values"), TJson(Wanted)) << L;
        // However long the line, "values" holds only the eight fields.
        EXPECT_EQ(Objects[L].at("values").size(), 8U) << L;
        // No -r was given, so no rule is counted.
        EXPECT_EQ(Checks.at("rule"), nullptr) << L;
        if (L % 2 == 1) {
            // On a squares line every check value is a hit.
            EXPECT_EQ(Checks.at("formula").at("hits"), Wanted.size()) << L;
            EXPECT_EQ(Checks.at("formula").at("first_miss"), nullptr) << L;
        } else {
            // The first check value is the scheme's continuation or the first miss.
            const bool FirstHit = Objects[L].at("next") == Wanted.front();
            // On a random line, "first_miss" is 9 (the first check value) exactly when that value
            // differs from the polynomial's "next".
            EXPECT_EQ(Checks.at("formula").at("first_miss") == 9, !FirstHit) << L;
        }
    }
}

// A byte that is not UTF-8 inside a trailing note must be refused with an answer that is still
// valid JSON, and the next line must still be answered.
TEST(CommandLineJson, RefusalOfALineThatIsNotUtf8IsStillJson) {
    const TRun R = RunCli({"--batch", "--json"}, "1 2 4 8 10 20 40 (\xFF 80)\n1 2 3 4 5 6 7\n");
    EXPECT_EQ(R.Status, 1);
    const std::vector<TJson> Objects = JsonLines(R.Out);
    ASSERT_EQ(Objects.size(), 2U);
    // The invalid byte comes back as U+FFFD inside the quoted note.
    EXPECT_EQ(Objects[0].at("error"),
              "In \u201e(\uFFFD 80)\u201c am Ende steht eine Zahl: ein Wert oder eine Anmerkung?");
    EXPECT_EQ(Objects[1].at("formula"), "F(X) = +1*X");
}

// In JSON too every line gets its answer: a blank or comment line the comment that holds it.
TEST(CommandLineJson, CommentAndBlankLinesAreCommentObjects) {
    // A comment line, a blank line and a values line ending in a comment. Status 0 shows that
    // neither of the first two counts as a refusal.
    const TRun R = RunCli({"--batch", "--json"}, "# Quadrate\n\n1 4 9 16 25 36 49 # bis 7\n");
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Err, "");
    const std::vector<TJson> Objects = JsonLines(R.Out);
    ASSERT_EQ(Objects.size(), 3U);
    // The comment object holds the whole line, "#" included; a blank line gives an empty string.
    EXPECT_EQ(Objects[0], TJson::parse(R"({"comment": "# Quadrate"})"));
    EXPECT_EQ(Objects[1], TJson::parse(R"({"comment": ""})"));
    EXPECT_EQ(Objects[2].at("formula"), "F(X) = +1*X^2");
}

// The coefficient texts of a result line, by power: "F(X) = +1*X^2+3" gives {2: "1", 0: "3"}.
std::map<int, std::string> CoefficientsOfLine(std::string_view Line) {
    // Example: "F(X) = +1/720*X^6 -1/48*X^5 … -11/12*X +1" gives {6: "1/720", 5: "-1/48", …, 1:
    // "-11/12", 0: "1"}. "F(X) = 0" gives an empty map.
    std::map<int, std::string> Coefficients;
    const std::string_view Start = "F(X) = ";
    EXPECT_TRUE(Line.starts_with(Start)) << Line;
    Line.remove_prefix(Start.size());
    if (Line == "0") {
        return Coefficients;
    }
    while (!Line.empty()) {
        EXPECT_TRUE(Line.front() == '+' || Line.front() == '-') << Line;
        // A term ends at the next sign after its own leading sign, or at the end of the line.
        const std::size_t End = std::min(Line.find_first_of("+-", 1), Line.size());
        std::string_view Term = Line.substr(0, End);
        Line.remove_prefix(End);
        // Drops the space before the next term, so "+1/720*X^6 " becomes "+1/720*X^6".
        while (Term.ends_with(' ')) {
            Term.remove_suffix(1);
        }
        int Power = 0;
        const std::size_t Times = Term.find("*X");
        if (Times != std::string_view::npos) {
            // A bare "*X" is power 1; otherwise Times+3 skips "*X^", so "*X^4" gives 4.
            Power = Term.substr(Times) == "*X" ? 1 : std::stoi(std::string(Term.substr(Times + 3)));
            Term = Term.substr(0, Times);
        }
        // A leading '+' is dropped and a '-' is kept, matching the strings of "coefficients".
        Coefficients[Power] = std::string(Term.front() == '+' ? Term.substr(1) : Term);
    }
    return Coefficients;
}

// A line ending in a tab yields no empty last piece, and an empty line yields no pieces.
std::vector<std::string> SplitAtTabs(const std::string& Line) {
    std::vector<std::string> Pieces;
    std::istringstream Stream(Line);
    for (std::string Piece; std::getline(Stream, Piece, '\t');) {
        Pieces.push_back(Piece);
    }
    return Pieces;
}

// Seven and eight full-range values, with a few rules, lists and bad lines among them.
std::string MixedBatch() {
    // Fixed lines first: rules, lists, a zero line, too few fields, a non-number, nine values (one
    // check value) and the int32 extremes alternating.
    std::string Input =
        "1\t2\t4\t8\t16\t32\t64\n1\t1\t2\t3\t5\t8\t13\n1\t2\t6\t24\t120\t720\t5040\n"
        "1\t1\t1\t3\t5\t9\t17\t31\n1\t1\t2\t5\t14\t42\t132\n0\t0\t0\t0\t0\t0\t0\n"
        "1 2 4 8 10 20 40\n-5, -3, -1, 1, 3, 5, 7\n1\t2\n1\tx\t3\t4\t5\t6\t7\n1 2 3 4 5 6 7 8 9\n"
        "3 8 17 32 57 100 177\n1 3 6 8 16 18 36\n1 10 2 20 3 30 4\n1 5 2 15 4 45 8\n64 -96 144 -216 324 -486 729\n"
        "2147483647\t-2147483648\t2147483647\t-2147483648\t2147483647\t-2147483648\t2147483647\t-2147483648\n";
    // Then 200 random lines over the full int32 range, alternating eight and seven values, from a
    // fixed seed.
    std::mt19937 Random(29);
    std::uniform_int_distribution<std::int32_t> Value(std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max());
    for (int Line = 0; Line < 200; ++Line) {
        const int N = Line % 2 == 0 ? 8 : 7;
        for (int i = 0; i < N; ++i) {
            Input.append(i == 0 ? "" : "\t").append(std::to_string(Value(Random)));
        }
        Input.push_back('\n');
    }
    return Input;
}

// The JSON form says in numbers what the text form says in lines: each object is checked against
// the text that the same line gives without --json.
TEST(CommandLineJson, NumbersEqualTheTextForm) {
    // Two runs on the same input: text with separate -d -r, and JSON with the cluster -dr. Status
    // and stderr must agree.
    const std::string Input = MixedBatch();
    const TRun Text = RunCli({"--batch", "-d", "-r"}, Input);
    const TRun Json = RunCli({"--batch", "--json", "-dr"}, Input);
    EXPECT_EQ(Json.Status, Text.Status);
    EXPECT_EQ(Json.Err, Text.Err);
    std::vector<std::string> Lines;
    std::istringstream TextLines(Text.Out);
    for (std::string Line; std::getline(TextLines, Line);) {
        Lines.push_back(Line);
    }
    std::size_t At = 0;
    // Past the end it returns "(none)", so a text output that is too short fails a comparison
    // instead of indexing out of range.
    const auto NextLine = [&Lines, &At]() -> std::string { return At < Lines.size() ? Lines[At++] : "(none)"; };
    const std::vector<TJson> Objects = JsonLines(Json.Out);
    for (const TJson& Object : Objects) {
        // A refused line takes exactly one text line, equal to its JSON error.
        if (Object.contains("error")) {
            EXPECT_EQ(NextLine(), Object.at("error"));
            continue;
        }
        EXPECT_EQ(NextLine(), "Ergebnis:");
        const std::string Formula = NextLine();
        EXPECT_EQ(Formula, Object.at("formula"));
        const TJson& Coefficients = Object.at("coefficients");
        // N is the number of fields (seven or eight here), and "coefficients" has one entry per
        // power from N−1 down to 0.
        const auto N = static_cast<int>(Coefficients.size());
        ASSERT_EQ(Object.at("values").size(), Coefficients.size());
        const std::map<int, std::string> InLine = CoefficientsOfLine(Formula);
        for (int k = 0; k < N; ++k) {
            // Entry k belongs to power N−1−k; for N = 7, k = 0 is power 6. Powers missing from the
            // text line must be "0" in the JSON.
            const auto Found = InLine.find(N - 1 - k);
            EXPECT_EQ(Coefficients[k], Found == InLine.end() ? "0" : Found->second)
                << Formula << " power " << N - 1 - k;
        }
        EXPECT_EQ(NextLine(), "Differenzen:");
        for (const TJson& Row : Object.at("differences")) {
            // Each text row starts with a label before its first tab, which is dropped before
            // comparing with the JSON row.
            std::vector<std::string> Entries = SplitAtTabs(NextLine());
            ASSERT_FALSE(Entries.empty());
            Entries.erase(Entries.begin());
            EXPECT_EQ(TJson(Entries), Row);
        }
        const TJson& Top = Object.at("differences").at(0);
        // The top row must begin with the fields themselves, as the int32 values print.
        for (int i = 0; i < N; ++i) {
            EXPECT_EQ(Top[i], std::to_string(Object.at("values")[i].get<std::int32_t>()));
        }
        // The scheme goes on right after the fields; "next" after the last value given.
        if (Object.contains("checks")) {
            // The scheme runs on through the check values, so "next_at" is N + checks + 1; for the
            // nine-value line that is 8+1+1 = 10.
            EXPECT_EQ(Object.at("checks").at("next_at"),
                      N + static_cast<int>(Object.at("checks").at("values").size()) + 1);
        } else {
            // Without check values, the first continued entry of the top row is "next".
            EXPECT_EQ(Top[N], Object.at("next"));
        }
        EXPECT_EQ(NextLine(), "Newton-Form:");
        // The Newton form line is taken and left unchecked.
        NextLine();
        if (Object.at("rule").is_null()) {
            EXPECT_EQ(NextLine(), "Keine einfachere Regel gefunden.");
        } else {
            const TJson& Rule = Object.at("rule");
            // The first line is the formula and its initial values, the next-values line the
            // exact next values.
            std::string First = "Einfachere Regel: " + Rule.at("formula").get<std::string>();
            for (std::size_t i = 0; i < Rule.at("initial").size(); ++i) {
                First += ", F(" + std::to_string(i + 1) + ") = " + Rule.at("initial")[i].get<std::string>();
            }
            EXPECT_EQ(Rule.at("text").at(0), First);
            std::string Next = "Nach dieser Regel geht es weiter mit ";
            for (const TJson& Value : Rule.at("next")) {
                // The address comparison with back() leaves the comma off after the last value.
                Next += Value.get<std::string>() + (&Value == &Rule.at("next").back() ? "" : ", ");
            }
            // The next-values line may sit at any position, since a line such as "Kurz: …" can
            // come before it.
            EXPECT_NE(std::find(Rule.at("text").begin(), Rule.at("text").end(), TJson(Next)), Rule.at("text").end())
                << Next;
            // Every line of "text" must appear in the text form, in the same order.
            for (const TJson& RuleLine : Rule.at("text")) {
                EXPECT_EQ(NextLine(), RuleLine);
            }
        }
        if (Object.contains("checks")) {
            const TJson& Checks = Object.at("checks");
            const std::string CheckLine = NextLine();
            // Lines with check values add one more line to the text form, starting with
            // "Prüfwert".
            EXPECT_TRUE(CheckLine.starts_with("Pr\u00fcfwert")) << CheckLine;
            // The line names the rule as hitting where the JSON has a rule's count.
            EXPECT_EQ(CheckLine.find("Regel") != std::string::npos, !Checks.at("rule").is_null()) << CheckLine;
            EXPECT_EQ(CheckLine.find("Formel weicht") != std::string::npos,
                      !Checks.at("formula").at("first_miss").is_null())
                << CheckLine;
        }
    }
    // Every line of the text form must have been matched against the JSON.
    EXPECT_EQ(At, Lines.size());
    // The batch has one answer per line, and the text form as many answers.
    EXPECT_EQ(Objects.size(), static_cast<std::size_t>(std::count(Input.begin(), Input.end(), '\n')));
}

}  // namespace
