// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPainter;
class QRect;
class QWidget;

namespace Zelvanor2Impl1 {

// Draws the style's focus frame for Widget along Rect with Painter. It is drawn as after a move by
// the keyboard, since some styles show it only then, and a line edit's frame shows the focus
// however it came.
void DrawFocusFrame(const QWidget& Widget, QPainter& Painter, const QRect& Rect);

}  // namespace Zelvanor2Impl1
