// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A rule's texts read as written: an evaluator of the tests' own, with the usual precedence and
// nothing more, reads the formula, the closed form and the words, in the window's notation and in
// print's, so that a test or a fuzz target can check that each gives the values the rule was found
// from and its next ones, exactly. Shared by the rule texts' property test and the rule fuzzer.
#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/PrintNotation.h"
#include "calculator/Rule.h"
#include "calculator/RuleText.h"

namespace TestSupport::RuleReading {

using Zelvanor2Impl1::TInteger;
using Zelvanor2Impl1::TRational;
using Zelvanor2Impl1::TRule;
using Zelvanor2Impl1::TRuleFamily;

// A formula that cannot be read, or that divides by zero or reads a value not yet known.
class TUnreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised stands for a whole run of raised characters, which Tokens gathers into one token and the
// reader later reads as a formula of its own. Power is the written caret.
enum class TSymbol { Number, X, F, Open, Close, Plus, Minus, Times, Divided, Power, Raised };

// Only Number and Raised tokens carry Text. Every other symbol leaves it empty, because the symbol
// alone says what was written.
struct TToken {
    TSymbol Symbol;
    // A number's digits, or a raised power in the window's notation ("(X-1)" for "⁽ˣ⁻¹⁾").
    std::string Text;
};

// Several spellings may share one symbol: Minus and Times each have two in Signs.
struct TSpelling {
    std::string_view Written;
    TSymbol Symbol;
};

// Tokens takes the first entry whose spelling starts the rest of the text. No spelling here is a
// prefix of another, so the order of entries does not change the result. Letters other than X and
// F, commas and other words are not listed, so they make the text unreadable.
inline constexpr std::array<TSpelling, 11> Signs{{{"X", TSymbol::X},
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
inline constexpr std::array<std::pair<std::string_view, char>, 15> RaisedSigns{{{"\u2070", '0'},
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

// Only ASCII digits. Stated also uses it through std::all_of to check that an initial value's
// place is a plain number.
inline bool IsDigit(char C) { return C >= '0' && C <= '9'; }

// The raised character Text starts with, or nothing.
inline const std::pair<std::string_view, char>* RaisedAt(std::string_view Text) {
    // Matching is a byte-wise starts_with on the UTF-8 spelling. The pointer points into the
    // static table, so it stays valid after the call.
    const auto Sign = std::find_if(RaisedSigns.begin(), RaisedSigns.end(),
                                   [Text](const auto& Raised) { return Text.starts_with(Raised.first); });
    return Sign == RaisedSigns.end() ? nullptr : &*Sign;
}

// The formula's symbols, the blanks between them left out, a run of raised characters as one.
inline std::vector<TToken> Tokens(std::string_view Text) {
    std::vector<TToken> Result;
    // Every branch either removes at least one byte from the front of Text or throws, so the loop
    // always ends.
    while (!Text.empty()) {
        if (Text.front() == ' ') {
            Text.remove_prefix(1);
        } else if (IsDigit(Text.front())) {
            // A number is a run of digits only, with no sign. A minus in front comes from Sum. The
            // digits stay text, so TInteger can parse values of any length.
            std::size_t End = 0;
            while (End < Text.size() && IsDigit(Text[End])) {
                ++End;
            }
            Result.push_back({TSymbol::Number, std::string(Text.substr(0, End))});
            Text.remove_prefix(End);
        } else if (RaisedAt(Text) != nullptr) {
            // Raised characters that follow each other join into one Text. For example, a raised 1
            // followed by a raised 0 gives Raised "10", not two tokens.
            std::string Power;
            for (const auto* Raised = RaisedAt(Text); Raised != nullptr; Raised = RaisedAt(Text)) {
                Power += Raised->second;
                Text.remove_prefix(Raised->first.size());
            }
            Result.push_back({TSymbol::Raised, Power});
        } else {
            const auto Sign = std::find_if(Signs.begin(), Signs.end(),
                                           [Text](const TSpelling& S) { return Text.starts_with(S.Written); });
            // The message quotes the whole unread rest of the text, not just the offending
            // character.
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

// sum := ["-"] product {("+" | "-") product}, product := power {("*" | "/") power}, power :=
// primary ["^" ["-"] power | raised], primary := number | X | F(sum) | (sum): a minus in front
// of the first product, "*" and "/" from the left, powers before either; nothing implicit.
class TReader {
public:
    // Tokens are moved in and owned. At is the value the symbol X reads as. Before is only
    // referenced, so the known values must outlive the reader; Read and the nested reader in Power
    // both keep them alive.
    TReader(std::vector<TToken> Tokens, int X, const TKnown& Known) : Items(std::move(Tokens)), At(X), Before(Known) {}

    // With nothing implicit, "2 3" reads 2 and then throws, because the token 3 is left over.
    TRational Whole() {
        TRational Value = Sum();
        if (Next < Items.size()) {
            throw TUnreadable("text after the formula");
        }
        return Value;
    }

private:
    // Consumes a token only when it matches. At the end of the tokens it returns false and
    // consumes nothing.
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

    // The leading minus negates only the first product, and powers bind tighter, so "-2^2" is -4.
    // A sign that follows another sign reaches Primary and throws, so "2--3" is unreadable.
    TRational Sum() {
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

    // Works from the left, so "8/2/2" is 2. A zero divisor throws before the division, so
    // TRational is never asked to divide by zero.
    TRational Product() {
        TRational Value = Power();
        for (;;) {
            if (Take(TSymbol::Times)) {
                Value *= Power();
            } else if (Take(TSymbol::Divided)) {
                const TRational Divisor = Power();
                if (Divisor == 0) {
                    throw TUnreadable("division by zero");
                }
                Value /= Divisor;
            } else {
                return Value;
            }
        }
    }

    // The exponent after a caret is read by Power itself, which makes powers right-associative:
    // "2^3^2" is 2^9 = 512. The exponent is only a power, so "2^X-1" is 2^X minus 1. A minus is
    // allowed only right after the caret, as in "2^-1" = 1/2.
    TRational Power() {
        TRational Base = Primary();
        if (Take(TSymbol::Power)) {
            const bool Negative = Take(TSymbol::Minus);
            const TRational Exponent = Power();
            return Raise(Base, Negative ? TRational(-Exponent) : Exponent);
        }
        if (Next < Items.size() && Items[Next].Symbol == TSymbol::Raised) {
            // The raised text is tokenized again and read whole with the same X and known values.
            // At X = 4, a raised "(X-1)" gives the exponent 3.
            TReader Raised(Tokens(Items[Next++].Text), At, Before);
            return Raise(Base, Raised.Whole());
        }
        return Base;
    }

    // Refuses a fractional exponent, one above 64 in size, and zero raised to a negative power,
    // all with the same message. It multiplies the base |exponent| times, so 0^0 is 1. Raise(2/3,
    // -2) computes 4/9 and returns 9/4.
    static TRational Raise(const TRational& Base, const TRational& Exponent) {
        if (boost::multiprecision::denominator(Exponent) != 1 || abs(Exponent) > 64 || (Base == 0 && Exponent < 0)) {
            throw TUnreadable("a power that is not whole");
        }
        TRational Value = 1;
        for (TInteger k = 0; k < abs(boost::multiprecision::numerator(Exponent)); ++k) {
            Value *= Base;
        }
        return Exponent < 0 ? TRational(1 / Value) : Value;
    }

    // F(sum) must name a whole place from 1 to the number of known values. At X = 5 with four
    // known values, F(X-1) returns Before[3], which is F(4), while F(X) throws.
    TRational Primary() {
        if (Next >= Items.size()) {
            throw TUnreadable("the formula ends too early");
        }
        const TToken& Token = Items[Next++];
        switch (Token.Symbol) {
            case TSymbol::Number:
                return TRational(TInteger(Token.Text));
            case TSymbol::X:
                return At;
            case TSymbol::F: {
                Expect(TSymbol::Open);
                const TRational Argument = Sum();
                Expect(TSymbol::Close);
                if (boost::multiprecision::denominator(Argument) != 1 || Argument < 1 ||
                    Argument > static_cast<int>(Before.size())) {
                    throw TUnreadable("F of a value not known before X");
                }
                return Before[static_cast<std::size_t>(boost::multiprecision::numerator(Argument)) - 1];
            }
            case TSymbol::Open: {
                TRational Value = Sum();
                Expect(TSymbol::Close);
                return Value;
            }
            default:
                throw TUnreadable("a sign where a number belongs");
        }
    }

    // Next is the index of the first unread token. It only moves forward, through Take and
    // Primary.
    std::vector<TToken> Items;
    std::size_t Next = 0;
    int At;
    const TKnown& Before;
};

// Any failure, from tokenizing to a leftover token, comes out as TUnreadable. With empty Known,
// every F(...) is refused.
inline TRational Read(std::string_view Formula, int X, const TKnown& Known) {
    return TReader(Tokens(Formula), X, Known).Whole();
}

// A rule as a text states it: its formulas, each for every X or for odd or for even X only, and
// its initial values.
struct TStatedRule {
    // Parity is 1 for odd X and 0 for even X, compared with X % 2. It is empty for a formula that
    // holds for every X.
    struct TFormula {
        std::string Text;
        std::optional<int> Parity;
    };
    std::vector<TFormula> Formulas;
    // The map is keyed by place. A place stated twice keeps the value read last.
    std::map<int, TRational> Initial;
};

// These are matched literally. The parity texts begin with a blank, so stripping one leaves the
// formula without a trailing blank.
inline const std::string Prefix = "F(X) = ";
inline const std::string ForOdd = " f\xC3\xBCr ungerade X";
inline const std::string ForEven = " f\xC3\xBCr gerade X";

// Splits at every occurrence of Separator. A text without it gives one piece, and a trailing
// separator gives an empty last piece. InTurn relies on that empty piece.
inline std::vector<std::string> Pieces(const std::string& Text, const std::string& Separator) {
    std::vector<std::string> Result;
    std::size_t Start = 0;
    for (std::size_t End; (End = Text.find(Separator, Start)) != std::string::npos; Start = End + Separator.size()) {
        Result.push_back(Text.substr(Start, End - Start));
    }
    Result.push_back(Text.substr(Start));
    return Result;
}

// "F(X) = <formula>[ für gerade X][, <formula> für ungerade X][, F(1) = <value>, …]".
inline TStatedRule Stated(const std::string& Text) {
    if (!Text.starts_with(Prefix)) {
        throw TUnreadable("no \"F(X) = \" in front");
    }
    TStatedRule Rule;
    // Each ", "-separated piece is either an initial value "F(k) = v" or a formula, possibly with
    // a parity suffix.
    for (std::string Piece : Pieces(Text.substr(Prefix.size()), ", ")) {
        const std::size_t Equals = Piece.find(" = ");
        // For "F(1) = 1", Equals is 4, Place is Piece.substr(2, 1) = "1", and Piece[3] is the
        // closing parenthesis. A formula such as "2*F(X-1)" has no " = ", so it takes the formula
        // branch.
        if (Piece.starts_with("F(") && Equals != std::string::npos) {
            const std::string Place = Piece.substr(2, Equals - 3);
            if (Place.empty() || !std::all_of(Place.begin(), Place.end(), IsDigit) || Piece[Equals - 1] != ')') {
                throw TUnreadable("an initial value for no place: " + Piece);
            }
            // An initial value is read with X = 0 and no known values. It may be a constant like
            // "1/2" or "-3", but it may not refer to F.
            Rule.Initial[std::stoi(Place)] = Read(Piece.substr(Equals + 3), 0, {});
            continue;
        }
        std::optional<int> Parity;
        // Odd is an int: 1 for the odd suffix, 0 for the even one.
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
inline std::vector<TRational> StatedValues(const TStatedRule& Rule, int Count) {
    // Produces the values in order, so each formula reads only F(1) .. F(X-1). For "F(X) =
    // 2*F(X-1), F(1) = 1" and Count 4, the result is 1, 2, 4, 8. Without F(1), X = 1 throws,
    // because F(0) is unknown.
    TKnown Values;
    for (int X = 1; X <= Count; ++X) {
        // A stated initial value takes precedence over every formula for its place.
        if (const auto Initial = Rule.Initial.find(X); Initial != Rule.Initial.end()) {
            Values.push_back(Initial->second);
            continue;
        }
        const TStatedRule::TFormula* Formula = nullptr;
        for (const TStatedRule::TFormula& Candidate : Rule.Formulas) {
            // A formula for every X matches both parities. Together with a parity formula, it
            // counts as two formulas for the same X.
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

// Only used in fault messages. It joins values with ", " in RationalText's writing and returns
// empty for no values.
inline std::string Joined(const std::vector<TRational>& Values) {
    std::string Text;
    for (const TRational& V : Values) {
        Text += (Text.empty() ? "" : ", ") + Zelvanor2Impl1::RationalText(V);
    }
    return Text;
}

// What is wrong with the text: "" when it gives the Expected values F(1), F(2), ….
inline std::string Misreading(const TStatedRule& Rule, const std::vector<TRational>& Expected) {
    // Evaluates exactly as many places as Expected has. An unreadable text's message becomes the
    // fault, and wrong values are reported as read.
    try {
        const std::vector<TRational> Values = StatedValues(Rule, static_cast<int>(Expected.size()));
        return Values == Expected ? std::string() : "reads as " + Joined(Values);
    } catch (const TUnreadable& Error) {
        return Error.what();
    }
}

// Throws when the label is not at the very start. Otherwise it returns the rest of the line.
inline std::string Remainder(const std::string& Line, const std::string& Label) {
    if (!Line.starts_with(Label)) {
        throw TUnreadable("no \"" + Label + "\" in front");
    }
    return Line.substr(Label.size());
}

// The steps of "abwechselnd <step> und <step>" or "zwei Folgen, <step> und <step>" after F(X-k),
// for the parities in turn.
inline TStatedRule Steps(const std::string& Words, const std::string& Term, int FirstParity,
                         const std::vector<TRational>& Given, int Order) {
    // Exactly two steps are required. Each step is appended to Term, so a step written "*2" after
    // Term "F(X-1)" reads "F(X-1)*2".
    const std::vector<std::string> Both = Pieces(Words, " und ");
    if (Both.size() != 2) {
        throw TUnreadable("not two steps");
    }
    TStatedRule Rule;
    // The first step holds for X of parity FirstParity, the second for the other parity.
    Rule.Formulas = {{Term + Both[0], FirstParity}, {Term + Both[1], 1 - FirstParity}};
    for (int X = 1; X <= Order; ++X) {
        // Copies the first Order given values as initial values. Given must hold at least Order
        // values.
        Rule.Initial[X] = Given[static_cast<std::size_t>(X - 1)];
    }
    return Rule;
}

// Every text of the rule that the search prints, as a rule stated, with where it was printed.
inline std::vector<std::pair<std::string, std::function<TStatedRule()>>> Texts(const TRule& Rule,
                                                                               const std::vector<TRational>& Given) {
    // Pairs each printed text with a parser that runs later. TextFault calls the parsers inside
    // its own try, so a parse failure becomes that text's fault. Several lambdas capture Rule or
    // Given by reference, so they must run while both still live.
    std::vector<std::pair<std::string, std::function<TStatedRule()>>> Result;
    for (const std::string& Line : Zelvanor2Impl1::RuleLines(Rule)) {
        // Each line is checked twice: as the window shows it and after PrintNotation.
        for (const std::string& Notation : {Line, Zelvanor2Impl1::PrintNotation(Line)}) {
            for (const char* Label : {"Einfachere Regel: ", "Geschlossene Form: "}) {
                if (Notation.starts_with(Label)) {
                    Result.emplace_back(Notation, [Notation, Label] { return Stated(Remainder(Notation, Label)); });
                }
            }
            // Here the first step holds for even X, with one initial value from Given.
            if (Notation.starts_with("Kurz: abwechselnd ")) {
                Result.emplace_back(Notation, [Notation, &Given] {
                    return Steps(Remainder(Notation, "Kurz: abwechselnd "), "F(X-1)", 0, Given, 1);
                });
            }
        }
    }
    Result.emplace_back(Zelvanor2Impl1::RuleSchoolFormula(Rule),
                        [&Rule] { return Stated(Zelvanor2Impl1::RuleSchoolFormula(Rule)); });
    if (const std::optional<std::string> Closed = Zelvanor2Impl1::RuleClosedForm(Rule)) {
        Result.emplace_back(*Closed, [Closed] { return Stated(*Closed); });
    }
    const int Order = Zelvanor2Impl1::RuleFamilyFacts(Rule.Family).Order;
    const std::string Recurrence = Zelvanor2Impl1::RuleRecurrence(Rule);
    // The recurrence text states no initial values, so the first Order given values are added to
    // it.
    Result.emplace_back(Recurrence, [Recurrence, Order, &Given] {
        TStatedRule WithInitial = Stated(Recurrence);
        for (int X = 1; X <= Order; ++X) {
            WithInitial.Initial[X] = Given[static_cast<std::size_t>(X - 1)];
        }
        return WithInitial;
    });
    // The one-line form: the rule, its words or its two sequences' steps, before a dash.
    const std::string Summary = Zelvanor2Impl1::RuleSummary(Rule);
    Result.emplace_back(Summary, [Summary, &Rule, &Given] {
        const std::string Rest = Pieces(Remainder(Summary, "Einfachere Regel: "), " \u2013 ").front();
        if (Rule.Family == TRuleFamily::T) {
            // Family T alternates steps from F(X-1), with the first for even X and one initial
            // value.
            return Steps(Remainder(Rest, "abwechselnd "), "F(X-1)", 0, Given, 1);
        }
        if (Rule.Family == TRuleFamily::IA || Rule.Family == TRuleFamily::IG) {
            // IA and IG alternate steps from F(X-2), with the first for odd X and two initial
            // values.
            return Steps(Remainder(Rest, "zwei Folgen, "), "F(X-2)", 1, Given, 2);
        }
        return Stated(Rest);
    });
    return Result;
}

// The words of IA and IG, "im Wechsel 1, 3, 5, … und 2, 4, 6, …": the values at odd X, then at
// even X, as stated values.
inline std::optional<std::vector<TRational>> InTurn(const TRule& Rule) {
    // Family T has words but no value rows, so it is skipped here, as are rules without words.
    const std::optional<std::string> Words = Zelvanor2Impl1::RuleInWords(Rule);
    if (!Words || Rule.Family == TRuleFamily::T) {
        return std::nullopt;
    }
    // "im Wechsel 1, 3, 5, … und 2, 4, 6, …" splits into "1, 3, 5", " und 2, 4, 6" and an empty
    // tail.
    const std::vector<std::string> Both = Pieces(Remainder(*Words, "im Wechsel "), ", \u2026");
    if (Both.size() != 3 || !Both[1].starts_with(" und ") || !Both[2].empty()) {
        throw TUnreadable("not two rows of values: " + *Words);
    }
    const std::vector<std::string> Odd = Pieces(Both[0], ", ");
    const std::vector<std::string> Even = Pieces(Both[1].substr(5), ", ");
    std::vector<TRational> Values;
    // Interleaves the rows as odd[0], even[0], odd[1] and so on, so the example gives 1, 2, 3, 4,
    // 5, 6. When one row is longer, its leftover values follow. Each value is read as a constant
    // formula.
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
inline std::string TextFault(const TRule& Rule, const std::vector<std::int32_t>& Given) {
    // Every text must give the given values followed by all of Rule.Next. The first text that
    // fails stops the check, and the message quotes that text.
    const std::vector<TRational> Values(Given.begin(), Given.end());
    std::vector<TRational> Expected = Values;
    Expected.insert(Expected.end(), Rule.Next.begin(), Rule.Next.end());
    try {
        for (const auto& [Text, State] : Texts(Rule, Values)) {
            std::string Fault;
            try {
                Fault = Misreading(State(), Expected);
            } catch (const TUnreadable& Error) {
                Fault = Error.what();
            }
            if (!Fault.empty()) {
                std::string Said = "\"" + Text;
                Said += "\" " + Fault + ", not " + Joined(Expected);
                return Said;
            }
        }
        if (const std::optional<std::vector<TRational>> Listed = InTurn(Rule)) {
            // Compares the listed values with the first values of Expected, so the words may list
            // fewer values than Expected.
            if (!std::equal(Listed->begin(), Listed->end(), Expected.begin())) {
                return "the words list " + Joined(*Listed);
            }
        }
    } catch (const TUnreadable& Error) {
        // Catches what InTurn throws and anything thrown while building the texts, such as a
        // missing label.
        return Error.what();
    }
    return {};
}

}  // namespace TestSupport::RuleReading
