// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of a rule read as written: an evaluator of the test's own, with the usual precedence
// and nothing more, reads the formula, the closed form and the words, in the window's notation and
// in print's, and each must give the values the rule was found from and its next ones, exactly.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/PrintNotation.h"
#include "calculator/Rule.h"
#include "calculator/RuleText.h"
#include "tests/RecordingHost.h"

namespace {

using Zelvanor2Impl1::TInteger;
using Zelvanor2Impl1::TRational;
using Zelvanor2Impl1::TRule;
using Zelvanor2Impl1::TRuleFamily;

// A formula that cannot be read, or that divides by zero or reads a value not yet known.
class TUnreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The kinds of token the reader knows. Raised stands for a whole run of print's superscript
// characters, carried as plain text and read by a nested reader.
enum class TSymbol { Number, X, F, Open, Close, Plus, Minus, Times, Divided, Power, Raised };

// One token: its kind, plus text for Number and Raised only.
struct TToken {
    TSymbol Symbol;
    // A number's digits, or a raised power in the window's notation ("(X-1)" for "⁽ˣ⁻¹⁾").
    std::string Text;
};

// One written form of a symbol; several forms may share a symbol.
struct TSpelling {
    std::string_view Written;
    TSymbol Symbol;
};

// Both the ASCII characters and print's U+2212 and U+00B7 map to Minus and Times, so window text
// and print text give the same tokens. Only upper-case X and F are known, so a word in running
// text is refused.
constexpr std::array<TSpelling, 11> Signs{{{"X", TSymbol::X},
                                           {"F", TSymbol::F},
                                           {"(", TSymbol::Open},
                                           {")", TSymbol::Close},
                                           {"+", TSymbol::Plus},
                                           {"-", TSymbol::Minus},
                                           {"\u2212", TSymbol::Minus},
                                           {"*", TSymbol::Times},
                                           {"\u00b7", TSymbol::Times},
                                           {"/", TSymbol::Divided},
                                           {"^", TSymbol::Power}}};

// The raised characters of print and what they raise.
constexpr std::array<std::pair<std::string_view, char>, 15> RaisedSigns{{{"\u2070", '0'},
                                                                         {"\u00b9", '1'},
                                                                         {"\u00b2", '2'},
                                                                         {"\u00b3", '3'},
                                                                         {"\u2074", '4'},
                                                                         {"\u2075", '5'},
                                                                         {"\u2076", '6'},
                                                                         {"\u2077", '7'},
                                                                         {"\u2078", '8'},
                                                                         {"\u2079", '9'},
                                                                         {"\u02e3", 'X'},
                                                                         {"\u207a", '+'},
                                                                         {"\u207b", '-'},
                                                                         {"\u207d", '('},
                                                                         {"\u207e", ')'}}};

// Plain ASCII digits, independent of locale; also passed to std::all_of in Stated.
bool IsDigit(char C) { return C >= '0' && C <= '9'; }

// The plain character for the superscript sign at the front of the text, or nothing. starts_with
// matches the sign's whole multi-byte UTF-8 sequence.
std::optional<char> RaisedAt(std::string_view Text) {
    for (const auto& [Written, Plain] : RaisedSigns) {
        if (Text.starts_with(Written)) {
            return Plain;
        }
    }
    return std::nullopt;
}

// The byte length of the superscript sign at the front, two or three in UTF-8, so the caller can
// drop exactly one sign. Returns zero if there is none.
std::size_t RaisedLength(std::string_view Text) {
    for (const auto& Sign : RaisedSigns) {
        if (Text.starts_with(Sign.first)) {
            return Sign.first.size();
        }
    }
    return 0;
}

// Scans from the left. Blanks are skipped. A longest run of digits becomes one unsigned Number. A
// longest run of superscript signs becomes one Raised token holding its plain text, so "⁽ˣ⁻¹⁾"
// becomes "(X-1)". Anything else must start with an entry of Signs, or TUnreadable is thrown with
// the rest of the text.
std::vector<TToken> Tokens(std::string_view Text) {
    std::vector<TToken> Result;
    while (!Text.empty()) {
        // Only the ASCII blank is skipped; any other white space is unreadable.
        if (Text.front() == ' ') {
            Text.remove_prefix(1);
        } else if (IsDigit(Text.front())) {
            std::size_t End = 0;
            while (End < Text.size() && IsDigit(Text[End])) {
                ++End;
            }
            // The digits stay as text so that TInteger later reads a run of any length exactly.
            Result.push_back({TSymbol::Number, std::string(Text.substr(0, End))});
            Text.remove_prefix(End);
        } else if (RaisedAt(Text)) {
            std::string Power;
            // Each pass takes one sign: RaisedAt gives its plain character and RaisedLength how
            // many bytes to drop.
            while (const std::optional<char> Plain = RaisedAt(Text)) {
                Power += *Plain;
                Text.remove_prefix(RaisedLength(Text));
            }
            Result.push_back({TSymbol::Raised, Power});
        } else {
            const auto Sign = std::find_if(Signs.begin(), Signs.end(),
                                           [Text](const TSpelling& S) { return Text.starts_with(S.Written); });
            if (Sign == Signs.end()) {
                throw TUnreadable("unreadable character in \"" + std::string(Text) + "\"");
            }
            Result.push_back({Sign->Symbol, {}});
            Text.remove_prefix(Sign->Written.size());
        }
    }
    return Result;
}

// The values F(1) .. F(X-1) known so far, which F(X-k) reads.
using TKnown = std::vector<TRational>;

// expression := ("-" expression-without-sum | term) {("+" | "-") term}, term := power {("*" | "/")
// power}, power := primary ["^" ["-"] power | raised], primary := number | X | F(expression) |
// (expression): a minus in front, "*" and "/" from the left, "^" before either; nothing implicit.
class TReader {
public:
    // Before is a reference to the caller's known values, which must outlive the reader; Read
    // keeps both within one full expression.
    TReader(std::vector<TToken> Tokens, int X, const TKnown& Known) : Items(std::move(Tokens)), At(X), Before(Known) {}

