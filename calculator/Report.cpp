// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/Report.h"

#include "calculator/Fields.h"

namespace Zelvanor2Impl1 {

std::string MessageText(const TReport& Report) {
    switch (Report.Problem) {
        case TProblem::EmptyField:
            return FieldName(Report.Field) + " ist leer!";
        case TProblem::NotAWholeNumber:
            return "Ganze Zahl eingeben!";
        case TProblem::ResultTooLarge:
            return "Ergebnis zu groß!";
    }
    return {};
}

}  // namespace Zelvanor2Impl1
