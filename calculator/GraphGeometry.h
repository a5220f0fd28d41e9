// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calculator/Analysis.h"
#include "calculator/AxisScale.h"

namespace Zelvanor2Impl1 {

// What the graph of a result shows, in numbers, and where each part of it goes in a picture of a
// given size: the arithmetic of the graph, without the toolkit that measures its texts and paints
// it.

enum class TMarkerShape { Circle, Square, Diamond };

struct TGraphPoint {
    double X;
    double Y;
};

// One kind of marker: its look, its name in the legend and the values it marks, each with the
// exact text that the pointer on it shows.
struct TMarkerSet {
    // The set's name for tests and tools, ASCII: "werte", "fortsetzung", "regel", "naechster".
    std::string Id;
    // The legend's entry, UTF-8.
    std::string Name;
    TMarkerShape Shape = TMarkerShape::Circle;
    // 0xRRGGBB; none for a hollow marker.
    std::optional<std::uint32_t> Fill;
    std::vector<TGraphPoint> Points;
    // "F(2) = 2" for each point, UTF-8.
    std::vector<std::string> Exact;
};

struct TGraphData {
    // The curve of F over 0 <= X <= N+1, before it is cut at the plot's edges.
    std::vector<TGraphPoint> Curve;
    // In the order they are drawn and named in the legend: a later set lies on top.
    std::vector<TMarkerSet> Markers;
    double XLow = 0;
    double XHigh = 1;
    TAxisScale Y;
};

// The colour of the curve, which the given values' markers share.
constexpr std::uint32_t CurveRgb = 0x2f6db5;

// The data of Analysis's graph: the curve, the given values (the yellow fields' apart), the
// rule's next value where it has one, the check values as squares of their own ("pruefwerte") and,
// on top, the hollow next value of the polynomial; the curve and the X axis reach the last check
// value, and the Y axis holds every marker with a margin and starts at 0, not below it, when no
// value is negative (and ends at 0 when none is positive).
TGraphData GraphDataOf(const TAnalysis& Analysis);

struct TBox {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;

    [[nodiscard]] double Right() const { return Left + Width; }
    [[nodiscard]] double Bottom() const { return Top + Height; }
    [[nodiscard]] bool Contains(const TBox& Other) const {
        return Left <= Other.Left && Top <= Other.Top && Other.Right() <= Right() && Other.Bottom() <= Bottom();
    }
    [[nodiscard]] bool Overlaps(const TBox& Other) const {
        return Left < Other.Right() && Other.Left < Right() && Top < Other.Bottom() && Other.Top < Bottom();
    }
};

// The sizes of a graph's texts as the fonts of the picture give them.
struct TGraphTexts {
    // The title, already broken into lines no wider than TitleRoom(Width) allows.
    double TitleHeight = 0;
    // A line of the axes' labels and the legend.
    double LineHeight = 0;
    // The widest label of the Y axis.
    double YLabelWidth = 0;
    // Each legend entry: its marker, the gap and its name.
    std::vector<double> LegendWidths;
    // Lines below the legend, on paper; 0 without.
    double FooterHeight = 0;
};

struct TGraphLayout {
    TBox Title;
    // The axes' frame; the curve is cut at it, the markers lie inside it whole.
    TBox Plot;
    // Where each legend entry goes, in rows centred below the plot.
    std::vector<TBox> Legend;
    TBox Footer;
};

// How wide a title's lines may be in a picture Width wide.
double TitleRoom(double Width);

// Where the parts of a graph go in a picture of Width x Height. The title and the legend take the
// room they need; the plot gets the rest, but never less than a fifth of the height.
TGraphLayout LayOutGraph(double Width, double Height, const TGraphTexts& Texts);

// Where the point (X, Y) of Data lands in Plot.
TGraphPoint PlaceOf(const TBox& Plot, const TGraphData& Data, TGraphPoint Point);

// The curve of Data in Plot, cut where it leaves the plot at the top or the bottom: the pieces
// inside, each ending on the edge it crosses there. Cut here rather than by the device, since
// an SVG file keeps no clipping.
std::vector<std::vector<TGraphPoint>> CurvePieces(const TBox& Plot, const TGraphData& Data);

// The diameter of a marker, and of the hollow one drawn over another.
constexpr double MarkerSize = 11;
constexpr double HollowMarkerSize = 15;

}  // namespace Zelvanor2Impl1
