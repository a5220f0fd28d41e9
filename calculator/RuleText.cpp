// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/RuleText.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calculator/CommandTexts.h"
#include "calculator/PrintNotation.h"

namespace Zelvanor2Impl1 {

namespace {

// "a*X+b" without blanks: "4*X-6", "-X+5", "2*X", "X", "3"; whether it has two terms, so it
// needs parentheses beside another factor.
std::string Linear(const TInteger& A, const TInteger& B, bool& TwoTerms) {
    // Builds the sign from the numbers themselves: B.str() carries its own minus, so only a
    // positive B after an X term needs a "+". Example A=4, B=-6 gives "4*X" then "-6", so "4*X-6";
    // A=-1, B=5 gives "-X+5"; A=0, B=0 gives "0", so the text is never empty.
    std::string Text;
    if (A == 1) {
        Text = "X";
    } else if (A == -1) {
        Text = "-X";
    } else if (A != 0) {
        Text = A.str() + "*X";
    }
    // True only when both parts show. It is set on every call, so a caller that reuses the flag
    // gets the value for the latest text.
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

// The factor (aX+b)/(cX+d) of H1 and H2, the denominator left out where it is 1. A denominator
// of two terms or a product such as "2*X" is parenthesised, since what follows a "/" is read
// from the left: (X+3)/2*X would multiply by X.
std::string FactorText(const TRuleFactor& Factor) {
    bool TwoTerms = false;
    const std::string Numerator = Linear(Factor.A, Factor.B, TwoTerms);
    std::string Text = Parenthesised(Numerator, TwoTerms);
    // C=0 and D=1 is the denominator 1, which is left out, so (X+1)/1 reads as X+1.
    if (Factor.C != 0 || Factor.D != 1) {
        // Reuses TwoTerms, which Linear overwrites with the denominator's own value.
        const std::string Denominator = Linear(Factor.C, Factor.D, TwoTerms);
        // A lone X term other than plain X: C=2, D=0 gives "2*X" and C=-1 gives "-X", both
        // parenthesised. C=1, D=0 gives a bare "X", so (4*X-6)/X stays without parentheses.
        const bool Product = Factor.D == 0 && Factor.C != 1;
        Text += "/" + Parenthesised(Denominator, TwoTerms || Product);
    }
    return Text;
}

// Appends Coefficient*Term (Term empty for the constant) as the formula's next term.
void AppendTerm(std::string& Text, const TRational& Coefficient, const char* Term, bool First) {
    // A zero coefficient adds nothing, so the next term must still be told it is the first.
    // Callers pass whether the text has grown.
    if (Coefficient == 0) {
        return;
    }
    const bool Negative = Coefficient < 0;
    // The first term takes a bare "-" and never a "+". Later terms take a spaced sign, since the
    // sign is written apart from Magnitude.
    if (First) {
        Text += Negative ? "-" : "";
    } else {
        Text += Negative ? " - " : " + ";
    }
    const TRational Magnitude = abs(Coefficient);
    const std::string Name(Term);
    // The constant always shows its number, even 1. A named term drops a magnitude of 1, so -1
    // before F(X-1) gives " - F(X-1)".
    if (Name.empty()) {
        Text += RationalText(Magnitude);
    } else if (Magnitude == 1) {
        Text += Name;
    } else {
        Text += RationalText(Magnitude) + "*" + Name;
    }
}

// "2^X", "(-2)^(X-1)", "3^(X+1)": Base^(X-1+Shift).
std::string PowerText(const TInteger& Base, int Shift) {
    // A negative base is parenthesised so that the power applies to the whole number.
    const std::string BaseText = Base < 0 ? "(" + Base.str() + ")" : Base.str();
    // Shift 1 gives "^X". Shift 0 gives Offset -1, whose to_string brings the minus, so "^(X-1)".
    // Shift 2 gives "^(X+1)".
    const int Offset = Shift - 1;
    if (Offset == 0) {
        return BaseText + "^X";
    }
    return BaseText + (Offset < 0 ? "^(X" : "^(X+") + std::to_string(Offset) + ")";
}

// a*F(X-k) + b as the formula's right-hand side: "2*F(X-1) + 1", "F(X-2) - 3", "F(X-2)".
std::string Step(const TRational& A, const TRational& B, const char* Term) {
    std::string Text;
    AppendTerm(Text, A, Term, true);
    // The constant is the first term when A was zero: A=0, B=-3 gives "-3", while A=2, B=1 gives
    // "2*F(X-1) + 1".
    AppendTerm(Text, B, "", Text.empty());
    return Text;
}

// One of T's steps, or the step within one of IA's or IG's sequences, in words, in school notation: "+2", "−3", "·2",
// "·(−1/2)", "·2 + 1".
std::string StepInWords(const TRational& A, const TRational& B) {
    // A step with factor 1 is an addition: B=-3 gives PrintMinus and 3, B=2 gives "+2", and B=0
    // gives "+0".
    if (A == 1) {
        return (B < 0 ? std::string(PrintMinus) : "+") + RationalText(abs(B));
    }
    // Otherwise the step is a multiplication after PrintDot, with a negative factor in parentheses
    // and PrintMinus. A=-1/2 gives the dot, "(", PrintMinus, "1/2" and ")".
    std::string Text =
        std::string(PrintDot) + (A < 0 ? "(" + std::string(PrintMinus) + RationalText(-A) + ")" : RationalText(A));
    // A constant after the factor is joined with a spaced sign, so A=2, B=1 reads as the dot
    // followed by "2 + 1".
    if (B != 0) {
        Text += (B < 0 ? " " + std::string(PrintMinus) + " " : " + ") + RationalText(abs(B));
    }
    return Text;
}

// Suffixes appended right after a step's text, each opening with a blank. Odd marks the step taken
// at odd X and Even the one at even X.
const char* const Odd = " f\xC3\xBCr ungerade X";
const char* const Even = " f\xC3\xBCr gerade X";

}  // namespace

std::string RuleRecurrence(const TRule& Rule) {
    std::string Text = "F(X) = ";
    const auto& C = Rule.Coefficients;
    const TRuleFamilyFacts& Facts = RuleFamilyFacts(Rule.Family);
    // P is written from its closed-form parts. Start marks where the right-hand side begins, so
    // the first term that is not zero takes the bare sign.
    if (Rule.Family == TRuleFamily::P) {
        const TPowerPlusPolynomial& P = Rule.Power;
        const std::string Power = PowerText(P.Base, P.Shift);
        const std::size_t Start = Text.size();
        AppendTerm(Text, P.Factor, Power.c_str(), true);
        AppendTerm(Text, P.Square, "X^2", Text.size() == Start);
        AppendTerm(Text, P.Linear, "X", Text.size() == Start);
        AppendTerm(Text, P.Constant, "", Text.size() == Start);
    } else if (Rule.Family == TRuleFamily::T) {
        // T: C[0] and C[1] make the step to an even X, and C[2] and C[3] the step to an odd X,
        // both from F(X-1).
        Text += Step(C[0], C[1], "F(X-1)") + Even + ", " + Step(C[2], C[3], "F(X-1)") + Odd;
    } else if (Rule.Family == TRuleFamily::IA) {
        // IA adds C[0] at odd X and C[1] at even X to the value two places back, so each of the
        // two interleaved sequences grows by its own amount.
        Text += Step(1, C[0], "F(X-2)") + Odd + ", " + Step(1, C[1], "F(X-2)") + Even;
    } else if (Rule.Family == TRuleFamily::IG) {
        // IG multiplies the value two places back by C[0] at odd X and by C[1] at even X, with no
        // constant.
        Text += Step(C[0], 0, "F(X-2)") + Odd + ", " + Step(C[1], 0, "F(X-2)") + Even;
    } else if (Facts.HasFactor) {
        Text += FactorText(Rule.Factor) + "*F(X-1)";
    } else {
        const bool HasConstant = Facts.HasConstant;
        constexpr std::array<const char*, 3> Terms{"F(X-1)", "F(X-2)", "F(X-3)"};
        const std::size_t Start = Text.size();
        // Coefficient j stands before F(X-j-1), and with HasConstant the last coefficient is the
        // constant. Terms holds three lags, so at most three coefficients may precede the
        // constant. Example: C = {3, -2, -1} with a constant gives "3*F(X-1) - 2*F(X-2) - 1".
        for (std::size_t j = 0; j < C.size(); ++j) {
            const bool Constant = HasConstant && j + 1 == C.size();
            AppendTerm(Text, C[j], Constant ? "" : Terms[j], Text.size() == Start);
        }
    }
    return Text;
}

std::string RuleFormula(const TRule& Rule) {
    std::string Text = RuleRecurrence(Rule);
    // Initial values are numbered from F(1): Initial {1, 3} appends ", F(1) = 1, F(2) = 3".
    for (std::size_t i = 0; i < Rule.Initial.size(); ++i) {
        Text += ", F(" + std::to_string(i + 1) + ") = " + std::to_string(Rule.Initial[i]);
    }
    return Text;
}

std::string RuleContinuation(const TRule& Rule) { return ContinuationText(FieldsContinuation(Rule)); }

// School notation is applied to the finished formula text, initial values included.
std::string RuleSchoolFormula(const TRule& Rule) { return SchoolNotation(RuleFormula(Rule)); }

std::optional<std::string> RuleInWords(const TRule& Rule) {
    const auto& C = Rule.Coefficients;
    if (Rule.Family == TRuleFamily::T) {
        // T's words take the step to an even X first (C[0] and C[1]), then C[2] and C[3].
        return "abwechselnd " + StepInWords(C[0], C[1]) + " und " + StepInWords(C[2], C[3]);
    }
    if (Rule.Family != TRuleFamily::IA && Rule.Family != TRuleFamily::IG) {
        return std::nullopt;
    }
    const std::vector<TRational>& Values = Rule.Opening;
    // Takes every second value from First. First 0 takes indexes 0, 2 and 4, the values at X = 1,
    // 3 and 5; First 1 takes those at even X. Opening {1, 10, 2, 20, 3, 30} gives "1, 2, 3, " and
    // "10, 20, 30, ", each followed by the ellipsis.
    const auto Terms = [&Values](std::size_t First) {
        std::string Text;
        for (std::size_t i = First; i < Values.size(); i += 2) {
            Text += SchoolNotation(RationalText(Values[i])) + ", ";
        }
        return Text + "\u2026";
    };
    return "im Wechsel " + Terms(0) + " und " + Terms(1);
}

std::optional<std::string> RuleClosedForm(const TRule& Rule) {
    if (Rule.Family == TRuleFamily::P) {
        // P's recurrence text is already its closed form, so it serves for both.
        return RuleRecurrence(Rule);
    }
    if (Rule.Closed) {
        return ClosedFormFormula(*Rule.Closed);
    }
    return std::nullopt;
}

std::string ClosedFormFormula(const TClosedForm& Form) {
    const std::string Power = PowerText(Form.Base, Form.Shift);
    std::string Text = "F(X) = ";
    // A factor of 1 or -1 is folded into the sign before the power.
    if (Form.Factor == 1) {
        Text += Power;
    } else if (Form.Factor == -1) {
        Text += "-" + Power;
    } else {
        Text += Form.Factor.str() + "*" + Power;
    }
    // The constant is written as a spaced sign and its magnitude. Factor 2, Base -1, Shift 0 and
    // Constant 1 give "F(X) = 2*(-1)^(X-1) + 1".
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
    // When no continuation is given, the rule's own continuation is worked out from its fields.
    return RuleLines(*Rule, FieldsContinuation(*Rule));
}

std::vector<std::string> RuleLines(const TRule& Rule, const TContinuation& Next) {
    // The lines keep a fixed order: the formula, the words where there are any, the continuation,
    // and the closed form where there is one.
    std::vector<std::string> Lines{"Einfachere Regel: " + RuleFormula(Rule)};
    if (const std::optional<std::string> Words = RuleInWords(Rule)) {
        Lines.push_back("Kurz: " + *Words);
    }
    Lines.push_back("Nach dieser Regel geht es weiter mit " + ContinuationText(Next));
    if (Rule.Closed) {
        Lines.push_back("Geschlossene Form: " + ClosedFormFormula(*Rule.Closed));
    }
    return Lines;
}

std::string RuleSummary(const TRule& Rule) { return RuleSummary(Rule, FieldsContinuation(Rule)); }

std::string RuleSummary(const TRule& Rule, const TContinuation& Next) {
    const auto& C = Rule.Coefficients;
    std::string Rest;
    if (Rule.Family == TRuleFamily::IA) {
        // IA's two sequences each add a constant, so StepInWords with factor 1 gives "+c". IG's
        // multiply, so a zero constant gives only the dot and the factor.
        Rest = "zwei Folgen, " + StepInWords(1, C[0]) + " und " + StepInWords(1, C[1]);
    } else if (Rule.Family == TRuleFamily::IG) {
        Rest = "zwei Folgen, " + StepInWords(C[0], 0) + " und " + StepInWords(C[1], 0);
    } else {
        // T gets its words. Every other family gets nothing from RuleInWords and falls back to the
        // full formula with its initial values.
        Rest = RuleInWords(Rule).value_or(RuleFormula(Rule));
    }
    // EnDash joins the rule and the continuation on the one line.
    return "Einfachere Regel: " + Rest + " " + EnDash + " weiter mit " + ContinuationText(Next);
}

}  // namespace Zelvanor2Impl1
