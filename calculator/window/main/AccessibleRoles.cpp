// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/main/AccessibleRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "calculator/window/views/TResultView.h"

namespace Zelvanor2Impl1 {

namespace {

// The views' base answers for all of them.
QAccessibleInterface* AccessibleView(const QString& ClassName, QObject* Object) {
    return WindowRoleOf(TResultView::staticMetaObject, ClassName, Object);
}

// The note's name is its whole text, which the note gives as its accessible name.
QAccessibleInterface* AccessibleNote(const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1String("QLabel") && Object->objectName() == QLatin1String(NoteName)) {
        return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::AlertMessage);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
    QAccessible::installFactory(AccessibleView);
    QAccessible::installFactory(AccessibleNote);
}

QAccessibleInterface* WindowRoleOf(const QMetaObject& Class, const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1String(Class.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Window);
    }
    return nullptr;
}

}  // namespace Zelvanor2Impl1
