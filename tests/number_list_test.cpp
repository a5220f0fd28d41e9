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
                    TListCase{"semicolons", "1;2;4", {"1", "2", "4"}},
                    TListCase{"blanks", "1 2 4 8", {"1", "2", "4", "8"}},
                    TListCase{"spreadsheet row", "1\t2\t4\r\n", {"1", "2", "4"}},
                    TListCase{"spreadsheet column", "1\n2\n4\n", {"1", "2", "4"}},
                    TListCase{"texts as typed", "$FF, -5,x1f, +7", {"$FF", "-5", "x1f", "+7"}},
                    TListCase{"other text is a piece", "1.5 zwei\u00a03", {"1.5", "zwei\u00a03"}}),
    CaseName);

// A comma is a separator only in a text without semicolons, tabs and line breaks.
INSTANTIATE_TEST_SUITE_P(
    DecimalCommas, NumberListTable,
    testing::Values(TListCase{"with semicolons", "1,5; 2,5", {"1,5", "2,5"}},
                    TListCase{"with tabs", "1,5\t2,5", {"1,5", "2,5"}},
                    TListCase{"with line breaks", "1,5\r\n-2,25\r\n", {"1,5", "-2,25"}},
                    TListCase{"texts as typed beside a semicolon", "$FF, -5,x1f;+7", {"$FF,", "-5,x1f", "+7"}},
                    TListCase{"a cell and its line break", "1,5\n", {"1,5"}},
                    TListCase{"commas alone separate", "1,5 2,5", {"1", "5", "2", "5"}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(EmptyCells, NumberListTable,
                         testing::Values(TListCase{"two tabs", "1\t\t3", {"1", "", "3"}},
                                         TListCase{"two semicolons", "1;2;;4", {"1", "2", "", "4"}},
                                         TListCase{"two commas", "1,,3", {"1", "", "3"}},
                                         TListCase{"two line breaks", "1\n\n3", {"1", "", "3"}},
                                         TListCase{"two CR LF", "1\r\n\r\n3", {"1", "", "3"}},
                                         TListCase{"blanks between two tabs", "1\t \t3", {"1", "", "3"}},
                                         TListCase{"blanks between two commas", "1, ,3", {"1", "", "3"}},
                                         TListCase{"two empty cells", "1\t\t\t4", {"1", "", "", "4"}}),
                         CaseName);

// Blanks are padding: a run of them is one separator, and beside another separator it is part of it.
INSTANTIATE_TEST_SUITE_P(Blanks, NumberListTable,
                         testing::Values(TListCase{"a run of blanks", "1   2", {"1", "2"}},
                                         TListCase{"around a comma", "1 , 2", {"1", "2"}},
                                         TListCase{"around a semicolon", "1 ; 2", {"1", "2"}},
                                         TListCase{"around a tab", "1 \t 2", {"1", "2"}},
                                         TListCase{"around a line break", "1 \r\n 2", {"1", "2"}},
                                         TListCase{"inside a cell", "1 2\t3", {"1", "2", "3"}}),
                         CaseName);

// Separators before the first and after the last piece, empty cells among them, separate nothing.
INSTANTIATE_TEST_SUITE_P(Ends, NumberListTable,
                         testing::Values(TListCase{"separators around", " ,1 ,2, ", {"1", "2"}},
                                         TListCase{"cells around", "; ;1;2; ;", {"1", "2"}},
                                         TListCase{"row with empty cells at its end", "1\t2\t\t\r\n", {"1", "2"}},
                                         TListCase{"row with an empty cell at its start", "\t1\t2", {"1", "2"}},
                                         TListCase{"column with empty lines at its end", "1\n2\n\n\n", {"1", "2"}}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(NoLists, NumberListTable,
                         testing::Values(TListCase{"empty", "", {}}, TListCase{"only separators", " ;\t\n", {}},
                                         TListCase{"only commas and blanks", " , ,", {}},
                                         TListCase{"one number", "40", {"40"}},
                                         TListCase{"one number and a line break", " 7\r\n", {"7"}},
                                         TListCase{"one number among empty cells", "\t\t7\t\t", {"7"}}),
                         CaseName);

}  // namespace
