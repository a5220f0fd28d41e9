// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/main/ResultViews.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QShortcut>
#include <utility>

#include "calculator/Analysis.h"
#include "calculator/PolynomialText.h"
#include "calculator/window/DisabledShortcut.h"
#include "calculator/window/views/TResultView.h"

namespace Zelvanor2Impl1 {

// The same formula in three forms: plain school notation, HTML, and MathML under two MIME types,
// so a program that asks for either type finds it. The object has no parent and goes to the
// clipboard, which takes ownership.
QMimeData* FormulaMimeData(const TCalculation& Calculation) {
    auto* Data = new QMimeData;
    Data->setText(QString::fromStdString(FormatSchool(Calculation.Coefficients, Calculation.N)));
    Data->setHtml(QString::fromStdString(FormatSchoolHtml(Calculation.Coefficients, Calculation.N)));
    const QByteArray MathMl = QByteArray::fromStdString(FormatMathMl(Calculation.Coefficients, Calculation.N));
    Data->setData(QStringLiteral("application/mathml+xml"), MathMl);
    Data->setData(QStringLiteral("application/mathml-presentation+xml"), MathMl);
    return Data;
}

TResultViews::TResultViews(QWidget* Window, TNewest Newest)
    : QObject(Window), Window(Window), Newest(std::move(Newest)) {}

// Index is the new view's position in Views, taken before the push, and the lambda keeps it. It
// stays valid only while Views grows at the end and never loses entries.
QAction* TResultViews::Add(const QString& Text, const char* Name, Qt::Key Key, TMake Make) {
    auto* Entry = new QAction(Text, Window);
    Entry->setObjectName(QString::fromLatin1(Name));
    Entry->setShortcut(QKeySequence(Qt::CTRL | Key));
    Entry->setShortcutContext(Qt::WindowShortcut);
    Window->addAction(Entry);
    const std::size_t Index = Views.size();
    Views.push_back({Entry, Make});
    connect(Entry, &QAction::triggered, this, [this, Index] { Open(Index); });
    connect(ShortcutWhileDisabled(Entry, Window), &QShortcut::activated, this, &TResultViews::NoResult);
    return Entry;
}

QAction* TResultViews::AddFormulaCopy() {
    auto* Entry = new QAction(QStringLiteral("Als For&mel kopieren"), Window);
    Entry->setObjectName(QStringLiteral("aAlsFormelKopieren"));
    Entry->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    Entry->setShortcutContext(Qt::WindowShortcut);
    Window->addAction(Entry);
    // With no result nothing is copied, and the clipboard keeps its contents.
    connect(Entry, &QAction::triggered, this, [this] {
        if (const std::shared_ptr<const TAnalysis> Analysis = Newest()) {
            QGuiApplication::clipboard()->setMimeData(FormulaMimeData(Analysis->Calculation));
        }
    });
    connect(ShortcutWhileDisabled(Entry, Window), &QShortcut::activated, this, &TResultViews::NoResult);
    return Entry;
}

// Each view window receives the shared entries once, when it is made. A window made before this
// call does not get the entries passed here.
void TResultViews::Share(const QList<QAction*>& Entries) { Shared = Entries; }

QList<QAction*> TResultViews::Entries() const {
    QList<QAction*> Actions;
    for (const TView& View : Views) {
        Actions.append(View.Entry);
    }
    return Actions;
}

// Only views already made and visible follow a new result; with a null result they close. Hidden
// views are left alone, and Open gives them the newest result when they are shown again.
void TResultViews::Show(const std::shared_ptr<const TAnalysis>& Analysis) {
    for (const TView& View : Views) {
        if (View.Window == nullptr || !View.Window->isVisible()) {
            continue;
        }
        if (Analysis) {
            View.Window->Show(Analysis);
        } else {
            View.Window->close();
        }
    }
}

// Closes every view window that has been made, visible or not.
void TResultViews::CloseAll() {
    for (const TView& View : Views) {
        if (View.Window != nullptr) {
            View.Window->close();
        }
    }
}

// Without a result nothing opens.
void TResultViews::Open(std::size_t Index) {
    const std::shared_ptr<const TAnalysis> Analysis = Newest();
    if (!Analysis) {
        return;
    }
    TView& View = Views[Index];
    // Each view window is made on its first Open with the main window as its parent. Entries() is
    // read at that moment, so a view added later is not among that window's shortcuts.
    if (View.Window == nullptr) {
        View.Window = View.Make(Window);
        // Each view opens the others with their shortcuts, as the main window does.
        View.Window->addActions(Entries());
        View.Window->addActions(Shared);
    }
    View.Window->Open(Analysis);
}

}  // namespace Zelvanor2Impl1
