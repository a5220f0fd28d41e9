// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/paper/WorksheetPainter.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <array>
#include <cstddef>
#include <string_view>

#include "calculator/window/paper/Export.h"
#include "calculator/window/views/GraphPainter.h"
#include "calculator/window/views/GraphPicture.h"

namespace Zelvanor2Impl1 {

namespace {

// Device-independent pixels to the inch, the worksheet's unit.
constexpr qreal UnitsPerInch = 96;
// A PDF file's device pixels to the inch, so that the worksheet's text is placed as a printer
// places it.
constexpr int PdfResolution = 1200;
// Width of the margin on each of the four sides of the A4 page, in millimetres; WorksheetPainting
// builds the page layout in millimetres, so the number is taken as it stands.
constexpr qreal PageMarginMm = 12;
// Becomes the painting's title, which the print path gives the printer as the document's name.
const QString SheetTitle = QStringLiteral("Arbeitsblatt");
// The light grey that Shade marks fill their box with.
const QColor Shade(0xe8, 0xe8, 0xe8);
// The grey of the Rule and ThinRule pens; Bar and Arc pens are black instead.
const QColor Rule(0x80, 0x80, 0x80);
// Every sheet font, in the order TFontMeasure keeps their QFonts: Font() looks a font up by its
// enum value, so this order must follow the enum's values, and the array's size sets how many
// fonts are built.
constexpr std::array AllFonts{TSheetFont::Heading,     TSheetFont::Text,      TSheetFont::Bold, TSheetFont::Table,
                              TSheetFont::TableItalic, TSheetFont::TableBold, TSheetFont::Small};

// Starts from the application font so the sheets keep its family, then sets the type's pixel size
// and weight; italic is only switched on, never off, so a type that is not italic keeps the
// application font's own style.
QFont FontOf(TSheetFont Font) {
    const TSheetType Type = TypeOf(Font);
    QFont Result = QGuiApplication::font();
    Result.setPixelSize(Type.Pixels);
    Result.setBold(Type.Bold);
    if (Type.Italic) {
        Result.setItalic(true);
    }
    return Result;
}

// Builds the QString from the view's pointer and length, so the text needs no terminating zero;
// the layout's strings are read as UTF-8.
QString TextOf(std::string_view Text) { return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size())); }

// Takes the box's numbers as they are, with no origin added, so marks keep the page's own
// coordinates.
QRectF RectOf(const TBox& Box) { return {Box.Left, Box.Top, Box.Width, Box.Height}; }

// The sheets' type in the application's font.
class TFontMeasure final : public TSheetMeasure {
public:
    // Each font is built once, here, so the layout measures with exactly the QFonts that
    // PaintMarks later paints with, and text lands where it was laid out.
    TFontMeasure() {
        for (std::size_t i = 0; i < AllFonts.size(); ++i) {
            Fonts.at(i) = FontOf(AllFonts.at(i));
        }
    }

    // Looks the font up by the enum's value; at() throws if that value lies outside the array.
    [[nodiscard]] const QFont& Font(TSheetFont Font) const { return Fonts.at(static_cast<std::size_t>(Font)); }

    // Metrics come from the font alone, with no paint device, so they are in the font's pixels:
    // the worksheet's units before PaintOnPage scales them.
    [[nodiscard]] TFontSizes Sizes(TSheetFont Font) const override {
        const QFontMetricsF Metrics(this->Font(Font));
        return {.Ascent = Metrics.ascent(),
                .Descent = Metrics.descent(),
                .Leading = Metrics.leading(),
                .Height = Metrics.height(),
                .LineSpacing = Metrics.lineSpacing(),
                .StrikeOut = Metrics.strikeOutPos()};
    }

    // The width the text advances in this font, measured without a paint device, so it is in
    // worksheet units.
    [[nodiscard]] double Advance(TSheetFont Font, std::string_view Text) const override {
        return QFontMetricsF(this->Font(Font)).horizontalAdvance(TextOf(Text));
    }

    // Uses the same word-wrap flag as a Wrapped mark's drawText, so the height the layout reserves
    // matches what is painted in Room's width.
    [[nodiscard]] double WrappedHeight(TSheetFont Font, std::string_view Text, const TBox& Room) const override {
        return QFontMetricsF(this->Font(Font)).boundingRect(RectOf(Room), Qt::TextWordWrap, TextOf(Text)).height();
    }

private:
    // One QFont per entry of AllFonts, at the same index.
    std::array<QFont, AllFonts.size()> Fonts;
};

QPen PenOf(TSheetPen Pen) {
    switch (Pen) {
        case TSheetPen::Rule:
            return {Rule, 0.75};
        case TSheetPen::ThinRule:
            return {Rule, 0.5};
        case TSheetPen::Bar:
            return {Qt::black, 0.75};
        case TSheetPen::Arc:
            return {Qt::black, 1};
    }
    return {Qt::black};
}