    // Reads one Sum and refuses any token left over. This is how "2X" and "(X+1)" followed by
    // stray text are rejected, since nothing is implicit.
    TRational Whole() {
        const TRational Value = Sum();
        if (Next < Items.size()) {
            throw TUnreadable("text after the formula");
        }
        return Value;
    }

private:
    // Consumes a token only when it matches, so a failed test leaves the position unchanged for
    // the next alternative.
    bool Take(TSymbol Symbol) {
        if (Next < Items.size() && Items[Next].Symbol == Symbol) {
            ++Next;
            return true;
        }
        return false;
    }

    void Expect(TSymbol Symbol) {
        if (!Take(Symbol)) {
            throw TUnreadable("a sign is missing");
        }
    }

    // A leading minus negates only the first product. Since that product is read with its powers,
    // "-2^X" at X = 2 is -(2^2) = -4. After that, + and - apply from the left.
    TRational Sum() {
        // Wrapped in TRational so that both branches of the conditional have the same type.
        TRational Value = Take(TSymbol::Minus) ? TRational(-Product()) : Product();
        for (;;) {
            if (Take(TSymbol::Plus)) {
                Value += Product();
            } else if (Take(TSymbol::Minus)) {
                Value -= Product();
            } else {
                return Value;
            }
        }
    }

    // * and / apply from the left with equal rank. "(X+3)/2*X*F(X-1)" at X = 2 with F(1) = 32 is
    // 5/2*2*32 = 160, not a division by 2X.
    TRational Product() {
        TRational Value = Power();
        for (;;) {
            if (Take(TSymbol::Times)) {
                Value *= Power();
            } else if (Take(TSymbol::Divided)) {
                const TRational Divisor = Power();
                // A zero divisor is refused as unreadable, before the rational division would be
                // reached.
                if (Divisor == 0) {
                    throw TUnreadable("division by zero");
                }
                Value /= Divisor;
            } else {
                return Value;
            }
        }
    }

    // The exponent is read by Power itself, so powers group from the right: 2^3^2 is 2^9. One
    // minus is allowed right after ^. A Raised token after a primary is read by a nested reader
    // with the same X and known values, so "2ˣ" at X = 4 is 16.
    TRational Power() {
        const TRational Base = Primary();
        if (Take(TSymbol::Power)) {
            const bool Negative = Take(TSymbol::Minus);
            const TRational Exponent = Power();
            return Raise(Base, Negative ? TRational(-Exponent) : Exponent);
        }
        if (Next < Items.size() && Items[Next].Symbol == TSymbol::Raised) {
            // The Raised token is consumed before the nested reader runs on its plain text.
            TReader Raised(Tokens(Items[Next++].Text), At, Before);
            return Raise(Base, Raised.Whole());
        }
        return Base;
    }

    // The exponent must be whole with a magnitude of at most 64, and zero may not be raised to a
    // negative power. The value comes from repeated multiplication and is inverted for a negative
    // exponent. For example, (-2)^(3-1) is (-2)*(-2) = 4.
    static TRational Raise(const TRational& Base, const TRational& Exponent) {
        if (boost::multiprecision::denominator(Exponent) != 1 || abs(Exponent) > 64 || (Base == 0 && Exponent < 0)) {
            throw TUnreadable("a power that is not whole");
        }
        TRational Value = 1;
        for (TInteger k = 0; k < abs(boost::multiprecision::numerator(Exponent)); ++k) {
            Value *= Base;
        }
        // Value cannot be zero here when the exponent is negative, because a zero base with a
        // negative exponent was refused above.
        return Exponent < 0 ? TRational(1 / Value) : Value;
    }

    // A number, X, F(expression), or a parenthesised Sum. A sign or any other token where a value
    // belongs is refused.
    TRational Primary() {
        if (Next >= Items.size()) {
            throw TUnreadable("the formula ends too early");
        }
        const TToken& Token = Items[Next++];
        switch (Token.Symbol) {
            case TSymbol::Number:
                // Built from the digit text, so a number of any length is exact.
                return TRational(TInteger(Token.Text));
            case TSymbol::X:
                return At;
            case TSymbol::F: {
                Expect(TSymbol::Open);
                const TRational Argument = Sum();
                Expect(TSymbol::Close);
                // The argument must be a whole number from 1 to the count of known values, that
                // is, a value computed before X. With Known {32,6}, F(X-2) at X = 3 reads F(1) =
                // 32, while F(X) at X = 3 asks for a third value and is refused.
                if (boost::multiprecision::denominator(Argument) != 1 || Argument < 1 ||
                    Argument > static_cast<int>(Before.size())) {
                    throw TUnreadable("F of a value not known before X");
                }
                return Before[static_cast<std::size_t>(boost::multiprecision::numerator(Argument)) - 1];
            }
            case TSymbol::Open: {
                const TRational Value = Sum();
                Expect(TSymbol::Close);
                return Value;
            }
            default:
                throw TUnreadable("a sign where a number belongs");
        }
    }

