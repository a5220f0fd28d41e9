// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/TRuleLine.h"

#include <QMouseEvent>

namespace Zelvanor2Impl1 {

TRuleLine::TRuleLine(QWidget* Parent) : QLabel(Parent) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
}

void TRuleLine::SetFullText(const QString& Text) {
    Full = Text;
    // The tooltip and accessible name keep the whole rule the label may shorten.
    setToolTip(Text);
    setAccessibleName(Text);
    Elide();
}

void TRuleLine::resizeEvent(QResizeEvent* Event) {
    QLabel::resizeEvent(Event);
    Elide();
}

void TRuleLine::mouseReleaseEvent(QMouseEvent* Event) {
    // A release outside the label cancels, as with a button dragged away from.
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint())) {
        emit Clicked();
    }
    QLabel::mouseReleaseEvent(Event);
}

// Elides Full, not the shown text, so widening brings back what a narrower width cut.
void TRuleLine::Elide() { setText(fontMetrics().elidedText(Full, Qt::ElideRight, contentsRect().width())); }

}  // namespace Zelvanor2Impl1
