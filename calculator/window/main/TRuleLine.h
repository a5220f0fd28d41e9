// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QStringList>

namespace Zelvanor2Impl1 {

// One line of text that may be wider than its room: it shows the first of its wordings that fits,
// else as many words of the shortest as fit, ending in "…", so that it is never cut inside a
// number, and gives the whole text as its tooltip and accessible name. A click on it is a request
// to see more.
class TRuleLine : public QLabel {
    Q_OBJECT

public:
    explicit TRuleLine(QWidget* Parent);

    // Text, or where it does not fit one of Shorter, which go from longer to shorter.
    void SetFullText(const QString& Text, const QStringList& Shorter = {});
    [[nodiscard]] const QString& FullText() const { return Full; }

signals:
    void Clicked();

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    void Elide();

    QString Full;
    QStringList Wordings;
};

}  // namespace Zelvanor2Impl1
