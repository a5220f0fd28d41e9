// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/Report.h"

#include "calculator/Fields.h"

namespace Zelvanor2Impl1 {

std::string MessageText(const TReport& Report, TFieldMention Mention) {
    switch (Report.Problem) {
        case TProblem::EmptyField:
            return FieldName(Report.Field) + " ist leer!";
        case TProblem::NotAWholeNumber:
            return Mention == TFieldMention::WithField ? "Ganze Zahl eingeben! (" + FieldName(Report.Field) + ')'
                                                       : "Ganze Zahl eingeben!";
        case TProblem::ResultTooLarge:
            return "Ergebnis zu groß!";
    }
    return {};
}

}  // namespace Zelvanor2Impl1
