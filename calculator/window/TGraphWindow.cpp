// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/TGraphWindow.h"

#include <QAction>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPainter>
#include <QScatterSeries>
#include <QStandardPaths>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "calculator/AxisScale.h"
#include "calculator/PolynomialText.h"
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
// Room the chart leaves on each side of its title.
constexpr int TitleMargin = 30;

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

// The name typed, with the ending of the filter chosen if it has neither known ending.
QString WithEnding(const QString& Path, const QString& Filter) {
    if (Path.endsWith(PngEnding, Qt::CaseInsensitive) || IsSvgPath(Path)) {
        return Path;
    }
    return Path + (Filter == SvgFilter ? SvgEnding : PngEnding);
}

QScatterSeries* Markers(const QString& Name, const QBrush& Fill, const QColor& Outline) {
    auto* Series = new QScatterSeries;
    Series->setObjectName(Name);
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

// The given values (the continuation's in yellow) and the hollow marker of the next value.
QList<QScatterSeries*> ValueMarkers(const TCalculation& Calculation, std::int64_t Next, TRange& Range,
                                    const QColor& Outline) {
    QScatterSeries* Given = Markers(QStringLiteral("werte"), CurveColour, Outline);
    QScatterSeries* Chosen = Markers(QStringLiteral("fortsetzung"), Qt::yellow, Outline);
    for (int i = 0; i < Calculation.N; ++i) {
        const auto Y = static_cast<double>(Calculation.Values[i]);
        (IsContinuationField(i) ? Chosen : Given)->append(i + 1, Y);
        Range.Include(Y);
    }
    QScatterSeries* NextMarker = Markers(QStringLiteral("naechster"), Qt::NoBrush, Outline);
    NextMarker->append(Calculation.N + 1, static_cast<double>(Next));
    return {Given, Chosen, NextMarker};
}

// A chart of the series over X from 0 to N+1 and the values of Range, with a little room around
// the outermost markers, so none sits cut in half on the frame. The Y axis is labelled at nice
// steps as a person writes numbers, which a value axis's printf format cannot do.
QChart* Chart(int N, TRange Range, const QList<QAbstractSeries*>& Series, bool Dark) {
    const double Padding = Range.Low == Range.High ? 1 : (Range.High - Range.Low) * EdgeRoom;
    auto* Chart = new QChart;
    // Before the series are added, so that the theme leaves their own colours alone.
    Chart->setTheme(Dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    Chart->legend()->hide();
    auto* AxisX = new QValueAxis;
    AxisX->setRange(-XEdgeRoom, N + 1 + XEdgeRoom);
    AxisX->setTickType(QValueAxis::TicksDynamic);
    AxisX->setTickAnchor(0);
    AxisX->setTickInterval(1);
    AxisX->setLabelFormat(QStringLiteral("%d"));
    AxisX->setTitleText(QStringLiteral("X"));
    const TAxisScale Scale = NiceScale(Range.Low - Padding, Range.High + Padding);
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
    }
    return Chart;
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
      SavePrompt(new TSavePrompt(this)) {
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

void TGraphWindow::ShowCalculation(const TCalculation& Calculation) {
    Shown = Calculation;
    const bool Dark = IsDark(palette());
    const std::int64_t Next = NextValue(Calculation);
    TRange Range{static_cast<double>(Next), static_cast<double>(Next)};
    QLineSeries* Line = Curve(Calculation, Range);
    const QList<QScatterSeries*> Marks =
        ValueMarkers(Calculation, Next, Range, Dark ? DarkMarkerOutline : MarkerOutline);
    ShowExactValuesOnHover(Marks, Calculation, Next);
    QList<QAbstractSeries*> Series{Line};
    for (QScatterSeries* Mark : Marks) {
        Series.append(Mark);
    }
    SetChart(Chart(Calculation.N, Range, Series, Dark));
    Formula = QString::fromStdString(FormatPolynomial(Calculation.Coefficients, Calculation.N));
    UpdateTitle();
    const QString Text = QStringLiteral("N\u00e4chster Wert: F(%1) = %2").arg(Calculation.N + 1).arg(Next);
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
    Window.ShowCalculation(Zeros);
    static_cast<void>(Window.grab());
}

void TGraphWindow::ShowExactValuesOnHover(const QList<QScatterSeries*>& Marks, const TCalculation& Calculation,
                                          std::int64_t Next) {
    for (QScatterSeries* Series : Marks) {
        connect(Series, &QScatterSeries::hovered, View, [this, Calculation, Next](const QPointF& Point, bool Entered) {
            if (!Entered) {
                QToolTip::hideText();
                return;
            }
            const int X = qRound(Point.x());
            const std::int64_t Y = X <= Calculation.N ? Calculation.Values[X - 1] : Next;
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

void TGraphWindow::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    UpdateTitle();
}

void TGraphWindow::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::PaletteChange && Shown) {
        ShowCalculation(*Shown);
    }
}

TPictureSource TGraphWindow::Picture() { return {*this, Formula, NextValueLabel->text()}; }

void TGraphWindow::Copy() { CopyPicture(Picture()); }

void TGraphWindow::SavePictureAs() {
    const QString Start =
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/graph.png");
    QString Filter = PngFilter;
    const QString Path = SavePrompt->Ask(this, QStringLiteral("Graph speichern"), Start,
                                         PngFilter + QStringLiteral(";;") + SvgFilter, &Filter);
    if (!Path.isEmpty()) {
        SavePicture(WithEnding(Path, Filter));
    }
}

bool TGraphWindow::SavePicture(const QString& Path) {
    const std::optional<QString> Failure = Zelvanor2Impl1::SavePicture(Picture(), Path);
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

void TGraphWindow::UpdateTitle() {
    QChart* Chart = View->chart();
    const QFontMetrics Metrics(Chart->titleFont());
    const int Room = std::max(100, View->width() - 2 * TitleMargin);
    QStringList Lines;
    QString Line;
    for (const QString& Word : Formula.split(QLatin1Char(' '))) {
        const QString Longer = Line.isEmpty() ? Word : Line + QLatin1Char(' ') + Word;
        if (!Line.isEmpty() && Metrics.horizontalAdvance(Longer) > Room) {
            Lines.append(Line.toHtmlEscaped());
            Line = Word;
        } else {
            Line = Longer;
        }
    }
    Lines.append(Line.toHtmlEscaped());
    Chart->setTitle(Lines.join(QStringLiteral("<br>")));
}

}  // namespace Zelvanor2Impl1
