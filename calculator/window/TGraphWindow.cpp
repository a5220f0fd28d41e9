// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/TGraphWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QFileInfo>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMessageBox>
#include <QPainter>
#include <QScatterSeries>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextOption>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtMath>
#include <algorithm>

#include "calculator/Analysis.h"
#include "calculator/AxisScale.h"
#include "calculator/PolynomialText.h"
#include "calculator/RuleText.h"
#include "calculator/window/FocusFrame.h"
#include "calculator/window/GraphPicture.h"
#include "calculator/window/SavePrompt.h"

namespace Zelvanor2Impl1 {

namespace {

constexpr qreal MarkerSize = 11;
const QColor CurveColour(0x2f, 0x6d, 0xb5);
const QColor MarkerOutline(0x30, 0x30, 0x30);
const QColor DarkMarkerOutline(0xd0, 0xd0, 0xd0);
// A window colour darker than this is a dark palette.
constexpr int DarkLightness = 128;

const QString PngFilter = QStringLiteral("PNG-Bild (*.png)");
const QString SvgFilter = QStringLiteral("SVG-Grafik (*.svg)");
const QString PngEnding = QStringLiteral(".png");
const QString SvgEnding = QStringLiteral(".svg");
// Room beyond the outermost markers: a share of the value range, and a part of one X step.
constexpr double EdgeRoom = 0.04;
constexpr double XEdgeRoom = 0.25;
// Room the chart leaves on each side of its title, above it and beside the plot.
constexpr int TitleMargin = 30;
constexpr int CaptionEdge = 6;
constexpr int SideMargin = 20;
// The chart's own room between its legend and its bottom edge.
constexpr int BottomMargin = 12;

// What the legend calls the markers.
const QString GivenName = QStringLiteral("Werte");
const QString ChosenName = QStringLiteral("Werte der gelben Felder");
const QString NextName = QStringLiteral("N\u00e4chster Wert");
const QString RuleName = QStringLiteral("Nach der einfacheren Regel");
// The rule's next value: a square in a colour of its own beside the polynomial's round markers.
const QColor RuleColour(0xd9, 0x6c, 0x1c);

// Points the curve is drawn through; enough to look smooth on any screen.
constexpr int CurveSamples = 2000;

// The values the Y axis must show.
struct TRange {
    double Low;
    double High;

