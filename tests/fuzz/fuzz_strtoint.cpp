// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any byte string: the conversion never crashes and agrees with the reference reading.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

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
    return 0;
}
