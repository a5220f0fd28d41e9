// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/NumberList.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

#include "calculator/CommandTexts.h"
#include "calculator/StrToInt.h"

namespace Zelvanor2Impl1 {

namespace {

constexpr std::string_view CellSeparators = ";\t\r\n";
constexpr std::string_view AllSeparators = ",; \t\r\n";
constexpr std::string_view AllButCommas = "; \t\r\n";
constexpr std::string_view Ellipsis = "\u2026";
// The spaces that only ever group digits: no-break, thin and narrow no-break.
constexpr std::array<std::string_view, 3> GroupSpaces{"\u00a0", "\u2009", "\u202f"};
// The most left-out texts and joined numbers the note quotes; the rest it counts.
constexpr std::size_t Quoted = 3;
// The most characters of a text that a note or a refusal quotes; a longer text is cut after them.
constexpr std::size_t QuotedCharacters = 60;
constexpr std::string_view Replacement = "\ufffd";

bool IsDigit(char C) { return std::isdigit(static_cast<unsigned char>(C)) != 0; }
bool IsHexDigit(char C) { return std::isxdigit(static_cast<unsigned char>(C)) != 0; }
bool IsSign(char C) { return C == '+' || C == '-'; }

std::string_view TrimEnd(std::string_view Text, std::string_view Chars) {
    const std::size_t Last = Text.find_last_not_of(Chars);
    return Last == std::string_view::npos ? Text.substr(0, 0) : Text.substr(0, Last + 1);
}

std::string_view Trim(std::string_view Text, std::string_view Chars) {
    const std::size_t First = Text.find_first_not_of(Chars);
    return First == std::string_view::npos ? Text.substr(Text.size()) : TrimEnd(Text.substr(First), Chars);
}

// The text from Begin to the end of End, both views into one text.
std::string_view Span(std::string_view Begin, std::string_view End) {
    return {Begin.data(), static_cast<std::size_t>(End.data() + End.size() - Begin.data())};
}

// The length of the well-formed UTF-8 character at At, or 0 where its bytes are not one: a stray
// byte, an overlong form, a surrogate, a code point beyond U+10FFFF, a character cut short.
std::size_t CharacterLength(std::string_view Text, std::size_t At) {
    const auto Byte = [Text, At](std::size_t I) {
        return At + I < Text.size() ? static_cast<unsigned char>(Text[At + I]) : 0U;
    };
    const auto Continues = [&Byte](std::size_t I, unsigned Low = 0x80, unsigned High = 0xBF) {
        return Byte(I) >= Low && Byte(I) <= High;
    };
    const unsigned Lead = Byte(0);
    if (Lead < 0x80) {
        return 1;
    }
    if (Lead >= 0xC2 && Lead <= 0xDF) {
        return Continues(1) ? 2 : 0;
    }
    if (Lead >= 0xE0 && Lead <= 0xEF) {
        return Continues(1, Lead == 0xE0 ? 0xA0 : 0x80, Lead == 0xED ? 0x9F : 0xBF) && Continues(2) ? 3 : 0;
    }
    if (Lead >= 0xF0 && Lead <= 0xF4) {
        return Continues(1, Lead == 0xF0 ? 0x90 : 0x80, Lead == 0xF4 ? 0x8F : 0xBF) && Continues(2) && Continues(3) ? 4
                                                                                                                    : 0;
    }
    return 0;
}

// A C0 or C1 control character or DEL, of a well-formed character.
bool IsControl(std::string_view Character) {
    const auto Lead = static_cast<unsigned char>(Character[0]);
    return Lead < 0x20 || Lead == 0x7F || (Lead == 0xC2 && static_cast<unsigned char>(Character[1]) < 0xA0);
}

// Text in German quotes, as a note or a refusal quotes what it speaks of: of a long text its first
// QuotedCharacters characters and an ellipsis, so that the note stays short; a run of line
// breaks, tabs and other control characters between two characters as one blank, since the note
// is one line; and each byte that is no part of a UTF-8 character as U+FFFD, so that the note is
// UTF-8 whatever was pasted.
std::string InQuotes(std::string_view Text) {
    std::string Quote = "\u201e";
    std::size_t Characters = 0;
    bool Blank = false;
    for (std::size_t At = 0; At < Text.size();) {
        const std::size_t Length = CharacterLength(Text, At);
        const std::string_view Character = Text.substr(At, std::max<std::size_t>(Length, 1));
        At += Character.size();
        if (Length != 0 && IsControl(Character)) {
            Blank = Characters > 0;
            continue;
        }
        if (Characters + (Blank ? 1 : 0) >= QuotedCharacters) {
            Quote += Ellipsis;
            break;
        }
        if (Blank) {
            Quote += ' ';
            ++Characters;
            Blank = false;
        }
        Quote += Length == 0 ? Replacement : Character;
        ++Characters;
    }
    return Quote + "\u201c";
}

std::size_t DigitsAt(std::string_view Text, std::size_t At) {
    std::size_t End = At;
    while (End < Text.size() && IsDigit(Text[End])) {
        ++End;
    }
    return End - At;
}

bool IsThreeDigits(std::string_view Piece) { return Piece.size() == 3 && DigitsAt(Piece, 0) == 3; }

// One to three digits, not starting with 0, after an optional sign: what a grouped number starts with.
bool IsGroupHead(std::string_view Piece) {
    const std::size_t At = !Piece.empty() && IsSign(Piece[0]) ? 1 : 0;
    const std::size_t Head = DigitsAt(Piece, At);
    return Head >= 1 && Head <= 3 && At + Head == Piece.size() && Piece[At] != '0';
}

std::size_t GroupSpaceAt(std::string_view Text) {
    for (const std::string_view Space : GroupSpaces) {
        if (Text.starts_with(Space)) {
            return Space.size();
        }
    }
    return 0;
}

std::string NotGrouped(std::string_view Written) {
    return InQuotes(Written) + " ist keine Zahl in Gruppen zu drei Ziffern.";
}

std::string EitherOneOrTwo(std::string_view Written) {
    return InQuotes(Written) + " kann eine Zahl in Zifferngruppen oder mehrere Zahlen sein.";
}

// How a piece reads as a grouped number: not at all (no group mark between its digits), as its
// sign and digits, or refused with a reason.
struct TGrouping {
    enum TKind { None, Joined, Refused } Kind = None;
    std::string Text;
};

// Reads the group marks inside one piece: the group spaces, dots and commas between digits (and,
// in a table's cell, which holds one value, blanks too).
TGrouping ReadGroups(std::string_view Piece, bool BlanksGroup) {
    std::size_t At = !Piece.empty() && IsSign(Piece[0]) ? 1 : 0;
    const std::size_t Head = DigitsAt(Piece, At);
    if (Head == 0) {
        return {};
    }
    bool Valid = Head <= 3 && Piece[At] != '0';
    std::string Digits(Piece.substr(0, At + Head));
    At += Head;
    std::size_t Groups = 0;
    bool Spaces = false;
    bool Commas = false;
    bool Dots = false;
    while (At < Piece.size()) {
        std::size_t Mark = GroupSpaceAt(Piece.substr(At));
        if (Mark > 0 || (BlanksGroup && Piece[At] == ' ')) {
            Mark = std::max<std::size_t>(Mark, 1);
            Spaces = true;
        } else if (Piece[At] == ',' || Piece[At] == '.') {
            Mark = 1;
            (Piece[At] == ',' ? Commas : Dots) = true;
        }
        const std::size_t Run = Mark == 0 ? 0 : DigitsAt(Piece, At + Mark);
        if (Run == 0) {
            return {};
        }
        Valid = Valid && Run == 3;
        Digits.append(Piece.substr(At + Mark, Run));
        At += Mark + Run;
        ++Groups;
    }
    if (Groups == 0) {
        return {};
    }
    const bool Mixed = static_cast<int>(Spaces) + static_cast<int>(Commas) + static_cast<int>(Dots) > 1;
    if (Spaces && (Mixed || !Valid)) {
        return {TGrouping::Refused, NotGrouped(Piece)};
    }
    if (Mixed || !Valid) {
        // "1,5", "1.000,5", a date: for the calculation to judge.
        return {};
    }
    if (!Spaces && Groups == 1) {
        return {TGrouping::Refused, InQuotes(Piece) + " kann " + Digits + " oder eine Dezimalzahl sein."};
    }
    return {TGrouping::Joined, std::move(Digits)};
}

// Whether Text, without blanks, is one grouped number with commas: "1,000,000".
bool IsCommaGroupedNumber(std::string_view Text) {
    const std::size_t First = Text.find(',');
    if (First == std::string_view::npos || !IsGroupHead(Text.substr(0, First))) {
        return false;
    }
    for (std::size_t At = First; At < Text.size(); At += 4) {
        if (Text[At] != ',' || !IsThreeDigits(Text.substr(At + 1, 3))) {
            return false;
        }
    }
    return true;
}

// The control character (U+0000 to U+001F but tab, CR and LF; U+007F; U+0080 to U+009F) at At,
// and its length in bytes; 0 if there is none.
std::size_t ControlCharacterAt(std::string_view Text, std::size_t At, char32_t& Code) {
    const auto Byte = static_cast<unsigned char>(Text[At]);
    if ((Byte < 0x20 && Byte != '\t' && Byte != '\r' && Byte != '\n') || Byte == 0x7F) {
        Code = Byte;
        return 1;
    }
    if (Byte == 0xC2 && At + 1 < Text.size()) {
        const auto Next = static_cast<unsigned char>(Text[At + 1]);
        if (Next >= 0x80 && Next <= 0x9F) {
            Code = Next;
            return 2;
        }
    }
    return 0;
}

std::optional<std::string> ControlCharacterRefusal(std::string_view Text) {
    for (std::size_t At = 0; At < Text.size();) {
        char32_t First = 0;
        std::size_t End = At;
        std::size_t Length = ControlCharacterAt(Text, End, First);
        if (Length == 0) {
            ++At;
            continue;
        }
        char32_t Code = 0;
        while (Length > 0) {
            End += Length;
            Length = End < Text.size() ? ControlCharacterAt(Text, End, Code) : 0;
        }
        if (At > 0 && End < Text.size() && AllSeparators.find(Text[At - 1]) == std::string_view::npos &&
            AllSeparators.find(Text[End]) == std::string_view::npos) {
            constexpr std::string_view Hex = "0123456789ABCDEF";
            const std::string Name{'U', '+', '0', '0', Hex[(First >> 4U) & 0xFU], Hex[First & 0xFU]};
            return "Ein Steuerzeichen (" + Name + ") steht zwischen zwei Zeichen und w\u00fcrde sie verbinden.";
        }
        At = End;
    }
    return std::nullopt;
}

// Where a table's row starts and ends, line by line; CR LF, CR and LF end a line.
template <typename TRow>
void ForEachLine(std::string_view Text, TRow&& Row) {
    std::size_t Start = 0;
    while (Start < Text.size()) {
        const std::size_t End = std::min(Text.find_first_of("\r\n", Start), Text.size());
        Row(Text.substr(Start, End - Start));
        Start = End + (Text.compare(End, 2, "\r\n") == 0 ? 2 : 1);
    }
}

// A row's cells between its tabs, trimmed of blanks, without the empty ones at its end.
std::vector<std::string_view> Cells(std::string_view Line) {
    std::vector<std::string_view> Cells;
    for (std::size_t Start = 0;;) {
        const std::size_t Tab = Line.find('\t', Start);
        Cells.push_back(Trim(Line.substr(Start, Tab == std::string_view::npos ? Tab : Tab - Start), " "));
        if (Tab == std::string_view::npos) {
            break;
        }
        Start = Tab + 1;
    }
    while (!Cells.empty() && Cells.back().empty()) {
        Cells.pop_back();
    }
    return Cells;
}

// Whether whole numbers, given one after another, go up by one.
class TConsecutive {
public:
    void Add(std::string_view Cell) {
        const std::optional<std::int32_t> Value =
            Cell.find_first_of("$xX") == std::string_view::npos ? StrToInt(Cell) : std::nullopt;
        const std::int64_t Number = Value.value_or(0);
        Going = Going && Value.has_value() && (Count == 0 || Number == First + static_cast<std::int64_t>(Count));
        First = Count == 0 ? Number : First;
        ++Count;
    }
    [[nodiscard]] bool Holds() const { return Going && Count >= 2; }

private:
    bool Going = true;
    std::int64_t First = 0;
    std::size_t Count = 0;
};

// The joined digits of a grouped number, stored with the list. The joined digits never take more
// room than the text they were written in, Room, so the store never moves and the views into it
// stay valid.
std::string_view StoreDigits(TNumberList& List, std::size_t Room, std::string_view Digits) {
    if (!List.JoinedDigits) {
        List.JoinedDigits = std::make_shared<std::string>();
        List.JoinedDigits->reserve(Room);
    }
    std::string& Store = *List.JoinedDigits;
    const std::size_t At = Store.size();
    Store.append(Digits);
    return std::string_view(Store).substr(At, Digits.size());
}

void AddJoined(TNumberList& List, std::size_t Keep, std::string_view Written, std::string_view Digits) {
    ++List.JoinedCount;
    if (List.Joined.size() < Keep) {
        List.Joined.push_back({Written, Digits});
    }
}

void AddPiece(TNumberList& List, std::size_t Keep, std::string_view Piece) {
    ++List.PieceCount;
    if (List.Pieces.size() < Keep) {
        List.Pieces.push_back(Piece);
    }
}

void AddLeftOut(TNumberList& List, std::size_t Keep, std::string_view Text) {
    ++List.LeftOutCount;
    if (List.LeftOut.size() < Keep) {
        List.LeftOut.push_back(Text);
    }
}

// Reads Text as a table if it is one (several lines, two or more of them with a tab), and says
// whether it was.
bool ReadTable(std::string_view Text, std::size_t Keep, TNumberList& List) {
    if (Text.find('\t') == std::string_view::npos) {
        return false;
    }
    std::size_t Rows = 0;
    std::size_t Wide = 0;
    std::size_t Columns = 0;
    std::optional<std::string_view> FirstRow;
    ForEachLine(Text, [&](std::string_view Line) {
        const std::size_t Count = Cells(Line).size();
        if (Count == 0) {
            return;
        }
        FirstRow = FirstRow.value_or(Line);
        ++Rows;
        Wide += Count >= 2 ? 1 : 0;
        Columns = std::max(Columns, Count);
    });
    if (Wide < 2) {
        return false;
    }
    const std::vector<std::string_view> Head = Cells(*FirstRow);
    const bool Header = std::none_of(Head.begin(), Head.end(), BeginsLikeANumber);
    std::array<TConsecutive, 2> Index;
    const auto ForEachDataRow = [&](auto&& Row) {
        bool First = true;
        ForEachLine(Text, [&](std::string_view Line) {
            std::vector<std::string_view> RowCells = Cells(Line);
            if (RowCells.empty() || (std::exchange(First, false) && Header)) {
                return;
            }
            RowCells.resize(2, Line.substr(Line.size()));
            Row(RowCells);
        });
    };
    if (Columns == 2) {
        ForEachDataRow([&](const std::vector<std::string_view>& Row) {
            Index[0].Add(Row[0]);
            Index[1].Add(Row[1]);
        });
    }
    const int IndexColumn = Columns != 2 ? -1 : Index[0].Holds() ? 0 : Index[1].Holds() ? 1 : -1;
    if (IndexColumn < 0) {
        List.Refusal = "Eine Tabelle mit " + std::to_string(Columns) + " Spalten, " + std::to_string(Rows) +
                       " Zeilen ist keine Folge: eine Zeile oder eine Spalte kopieren.";
        return true;
    }
    if (Header) {
        for (const std::string_view Cell : Head) {
            AddLeftOut(List, Keep, Cell);
        }
    }
    const auto Value = static_cast<std::size_t>(1 - IndexColumn);
    ForEachDataRow([&](const std::vector<std::string_view>& Row) {
        if (!List.Refusal.empty()) {
            return;
        }
        List.IndexFirst = List.IndexFirst.empty() ? Row[static_cast<std::size_t>(IndexColumn)] : List.IndexFirst;
        List.IndexLast = Row[static_cast<std::size_t>(IndexColumn)];
        const TGrouping Grouping = ReadGroups(Row[Value], true);
        if (Grouping.Kind == TGrouping::Refused) {
            List.Refusal = Grouping.Text;
        } else if (Grouping.Kind == TGrouping::Joined) {
            const std::string_view Digits = StoreDigits(List, Text.size(), Grouping.Text);
            AddJoined(List, Keep, Row[Value], Digits);
            AddPiece(List, Keep, Digits);
        } else {
            AddPiece(List, Keep, Row[Value]);
        }
    });
    return true;
}

// The remark in parentheses that ends Text, or npos: from its "(" to the end, after a separator.
std::size_t RemarkStart(std::string_view Text) {
    int Depth = 0;
    for (std::size_t i = Text.size(); i-- > 0;) {
        Depth += Text[i] == ')' ? 1 : Text[i] == '(' ? -1 : 0;
        if (Depth == 0) {
            // A remark stands apart; "F(7)" at the end is an item.
            return i > 0 && AllSeparators.find(Text[i - 1]) == std::string_view::npos ? std::string_view::npos : i;
        }
    }
    return std::string_view::npos;
}

bool HoldsANumber(std::string_view Remark) {
    constexpr std::string_view Apart = ",; \t\r\n()";
    for (std::size_t Start = Remark.find_first_not_of(Apart); Start != std::string_view::npos;) {
        const std::size_t End = Remark.find_first_of(Apart, Start);
        if (BeginsLikeANumber(Remark.substr(Start, End - Start))) {
            return true;
        }
        Start = End == std::string_view::npos ? End : Remark.find_first_not_of(Apart, End);
    }
    return false;
}

// Cuts the ellipses and remarks in parentheses off the end of Body, as long as a digit stays
// before them; keeps the first Keep of them in the order of the text in Cut, and counts them.
// False, with the reason in Refusal, when a remark holds a number.
bool CutTrailers(std::string_view& Body, std::size_t Keep, std::vector<std::string_view>& Cut, std::size_t& Count,
                 std::string& Refusal) {
    const auto FirstDigit = static_cast<std::size_t>(std::find_if(Body.begin(), Body.end(), IsDigit) - Body.begin());
    std::deque<std::string_view> Found;
    while (true) {
        std::size_t Start = std::string_view::npos;
        if (Body.ends_with(Ellipsis)) {
            Start = Body.size() - Ellipsis.size();
        } else if (Body.ends_with("..")) {
            Start = Body.find_last_not_of('.') + 1;
        } else if (Body.ends_with(')')) {
            Start = RemarkStart(Body);
        }
        if (Start == std::string_view::npos || FirstDigit >= Start) {
            break;
        }
        const std::string_view Trailer = Body.substr(Start);
        if (Trailer.front() == '(' && HoldsANumber(Trailer)) {
            Refusal = "In " + InQuotes(Trailer) + " am Ende steht eine Zahl: ein Wert oder eine Anmerkung?";
            return false;
        }
        ++Count;
        Found.push_back(Trailer);
        if (Found.size() > Keep) {
            Found.pop_front();
        }
        Body = TrimEnd(Body.substr(0, Start), AllSeparators);
    }
    Cut.assign(Found.rbegin(), Found.rend());
    return true;
}

enum class TMark { None, Blank, Comma };

// A set of characters looked up by a table, for the scans over the whole text.
class TCharacterSet {
public:
    explicit TCharacterSet(std::string_view Characters) {
        for (const char C : Characters) {
            In[static_cast<unsigned char>(C)] = true;
        }
    }
    bool operator()(char C) const { return In[static_cast<unsigned char>(C)]; }
    // The first of them in Text from Start on, or npos.
    [[nodiscard]] std::size_t FindIn(std::string_view Text, std::size_t Start) const {
        const auto* Found = std::find_if(Text.begin() + static_cast<std::ptrdiff_t>(Start), Text.end(), *this);
        return Found == Text.end() ? std::string_view::npos : static_cast<std::size_t>(Found - Text.begin());
    }

private:
    std::array<bool, 256> In{};
};

// Calls Piece(Text, Mark) for each piece of Inner (trimmed of Separators), Mark saying whether a
// single blank or comma stood before it.
template <typename TPiece>
void ForEachPiece(std::string_view Inner, std::string_view SeparatorCharacters, TPiece&& Piece) {
    const TCharacterSet Separators(SeparatorCharacters);
    TMark Mark = TMark::None;
    for (std::size_t Start = 0;;) {
        const std::size_t End = Separators.FindIn(Inner, Start);
        Piece(Inner.substr(Start, End == std::string_view::npos ? End : End - Start), Mark);
        if (End == std::string_view::npos) {
            return;
        }
        // The separators up to the next piece: blanks and the LF of a CR LF add none of their own,
        // and each separator after the first adds an empty piece.
        std::size_t Cells = 0;
        for (Start = End; Separators(Inner[Start]); ++Start) {
            if (Inner[Start] != ' ' && !(Inner[Start] == '\n' && Inner[Start - 1] == '\r')) {
                ++Cells;
            }
        }
        const std::string_view Gap = Inner.substr(End, Start - End);
        Mark = Gap == " " ? TMark::Blank : Gap == "," ? TMark::Comma : TMark::None;
        for (std::size_t i = 1; i < Cells; ++i) {
            Piece(Inner.substr(Start, 0), TMark::None);
        }
    }
}

// The pieces of a list one after another, through the stages that take the names off the items,
// join the grouped numbers and leave out the text before the first number; each holds back no
// more than it must, so a long list takes no more memory than the pieces kept.
class TListReader {
public:
    // Room is the length of the whole text. By TMark, Groups says which marks always mark a group
    // before three digits, and MarksGroups which mark one somewhere before a 0.
    TListReader(TNumberList& List, std::size_t Keep, std::size_t Room, std::array<bool, 3> Groups,
                std::array<bool, 3> MarksGroups)
        : List(List), Keep(Keep), Room(Room), Groups(Groups), MarksGroups(MarksGroups) {}

