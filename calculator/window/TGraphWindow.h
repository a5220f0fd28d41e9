// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>

#include "calculator/Calculation.h"
#include "calculator/window/TResultView.h"

class QAction;
class QChart;
class QChartView;
class QLabel;
class QScatterSeries;

namespace Zelvanor2Impl1 {

class TSavePrompt;

// The graph of one calculation, a window of its own: the curve of F over 0 <= X <= n+1, the given
// values as markers (those of the two yellow fields in yellow), the next value F(n+1) as a hollow
// marker, the formula as the title, a legend of the markers and the exact next value below. The
// chart can be copied or saved as a picture for paper, PNG or SVG, always light; on screen a dark
// desktop palette gives a dark chart. The chart takes the focus, is a chart to a screen reader,
// and its accessible description names the formula and the next value.
class TGraphWindow : public TResultView {
    Q_OBJECT

public:
    explicit TGraphWindow(QWidget* Parent);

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
    void ShowAnalysis(const TAnalysis& Analysis) override;
    void Copy() override;
    void changeEvent(QEvent* Event) override;

private:
    // The chart of what is shown, for a picture: in light colours whatever the palette, the next
    // value below the legend, at the size the window's chart has.
    [[nodiscard]] std::unique_ptr<QChart> PictureChart() const;
    void ShowSaveError(const QString& Path, const QString& Reason);
    // A marker under the pointer tells its value exactly, not as the drawing rounded it.
    void ShowExactValuesOnHover(const QList<QScatterSeries*>& Marks, const TCalculation& Calculation,
                                std::int64_t Next);
    // Shows Chart and deletes the one shown before.
    void SetChart(QChart* Chart);

    QString Formula;
    QChartView* View;
    QLabel* NextValueLabel;
    QAction* aBildSpeichern;
    TSavePrompt* SavePrompt;
    // Where the last picture was saved and in which format, for the next one while the program
    // runs.
    QString SaveFolder;
    QString SaveFilter;
    // The simpler rule's next value where it differs from the polynomial's, for its marker's
    // tooltip.
    QString RuleNextText;
};

}  // namespace Zelvanor2Impl1
