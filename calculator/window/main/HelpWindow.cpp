// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/main/HelpWindow.h"

#include <QFile>
#include <QFontDatabase>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "calculator/window/Caption.h"
#include "calculator/window/NestedLoops.h"
#include "calculator/window/TopLevel.h"

namespace Zelvanor2Impl1 {

namespace {

// The first size of each page window, before the user resizes it.
constexpr QSize PageSize(620, 560);

}  // namespace

// The Qt::Window flag makes the widget a top-level window of its own. Its parent still owns it and
// deletes it.
TPageWindow::TPageWindow(QWidget* Parent, const QString& Title, const char* Name)
    : QWidget(Parent, Qt::Window), Page(new QTextBrowser(this)) {
    setObjectName(QString::fromLatin1(Name));
    setWindowTitle(Title);
    // The page at the desktop's size of text, not the main window's small layout font.
    setFont(QFont());
    Page->setObjectName(QStringLiteral("seite"));
    Page->setOpenExternalLinks(true);
    AvoidNestedLoops(*Page);
    auto* Layout = new QVBoxLayout(this);
    // With no margins the browser fills the whole window.
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(Page);
    // close only hides the window, since it does not delete itself on close. Open shows the same
    // window and page again later.
    auto* Close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(Close, &QShortcut::activated, this, &QWidget::close);
    resize(PageSize);
    KeepCaptionWhole(*this);
}

// With an empty anchor the page is scrolled back to its top, so a window opened again does not
// stay where it was last read. Giving the page the focus lets the keys scroll it at once.
void TPageWindow::Open(const QString& Anchor) {
    if (Anchor.isEmpty()) {
        Page->verticalScrollBar()->setValue(0);
    } else {
        Page->scrollToAnchor(Anchor);
    }
    ShowTopLevel(*this);
    raise();
    activateWindow();
    Page->setFocus(Qt::OtherFocusReason);
}

THelpWindow::THelpWindow(QWidget* Parent) : TPageWindow(Parent, QStringLiteral("Zelvanor2 \u2013 Hilfe"), "hilfe") {
    // The help page is loaded once, when the window is made.
    Browser()->setSource(QUrl(QStringLiteral("qrc:/hilfe/hilfe.html")));
}

TLicenceWindow::TLicenceWindow(QWidget* Parent)
    : TPageWindow(Parent, QStringLiteral("Zelvanor2 \u2013 Lizenz (GPL-3.0-or-later)"), "lizenz") {
    QFile Text(QStringLiteral(":/lizenz/GPL-3.0-or-later.txt"));
    // If the resource cannot be opened, the page stays empty and no error is shown.
    if (Text.open(QIODevice::ReadOnly)) {
        Browser()->setPlainText(QString::fromUtf8(Text.readAll()));
    }
    // A fixed-width font keeps the licence text's columns and indents as the plain text lays them
    // out.
    Browser()->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

}  // namespace Zelvanor2Impl1
