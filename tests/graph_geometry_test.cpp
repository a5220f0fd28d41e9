// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calculator/Analysis.h"
#include "calculator/GraphGeometry.h"
#include "tests/RecordingHost.h"

namespace {

using Zelvanor2Impl1::TBox;
using Zelvanor2Impl1::TGraphData;
using Zelvanor2Impl1::TGraphPoint;
using Zelvanor2Impl1::TGraphTexts;

struct TLayoutCase {
    const char* Name;
    double Width;
    double Height;
    double TitleHeight;
    double FooterHeight;
    // How many rows the legend of four entries, 120 wide each, takes.
    std::size_t LegendRows;
};

class GraphLayout : public testing::TestWithParam<TLayoutCase> {};

// The title, the plot, the legend and the footer, one below the other, each whole inside the
// picture, the title's and the legend's room taken from the plot.
TEST_P(GraphLayout, PartsLieWholeAndApart) {
    const TLayoutCase& C = GetParam();
    TGraphTexts Texts;
    Texts.TitleHeight = C.TitleHeight;
    Texts.LineHeight = 16;
    Texts.YLabelWidth = 60;
    Texts.LegendWidths = {120, 120, 120, 120};
    Texts.FooterHeight = C.FooterHeight;
    const auto Layout = Zelvanor2Impl1::LayOutGraph(C.Width, C.Height, Texts);
    const TBox Picture{0, 0, C.Width, C.Height};
    EXPECT_TRUE(Picture.Contains(Layout.Title));
    EXPECT_EQ(Layout.Title.Height, C.TitleHeight);
    EXPECT_TRUE(Picture.Contains(Layout.Plot));
    EXPECT_FALSE(Layout.Title.Overlaps(Layout.Plot));
    EXPECT_GE(Layout.Plot.Left, Texts.YLabelWidth);
    ASSERT_EQ(Layout.Legend.size(), 4U);
    std::vector<double> RowTops;
    for (std::size_t i = 0; i < Layout.Legend.size(); ++i) {
        const TBox& Entry = Layout.Legend[i];
        EXPECT_TRUE(Picture.Contains(Entry)) << i;
        EXPECT_EQ(Entry.Width, 120);
        EXPECT_GT(Entry.Top, Layout.Plot.Bottom() + Texts.LineHeight) << "room for the X labels";
        EXPECT_FALSE(Entry.Overlaps(Layout.Footer));
        for (std::size_t k = 0; k < i; ++k) {
            EXPECT_FALSE(Entry.Overlaps(Layout.Legend[k])) << i << " " << k;
        }
        if (RowTops.empty() || RowTops.back() != Entry.Top) {
            RowTops.push_back(Entry.Top);
        }
    }
    EXPECT_EQ(RowTops.size(), C.LegendRows);
    EXPECT_TRUE(Picture.Contains(Layout.Footer));
    EXPECT_EQ(Layout.Footer.Height, C.FooterHeight);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GraphLayout,
                         testing::Values(TLayoutCase{"Picture", 720, 500, 24, 16, 1},
                                         TLayoutCase{"SmallestWindow", 358, 258, 72, 0, 2},
                                         TLayoutCase{"NarrowerThanTwoEntries", 250, 400, 96, 0, 4},
                                         TLayoutCase{"Page", 700, 450, 48, 32, 1}),
                         [](const testing::TestParamInfo<TLayoutCase>& Info) { return std::string(Info.param.Name); });

TGraphData DataOf(const std::vector<std::string>& Fields) {
    TestSupport::TRecordingWindow Window(Fields);
    Window.Command.bRechneClick();
    return Zelvanor2Impl1::GraphDataOf(Zelvanor2Impl1::Analyse(Window.Command.Result().value()));
}

struct TRangeCase {
    const char* Name;
    std::vector<std::string> Values;
    double Low;
    double High;
};

class GraphRange : public testing::TestWithParam<TRangeCase> {};

// The Y axis holds every marker with a margin, and stops at 0 for values all on one side of it.
TEST_P(GraphRange, HoldsTheMarkers) {
    const TRangeCase& C = GetParam();
    const TGraphData Data = DataOf(C.Values);
    EXPECT_DOUBLE_EQ(Data.Y.Low, C.Low);
    EXPECT_DOUBLE_EQ(Data.Y.High, C.High);
    for (const auto& Set : Data.Markers) {
        for (const TGraphPoint& Point : Set.Points) {
            EXPECT_LE(Data.Y.Low, Point.Y);
            EXPECT_GE(Data.Y.High, Point.Y);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, GraphRange,
    testing::Values(TRangeCase{"PositiveStartsAtZero", {"1", "2", "4", "8", "10", "20", "40"}, 0, 50},
                    TRangeCase{"NegativeEndsAtZero", {"-1", "-2", "-4", "-8", "-10", "-20", "-40"}, -50, 0},
                    TRangeCase{"Constant", {"5", "5", "5", "5", "5", "5", "5"}, 4, 6},
                    TRangeCase{"FallingToZero", {"1", "3", "6", "6", "0", "0", "0"}, -120, 20}),
    [](const testing::TestParamInfo<TRangeCase>& Info) { return std::string(Info.param.Name); });

// Each way of going on that differs gets a marker of its own at N+1, under the polynomial's hollow
// one: the rule's, and the first named sequence's where it differs from both.
struct TNextCase {
    const char* Name;
    std::vector<std::string> Values;
    // The markers at X = N+1 by their ids, in the order they are drawn, with their values.
    std::vector<std::pair<std::string, double>> Next;
};

class GraphNextMarkers : public testing::TestWithParam<TNextCase> {};

TEST_P(GraphNextMarkers, OneForEachWayThatDiffers) {
    const TNextCase& C = GetParam();
    const TGraphData Data = DataOf(C.Values);
    std::vector<std::pair<std::string, double>> Next;
    for (const auto& Set : Data.Markers) {
        for (const TGraphPoint& Point : Set.Points) {
            if (Point.X == static_cast<double>(C.Values.size() + 1)) {
                Next.emplace_back(Set.Id, Point.Y);
            }
        }
    }
    EXPECT_EQ(Next, C.Next);
}

INSTANTIATE_TEST_SUITE_P(
    Values, GraphNextMarkers,
    testing::Values(
        TNextCase{"PolynomialOnly", {"1", "2", "4", "8", "10", "20", "40"}, {{"naechster", 1}}},
        TNextCase{"RuleAndSequenceAgree", {"1", "2", "4", "8", "16", "32", "64"}, {{"regel", 128}, {"naechster", 127}}},
        TNextCase{"NamedSequence", {"2", "3", "5", "7", "11", "13", "17"}, {{"bekannt", 19}, {"naechster", 72}}}),
    [](const testing::TestParamInfo<TNextCase>& Info) { return std::string(Info.param.Name); });

// A value lands where its share of the ranges puts it, the markers inside the plot's frame by
// more than their radius.
// Check values are a marker set of their own, under the hollow next value, at X = N+1 on, and the
// X axis and the curve reach the last of them.
TEST(GraphCheckValues, AreMarkersOfTheirOwn) {
    TestSupport::TRecordingWindow Window({"1", "2", "4", "8", "16", "32", "64", "128"});
    Window.Command.bRechneClick();
    const std::vector<std::int32_t> Checks{256, 512, 1024, 2000};
    const TGraphData Data =
        Zelvanor2Impl1::GraphDataOf(Zelvanor2Impl1::Analyse(Window.Command.Result().value(), {}, Checks));
    ASSERT_GE(Data.Markers.size(), 2U);
    const auto& Set = Data.Markers[Data.Markers.size() - 2];
    EXPECT_EQ(Set.Id, "pruefwerte");
    EXPECT_EQ(Data.Markers.back().Id, "naechster");
    ASSERT_EQ(Set.Points.size(), Checks.size());
    for (std::size_t i = 0; i < Checks.size(); ++i) {
        EXPECT_EQ(Set.Points[i].X, 9.0 + static_cast<double>(i));
        EXPECT_EQ(Set.Points[i].Y, Checks[i]);
    }
    EXPECT_EQ(Set.Exact.back(), "F(12) = 2000 (Pr\u00fcfwert)");
    EXPECT_GT(Data.XHigh, 12.0);
    EXPECT_DOUBLE_EQ(Data.Curve.back().X, 12.0);
    EXPECT_GE(Data.Y.High, 2000.0);
    // Without check values there is no such set.
    const TGraphData Plain = DataOf({"1", "2", "4", "8", "16", "32", "64", "128"});
    for (const auto& Other : Plain.Markers) {
        EXPECT_NE(Other.Id, "pruefwerte");
    }
    EXPECT_DOUBLE_EQ(Plain.Curve.back().X, 9.0);
}

TEST(GraphPlace, ValuesLandInsideThePlot) {
    const TGraphData Data = DataOf({"1", "2", "4", "8", "10", "20", "40"});
    const TBox Plot{100, 50, 400, 300};
    const TGraphPoint LowLeft = Zelvanor2Impl1::PlaceOf(Plot, Data, {Data.XLow, Data.Y.Low});
    const TGraphPoint HighRight = Zelvanor2Impl1::PlaceOf(Plot, Data, {Data.XHigh, Data.Y.High});
    const double Radius = Zelvanor2Impl1::HollowMarkerSize / 2;
    EXPECT_GT(LowLeft.X - Radius, Plot.Left);
    EXPECT_LT(LowLeft.Y + Radius, Plot.Bottom());
    EXPECT_LT(HighRight.X + Radius, Plot.Right());
    EXPECT_GT(HighRight.Y - Radius, Plot.Top);
    const TGraphPoint Middle =
        Zelvanor2Impl1::PlaceOf(Plot, Data, {(Data.XLow + Data.XHigh) / 2, (Data.Y.Low + Data.Y.High) / 2});
    EXPECT_DOUBLE_EQ(Middle.X, Plot.Left + Plot.Width / 2);
    EXPECT_DOUBLE_EQ(Middle.Y, Plot.Top + Plot.Height / 2);
    // The curve's pieces stay within the plot's height, ending on its edges where they are cut.
    for (const auto& Piece : Zelvanor2Impl1::CurvePieces(Plot, Data)) {
        for (const TGraphPoint& Point : Piece) {
            EXPECT_GE(Point.Y, Plot.Top);
            EXPECT_LE(Point.Y, Plot.Bottom());
        }
    }
}

}  // namespace
