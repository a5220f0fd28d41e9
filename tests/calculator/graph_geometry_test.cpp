// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "calculator/Analysis.h"
#include "calculator/GraphGeometry.h"
#include "tests/calculator/RecordingHost.h"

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
    // The ids of the markers beyond the axis.
    std::vector<std::string> Outside;
};

class GraphRange : public testing::TestWithParam<TRangeCase> {};

// The Y axis holds every marker with a margin, and stops at 0 for values all on one side of it;
// the given values with their margins fill at least half of it, and only a next value, labelled,
// lies beyond it.
TEST_P(GraphRange, HoldsTheMarkers) {
    const TRangeCase& C = GetParam();
    const TGraphData Data = DataOf(C.Values);
    EXPECT_NEAR(Data.Y.Low, C.Low, 1e-9 * std::abs(C.Low));
    EXPECT_NEAR(Data.Y.High, C.High, 1e-9 * std::abs(C.High));
    double GivenLow = Data.Markers.front().Points.front().Y;
    double GivenHigh = GivenLow;
    std::vector<std::string> Outside;
    for (const auto& Set : Data.Markers) {
        for (std::size_t k = 0; k < Set.Points.size(); ++k) {
            const double Y = Set.Points[k].Y;
            if (!Set.Next) {
                GivenLow = std::min(GivenLow, Y);
                GivenHigh = std::max(GivenHigh, Y);
            }
            if (Y < Data.Y.Low || Y > Data.Y.High) {
                Outside.push_back(Set.Id);
                EXPECT_TRUE(Set.Next) << Set.Id;
                ASSERT_GT(Set.Labels.size(), k) << Set.Id;
                EXPECT_FALSE(Set.Labels[k].empty()) << Set.Id;
            }
        }
    }
    EXPECT_EQ(Outside, C.Outside);
    // With their margins of a twenty-fifth of their span on each side.
    if (GivenHigh > GivenLow) {
        EXPECT_GE((GivenHigh - GivenLow) * 1.08 / (Data.Y.High - Data.Y.Low), 0.5 - 1e-6);
    }
    ASSERT_GE(Data.Y.Ticks.size(), 2U);
    for (const auto& Tick : Data.Y.Ticks) {
        EXPECT_GE(Tick.Value, Data.Y.Low - 1e-9 * (Data.Y.High - Data.Y.Low));
        EXPECT_LE(Tick.Value, Data.Y.High + 1e-9 * (Data.Y.High - Data.Y.Low));
    }
}

const std::vector<std::string> FullRange{"-2147483648", "2147483647", "-2147483648", "2147483647",
                                         "-2147483648", "2147483647", "-2147483648", "2147483647"};

INSTANTIATE_TEST_SUITE_P(
    Values, GraphRange,
    testing::Values(
        TRangeCase{"PositiveStartsAtZero", {"1", "2", "4", "8", "10", "20", "40"}, 0, 50, {}},
        TRangeCase{"NegativeEndsAtZero", {"-1", "-2", "-4", "-8", "-10", "-20", "-40"}, -50, 0, {}},
        TRangeCase{"Constant", {"5", "5", "5", "5", "5", "5", "5"}, 4, 6, {}},
        TRangeCase{"PrimesStartAtZero", {"2", "3", "5", "7", "11", "13", "17"}, 0, 32.4, {"naechster"}},
        TRangeCase{
            "PowersOfThreeStartAtZero", {"1", "3", "9", "27", "81", "243", "729"}, 0, 1516.24, {"regel", "naechster"}},
        TRangeCase{"FallingToZero", {"1", "3", "6", "6", "0", "0", "0"}, -6.24, 6.24, {"naechster"}},
        TRangeCase{"FullRange", FullRange, -2319282339.8, 6957847017.4, {"naechster"}},
        TRangeCase{"NearTheTop",
                   {"2147483647", "2147483646", "2147483647", "2147483640", "2147483647", "2147483600", "2147483647"},
                   2147483598.12,
                   2147483699.64,
                   {"naechster"}}),
    [](const testing::TestParamInfo<TRangeCase>& Info) { return std::string(Info.param.Name); });

