// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/TextHost.h"

#include <utility>

namespace Zelvanor2Impl1 {

namespace {

// Builds the array by expanding the index pack, one field per index numbered from 1. This is
// needed because TTextField has no default constructor and each field needs the host.
template <std::size_t... Index>
std::array<TTextField, FieldCount> NumberedFields(TTextHost& Host, std::index_sequence<Index...> /*Indices*/) {
    return {TTextField(Host, static_cast<int>(Index) + 1)...};
}

}  // namespace

void TTextField::SetFocus() {
    if (Host->Recording) {
        Host->Record("focus " + std::to_string(Number));
    }
}

// Fields are declared, and so built, before Command, which takes pointers to them. At this point a
// field keeps only the host's address; it reads Recording later, in SetFocus.
TTextHost::TTextHost(std::string* Lines, TLogging Logging)
    : Fields(NumberedFields(*this, std::make_index_sequence<FieldCount>())),
      Command(*this, FieldPointers(Fields)),
      Lines(Lines),
      Recording(Logging == TLogging::Recording) {}

void TTextHost::ShowMessage(const std::string& Text) {
    LastMessage = Text;
    if (Recording) {
        Record("message " + Text);
    }
}

void TTextHost::SetScreenCursor(TCursor Cursor) {
    if (Recording) {
        Record(Cursor == TCursor::crHourGlass ? "cursor busy" : "cursor normal");
    }
}

// A null Lines drops the text, but a recording host still logs the line.
void TTextHost::AddResultLine(std::string_view Line) {
    if (Lines != nullptr) {
        Lines->append(Line);
        Lines->push_back('\n');
    }
    if (Recording) {
        Record("line " + std::string(Line));
    }
}

// The field views the host's stored string, so it is pointed at that string again after each
// assignment. at throws std::out_of_range for an Index beyond the fields.
void TTextHost::SetText(std::size_t Index, std::string Text) {
    OwnTexts.at(Index) = std::move(Text);
    Fields[Index].Value = OwnTexts[Index];
}

// Texts beyond the field count are ignored, and fields without a text are cleared.
void TTextHost::SetTexts(const std::vector<std::string>& Texts) {
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        SetText(i, i < Texts.size() ? Texts[i] : std::string());
    }
}

void TTextHost::Record(std::string Entry) { Log.push_back(std::move(Entry)); }

}  // namespace Zelvanor2Impl1
