// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QtTest>
#include <string>
#include <utility>

#include "calculator/AnalysisText.h"
#include "calculator/window/main/TZelvanor2.h"

namespace TestSupport {

// While it lives, a part of an analysis that a window could not work out fails the running test:
// the window shows the result all the same, but the part's exception is a fault of the program.
// A test that makes a part throw on purpose says so with Expect, and then finds the faults in Seen.
class TAnalysisFaults {
public:
    TAnalysisFaults()
        : Previous(Zelvanor2Impl1::TZelvanor2::SetFaultHandler(
              [this](Zelvanor2Impl1::TPart Part, const std::string& What) { Report(Part, What); })) {}
    TAnalysisFaults(const TAnalysisFaults&) = delete;
    TAnalysisFaults& operator=(const TAnalysisFaults&) = delete;
    ~TAnalysisFaults() { Zelvanor2Impl1::TZelvanor2::SetFaultHandler(std::move(Previous)); }

    void Expect() { Expected = true; }
    // The faults since Expect, each as "Regel: nicht berechenbar (what the exception said)".
    [[nodiscard]] const QStringList& Seen() const { return Faults; }

private:
    void Report(Zelvanor2Impl1::TPart Part, const std::string& What) {
        const QString Line = QString::fromUtf8(Zelvanor2Impl1::UnavailableLine(Part)) + QStringLiteral(" (") +
                             QString::fromStdString(What) + QLatin1Char(')');
        if (Expected) {
            Faults.append(Line);
        } else {
            QTest::qFail(qPrintable(QStringLiteral("a part of the analysis failed: ") + Line), __FILE__, __LINE__);
        }
    }

    Zelvanor2Impl1::TZelvanor2::TFaultHandler Previous;
    bool Expected = false;
    QStringList Faults;
};

}  // namespace TestSupport
