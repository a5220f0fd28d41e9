// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/views/ContinuedLook.h"

#include <QPainter>
#include <QPalette>

#include "calculator/window/views/TDifferenceModel.h"

namespace Zelvanor2Impl1 {

namespace {

// Tenths of the highlight colour in the continuation's background: enough to stand apart, little
// enough for the text colour to stay readable on it.
constexpr int HighlightTenths = 3;

}  // namespace

QColor ContinuedBackground(const QPalette& Palette) {
    const QColor Base = Palette.color(QPalette::Base);
    const QColor Mark = Palette.color(QPalette::Highlight);
    const auto Mix = [](int From, int To) { return (From * (10 - HighlightTenths) + To * HighlightTenths) / 10; };
    return {Mix(Base.red(), Mark.red()), Mix(Base.green(), Mark.green()), Mix(Base.blue(), Mark.blue())};
}

void TDifferenceDelegate::initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const {
    QStyledItemDelegate::initStyleOption(Option, Index);
    if (Index.data(ContinuedRole).toBool()) {
        Option->backgroundBrush = ContinuedBackground(Option->palette);
    }
}

void TLegend::paintEvent(QPaintEvent* Event) {
    {
        QPainter Painter(this);
        Painter.fillRect(rect(), ContinuedBackground(palette()));
    }
    QLabel::paintEvent(Event);
}

}  // namespace Zelvanor2Impl1