    // The tokens being read.
    std::vector<TToken> Items;
    // Index of the next unread token; Take and Primary advance it.
    std::size_t Next = 0;
    // The value of X during this reading.
    int At;
    // F(1) .. F(X-1), borrowed from the caller.
    const TKnown& Before;
};

// Tokenizes and reads in one expression, so the temporary reader never outlives Known.
TRational Read(std::string_view Formula, int X, const TKnown& Known) {
    return TReader(Tokens(Formula), X, Known).Whole();
}

// A rule as a text states it: its formulas, each for every X or for odd or for even X only, and
// its initial values.
struct TStatedRule {
    // One formula of a stated rule. Text has the parity words removed. Parity is 1 for odd X, 0
    // for even X, and empty for every X, matching X % 2.
    struct TFormula {
        std::string Text;
        std::optional<int> Parity;
    };
    std::vector<TFormula> Formulas;
    // Initial values keyed by place. In StatedValues they take precedence over any formula for
    // that X.
    std::map<int, TRational> Initial;
};

// Every text read as a rule must begin with this prefix; Stated refuses any other text.
const std::string Prefix = "F(X) = ";
// The words that limit a formula to odd X. Stated strips them and records parity 1.
const std::string ForOdd = " f\xC3\xBCr ungerade X";
// The words that limit a formula to even X; parity 0.
const std::string ForEven = " f\xC3\xBCr gerade X";

// Splits at every occurrence and keeps empty pieces, so the result always has at least one piece.
// For example, "a, b, " gives "a", "b" and "". InTurn relies on that empty last piece.
std::vector<std::string> Pieces(const std::string& Text, const std::string& Separator) {
    std::vector<std::string> Result;
    std::size_t Start = 0;
    for (std::size_t End; (End = Text.find(Separator, Start)) != std::string::npos; Start = End + Separator.size()) {
        Result.push_back(Text.substr(Start, End - Start));
    }
    Result.push_back(Text.substr(Start));
    return Result;
}

// "F(X) = <formula>[ für gerade X][, <formula> für ungerade X][, F(1) = <value>, …]".
TStatedRule Stated(const std::string& Text) {
    // Without the prefix, the text is not read as a rule.
    if (!Text.starts_with(Prefix)) {
        throw TUnreadable("no \"F(X) = \" in front");
    }
    TStatedRule Rule;
    // Splitting at ", " assumes no formula itself contains ", ". Each piece is either an initial
    // value "F(n) = v" or a formula.
    for (std::string Piece : Pieces(Text.substr(Prefix.size()), ", ")) {
        const std::size_t Equals = Piece.find(" = ");
        if (Piece.starts_with("F(") && Equals != std::string::npos) {
            // The place is what lies between "F(" and the ")" just before " = ". For "F(12) = 5",
            // Equals is 5, so Place is Piece.substr(2, 2) = "12" and Piece[4] is ')'.
            const std::string Place = Piece.substr(2, Equals - 3);
            if (Place.empty() || !std::all_of(Place.begin(), Place.end(), IsDigit) || Piece[Equals - 1] != ')') {
                throw TUnreadable("an initial value for no place: " + Piece);
            }
            // Read with X = 0 and nothing known, so the value must be a plain number, fraction or
            // sign: any F(...) in it is refused.
            Rule.Initial[std::stoi(Place)] = Read(Piece.substr(Equals + 3), 0, {});
            continue;
        }
        std::optional<int> Parity;
        // At most one of the two endings can match a piece, since they differ. The one that
        // matches is cut off so that the formula reads cleanly.
        for (const auto& [Words, Odd] : {std::pair{ForOdd, 1}, std::pair{ForEven, 0}}) {
            if (Piece.ends_with(Words)) {
                Parity = Odd;
                Piece.resize(Piece.size() - Words.size());
            }
        }
        Rule.Formulas.push_back({Piece, Parity});
    }
    return Rule;
}

// F(1) .. F(Count) by the rule as stated.
std::vector<TRational> StatedValues(const TStatedRule& Rule, int Count) {
    TKnown Values;
    for (int X = 1; X <= Count; ++X) {
        if (const auto Initial = Rule.Initial.find(X); Initial != Rule.Initial.end()) {
            Values.push_back(Initial->second);
            continue;
        }
        const TStatedRule::TFormula* Formula = nullptr;
        for (const TStatedRule::TFormula& Candidate : Rule.Formulas) {
            // X starts at 1, so X % 2 is 1 for odd X and 0 for even X, matching the stored parity.
            if (!Candidate.Parity || *Candidate.Parity == X % 2) {
                if (Formula != nullptr) {
                    throw TUnreadable("two formulas for X = " + std::to_string(X));
                }
                Formula = &Candidate;
            }
        }
        if (Formula == nullptr) {
            throw TUnreadable("no formula for X = " + std::to_string(X));
        }
        Values.push_back(Read(Formula->Text, X, Values));
    }
    return Values;
}

// Comma-separated RationalText of the values, used in fault messages.
std::string Joined(const std::vector<TRational>& Values) {
    std::string Text;
    for (const TRational& V : Values) {
        Text += (Text.empty() ? "" : ", ") + Zelvanor2Impl1::RationalText(V);
    }
    return Text;
}

// What is wrong with the text: "" when it gives the Expected values F(1), F(2), ….
std::string Misreading(const TStatedRule& Rule, const std::vector<TRational>& Expected) {
    try {
        const std::vector<TRational> Values = StatedValues(Rule, static_cast<int>(Expected.size()));
        return Values == Expected ? std::string() : "reads as " + Joined(Values);
    } catch (const TUnreadable& Error) {
        return Error.what();
    }
}

// The line after its label, or TUnreadable when the label is missing.
std::string Remainder(const std::string& Line, const std::string& Label) {
    if (!Line.starts_with(Label)) {
        throw TUnreadable("no \"" + Label + "\" in front");
    }
    return Line.substr(Label.size());
}

// The steps of "abwechselnd <step> und <step>" or "zwei Folgen, <step> und <step>" after F(X-k),
// for the parities in turn.
TStatedRule Steps(const std::string& Words, const std::string& Term, int FirstParity,
                  const std::vector<TRational>& Given, int Order) {
    const std::vector<std::string> Both = Pieces(Words, " und ");
    if (Both.size() != 2) {
        throw TUnreadable("not two steps");
    }
    TStatedRule Rule;
    // With T, Order is 1 and FirstParity 0, so the first computed X is 2, which is even. With IA
    // and IG, Order is 2 and FirstParity 1, so the first computed X is 3, which is odd. In both
    // cases the first step is the one used first.
    Rule.Formulas = {{Term + Both[0], FirstParity}, {Term + Both[1], 1 - FirstParity}};
    for (int X = 1; X <= Order; ++X) {
        Rule.Initial[X] = Given[static_cast<std::size_t>(X - 1)];
    }
    return Rule;
}

// Every text of the rule that the search prints, as a rule stated, with where it was printed.
std::vector<std::pair<std::string, std::function<TStatedRule()>>> Texts(const TRule& Rule,
                                                                        const std::vector<TRational>& Given) {
    using namespace Zelvanor2Impl1;
    // Each entry pairs the text shown in a fault message with a closure that states it. State() is
    // called inside TextFault's inner try, so a text that cannot be read becomes a fault for that
    // text.
    std::vector<std::pair<std::string, std::function<TStatedRule()>>> Result;
    for (const std::string& Line : RuleLines(Rule)) {
        // Each line is tried both as the window shows it and in print's notation, so both
        // spellings must read to the same values.
        for (const std::string& Notation : {Line, PrintNotation(Line)}) {
            for (const char* Label : {"Einfachere Regel: ", "Geschlossene Form: "}) {
                if (Notation.starts_with(Label)) {
                    // Notation and Label are captured by value, since the loop variables end
                    // before the closure runs.
                    Result.emplace_back(Notation, [Notation, Label] { return Stated(Remainder(Notation, Label)); });
                }
            }
        }
    }
    // Rule is captured by reference here and below, as is Given, so the closures must run while
    // TextFault's arguments live, which they do.
    Result.emplace_back(RuleSchoolFormula(Rule), [&Rule] { return Stated(RuleSchoolFormula(Rule)); });
    if (const std::optional<std::string> Closed = RuleClosedForm(Rule)) {
        Result.emplace_back(*Closed, [Closed] { return Stated(*Closed); });
    }
    const int Order = RuleFamilyFacts(Rule.Family).Order;
    const std::string Recurrence = RuleRecurrence(Rule);
    // The recurrence text carries no initial values, so the closure adds F(1) .. F(Order) from the
    // given ones.
    Result.emplace_back(Recurrence, [Recurrence, Order, &Given] {
        TStatedRule WithInitial = Stated(Recurrence);
        for (int X = 1; X <= Order; ++X) {
            WithInitial.Initial[X] = Given[static_cast<std::size_t>(X - 1)];
        }
        return WithInitial;
    });
    const std::string Summary = RuleSummary(Rule);
    Result.emplace_back(Summary, [Summary, &Rule, &Given] {
        // Only the part before "weiter mit" is the rule; the continued values are checked through
        // Expected instead.
        const std::string Rest = Pieces(Remainder(Summary, "Einfachere Regel: "), " \u2013 weiter mit ").front();
        // For T, IA and IG, the summary words describe steps rather than a formula, so Steps
        // builds formulas from them.
        if (Rule.Family == TRuleFamily::T) {
            return Steps(Remainder(Rest, "abwechselnd "), "F(X-1)", 0, Given, 1);
        }
        if (Rule.Family == TRuleFamily::IA || Rule.Family == TRuleFamily::IG) {
            return Steps(Remainder(Rest, "zwei Folgen, "), "F(X-2)", 1, Given, 2);
        }
        return Stated(Rest);
    });
    return Result;
}

// The words of IA and IG, "im Wechsel 1, 3, 5, … und 2, 4, 6, …": the values at odd X, then at
// even X, as stated values.
std::optional<std::vector<TRational>> InTurn(const TRule& Rule) {
    const std::optional<std::string> Words = Zelvanor2Impl1::RuleInWords(Rule);
    if (!Words || Rule.Family == TRuleFamily::T) {
        return std::nullopt;
    }
    const std::vector<std::string> Both = Pieces(Remainder(*Words, "im Wechsel "), ", \u2026");
    if (Both.size() != 3 || !Both[1].starts_with(" und ") || !Both[2].empty()) {
        throw TUnreadable("not two rows of values: " + *Words);
    }
    const std::vector<std::string> Odd = Pieces(Both[0], ", ");
    // Drops the five characters of " und ".
    const std::vector<std::string> Even = Pieces(Both[1].substr(5), ", ");
    std::vector<TRational> Values;
    for (std::size_t i = 0; i < Odd.size() || i < Even.size(); ++i) {
        for (const auto* Row : {&Odd, &Even}) {
            if (i < Row->size()) {
                Values.push_back(Read((*Row)[i], 0, {}));
            }
        }
    }
    return Values;
}

// What is wrong with the rule's texts for the given values: "" when each of them gives the values
// and the rule's next ones.
std::string TextFault(const TRule& Rule, const std::vector<std::int32_t>& Given) {
    // Expected is the given values followed by the rule's next values, so every text must
    // reproduce both the input and the continuation.
    const std::vector<TRational> Values(Given.begin(), Given.end());
    std::vector<TRational> Expected = Values;
    Expected.insert(Expected.end(), Rule.Next.begin(), Rule.Next.end());
    try {
        // The first text that fails is reported with what it read and what was expected; later
        // texts are not tried.
        for (const auto& [Text, State] : Texts(Rule, Values)) {
            std::string Fault;
            try {
                Fault = Misreading(State(), Expected);
            } catch (const TUnreadable& Error) {
                Fault = Error.what();
            }
            if (!Fault.empty()) {
                return "\"" + Text + "\" " + Fault + ", not " + Joined(Expected);
            }
        }
        if (const std::optional<std::vector<TRational>> Listed = InTurn(Rule)) {
            // Only as many values as the words list are compared, against the start of Expected,
            // so the words may list fewer values than Expected holds.
            if (!std::equal(Listed->begin(), Listed->end(), Expected.begin())) {
                return "the words list " + Joined(*Listed);
            }
        }
    } catch (const TUnreadable& Error) {
        return Error.what();
    }
    return {};
}

// The values separated by blanks, for failure messages.
std::string LineText(const std::vector<std::int32_t>& Values) {
    std::string Text;
    for (const std::int32_t V : Values) {
        Text += (Text.empty() ? "" : " ") + std::to_string(V);
    }
    return Text;
}

// Goes through the same field texts a user would type, so FindRule receives what it would get from
// the window.
Zelvanor2Impl1::TCalculation CalculatedValues(const std::vector<std::int32_t>& Values) {
    std::vector<std::string> Texts;
    for (const std::int32_t V : Values) {
        Texts.push_back(std::to_string(V));
    }
    return TestSupport::Calculated(Texts);
}

// The evaluator itself, on texts written by hand: it reads them as written, from the left, with
// powers first, and refuses what is not a formula.
struct TReadingCase {
    // Names the case.
    const char* Name;
    // The formula text, in window or print notation.
    const char* Text;
    // The value of X when reading.
    int X;
    // The value, or nothing where the text is to be refused.
    std::optional<TRational> Value;
};

class FormulaReading : public testing::TestWithParam<TReadingCase> {};

TEST_P(FormulaReading, ReadsAsWritten) {
    const TReadingCase& Case = GetParam();
    // F(1) = 32 and F(2) = 6, so at X = 3 the formula may read F(1) and F(2) but not F(3).
    const TKnown Known{32, 6};
    std::optional<TRational> Value;
    try {
        // TUnreadable is turned into an empty value so that a refusal compares against the case's
        // empty expectation.
        Value = Read(Case.Text, Case.X, Known);
    } catch (const TUnreadable&) {
        Value = std::nullopt;
    }
    EXPECT_EQ(Value, Case.Value);
}

// At X = 3, -1/3*(-2)^2 + 1/2*9 - 3 = -4/3 + 9/2 - 3 = 1/6, and the print spelling must give the
// same value. The parenthesised denominator gives 5/4*32 = 40. RaisedX is 3*2^4 = 48. In "2X" the
// X is left over, and in "X für X" the letter ü is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, FormulaReading,
    testing::Values(TReadingCase{"ProductAfterADivisionMultiplies", "(X+3)/2*X*F(X-1)", 2, TRational(160)},
                    TReadingCase{"ParenthesisedDenominator", "(X+3)/(2*X)*F(X-1)", 2, TRational(40)},
                    TReadingCase{"PowerBeforeProduct", "-1/3*(-2)^(X-1) + 1/2*X^2 - X", 3, TRational(1, 6)},
                    TReadingCase{"LeadingMinusBeforePower", "-2^X", 2, TRational(-4)},
                    TReadingCase{"PrintWithRaisedPower",
                                 "\u22121/3\u00b7(\u22122)\u207d\u02e3\u207b\u00b9\u207e + 1/2\u00b7X\u00b2 \u2212 X",
                                 3, TRational(1, 6)},
                    TReadingCase{"RaisedX", "3\u00b72\u02e3", 4, TRational(48)},
                    TReadingCase{"EarlierValue", "F(X-2) + 5", 3, TRational(37)},
                    TReadingCase{"ValueNotYetKnown", "F(X)", 3, std::nullopt},
                    TReadingCase{"NothingImplicit", "2X", 3, std::nullopt},
                    TReadingCase{"DivisionByZero", "1/(X-3)", 3, std::nullopt},
                    TReadingCase{"UnclosedParenthesis", "(X+1", 3, std::nullopt},
                    TReadingCase{"Words", "X f\xC3\xBCr X", 3, std::nullopt}),
    [](const testing::TestParamInfo<TReadingCase>& Info) { return std::string(Info.param.Name); });