    void Piece(std::string_view Text, TMark Mark) {
        if (!List.Refusal.empty()) {
            return;
        }
        Name(Text, Mark);
    }

    void Finish() {
        if (Held) {
            Group(Held->Text, Held->Mark);
        }
        CloseChain();
        if (!SeenNumber) {
            List.Pieces = std::move(Leading);
            List.PieceCount = LeadingCount;
        }
        if (!List.Refusal.empty()) {
            List.Pieces.clear();
            List.PieceCount = 0;
            return;
        }
        if (SeenNumber && LeadText) {
            AddLeftOut(List, Keep, TrimEnd(*LeadText, AllSeparators));
        }
        for (const std::string_view N : Names) {
            AddLeftOut(List, Keep, N);
        }
        List.LeftOutCount += NameCount - Names.size();
    }

private:
    struct THeld {
        std::string_view Text;
        TMark Mark;
    };

    // Takes the names off the items: "F(1)=1" gives "1", and "a₁", "=", "3" give "3"; a piece
    // that begins with "=" takes the piece before it along as its name unless that is a number.
    void Name(std::string_view Text, TMark Mark) {
        const std::size_t Equals = Text.rfind('=');
        if (Equals == std::string_view::npos) {
            Pass();
            Held = THeld{Text, Mark};
            return;
        }
        std::string_view Named = Text.substr(0, Equals + 1);
        if (Equals == 0 && Held && !Held->Text.empty() && !BeginsLikeANumber(Held->Text)) {
            Named = Span(Held->Text, Named);
            Held.reset();
        }
        Pass();
        ++NameCount;
        if (Names.size() < Keep) {
            Names.push_back(Named);
        }
        if (Equals + 1 < Text.size()) {
            Held = THeld{Text.substr(Equals + 1), TMark::None};
        }
    }

