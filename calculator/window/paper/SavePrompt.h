// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QStandardPaths>
#include <QString>
#include <functional>

#include "calculator/window/paper/Export.h"

class QWidget;

namespace Zelvanor2Impl1 {

// A format that a painting is saved in: its filter in the file dialog and its ending, ".png".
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

// What a save dialog offers: its title, the name it starts with (without an ending), the folder it
// starts in, the formats in the order of its filters (the first one to start with), and the
// subject of the message when a save fails ("Das Bild").
struct TSaveOffer {
    QString Title;
    QString StartName;
    QStandardPaths::StandardLocation StartFolder;
    QList<TFileFormat> Formats;
    QString Subject;
};

// Asks for the file that a painting is saved to in a file dialog wide enough for its columns,
// saves it there and says so when it cannot. It keeps the folder and the format of the last save
// for the next one while the program runs. A test that saves without a dialog finds it and puts a
// function in the dialog's place.
class TSavePrompt : public QObject {
    Q_OBJECT

public:
    // The file chosen and the filter it was chosen with.
    using TAnswer = std::function<void(const QString& Name, const QString& Filter)>;
    // Opens the dialog over Parent, starting with the filter Filter, and returns at once; Answer
    // is called when the user has chosen a file, and never if the user cancels (an empty name is
    // no choice either).
    using TAsk = std::function<void(QWidget* Parent, const QString& Title, const QString& Start, const QString& Filters,
                                    const QString& Filter, const TAnswer& Answer)>;

    // Formats the build cannot write are not offered.
    TSavePrompt(QObject* Parent, TSaveOffer Offer);

    // Asks for a file over Parent and returns; once one is chosen, gives its name, with the ending
    // of its format, to Save, which saves there (through SaveFile) and tells whether it did.
    void SaveAs(QWidget* Parent, std::function<bool(const QString& Path)> Save);
    // Writes Painting to Path in the format its ending asks for (the first format for any other);
    // says so in a message box over Parent if the file cannot be written, and then leaves no file
    // behind. Not blocking: the window goes on working while the message is shown.
    bool SaveFile(QWidget* Parent, const TPainting& Painting, const QString& Path) const;

    void Ask(QWidget* Parent, const QString& Title, const QString& Start, const QString& Filters, const QString& Filter,
             const TAnswer& Answer) const;
    void Replace(TAsk Other);

private:
    // Saves to the file Name chosen with Filter through Save, and over Parent says where a name's
    // other ending got one added.
    void Chosen(QWidget* Parent, const QString& Name, const QString& Filter,
                const std::function<bool(const QString& Path)>& Save);

    TAsk Asking;
    TSaveOffer Offer;
    // The offered formats as the dialog has them.
    QList<TSaveFormat> Formats;
    // Where the last file was saved and in which format, an index into Formats.
    QString Folder;
    qsizetype Format = 0;
};

// A name whose ending (in any case) is that of one of Formats is saved in that format, whichever
// filter was chosen; any other name gets the ending of the format whose filter is Filter (the
// first if none is) added.
TSaveTarget SaveTarget(const QString& Name, const QList<TSaveFormat>& Formats, const QString& Filter);

// The note after a save whose name had another ending, which names the file it went to.
QString EndingAddedNote(const QString& Name, const TSaveTarget& Target, const QList<TSaveFormat>& Formats);

}  // namespace Zelvanor2Impl1
