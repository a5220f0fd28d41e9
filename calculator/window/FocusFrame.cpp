// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/FocusFrame.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace Zelvanor2Impl1 {

void DrawFocusFrame(const QWidget& Widget, QPainter& Painter, const QRect& Rect) {
    QStyleOptionFocusRect Option;
    Option.initFrom(&Widget);
    Option.rect = Rect;
    Option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    Option.backgroundColor = Widget.palette().color(Widget.backgroundRole());
    Widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Option, &Painter, &Widget);
}

}  // namespace Zelvanor2Impl1
