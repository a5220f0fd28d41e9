// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "calculator/Calculation.h"

class QChart;
class QChartView;
class QLabel;
class QScatterSeries;

namespace Zelvanor2Impl1 {

// The graph of one calculation, a window of its own: the curve of F over 0 <= X <= n+1, the given
// values as markers (those of the two yellow fields in yellow), the next value F(n+1) as a hollow
// marker, the formula as the title and the exact next value below. The chart takes the focus, and
// its accessible description names the formula and the next value.
class TGraphWindow : public QWidget {
    Q_OBJECT

public:
    // Parent is the main window, which the graph window closes and ends with.
    explicit TGraphWindow(QWidget* Parent);

    void ShowCalculation(const TCalculation& Calculation);

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    // A marker under the pointer tells its value exactly, not as the drawing rounded it.
    void ShowExactValuesOnHover(const QList<QScatterSeries*>& Marks, const TCalculation& Calculation,
                                std::int64_t Next);
    // Shows Chart and deletes the one shown before.
    void SetChart(QChart* Chart);
    // The chart's title is the result line, broken at its blanks into lines as wide as the chart,
    // since the chart would cut a long title short.
    void UpdateTitle();

    QString Formula;
    QChartView* View;
    QLabel* NextValueLabel;
};

}  // namespace Zelvanor2Impl1
