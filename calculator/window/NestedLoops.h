// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAbstractScrollArea;

namespace Zelvanor2Impl1 {

// Qt's scroll bars open their context menu with exec(), and a text edit drags its selection out
// with QDrag::exec(): both run an event loop of their own, which a browser page has not, so the
// page would stop. For Area's scroll bars this gives the same menu through PopUp, and, where Area
// is a text edit, a press in the selection starts a new selection instead of a drag. The same on
// every platform, so the desktop shows what the page does.
void AvoidNestedLoops(QAbstractScrollArea& Area);

}  // namespace Zelvanor2Impl1