// Values on one side of 0 never carry the axis across it, and where the nearest of them lies
// within a tick step of 0 the axis has its 0 line there, next values far off or not: over growing
// lines, small and large, and random ones.
TEST(GraphRange, ValuesOnOneSideReachZeroWithinAStep) {
    std::mt19937 Random(20261218);
    std::vector<std::vector<std::string>> Lines;
    for (int Case = 0; Case < 400; ++Case) {
        const std::int64_t Start = std::uniform_int_distribution<std::int64_t>(0, Case % 4 == 0 ? 3 : 200)(Random);
        const std::int64_t Step = std::uniform_int_distribution<std::int64_t>(1, 50)(Random);
        std::vector<std::string> Values(Case % 2 == 0 ? 7 : 8);
        std::int64_t Value = Start;
        for (int i = 0; i < static_cast<int>(Values.size()); ++i) {
            // Growing, by steps that themselves grow or jump, so that the next value may be far off.
            Value += Step * (Case % 3 == 0 ? i : (i * 7 + Case) % 5);
            Values[static_cast<std::size_t>(i)] = std::to_string(Value);
        }
        Lines.push_back(Values);
        std::uniform_int_distribution<std::int64_t> Any(0, Case % 5 == 0 ? 2147483647 : 100);
        for (std::string& Text : Values) {
            Text = std::to_string(Any(Random));
        }
        Lines.push_back(Values);
    }
    for (std::vector<std::string> Line : Lines) {
        for (const bool Negated : {false, true}) {
            if (Negated) {
                for (std::string& Text : Line) {
                    if (Text != "0") {
                        Text.insert(0, 1, '-');
                    }
                }
            }
            if (std::all_of(Line.begin(), Line.end(), [&Line](const std::string& Text) { return Text == Line[0]; })) {
                continue;
            }
            const TGraphData Data = DataOf(Line);
            double Low = 0;
            double High = 0;
            for (const auto& Set : Data.Markers) {
                for (const TGraphPoint& Point : Set.Points) {
                    Low = std::min(Low, Point.Y);
                    High = std::max(High, Point.Y);
                }
            }
            ASSERT_GE(Data.Y.Ticks.size(), 2U) << Line[0];
            const double TickStep = Data.Y.Ticks[1].Value - Data.Y.Ticks[0].Value;
            if (Low >= 0) {
                EXPECT_GE(Data.Y.Low, 0) << Line[0];
                EXPECT_TRUE(Data.Y.Low == 0 || Data.Y.Low >= TickStep * (1 - 1e-9))
                    << Line[0] << " " << Line[1] << ": " << Data.Y.Low << " with steps of " << TickStep;
            }
            if (High <= 0) {
                EXPECT_LE(Data.Y.High, 0) << Line[0];
                EXPECT_TRUE(Data.Y.High == 0 || -Data.Y.High >= TickStep * (1 - 1e-9))
                    << Line[0] << " " << Line[1] << ": " << Data.Y.High << " with steps of " << TickStep;
            }
        }
    }
}

// Equal values get a range of one on each side and a tick at each whole number, never a range
// too narrow to label.
class GraphEqualValues : public testing::TestWithParam<std::string> {};

TEST_P(GraphEqualValues, UnitRangeWithWholeTicks) {
    const std::vector<std::string> Values(7, GetParam());
    const TGraphData Data = DataOf(Values);
    const double Value = std::stod(GetParam());
    EXPECT_EQ(Data.Y.Low, Value - 1);
    EXPECT_EQ(Data.Y.High, Value + 1);
    ASSERT_EQ(Data.Y.Ticks.size(), 3U);
    for (const auto& Tick : Data.Y.Ticks) {
        EXPECT_EQ(Tick.Value, std::round(Tick.Value));
        EXPECT_EQ(Tick.Label.find(','), std::string::npos) << Tick.Label;
    }
}

INSTANTIATE_TEST_SUITE_P(Values, GraphEqualValues, testing::Values("0", "5", "-3", "2147483647", "-2147483648"));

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
// Check values are a marker set of their own, under the hollow next value, at X = N+1 on; the next
// value stands after the last of them, where the X axis and the curve reach.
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
    EXPECT_GT(Data.XHigh, 13.0);
    EXPECT_DOUBLE_EQ(Data.Curve.back().X, 13.0);
    EXPECT_EQ(Data.Markers.back().Points.front().X, 13.0);
    EXPECT_EQ(Data.Markers.back().Exact.front(), "F(13) = 3302");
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

using Zelvanor2Impl1::TMarkerPlace;
using Zelvanor2Impl1::TOffPlot;

struct TPlaceCase {
    const char* Name;
    std::vector<std::string> Values;
    double Width;
    double Height;
    // The labels of the next values, by id.
    std::vector<std::pair<std::string, std::string>> Labels;
    // The id of the marker held at the plot's edge, and the edge; none where all lie inside.
    std::string OffId;
    TOffPlot Off;
};

class GraphMarkerPlaces : public testing::TestWithParam<TPlaceCase> {};