    void Include(double Y) {
        Low = std::min(Low, Y);
        High = std::max(High, Y);
    }
};

bool IsDark(const QPalette& Palette) { return Palette.color(QPalette::Window).lightness() < DarkLightness; }

// The formats the picture is saved in, by the name's ending.
const QList<TPictureFormat> SaveFormats{{PngFilter, PngEnding}, {SvgFilter, SvgEnding}};

QScatterSeries* Markers(const QString& ObjectName, const QString& Name, const QBrush& Fill, const QColor& Outline) {
    auto* Series = new QScatterSeries;
    Series->setObjectName(ObjectName);
    Series->setName(Name);
    Series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    Series->setMarkerSize(MarkerSize);
    Series->setBrush(Fill);
    Series->setPen(QPen(Outline, 1.5));
    return Series;
}

// The curve of F over 0 <= X <= N+1. The Y range covers it from X = 1 on; left of that it may
// run off the chart.
QLineSeries* Curve(const TCalculation& Calculation, TRange& Range) {
    auto* Series = new QLineSeries;
    Series->setObjectName(QStringLiteral("kurve"));
    Series->setPen(QPen(CurveColour, 2));
    QList<QPointF> Points;
    Points.reserve(CurveSamples + 1);
    for (int i = 0; i <= CurveSamples; ++i) {
        const double X = (Calculation.N + 1.0) * i / CurveSamples;
        const double Y = Evaluate(Calculation, X);
        Points.append(QPointF(X, Y));
        if (X >= 1) {
            Range.Include(Y);
        }
    }
    Series->replace(Points);
    return Series;
}

// The given values (the continuation's in yellow), the hollow marker of the next value and, where
// the simpler rule goes on otherwise, the marker of the rule's next value.
QList<QScatterSeries*> ValueMarkers(const TCalculation& Calculation, std::int64_t Next,
                                    const std::optional<double>& RuleNext, TRange& Range, const QColor& Outline) {
    QScatterSeries* Given = Markers(QStringLiteral("werte"), GivenName, CurveColour, Outline);
    QScatterSeries* Chosen = Markers(QStringLiteral("fortsetzung"), ChosenName, Qt::yellow, Outline);
    for (int i = 0; i < Calculation.N; ++i) {
        const auto Y = static_cast<double>(Calculation.Values[i]);
        (IsContinuationField(i) ? Chosen : Given)->append(i + 1, Y);
        Range.Include(Y);
    }
    QScatterSeries* NextMarker = Markers(QStringLiteral("naechster"), NextName, Qt::NoBrush, Outline);
    NextMarker->append(Calculation.N + 1, static_cast<double>(Next));
    if (!RuleNext) {
        return {Given, Chosen, NextMarker};
    }
    QScatterSeries* RuleMarker = Markers(QStringLiteral("regel"), RuleName, RuleColour, Outline);
    RuleMarker->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    RuleMarker->append(Calculation.N + 1, *RuleNext);
    Range.Include(*RuleNext);
    // Drawn before the hollow marker, which stays in sight where the two values lie close.
    return {Given, Chosen, RuleMarker, NextMarker};
}

// The Y axis's scale for the values of Range, with a little room around the outermost markers, so
// none sits cut in half on the frame.
TAxisScale ScaleOf(TRange Range) {
    const double Padding = Range.Low == Range.High ? 1 : (Range.High - Range.Low) * EdgeRoom;
    return NiceScale(Range.Low - Padding, Range.High + Padding);
}

// A chart of the series over X from 0 to N+1 and Y over Scale. The Y axis is labelled at nice
// steps as a person writes numbers, which a value axis's printf format cannot do.
QChart* Chart(int N, const TAxisScale& Scale, const QList<QAbstractSeries*>& Series, bool Dark) {
    auto* Chart = new QChart;
    // Before the series are added, so that the theme leaves their own colours alone.
    Chart->setTheme(Dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    Chart->legend()->setAlignment(Qt::AlignBottom);
    Chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    auto* AxisX = new QValueAxis;
    AxisX->setRange(-XEdgeRoom, N + 1 + XEdgeRoom);
    AxisX->setTickType(QValueAxis::TicksDynamic);
    AxisX->setTickAnchor(0);
    AxisX->setTickInterval(1);
    AxisX->setLabelFormat(QStringLiteral("%d"));
    AxisX->setTitleText(QStringLiteral("X"));
    auto* AxisY = new QCategoryAxis;
    AxisY->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    AxisY->setRange(Scale.Low, Scale.High);
    // Each label marks the top of its category, so the first category starts below the axis.
    AxisY->setStartValue(2 * Scale.Ticks[0].Value - Scale.Ticks[1].Value);
    for (const TAxisTick& Tick : Scale.Ticks) {
        AxisY->append(QString::fromStdString(Tick.Label), Tick.Value);
    }
    AxisY->setTitleText(QStringLiteral("F(X)"));
    Chart->addAxis(AxisX, Qt::AlignBottom);
    Chart->addAxis(AxisY, Qt::AlignLeft);
    for (QAbstractSeries* One : Series) {
        Chart->addSeries(One);
        One->attachAxis(AxisX);
        One->attachAxis(AxisY);
        // The legend names every series that has a name; the curve needs none.
        for (QLegendMarker* Marker : Chart->legend()->markers(One)) {
            Marker->setVisible(!One->name().isEmpty());
        }
    }
    return Chart;
}

// Text broken at its blanks into lines no wider than Room.
QString Wrapped(const QString& Text, const QFontMetricsF& Metrics, qreal Room) {
    QStringList Lines;
    QString Line;
    for (const QString& Word : Text.split(QLatin1Char(' '))) {
        const QString Longer = Line.isEmpty() ? Word : Line + QLatin1Char(' ') + Word;
        if (!Line.isEmpty() && Metrics.horizontalAdvance(Longer) > Room) {
            Lines.append(Line);
            Line = Word;
        } else {
            Line = Longer;
        }
    }
    Lines.append(Line);
    return Lines.join(QLatin1Char('\n'));
}

QGraphicsTextItem* Caption(QChart* Chart, const QString& Name) {
    auto* Item = new QGraphicsTextItem(Chart);
    Item->setObjectName(Name);
    Item->setFont(Chart->titleFont());
    Item->setDefaultTextColor(Chart->titleBrush().color());
    Item->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    return Item;
}

// Puts Formula above the plot, in lines as wide as the chart, and Footer, if there is one, below
// the legend. The chart's title would overlap the plot once it takes more than one line, so the
// lines are an item of their own, and the chart's margins make room for them: the plot shrinks.
void AddCaptions(QChart* Chart, const QString& Formula, const QString& Footer) {
    QGraphicsTextItem* Title = Caption(Chart, QStringLiteral("titel"));
    QGraphicsTextItem* Bottom = Footer.isEmpty() ? nullptr : Caption(Chart, QStringLiteral("fusszeile"));
    const auto Place = [Chart, Title, Bottom, Formula, Footer] {
        const qreal Width = Chart->size().width();
        const qreal Room = std::max<qreal>(100, Width - 2 * TitleMargin);
        Title->setPlainText(Wrapped(Formula, QFontMetricsF(Title->font()), Room));
        Title->setTextWidth(Room);
        Title->setPos((Width - Room) / 2, CaptionEdge);
        // A line's height between the title and the plot, for the top label of the Y axis.
        const qreal Top = CaptionEdge + Title->boundingRect().height() + QFontMetricsF(Title->font()).height();
        qreal BottomRoom = BottomMargin;
        if (Bottom != nullptr) {
            Bottom->setPlainText(Footer);
            Bottom->setTextWidth(Room);
            const qreal Height = Bottom->boundingRect().height();
            Bottom->setPos((Width - Room) / 2, Chart->size().height() - CaptionEdge - Height);
            BottomRoom += Height;
        }
        Chart->setMargins(QMargins(SideMargin, qCeil(Top), SideMargin, qCeil(BottomRoom)));
    };
    QObject::connect(Chart, &QGraphicsWidget::geometryChanged, Chart, Place);
    Place();
}

// A screen reader meets the graph as a chart, named and described as the window says.
QAccessibleInterface* AccessibleChart(const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1String(QChartView::staticMetaObject.className()) && Object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Chart);
    }
    return nullptr;
}

// The chart of a calculation as the window shows it, and its markers.
struct TGraph {
    QChart* Chart;
    QList<QScatterSeries*> Marks;
};

// The parts of Points within Low <= Y <= High, each ending where the curve crosses the edge.
QList<QList<QPointF>> PiecesWithin(const QList<QPointF>& Points, double Low, double High) {
    const auto Inside = [Low, High](const QPointF& Point) { return Low <= Point.y() && Point.y() <= High; };
    // Where the segment from A to B, one end inside, crosses the edge.
    const auto Edge = [Low, High](const QPointF& A, const QPointF& B) {
        const double Y = (A.y() > High || B.y() > High) ? High : Low;
        return QPointF(A.x() + (B.x() - A.x()) * (Y - A.y()) / (B.y() - A.y()), Y);
    };
    QList<QList<QPointF>> Pieces;
    for (qsizetype i = 0; i < Points.size(); ++i) {
        const bool In = Inside(Points[i]);
        const bool WasIn = i > 0 && Inside(Points[i - 1]);
        if (In && !WasIn) {
            Pieces.append(QList<QPointF>());
            if (i > 0) {
                Pieces.last().append(Edge(Points[i - 1], Points[i]));
            }
        }
        if (In) {
            Pieces.last().append(Points[i]);
        } else if (WasIn) {
            Pieces.last().append(Edge(Points[i - 1], Points[i]));
        }
    }
    return Pieces;
}

TGraph GraphOf(const TAnalysis& Analysis, const QString& Formula, const QString& Footer, bool Dark, bool Paper) {
    const TCalculation& Calculation = Analysis.Calculation;
    const std::int64_t Next = Analysis.Next;
    std::optional<double> RuleNext;
    if (Analysis.RuleNext) {
        RuleNext = Analysis.RuleNext->convert_to<double>();
    }
    TRange Range{static_cast<double>(Next), static_cast<double>(Next)};
    QLineSeries* Line = Curve(Calculation, Range);
    const QList<QScatterSeries*> Marks =
        ValueMarkers(Calculation, Next, RuleNext, Range, Dark ? DarkMarkerOutline : MarkerOutline);
    const TAxisScale Scale = ScaleOf(Range);
    QList<QAbstractSeries*> Series{Line};
    if (Paper) {
        // An SVG file keeps no clipping, so on paper the curve is cut at the plot's edges itself.
        const QList<QList<QPointF>> Pieces = PiecesWithin(Line->points(), Scale.Low, Scale.High);
        Line->replace(Pieces.value(0));
        for (qsizetype i = 1; i < Pieces.size(); ++i) {
            auto* Piece = new QLineSeries;
            Piece->setPen(Line->pen());
            Piece->replace(Pieces[i]);
            Series.append(Piece);
        }
    }
    for (QScatterSeries* Mark : Marks) {
        Series.append(Mark);
    }
    QChart* Made = Chart(Calculation.N, Scale, Series, Dark);
    AddCaptions(Made, Formula, Footer);
    return {Made, Marks};
}

// The chart view, which Tab and a click give the focus: a frame around the chart, as around the
// result area, shows the style's focus frame while it has the focus.
class TFocusChartView : public QChartView {
public:
    explicit TFocusChartView(QWidget* Parent) : QChartView(Parent) {
        setFocusPolicy(Qt::StrongFocus);
        setFrameShape(QFrame::StyledPanel);
    }

protected:
    bool event(QEvent* Event) override {
        const bool Handled = QChartView::event(Event);
        if (Event->type() == QEvent::Paint && hasFocus()) {
            QPainter Painter(this);
            DrawFocusFrame(*this, Painter);
        }
        return Handled;
    }
};

}  // namespace

