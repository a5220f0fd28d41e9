// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/GraphGeometry.h"

#include <algorithm>

#include "calculator/Fields.h"
#include "calculator/KnownText.h"
#include "calculator/RuleText.h"

namespace Zelvanor2Impl1 {

namespace {

// Points the curve is drawn through; enough to look smooth on any page.
constexpr int CurveSamples = 2000;
// Room beyond the outermost markers: a share of the value range, and a part of one X step.
constexpr double EdgeRoom = 0.04;
constexpr double XEdgeRoom = 0.25;
constexpr std::uint32_t YellowRgb = 0xffff00;
constexpr std::uint32_t RuleRgb = 0xd96c1c;
constexpr std::uint32_t KnownRgb = 0x3a9a4a;
constexpr std::uint32_t CheckRgb = 0x8e4fb0;

// Room around the picture's parts.
constexpr double Margin = 8;
constexpr double TitleSideMargin = 20;
constexpr double TickGap = 4;
constexpr double LegendGap = 16;
// The markers lie this far inside the plot's frame, so that none is ever cut by it.
constexpr double Inset = HollowMarkerSize / 2 + 1;

std::string ValueText(int X, const std::string& Y) { return "F(" + std::to_string(X) + ") = " + Y; }

// A marker of its own for a next value that another way of going on gives.
TMarkerSet OtherNext(std::string Id, std::string Name, TMarkerShape Shape, std::uint32_t Fill, int X,
                     const TRational& Value, const std::string& Way) {
    return {std::move(Id),
            std::move(Name),
            Shape,
            Fill,
            {{static_cast<double>(X), Value.convert_to<double>()}},
            {ValueText(X, RationalText(Value) + " (" + Way + ")")}};
}

TAxisScale YScale(const std::vector<TMarkerSet>& Markers) {
    double Low = Markers.front().Points.front().Y;
    double High = Low;
    for (const TMarkerSet& Set : Markers) {
        for (const TGraphPoint& Point : Set.Points) {
            Low = std::min(Low, Point.Y);
            High = std::max(High, Point.Y);
        }
    }
    const double Padding = Low == High ? 1 : (High - Low) * EdgeRoom;
    // The margin does not carry the axis past 0 when the values lie on one side of it.
    const double From = Low >= 0 ? std::max(0.0, Low - Padding) : Low - Padding;
    const double To = High <= 0 ? std::min(0.0, High + Padding) : High + Padding;
    return NiceScale(From, To);
}

// Entries of Widths in rows no wider than Room, each row centred; a row holds one entry at least.
std::vector<TBox> LegendRows(const std::vector<double>& Widths, double Room, double Left, double Top,
                             double LineHeight) {
    std::vector<TBox> Boxes;
    std::size_t First = 0;
    double RowTop = Top;
    while (First < Widths.size()) {
        std::size_t End = First + 1;
        double RowWidth = Widths[First];
        while (End < Widths.size() && RowWidth + LegendGap + Widths[End] <= Room) {
            RowWidth += LegendGap + Widths[End];
            ++End;
        }
        double X = Left + std::max(0.0, (Room - RowWidth) / 2);
        for (std::size_t i = First; i < End; ++i) {
            Boxes.push_back({X, RowTop, Widths[i], LineHeight});
            X += Widths[i] + LegendGap;
        }
        RowTop += LineHeight;
        First = End;
    }
    return Boxes;
}

}  // namespace

TGraphData GraphDataOf(const TAnalysis& Analysis) {
    const TCalculation& Calculation = Analysis.Calculation;
    const int N = Calculation.N;
    const int Checked = static_cast<int>(Analysis.Checks.Values.size());
    // The curve reaches the last check value where there are more than one.
    const double XLast = std::max(N + 1, N + Checked);
    TGraphData Data;
    Data.Curve.reserve(CurveSamples + 1);
    for (int i = 0; i <= CurveSamples; ++i) {
        const double X = XLast * i / CurveSamples;
        Data.Curve.push_back({X, Evaluate(Calculation, X)});
    }
    TMarkerSet Given{"werte", "Werte", TMarkerShape::Circle, CurveRgb, {}, {}};
    TMarkerSet Chosen{"fortsetzung", "Werte der gelben Felder", TMarkerShape::Circle, YellowRgb, {}, {}};
    for (int i = 0; i < N; ++i) {
        TMarkerSet& Set = IsContinuationField(i) ? Chosen : Given;
        Set.Points.push_back({i + 1.0, static_cast<double>(Calculation.Values[i])});
        Set.Exact.push_back(ValueText(i + 1, std::to_string(Calculation.Values[i])));
    }
    Data.Markers.push_back(std::move(Given));
    Data.Markers.push_back(std::move(Chosen));
    // The next values of other ways to go on, each under the polynomial's hollow marker.
    if (Analysis.RuleNext) {
        Data.Markers.push_back(OtherNext("regel", "Nach der einfacheren Regel", TMarkerShape::Square, RuleRgb, N + 1,
                                         *Analysis.RuleNext, "nach der Regel"));
    }
    if (Analysis.KnownNext) {
        const std::string Name = KnownName(Analysis.Known.front());
        Data.Markers.push_back(OtherNext("bekannt", "Nach der bekannten Folge", TMarkerShape::Diamond, KnownRgb, N + 1,
                                         TRational(*Analysis.KnownNext), Name));
    }
    if (Checked > 0) {
        TMarkerSet Checks{"pruefwerte", "Pr\u00fcfwerte", TMarkerShape::Square, CheckRgb, {}, {}};
        for (int i = 0; i < Checked; ++i) {
            const std::int32_t Value = Analysis.Checks.Values[static_cast<std::size_t>(i)];
            Checks.Points.push_back({N + 1.0 + i, static_cast<double>(Value)});
            Checks.Exact.push_back(ValueText(N + 1 + i, std::to_string(Value) + " (Pr\u00fcfwert)"));
        }
        Data.Markers.push_back(std::move(Checks));
    }
    Data.Markers.push_back({"naechster",
                            "N\u00e4chster Wert",
                            TMarkerShape::Circle,
                            std::nullopt,
                            {{N + 1.0, static_cast<double>(Analysis.Next)}},
                            {ValueText(N + 1, std::to_string(Analysis.Next))}});
    Data.XLow = -XEdgeRoom;
    Data.XHigh = XLast + XEdgeRoom;
    Data.Y = YScale(Data.Markers);
    return Data;
}

double TitleRoom(double Width) { return std::max(100.0, Width - 2 * TitleSideMargin); }

TGraphLayout LayOutGraph(double Width, double Height, const TGraphTexts& Texts) {
    TGraphLayout Layout;
    const double Line = Texts.LineHeight;
    const double Room = TitleRoom(Width);
    Layout.Title = {(Width - Room) / 2, Margin, Room, Texts.TitleHeight};
    const double LegendRoom = std::max(1.0, Width - 2 * Margin);
    // Laid out at the top first, then moved down under the plot.
    Layout.Legend = LegendRows(Texts.LegendWidths, LegendRoom, Margin, 0, Line);
    const double LegendHeight = Layout.Legend.empty() ? 0 : Layout.Legend.back().Bottom();
    const double FooterGap = Texts.FooterHeight > 0 ? Margin : 0;
    Layout.Footer = {(Width - Room) / 2, Height - Margin - Texts.FooterHeight, Room, Texts.FooterHeight};
    // Below the plot: the X labels, the X axis's title, a gap and the legend.
    const double Below = TickGap + Line + Line + Margin + LegendHeight + FooterGap + Texts.FooterHeight + Margin;
    // Beside it: the Y axis's title turned, its labels; on the right half a label's room.
    const double Left = Margin + Line + TickGap + Texts.YLabelWidth + TickGap;
    const double Top = Layout.Title.Bottom() + Line;
    const double PlotHeight = std::max(Height / 5, Height - Top - Below);
    const double PlotWidth = std::max(Width / 5, Width - Left - Margin - Line);
    Layout.Plot = {Left, Top, PlotWidth, PlotHeight};
    const double LegendTop = Layout.Plot.Bottom() + TickGap + 2 * Line + Margin;
    for (TBox& Entry : Layout.Legend) {
        Entry.Top += LegendTop;
    }
    return Layout;
}

TGraphPoint PlaceOf(const TBox& Plot, const TGraphData& Data, TGraphPoint Point) {
    const double Width = std::max(0.0, Plot.Width - 2 * Inset);
    const double Height = std::max(0.0, Plot.Height - 2 * Inset);
    const double X = Plot.Left + Inset + (Point.X - Data.XLow) / (Data.XHigh - Data.XLow) * Width;
    const double Y = Plot.Bottom() - Inset - (Point.Y - Data.Y.Low) / (Data.Y.High - Data.Y.Low) * Height;
    return {X, Y};
}

std::vector<std::vector<TGraphPoint>> CurvePieces(const TBox& Plot, const TGraphData& Data) {
    const double Low = Plot.Top;
    const double High = Plot.Bottom();
    const auto Inside = [Low, High](const TGraphPoint& Point) { return Low <= Point.Y && Point.Y <= High; };
    // Where the segment from A to B, one end inside, crosses the edge.
    const auto Edge = [Low, High](const TGraphPoint& A, const TGraphPoint& B) {
        const double Y = (A.Y > High || B.Y > High) ? High : Low;
        return TGraphPoint{A.X + (B.X - A.X) * (Y - A.Y) / (B.Y - A.Y), Y};
    };
    std::vector<std::vector<TGraphPoint>> Pieces;
    TGraphPoint Previous{};
    bool WasIn = false;
    for (std::size_t i = 0; i < Data.Curve.size(); ++i) {
        const TGraphPoint Point = PlaceOf(Plot, Data, Data.Curve[i]);
        const bool In = Inside(Point);
        if (In && !WasIn) {
            Pieces.emplace_back();
            if (i > 0) {
                Pieces.back().push_back(Edge(Previous, Point));
            }
        }
        if (In) {
            Pieces.back().push_back(Point);
        } else if (WasIn) {
            Pieces.back().push_back(Edge(Previous, Point));
        }
        Previous = Point;
        WasIn = In;
    }
    return Pieces;
}

}  // namespace Zelvanor2Impl1
