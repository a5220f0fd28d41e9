// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/FocusFrame.h"

#include <QFrame>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionFrame>

namespace Zelvanor2Impl1 {

void DrawFocusFrame(const QFrame& Frame, QPainter& Painter) {
    QStyleOptionFrame Option;
    Option.initFrom(&Frame);
    Option.rect = Frame.rect();
    // The style's frame line is as wide as the frame's own border, so the ring fills the margin
    // between the frame's rect and its contents rect.
    Option.lineWidth = Frame.frameWidth();
    Option.midLineWidth = 0;
    // HasFocus is set whether or not Frame has the focus, so every call draws the focused look.
    Option.state |= QStyle::State_Sunken | QStyle::State_HasFocus;
    // This clip stays on Painter after the call.
    Painter.setClipRegion(QRegion(Frame.rect()).subtracted(QRegion(Frame.contentsRect())));
    Frame.style()->drawPrimitive(QStyle::PE_FrameLineEdit, &Option, &Painter, &Frame);
}

}  // namespace Zelvanor2Impl1
