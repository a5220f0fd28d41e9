// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <vector>

#include "calculator/GraphGeometry.h"

class QPainter;
class QPalette;

namespace Zelvanor2Impl1 {

// The graph of one result as text and numbers: its title in school notation, the lines below the
// legend (on paper the next value, on screen none) and its data.
struct TGraphContent {
    QString Title;
    QString Footer;
    TGraphData Data;
};

TGraphContent GraphContentOf(const TAnalysis& Analysis, const QString& Footer);

// The graph of the given values alone, under a title that gives nothing away, for the students'
// sheet.
TGraphContent GivenGraphContentOf(const TAnalysis& Analysis);

// The colours of a graph. On screen they follow the palette, dark or light; on paper they are
// always light.
struct TGraphLook {
    bool Dark = false;
    QColor Background;
    QColor Text;
    QColor Grid;
    QColor Frame;
    QColor Curve;
    QColor MarkerOutline;
};

[[nodiscard]] TGraphLook ScreenLook(const QPalette& Palette);
[[nodiscard]] TGraphLook PaperLook();

// The graph laid out in a rectangle with a font: the title's lines, the plot, the legend's
// entries and the centre of every marker, in the order of Data.Markers and their points.
struct TGraphFrame {
    QRectF Area;
    QFont Font;
    QFont TitleFont;
    QStringList TitleLines;
    QStringList FooterLines;
    TGraphLayout Layout;
    QList<QList<QPointF>> Markers;
    // Each marker's place, whether it lies beyond the axis, and its label's box (empty without).
    std::vector<std::vector<TMarkerPlace>> Places;
    std::vector<std::vector<TBox>> Labels;

    [[nodiscard]] QRectF Title() const;
    [[nodiscard]] QRectF Plot() const;
    [[nodiscard]] QRectF LegendEntry(qsizetype Index) const;
};

// Lays the graph out in Area; Font's size is taken in pixels, so that the picture is the same on
// a screen, a page and in a file.
[[nodiscard]] TGraphFrame FrameOf(const TGraphContent& Content, const QRectF& Area, const QFont& Font);

// Paints the graph as Frame lays it out, on any device.
void PaintGraph(QPainter& Painter, const TGraphContent& Content, const TGraphFrame& Frame, const TGraphLook& Look);

// The exact values of the markers under Position, a line each, the marker on top first:
// "F(2) = 2"; empty where there is none.
[[nodiscard]] QString MarkerTextAt(const TGraphContent& Content, const TGraphFrame& Frame, const QPointF& Position);

// Text broken at its blanks into lines no wider than Room, a sign kept with the term after it, and
// the last line never a lone word where the line before can spare one.
[[nodiscard]] QStringList Wrapped(const QString& Text, const QFont& Font, qreal Room);

}  // namespace Zelvanor2Impl1
