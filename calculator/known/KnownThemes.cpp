// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/known/KnownThemes.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

namespace Zelvanor2Impl1 {

std::span<const TKnownDefinition> KnownDefinitions() {
    static const std::vector<TKnownDefinition> Rows = [] {
        std::vector<TKnownDefinition> All;
        for (const std::span<const TKnownDefinition> Theme :
             {Known::NumberTheory(), Known::Recurrences(), Known::Combinatorics(), Known::TreesAndGraphs(),
              Known::Figurate(), Known::DigitsAndWords()}) {
            All.insert(All.end(), Theme.begin(), Theme.end());
        }
        // The matching names rows in order of A-number, which no theme's place in the list gives.
        std::sort(All.begin(), All.end(), [](const TKnownDefinition& A, const TKnownDefinition& B) {
            return std::string_view(A.Oeis) < std::string_view(B.Oeis);
        });
        return All;
    }();
    return Rows;
}

}  // namespace Zelvanor2Impl1
