// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/main/AboutBox.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "calculator/window/Caption.h"
#include "calculator/window/TopLevel.h"
#include "calculator/window/main/HelpWindow.h"

namespace Zelvanor2Impl1 {

namespace {

// The link in the box's text that opens the licence's text.
const QString LicenceLink = QStringLiteral("#lizenz");

// Builds the rich text of the box. %1 takes the program's version from the ZELVANOR_VERSION macro,
// %2 the in-box link that the link handler below tests for, %3 the Qt library loaded at run time
// and %4 the Qt the program was compiled against, so the two can differ.
QString AboutText() {
    return QStringLiteral(
               "<h3>Zelvanor %1</h3>"
               "<p>Das exakte Polynom durch sieben oder acht ganze Zahlen, mit Graph, Differenzenschema, "
               "einfacherer Regel und bekannten Folgen.</p>"
               "<p>Copyright \u00a9 2026 The Zelvanor developers<br>"
               "Zelvanor ist freie Software unter der GNU General Public License, Version 3 oder sp\u00e4ter "
               "(GPL-3.0-or-later), und wird ohne jede Gew\u00e4hrleistung weitergegeben. "
               "<a href=\"%2\">Lizenztext anzeigen</a></p>"
               "<p>Zelvanor l\u00e4uft mit Qt %3 (gebaut mit Qt %4). Qt steht unter der GNU Lesser General "
               "Public License, Version 3; Qt ist eine Marke der The Qt Company Ltd. "
               "Mehr dazu unter \u201e\u00dcber Qt\u201c.</p>"
               "<p>Die Folgen, die Zelvanor benennt, tragen die Namen und A-Nummern der On-Line "
               "Encyclopedia of Integer Sequences (OEIS, <a href=\"https://oeis.org/\">oeis.org</a>). Ihre "
               "Zahlen rechnet Zelvanor selbst aus den Definitionen aus; eingebaut ist keine Datei "
               "von dort.</p>")
        .arg(QStringLiteral(ZELVANOR_VERSION), LicenceLink, QString::fromLatin1(qVersion()),
             QStringLiteral(QT_VERSION_STR));
}

}  // namespace

// The label is made in the member initialiser with the box as its parent, so the box owns it and
// deletes it.
TAboutBox::TAboutBox(QWidget* Parent) : QDialog(Parent), Text(new QLabel(this)) {
    setObjectName(QStringLiteral("ueber"));
    setWindowTitle(QStringLiteral("\u00dcber Zelvanor"));
    Text->setObjectName(QStringLiteral("ueberText"));
    // Rich text is set outright, so the label never has to guess from the text whether the HTML is
    // markup.
    Text->setTextFormat(Qt::RichText);
    Text->setWordWrap(true);
    // Links by Tab and Enter as well as by the mouse. The text is not selected with the mouse: a
    // selection would be dragged out with QDrag's own event loop, which stops a browser page.
    Text->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    Text->setText(AboutText());
    // The licence link is a bare anchor and stays inside the program, opening the licence window.
    // Every other link in the text goes to the desktop's default handler.
    connect(Text, &QLabel::linkActivated, this, [this](const QString& Link) {
        if (Link == LicenceLink) {
            ShowLicence();
        } else {
            QDesktopServices::openUrl(QUrl(Link));
        }
    });
    // The Close button has the reject role. Clicking it and pressing Escape both end in reject,
    // which closes the box with no result.
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Buttons with the action role do not close the dialog when clicked; each only runs the slot
    // connected to it below.
    QPushButton* AboutQt = Buttons->addButton(QStringLiteral("\u00dcber &Qt"), QDialogButtonBox::ActionRole);
    AboutQt->setObjectName(QStringLiteral("ueberQt"));
    QPushButton* LicenceButton = Buttons->addButton(QStringLiteral("&Lizenztext"), QDialogButtonBox::ActionRole);
    LicenceButton->setObjectName(QStringLiteral("lizenzText"));
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(AboutQt, &QPushButton::clicked, this, &TAboutBox::ShowAboutQt);
    connect(LicenceButton, &QPushButton::clicked, this, &TAboutBox::ShowLicence);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Text);
    Layout->addWidget(Buttons);
    // Keeps the wrapped text from being squeezed into a tall, narrow column.
    setMinimumWidth(460);
    KeepCaptionWhole(*this);
}

