// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/main/TRuleLine.h"

#include <QMouseEvent>

namespace Zelvanor2Impl1 {

TRuleLine::TRuleLine(QWidget* Parent) : QLabel(Parent) { setTextFormat(Qt::PlainText); }

void TRuleLine::SetFullText(const QString& Text, const QStringList& Shorter) {
    Full = Text;
    // The full text leads, so it is shown whenever it fits; Shorter follows in its given order.
    Wordings = QStringList{Text} + Shorter;
    setToolTip(Text);
    setAccessibleName(Text);
    Elide();
}

void TRuleLine::resizeEvent(QResizeEvent* Event) {
    QLabel::resizeEvent(Event);
    Elide();
}

void TRuleLine::mouseReleaseEvent(QMouseEvent* Event) {
    // Only a left release inside the label counts, so dragging off before releasing cancels the
    // click.
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint())) {
        emit Clicked();
    }
    QLabel::mouseReleaseEvent(Event);
}

void TRuleLine::Elide() {
    const int Room = contentsRect().width();
    const QFontMetrics Metrics = fontMetrics();
    for (const QString& Wording : Wordings) {
        if (Metrics.horizontalAdvance(Wording) <= Room) {
            setText(Wording);
            return;
        }
    }
    // The last wording is taken as the shortest; Full is the fallback only while Wordings is
    // empty, before the first SetFullText.
    const QString Last = Wordings.value(Wordings.size() - 1, Full);
    QString Shown = Last;
    // Cut after a blank, a word at a time from the end, so that "… 429, …" never reads "… 14…".
    for (qsizetype Blank = Last.size(); Metrics.horizontalAdvance(Shown) > Room && Blank > 0;) {
        // With "ab cd ef" Blank goes 5, then 2, showing "ab cd …", then "ab …"; with no blank
        // left, just "…" remains and the loop ends.
        Blank = Last.lastIndexOf(QLatin1Char(' '), Blank - 1);
        Shown = Blank > 0 ? Last.left(Blank + 1) + QStringLiteral("\u2026") : QStringLiteral("\u2026");
    }
    setText(Shown);
}

}  // namespace Zelvanor2Impl1