// Lines of every family typed by hand, among them one whose factor's denominator is a product.
struct TLineCase {
    // Names the case.
    const char* Name;
    // The values typed, as whole numbers.
    std::vector<std::int32_t> Values;
    // The family FindRule must choose for them.
    TRuleFamily Family;
};

class RuleTextLine : public testing::TestWithParam<TLineCase> {};

// Needs both the family and a fault-free TextFault, so every printed text, the summary and any
// listed words reproduce the values and the next three.
TEST_P(RuleTextLine, EveryTextGivesTheValuesAndTheNextOnes) {
    const TLineCase& Case = GetParam();
    const std::optional<TRule> Rule = Zelvanor2Impl1::FindRule(CalculatedValues(Case.Values));
    ASSERT_TRUE(Rule);
    EXPECT_EQ(Rule->Family, Case.Family);
    EXPECT_EQ(TextFault(*Rule, Case.Values), "");
}

// In DenominatorAProduct the ratios are 5/4, 1, 7/8, 4/5, 3/4 and 5/7, which fit (X+3)/(2X): at X
// = 2, 5/4 times 32 gives 40. TwoArithmetic has odd values 1, 2, 3, 4 and even values 10, 20, 30.
// TwoSteps alternates *2 and +2 from 1. Eight values let ClosedFormShifted continue 128.
INSTANTIATE_TEST_SUITE_P(
    Lines, RuleTextLine,
    testing::Values(
        TLineCase{"DenominatorAProduct", {32, 40, 40, 35, 28, 21, 15}, TRuleFamily::H2},
        TLineCase{"DenominatorAProductNumeratorNegative", {729, -972, 1080, -1080, 1008, -896, 768}, TRuleFamily::H2},
        TLineCase{"DenominatorASum", {1, 2, 5, 14, 42, 132, 429}, TRuleFamily::H2},
        TLineCase{"FactorOverAWholeNumber", {4, 6, 12, 30, 90, 315, 1260}, TRuleFamily::H1},
        TLineCase{"Factorials", {1, 2, 6, 24, 120, 720, 5040}, TRuleFamily::H1},
        TLineCase{"Doubling", {3, 6, 12, 24, 48, 96, 192}, TRuleFamily::G},
        TLineCase{"ClosedFormShifted", {1, 2, 4, 8, 16, 32, 64, 128}, TRuleFamily::G},
        TLineCase{"ClosedFormWithConstant", {1, 3, 7, 15, 31, 63, 127}, TRuleFamily::A1},
        TLineCase{"ClosedFormNegativeBase", {2, -1, 5, -7, 17, -31, 65}, TRuleFamily::A1},
        TLineCase{"Fibonacci", {1, 1, 2, 3, 5, 8, 13}, TRuleFamily::L2},
        TLineCase{"Tribonacci", {1, 1, 2, 4, 7, 13, 24, 44}, TRuleFamily::L3},
        TLineCase{"TwoArithmetic", {1, 10, 2, 20, 3, 30, 4}, TRuleFamily::IA},
        TLineCase{"TwoGeometric", {1, 3, 2, 9, 4, 27, 8}, TRuleFamily::IG},
        TLineCase{"PowerAndSquare", {3, 8, 17, 32, 57, 100, 177}, TRuleFamily::P},
        TLineCase{"PowerNegativeBase", {-1, 8, 1, 32, -7, 100, -79}, TRuleFamily::P},
        TLineCase{"PowerShifted", {3, 12, 41, 144, 537, 2084, 8241}, TRuleFamily::P},
        TLineCase{"TwoSteps", {1, 3, 6, 8, 16, 18, 36}, TRuleFamily::T}),
    [](const testing::TestParamInfo<TLineCase>& Info) { return std::string(Info.param.Name); });

