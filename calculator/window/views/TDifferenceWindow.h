// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/window/views/TResultView.h"

class QLabel;
class QTableView;

namespace Zelvanor2Impl1 {

class TDifferenceModel;

// The difference scheme of one calculation, a window of its own, laid out as in a school book:
// every difference stands below and between the two numbers it is made from, the continued
// entries on a background of their own, the constant row in bold, the top row's columns labelled
// with their X; below it the Newton form. Tab leaves the table, the arrow keys go from number to
// number.
class TDifferenceWindow : public TResultView {
    Q_OBJECT

public:
    explicit TDifferenceWindow(QWidget* Parent);

protected:
    void ShowAnalysis(const TAnalysis& Analysis) override;
    // What the window shows, as text: the scheme with its rows tab-separated, to paste into a
    // spreadsheet, and the Newton form, then the rule's and the named sequences' lines, each that
    // could not be worked out as its "nicht berechenbar" line.
    void Copy() override;
    // As wide as the scheme, or as the screen allows, and then scrolling across.
    void FitToContents() override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    // The columns are all as wide as half the widest entry, since each entry spans two of them;
    // the rows are all in view.
    void FitTable();
    // The table as high as its header and rows, and the scroll bar when it has one.
    void FitTableHeight();
    // At any width: all rows with the scroll bar below them, the legend and the whole Newton line.
    void KeepEverythingInView();

    TDifferenceModel* Model;
    QTableView* Table;
    QLabel* NewtonHeading;
    // The Newton form, or that the scheme could not be worked out.
    QLabel* NewtonForm;
    // The simpler rule's lines, or that there is none, and the named sequences' lines.
    QLabel* RuleForm;
    QLabel* Legend;
};

}  // namespace Zelvanor2Impl1
