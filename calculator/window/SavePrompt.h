// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace Zelvanor2Impl1 {

// Asks for the file that a picture is saved to in a file dialog wide enough for its columns. The graph
// window owns one; a test that saves without a dialog finds it and puts a function in its place.
class TSavePrompt : public QObject {
    Q_OBJECT

public:
    // Filter holds the filter to start with and is given the one chosen. An empty name means the
    // user cancelled.
    using TAsk = std::function<QString(QWidget* Parent, const QString& Title, const QString& Start,
                                       const QString& Filters, QString* Filter)>;

    explicit TSavePrompt(QObject* Parent);

    [[nodiscard]] QString Ask(QWidget* Parent, const QString& Title, const QString& Start, const QString& Filters,
                              QString* Filter) const;
    void Replace(TAsk Other);

private:
    TAsk Asking;
};

}  // namespace Zelvanor2Impl1
