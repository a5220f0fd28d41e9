// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/views/GraphPainter.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

#include "calculator/PolynomialText.h"

namespace Zelvanor2Impl1 {

namespace {

// A window colour darker than this is a dark palette.
constexpr int DarkLightness = 128;
// The title font's pixel size is the picture font's times this, rounded: a 10-pixel font gives a
// 12-pixel title.
constexpr qreal TitleScale = 1.2;
// The same gap is added to the legend widths in FrameOf, so the laid-out entry matches the painted
// one.
constexpr qreal LegendSymbolGap = 6;
// The space between the plot's edge and the tick labels on both axes; no tick strokes are drawn.
constexpr qreal TickLength = 4;
// The Y axis's turned title stands in the picture's margin.
constexpr qreal AxisTitleLeft = 8;
// A little less than the room a title line has, for the rounding of text widths between devices.
constexpr qreal WrapSlack = 2;

// Layout boxes are relative to the picture's area; adding its top-left gives painter coordinates.
QRectF RectOf(const TBox& Box, const QPointF& Origin) {
    return {Origin.x() + Box.Left, Origin.y() + Box.Top, Box.Width, Box.Height};
}

// A point-sized font reports a pixel size of -1, so QFontInfo supplies the size it really resolves
// to; the result is at least 1 pixel, and 13 pixels scaled by 1.2 gives 15.6, rounded to 16.
QFont InPixels(const QFont& Font, qreal Scale) {
    QFont Sized(Font);
    const int Pixels = Font.pixelSize() > 0 ? Font.pixelSize() : QFontInfo(Font).pixelSize();
    Sized.setPixelSize(std::max(1, qRound(Pixels * Scale)));
    return Sized;
}

// The value is read as a QRgb, red, green and blue from its low three bytes; fromRgb ignores its
// alpha byte.
QColor Rgb(std::uint32_t Value) { return QColor::fromRgb(static_cast<QRgb>(Value)); }

// The four corners of a diamond round Centre.
std::array<QPointF, 4> DiamondCorners(const QPointF& Centre, qreal Radius) {
    // Top, right, bottom and left: the order drawPolygon joins them in.
    return {Centre + QPointF(0, -Radius), Centre + QPointF(Radius, 0), Centre + QPointF(0, Radius),
            Centre + QPointF(-Radius, 0)};
}

// A set without a fill colour is drawn hollow; one with a fill gets its shape filled in that
// colour with a thin outline.
void DrawMarker(QPainter& Painter, const TMarkerSet& Set, const QPointF& Centre, const TGraphLook& Look) {
    if (!Set.Fill) {
        // Hollow and larger, with a ring of the background round its line, so that it stays in sight
        // on any marker it falls on; a diamond keeps its shape, to tell it from the hollow circle.
        const qreal Radius = HollowMarkerSize / 2;
        // The diamond reaches 1.25 times the circle's radius, so its corners stand out and it
        // looks about as large as the circle.
        const std::array<QPointF, 4> Corners = DiamondCorners(Centre, Radius * 1.25);
        Painter.setBrush(Qt::NoBrush);
        // The 4-wide background pen goes first and the 2-wide outline over it, leaving a
        // background ring one unit wide on each side of the line.
        for (const QPen& Pen : {QPen(Look.Background, 4), QPen(Look.MarkerOutline, 2)}) {
            Painter.setPen(Pen);
            if (Set.Shape == TMarkerShape::Diamond) {
                Painter.drawPolygon(Corners.data(), static_cast<int>(Corners.size()));
            } else {
                Painter.drawEllipse(Centre, Radius, Radius);
            }
        }
        return;
    }
    const qreal Radius = MarkerSize / 2;
    Painter.setBrush(Rgb(*Set.Fill));
    Painter.setPen(QPen(Look.MarkerOutline, 1.5));
    // The square's side is the full MarkerSize, centred on Centre.
    if (Set.Shape == TMarkerShape::Square) {
        Painter.drawRect(QRectF(Centre.x() - Radius, Centre.y() - Radius, MarkerSize, MarkerSize));
    } else if (Set.Shape == TMarkerShape::Diamond) {
        const std::array<QPointF, 4> Corners = DiamondCorners(Centre, Radius);
        Painter.drawPolygon(Corners.data(), static_cast<int>(Corners.size()));
    } else {
        Painter.drawEllipse(Centre, Radius, Radius);
    }
}

// A triangle between the marker and the edge beyond which its value lies, pointing there.
void DrawArrow(QPainter& Painter, const QPointF& Centre, TOffPlot Off, const TGraphLook& Look) {
    // Side is -1 for a value above the plot, so the triangle points up on screen; otherwise down.
    // Its base, 8 units wide, starts one unit past the marker's edge, and its tip lies ArrowLength
    // beyond the base.
    const qreal Side = Off == TOffPlot::Above ? -1 : 1;
    const qreal Start = MarkerSize / 2 + 1;
    const qreal Half = 4;
    const std::array<QPointF, 3> Corners{Centre + QPointF(-Half, Side * Start), Centre + QPointF(Half, Side * Start),
                                         Centre + QPointF(0, Side * (Start + ArrowLength))};
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Look.MarkerOutline);
    Painter.drawPolygon(Corners.data(), static_cast<int>(Corners.size()));
}

// Each label in its box beside the plot, with a thin line from its marker.
void DrawLabels(QPainter& Painter, const TGraphContent& Content, const TGraphFrame& Frame, const TGraphLook& Look) {
    // Label boxes are relative to the area, while Frame.Markers already holds painter positions,
    // so only the boxes get Origin added.
    const QPointF Origin = Frame.Area.topLeft();
    Painter.setFont(Frame.Font);
    for (std::size_t i = 0; i < Content.Data.Markers.size(); ++i) {
        const TMarkerSet& Set = Content.Data.Markers[i];
        // k is bounded by both the set's labels and its boxes, so a set with more labels than
        // boxes skips the extra ones.
        for (std::size_t k = 0; k < Set.Labels.size() && k < Frame.Labels[i].size(); ++k) {
            // An empty label has neither a box nor a leader line.
            if (Set.Labels[k].empty()) {
                continue;
            }
            const QRectF Box = RectOf(Frame.Labels[i][k], Origin);
            const QPointF Centre = Frame.Markers[qsizetype(i)][qsizetype(k)];
            Painter.setPen(QPen(Look.Frame, 0.75, Qt::DotLine));
            // The dotted leader runs from two units right of the marker's edge to two units before
            // the box, at the box's middle height.
            Painter.drawLine(Centre + QPointF(MarkerSize / 2 + 2, 0), QPointF(Box.left() - 2, Box.center().y()));
            Painter.setPen(Look.Text);
            Painter.drawText(Box, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(Set.Labels[k]));
        }
    }
}

// Each line gets its own row of one line spacing, centred across the box; rows run on downward,
// whatever the box's height.
void DrawLines(QPainter& Painter, const QStringList& Lines, const QRectF& Box, const QFont& Font) {
    Painter.setFont(Font);
    const qreal Spacing = QFontMetricsF(Font).lineSpacing();
    qreal Top = Box.top();
    for (const QString& Line : Lines) {
        Painter.drawText(QRectF(Box.left(), Top, Box.width(), Spacing), Qt::AlignHCenter | Qt::AlignTop, Line);
        Top += Spacing;
    }
}

void DrawAxes(QPainter& Painter, const TGraphContent& Content, const TGraphFrame& Frame, const TGraphLook& Look) {
    const TGraphData& Data = Content.Data;
    const QRectF Plot = Frame.Plot();
    const TBox PlotBox = Frame.Layout.Plot;
    const QPointF Origin = Frame.Area.topLeft();
    const QFontMetricsF Metrics(Frame.Font);
    const qreal Line = Metrics.height();
    Painter.setFont(Frame.Font);
    // PlaceOf gives a data point's place in the plot box, relative to the area; Origin turns it
    // into a painter position.
    const auto At = [&](double X, double Y) {
        const TGraphPoint P = PlaceOf(PlotBox, Data, {X, Y});
        return QPointF(Origin.x() + P.X, Origin.y() + P.Y);
    };
    // A grid line stands at every whole X inside the data's range: XLow -0.5 and XHigh 3.2 give
    // lines at 0, 1, 2 and 3.
    const int LastX = static_cast<int>(std::floor(Data.XHigh));
    // Each Y tick's label is right-aligned in a box 400 wide whose right edge lies TickLength left
    // of the plot.
    for (const TAxisTick& Tick : Data.Y.Ticks) {
        const qreal Y = At(0, Tick.Value).y();
        Painter.setPen(QPen(Look.Grid, 1));
        Painter.drawLine(QPointF(Plot.left(), Y), QPointF(Plot.right(), Y));
        Painter.setPen(Look.Text);
        Painter.drawText(QRectF(Plot.left() - 400 - TickLength, Y - Line / 2, 400, Line),
                         Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(Tick.Label));
    }
    for (int X = static_cast<int>(std::ceil(Data.XLow)); X <= LastX; ++X) {
        const qreal Left = At(X, 0).x();
        Painter.setPen(QPen(Look.Grid, 1));
        Painter.drawLine(QPointF(Left, Plot.top()), QPointF(Left, Plot.bottom()));
        Painter.setPen(Look.Text);
        // The X label is centred in a 100-wide box under its grid line.
        Painter.drawText(QRectF(Left - 50, Plot.bottom() + TickLength, 100, Line), Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(X));
    }
    Painter.setPen(Look.Text);
    // The axis title sits in the row below the X tick labels.
    Painter.drawText(QRectF(Plot.left(), Plot.bottom() + TickLength + Line, Plot.width(), Line),
                     Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("X"));
    Painter.save();
    // Turning by -90 degrees about a point AxisTitleLeft inside the area, level with the plot's
    // middle, makes the title read upward; its rectangle is centred on that point along the turned
    // axis.
    Painter.translate(Frame.Area.left() + AxisTitleLeft, Plot.center().y());
    Painter.rotate(-90);
    Painter.drawText(QRectF(-Plot.height() / 2, 0, Plot.height(), Line), Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("F(X)"));
    Painter.restore();
    // The frame comes last, so it lies over the grid lines' ends; with no brush it does not cover
    // the plot.
    Painter.setBrush(Qt::NoBrush);
    Painter.setPen(QPen(Look.Frame, 1));
    Painter.drawRect(Plot);
}

// Each symbol is centred in a slot HollowMarkerSize wide, so hollow and filled symbols line up,
// and the name follows after LegendSymbolGap, matching the widths FrameOf gave the layout.
void DrawLegend(QPainter& Painter, const TGraphContent& Content, const TGraphFrame& Frame, const TGraphLook& Look) {
    for (qsizetype i = 0; i < qsizetype(Content.Data.Markers.size()); ++i) {
        const TMarkerSet& Set = Content.Data.Markers[static_cast<std::size_t>(i)];
        const QRectF Entry = Frame.LegendEntry(i);
        DrawMarker(Painter, Set, QPointF(Entry.left() + HollowMarkerSize / 2, Entry.center().y()), Look);
        Painter.setPen(Look.Text);
        Painter.setFont(Frame.Font);
        Painter.drawText(QRectF(Entry.left() + HollowMarkerSize + LegendSymbolGap, Entry.top(),
                                Entry.width() - HollowMarkerSize - LegendSymbolGap, Entry.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(Set.Name));
    }
}

}  // namespace

// The title is the fitted polynomial in school notation, built from the calculation's coefficients
// and N.
TGraphContent GraphContentOf(const TAnalysis& Analysis, const QString& Footer) {
    const TCalculation& Calculation = Analysis.Calculation;
    return {QString::fromStdString(FormatSchool(Calculation.Coefficients, Calculation.N)), Footer,
            GraphDataOf(Analysis)};
}

// A fixed title and no footer; the data are only the given values.
TGraphContent GivenGraphContentOf(const TAnalysis& Analysis) {
    return {QStringLiteral("Die gegebenen Werte"), QString(), GivenGraphDataOf(Analysis)};
}

// A window colour with a lightness below 128 counts as dark; any lighter palette gets PaperLook as
// it stands.
TGraphLook ScreenLook(const QPalette& Palette) {
    TGraphLook Look;
    Look.Dark = Palette.color(QPalette::Window).lightness() < DarkLightness;
    if (!Look.Dark) {
        return PaperLook();
    }
    // In the dark look, background and text follow the palette and the other colours are fixed.
    Look.Background = Palette.color(QPalette::Base);
    Look.Text = Palette.color(QPalette::Text);
    Look.Grid = QColor(0x55, 0x55, 0x55);
    Look.Frame = QColor(0xa0, 0xa0, 0xa0);
    Look.Curve = QColor(0x6f, 0xa8, 0xe8);
    Look.MarkerOutline = QColor(0xd0, 0xd0, 0xd0);
    return Look;
}

// Colours fixed for white paper, whatever the desktop palette; the curve takes CurveRgb.
TGraphLook PaperLook() {
    TGraphLook Look;
    Look.Background = Qt::white;
    Look.Text = Qt::black;
    Look.Grid = QColor(0xdd, 0xdd, 0xdd);
    Look.Frame = QColor(0x60, 0x60, 0x60);
    Look.Curve = Rgb(CurveRgb);
    Look.MarkerOutline = QColor(0x30, 0x30, 0x30);
    return Look;
}

// Layout boxes offset by the area's top-left, in painter coordinates.
QRectF TGraphFrame::Title() const { return RectOf(Layout.Title, Area.topLeft()); }

QRectF TGraphFrame::Plot() const { return RectOf(Layout.Plot, Area.topLeft()); }

// at() throws if Index has no legend box.
QRectF TGraphFrame::LegendEntry(qsizetype Index) const {
    return RectOf(Layout.Legend.at(static_cast<std::size_t>(Index)), Area.topLeft());
}

// Splits at single spaces and fills each line greedily within Room, measured in Font.
QStringList Wrapped(const QString& Text, const QFont& Font, qreal Room) {
    const QFontMetricsF Metrics(Font);
    // A sign stays with the term after it, so that no line ends in one.
    QStringList Words;
    for (const QString& Word : Text.split(QLatin1Char(' '))) {
        // A word is joined to the one before it only when that one is exactly one sign: "x + 3"
        // gives "x" and "+ 3".
        const bool AfterSign =
            !Words.isEmpty() && Words.last().size() == 1 && QStringLiteral("+-\u2212=").contains(Words.last());
        if (AfterSign) {
            Words.last() += QLatin1Char(' ') + Word;
        } else {
            Words.append(Word);
        }
    }
    // Starts with one empty line so Lines.last() always exists; an empty Text splits into one
    // empty word and comes back as one empty line.
    QList<QStringList> Lines(1);
    const auto Width = [&Metrics](const QStringList& Line) { return Metrics.horizontalAdvance(Line.join(u' ')); };
    for (const QString& Word : Words) {
        // A new line begins only after a non-empty one, so a single word wider than Room takes a
        // line of its own instead of leaving an empty line.
        if (!Lines.last().isEmpty() && Width(Lines.last() + QStringList{Word}) > Room) {
            Lines.append(QStringList());
        }
        Lines.last().append(Word);
    }
    // No line holds a lone last term: the words before it come down while they fit and leave
    // their line more than one.
    while (Lines.size() >= 2 && Lines.last().size() == 1 && Lines[Lines.size() - 2].size() > 2 &&
           Width(QStringList{Lines[Lines.size() - 2].last()} + Lines.last()) <= Room) {
        // For example [a b c d] [e] becomes [a b c] [d e] if "d e" fits, and the loop stops
        // because the last line now holds two words; ">2" keeps at least two on the line above.
        Lines.last().prepend(Lines[Lines.size() - 2].takeLast());
    }
    QStringList Joined;
    for (const QStringList& Line : Lines) {
        Joined.append(Line.join(u' '));
    }
    return Joined;
}

// Measures the title, footer, tick labels, legend names and point labels in the frame's fonts,
// lets LayOutGraph place the boxes in the area's size, then turns marker places and label boxes
// into the frame that PaintGraph and MarkerTextAt read.
TGraphFrame FrameOf(const TGraphContent& Content, const QRectF& Area, const QFont& Font) {
    TGraphFrame Frame;
    Frame.Area = Area;
    // Scale 1 only gives the font a pixel size, so every measurement below is in pixels.
    Frame.Font = InPixels(Font, 1);
    Frame.TitleFont = InPixels(Font, TitleScale);
    Frame.TitleFont.setBold(true);
    // The title and footer wrap in the room minus WrapSlack.
    const qreal Room = TitleRoom(Area.width()) - WrapSlack;
    Frame.TitleLines = Wrapped(Content.Title, Frame.TitleFont, Room);
    if (!Content.Footer.isEmpty()) {
        Frame.FooterLines = Wrapped(Content.Footer, Frame.Font, Room);
    }
    const QFontMetricsF Metrics(Frame.Font);
    TGraphTexts Texts;
    Texts.TitleHeight = double(Frame.TitleLines.size()) * QFontMetricsF(Frame.TitleFont).lineSpacing();
    // Two units of room beyond the font's height for each line of text.
    Texts.LineHeight = Metrics.height() + 2;
    for (const TAxisTick& Tick : Content.Data.Y.Ticks) {
        Texts.YLabelWidth = std::max<double>(Texts.YLabelWidth,
                                             std::ceil(Metrics.horizontalAdvance(QString::fromStdString(Tick.Label))));
    }
    for (const TMarkerSet& Set : Content.Data.Markers) {
        // The symbol's slot, the gap and the name rounded up, plus one: the room DrawLegend paints
        // each entry in.
        Texts.LegendWidths.push_back(HollowMarkerSize + LegendSymbolGap +
                                     std::ceil(Metrics.horizontalAdvance(QString::fromStdString(Set.Name))) + 1);
    }
    Texts.FooterHeight = double(Frame.FooterLines.size()) * Metrics.lineSpacing();
    for (const TMarkerSet& Set : Content.Data.Markers) {
        for (const std::string& Label : Set.Labels) {
            if (!Label.empty()) {
                // The widest non-empty point label, rounded up and plus one; empty labels take no
                // room.
                Texts.PointLabelWidth = std::max<double>(
                    Texts.PointLabelWidth, std::ceil(Metrics.horizontalAdvance(QString::fromStdString(Label))) + 1);
            }
        }
    }
    Frame.Layout = LayOutGraph(Area.width(), Area.height(), Texts);
    Frame.Places = MarkerPlaces(Frame.Layout.Plot, Content.Data);
    // One list of painter positions per marker set, in the sets' order, so Frame.Markers[i][k] and
    // Frame.Places[i][k] match Content.Data.Markers[i]; PaintGraph, DrawLabels and MarkerTextAt
    // all index them that way.
    for (const std::vector<TMarkerPlace>& Row : Frame.Places) {
        QList<QPointF>& Centres = Frame.Markers.emplace_back();
        for (const TMarkerPlace& Place : Row) {
            Centres.append(QPointF(Area.left() + Place.Centre.X, Area.top() + Place.Centre.Y));
        }
    }
    Frame.Labels = LabelBoxes(Frame.Layout, Content.Data, Frame.Places, Texts.LineHeight);
    return Frame;
}

// Frame must come from FrameOf for this same Content, since the markers are indexed per set. Each
// step paints over the ones before: background, title, grid and axes, curve, markers with their
// arrows, labels, legend, footer.
void PaintGraph(QPainter& Painter, const TGraphContent& Content, const TGraphFrame& Frame, const TGraphLook& Look) {
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.fillRect(Frame.Area, Look.Background);
    Painter.setPen(Look.Text);
    DrawLines(Painter, Frame.TitleLines, Frame.Title(), Frame.TitleFont);
    DrawAxes(Painter, Content, Frame, Look);
    // Round caps and joins keep the 2-wide curve's ends and bends smooth.
    Painter.setPen(QPen(Look.Curve, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Painter.setBrush(Qt::NoBrush);
    // Each piece is its own polyline, so the curve is never joined across a break between pieces.
    for (const std::vector<TGraphPoint>& Piece : CurvePieces(Frame.Layout.Plot, Content.Data)) {
        QPolygonF Line;
        Line.reserve(qsizetype(Piece.size()));
        for (const TGraphPoint& Point : Piece) {
            Line.append(QPointF(Frame.Area.left() + Point.X, Frame.Area.top() + Point.Y));
        }
        Painter.drawPolyline(Line);
    }
    for (std::size_t i = 0; i < Content.Data.Markers.size(); ++i) {
        for (qsizetype k = 0; k < Frame.Markers[qsizetype(i)].size(); ++k) {
            const QPointF Centre = Frame.Markers[qsizetype(i)][k];
            DrawMarker(Painter, Content.Data.Markers[i], Centre, Look);
            const TOffPlot Off = Frame.Places[i][static_cast<std::size_t>(k)].Off;
            // Only markers whose place reports a value off the plot get an arrow.
            if (Off != TOffPlot::No) {
                DrawArrow(Painter, Centre, Off, Look);
            }
        }
    }
    DrawLabels(Painter, Content, Frame, Look);
    DrawLegend(Painter, Content, Frame, Look);
    Painter.setPen(Look.Text);
    DrawLines(Painter, Frame.FooterLines, RectOf(Frame.Layout.Footer, Frame.Area.topLeft()), Frame.Font);
    Painter.restore();
}

// Joins the exact values of all markers under Position, one to a line, or returns an empty string
// if there are none.
QString MarkerTextAt(const TGraphContent& Content, const TGraphFrame& Frame, const QPointF& Position) {
    // Every marker under the pointer, the one on top first, so that none hides another's value.
    QStringList Texts;
    // Sets are visited from last to first because later sets are painted over earlier ones.
    for (std::size_t i = Content.Data.Markers.size(); i-- > 0;) {
        const TMarkerSet& Set = Content.Data.Markers[i];
        const QList<QPointF>& Centres = Frame.Markers[qsizetype(i)];
        for (qsizetype k = 0; k < Centres.size(); ++k) {
            const QPointF Off = Position - Centres[k];
            // The hit radius is half the larger hollow size plus one, for every marker, filled or
            // hollow.
            if (std::hypot(Off.x(), Off.y()) <= HollowMarkerSize / 2 + 1) {
                // Exact is indexed like the centres, so it needs one entry for each marker in the
                // set.
                Texts.append(QString::fromStdString(Set.Exact[static_cast<std::size_t>(k)]));
            }
        }
    }
    return Texts.join(QLatin1Char('\n'));
}

}  // namespace Zelvanor2Impl1
