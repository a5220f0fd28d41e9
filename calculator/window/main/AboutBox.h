// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLabel;

namespace Zelvanor2Impl1 {

class TLicenceWindow;

// "Über Zelvanor": the version, the licence with its text a click away, the Qt the program runs on
// with Qt's own notice, where the named sequences' numbers come from and the project's page.
// It opens without waiting for it and closes with Escape or "Schließen"; Tab reaches its links.
class TAboutBox : public QDialog {
public:
    explicit TAboutBox(QWidget* Parent);

    // Shows the box in front.
    void ShowInFront();
    // The window of the licence's text, once it has been asked for.
    [[nodiscard]] TLicenceWindow* Licence() const { return LicenceText; }

private:
    void ShowLicence();
    // Qt's own notice, in a box of its own as Qt words it.
    void ShowAboutQt();

    QLabel* Text;
    TLicenceWindow* LicenceText = nullptr;
};

}  // namespace Zelvanor2Impl1
