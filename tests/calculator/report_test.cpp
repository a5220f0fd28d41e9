// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/Platform.h"
#include "calculator/Report.h"

namespace {

using Zelvanor2Impl1::TFieldMention;
using Zelvanor2Impl1::TProblem;

// Report is brace-initialised as {problem, field number}, and ResultTooLarge gives no field. The
// two texts are the message under each TFieldMention.
struct TTextCase {
    const char* Name;
    Zelvanor2Impl1::TReport Report;
    const char* WindowWording;
    const char* WithField;
};

class ReportText : public testing::TestWithParam<TTextCase> {};

// The cases show that only NotAWholeNumber differs between the two mentions: WithField appends the
// field in parentheses, while EmptyField names the field in both.
TEST_P(ReportText, NamesTheFieldAsAsked) {
    EXPECT_EQ(Zelvanor2Impl1::MessageText(GetParam().Report, TFieldMention::WindowWording), GetParam().WindowWording);
    EXPECT_EQ(Zelvanor2Impl1::MessageText(GetParam().Report, TFieldMention::WithField), GetParam().WithField);
}

// Fields 3, 7 and 8 are called "Feld Nr.", while 9 and 12 are called check values F(9) and F(12).
// The "Pr\xC3\xBC" literal is split so that the following "f" is not read as part of the hex
// escape.
INSTANTIATE_TEST_SUITE_P(
    Problems, ReportText,
    testing::Values(TTextCase{"EmptyField", {TProblem::EmptyField, 7}, "Feld Nr. 7 ist leer!", "Feld Nr. 7 ist leer!"},
                    TTextCase{"NotAWholeNumber",
                              {TProblem::NotAWholeNumber, 3},
                              "Ganze Zahl eingeben!",
                              "Ganze Zahl eingeben! (Feld Nr. 3)"},
                    TTextCase{"ResultTooLarge", {TProblem::ResultTooLarge}, "Ergebnis zu groß!", "Ergebnis zu groß!"},
                    TTextCase{"EmptyCheckValue",
                              {TProblem::EmptyField, 9},
                              "Pr\xC3\xBC"
                              "fwert F(9) ist leer!",
                              "Pr\xC3\xBC"
                              "fwert F(9) ist leer!"},
                    TTextCase{"CheckValueNotWhole",
                              {TProblem::NotAWholeNumber, 12},
                              "Ganze Zahl eingeben!",
                              "Ganze Zahl eingeben! (Pr\xC3\xBC"
                              "fwert F(12))"}),
    [](const testing::TestParamInfo<TTextCase>& Info) { return std::string(Info.param.Name); });

// A field that only shows a text.
class TShownText : public Zelvanor2Impl1::TEditField {
public:
    // Text returns a non-owning view of Shown. The texts here are views of string literals, so
    // they outlive the test.
    [[nodiscard]] std::string_view Text() const override { return Shown; }
    // No case checks focus, so setting it does nothing.
    void SetFocus() override {}
    std::string_view Shown;
};

struct TNoteCase {
    const char* Name;
    Zelvanor2Impl1::TReport Report;
    std::vector<std::string_view> Texts;  // the first fields'; the rest are empty
    const char* Note;
};

class ReportNote : public testing::TestWithParam<TNoteCase> {};

TEST_P(ReportNote, SaysWhatTheMessageDoesNot) {
    // Fields holds pointers into Shown, which therefore must stay in scope until MessageNote
    // returns.
    std::array<TShownText, Zelvanor2Impl1::FieldCount> Shown;
    std::array<Zelvanor2Impl1::TEditField*, Zelvanor2Impl1::FieldCount> Fields{};
    for (std::size_t i = 0; i < Shown.size(); ++i) {
        // Fields beyond the case's texts read as empty.
        Shown[i].Shown = i < GetParam().Texts.size() ? GetParam().Texts[i] : std::string_view();
        Fields[i] = &Shown[i];
    }
    EXPECT_EQ(Zelvanor2Impl1::MessageNote(GetParam().Report, Fields), GetParam().Note);
}

// For EmptyField, a note counts the filled values only when no filled field follows the empty one
// among the first seven. "Gap" and "GapBeforeTheSeventh" get no note, and
// "SeventhEmptyBeforeTheEighth" counts 6. NotAWholeNumber gets a note for a decimal comma or a
// trailing blank, but none for a word.
INSTANTIATE_TEST_SUITE_P(
    Problems, ReportNote,
    testing::Values(TNoteCase{"TooFewValues",
                              {TProblem::EmptyField, 4},
                              {"1", "2", "3"},
                              "Zelvanor rechnet mit sieben oder acht Werten, hier sind es 3."},
                    TNoteCase{"NoValue",
                              {TProblem::EmptyField, 1},
                              {},
                              "Zelvanor rechnet mit sieben oder acht Werten, hier sind es 0."},
                    // The eighth field is a value of its own, not one of the seven a calculation needs.
                    TNoteCase{"SeventhEmptyBeforeTheEighth",
                              {TProblem::EmptyField, 7},
                              {"1", "2", "3", "4", "5", "6", "", "8"},
                              "Zelvanor rechnet mit sieben oder acht Werten, hier sind es 6."},
                    TNoteCase{"Gap", {TProblem::EmptyField, 2}, {"1", "", "3"}, ""},
                    TNoteCase{"GapBeforeTheSeventh", {TProblem::EmptyField, 6}, {"1", "2", "3", "4", "5", "", "7"}, ""},
                    TNoteCase{"Decimal",
                              {TProblem::NotAWholeNumber, 2},
                              {"1", "2,5", "3", "4", "5", "6", "7"},
                              "In Feld Nr. 2 steht eine Dezimalzahl: Zelvanor rechnet mit ganzen Zahlen."},
                    TNoteCase{"TrailingBlank",
                              {TProblem::NotAWholeNumber, 8},
                              {"1", "2", "3", "4", "5", "6", "7", "8 "},
                              "In Feld Nr. 8 steht am Ende ein Leerzeichen."},
                    TNoteCase{"Word", {TProblem::NotAWholeNumber, 1}, {"eins", "2", "3", "4", "5", "6", "7"}, ""},
                    TNoteCase{"ResultTooLarge", {TProblem::ResultTooLarge}, {"1", "2", "3", "4", "5", "6", "7"}, ""}),
    [](const testing::TestParamInfo<TNoteCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
