// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/NestedLoops.h"

#include "calculator/window/KeyboardMenu.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextCursor>
#include <QTextEdit>
#include <memory>

namespace Zelvanor2Impl1 {

namespace {

// The bar's value whose slider centre lies at Pos, as Qt's own "Scroll here" finds it.
int ValueAt(const QScrollBar& Bar, const QPoint& Pos) {
    QStyleOptionSlider Option;
    Option.initFrom(&Bar);
    // The option mirrors the bar's own state, so the style computes the same groove and slider
    // rectangles that it paints.
    Option.subControls = QStyle::SC_All;
    Option.orientation = Bar.orientation();
    Option.minimum = Bar.minimum();
    Option.maximum = Bar.maximum();
    Option.sliderPosition = Bar.sliderPosition();
    Option.sliderValue = Bar.value();
    Option.singleStep = Bar.singleStep();
    Option.pageStep = Bar.pageStep();
    Option.upsideDown = Bar.invertedAppearance();
    if (Bar.orientation() == Qt::Horizontal) {
        Option.state |= QStyle::State_Horizontal;
    }
    const QStyle* Style = Bar.style();
    const QRect Groove = Style->subControlRect(QStyle::CC_ScrollBar, &Option, QStyle::SC_ScrollBarGroove, &Bar);
    const QRect Slider = Style->subControlRect(QStyle::CC_ScrollBar, &Option, QStyle::SC_ScrollBarSlider, &Bar);
    const bool Across = Bar.orientation() == Qt::Horizontal;
    const int Length = Across ? Slider.width() : Slider.height();
    const int Start = Across ? Groove.x() : Groove.y();
    // Span is how far the slider can travel, the groove's length less the slider's own.
    const int Span = (Across ? Groove.width() : Groove.height()) - Length;
    // At is where the slider's leading edge would be with its centre at Pos. Traced for a vertical
    // bar: groove from y 16 with height 200 and slider height 40 give Span 160; a press at y 100
    // gives At 64, which on a range of 0 to 100 is value 40; a position outside 0 to Span gives an
    // end of the range.
    const int At = (Across ? Pos.x() : Pos.y()) - Start - Length / 2;
    return QStyle::sliderValueFromPosition(Bar.minimum(), Bar.maximum(), At, Span, Option.upsideDown);
}

// Qt's entries, in Qt's words (its German ones where they are loaded).
std::unique_ptr<QMenu> ScrollBarMenu(QScrollBar& Bar, const QPoint& Pos) {
    const auto Text = [](const char* English) { return QCoreApplication::translate("QScrollBar", English); };
    const bool Across = Bar.orientation() == Qt::Horizontal;
    // The bar is the menu's parent, so a menu still open when the bar is destroyed goes with it.
    auto Menu = std::make_unique<QMenu>(&Bar);
    // The menu outlives this call, and Target turns null if the bar is destroyed first, so an
    // entry chosen then does nothing.
    QPointer<QScrollBar> Target(&Bar);
    const auto Add = [&](const QString& Name, auto Move) {
        QObject::connect(Menu->addAction(Name), &QAction::triggered, &Bar, [Target, Move] {
            if (Target != nullptr) {
                Move(*Target);
            }
        });
    };
    // The value is taken at the right-click position now, not when the entry is chosen.
    const int Here = ValueAt(Bar, Pos);
    Add(Text("Scroll here"), [Here](QScrollBar& Scrolled) { Scrolled.setValue(Here); });
    Menu->addSeparator();
    const auto Step = [](QAbstractSlider::SliderAction Action) {
        // triggerAction moves the bar by the same steps as its arrows and keys, and the bar clamps
        // the value to its range.
        return [Action](QScrollBar& Scrolled) { Scrolled.triggerAction(Action); };
    };
    Add(Across ? Text("Left edge") : Text("Top"), Step(QAbstractSlider::SliderToMinimum));
    Add(Across ? Text("Right edge") : Text("Bottom"), Step(QAbstractSlider::SliderToMaximum));
    Menu->addSeparator();
    Add(Across ? Text("Page left") : Text("Page up"), Step(QAbstractSlider::SliderPageStepSub));
    Add(Across ? Text("Page right") : Text("Page down"), Step(QAbstractSlider::SliderPageStepAdd));
    Menu->addSeparator();
    Add(Across ? Text("Scroll left") : Text("Scroll up"), Step(QAbstractSlider::SliderSingleStepSub));
    Add(Across ? Text("Scroll right") : Text("Scroll down"), Step(QAbstractSlider::SliderSingleStepAdd));
    return Menu;
}

// Its parent is the area, so the guard and its filters live as long as the area does.
class TLoopGuard : public QObject {
public:
    // The cast is null for any area that is not a text edit, and then only the scroll bars are
    // watched.
    TLoopGuard(QAbstractScrollArea& Area) : QObject(&Area), Edit(qobject_cast<QTextEdit*>(&Area)) {
        Area.verticalScrollBar()->installEventFilter(this);
        Area.horizontalScrollBar()->installEventFilter(this);
        if (Edit != nullptr) {
            Area.viewport()->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::ContextMenu) {
            if (auto* Bar = qobject_cast<QScrollBar*>(Watched); Bar != nullptr) {
                const auto* Asked = static_cast<QContextMenuEvent*>(Event);
                PopUp(ScrollBarMenu(*Bar, Asked->pos()), Asked->globalPos());
                // Consuming the event keeps the bar's own menu from opening; the bar-local
                // position chooses the value, the global one places the menu.
                return true;
            }
        }
        if (Event->type() == QEvent::MouseButtonPress && Edit != nullptr && Watched == Edit->viewport()) {
            const auto* Press = static_cast<QMouseEvent*>(Event);
            QTextCursor Cursor = Edit->textCursor();
            const int At = Edit->cursorForPosition(Press->position().toPoint()).position();
            if (Press->button() == Qt::LeftButton && Press->modifiers() == Qt::NoModifier && Cursor.hasSelection() &&
                At >= Cursor.selectionStart() && At <= Cursor.selectionEnd()) {
                Cursor.clearSelection();
                Edit->setTextCursor(Cursor);
            }
        }
        // Events are never consumed here, so the press still reaches the edit after any selection
        // has been cleared.
        return false;
    }

private:
    QTextEdit* Edit;
};

}  // namespace

void AvoidNestedLoops(QAbstractScrollArea& Area) { new TLoopGuard(Area); }

}  // namespace Zelvanor2Impl1
