// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/RuleText.h"

#include <array>
#include <cstddef>

#include "calculator/CommandTexts.h"

namespace Zelvanor2Impl1 {

namespace {

// "a*X+b" without blanks: "4*X-6", "-X+5", "X", "3"; whether it has two terms, so it needs
// parentheses beside another factor.
std::string Linear(const TInteger& A, const TInteger& B, bool& TwoTerms) {
    std::string Text;
    if (A == 1) {
        Text = "X";
    } else if (A == -1) {
        Text = "-X";
    } else if (A != 0) {
        Text = A.str() + "*X";
    }
    TwoTerms = A != 0 && B != 0;
    if (B > 0 && A != 0) {
        Text += "+";
    }
    if (B != 0 || A == 0) {
        Text += B.str();
    }
    return Text;
}

std::string Parenthesised(const std::string& Text, bool TwoTerms) { return TwoTerms ? "(" + Text + ")" : Text; }

// The factor (aX+b)/(cX+d) of H1 and H2, the denominator left out where it is 1.
std::string FactorText(const TRuleFactor& Factor) {
    bool TwoTerms = false;
    const std::string Numerator = Linear(Factor.A, Factor.B, TwoTerms);
    std::string Text = Parenthesised(Numerator, TwoTerms);
    if (Factor.C != 0 || Factor.D != 1) {
        const std::string Denominator = Linear(Factor.C, Factor.D, TwoTerms);
        Text += "/" + Parenthesised(Denominator, TwoTerms);
    }
    return Text;
}

// Appends Coefficient*Term (Term empty for the constant) as the formula's next term.
void AppendTerm(std::string& Text, const TRational& Coefficient, const char* Term, bool First) {
    if (Coefficient == 0) {
        return;
    }
    const bool Negative = Coefficient < 0;
    if (First) {
        Text += Negative ? "-" : "";
    } else {
        Text += Negative ? " - " : " + ";
    }
    const TRational Magnitude = abs(Coefficient);
    const std::string Name(Term);
    if (Name.empty()) {
        Text += RationalText(Magnitude);
    } else if (Magnitude == 1) {
        Text += Name;
    } else {
        Text += RationalText(Magnitude) + "*" + Name;
    }
}

std::string Continuation(const TRule& Rule) {
    std::string Text;
    for (const TRational& Value : Rule.Next) {
        Text += (Text.empty() ? "" : ", ") + RationalText(Value);
    }
    return Text;
}

}  // namespace

std::string RationalText(const TRational& Value) {
    const TInteger& Denominator = boost::multiprecision::denominator(Value);
    std::string Text = boost::multiprecision::numerator(Value).str();
    if (Denominator != 1) {
        Text += "/" + Denominator.str();
    }
    return Text;
}

std::string RuleRecurrence(const TRule& Rule) {
    std::string Text = "F(X) = ";
    const auto& C = Rule.Coefficients;
    const TRuleFamilyFacts& Facts = RuleFamilyFacts(Rule.Family);
    if (Facts.HasFactor) {
        Text += FactorText(Rule.Factor) + "*F(X-1)";
    } else {
        const bool HasConstant = Facts.HasConstant;
        constexpr std::array<const char*, 3> Terms{"F(X-1)", "F(X-2)", "F(X-3)"};
        const std::size_t Start = Text.size();
        for (std::size_t j = 0; j < C.size(); ++j) {
            const bool Constant = HasConstant && j + 1 == C.size();
            AppendTerm(Text, C[j], Constant ? "" : Terms[j], Text.size() == Start);
        }
    }
    return Text;
}

std::string RuleFormula(const TRule& Rule) {
    std::string Text = RuleRecurrence(Rule);
    for (std::size_t i = 0; i < Rule.Initial.size(); ++i) {
        Text += ", F(" + std::to_string(i + 1) + ") = " + std::to_string(Rule.Initial[i]);
    }
    return Text;
}

std::string RuleContinuation(const TRule& Rule) { return Continuation(Rule); }

std::string ClosedFormFormula(const TClosedForm& Form) {
    const std::string Base = Form.Base < 0 ? "(" + Form.Base.str() + ")" : Form.Base.str();
    const int Offset = Form.Shift - 1;
    std::string Power = Base + "^";
    if (Offset == 0) {
        Power += "X";
    } else {
        Power += (Offset < 0 ? "(X" : "(X+") + std::to_string(Offset) + ")";
    }
    std::string Text = "F(X) = ";
    if (Form.Factor == 1) {
        Text += Power;
    } else if (Form.Factor == -1) {
        Text += "-" + Power;
    } else {
        Text += Form.Factor.str() + "*" + Power;
    }
    if (Form.Constant > 0) {
        Text += " + " + Form.Constant.str();
    } else if (Form.Constant < 0) {
        Text += " - " + TInteger(-Form.Constant).str();
    }
    return Text;
}

std::vector<std::string> RuleLines(const std::optional<TRule>& Rule) {
    if (!Rule) {
        return {"Keine einfachere Regel gefunden."};
    }
    std::vector<std::string> Lines{"Einfachere Regel: " + RuleFormula(*Rule),
                                   "Nach dieser Regel geht es weiter mit " + Continuation(*Rule)};
    if (Rule->Closed) {
        Lines.push_back("Geschlossene Form: " + ClosedFormFormula(*Rule->Closed));
    }
    return Lines;
}

std::string RuleSummary(const TRule& Rule) {
    return "Einfachere Regel: " + RuleFormula(Rule) + " " + EnDash + " weiter mit " + Continuation(Rule);
}

}  // namespace Zelvanor2Impl1