// Each mark first resets the pen to black and sets its font, so a line's pen or a frame's colour
// never carries over to the next text.
void PaintMarks(QPainter& Painter, const std::vector<TSheetMark>& Marks, const TFontMeasure& Type) {
    for (const TSheetMark& Mark : Marks) {
        const QRectF Box = RectOf(Mark.Box);
        const QString Text = TextOf(Mark.Text);
        Painter.setPen(Qt::black);
        Painter.setFont(Type.Font(Mark.Font));
        switch (Mark.Kind) {
            case TSheetMark::TKind::Text:
                // drawText at a point puts the baseline there, so a Text mark's box top-left is
                // the baseline's left end, not the top of its letters.
                Painter.drawText(Box.topLeft(), Text);
                break;
            case TSheetMark::TKind::Wrapped:
                Painter.drawText(Box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, Text);
                break;
            case TSheetMark::TKind::Centred:
                Painter.drawText(Box, Qt::AlignCenter, Text);
                break;
            case TSheetMark::TKind::Left:
                Painter.drawText(Box, Qt::AlignLeft | Qt::AlignVCenter, Text);
                break;
            case TSheetMark::TKind::Line:
                Painter.setPen(PenOf(Mark.Pen));
                // Only the box's top-left is used: the line runs from there to End, and the box's
                // size plays no part.
                Painter.drawLine(Box.topLeft(), QPointF(Mark.End.X, Mark.End.Y));
                break;
            case TSheetMark::TKind::Frame:
                Painter.setPen(PenOf(Mark.Pen));
                // No brush, so a brush left on the painter cannot fill the frame.
                Painter.setBrush(Qt::NoBrush);
                Painter.drawRect(Box);
                break;
            case TSheetMark::TKind::Shade:
                // fillRect uses no pen, so the shade has no outline.
                Painter.fillRect(Box, Shade);
                break;
            case TSheetMark::TKind::LeftArc:
            case TSheetMark::TKind::RightArc:
                Painter.setPen(PenOf(Mark.Pen));
                Painter.setBrush(Qt::NoBrush);
                // Angles are in sixteenths of a degree, counter-clockwise from three o'clock:
                // LeftArc starts at 1440 (the top) and sweeps 2880 through the left side to the
                // bottom, while RightArc starts at the bottom and sweeps through the right side to
                // the top.
                Painter.drawArc(Box, (Mark.Kind == TSheetMark::TKind::LeftArc ? 90 : -90) * 16, 180 * 16);
                break;
        }
    }
}

// Marks are painted before the graph, whose background fill covers anything in its box; the graph
// always takes PaperLook and PictureFont, whatever the desktop palette, and save/restore keep
// antialiasing and pens from reaching the caller.
void PaintPage(QPainter& Painter, const TSheetPage& Page, const TFontMeasure& Type, const TGraphContent& Graph) {
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    PaintMarks(Painter, Page.Marks, Type);
    PaintGraph(Painter, Graph, FrameOf(Graph, RectOf(Page.Graph), PictureFont()), PaperLook());
    Painter.restore();
}

// The inverse of RectOf, handing the page's rectangle to the layout.
TBox BoxOf(const QRectF& Rect) { return {Rect.left(), Rect.top(), Rect.width(), Rect.height()}; }

// Paints on a device of pages in its own resolution: the worksheet's units scaled to it.
void PaintOnPage(QPainter& Painter, const QPaintDevice& Device, const TAnalysis& Analysis, int Page) {
    Painter.save();
    // Scale turns worksheet units (96 to the inch) into the device's pixels: at 1200 dpi it is
    // 12.5, so a device 9000 pixels wide gives an area 720 units wide to lay the sheet out in.
    const qreal Scale = Device.logicalDpiX() / UnitsPerInch;
    Painter.scale(Scale, Scale);
    const QRectF Area(0, 0, Device.width() / Scale, Device.height() / Scale);
    // Page index 0 is the students' sheet; any other index paints the solution.
    if (Page == 0) {
        PaintStudentSheet(Painter, Area, Analysis);
    } else {
        PaintWorksheet(Painter, Area, Analysis);
    }
    Painter.restore();
}

}  // namespace

// Lays the students' sheet out in Page and paints it with the graph of the given values alone.
void PaintStudentSheet(QPainter& Painter, const QRectF& Page, const TAnalysis& Analysis) {
    const TFontMeasure Type;
    PaintPage(Painter, LayOutStudentSheet(Analysis, BoxOf(Page), Type), Type, GivenGraphContentOf(Analysis));
}

// The solution's graph shows the fitted curve; its empty footer makes FrameOf give it no footer
// lines.
void PaintWorksheet(QPainter& Painter, const QRectF& Page, const TAnalysis& Analysis) {
    const TFontMeasure Type;
    PaintPage(Painter, LayOutSolution(Analysis, BoxOf(Page), Type), Type, GraphContentOf(Analysis, QString()));
}

// The paint function keeps only a reference to Analysis, hence the header's demand that Analysis
// outlive the painting; the device handed to Paint fixes the scale, and page indices start at 0.
TPainting WorksheetPainting(const TAnalysis& Analysis) {
    const QMarginsF Margins(PageMarginMm, PageMarginMm, PageMarginMm, PageMarginMm);
    return {.Paint = [&Analysis](QPainter& Painter, const QPaintDevice& Device,
                                 int Page) { PaintOnPage(Painter, Device, Analysis, Page); },
            .Title = SheetTitle,
            .Page = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, Margins, QPageLayout::Millimeter),
            .PdfResolution = PdfResolution,
            .Pages = WorksheetPages};
}

}  // namespace Zelvanor2Impl1
