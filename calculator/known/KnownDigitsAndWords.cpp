// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows of digits and words: decimal and binary representations, digit sums, palindromes, the
// digits of pi and e, and the necklaces and Lyndon words of two letters.
#include "calculator/known/KnownThemes.h"

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "calculator/known/KnownHelpers.h"

namespace Zelvanor2Impl1::Known {

namespace {

// std::popcount accepts only unsigned types, hence the cast. For a negative N it counts the
// two's-complement bits.
int PopCount(I64 N) { return std::popcount(static_cast<std::uint64_t>(N)); }

// N of 0 or below gives 0. Example: 1234 gives 10.
I64 DigitSum(I64 N) {
    I64 Sum = 0;
    for (; N > 0; N /= 10) {
        Sum += N % 10;
    }
    return Sum;
}

// Trailing zeros are lost: 120 gives 21. N of 0 or below gives 0.
I64 Reversed(I64 N) {
    I64 R = 0;
    for (; N > 0; N /= 10) {
        R = R * 10 + N % 10;
    }
    return R;
}

// The sum over d | n of phi(d) * 2^(n/d): n times the number of binary necklaces.
I64 NecklaceSum(const TArith& Ar, I64 N) {
    // Example N = 4: divisors 1, 2 and 4 give 1*16 + 1*4 + 2*2 = 24, and 24 / 4 = 6 necklaces.
    I64 Sum = 0;
    for (const I64 D : Ar.Divisors(N)) {
        Sum += Totient(Ar, D) * Power(2, N / D);
    }
    return Sum;
}

// The decimal digits of the integer part of Scaled, which holds a constant times 10^(digits).
void Digits(TSink& S, const TInteger& Scaled) {
    // Each character becomes one term, so Scaled must not be negative. A minus sign would turn
    // into a term of its own.
    for (const char C : Scaled.str()) {
        if (!S.Add(static_cast<I64>(C - '0'))) {
            return;
        }
    }
}

// arctan(1/X) * Scale, truncated in each term.
TInteger ArcTangentOfInverse(I64 X, const TInteger& Scale) {
    // Power holds Scale / X^(2K+1) by repeated division by X squared, and the alternating series
    // stops once Power truncates to 0. For X = 5 the first terms are Scale/5 and -Scale/375.
    TInteger Power = Scale / X;
    TInteger Sum = 0;
    const I64 XSquared = X * X;
    for (I64 K = 0; Power != 0; ++K) {
        const TInteger Term = Power / (2 * K + 1);
        Sum += K % 2 == 0 ? Term : TInteger(-Term);
        Power /= XSquared;
    }
    return Sum;
}

// Each run of equal digits becomes its length followed by the digit. Example: "1211" is one 1, one
// 2, two 1s, giving "111221".
std::string LookAndSay(const std::string& Digits) {
    std::string Next;
    for (std::size_t I = 0; I < Digits.size();) {
        std::size_t J = I;
        while (J < Digits.size() && Digits[J] == Digits[I]) {
            ++J;
        }
        Next += std::to_string(J - I);
        Next += Digits[I];
        I = J;
    }
    return Next;
}

I64 DigitSquareSum(I64 N) {
    I64 Sum = 0;
    for (; N > 0; N /= 10) {
        Sum += (N % 10) * (N % 10);
    }
    return Sum;
}

// Every unhappy number reaches the cycle through 4. The answers below 1000 are kept: one step
// takes any number of up to twelve digits there.
class THappiness {
public:
    // Each N below 1000 is iterated until it reaches 1 or 4, and one of the two always comes.
    // Example: 7 goes to 49, 97, 130, 10 and then 1, so 7 is happy.
    THappiness() : Small(1000, false) {
        for (I64 N = 1; N < 1000; ++N) {
            I64 M = N;
            while (M != 1 && M != 4) {
                M = DigitSquareSum(M);
            }
            Small[static_cast<std::size_t>(N)] = M == 1;
        }
    }
    [[nodiscard]] bool operator()(I64 N) const {
        // A number of up to twelve digits has a digit square sum of at most 12*81 = 972. One step
        // therefore brings it into the table, and that step does not change whether a number is
        // happy.
        return Small[static_cast<std::size_t>(N < 1000 ? N : DigitSquareSum(N))];
    }

private:
    std::vector<bool> Small;
};

const TKnownDefinition Rows[] = {
    {"A000029", "Armbänder mit n Perlen in 2 Farben", 0,
     [](TSink& S, const TArith& Ar) {
         // Necklaces are averaged with the colorings fixed by reflections: 2^((n+1)/2) for odd n
         // and 3*2^(n/2-1) for even n. Example n = 4: (6 + 6)/2 = 6.
         Each(S, 0, [&Ar](I64 N) -> I64 {
             if (N == 0) {
                 return 1;
             }
             const I64 Reflections = N % 2 == 1 ? Power(2, (N + 1) / 2) : 3 * Power(2, N / 2 - 1);
             return (NecklaceSum(Ar, N) / N + Reflections) / 2;
         });
     }},
    {"A000031", "Halsketten mit n Perlen in 2 Farben", 0,
     [](TSink& S, const TArith& Ar) { Each(S, 0, [&Ar](I64 N) { return N == 0 ? 1 : NecklaceSum(Ar, N) / N; }); }},
    {"A000048", "Primitive Halsketten mit n Perlen, Farben vertauschbar", 0,
     [](TSink& S, const TArith& Ar) {
         // Only odd divisors are summed, and the sum is divided by 2n. Example n = 3: 8 - 2 = 6,
         // and 6/6 = 1.
         Each(S, 0, [&Ar](I64 N) -> I64 {
             if (N == 0) {
                 return 1;
             }
             I64 Sum = 0;
             for (const I64 D : Ar.Divisors(N)) {
                 Sum += D % 2 == 1 ? Moebius(Ar, D) * Power(2, N / D) : 0;
             }
             return Sum / (2 * N);
         });
     }},
    {"A000069", "Odiöse Zahlen (ungerade viele Einsen binär)", 0,
     [](TSink& S, const TArith&) { Where(S, 0, [](I64 N) { return PopCount(N) % 2 == 1; }); }},
    {"A000120", "Binäre Quersumme", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return static_cast<I64>(PopCount(N)); }); }},
    {"A000796", "Kreiszahl Pi (Dezimalziffern)", 1,
     [](TSink& S, const TArith&) {
         // Machin's formula with twenty guard digits beyond the ones the row takes.
         const TInteger Scale = boost::multiprecision::pow(TInteger(10), 1024);
         // 16 arctan(1/5) - 4 arctan(1/239) is pi times Scale. Dividing by 10 drops the last
         // digit, and the string starts with the 3 of the integer part.
         Digits(S, (16 * ArcTangentOfInverse(5, Scale) - 4 * ArcTangentOfInverse(239, Scale)) / TInteger(10));
     }},
    {"A001037", "Binäre Lyndon-Wörter der Länge n", 0,
     [](TSink& S, const TArith& Ar) {
         // All 2^n words are counted and the ones with a shorter period are removed. Example n =
         // 4: (16 - 4 + 0)/4 = 3.
         Each(S, 0, [&Ar](I64 N) -> I64 {
             if (N == 0) {
                 return 1;
             }
             I64 Sum = 0;
             for (const I64 D : Ar.Divisors(N)) {
                 Sum += Moebius(Ar, D) * Power(2, N / D);
             }
             return Sum / N;
         });
     }},
    {"A001113", "Eulersche Zahl e (Dezimalziffern)", 1,
     [](TSink& S, const TArith&) {
         // Term runs through Scale/K! with each step truncated. Sum starts with 1/0! and stops
         // once a term truncates to 0, and then one digit is dropped as for pi.
         TInteger Term = boost::multiprecision::pow(TInteger(10), 1024);
         TInteger Sum = 0;
         for (I64 K = 1; Term != 0; ++K) {
             Sum += Term;
             Term /= K;
         }
         Digits(S, Sum / TInteger(10));
     }},
    {"A001285", "Thue-Morse-Folge (1,2)", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return 1 + static_cast<I64>(PopCount(N) % 2); }); }},
    {"A001511", "Linealfunktion", 1,
     [](TSink& S, const TArith&) {
         // The value is 1 plus the number of trailing zero bits: 12 = 1100 in binary gives 3.
         Each(S, 1, [](I64 N) { return 1 + static_cast<I64>(std::countr_zero(static_cast<std::uint64_t>(N))); });
     }},
    {"A001969", "Böse Zahlen (gerade viele Einsen binär)", 0,
     [](TSink& S, const TArith&) { Where(S, 0, [](I64 N) { return PopCount(N) % 2 == 0; }); }},
    {"A002113", "Zahlenpalindrome", 0,
     [](TSink& S, const TArith&) {
         // Each length's palindromes in order, from the first half of their digits.
         if (!S.Add(0)) {
             return;
         }
         for (int Length = 1;; ++Length) {
             // A palindrome of Length digits comes from a first half of (Length+1)/2 digits, taken
             // in rising order from From. For odd lengths the middle digit is not mirrored, so
             // Half/10 is reversed onto it. Example: length 3 and Half 12 give 121.
             const I64 From = Power(10, (Length - 1) / 2);
             for (I64 Half = From; Half < 10 * From; ++Half) {
                 I64 Value = Half;
                 for (I64 Rest = Length % 2 == 1 ? Half / 10 : Half; Rest > 0; Rest /= 10) {
                     Value = Value * 10 + Rest % 10;
                 }
                 if (!S.Add(Value)) {
                     return;
                 }
             }
         }
     }},
    {"A002275", "Repunits (Einserzahlen)", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return (Power(10, N) - 1) / 9; }); }},
    {"A004086", "Spiegelzahl (Ziffernumkehr)", 0, [](TSink& S, const TArith&) { Each(S, 0, Reversed); }},
    {"A005150", "Look-and-say-Folge", 1,
     [](TSink& S, const TArith&) {
         // The digit string grows with every term, so each term is handed over as a TInteger built
         // from the string, not as an I64.
         for (std::string Digits = "1";; Digits = LookAndSay(Digits)) {
             if (!S.Add(TInteger(Digits))) {
                 return;
             }
         }
     }},
    {"A005349", "Harshad-Zahlen (Niven-Zahlen)", 1,
     [](TSink& S, const TArith&) { Where(S, 1, [](I64 N) { return N % DigitSum(N) == 0; }); }},
    {"A005811", "Anzahl der Blöcke in der Binärdarstellung von n", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return static_cast<I64>(PopCount(N ^ (N >> 1))); }); }},
    {"A007088", "Binärdarstellung", 0,
     [](TSink& S, const TArith&) {
         Each(S, 0, [](I64 N) {
             I64 Digits = 0;
             // The bits of N are written as decimal digits, with Place gaining a factor of 10 for
             // each bit. Example: 6 gives 110.
             for (I64 Place = 1; N > 0; N /= 2, Place *= 10) {
                 Digits += (N % 2) * Place;
             }
             return Digits;
         });
     }},
    {"A007770", "Fröhliche Zahlen", 1, [](TSink& S, const TArith&) { Where(S, 1, THappiness()); }},
    {"A007953", "Quersumme", 0, [](TSink& S, const TArith&) { Each(S, 0, DigitSum); }},
    {"A010060", "Thue-Morse-Folge", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return static_cast<I64>(PopCount(N) % 2); }); }},
    {"A010888", "Iterierte Quersumme (digitale Wurzel)", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N == 0 ? 0 : 1 + (N - 1) % 9; }); }},
    {"A070939", "Anzahl der Binärstellen", 0,
     [](TSink& S, const TArith&) {
         // std::bit_width(0) is 0, so 0 is given one digit separately.
         Each(S, 0, [](I64 N) { return N == 0 ? 1 : static_cast<I64>(std::bit_width(static_cast<std::uint64_t>(N))); });
     }},
};

}  // namespace

std::span<const TKnownDefinition> DigitsAndWords() { return Rows; }

}  // namespace Zelvanor2Impl1::Known
