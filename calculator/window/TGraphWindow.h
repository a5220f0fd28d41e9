// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "calculator/Calculation.h"
#include "calculator/window/TResultView.h"

class QAction;
class QChart;
class QChartView;
class QLabel;
class QScatterSeries;

namespace Zelvanor2Impl1 {

class TSavePrompt;
struct TPictureSource;

// The graph of one calculation, a window of its own: the curve of F over 0 <= X <= n+1, the given
// values as markers (those of the two yellow fields in yellow), the next value F(n+1) as a hollow
// marker, the formula as the title and the exact next value below. The picture it shows can be
// copied or saved as PNG or SVG; a dark desktop palette gives a dark chart. The chart takes the
// focus, and its accessible description names the formula and the next value.
class TGraphWindow : public TResultView {
    Q_OBJECT

public:
    explicit TGraphWindow(QWidget* Parent);

    void ShowCalculation(const TCalculation& Calculation) override;
    // Draws a graph window once, out of sight and thrown away, so that what only the first one
    // needs (Qt Charts' set-up, its fonts and glyphs) is ready before the user asks for a graph.
    static void WarmUp();

public slots:
    // Asks for a file and saves the picture there.
    void SavePictureAs();
    // Saves the picture as SVG if Path ends in ".svg", else as PNG; says so in a message box if
    // the file cannot be written, and then leaves no file behind.
    bool SavePicture(const QString& Path);

protected:
    void Copy() override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    [[nodiscard]] TPictureSource Picture();
    void ShowSaveError(const QString& Path, const QString& Reason);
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
    QAction* aBildSpeichern;
    TSavePrompt* SavePrompt;
    // What is shown, to draw it again in a new palette.
    std::optional<TCalculation> Shown;
};

}  // namespace Zelvanor2Impl1
