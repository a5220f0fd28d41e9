// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <optional>

#include "calculator/window/views/GraphPainter.h"
#include "calculator/window/views/GraphPicture.h"
#include "calculator/window/views/TResultView.h"

class QAction;
class QLabel;

namespace Zelvanor2Impl1 {

class TSavePrompt;
class TGraphView;

// The graph of one calculation, a window of its own: the curve of F over 0 <= X <= n+1, the given
// values as markers (those of the two yellow fields in yellow), the next value F(n+1) as a hollow
// marker, the rule's next value as a marker of its own, the formula as the title, a legend of the
// markers and the exact next value below. The picture can be copied or saved for paper, as PNG,
// SVG or PDF, always light and at a size of its own; on screen a dark desktop palette gives a dark
// graph. The graph takes the focus, is a chart to a screen reader, and its accessible
// description names the formula and the next value.
class TGraphWindow : public TResultView {
    Q_OBJECT

public:
    explicit TGraphWindow(QWidget* Parent);

    // What the graph shows, once a result is shown.
    [[nodiscard]] const std::optional<TGraphContent>& Content() const { return ShownGraph; }
    // The graph as it is laid out and coloured on screen now.
    [[nodiscard]] TGraphFrame ScreenFrame() const;
    [[nodiscard]] TGraphLook Look() const;

public slots:
    // Asks for a file and saves the picture there.
    void SavePictureAs();
    // Saves the picture in the format that Path's ending asks for (PNG for any other); says so in
    // a message box if the file cannot be written, and then leaves no file behind.
    bool SavePicture(const QString& Path);

protected:
    void ShowAnalysis(const TAnalysis& Analysis) override;
    void Copy() override;

private:
    // The picture's content: the graph with the next value below the legend.
    [[nodiscard]] TGraphContent PictureContent() const;

    QString ResultLine;
    std::optional<TGraphContent> ShownGraph;
    TGraphView* View;
    QLabel* NextValueLabel;
    QAction* aBildSpeichern;
    TSavePrompt* SavePrompt;
};

}  // namespace Zelvanor2Impl1
