// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/AxisScale.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calculator/PrintNotation.h"

namespace Zelvanor2Impl1 {

namespace {

// The steps aimed at; rounding the step up to a nice one and the ends out to whole steps gives
// three to eight.
constexpr double TargetSteps = 6;
// The narrowest range, relative to its values' size, whose ticks a double still tells apart; it
// also keeps the tick multiples far inside 64 bits.
constexpr double RelativePrecision = 1e-9;
constexpr double SmallestRange = 1e-6;
// Magnitudes from 10^6 on are written with a power of ten.
constexpr int FirstScientificExponent = 6;

// Digits with a decimal comma before the last Decimals of them, without trailing zeros after it.
std::string WithComma(std::string Digits, int Decimals) {
    if (Decimals <= 0) {
        return Digits + std::string(static_cast<std::size_t>(-Decimals), '0');
    }
    const auto Places = static_cast<std::size_t>(Decimals);
    if (Digits.size() <= Places) {
        Digits.insert(0, Places - Digits.size() + 1, '0');
    }
    std::string Whole = Digits.substr(0, Digits.size() - Places);
    std::string Fraction = Digits.substr(Digits.size() - Places);
    Fraction.erase(Fraction.find_last_not_of('0') + 1);
    return Fraction.empty() ? Whole : Whole + ',' + Fraction;
}

// Multiple·10^Power, divided rather than multiplied by a negative power's inexact tenths.
double Scaled(std::int64_t Multiple, int Power) {
    const double Factor = std::pow(10.0, std::abs(Power));
    return Power >= 0 ? static_cast<double>(Multiple) * Factor : static_cast<double>(Multiple) / Factor;
}

}  // namespace

std::string AxisLabel(std::int64_t Multiple, int Power) {
    if (Multiple == 0) {
        return "0";
    }
    std::string Digits = std::to_string(Multiple);
    std::string Sign;
    if (Digits.front() == '-') {
        Sign = PrintMinus;
        Digits.erase(0, 1);
    }
    const int Exponent = static_cast<int>(Digits.size()) - 1 + Power;
    if (Exponent < FirstScientificExponent) {
        return Sign + WithComma(Digits, -Power);
    }
    return Sign + WithComma(Digits, static_cast<int>(Digits.size()) - 1) + std::string(PrintDot) + "10" +
           RaisedDigits(Exponent);
}

TAxisScale NiceScale(double Low, double High) {
    if (!std::isfinite(Low) || !std::isfinite(High)) {
        Low = 0;
        High = 1;
    }
    if (Low > High) {
        std::swap(Low, High);
    }
    const double Narrowest = std::max(std::max(std::abs(Low), std::abs(High)) * RelativePrecision, SmallestRange);
    if (High - Low < Narrowest) {
        const double Middle = Low / 2 + High / 2;
        Low = Middle - Narrowest / 2;
        High = Middle + Narrowest / 2;
    }
    const double RawStep = (High - Low) / TargetSteps;
    int Power = static_cast<int>(std::floor(std::log10(RawStep)));
    const double Leading = RawStep / std::pow(10.0, Power);
    std::int64_t Nice = 10;
    for (const std::int64_t Candidate : {1, 2, 5}) {
        if (Leading <= static_cast<double>(Candidate) * (1 + RelativePrecision)) {
            Nice = Candidate;
            break;
        }
    }
    if (Nice == 10) {
        Nice = 1;
        ++Power;
    }
    const double Step = Scaled(Nice, Power);
    const auto First = static_cast<std::int64_t>(std::floor(Low / Step));
    const auto Last = static_cast<std::int64_t>(std::ceil(High / Step));
    TAxisScale Scale{Scaled(First * Nice, Power), Scaled(Last * Nice, Power), {}};
    for (std::int64_t k = First; k <= Last; ++k) {
        Scale.Ticks.push_back({Scaled(k * Nice, Power), AxisLabel(k * Nice, Power)});
    }
    return Scale;
}

TAxisScale UnitScale(std::int64_t Value) {
    TAxisScale Scale{static_cast<double>(Value - 1), static_cast<double>(Value + 1), {}};
    for (std::int64_t Tick = Value - 1; Tick <= Value + 1; ++Tick) {
        // In full, since a power of ten would hide the one unit that tells the ticks apart.
        const std::string Digits = std::to_string(Tick);
        Scale.Ticks.push_back({static_cast<double>(Tick), PrintSigned(Digits)});
    }
    return Scale;
}

TAxisScale WindowScale(double Low, double High) {
    const TAxisScale Nice = NiceScale(Low, High);
    TAxisScale Scale{std::min(Low, High), std::max(Low, High), {}};
    // A tick a rounding error beyond an end still marks that end.
    const double Slack = (Scale.High - Scale.Low) * RelativePrecision;
    for (const TAxisTick& Tick : Nice.Ticks) {
        if (Scale.Low - Slack <= Tick.Value && Tick.Value <= Scale.High + Slack) {
            Scale.Ticks.push_back(Tick);
        }
    }
    return Scale;
}

}  // namespace Zelvanor2Impl1