// Rules of one family from random parameters: F(1) .. F(Count) exactly, or nothing where the
// parameters leave the family.
using TGenerator = std::function<std::optional<std::vector<TRational>>(std::mt19937&, int)>;

// Both bounds are included.
std::int32_t Uniform(std::mt19937& Random, std::int32_t Low, std::int32_t High) {
    return std::uniform_int_distribution<std::int32_t>(Low, High)(Random);
}

// p/q with p in Low .. High and q in 1 .. Denominators.
TRational Fraction(std::mt19937& Random, std::int32_t Low, std::int32_t High, std::int32_t Denominators) {
    // P may be zero. The denominator is drawn separately from 1 to Denominators, so the fraction
    // is never over zero.
    const std::int32_t P = Uniform(Random, Low, High);
    return TRational(P, Uniform(Random, 1, Denominators));
}

// F(X) from the earlier values, at X; the first Initial values are random.
std::vector<TRational> Recurrence(std::mt19937& Random, int Count, int Order,
                                  const std::function<TRational(const TKnown&, int)>& Step) {
    // The first Order values are random whole numbers from -30 to 30; each later value is Step
    // applied to all earlier values at that X.
    std::vector<TRational> F;
    for (int X = 1; X <= Count; ++X) {
        F.push_back(X <= Order ? TRational(Uniform(Random, -30, 30)) : Step(F, X));
    }
    return F;
}

