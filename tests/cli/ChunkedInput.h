// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <ios>
#include <streambuf>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace TestSupport {

// Hands out one chunk (none empty) per read, then ends.
class TChunkedInput : public std::streambuf {
public:
    explicit TChunkedInput(std::vector<std::string> Chunks) : Chunks(std::move(Chunks)) {}

protected:
    // What a read after the last chunk gives: the end of the input.
    virtual int_type AfterTheLast() { return traits_type::eof(); }

    int_type underflow() override {
        if (Next == Chunks.size()) {
            return AfterTheLast();
        }
        Current = Chunks[Next++];
        setg(Current.data(), Current.data(), Current.data() + Current.size());
        return traits_type::to_int_type(Current.front());
    }

private:
    std::vector<std::string> Chunks;
    std::size_t Next = 0;
    std::string Current;
};

// Hands out one chunk per read, then fails as a file's buffer does: it throws
// std::ios_base::failure with the errno of the failed read, or, for an errno of 0, with the
// stream's own error code, as a buffer does that has no errno to give.
class TFailingInput : public TChunkedInput {
public:
    TFailingInput(std::vector<std::string> Chunks, int Error) : TChunkedInput(std::move(Chunks)), Error(Error) {}

protected:
    int_type AfterTheLast() override {
        if (Error == 0) {
            throw std::ios_base::failure("read failed");
        }
        throw std::ios_base::failure("read failed", std::error_code(Error, std::system_category()));
    }

private:
    int Error;
};

}  // namespace TestSupport
