// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any byte string: the conversion never crashes and agrees with the reference reading, and the
// reason given for a refusal holds of the text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "calculator/NotWhole.h"
#include "calculator/StrToInt.h"
#include "tests/fuzz/ReferenceStrToInt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    const auto Actual = Zelvanor2Impl1::StrToInt(Text);
    const auto Expected = FuzzSupport::ReferenceStrToInt(Text);
    if (Actual != Expected) {
        std::fprintf(stderr, "StrToInt disagrees with the reference: %s vs %s\n",
                     Actual ? std::to_string(*Actual).c_str() : "fails",
                     Expected ? std::to_string(*Expected).c_str() : "fails");
        __builtin_trap();
    }
    const Zelvanor2Impl1::TNotWhole Reason = Zelvanor2Impl1::WhyNotWhole(Text);
    const bool Holds = Reason == Zelvanor2Impl1::TNotWhole::Other ||
                       (!Actual && (Reason != Zelvanor2Impl1::TNotWhole::TrailingBlank ||
                                    Zelvanor2Impl1::StrToInt(Text.substr(0, Text.find_last_not_of(" \t") + 1))));
    if (!Holds || Zelvanor2Impl1::NotWholeNote(1, Text).empty() != (Reason == Zelvanor2Impl1::TNotWhole::Other)) {
        std::fprintf(stderr, "WhyNotWhole gives a reason that does not hold\n");
        __builtin_trap();
    }
    return 0;
}