TGraphWindow::TGraphWindow(QWidget* Parent)
    : TResultView(Parent, QStringLiteral("Graph"), QStringLiteral("Bild kopieren"), QStringLiteral("aBildKopieren")),
      View(new TFocusChartView(this)),
      NextValueLabel(new QLabel(this)),
      aBildSpeichern(new QAction(QStringLiteral("Bild speichern \u2026"), this)),
      SavePrompt(new TSavePrompt(this)),
      SaveFolder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)),
      SaveFilter(PngFilter) {
    QAccessible::installFactory(AccessibleChart);
    setObjectName(QStringLiteral("graphWindow"));
    View->setObjectName(QStringLiteral("graph"));
    View->setAccessibleName(QStringLiteral("Graph"));
    View->setRenderHint(QPainter::Antialiasing);
    View->setMinimumSize(360, 260);
    NextValueLabel->setObjectName(QStringLiteral("naechsterWert"));
    NextValueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(View, 1);
    Layout->addWidget(NextValueLabel);
    resize(640, 480);
    aBildSpeichern->setObjectName(QStringLiteral("aBildSpeichern"));
    aBildSpeichern->setShortcut(QKeySequence::Save);
    AddEntry(aBildSpeichern);
    connect(aBildSpeichern, &QAction::triggered, this, &TGraphWindow::SavePictureAs);
}

