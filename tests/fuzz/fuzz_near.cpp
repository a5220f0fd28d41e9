// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Seven to 31 values, the first byte saying how many and whether seven or eight are fields: the
// next bytes, each a value from -128 to 127 where the byte after the count is even (small values,
// where patterns are common), else four bytes each over the full range. A near pattern found must
// name a place among the values, the value given there and another one, and with that one in its
// place the values must give the pattern's rule or a named sequence; its text must name the place
// and the pattern in the one form and never throw.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "calculator/NearPattern.h"
#include "calculator/NearText.h"
#include "calculator/known/KnownSequences.h"
#include "calculator/known/KnownText.h"

namespace {

using namespace Zelvanor2Impl1;

[[noreturn]] void Fail(const char* What) {
    std::fprintf(stderr, "%s\n", What);
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size < 2) {
        return 0;
    }
    const int N = Data[0] / 25 % 2 == 0 ? 7 : 8;
    // Never fewer values than fields.
    const std::size_t Count = std::max<std::size_t>(7 + Data[0] % 25, static_cast<std::size_t>(N));
    const bool Small = Data[1] % 2 == 0;
    std::vector<std::int32_t> Values;
    std::size_t At = 2;
    for (std::size_t I = 0; I < Count; ++I) {
        std::uint32_t Word = 0;
        for (std::size_t B = 0; B < (Small ? 1U : 4U); ++B) {
            Word = Word << 8U | (At < Size ? Data[At++] : 0U);
        }
        Values.push_back(Small ? static_cast<std::int8_t>(Word) : static_cast<std::int32_t>(Word));
    }
    const std::optional<TNearPattern> Near = FindNearPattern(Values, N);
    if (!Near) {
        return 0;
    }
    if (Near->At < 1 || static_cast<std::size_t>(Near->At) > Values.size() ||
        Values[static_cast<std::size_t>(Near->At - 1)] != Near->Given || Near->Pattern == Near->Given) {
        Fail("the near pattern names no place of the values or no other value");
    }
    std::vector<std::int32_t> Repaired = Values;
    Repaired[static_cast<std::size_t>(Near->At - 1)] = Near->Pattern;
    if (Near->Kind == TNearKind::Known && (!Near->Known || FindKnownSequences(Repaired).empty())) {
        Fail("the repaired values give no named sequence");
    }
    if (Near->Kind == TNearKind::Rule && !Near->Rule) {
        Fail("a rule's near pattern without its rule");
    }
    // The name as the subject KnownSubject makes of it, whatever its grammar; the rule after "die
    // Regel".
    const std::string Start =
        "Bis auf F(" + std::to_string(Near->At) + ") " +
        (Near->Kind == TNearKind::Known ? KnownSubject(KnownName(*Near->Known)) + ":" : std::string("die Regel "));
    if (NearLine(*Near).rfind(Start, 0) != 0) {
        Fail("the text does not name the place and the pattern as it should");
    }
    return 0;
}
