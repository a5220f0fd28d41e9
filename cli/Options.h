// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Settings.h"

namespace ZelvanorCli {

// Whether a mode takes the flags; a mode that does not stands alone.
enum class TFlags { Taken, Refused };

// An option: a flag, which adds to what a run prints and goes with fields or a mode that takes
// flags, or a mode, which is the run and stands alone but for the flags it takes.
struct TOption {
    // The letter after "-", which combines with other short options ("-dr"); NoShort for none.
    char Short;
    std::string_view Long;
    // A flag's effect on the settings; null for a mode.
    void (*Set)(TSettings&);
    // A mode's run; null for a flag.
    int (*Mode)(const TStreams&, const TSettings&);
    TFlags Flags;
    // A flag's lines in the help text.
    std::string_view Help;
};

inline constexpr char NoShort = '\0';

using TOptionIndex = std::size_t;

// Every option, the flags first, in the order the help text lists them and a usage error names
// the first of them given.
std::span<const TOption> Options();

// "-d" for a flag with a short letter, its long name otherwise.
std::string OptionName(const TOption& Option);

// The options an argument names: one for a long option, one for each letter of a cluster of short
// ones ("-dr"); none for any other argument: a field text ("-5", "-x1F") or, when it starts with
// a dash and no number, a mistyped option ("-x", "-dq", "--jsn").
std::vector<TOptionIndex> NamedOptions(std::string_view Arg);

}  // namespace ZelvanorCli