// No two markers cover each other: next values that lie together are set side by side, all inside
// the plot; a value beyond the axis sits at the edge it lies beyond with room for its arrow; the
// labels stand each beside its marker and never on each other.
TEST_P(GraphMarkerPlaces, ApartInsideAndLabelled) {
    const TPlaceCase& C = GetParam();
    const TGraphData Data = DataOf(C.Values);
    TGraphTexts Texts;
    Texts.TitleHeight = 20;
    Texts.LineHeight = 16;
    Texts.YLabelWidth = 60;
    Texts.LegendWidths = std::vector<double>(Data.Markers.size(), 100);
    Texts.PointLabelWidth = 140;
    const auto Layout = Zelvanor2Impl1::LayOutGraph(C.Width, C.Height, Texts);
    const TBox& Plot = Layout.Plot;
    EXPECT_FALSE(Layout.Labels.Overlaps(Plot));
    EXPECT_TRUE((TBox{0, 0, C.Width, C.Height}).Contains(Layout.Labels));
    const auto Places = Zelvanor2Impl1::MarkerPlaces(Plot, Data);
    ASSERT_EQ(Places.size(), Data.Markers.size());
    struct TSeen {
        std::string Id;
        TMarkerPlace Place;
        double Size;
    };
    std::vector<TSeen> Seen;
    for (std::size_t i = 0; i < Places.size(); ++i) {
        const auto& Set = Data.Markers[i];
        ASSERT_EQ(Places[i].size(), Set.Points.size());
        const double Size = Set.Fill ? Zelvanor2Impl1::MarkerSize : Zelvanor2Impl1::HollowMarkerSize;
        for (const TMarkerPlace& Place : Places[i]) {
            const double R = Size / 2;
            EXPECT_TRUE(Plot.Contains({Place.Centre.X - R, Place.Centre.Y - R, Size, Size})) << Set.Id;
            if (Place.Off == TOffPlot::Above) {
                EXPECT_GE(Place.Centre.Y - R - Plot.Top, Zelvanor2Impl1::ArrowLength) << Set.Id;
            } else if (Place.Off == TOffPlot::Below) {
                EXPECT_GE(Plot.Bottom() - Place.Centre.Y - R, Zelvanor2Impl1::ArrowLength) << Set.Id;
            }
            if (Place.Off != TOffPlot::No) {
                EXPECT_EQ(Set.Id, C.OffId);
                EXPECT_EQ(Place.Off, C.Off);
            }
            Seen.push_back({Set.Id, Place, Size});
        }
    }
    for (std::size_t i = 0; i < Seen.size(); ++i) {
        for (std::size_t k = 0; k < i; ++k) {
            const double Apart = std::hypot(Seen[i].Place.Centre.X - Seen[k].Place.Centre.X,
                                            Seen[i].Place.Centre.Y - Seen[k].Place.Centre.Y);
            EXPECT_GE(Apart, (Seen[i].Size + Seen[k].Size) / 2) << Seen[i].Id << " on " << Seen[k].Id;
        }
    }
    const auto Boxes = Zelvanor2Impl1::LabelBoxes(Layout, Data, Places, Texts.LineHeight);
    std::vector<std::pair<std::string, std::string>> Labels;
    std::vector<TBox> Used;
    for (std::size_t i = 0; i < Data.Markers.size(); ++i) {
        const auto& Set = Data.Markers[i];
        for (std::size_t k = 0; k < Set.Labels.size(); ++k) {
            if (Set.Labels[k].empty()) {
                continue;
            }
            Labels.emplace_back(Set.Id, Set.Labels[k]);
            const TBox& Box = Boxes[i][k];
            EXPECT_TRUE(Layout.Labels.Contains(Box)) << Set.Id;
            for (const TBox& Other : Used) {
                EXPECT_FALSE(Box.Overlaps(Other)) << Set.Id;
            }
            Used.push_back(Box);
        }
    }
    EXPECT_EQ(Labels, C.Labels);
}

