// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRectF>

#include "calculator/WorksheetLayout.h"

class QPainter;

namespace Zelvanor2Impl1 {

struct TPainting;

// The worksheet's two sheets painted as WorksheetLayout lays them out, in the application's font:
// every minus sign U+2212, powers raised and fractions stacked.

// Paint the students' sheet and the solution into Page, measured in device-independent pixels (96
// to the inch).
void PaintStudentSheet(QPainter& Painter, const QRectF& Page, const TAnalysis& Analysis);
void PaintWorksheet(QPainter& Painter, const QRectF& Page, const TAnalysis& Analysis);

// The worksheet as a painting of its pages on A4, with margins, for a PDF file or a printer. It
// paints Analysis, which must outlive it.
[[nodiscard]] TPainting WorksheetPainting(const TAnalysis& Analysis);

}  // namespace Zelvanor2Impl1
