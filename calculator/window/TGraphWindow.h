// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "calculator/Calculation.h"

class QChart;
class QChartView;
class QLabel;

namespace Zelvanor2Impl1 {

// The graph of one calculation, a window of its own: the curve of F over 0 <= X <= n+1, the given
// values as markers (those of the two yellow fields in yellow), the next value F(n+1) as a hollow
// marker, the formula as the title and the exact next value below.
class TGraphWindow : public QWidget {
    Q_OBJECT

public:
    // Parent is the main window, which the graph window closes and ends with.
    explicit TGraphWindow(QWidget* Parent);

    void ShowCalculation(const TCalculation& Calculation);

protected:
    void resizeEvent(QResizeEvent* Event) override;

    // Points the curve is drawn through; enough to look smooth on any screen.
    static constexpr int CurveSamples = 2000;

private:
    // The chart's title is the result line, broken at its blanks into lines as wide as the chart,
    // since the chart would cut a long title short.
    void UpdateTitle();

    QString Formula;
    QChartView* View;
    QLabel* NextValueLabel;
};

}  // namespace Zelvanor2Impl1