// If the box is already open, raise and activateWindow bring it above the other windows and give
// it the focus. Calling this again therefore brings the same box forward rather than opening a
// second one.
void TAboutBox::ShowInFront() {
    ShowTopLevel(*this);
    raise();
    activateWindow();
}

// The licence window is made on the first request, with the box as its parent, and later requests
// reuse it. Open gets no anchor, so each request shows the text from its start.
void TAboutBox::ShowLicence() {
    if (LicenceText == nullptr) {
        LicenceText = new TLicenceWindow(this);
    }
    LicenceText->Open();
}

void TAboutBox::ShowAboutQt() {
    // Qt's own box would wait in an event loop of its own; this one is opened and returns, with
    // the words of Qt's, in German where Qt's German texts have them.
    auto* Box = new QMessageBox(this);
    // Each call makes a new box, and deleting it on close keeps repeated clicks from piling up
    // boxes that are closed but still alive.
    Box->setAttribute(Qt::WA_DeleteOnClose);
    Box->setObjectName(QStringLiteral("ueberQtBox"));
    // QMessageBox::tr looks the text up in Qt's own translation context. The strings must match
    // Qt's source text character for character, or the lookup finds nothing and the English text
    // stays.
    Box->setWindowTitle(QMessageBox::tr("About Qt"));
    Box->setText(QMessageBox::tr("<h3>About Qt</h3><p>This program uses Qt version %1.</p>")
                     .arg(QString::fromLatin1(qVersion())));
    Box->setInformativeText(
        QMessageBox::tr(
            "<p>Qt is a C++ toolkit for cross-platform application development.</p>"
            "<p>Qt provides single-source portability across all major desktop operating systems. It is also "
            "available for embedded Linux and other embedded and mobile operating systems.</p>"
            "<p>Qt is available under multiple licensing options designed to accommodate the needs of our "
            "various users.</p>"
            "<p>Qt licensed under our commercial license agreement is appropriate for development of "
            "proprietary/commercial software where you do not want to share any source code with third parties "
            "or otherwise cannot comply with the terms of GNU (L)GPL.</p>"
            "<p>Qt licensed under GNU (L)GPL is appropriate for the development of Qt&nbsp;applications provided "
            "you can comply with the terms and conditions of the respective licenses.</p>"
            "<p>Please see <a href=\"http://%2/\">%2</a> for an overview of Qt licensing.</p>"
            "<p>Copyright (C) %1 The Qt Company Ltd and other contributors.</p>"
            "<p>Qt and the Qt logo are trademarks of The Qt Company Ltd.</p>"
            "<p>Qt is The Qt Company Ltd product developed as an open source project. See <a "
            "href=\"http://%3/\">%3</a> for more information.</p>")
            .arg(QStringLiteral("2022"), QStringLiteral("qt.io/licensing"), QStringLiteral("qt.io")));
    // The logo comes from Qt's own resources. If the build does not hold it, the pixmap is null
    // and the box keeps no icon rather than an empty one.
    const QPixmap Logo(QStringLiteral(":/qt-project.org/qmessagebox/images/qtlogo-64.png"));
    if (!Logo.isNull()) {
        Box->setIconPixmap(Logo);
    }
    Box->setStandardButtons(QMessageBox::Close);
    // Without modality the main window stays usable while the notice is open.
    Box->setWindowModality(Qt::NonModal);
    KeepCaptionWhole(*Box);
    // show returns at once, so the caller goes on while the box is open.
    Box->show();
}

}  // namespace Zelvanor2Impl1
