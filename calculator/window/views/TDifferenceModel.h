// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>

#include "calculator/Differences.h"

namespace Zelvanor2Impl1 {

// Marks the continued entries for the delegate that paints their background.
inline constexpr int ContinuedRole = Qt::UserRole;

// The scheme on a grid of 2(n+3) columns, n+3 the entries of row 0: entry j of row k spans the
// columns 2j+k and 2j+k+1, so each difference stands half an entry to the right of the row above,
// between the two numbers it is made from. The other cells are empty.
class TDifferenceModel : public QAbstractTableModel {
public:
    explicit TDifferenceModel(QObject* Parent) : QAbstractTableModel(Parent) {}

    void SetScheme(TDifferenceScheme NewScheme);

    [[nodiscard]] const TDifferenceScheme& CurrentScheme() const { return Scheme; }

    [[nodiscard]] int EntryCount(int Row) const {
        return static_cast<int>(Scheme.Rows[Row].Given.size()) + ContinuedCount;
    }

    // The staggering: entry Entry of row Row starts at this column and spans it and the next, so
    // that every difference stands between the two numbers above it.
    [[nodiscard]] static int ColumnOf(int Row, int Entry) { return 2 * Entry + Row; }

    // The cell where entry Entry of row Row starts.
    [[nodiscard]] QModelIndex EntryIndex(int Row, int Entry) const { return index(Row, ColumnOf(Row, Entry)); }

    // The entry that column Column of row Row starts, or -1.
    [[nodiscard]] int EntryAt(int Row, int Column) const {
        const int Entry = EntryCovering(Row, Column);
        return Entry >= 0 && ColumnOf(Row, Entry) == Column ? Entry : -1;
    }

    // The entry whose two columns in row Row include column Column, or -1.
    [[nodiscard]] int EntryCovering(int Row, int Column) const {
        const int Offset = Column - Row;
        return Offset >= 0 && Offset / 2 < EntryCount(Row) ? Offset / 2 : -1;
    }

    [[nodiscard]] int rowCount(const QModelIndex& Parent) const override {
        return Parent.isValid() ? 0 : static_cast<int>(Scheme.Rows.size());
    }

    [[nodiscard]] int columnCount(const QModelIndex& Parent) const override {
        return Parent.isValid() || Scheme.Rows.empty() ? 0 : 2 * EntryCount(0);
    }

    // The blank cells between the staggered numbers take neither the keyboard nor the mouse.
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& Index) const override {
        return EntryCovering(Index.row(), Index.column()) >= 0 ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    [[nodiscard]] QVariant data(const QModelIndex& Index, int Role) const override;
    [[nodiscard]] QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;

private:
    TDifferenceScheme Scheme;
};

}  // namespace Zelvanor2Impl1
