// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/paper/SavePrompt.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTreeView>
#include <algorithm>
#include <utility>

namespace Zelvanor2Impl1 {

namespace {

#ifdef Q_OS_WASM
// The browser saves a file as a download into its own folder, so only the format is asked for; the
// name is the one the desktop's dialog starts with, with the format's ending.
void AskWithDialog(QWidget* Owner, const QString& Title, const QString& Start, const QString& Filters,
                   const QString& Filter, const TSavePrompt::TAnswer& Answer) {
    auto* Dialog = new QInputDialog(Owner);
    Dialog->setWindowTitle(Title);
    Dialog->setLabelText(QStringLiteral("„%1“ herunterladen als:").arg(QFileInfo(Start).completeBaseName()));
    Dialog->setComboBoxItems(Filters.split(QStringLiteral(";;")));
    Dialog->setTextValue(Filter);
    Dialog->setOkButtonText(QStringLiteral("Herunterladen"));
    Dialog->setCancelButtonText(QStringLiteral("Abbrechen"));
    QObject::connect(Dialog, &QDialog::finished, Dialog,
                     [Dialog, Answer, Name = QFileInfo(Start).completeBaseName()](int Result) {
                         Dialog->deleteLater();
                         if (Result == QDialog::Accepted) {
                             Answer(Name, Dialog->textValue());
                         }
                     });
    Dialog->open();
}
#else
// Average characters of the dialog's font it is wide enough for, so that the name, size, type and
// date of a file are not cut in its detail view.
constexpr int DialogCharacters = 110;

void AskWithDialog(QWidget* Owner, const QString& Title, const QString& Start, const QString& Filters,
                   const QString& Filter, const TSavePrompt::TAnswer& Answer) {
    auto* Dialog = new QFileDialog(Owner, Title, QFileInfo(Start).absolutePath(), Filters);
    // Sizes and dates in German, as every other text of the program, whatever the system's locale.
    Dialog->setLocale(QLocale(QLocale::German, QLocale::Germany));
    Dialog->setAcceptMode(QFileDialog::AcceptSave);
    Dialog->selectFile(QFileInfo(Start).fileName());
    Dialog->selectNameFilter(Filter);
    const int Wanted = Dialog->fontMetrics().averageCharWidth() * DialogCharacters;
    Dialog->resize(std::max(Dialog->sizeHint().width(), Wanted), Dialog->sizeHint().height());
    // The desktop's own dialog sizes itself; Qt's lays its columns out to the width it was given.
    if (auto* Details = Dialog->findChild<QTreeView*>(); Details != nullptr) {
        Details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        // A size such as "72,5 KiB" is read whole, never as "72,…KiB".
        Details->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    }
    QObject::connect(Dialog, &QDialog::finished, Dialog, [Dialog, Answer](int Result) {
        Dialog->deleteLater();
        if (Result == QDialog::Accepted && !Dialog->selectedFiles().isEmpty()) {
            Answer(Dialog->selectedFiles().constFirst(), Dialog->selectedNameFilter());
        }
    });
    Dialog->open();
}
#endif

}  // namespace

TSavePrompt::TSavePrompt(QObject* Parent, TSaveOffer Offer)
    : QObject(Parent),
      Asking(AskWithDialog),
      Offer(std::move(Offer)),
      Folder(QStandardPaths::writableLocation(this->Offer.StartFolder)) {
    this->Offer.Formats.removeIf([](TFileFormat Each) { return !CanWrite(Each); });
    for (const TFileFormat Each : this->Offer.Formats) {
        Formats.append({FilterOf(Each), EndingOf(Each)});
    }
}

void TSavePrompt::SaveAs(QWidget* Parent, std::function<bool(const QString& Path)> Save) {
    QStringList Filters;
    for (const TSaveFormat& Each : Formats) {
        Filters.append(Each.Filter);
    }
    // The answer may come after the window or this prompt has gone.
    Ask(Parent, Offer.Title, Folder + QLatin1Char('/') + Offer.StartName + Formats[Format].Ending,
        Filters.join(QStringLiteral(";;")), Formats[Format].Filter,
        [Prompt = QPointer<TSavePrompt>(this), Owner = QPointer<QWidget>(Parent), Save = std::move(Save)](
            const QString& Name, const QString& Filter) {
            if (Prompt != nullptr && Owner != nullptr && !Name.isEmpty()) {
                Prompt->Chosen(Owner, Name, Filter, Save);
            }
        });
}

void TSavePrompt::Chosen(QWidget* Parent, const QString& Name, const QString& Filter,
                         const std::function<bool(const QString& Path)>& Save) {
    const TSaveTarget Target = SaveTarget(Name, Formats, Filter);
    // The next save starts where this one went, in the format it took.
    Folder = QFileInfo(Target.Path).absolutePath();
    Format = Target.Format;
    // With one format offered its ending is added as to any name; among several, a note says
    // which one the file got.
    if (Save(Target.Path) && Target.OtherEnding && Formats.size() > 1) {
        auto* Box = new QMessageBox(QMessageBox::Information, Parent->windowTitle(),
                                    EndingAddedNote(Name, Target, Formats), QMessageBox::Ok, Parent);
        Box->setObjectName(QStringLiteral("endungHinweis"));
        Box->setTextFormat(Qt::PlainText);
        Box->setAttribute(Qt::WA_DeleteOnClose);
        Box->open();
    }
}

bool TSavePrompt::SaveFile(QWidget* Parent, const TPainting& Painting, const QString& Path) const {
    // The format of a name without one of the formats' endings is the first, whatever it ends on.
    const TFileFormat Chosen = Offer.Formats[SaveTarget(Path, Formats, QString()).Format];
#ifdef Q_OS_WASM
    // The browser takes the whole file as a download; nothing can fail to be written here.
    Q_UNUSED(Parent);
    QFileDialog::saveFileContent(RowOf(Chosen).Write(Painting), QFileInfo(Path).fileName());
    return true;
#else
    const std::optional<QString> Failure = WritePainting(Painting, Chosen, Path);
    if (Failure) {
        auto* Box = new QMessageBox(QMessageBox::Warning, Parent->windowTitle(),
                                    SaveErrorText(Offer.Subject, Path, *Failure), QMessageBox::Ok, Parent);
        Box->setTextFormat(Qt::PlainText);
        Box->setAttribute(Qt::WA_DeleteOnClose);
        Box->setWindowModality(Qt::WindowModal);
        Box->open();
    }
    return !Failure;
#endif
}

void TSavePrompt::Ask(QWidget* Parent, const QString& Title, const QString& Start, const QString& Filters,
                      const QString& Filter, const TAnswer& Answer) const {
    Asking(Parent, Title, Start, Filters, Filter, Answer);
}

void TSavePrompt::Replace(TAsk Other) { Asking = std::move(Other); }

TSaveTarget SaveTarget(const QString& Name, const QList<TSaveFormat>& Formats, const QString& Filter) {
    for (qsizetype i = 0; i < Formats.size(); ++i) {
        if (Name.endsWith(Formats[i].Ending, Qt::CaseInsensitive)) {
            return {Name, i, false};
        }
    }
    qsizetype Chosen = 0;
    for (qsizetype i = 0; i < Formats.size(); ++i) {
        if (Formats[i].Filter == Filter) {
            Chosen = i;
        }
    }
    return {Name + Formats[Chosen].Ending, Chosen, !QFileInfo(Name).suffix().isEmpty()};
}

QString EndingAddedNote(const QString& Name, const TSaveTarget& Target, const QList<TSaveFormat>& Formats) {
    QStringList Endings;
    for (const TSaveFormat& Format : Formats) {
        Endings.append(Format.Ending);
    }
    return QStringLiteral("\u201e%1\u201c endet nicht auf %2 und ist darum als \u201e%3\u201c gespeichert.")
        .arg(QFileInfo(Name).fileName(), Endings.join(QStringLiteral(" oder ")), QFileInfo(Target.Path).fileName());
}

}  // namespace Zelvanor2Impl1
