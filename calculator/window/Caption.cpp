// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/Caption.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <algorithm>

namespace Zelvanor2Impl1 {

namespace {

// The icon and three buttons of a title bar, with their gaps, are about four title lines wide;
// the rest is the frame's margins.
constexpr int TitleLinesBeside = 4;
constexpr int FrameRoom = 32;

}  // namespace

int CaptionWidth(const QString& Title) {
    // Qt's own guess of the title bar's font.
    const QFontMetrics Metrics(QApplication::font("QMdiSubWindowTitleBar"));
    return Metrics.horizontalAdvance(Title) + TitleLinesBeside * Metrics.height() + FrameRoom;
}

void KeepCaptionWhole(QWidget& Window) {
    Window.setMinimumWidth(std::max(Window.minimumWidth(), CaptionWidth(Window.windowTitle())));
}

void KeepCaptionWhole(QMessageBox& Box) {
    if (auto* Grid = qobject_cast<QGridLayout*>(Box.layout())) {
        const QMargins Margins = Grid->contentsMargins();
        Grid->setColumnMinimumWidth(Grid->columnCount() - 1,
                                    CaptionWidth(Box.windowTitle()) - Margins.left() - Margins.right());
    }
}

}  // namespace Zelvanor2Impl1
