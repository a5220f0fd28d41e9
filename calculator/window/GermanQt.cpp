// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/GermanQt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtDebug>

namespace Zelvanor2Impl1 {

bool InstallGermanQtTexts(QCoreApplication& Application) {
    // A program built against a Qt without translations carries them in its resources.
    const QString BuiltIn = QStringLiteral(":/translations");
    const QString Folder = QFileInfo::exists(BuiltIn + QStringLiteral("/qtbase_de.qm"))
                               ? BuiltIn
                               : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* Translator = new QTranslator(&Application);
    if (!Translator->load(QStringLiteral("qtbase_de"), Folder) || !QCoreApplication::installTranslator(Translator)) {
        qWarning("Qt's German texts (qtbase_de.qm) are missing in %s; Qt's own entries stay English.",
                 qUtf8Printable(Folder));
        delete Translator;
        return false;
    }
    return true;
}

}  // namespace Zelvanor2Impl1
