// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QTextBrowser;

namespace Zelvanor2Impl1 {

// The anchors of the help page's parts that F1 opens at.
namespace HelpTopic {
inline constexpr const char* Fields = "felder";
inline constexpr const char* Results = "ergebnis";
inline constexpr const char* Graph = "graph";
inline constexpr const char* Differences = "differenzen";
}  // namespace HelpTopic

// A window of its own over one page of text, read-only, with its links: the help page built into
// the program, or the licence's text. Escape closes it.
class TPageWindow : public QWidget {
public:
    [[nodiscard]] QTextBrowser* Browser() const { return Page; }

    // Shows the window in front, at the part of the page that Anchor names, or at its start.
    void Open(const QString& Anchor = {});

protected:
    TPageWindow(QWidget* Parent, const QString& Title, const char* Name);

private:
    QTextBrowser* Page;
};

// The help: the page docs/hilfe.html, which the program holds as a resource.
class THelpWindow : public TPageWindow {
public:
    explicit THelpWindow(QWidget* Parent);
};

// The text of the GNU General Public License, version 3.
class TLicenceWindow : public TPageWindow {
public:
    explicit TLicenceWindow(QWidget* Parent);
};

}  // namespace Zelvanor2Impl1
