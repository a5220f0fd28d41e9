// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/NumberList.h"

namespace {

using Zelvanor2Impl1::SplitNumberList;

struct TListCase {
    const char* Name;
    std::string_view Text;
    std::vector<std::string_view> Pieces;
};

class NumberListTable : public testing::TestWithParam<TListCase> {};

std::string CaseName(const testing::TestParamInfo<TListCase>& Info) {
    std::string Name = Info.param.Name;
    std::replace(Name.begin(), Name.end(), ' ', '_');
    return Name;
}

TEST_P(NumberListTable, SplitsIntoNumberTexts) { EXPECT_EQ(SplitNumberList(GetParam().Text), GetParam().Pieces); }

INSTANTIATE_TEST_SUITE_P(
    Lists, NumberListTable,
    testing::Values(TListCase{"commas", "1, 2, 4, 8, 10, 20, 40", {"1", "2", "4", "8", "10", "20", "40"}},
                    TListCase{"semicolons", "1;2;;4", {"1", "2", "4"}},
                    TListCase{"blanks", "1 2 4 8", {"1", "2", "4", "8"}},
                    TListCase{"spreadsheet row", "1\t2\t4\r\n", {"1", "2", "4"}},
                    TListCase{"spreadsheet column", "1\n2\n4\n", {"1", "2", "4"}},
                    TListCase{"texts as typed", "$FF, -5,x1f;+7", {"$FF", "-5", "x1f", "+7"}},
                    TListCase{"other text is a piece", "1.5 zwei\u00a03", {"1.5", "zwei\u00a03"}},
                    TListCase{"separators around", " \t,1 ,2, ", {"1", "2"}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(NoLists, NumberListTable,
                         testing::Values(TListCase{"empty", "", {}}, TListCase{"only separators", " ,;\t\n", {}},
                                         TListCase{"one number", "40", {"40"}},
                                         TListCase{"one number and a line break", " 7\r\n", {"7"}}),
                         CaseName);

}  // namespace
