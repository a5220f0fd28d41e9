// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/GraphGeometry.h"

#include <algorithm>
#include <cmath>

#include "calculator/ContinuationText.h"
#include "calculator/Fields.h"
#include "calculator/NearText.h"
#include "calculator/PrintNotation.h"
#include "calculator/known/KnownText.h"

namespace Zelvanor2Impl1 {

namespace {

// Points the curve is drawn through; enough to look smooth on any page.
constexpr int CurveSamples = 2000;
// Room beyond the outermost markers: a share of the value range, and a part of one X step.
constexpr double EdgeRoom = 0.04;
// The share of a range that rounding may take from it.
constexpr double RelativeSlack = 1e-9;
constexpr std::uint32_t WhiteRgb = 0xffffff;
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

// "19 (Primzahlen)": the value and, in parentheses, where it comes from, so that a source that is a
// product itself ("2 · Primzahlen") does not read as a factor of the value.
std::string PointLabel(const std::string& Value, const std::string& Source) {
    return PrintSigned(Value) + " (" + Source + ")";
}

// A marker of its own for a next value that another way of going on gives.
TMarkerSet OtherNext(std::string Id, std::string Name, TMarkerShape Shape, std::uint32_t Fill, int X,
                     const TRational& Value, const std::string& Way, const std::string& Source) {
    return {std::move(Id),
            std::move(Name),
            Shape,
            Fill,
            {{static_cast<double>(X), Value.convert_to<double>()}},
            {ValueText(X, RationalText(Value) + " (" + Way + ")")},
            true,
            {PointLabel(RationalText(Value), Source)}};
}

struct TRange {
    double Low;
    double High;
};

// The range of the points of the sets that Take picks; none when it picks no point.
template <class TTake>
std::optional<TRange> RangeOf(const std::vector<TMarkerSet>& Markers, TTake Take) {
    std::optional<TRange> Range;
    for (const TMarkerSet& Set : Markers) {
        if (!Take(Set)) {
            continue;
        }
        for (const TGraphPoint& Point : Set.Points) {
            Range = Range ? TRange{std::min(Range->Low, Point.Y), std::max(Range->High, Point.Y)}
                          : TRange{Point.Y, Point.Y};
        }
    }
    return Range;
}

// Low and High with a margin, which does not carry the axis past 0 when they lie on one side of it.
TRange Padded(double Low, double High, double Padding) {
    return {Low >= 0 ? std::max(0.0, Low - Padding) : Low - Padding,
            High <= 0 ? std::min(0.0, High + Padding) : High + Padding};
}

TAxisScale YScale(const std::vector<TMarkerSet>& Markers) {
    const TRange All = RangeOf(Markers, [](const TMarkerSet&) { return true; }).value_or(TRange{0, 0});
    if (All.Low == All.High) {
        return UnitScale(std::llround(All.Low));
    }
    const TRange Whole = Padded(All.Low, All.High, (All.High - All.Low) * EdgeRoom);
    TAxisScale Scale = NiceScale(Whole.Low, Whole.High);
    const std::optional<TRange> Given = RangeOf(Markers, [](const TMarkerSet& Set) { return !Set.Next; });
    if (!Given || Given->High == Given->Low) {
        return Scale;
    }
    // The given values with their margins take at least half of the axis: a next value that would
    // leave them less is left beyond it.
    const double Margin = (Given->High - Given->Low) * EdgeRoom;
    const TRange Around = Padded(Given->Low, Given->High, Margin);
    const double Height = Around.High - Around.Low;
    if (2 * Height >= (Scale.High - Scale.Low) * (1 - RelativeSlack)) {
        return Scale;
    }
    const TRange Reach = Padded(All.Low, All.High, Margin);
    const double Room = Height;
    const double Below = std::max(0.0, Around.Low - Reach.Low);
    const double Above = std::max(0.0, Reach.High - Around.High);
    // Each side takes what it needs up to half the room, and what the other leaves.
    const double Down = std::min(Below, std::max(Room / 2, Room - Above));
    const double Up = std::min(Above, Room - Down);
    double Low = Around.Low - Down;
    double High = Around.High + Up;
    // Values on one side of 0 that end within a tick step of it get the 0 line, as an axis over
    // all of them would: the window keeps its height, moved to start (or end) there.
    const TAxisScale Ticks = NiceScale(Low, High);
    if (All.Low >= 0 && Ticks.Low <= 0) {
        High = std::max(Around.High, High - Low);
        Low = 0;
    } else if (All.High <= 0 && Ticks.High >= 0) {
        Low = std::min(Around.Low, Low - High);
        High = 0;
    }
    return WindowScale(Low, High);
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

namespace {

// The given values' markers: the first six fields' and the yellow fields' apart, or all in one.
std::vector<TMarkerSet> GivenMarkers(const TCalculation& Calculation, bool YellowApart) {
    const int N = Calculation.N;
    TMarkerSet Given{"werte", "gegebene Werte", TMarkerShape::Circle, CurveRgb, {}, {}};
    const bool Two = N > FirstContinuationField + 1;
    TMarkerSet Chosen{"fortsetzung",
                      Two ? "gegebene Werte F(7), F(8)" : "gegebener Wert F(7)",
                      TMarkerShape::Circle,
                      YellowRgb,
                      {},
                      {}};
    for (int i = 0; i < N; ++i) {
        TMarkerSet& Set = YellowApart && IsContinuationField(i) ? Chosen : Given;
        Set.Points.push_back({i + 1.0, static_cast<double>(Calculation.Values[i])});
        Set.Exact.push_back(ValueText(i + 1, std::to_string(Calculation.Values[i])));
    }
    std::vector<TMarkerSet> Markers{std::move(Given)};
    if (YellowApart) {
        Markers.push_back(std::move(Chosen));
    }
    return Markers;
}

// Whether the point lies beyond the axis's range.
bool Outside(const TAxisScale& Y, double Value) { return Value < Y.Low || Value > Y.High; }

}  // namespace

TGraphData GraphDataOf(const TAnalysis& Analysis) {
    const TCalculation& Calculation = Analysis.Calculation;
    const int N = Calculation.N;
    const int Checked = static_cast<int>(Analysis.Checks.Values.size());
    // The next values stand after the last value given, where the curve ends.
    const int At = Analysis.FormulaContinued.First;
    const double XLast = At;
    TGraphData Data;
    Data.Curve.reserve(CurveSamples + 1);
    for (int i = 0; i <= CurveSamples; ++i) {
        const double X = XLast * i / CurveSamples;
        Data.Curve.push_back({X, Evaluate(Calculation, X)});
    }
    Data.Markers = GivenMarkers(Calculation, true);
    // The next values of other ways to go on, each beside the polynomial's.
    if (Analysis.RuleNext) {
        Data.Markers.push_back(OtherNext("regel", "nach der Regel", TMarkerShape::Square, RuleRgb, At,
                                         *Analysis.RuleNext, "nach der Regel", "Regel"));
    }
    if (Analysis.KnownNext) {
        const std::string Name = KnownName(Analysis.Known.front());
        Data.Markers.push_back(OtherNext("bekannt", Name, TMarkerShape::Diamond, KnownRgb, At,
                                         TRational(*Analysis.KnownNext), Name, Name));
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
    // The odd value of a near pattern: a hollow diamond where the pattern has its value.
    if (Analysis.Near) {
        const TNearPattern& Near = *Analysis.Near;
        const std::string Given = std::to_string(Near.Given);
        Data.Markers.push_back({"abweichend",
                                "Muster statt F(" + std::to_string(Near.At) + ") = " + Given,
                                TMarkerShape::Diamond,
                                std::nullopt,
                                {{static_cast<double>(Near.At), static_cast<double>(Near.Pattern)}},
                                {ValueText(Near.At, NearLabel(Near) + ", gegeben " + Given)},
                                false,
                                {NearLabel(Near) + " statt " + Given}});
    }
    // Alone, the polynomial's next value is hollow and larger; beside others it weighs as they do.
    const bool Alone = !Analysis.RuleNext && !Analysis.KnownNext;
    const TRational& NextValue = Analysis.FormulaContinued.Values[0];
    const std::string Next = RationalText(NextValue);
    Data.Markers.push_back({"naechster",
                            "nach der Formel",
                            TMarkerShape::Circle,
                            Alone ? std::nullopt : std::optional<std::uint32_t>(WhiteRgb),
                            {{static_cast<double>(At), NextValue.convert_to<double>()}},
                            {ValueText(At, Next)},
                            true,
                            {PointLabel(Next, "Formel")}});
    Data.XLow = -XEdgeRoom;
    Data.XHigh = XLast + XEdgeRoom;
    Data.Y = YScale(Data.Markers);
    // The one next value is labelled only where its marker cannot show where it lies.
    if (Alone && !Outside(Data.Y, Data.Markers.back().Points.front().Y)) {
        Data.Markers.back().Labels.clear();
    }
    return Data;
}

TGraphData GivenGraphDataOf(const TAnalysis& Analysis) {
    TGraphData Data;
    Data.Markers = GivenMarkers(Analysis.Calculation, false);
    Data.XLow = -XEdgeRoom;
    Data.XHigh = Analysis.Calculation.N + 1 + XEdgeRoom;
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
    const double LabelColumn = Texts.PointLabelWidth > 0 ? TickGap + Texts.PointLabelWidth : 0;
    const double PlotWidth = std::max(Width / 5, Width - Left - Margin - Line - LabelColumn);
    Layout.Plot = {Left, Top, PlotWidth, PlotHeight};
    if (LabelColumn > 0) {
        Layout.Labels = {Layout.Plot.Right() + TickGap, Top, Texts.PointLabelWidth, PlotHeight};
    }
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

std::vector<std::vector<TMarkerPlace>> MarkerPlaces(const TBox& Plot, const TGraphData& Data) {
    const double Top = Plot.Top + Inset + ArrowLength;
    const double Bottom = Plot.Bottom() - Inset - ArrowLength;
    std::vector<std::vector<TMarkerPlace>> Places;
    struct TAt {
        std::size_t Set;
        std::size_t Point;
    };
    std::vector<TAt> Next;
    for (std::size_t i = 0; i < Data.Markers.size(); ++i) {
        const TMarkerSet& Set = Data.Markers[i];
        std::vector<TMarkerPlace>& Row = Places.emplace_back();
        for (std::size_t k = 0; k < Set.Points.size(); ++k) {
            const TGraphPoint& Point = Set.Points[k];
            TMarkerPlace Place{PlaceOf(Plot, Data, Point)};
            if (Point.Y > Data.Y.High) {
                Place = {{Place.Centre.X, Top}, TOffPlot::Above};
            } else if (Point.Y < Data.Y.Low) {
                Place = {{Place.Centre.X, Bottom}, TOffPlot::Below};
            }
            Row.push_back(Place);
            if (Set.Next) {
                Next.push_back({i, k});
            }
        }
    }
    // The next values from the top down; a run of them closer than a marker's spacing, at the same
    // X, is set side by side in the order they are drawn.
    const auto CentreOf = [&Places](const TAt& At) -> TGraphPoint& { return Places[At.Set][At.Point].Centre; };
    std::stable_sort(Next.begin(), Next.end(), [&](const TAt& A, const TAt& B) {
        const TGraphPoint& P = CentreOf(A);
        const TGraphPoint& Q = CentreOf(B);
        return P.X != Q.X ? P.X < Q.X : P.Y < Q.Y;
    });
    for (std::size_t First = 0; First < Next.size();) {
        std::size_t End = First + 1;
        while (End < Next.size() && CentreOf(Next[End]).X == CentreOf(Next[First]).X &&
               CentreOf(Next[End]).Y - CentreOf(Next[End - 1]).Y < MarkerSpacing) {
            ++End;
        }
        std::vector<TAt> Run(Next.begin() + static_cast<std::ptrdiff_t>(First),
                             Next.begin() + static_cast<std::ptrdiff_t>(End));
        std::sort(Run.begin(), Run.end(),
                  [](const TAt& A, const TAt& B) { return A.Set != B.Set ? A.Set < B.Set : A.Point < B.Point; });
        const double Count = static_cast<double>(Run.size());
        const double Middle = CentreOf(Run.front()).X;
        // Centred on the value's X, but moved in whole to stay inside the plot.
        double Left = Middle - (Count - 1) * MarkerSpacing / 2;
        Left = std::min(Left, Plot.Right() - Inset - (Count - 1) * MarkerSpacing);
        Left = std::max(Left, Plot.Left + Inset);
        for (std::size_t i = 0; i < Run.size(); ++i) {
            CentreOf(Run[i]).X = Left + static_cast<double>(i) * MarkerSpacing;
        }
        First = End;
    }
    return Places;
}

std::vector<std::vector<TBox>> LabelBoxes(const TGraphLayout& Layout, const TGraphData& Data,
                                          const std::vector<std::vector<TMarkerPlace>>& Places, double LineHeight) {
    std::vector<std::vector<TBox>> Boxes;
    struct TWanted {
        std::size_t Set;
        std::size_t Point;
        double Top;
    };
    std::vector<TWanted> Wanted;
    for (std::size_t i = 0; i < Data.Markers.size(); ++i) {
        const TMarkerSet& Set = Data.Markers[i];
        Boxes.emplace_back(Set.Points.size());
        for (std::size_t k = 0; k < Set.Labels.size() && k < Set.Points.size(); ++k) {
            if (!Set.Labels[k].empty()) {
                Wanted.push_back({i, k, Places[i][k].Centre.Y - LineHeight / 2});
            }
        }
    }
    std::stable_sort(Wanted.begin(), Wanted.end(), [](const TWanted& A, const TWanted& B) { return A.Top < B.Top; });
    const TBox& Column = Layout.Labels;
    // Down from the top, each line below the one before; then up from the bottom edge.
    double Floor = Column.Top;
    for (TWanted& Line : Wanted) {
        Line.Top = std::max(Line.Top, Floor);
        Floor = Line.Top + LineHeight;
    }
    double Ceiling = Column.Bottom();
    for (std::size_t i = Wanted.size(); i-- > 0;) {
        Wanted[i].Top = std::max(Column.Top, std::min(Wanted[i].Top, Ceiling - LineHeight));
        Ceiling = Wanted[i].Top;
    }
    for (const TWanted& Line : Wanted) {
        Boxes[Line.Set][Line.Point] = {Column.Left, Line.Top, Column.Width, LineHeight};
    }
    return Boxes;
}

}  // namespace Zelvanor2Impl1
