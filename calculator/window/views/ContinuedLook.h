// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QLabel>
#include <QStyledItemDelegate>

class QPalette;

namespace Zelvanor2Impl1 {

// The background of the difference scheme's continued entries and of their legend: the palette's
// base tinted with its highlight, so that it stands apart on a light desktop palette as on a dark
// one.
[[nodiscard]] QColor ContinuedBackground(const QPalette& Palette);

// Paints the continued entries on their background, from the palette the view has at the time.
class TDifferenceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override;
};

// The legend of the continuation: its name on its background.
class TLegend : public QLabel {
public:
    TLegend(const QString& Text, QWidget* Parent) : QLabel(Text, Parent) {}

protected:
    void paintEvent(QPaintEvent* Event) override;
};

}  // namespace Zelvanor2Impl1
