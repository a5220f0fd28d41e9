// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "calculator/Report.h"

namespace {

using Zelvanor2Impl1::TFieldMention;
using Zelvanor2Impl1::TProblem;

// One problem together with its expected wording under each of the two TFieldMention modes.
struct TTextCase {
    const char* Name;
    Zelvanor2Impl1::TReport Report;
    const char* WindowWording;
    const char* WithField;
};

class ReportText : public testing::TestWithParam<TTextCase> {};

// Both modes are checked for every case. The table shows that only NotAWholeNumber gains "(Feld
// Nr. n)" under WithField. EmptyField already names its field in both modes. ResultTooLarge, built
// without a field number, reads the same either way.
TEST_P(ReportText, NamesTheFieldAsAsked) {
    EXPECT_EQ(Zelvanor2Impl1::MessageText(GetParam().Report, TFieldMention::WindowWording), GetParam().WindowWording);
    EXPECT_EQ(Zelvanor2Impl1::MessageText(GetParam().Report, TFieldMention::WithField), GetParam().WithField);
}

INSTANTIATE_TEST_SUITE_P(
    Problems, ReportText,
    testing::Values(TTextCase{"EmptyField", {TProblem::EmptyField, 7}, "Feld Nr. 7 ist leer!", "Feld Nr. 7 ist leer!"},
                    TTextCase{"NotAWholeNumber",
                              {TProblem::NotAWholeNumber, 3},
                              "Ganze Zahl eingeben!",
                              "Ganze Zahl eingeben! (Feld Nr. 3)"},
                    TTextCase{"ResultTooLarge", {TProblem::ResultTooLarge}, "Ergebnis zu groß!", "Ergebnis zu groß!"}),
    [](const testing::TestParamInfo<TTextCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