    void Pass() {
        if (Held) {
            Group(Held->Text, Held->Mark);
            Held.reset();
        }
    }

    // Joins the numbers written in groups with blanks or commas between the pieces.
    void Group(std::string_view Text, TMark Mark) {
        const bool Groupable = Mark != TMark::None && IsThreeDigits(Text);
        if (Groupable && Chain && (ChainMark == TMark::None || ChainMark == Mark)) {
            if (Text[0] == '0' || Groups[static_cast<std::size_t>(Mark)]) {
                ChainMark = Mark;
                ChainEnd = Text;
                ChainDigits.append(Text);
                return;
            }
            if (MarksGroups[static_cast<std::size_t>(Mark)]) {
                Refuse(EitherOneOrTwo(Span(*Chain, Text)));
                return;
            }
        } else if (Groupable && Text[0] == '0' && AfterDigit) {
            Refuse(NotGrouped(Span(Previous, Text)));
            return;
        }
        CloseChain();
        Previous = Text;
        AfterDigit = !Text.empty() && IsDigit(Text.back());
        const TGrouping Grouping = ReadGroups(Text, false);
        if (Grouping.Kind == TGrouping::Refused) {
            Refuse(Grouping.Text);
        } else if (Grouping.Kind == TGrouping::Joined) {
            const std::string_view Digits = StoreDigits(List, Room, Grouping.Text);
            AddJoined(List, Keep, Text, Digits);
            Take(Digits);
        } else if (IsGroupHead(Text)) {
            Chain = Text;
            ChainEnd = Text;
            ChainMark = TMark::None;
            ChainDigits.assign(Text);
        } else {
            Take(Text);
        }
    }