INSTANTIATE_TEST_SUITE_P(
    Values, GraphMarkerPlaces,
    testing::Values(
        TPlaceCase{"PolynomialOnly", {"1", "2", "4", "8", "10", "20", "40"}, 720, 500, {}, "", TOffPlot::No},
        TPlaceCase{"PowersOfTwo",
                   {"1", "2", "4", "8", "16", "32", "64"},
                   720,
                   500,
                   {{"regel", "128 (Regel)"}, {"naechster", "127 (Formel)"}},
                   "",
                   TOffPlot::No},
        TPlaceCase{"PowersOfTwoSmall",
                   {"1", "2", "4", "8", "16", "32", "64"},
                   420,
                   260,
                   {{"regel", "128 (Regel)"}, {"naechster", "127 (Formel)"}},
                   "",
                   TOffPlot::No},
        TPlaceCase{"Halving",
                   {"64", "32", "16", "8", "4", "2", "1"},
                   720,
                   500,
                   {{"regel", "1/2 (Regel)"}, {"naechster", "1 (Formel)"}},
                   "",
                   TOffPlot::No},
        TPlaceCase{"Primes",
                   {"2", "3", "5", "7", "11", "13", "17"},
                   720,
                   500,
                   {{"bekannt", "19 (Primzahlen)"}, {"naechster", "72 (Formel)"}},
                   "naechster",
                   TOffPlot::Above},
        TPlaceCase{"DoubledPrimes",
                   {"4", "6", "10", "14", "22", "26", "34"},
                   720,
                   500,
                   {{"bekannt", "38 (2 \u00b7 Primzahlen)"}, {"naechster", "144 (Formel)"}},
                   "naechster",
                   TOffPlot::Above},
        TPlaceCase{"FullRange",
                   FullRange,
                   720,
                   500,
                   {{"regel", "\u22122147483648 (Regel)"}, {"naechster", "547608330112 (Formel)"}},
                   "naechster",
                   TOffPlot::Above},
        TPlaceCase{"FallingFarBelow",
                   {"1", "3", "6", "6", "0", "0", "0"},
                   720,
                   500,
                   {{"regel", "0 (Regel)"}, {"naechster", "\u2212104 (Formel)"}},
                   "naechster",
                   TOffPlot::Below}),
    [](const testing::TestParamInfo<TPlaceCase>& Info) { return std::string(Info.param.Name); });

// Over many random lines of seven or eight values, small, mixed and near the ends of the range:
// every marker lies whole inside the plot, no two next values cover each other, the given values
// with their margins fill at least half of the axis, and only a labelled next value lies beyond it.
TEST(GraphMarkerPlaces, HoldForRandomValues) {
    std::mt19937 Random(20261218);
    const std::vector<std::pair<std::int64_t, std::int64_t>> Ranges{
        {-20, 20}, {0, 1000}, {-2147483648LL, 2147483647LL}, {2147483000LL, 2147483647LL}, {-3, 3}};
    const TBox Plot{80, 40, 560, 380};
    for (int Case = 0; Case < 300; ++Case) {
        const auto& [Low, High] = Ranges[static_cast<std::size_t>(Case) % Ranges.size()];
        std::uniform_int_distribution<std::int64_t> Value(Low, High);
        std::vector<std::string> Values(Case % 2 == 0 ? 7 : 8);
        for (std::string& Text : Values) {
            Text = std::to_string(Value(Random));
        }
        const TGraphData Data = DataOf(Values);
        const auto Places = Zelvanor2Impl1::MarkerPlaces(Plot, Data);
        double GivenLow = Data.Markers.front().Points.front().Y;
        double GivenHigh = GivenLow;
        std::vector<TMarkerPlace> Next;
        for (std::size_t i = 0; i < Data.Markers.size(); ++i) {
            const auto& Set = Data.Markers[i];
            const double R = (Set.Fill ? Zelvanor2Impl1::MarkerSize : Zelvanor2Impl1::HollowMarkerSize) / 2;
            for (std::size_t k = 0; k < Set.Points.size(); ++k) {
                const TMarkerPlace& Place = Places[i][k];
                EXPECT_TRUE(Plot.Contains({Place.Centre.X - R, Place.Centre.Y - R, 2 * R, 2 * R})) << Values[0];
                const double Y = Set.Points[k].Y;
                const bool Beyond = Y < Data.Y.Low || Y > Data.Y.High;
                EXPECT_EQ(Beyond, Place.Off != TOffPlot::No) << Values[0];
                if (Beyond) {
                    EXPECT_TRUE(Set.Next && !Set.Labels.at(k).empty()) << Values[0];
                }
                if (Set.Next) {
                    Next.push_back(Place);
                } else {
                    GivenLow = std::min(GivenLow, Y);
                    GivenHigh = std::max(GivenHigh, Y);
                }
            }
        }
        for (std::size_t i = 0; i < Next.size(); ++i) {
            for (std::size_t k = 0; k < i; ++k) {
                EXPECT_GE(std::hypot(Next[i].Centre.X - Next[k].Centre.X, Next[i].Centre.Y - Next[k].Centre.Y),
                          Zelvanor2Impl1::MarkerSize)
                    << Values[0];
            }
        }
        if (GivenHigh > GivenLow) {
            EXPECT_GE((GivenHigh - GivenLow) * 1.08 / (Data.Y.High - Data.Y.Low), 0.5 - 1e-6) << Values[0];
        }
    }
}

}  // namespace
