// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes calculator/known/KnownTableData.cpp, the table of well-known sequences as the generators
// compute it, on standard output:
//   known_table_source > calculator/known/KnownTableData.cpp
// after a change to a generator, the table's layout or its index.
#include <cstdint>
#include <cstdio>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "calculator/known/KnownTable.h"

namespace {

using namespace Zelvanor2Impl1;

// Items are packed onto lines no longer than this, counting the trailing comma; an item longer
// than the limit still gets a line of its own.
constexpr std::size_t LineLimit = 120;

// Appends items separated by commas, as many on a line as fit.
class TPackedLines {
public:
    explicit TPackedLines(std::string& Out) : Out(Out) {}

    void Add(const std::string& Item) {
        // The + 1 is the comma that each item carries; a trailing comma after an array's last item
        // is valid in a C++ initializer.
        if (Line.size() + Item.size() + 1 > LineLimit) {
            Flush();
        }
        Line.append(Item).append(",");
    }

    // Line is held back, so Flush must run before more text goes straight into Out, or the items
    // would land after that text. An empty Line writes nothing.
    void Flush() {
        if (!Line.empty()) {
            Out.append(Line).append("\n");
            Line.clear();
        }
    }

private:
    std::string& Out;
    std::string Line;
};

// Only the quote and the backslash are escaped; every other byte, including non-ASCII letters in
// the names, is copied as it is.
std::string Quoted(std::string_view Text) {
    std::string Result = "\"";
    for (const char C : Text) {
        if (C == '"' || C == '\\') {
            Result += '\\';
        }
        Result += C;
    }
    return Result + "\"";
}

std::string Term(std::int32_t Value) {
    // The lowest value is no literal of type int: its digits exceed it before the minus applies.
    return Value == std::numeric_limits<std::int32_t>::min() ? "INT32_MIN" : std::to_string(Value);
}

std::string Source(const TKnownTable& Table) {
    // The licence lines are the written file's, not this one's.
    // REUSE-IgnoreStart
    std::string Out =
        "// SPDX-FileCopyrightText: 2026 The Zelvanor developers\n"
        "// SPDX-License-Identifier: GPL-3.0-or-later\n"
        // REUSE-IgnoreEnd
        "\n"
        "// The table of well-known sequences as TComputedKnownTable computes it from the generators,\n"
        "// written by calculator/known/write_known_table.cpp; a test checks that the two agree.\n"
        "// clang-format off\n"
        "#include <cstdint>\n"
        "\n"
        "#include \"calculator/known/KnownTable.h\"\n"
        "\n"
        "namespace Zelvanor2Impl1 {\n"
        "\n"
        "namespace {\n"
        "\n"
        "constexpr std::int32_t Terms[] = {\n";
    TPackedLines Lines(Out);
    // All rows' terms go into one flat array in row order, and the row loop below relies on that
    // same order to give each row its start.
    for (const TKnownRow& Row : Table.Rows) {
        for (const std::int32_t Value : Row.Terms) {
            Lines.Add(Term(Value));
        }
    }
    Lines.Flush();
    Out += "};\n\nconstexpr TKnownRow Rows[] = {\n";
    // Begin is the index in Terms of the current row's first term; it advances by the row's term
    // count once the row is written.
    std::size_t Begin = 0;
    for (const TKnownRow& Row : Table.Rows) {
        Out += "{" + Quoted(Row.Oeis) + ", " + Quoted(Row.Name) + ", " + std::to_string(Row.Offset) + ", {Terms + " +
               std::to_string(Begin) + ", " + std::to_string(Row.Terms.size()) + "}, {";
        for (std::size_t I = 0; I < Row.After.size(); ++I) {
            Out += (I == 0 ? "" : ", ") + Quoted(Row.After.at(I));
        }
        Out += "}},\n";
        Begin += Row.Terms.size();
    }
    Out += "};\n\nconstexpr std::uint32_t BucketStart[] = {\n";
    for (const std::uint32_t Start : Table.BucketStart) {
        Lines.Add(std::to_string(Start));
    }
    Lines.Flush();
    Out += "};\n\nconstexpr TKnownWindow Windows[] = {\n";
    for (const TKnownWindow& Window : Table.Windows) {
        Lines.Add("{" + std::to_string(Window.Row) + "," + std::to_string(Window.Start) + "}");
    }
    Lines.Flush();
    Out += "};\n\nconstexpr std::uint32_t TransformStart[] = {\n";
    for (const std::uint32_t Start : Table.TransformStart) {
        Lines.Add(std::to_string(Start));
    }
    Lines.Flush();
    Out += "};\n\nconstexpr TKnownTransformWindow Transforms[] = {\n";
    for (const TKnownTransformWindow& Window : Table.Transforms) {
        Lines.Add("{" + std::to_string(Window.RowAndKind) + "," + std::to_string(Window.Start) + "}");
    }
    Lines.Flush();
    Out +=
        "};\n"
        "\n"
        "constexpr TKnownTable Table{Rows, BucketStart, Windows, TransformStart, Transforms};\n"
        "\n"
        "}  // namespace\n"
        "\n"
        "const TKnownTable& KnownTable() { return Table; }\n"
        "\n"
        "}  // namespace Zelvanor2Impl1\n";
    return Out;
}

}  // namespace

int main() {
    const TComputedKnownTable Computed;
    const std::string Text = Source(Computed.Table);
    // The exit status is 0 only if every byte was written and the flush succeeded, so a failed or
    // short write to the redirected file gives 1.
    return std::fwrite(Text.data(), 1, Text.size(), stdout) == Text.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