    void CloseChain() {
        if (!Chain) {
            return;
        }
        if (ChainEnd.data() == Chain->data()) {
            Take(*Chain);
        } else {
            const std::string_view Digits = StoreDigits(List, Room, ChainDigits);
            AddJoined(List, Keep, Span(*Chain, ChainEnd), Digits);
            Take(Digits);
        }
        Previous = Span(*Chain, ChainEnd);
        Chain.reset();
    }

    // Leaves out the pieces before the first that begins like a number, if one does.
    void Take(std::string_view Text) {
        if (SeenNumber) {
            AddPiece(List, Keep, Text);
            return;
        }
        if (!BeginsLikeANumber(Text)) {
            LeadText = LeadText ? Span(*LeadText, Text) : Text;
            ++LeadingCount;
            if (Leading.size() < Keep) {
                Leading.push_back(Text);
            }
            return;
        }
        SeenNumber = true;
        Leading.clear();
        AddPiece(List, Keep, Text);
    }

    void Refuse(std::string Why) {
        if (List.Refusal.empty()) {
            List.Refusal = std::move(Why);
        }
        Chain.reset();
    }

    TNumberList& List;
    std::size_t Keep;
    std::size_t Room;
    std::array<bool, 3> Groups;
    std::array<bool, 3> MarksGroups;
    std::optional<THeld> Held;
    std::vector<std::string_view> Names;
    std::size_t NameCount = 0;
    // The grouped number being read: its first piece, its last, its mark and its digits.
    std::optional<std::string_view> Chain;
    std::string_view ChainEnd;
    TMark ChainMark = TMark::None;
    std::string ChainDigits;
    std::string_view Previous;
    bool AfterDigit = false;
    bool SeenNumber = false;
    std::optional<std::string_view> LeadText;
    std::vector<std::string_view> Leading;
    std::size_t LeadingCount = 0;
};

// A code point of UTF-8 text and its length; a stray byte is itself.
char32_t CodePointAt(std::string_view Text, std::size_t At, std::size_t& Length) {
    const auto Byte = static_cast<unsigned char>(Text[At]);
    Length = Byte < 0x80 ? 1 : (Byte >> 5U) == 0x6 ? 2 : (Byte >> 4U) == 0xE ? 3 : (Byte >> 3U) == 0x1E ? 4 : 1;
    if (Length == 1 || At + Length > Text.size()) {
        Length = 1;
        return Byte;
    }
    char32_t Code = Byte & (0x7FU >> Length);
    for (std::size_t i = 1; i < Length; ++i) {
        const auto Next = static_cast<unsigned char>(Text[At + i]);
        if ((Next & 0xC0U) != 0x80) {
            Length = 1;
            return Byte;
        }
        Code = (Code << 6U) | (Next & 0x3FU);
    }
    return Code;
}

bool IsInvisible(char32_t C) {
    return C == 0xAD || C == 0x61C || C == 0x180E || (C >= 0x200B && C <= 0x200F) || (C >= 0x202A && C <= 0x202E) ||
           (C >= 0x2060 && C <= 0x2064) || (C >= 0x2066 && C <= 0x2069) || C == 0xFEFF;
}

bool IsMinusLookAlike(char32_t C) {
    return (C >= 0x2010 && C <= 0x2015) || C == 0x2212 || C == 0x02D7 || C == 0x2796 || C == 0x2E3A || C == 0x2E3B ||
           C == 0xFE58 || C == 0xFE63 || C == 0xFF0D;
}

}  // namespace

bool BeginsLikeANumber(std::string_view Piece) {
    if (!Piece.empty() && IsSign(Piece.front())) {
        Piece.remove_prefix(1);
    }
    if (Piece.empty()) {
        return false;
    }
    if (IsDigit(Piece[0])) {
        return true;
    }
    return (Piece[0] == '$' || Piece[0] == 'x' || Piece[0] == 'X') && Piece.size() > 1 && IsHexDigit(Piece[1]);
}

TNumberList ReadNumberList(std::string_view Text, std::size_t Keep) {
    TNumberList List;
    if (std::optional<std::string> Why = ControlCharacterRefusal(Text)) {
        List.Refusal = std::move(*Why);
        return List;
    }
    if (ReadTable(Text, Keep, List)) {
        if (!List.Refusal.empty()) {
            List.Pieces.clear();
            List.PieceCount = 0;
        }
        return List;
    }
    std::string_view Body = TrimEnd(Text, AllSeparators);
    std::vector<std::string_view> Trailers;
    std::size_t TrailerCount = 0;
    if (!CutTrailers(Body, Keep, Trailers, TrailerCount, List.Refusal)) {
        return List;
    }
    std::string_view Separators =
        Body.find_first_of(CellSeparators) == std::string_view::npos ? AllSeparators : AllButCommas;
    const std::size_t First = Body.find_first_not_of(Separators);
    if (First != std::string_view::npos) {
        const std::string_view Inner = Body.substr(First, Body.find_last_not_of(Separators) + 1 - First);
        // One comma in a text without blanks is a decimal comma ("1,5"), and commas that all
        // separate groups of three digits there make one number ("1,000,000").
        if (Separators == AllSeparators && Inner.find(' ') == std::string_view::npos &&
            (std::count(Inner.begin(), Inner.end(), ',') == 1 || IsCommaGroupedNumber(Inner))) {
            Separators = AllButCommas;
        }
        std::array<bool, 3> MarksGroups{};
        bool AfterDigit = false;
        ForEachPiece(Inner, Separators, [&](std::string_view Piece, TMark Mark) {
            if (Mark != TMark::None && AfterDigit && IsThreeDigits(Piece) && Piece[0] == '0') {
                MarksGroups[static_cast<std::size_t>(Mark)] = true;
            }
            AfterDigit = !Piece.empty() && IsDigit(Piece.back());
        });
        // A mark that is not the list's separator marks groups: a blank where cells or commas with
        // blanks separate, a comma where blanks separate too.
        std::array<bool, 3> Groups{};
        Groups[static_cast<std::size_t>(TMark::Blank)] =
            Separators == AllButCommas ? Inner.find_first_of(CellSeparators) != std::string_view::npos
                                       : Inner.find(", ") != std::string_view::npos;
        Groups[static_cast<std::size_t>(TMark::Comma)] = Inner.find(' ') != std::string_view::npos;
        TListReader Reader(List, Keep, Text.size(), Groups, MarksGroups);
        ForEachPiece(Inner, Separators, [&Reader](std::string_view Piece, TMark Mark) { Reader.Piece(Piece, Mark); });
        Reader.Finish();
        if (!List.Refusal.empty()) {
            return List;
        }
    }
    for (const std::string_view Trailer : Trailers) {
        AddLeftOut(List, Keep, Trailer);
    }
    List.LeftOutCount += TrailerCount - Trailers.size();
    return List;
}

std::string ListNote(const TNumberList& List) {
    const auto Items = [](const auto& Kept, std::size_t Count, auto&& Item) {
        std::vector<std::string> Texts;
        for (std::size_t i = 0; i < std::min(Kept.size(), Quoted); ++i) {
            Texts.push_back(Item(Kept[i]));
        }
        if (Count > Texts.size()) {
            Texts.push_back(std::to_string(Count - Texts.size()) + " weitere");
        }
        return Texts;
    };
    std::vector<std::string> LeftOut = Items(List.LeftOut, List.LeftOutCount, InQuotes);
    if (!List.IndexFirst.empty()) {
        LeftOut.push_back("die Indexspalte " + std::string(List.IndexFirst) + " bis " + std::string(List.IndexLast));
    }
    std::string Note;
    if (!LeftOut.empty()) {
        Note = "Weggelassen: " + Enumeration(LeftOut) + ".";
    }
    if (List.JoinedCount > 0) {
        const std::vector<std::string> Joined = Items(List.Joined, List.JoinedCount, [](const TJoinedNumber& Number) {
            return InQuotes(Number.Written) + " (" + std::string(Number.Digits) + ")";
        });
        Note += (Note.empty() ? "" : " ") + std::string("Als eine Zahl gelesen: ") + Enumeration(Joined) + ".";
    }
    return Note;
}

std::string PlainText(std::string_view Text) {
    if (std::all_of(Text.begin(), Text.end(), [](char C) { return static_cast<unsigned char>(C) < 0x80; })) {
        return std::string(Text);
    }
    std::string Visible;
    Visible.reserve(Text.size());
    for (std::size_t At = 0, Length = 0; At < Text.size(); At += Length) {
        if (!IsInvisible(CodePointAt(Text, At, Length))) {
            Visible.append(Text.substr(At, Length));
        }
    }
    std::string Plain;
    Plain.reserve(Visible.size());
    for (std::size_t At = 0, Length = 0; At < Visible.size(); At += Length) {
        const char32_t Code = CodePointAt(Visible, At, Length);
        if (IsMinusLookAlike(Code) && At + Length < Visible.size() && IsDigit(Visible[At + Length])) {
            Plain.push_back('-');
        } else {
            Plain.append(Visible, At, Length);
        }
    }
    return Plain;
}

}  // namespace Zelvanor2Impl1
