// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/views/TGraphWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QStandardPaths>
#include <QToolTip>
#include <QVBoxLayout>

#include "calculator/Analysis.h"
#include "calculator/AnalysisText.h"
#include "calculator/PolynomialText.h"
#include "calculator/PrintNotation.h"
#include "calculator/window/FocusFrame.h"
#include "calculator/window/paper/Export.h"
#include "calculator/window/paper/SavePrompt.h"
#include "calculator/window/views/GraphPicture.h"

namespace Zelvanor2Impl1 {

// The graph on screen, which Tab and a click give the focus: a frame around it, as around the
// result area, shows the style's focus frame while it has the focus. The pointer on a marker
// shows its exact value.
class TGraphView : public QFrame {
public:
    TGraphView(QWidget* Parent, const std::optional<TGraphContent>& Content) : QFrame(Parent), Content(Content) {
        setFocusPolicy(Qt::StrongFocus);
        setFrameShape(QFrame::StyledPanel);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    [[nodiscard]] TGraphFrame Frame() const { return FrameOf(*Content, QRectF(contentsRect()), font()); }

protected:
    void paintEvent(QPaintEvent* Event) override {
        QPainter Painter(this);
        Painter.fillRect(rect(), palette().color(QPalette::Window));
        if (Content) {
            PaintGraph(Painter, *Content, Frame(), ScreenLook(palette()));
        }
        Painter.end();
        QFrame::paintEvent(Event);
        if (hasFocus()) {
            QPainter Focus(this);
            DrawFocusFrame(*this, Focus);
        }
    }

    bool event(QEvent* Event) override {
        if (Event->type() == QEvent::ToolTip && Content) {
            const auto* Help = static_cast<QHelpEvent*>(Event);
            const QString Text = MarkerTextAt(*Content, Frame(), QPointF(Help->pos()));
            if (Text.isEmpty()) {
                QToolTip::hideText();
                Event->ignore();
            } else {
                QToolTip::showText(Help->globalPos(), Text, this);
            }
            return true;
        }
        return QFrame::event(Event);
    }

private:
    const std::optional<TGraphContent>& Content;
};

namespace {

// A screen reader meets the graph as a chart, named and described as the window says.
QAccessibleInterface* AccessibleChart(const QString& /*ClassName*/, QObject* Object) {
    if (auto* View = dynamic_cast<TGraphView*>(Object)) {
        return new QAccessibleWidget(View, QAccessible::Chart);
    }
    return nullptr;
}

}  // namespace

TGraphWindow::TGraphWindow(QWidget* Parent)
    : TResultView(Parent, QStringLiteral("Graph"), QStringLiteral("Bild kopieren"), QStringLiteral("aBildKopieren")),
      View(new TGraphView(this, ShownGraph)),
      NextValueLabel(new QLabel(this)),
      aBildSpeichern(new QAction(QStringLiteral("Bild speichern \u2026"), this)),
      SavePrompt(new TSavePrompt(this, {.Title = QStringLiteral("Graph speichern"),
                                        .StartName = QStringLiteral("graph"),
                                        .StartFolder = QStandardPaths::PicturesLocation,
                                        .Formats = {TFileFormat::Png, TFileFormat::Svg, TFileFormat::Pdf},
                                        .Subject = QStringLiteral("Das Bild")})) {
    QAccessible::installFactory(AccessibleChart);
    setObjectName(QStringLiteral("graphWindow"));
    View->setObjectName(QStringLiteral("graph"));
    View->setAccessibleName(QStringLiteral("Graph"));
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
    ResultLine = QString::fromStdString(FormatPolynomial(Calculation.Coefficients, Calculation.N));
    const QString Text = QString::fromStdString(NextValueLine(Analysis));
    ShownGraph = GraphContentOf(Analysis, QString());
    NextValueLabel->setText(Text);
    NextValueLabel->setAccessibleName(Text);
    // What the picture shows, for a screen reader: the formula as the result area has it, which a
    // screen reader reads out better than raised powers.
    View->setAccessibleDescription(ResultLine + QStringLiteral("; ") + Text);
    View->update();
}

TGraphFrame TGraphWindow::ScreenFrame() const { return View->Frame(); }

TGraphLook TGraphWindow::Look() const { return ScreenLook(View->palette()); }

TGraphContent TGraphWindow::PictureContent() const {
    TGraphContent Picture = *ShownGraph;
    // On paper a negative value carries the minus sign U+2212, as the axis and the labels do.
    Picture.Footer = QString::fromStdString(PrintMinusBeforeDigits(NextValueLabel->text().toStdString()));
    return Picture;
}

void TGraphWindow::Copy() {
    if (ShownGraph) {
        const TGraphContent Picture = PictureContent();
        CopyPicture({Picture, ResultLine, NextValueLabel->text()});
    }
}

void TGraphWindow::SavePictureAs() {
    SavePrompt->SaveAs(this, [this](const QString& Path) { return SavePicture(Path); });
}

bool TGraphWindow::SavePicture(const QString& Path) {
    if (!ShownGraph) {
        return false;
    }
    const TGraphContent Picture = PictureContent();
    return SavePrompt->SaveFile(this, PicturePainting({Picture, ResultLine, NextValueLabel->text()}), Path);
}

}  // namespace Zelvanor2Impl1
