// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "calculator/TextHost.h"

namespace {

using Zelvanor2Impl1::TTextHost;
using Strings = std::vector<std::string>;

// The fields' texts, what the result lines add to the text they go to, and the message.
struct TAnswerCase {
    Strings Fields;
    const char* Lines;
    const char* Message;
    const char* Name;
};

class TextHostAnswer : public testing::TestWithParam<TAnswerCase> {};

// A host that does not record keeps the lines after what the text held and the message, and logs
// nothing.
TEST_P(TextHostAnswer, KeepsLinesAndMessageWithoutALog) {
    std::string Text = "before\n";
    TTextHost Host(&Text);
    Host.SetTexts(GetParam().Fields);
    Host.Command.bRechneClick();
    EXPECT_EQ(Text, std::string("before\n") + GetParam().Lines);
    EXPECT_EQ(Host.Message(), GetParam().Message);
    EXPECT_TRUE(Host.Log.empty());
}

// Without a text for the lines, a host keeps only the message.
TEST_P(TextHostAnswer, KeepsOnlyTheMessageWithoutLines) {
    TTextHost Host(nullptr);
    Host.SetTexts(GetParam().Fields);
    Host.Command.bRechneClick();
    EXPECT_EQ(Host.Message(), GetParam().Message);
    EXPECT_EQ(Host.Command.Result().has_value(), !std::string_view(GetParam().Lines).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Examples, TextHostAnswer,
    testing::Values(TAnswerCase{{"1", "4", "9", "16", "25", "36", "49"}, "Ergebnis:\nF(X) = +1*X^2\n", "", "Squares"},
                    TAnswerCase{{"1", "1", "1", "1", "1", "1", "1", "1"}, "Ergebnis:\nF(X) = +1\n", "", "EightOnes"},
                    TAnswerCase{{"1", "2"}, "", "Feld Nr. 3 ist leer!", "EmptyField"},
                    TAnswerCase{{"1", "2", "x", "4", "5", "6", "7"}, "", "Ganze Zahl eingeben!", "NotANumber"}),
    [](const testing::TestParamInfo<TAnswerCase>& Info) { return std::string(Info.param.Name); });

// Each field moves the focus under its own number.
class TextHostFocus : public testing::TestWithParam<int> {};

TEST_P(TextHostFocus, NamesTheBadField) {
    const int Bad = GetParam();
    Strings Texts(Zelvanor2Impl1::FieldCount, "1");
    Texts[static_cast<std::size_t>(Bad - 1)] = "eins";
    TTextHost Host(nullptr, TTextHost::TLogging::Recording);
    Host.SetTexts(Texts);
    Host.Command.bRechneClick();
    EXPECT_EQ(Host.Log, (Strings{"message Ganze Zahl eingeben!", "focus " + std::to_string(Bad)}));
}

INSTANTIATE_TEST_SUITE_P(EveryField, TextHostFocus, testing::Range(1, Zelvanor2Impl1::FieldCount + 1));

// A host's own texts are copies: the texts they came from may go, and fewer texts empty the rest.
TEST(TextHostTexts, KeepsItsCopiesAndEmptiesTheRest) {
    TTextHost Host(nullptr);
    {
        const Strings Eight{"1", "2", "3", "4", "5", "6", "7", "8"};
        Host.SetTexts(Eight);
    }
    EXPECT_EQ(Host.Fields[7].Text(), "8");
    Host.SetTexts({"10", "20"});
    EXPECT_EQ(Host.Fields[0].Text(), "10");
    EXPECT_EQ(Host.Fields[1].Text(), "20");
    for (std::size_t i = 2; i < Host.Fields.size(); ++i) {
        EXPECT_TRUE(Host.Fields[i].Text().empty()) << "field " << i + 1;
    }
}

// A field may show a text its user keeps, as zelvanor-cli's fields show its lines.
TEST(TextHostTexts, ReadsTextsItDoesNotKeep) {
    const std::string Line = "1\t4\t9\t16\t25\t36\t49";
    std::string Text;
    TTextHost Host(&Text);
    std::string_view Rest = Line;
    for (std::size_t i = 0; i < 7; ++i) {
        const std::size_t Tab = Rest.find('\t');
        Host.Fields[i].Value = Rest.substr(0, Tab);
        Rest.remove_prefix(Tab == std::string_view::npos ? Rest.size() : Tab + 1);
    }
    Host.Command.bRechneClick();
    EXPECT_EQ(Text, "Ergebnis:\nF(X) = +1*X^2\n");
}

}  // namespace
