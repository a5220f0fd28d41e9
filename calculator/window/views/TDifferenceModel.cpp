// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/views/TDifferenceModel.h"

#include <QFont>
#include <utility>

namespace Zelvanor2Impl1 {

namespace {

QFont Bold() {
    QFont Font;
    Font.setBold(true);
    return Font;
}

}  // namespace

void TDifferenceModel::SetScheme(TDifferenceScheme NewScheme) {
    beginResetModel();
    Scheme = std::move(NewScheme);
    endResetModel();
}

QVariant TDifferenceModel::data(const QModelIndex& Index, int Role) const {
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const int Row = Index.row();
    if (Role == Qt::AccessibleTextRole) {
        // Each cell says what it shows: a number also in the half that its neighbour's span
        // covers, and a blank that it is one.
        const int Covering = EntryCovering(Row, Index.column());
        return Covering < 0 ? QStringLiteral("leer") : EntryIndex(Row, Covering).data();
    }
    const int Entry = EntryAt(Row, Index.column());
    if (Entry < 0) {
        return {};
    }
    const TDifferenceRow& Cells = Scheme.Rows[Row];
    const auto GivenCount = static_cast<int>(Cells.Given.size());
    const bool Continued = Entry >= GivenCount;
    switch (Role) {
        case Qt::DisplayRole:
            return QString::number(Continued ? Cells.Continued[Entry - GivenCount] : Cells.Given[Entry]);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        case Qt::FontRole:
            return Row == Scheme.ConstantRow() ? QVariant(Bold()) : QVariant();
        case Qt::AccessibleDescriptionRole:
            // The background does not reach a screen reader; the word does.
            return Continued ? QStringLiteral("Fortsetzung") : QString();
        case ContinuedRole:
            return Continued;
        default:
            return {};
    }
}

QVariant TDifferenceModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    if (Orientation == Qt::Horizontal) {
        // The top row's entries are F(1) to F(n+3); the two columns of each carry its X.
        if (Section < 0 || Section >= columnCount({}) || Role != Qt::DisplayRole) {
            return {};
        }
        return QStringLiteral("X = %1").arg(Section / 2 + 1);
    }
    if (Section < 0 || Section >= rowCount({})) {
        return {};
    }
    const bool Constant = Section == Scheme.ConstantRow();
    if (Role == Qt::DisplayRole) {
        const QString Label = QString::fromStdString(DifferenceRowLabel(Section));
        return Constant ? Label + QStringLiteral(" (konstant)") : Label;
    }
    if (Role == Qt::FontRole && Constant) {
        return Bold();
    }
    return {};
}

}  // namespace Zelvanor2Impl1
