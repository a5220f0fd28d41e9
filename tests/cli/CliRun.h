// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"

// zelvanor-cli run in memory, for the tests of its arguments, its batch and its JSON.
namespace TestSupport {

struct TRun {
    int Status;
    std::string Out;
    std::string Err;
};

inline TRun RunCli(const std::vector<std::string_view>& Args, const std::string& Input = {}) {
    std::istringstream In(Input);
    std::ostringstream Out;
    std::ostringstream Err;
    const int Status = ZelvanorCli::Run(Args, In, Out, Err);
    return {Status, Out.str(), Err.str()};
}

// Count values "1", "2", … joined by Separator: with more than 1008, more than a line may hold.
inline std::string Counting(int Count, const char* Separator) {
    std::string Line;
    for (int i = 1; i <= Count; ++i) {
        Line.append(i == 1 ? "" : Separator).append(std::to_string(i));
    }
    return Line;
}

using TJson = nlohmann::ordered_json;

// Every line of Out as JSON; a line that does not parse fails the test.
inline std::vector<TJson> JsonLines(const std::string& Out) {
    std::vector<TJson> Objects;
    std::istringstream Lines(Out);
    for (std::string Line; std::getline(Lines, Line);) {
        EXPECT_TRUE(TJson::accept(Line)) << Line;
        Objects.push_back(TJson::parse(Line, nullptr, false));
    }
    EXPECT_TRUE(Out.empty() || Out.back() == '\n');
    return Objects;
}

}  // namespace TestSupport
