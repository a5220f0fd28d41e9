// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/Report.h"

#include <algorithm>

#include "calculator/Fields.h"
#include "calculator/NotWhole.h"

namespace Zelvanor2Impl1 {

namespace {

// The field or check value a report is about, as its message names it.
std::string Named(int Number) {
    if (Number <= FieldCount) {
        return FieldName(Number);
    }
    return "Pr\xC3\xBC"
           "fwert F(" +
           std::to_string(Number) + ")";
}

}  // namespace

std::string MessageText(const TReport& Report, TFieldMention Mention) {
    switch (Report.Problem) {
        case TProblem::EmptyField:
            return Named(Report.Field) + " ist leer!";
        case TProblem::NotAWholeNumber:
            return Mention == TFieldMention::WithField ? "Ganze Zahl eingeben! (" + Named(Report.Field) + ')'
                                                       : "Ganze Zahl eingeben!";
        case TProblem::ResultTooLarge:
            return "Ergebnis zu groß!";
    }
    return {};
}

std::string MessageNote(const TReport& Report, std::span<TEditField* const, FieldCount> Fields) {
    // The fields that a calculation of seven values takes.
    constexpr std::size_t Seven = FirstContinuationField + 1;
    const auto Number = static_cast<std::size_t>(Report.Field);
    if (Number < 1 || Number > Fields.size()) {
        return {};
    }
    switch (Report.Problem) {
        case TProblem::EmptyField: {
            // A value after the empty field makes it a gap, not a sign of too few values.
            const auto Holds = [](const TEditField* Field) { return !Field->Text().empty(); };
            if (Number > Seven || std::any_of(Fields.begin() + static_cast<std::ptrdiff_t>(Number),
                                              Fields.begin() + static_cast<std::ptrdiff_t>(Seven), Holds)) {
                return {};
            }
            return "Zelvanor rechnet mit sieben oder acht Werten, hier sind es " + std::to_string(Number - 1) + ".";
        }
        case TProblem::NotAWholeNumber:
            return NotWholeNote(Report.Field, Fields[Number - 1]->Text());
        case TProblem::ResultTooLarge:
            break;
    }
    return {};
}

}  // namespace Zelvanor2Impl1
