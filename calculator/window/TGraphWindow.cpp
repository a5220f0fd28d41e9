// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/TGraphWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QFileInfo>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QStandardPaths>
#include <QToolTip>
#include <QVBoxLayout>

#include "calculator/Analysis.h"
#include "calculator/AnalysisText.h"
#include "calculator/PolynomialText.h"
#include "calculator/window/FocusFrame.h"
#include "calculator/window/GraphPicture.h"
#include "calculator/window/SavePrompt.h"

namespace Zelvanor2Impl1 {

// The graph on screen, which Tab and a click give the focus: a frame around it, as around the
// result area, shows the style's focus frame while it has the focus. The pointer on a marker
// shows its exact value.
class TGraphView : public QFrame {
public:
    // Content refers to the window's own ShownGraph, so each new analysis appears at the next
    // update() without being passed in again.
    TGraphView(QWidget* Parent, const std::optional<TGraphContent>& Content) : QFrame(Parent), Content(Content) {
        setFocusPolicy(Qt::StrongFocus);
        setFrameShape(QFrame::StyledPanel);
        // paintEvent fills the whole rect itself, so Qt need not erase the background before each
        // paint.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Dereferences Content without a check, so it needs a graph to be shown; paintEvent and event
    // only call it after testing Content.
    [[nodiscard]] TGraphFrame Frame() const { return FrameOf(*Content, QRectF(contentsRect()), font()); }

protected:
    void paintEvent(QPaintEvent* Event) override {
        QPainter Painter(this);
        Painter.fillRect(rect(), palette().color(QPalette::Window));
        if (Content) {
            PaintGraph(Painter, *Content, Frame(), ScreenLook(palette()));
        }
        // The painter must end before QFrame::paintEvent, which paints on the same widget to draw
        // the frame over the graph; the focus frame comes last so that it lies on top of both.
        Painter.end();
        QFrame::paintEvent(Event);
        if (hasFocus()) {
            QPainter Focus(this);
            DrawFocusFrame(*this, Focus);
        }
    }

    // Returning true in both tooltip branches keeps QFrame from showing the widget's own tooltip;
    // without a graph the event goes to QFrame as usual.
    bool event(QEvent* Event) override {
        if (Event->type() == QEvent::ToolTip && Content) {
            const auto* Help = static_cast<QHelpEvent*>(Event);
            const QString Text = MarkerTextAt(*Content, Frame(), QPointF(Help->pos()));
            // Off a marker the text is empty: any tooltip still showing is hidden and the event is
            // marked ignored.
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
    // The factory is asked about every object that needs an accessible interface; nullptr for
    // anything but a TGraphView leaves those to Qt's default interfaces.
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
      SavePrompt(new TSavePrompt(this)),
      SaveFolder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)) {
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
    // The footer stays empty on screen, where the label below shows the next value; PictureContent
    // adds it only for copied and saved pictures.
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
    // Dereferences ShownGraph unchecked; Copy and SavePicture call it only after making sure a
    // graph is shown.
    TGraphContent Picture = *ShownGraph;
    Picture.Footer = NextValueLabel->text();
    return Picture;
}

void TGraphWindow::Copy() {
    if (ShownGraph) {
        const TGraphContent Picture = PictureContent();
        CopyPicture({Picture, ResultLine, NextValueLabel->text()});
    }
}

void TGraphWindow::SavePictureAs() {
    // With the Pictures folder and a format whose ending is ".png", the dialog starts at
    // "<Pictures>/graph.png".
    const QString Start = SaveFolder + QStringLiteral("/graph") + EndingOf(SaveFormat);
    QString Filter = FilterOf(SaveFormat);
    const QString Path = SavePrompt->Ask(this, QStringLiteral("Graph speichern"), Start,
                                         PictureFilters().join(QStringLiteral(";;")), &Filter);
    // An empty path means the dialog was cancelled, and nothing is saved or remembered.
    if (Path.isEmpty()) {
        return;
    }
    // The formats as the dialog offers them, PNG first.
    QList<TSaveFormat> Formats;
    // Only formats whose filter appears in PictureFilters() are kept, so the list matches the
    // dialog's choices in the order PNG, SVG, PDF.
    for (const TPictureFormat Format : {TPictureFormat::Png, TPictureFormat::Svg, TPictureFormat::Pdf}) {
        if (PictureFilters().contains(FilterOf(Format))) {
            Formats.append({FilterOf(Format), EndingOf(Format)});
        }
    }
    const TSaveTarget Target = SaveTarget(Path, Formats, Filter);
    // The next save starts where this one went, in the format it took.
    SaveFolder = QFileInfo(Target.Path).absolutePath();
    SaveFormat = PictureFormatOf(Target.Path);
    // The save runs in every case; the note about the ending appears only when it succeeded and
    // SaveTarget reports Target.OtherEnding.
    if (SavePicture(Target.Path) && Target.OtherEnding) {
        auto* Box = new QMessageBox(QMessageBox::Information, windowTitle(), EndingAddedNote(Path, Target, Formats),
                                    QMessageBox::Ok, this);
        Box->setObjectName(QStringLiteral("endungHinweis"));
        Box->setTextFormat(Qt::PlainText);
        // Together with open() the box returns at once and deletes itself when closed, so nothing
        // here has to own it.
        Box->setAttribute(Qt::WA_DeleteOnClose);
        Box->open();
    }
}

bool TGraphWindow::SavePicture(const QString& Path) {
    // With no graph shown there is nothing to save: the result is false and no message is shown.
    if (!ShownGraph) {
        return false;
    }
    const TGraphContent Picture = PictureContent();
    const std::optional<QString> Failure =
        Zelvanor2Impl1::SavePicture({Picture, ResultLine, NextValueLabel->text()}, Path);
    if (Failure) {
        ShowSaveError(Path, *Failure);
    }
    // Success is the absence of a failure reason; the reason itself is shown to the user in
    // ShowSaveError.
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
