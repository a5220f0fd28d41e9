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
    // A next value rather than a given one: next values at the same X are set side by side.
    bool Next = false;
    // For each point the text written beside it, "19 (Primzahlen)", or none; UTF-8.
    std::vector<std::string> Labels{};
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
// rule's and the first named sequence's next value where they differ from the polynomial's, the
// check values as squares of their own ("pruefwerte"), the value a near pattern has in place of
// the odd one as a hollow diamond ("abweichend", labelled "512 (Zweierpotenzen) statt 520"), and
// the polynomial's next value: hollow and
// on top when it is the only one, otherwise a marker of the same size as the others, each next
// value then labelled with its value and where it comes from ("72 (Formel)"). The curve and the X
// axis reach the last check value. The Y axis holds every marker with a margin and starts at 0,
// not below it, when no value is negative (and ends at 0 when none is positive); equal values get
// a range of 1 on each side with whole-number ticks. A next value so far off that it would squeeze
// the given values into less than half the height is left outside: the axis grows towards it only
// that far (starting at 0 all the same where the values come within a tick step of it), and the
// marker sits at the plot's edge, labelled with its value.
TGraphData GraphDataOf(const TAnalysis& Analysis);

// The graph of the given values alone, without the curve, the next values or their names, for a
// sheet on which the rest is to be worked out.
TGraphData GivenGraphDataOf(const TAnalysis& Analysis);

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
    // The widest label beside a marker; 0 without. The labels stand in a column right of the plot.
    double PointLabelWidth = 0;
};

struct TGraphLayout {
    TBox Title;
    // The axes' frame; the curve is cut at it, the markers lie inside it whole.
    TBox Plot;
    // Where each legend entry goes, in rows centred below the plot.
    std::vector<TBox> Legend;
    TBox Footer;
    // The column right of the plot where the markers' labels stand; empty without labels.
    TBox Labels;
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
// Markers whose centres are closer than this would cover each other.
constexpr double MarkerSpacing = HollowMarkerSize + 2;
// The room between a marker at the plot's edge and the edge, for the arrow that points out.
constexpr double ArrowLength = 7;

// Where a marker lies beyond the Y axis's range, if it does.
enum class TOffPlot { No, Above, Below };

struct TMarkerPlace {
    TGraphPoint Centre;
    TOffPlot Off = TOffPlot::No;
};

// Every marker's centre in Plot, in the order of Data.Markers and their points: where its value
// lands, but held at the top or bottom edge (an arrow's length inside) when it lies beyond the
// axis, and set side by side with the other next values at the same X where they would cover each
// other, all inside the plot.
std::vector<std::vector<TMarkerPlace>> MarkerPlaces(const TBox& Plot, const TGraphData& Data);

// Where each marker's label goes in Layout's label column: a line each, at its marker's height
// where the lines do not meet, else moved apart just enough and kept within the plot's height.
// The boxes follow Data.Markers and their points; a point without a label gets an empty box.
std::vector<std::vector<TBox>> LabelBoxes(const TGraphLayout& Layout, const TGraphData& Data,
                                          const std::vector<std::vector<TMarkerPlace>>& Places, double LineHeight);

}  // namespace Zelvanor2Impl1
