// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QFrame;
class QPainter;

namespace Zelvanor2Impl1 {

// Draws with Painter, on the frame around Frame's contents, the frame that the style gives a line
// edit with the focus, so the focus of the result area and the chart is as plain to see as a
// field's. Only that ring is painted, whatever the style would fill inside.
void DrawFocusFrame(const QFrame& Frame, QPainter& Painter);

}  // namespace Zelvanor2Impl1