void TGraphWindow::ShowAnalysis(const TAnalysis& Analysis) {
    const TCalculation& Calculation = Analysis.Calculation;
    const std::int64_t Next = Analysis.Next;
    Formula = QString::fromStdString(FormatPolynomial(Calculation.Coefficients, Calculation.N));
    RuleNextText = Analysis.RuleNext ? QString::fromStdString(RationalText(*Analysis.RuleNext)) : QString();
    const TGraph Graph = GraphOf(Analysis, Formula, QString(), IsDark(palette()), false);
    ShowExactValuesOnHover(Graph.Marks, Calculation, Next);
    SetChart(Graph.Chart);
    const QString Text =
        QStringLiteral("N\u00e4chster Wert: F(%1) = %2").arg(Calculation.N + 1).arg(Next) +
        (RuleNextText.isEmpty() ? QString() : QStringLiteral(" (nach der Regel: %1)").arg(RuleNextText));
    NextValueLabel->setText(Text);
    NextValueLabel->setAccessibleName(Text);
    // What the picture shows, for a screen reader.
    View->setAccessibleDescription(Formula + QStringLiteral("; ") + Text);
}

void TGraphWindow::WarmUp() {
    TCalculation Zeros;
    Zeros.N = FieldCount - 1;
    TGraphWindow Window(nullptr);
    // At its smallest: drawing it warms the same, and costs less memory.
    Window.resize(Window.minimumSizeHint());
    Window.Show(std::make_shared<const TAnalysis>(Analyse(Zeros)));
    static_cast<void>(Window.grab());
}