// F(X-k) for a 1-based X in a 0-based vector: index X-k-1. The caller keeps X-k at least 1.
TRational Back(const TKnown& F, int X, int k) { return F[static_cast<std::size_t>(X - k - 1)]; }

std::optional<std::vector<TRational>> Geometric(std::mt19937& Random, int Count) {
    const TRational A = Fraction(Random, -6, 6, 3);
    return Recurrence(Random, Count, 1, [A](const TKnown& F, int X) { return A * Back(F, X, 1); });
}

std::optional<std::vector<TRational>> Affine(std::mt19937& Random, int Count) {
    const TRational A = Fraction(Random, -5, 5, 2);
    const TRational B = Fraction(Random, -9, 9, 2);
    return Recurrence(Random, Count, 1, [A, B](const TKnown& F, int X) { return A * Back(F, X, 1) + B; });
}

// (aX+b)/(cX+d)*F(X-1); c = 0 for H1, and a product cX over it often for H2.
std::optional<std::vector<TRational>> Factor(std::mt19937& Random, int Count, bool Denominator) {
    // The numerator a*X + b uses a from -4 to 4 and b from -8 to 8; a and b both zero is possible.
    const std::int32_t A = Uniform(Random, -4, 4);
    const std::int32_t B = Uniform(Random, -8, 8);
    const std::int32_t C = Denominator ? Uniform(Random, 1, 4) : 0;
    // For H1, c is 0 and d runs from 1 to 4, so the denominator is a whole number. For H2, d is 0
    // in one draw of three, which makes the denominator the product cX, and otherwise runs from -8
    // to 8.
    const std::int32_t D =
        Denominator ? (Uniform(Random, 0, 2) == 0 ? 0 : Uniform(Random, -8, 8)) : Uniform(Random, 1, 4);
    // A pole at any computed X returns nothing, and that trial is skipped.
    for (int X = 2; X <= Count; ++X) {
        if (C * X + D == 0) {
            return std::nullopt;
        }
    }
    return Recurrence(Random, Count, 1, [=](const TKnown& F, int X) {
        return TRational(A * X + B) / TRational(C * X + D) * Back(F, X, 1);
    });
}

std::optional<std::vector<TRational>> Linear2(std::mt19937& Random, int Count) {
    const TRational A = Fraction(Random, -4, 4, 2);
    const TRational B = Fraction(Random, -4, 4, 2);
    return Recurrence(Random, Count, 2,
                      [A, B](const TKnown& F, int X) { return A * Back(F, X, 1) + B * Back(F, X, 2); });
}

