// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for zelvanor-cli --batch: a program written for nothing but valid input (seven
// or eight plain decimal 32-bit fields a line, tab-separated) that prints the same bytes. The
// coefficients come from integer Lagrange weights over (n-1)!, with one division and one gcd
// each; input is read in large blocks and output written the same way. No error handling.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

constexpr int MaxN = 8;

struct TWeights {
    // Coefficient of X^p is (sum over i of W[p][i] * y_i) / Factorial.
    std::array<std::array<std::int64_t, MaxN>, MaxN> W{};
    std::int64_t Factorial = 1;
};

// Lagrange's basis polynomials for X = 1 .. N, scaled by (N-1)! so that they are whole.
TWeights MakeWeights(int N) {
    TWeights T;
    for (int k = 2; k < N; ++k) {
        T.Factorial *= k;
    }
    for (int i = 0; i < N; ++i) {
        std::array<std::int64_t, MaxN + 1> Basis{};  // by power, lowest first
        Basis[0] = 1;
        int Degree = 0;
        std::int64_t Denominator = 1;
        for (int j = 0; j < N; ++j) {
            if (j == i) {
                continue;
            }
            for (int p = Degree + 1; p >= 1; --p) {
                Basis[p] = Basis[p - 1] - (j + 1) * Basis[p];
            }
            Basis[0] *= -(j + 1);
            ++Degree;
            Denominator *= i - j;
        }
        const std::int64_t Scale = T.Factorial / Denominator;
        for (int p = 0; p < N; ++p) {
            T.W[p][i] = Basis[p] * Scale;
        }
    }
    return T;
}

class TOutput {
public:
    ~TOutput() { Flush(); }
    void Put(const char* Text, std::size_t Size) {
        if (Used + Size > Buffer.size()) {
            Flush();
        }
        std::memcpy(Buffer.data() + Used, Text, Size);
        Used += Size;
    }
    char* Room(std::size_t Size) {
        if (Used + Size > Buffer.size()) {
            Flush();
        }
        return Buffer.data() + Used;
    }
    void Commit(char* End) { Used = static_cast<std::size_t>(End - Buffer.data()); }
    void Flush() {
        for (std::size_t Done = 0; Done < Used;) {
            const ssize_t Written = write(STDOUT_FILENO, Buffer.data() + Done, Used - Done);
            if (Written <= 0) {
                break;
            }
            Done += static_cast<std::size_t>(Written);
        }
        Used = 0;
    }

private:
    std::array<char, 1 << 16> Buffer{};
    std::size_t Used = 0;
};

void Solve(const TWeights& T, int N, const std::int64_t* Y, TOutput& Out) {
    std::array<std::int64_t, MaxN> Num{};
    std::array<std::int64_t, MaxN> Den{};
    for (int p = 0; p < N; ++p) {
        std::int64_t Sum = 0;
        for (int i = 0; i < N; ++i) {
            Sum += T.W[p][i] * Y[i];
        }
        const std::int64_t G = std::gcd(Sum, T.Factorial);
        Num[p] = G == 0 ? 0 : Sum / G;
        Den[p] = G == 0 ? 1 : T.Factorial / G;
    }
    Out.Put("Ergebnis:\nF(X) = ", 17);
    char* At = Out.Room(256);
    bool Any = false;
    for (int p = N - 1; p >= 0; --p) {
        if (Num[p] == 0) {
            continue;
        }
        Any = true;
        *At++ = Num[p] < 0 ? '-' : '+';
        At = std::to_chars(At, At + 24, Num[p] < 0 ? -Num[p] : Num[p]).ptr;
        if (Den[p] != 1) {
            *At++ = '/';
            At = std::to_chars(At, At + 24, Den[p]).ptr;
        }
        if (p >= 2) {
            *At++ = '*';
            *At++ = 'X';
            *At++ = '^';
            *At++ = static_cast<char>('0' + p);
        } else if (p == 1) {
            *At++ = '*';
            *At++ = 'X';
        }
        if (p > 0 && Num[p - 1] != 0) {
            *At++ = ' ';
        }
    }
    if (!Any) {
        *At++ = '0';
    }
    *At++ = '\n';
    Out.Commit(At);
}

}  // namespace

int main() {
    std::array<TWeights, MaxN + 1> Weights;
    for (int N = 1; N <= MaxN; ++N) {
        Weights[N] = MakeWeights(N);
    }
    // The whole input in one read where its size is known.
    struct stat Info {};
    fstat(STDIN_FILENO, &Info);
    std::vector<char> In(static_cast<std::size_t>(std::max<off_t>(Info.st_size, 0)) + (1 << 16));
    std::size_t Size = 0;
    for (ssize_t Got; (Got = read(STDIN_FILENO, In.data() + Size, In.size() - Size)) > 0;) {
        Size += static_cast<std::size_t>(Got);
        if (Size == In.size()) {
            In.resize(In.size() * 2);
        }
    }
    In.resize(Size);
    TOutput Out;
    std::array<std::int64_t, MaxN> Y{};
    const char* At = In.data();
    const char* End = In.data() + In.size();
    while (At < End) {
        int N = 0;
        for (;;) {
            const bool Negative = *At == '-';
            At += Negative ? 1 : 0;
            std::int64_t V = 0;
            while (At < End && *At >= '0' && *At <= '9') {
                V = V * 10 + (*At++ - '0');
            }
            Y[N++] = Negative ? -V : V;
            if (At >= End || *At++ == '\n') {
                break;
            }
        }
        Solve(Weights[N], N, Y.data(), Out);
    }
    return 0;
}