void TGraphWindow::ShowExactValuesOnHover(const QList<QScatterSeries*>& Marks, const TCalculation& Calculation,
                                          std::int64_t Next) {
    for (QScatterSeries* Series : Marks) {
        const QString ByRule = Series->objectName() == QLatin1String("regel") ? RuleNextText : QString();
        connect(Series, &QScatterSeries::hovered, View,
                [this, Calculation, Next, ByRule](const QPointF& Point, bool Entered) {
                    if (!Entered) {
                        QToolTip::hideText();
                        return;
                    }
                    const int X = qRound(Point.x());
                    const QString Y = !ByRule.isEmpty()    ? ByRule + QStringLiteral(" (nach der Regel)")
                                      : X <= Calculation.N ? QString::number(Calculation.Values[X - 1])
                                                           : QString::number(Next);
                    QToolTip::showText(QCursor::pos(), QStringLiteral("F(%1) = %2").arg(X).arg(Y), View);
                });
    }
}

void TGraphWindow::SetChart(QChart* Chart) {
    // The view takes the new chart but hands the old one back.
    QChart* Old = View->chart();
    View->setChart(Chart);
    delete Old;
}

void TGraphWindow::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::PaletteChange && Shown()) {
        ShowAnalysis(*Shown());
    }
}

std::unique_ptr<QChart> TGraphWindow::PictureChart() const {
    // For paper: light on any desktop, with the next value inside the picture.
    std::unique_ptr<QChart> Picture(GraphOf(*Shown(), Formula, NextValueLabel->text(), false, true).Chart);
    Picture->setBackgroundRoundness(0);
    Picture->resize(View->chart()->size());
    return Picture;
}

void TGraphWindow::Copy() {
    if (Shown()) {
        const std::unique_ptr<QChart> Chart = PictureChart();
        CopyPicture({*Chart, Formula, NextValueLabel->text()});
    }
}

void TGraphWindow::SavePictureAs() {
    const bool Svg = SaveFilter == SvgFilter;
    const QString Start = SaveFolder + QStringLiteral("/graph") + (Svg ? SvgEnding : PngEnding);
    QString Filter = SaveFilter;
    const QString Path = SavePrompt->Ask(this, QStringLiteral("Graph speichern"), Start,
                                         PngFilter + QStringLiteral(";;") + SvgFilter, &Filter);
    if (Path.isEmpty()) {
        return;
    }
    const TSaveTarget Target = SaveTarget(Path, SaveFormats, Filter);
    // The next save starts where this one went, in the format it took.
    SaveFolder = QFileInfo(Target.Path).absolutePath();
    SaveFilter = SaveFormats[Target.Format].Filter;
    if (SavePicture(Target.Path) && Target.OtherEnding) {
        auto* Box = new QMessageBox(QMessageBox::Information, windowTitle(), EndingAddedNote(Path, Target, SaveFormats),
                                    QMessageBox::Ok, this);
        Box->setObjectName(QStringLiteral("endungHinweis"));
        Box->setTextFormat(Qt::PlainText);
        Box->setAttribute(Qt::WA_DeleteOnClose);
        Box->open();
    }
}

bool TGraphWindow::SavePicture(const QString& Path) {
    if (!Shown()) {
        return false;
    }
    const std::unique_ptr<QChart> Chart = PictureChart();
    const std::optional<QString> Failure = Zelvanor2Impl1::SavePicture({*Chart, Formula, NextValueLabel->text()}, Path);
    if (Failure) {
        ShowSaveError(Path, *Failure);
    }
    return !Failure;
}

void TGraphWindow::ShowSaveError(const QString& Path, const QString& Reason) {
    // Not blocking: the window goes on working while the message is shown.
    auto* Box =
        new QMessageBox(QMessageBox::Warning, windowTitle(), SaveErrorText(Path, Reason), QMessageBox::Ok, this);
    Box->setTextFormat(Qt::PlainText);
    Box->setAttribute(Qt::WA_DeleteOnClose);
    Box->setWindowModality(Qt::WindowModal);
    Box->open();
}

}  // namespace Zelvanor2Impl1