std::optional<std::vector<TRational>> Affine2(std::mt19937& Random, int Count) {
    const TRational A = Fraction(Random, -4, 4, 2);
    const TRational B = Fraction(Random, -4, 4, 2);
    const TRational C = Fraction(Random, -9, 9, 2);
    return Recurrence(Random, Count, 2,
                      [A, B, C](const TKnown& F, int X) { return A * Back(F, X, 1) + B * Back(F, X, 2) + C; });
}

std::optional<std::vector<TRational>> Linear3(std::mt19937& Random, int Count) {
    const TRational A = Fraction(Random, -3, 3, 2);
    const TRational B = Fraction(Random, -3, 3, 2);
    const TRational C = Fraction(Random, -3, 3, 2);
    return Recurrence(Random, Count, 3, [A, B, C](const TKnown& F, int X) {
        return A * Back(F, X, 1) + B * Back(F, X, 2) + C * Back(F, X, 3);
    });
}

// Two sequences at odd and at even X, arithmetic (IA) or geometric (IG).
std::optional<std::vector<TRational>> Interleaved(std::mt19937& Random, int Count, bool Geometric) {
    // Geometric steps may have a denominator up to 3, arithmetic steps up to 2.
    const TRational A = Fraction(Random, -9, 9, Geometric ? 3 : 2);
    const TRational B = Fraction(Random, -9, 9, Geometric ? 3 : 2);
    return Recurrence(Random, Count, 2, [A, B, Geometric](const TKnown& F, int X) {
        // Step A is used at odd X and B at even X, each working from F(X-2), so odd and even
        // places form two independent sequences.
        const TRational& Step = X % 2 == 1 ? A : B;
        return Geometric ? TRational(Step * Back(F, X, 2)) : TRational(Back(F, X, 2) + Step);
    });
}

// a*F(X-1) + b at even X, c*F(X-1) + d at odd X.
std::optional<std::vector<TRational>> TwoSteps(std::mt19937& Random, int Count) {
    const TRational A = Fraction(Random, -3, 3, 2);
    const TRational B = Fraction(Random, -9, 9, 2);
    const TRational C = Fraction(Random, -3, 3, 2);
    const TRational D = Fraction(Random, -9, 9, 2);
    return Recurrence(Random, Count, 1, [=](const TKnown& F, int X) {
        // Each step looks back one place, so the two affine steps alternate along a single
        // sequence.
        return X % 2 == 0 ? A * Back(F, X, 1) + B : C * Back(F, X, 1) + D;
    });
}

// a*b^X + c*X^2 + d*X + e.
std::optional<std::vector<TRational>> PowerPlusPolynomial(std::mt19937& Random, int Count) {
    // The base is from 2 to 10 in size, with either sign.
    const std::int32_t Base = Uniform(Random, 2, 10) * (Uniform(Random, 0, 1) == 0 ? 1 : -1);
    // A is divided by the base in one draw of three, so the power term can start from a fraction.
    const TRational A = Fraction(Random, -5, 5, 3) / (Uniform(Random, 0, 2) == 0 ? Base : 1);
    const TRational C = Fraction(Random, -5, 5, 2);
    const TRational D = Fraction(Random, -20, 20, 2);
    const TRational E = Fraction(Random, -50, 50, 3);
    std::vector<TRational> F;
    TRational Power = A;
    for (int X = 1; X <= Count; ++X) {
        // Power is multiplied before each push, so F(1) holds A*Base. With A = 1, Base = 2 and C =
        // D = E = 0, this gives 2, 4, 8, and so on.
        Power *= Base;
        F.push_back(Power + C * X * X + D * X + E);
    }
    return F;
}

struct TFamilyCase {
    // Printed in the summary line and used as the test's name.
    const char* Name;
    // The family the generated values are meant to belong to.
    TRuleFamily Family;
    // Draws the family's parameters and returns the values, or nothing when they leave the family.
    TGenerator Generate;
};

// The given values as whole 32-bit numbers, all values scaled by the least common multiple of the
// given ones' denominators; nothing where a given value leaves the range.
std::optional<std::pair<std::vector<std::int32_t>, std::vector<TRational>>> Scaled(const std::vector<TRational>& F,
                                                                                   int N) {
    // The scale uses only the first N values. The next ones may therefore stay fractions, and they
    // are not range-checked. For example, 1/2, 1, 2 with N = 2 scales by 2 to give 1 and 2, with 4
    // as the next value.
    TInteger Scale = 1;
    for (int X = 1; X <= N; ++X) {
        Scale =
            boost::multiprecision::lcm(Scale, boost::multiprecision::denominator(F[static_cast<std::size_t>(X - 1)]));
    }
    std::vector<std::int32_t> Given;
    std::vector<TRational> Next;
    for (int X = 1; X <= static_cast<int>(F.size()); ++X) {
        const TRational Value = F[static_cast<std::size_t>(X - 1)] * TRational(Scale);
        if (X > N) {
            Next.push_back(Value);
        } else if (Value > std::numeric_limits<std::int32_t>::max() ||
                   Value < std::numeric_limits<std::int32_t>::min()) {
            return std::nullopt;
        } else {
            Given.push_back(static_cast<std::int32_t>(boost::multiprecision::numerator(Value)));
        }
    }
    return std::pair{Given, Next};
}

class RuleTextFamily : public testing::TestWithParam<TFamilyCase> {};

