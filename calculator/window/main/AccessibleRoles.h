// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleInterface;
class QObject;
class QString;
struct QMetaObject;

namespace Zelvanor2Impl1 {

// The object name of the note below the fields.
inline constexpr const char* NoteName = "hinweis";

// The roles that screen readers get for the program's widgets where a plain widget's would be
// wrong: every view is a window, not a filler, and the note below the fields is an alert, read out
// as it appears. Installing them again changes nothing.
void InstallAccessibleRoles();

// For an accessible factory of a window class of the program: the role of a window for Object when
// Qt asks for Class, as it asks for each class from the object's own up; null otherwise.
[[nodiscard]] QAccessibleInterface* WindowRoleOf(const QMetaObject& Class, const QString& ClassName, QObject* Object);

}  // namespace Zelvanor2Impl1
