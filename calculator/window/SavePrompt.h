// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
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

// A format that a picture is saved in: its filter in the file dialog and its ending, ".png".
struct TSaveFormat {
    QString Filter;
    QString Ending;
};

// Where a name from the save dialog goes, and in which format.
struct TSaveTarget {
    QString Path;
    // An index into the formats offered.
    qsizetype Format = 0;
    // The name had an ending, but of none of the formats, and got the chosen filter's after it.
    bool OtherEnding = false;
};

// A name whose ending (in any case) is that of one of Formats is saved in that format, whichever
// filter was chosen; any other name gets the ending of the format whose filter is Filter (the
// first if none is) added.
TSaveTarget SaveTarget(const QString& Name, const QList<TSaveFormat>& Formats, const QString& Filter);

// The note after a save whose name had another ending, which names the file it went to.
QString EndingAddedNote(const QString& Name, const TSaveTarget& Target, const QList<TSaveFormat>& Formats);

}  // namespace Zelvanor2Impl1