// Of many random rules of the family, every one that the search finds (of the family or of another
// that fits the values) has texts that give the values and the next ones; of those of the family,
// the next ones are the generator's.
TEST_P(RuleTextFamily, EveryTextGivesTheValuesAndTheNextOnes) {
    const TFamilyCase& Case = GetParam();
    // The seed is offset by the family, so each family draws its own repeatable parameters.
    std::mt19937 Random(20261218 + static_cast<unsigned>(Case.Family));
    constexpr int Trials = 1500;
    int Found = 0;
    int OfTheFamily = 0;
    int Faults = 0;
    for (int i = 0; i < Trials; ++i) {
        // L3 always gets eight values. The other families alternate between seven and eight.
        const int N = Case.Family == TRuleFamily::L3 || i % 2 == 1 ? 8 : 7;
        // ContinuedCount extra values are generated so that, after scaling, they serve as the
        // expected next values.
        const std::optional<std::vector<TRational>> F = Case.Generate(Random, N + Zelvanor2Impl1::ContinuedCount);
        const auto Line = F ? Scaled(*F, N) : std::nullopt;
        // Lines that leave the 32-bit range, and parameters that leave the family, are skipped
        // without counting.
        if (!Line) {
            continue;
        }
        const auto& [Given, Next] = *Line;
        const std::optional<TRule> Rule = Zelvanor2Impl1::FindRule(CalculatedValues(Given));
        if (!Rule) {
            continue;
        }
        ++Found;
        if (Rule->Family == Case.Family) {
            ++OfTheFamily;
            // Next is compared over its own length against the start of the rule's next values.
            EXPECT_TRUE(std::equal(Next.begin(), Next.end(), Rule->Next.begin())) << LineText(Given);
        }
        if (const std::string Fault = TextFault(*Rule, Given); !Fault.empty() && ++Faults <= 5) {
            ADD_FAILURE() << LineText(Given) << ": " << Fault;
        }
    }
    // Counts are printed so that the share of lines found can be seen in the test output.
    std::printf("%s: %d of %d lines with a rule, %d of them of the family\n", Case.Name, Found, Trials, OfTheFamily);
    EXPECT_EQ(Faults, 0) << "of " << Found;
    // At least 750 of the 1500 trials must yield a rule of the intended family.
    EXPECT_GE(OfTheFamily, Trials / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Families, RuleTextFamily,
    testing::Values(TFamilyCase{"G", TRuleFamily::G, Geometric}, TFamilyCase{"A1", TRuleFamily::A1, Affine},
                    TFamilyCase{"H1", TRuleFamily::H1,
                                [](std::mt19937& Random, int Count) { return Factor(Random, Count, false); }},
                    TFamilyCase{"L2", TRuleFamily::L2, Linear2},
                    TFamilyCase{"H2", TRuleFamily::H2,
                                [](std::mt19937& Random, int Count) { return Factor(Random, Count, true); }},
                    TFamilyCase{"IA", TRuleFamily::IA,
                                [](std::mt19937& Random, int Count) { return Interleaved(Random, Count, false); }},
                    TFamilyCase{"IG", TRuleFamily::IG,
                                [](std::mt19937& Random, int Count) { return Interleaved(Random, Count, true); }},
                    TFamilyCase{"A2", TRuleFamily::A2, Affine2}, TFamilyCase{"P", TRuleFamily::P, PowerPlusPolynomial},
                    TFamilyCase{"T", TRuleFamily::T, TwoSteps}, TFamilyCase{"L3", TRuleFamily::L3, Linear3}),
    [](const testing::TestParamInfo<TFamilyCase>& Info) { return std::string(Info.param.Name); });

// Print's notation of the lines beside the rule's: names keep their hyphens, a minus becomes
// U+2212, and a power is raised only where each of its characters can be.
struct TPrintCase {
    // Names the case.
    const char* Name;
    // Text in the window's notation.
    const char* Text;
    // The same text as print writes it.
    const char* Printed;
};

class PrintNotationTable : public testing::TestWithParam<TPrintCase> {};

// PrintNotation works on any text, names and words included, not only on rule formulas.
TEST_P(PrintNotationTable, WritesAsPrintDoes) {
    EXPECT_EQ(Zelvanor2Impl1::PrintNotation(GetParam().Text), GetParam().Printed);
}

// A hyphen between letters or next to letters stays, even before a number or after ö and ß. A
// minus after a sign such as ≠ becomes U+2212. "2^(X/2)" keeps its caret because / has no raised
// form. A caret with nothing after it stays as typed.
INSTANTIATE_TEST_SUITE_P(
    Texts, PrintNotationTable,
    testing::Values(TPrintCase{"Closed", "F(X) = -3*2^(X-1) - 1",
                               "F(X) = \u22123\u00b72\u207d\u02e3\u207b\u00b9\u207e \u2212 1"},
                    TPrintCase{"Factor", "(-X+5)/(2*X)*F(X-1)", "(\u2212X+5)/(2\u00b7X)\u00b7F(X\u22121)"},
                    TPrintCase{"Powers", "2^X + X^2", "2\u02e3 + X\u00b2"},
                    TPrintCase{"Hyphen", "Fibonacci-Folge", "Fibonacci-Folge"},
                    TPrintCase{"HyphenBeforeANumber", "Thue-Morse-Folge n-2", "Thue-Morse-Folge n-2"},
                    TPrintCase{"HyphenAfterAnAccentedLetter", "Gr\u00f6\u00dfe-2", "Gr\u00f6\u00dfe-2"},
                    TPrintCase{"MinusAfterASign", "\u2260-2", "\u2260\u22122"},
                    TPrintCase{"PowerOfAName", "x^2+xy+y^2", "x\u00b2+xy+y\u00b2"},
                    TPrintCase{"PowerWithoutRaisedForm", "2^(X/2)", "2^(X/2)"},
                    TPrintCase{"CaretAtTheEnd", "X^", "X^"}),
    [](const testing::TestParamInfo<TPrintCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
