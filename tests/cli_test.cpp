// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "app/CommandLine.h"

namespace {

struct TRun {
    int Status;
    std::string Out;
    std::string Err;
};

TRun RunCli(const std::vector<std::string_view>& Args, const std::string& Input = {}) {
    std::istringstream In(Input);
    std::ostringstream Out;
    std::ostringstream Err;
    const int Status = ZelvanorCli::Run(Args, In, Out, Err);
    return {Status, Out.str(), Err.str()};
}

constexpr const char* SevenValueLine =
    "F(X) = -41/720*X^6 +65/48*X^5 -1807/144*X^4 +921/16*X^3 -24461/180*X^2 +1867/12*X -65\n";

TEST(CommandLine, FieldsGiveTheResultLines) {
    const TRun R = RunCli({"1", "2", "4", "8", "10", "20", "40"});
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Out, std::string("Ergebnis:\n") + SevenValueLine);
    EXPECT_EQ(R.Err, "");
}

TEST(CommandLine, BadInputPrintsTheMessageOnStandardError) {
    const TRun Empty = RunCli({"1", "2", "4", "8", "10", "20"});
    EXPECT_EQ(Empty.Status, 1);
    EXPECT_EQ(Empty.Out, "");
    EXPECT_EQ(Empty.Err, "Feld Nr. 7 ist leer!\n");
    // Texts that look like options are field texts.
    const TRun Negative = RunCli({"-5", "--x", "4", "8", "10", "20", "", "7"});
    EXPECT_EQ(Negative.Status, 1);
    EXPECT_EQ(Negative.Err, "Feld Nr. 7 ist leer!\n");
    EXPECT_EQ(RunCli({"-5", "--x", "4", "8", "10", "20", "1"}).Err, "Ganze Zahl eingeben!\n");
    EXPECT_EQ(RunCli({}).Err, "Feld Nr. 1 ist leer!\n");
}

TEST(CommandLine, UsageErrors) {
    for (const auto& Args : std::vector<std::vector<std::string_view>>{{"1", "2", "3", "4", "5", "6", "7", "8", "9"},
                                                                       {"--batch", "1"},
                                                                       {"1", "--help"},
                                                                       {"--version", "--help"}}) {
        const TRun R = RunCli(Args);
        EXPECT_EQ(R.Status, 2) << Args[0];
        EXPECT_EQ(R.Out, "");
        EXPECT_NE(R.Err.find("Usage: zelvanor-cli"), std::string::npos);
    }
}

TEST(CommandLine, HelpAndVersion) {
    const TRun Help = RunCli({"--help"});
    EXPECT_EQ(Help.Status, 0);
    EXPECT_NE(Help.Out.find("--batch"), std::string::npos);
    const TRun Version = RunCli({"--version"});
    EXPECT_EQ(Version.Status, 0);
    EXPECT_EQ(Version.Out.rfind("zelvanor-cli ", 0), 0U);
}

TEST(CommandLine, BatchAnswersEveryLineInOrder) {
    const TRun R = RunCli({"--batch"},
                          "1\t2\t4\t8\t10\t20\t40\r\n"
                          "1\t2\t3\n"
                          "\n"
                          "1\t4\t9\t16\t25\t36\t49\t64\n"
                          "1\t2\t3\t4\t5\t6\t7\t8\t9\n"
                          "1\t2\t3\t4\t5\t6\t7\t1e3\n"
                          "4\t7\t12\t19\t28\t39\t52");
    EXPECT_EQ(R.Status, 1);
    EXPECT_EQ(R.Out, std::string("Ergebnis:\n") + SevenValueLine +
                         "Feld Nr. 4 ist leer!\n"
                         "Feld Nr. 1 ist leer!\n"
                         "Ergebnis:\nF(X) = +1*X^2\n"
                         "Ganze Zahl eingeben!\n"
                         "Ergebnis:\nF(X) = +1*X^2+3\n");
    EXPECT_EQ(R.Err, "zelvanor-cli: line 5: more than 8 fields\n");
}

TEST(CommandLine, BatchSucceedsWhenEveryLineDoes) {
    const TRun R = RunCli({"--batch"}, "0\t0\t0\t0\t0\t0\t0\n1\t1\t1\t1\t1\t1\t1\n");
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Out, "Ergebnis:\nF(X) = 0\nErgebnis:\nF(X) = +1\n");
    EXPECT_EQ(RunCli({"--batch"}, "").Status, 0);
}

// Hands out one line per read and notes what the output had received by then, as a pipe from a
// script that waits for each answer would.
class TLineByLineInput : public std::streambuf {
public:
    TLineByLineInput(std::vector<std::string> Lines, const std::string& Flushed)
        : Lines(std::move(Lines)), Flushed(Flushed) {}
    std::vector<std::string> SeenBeforeRead;

protected:
    int_type underflow() override {
        if (Next == Lines.size()) {
            return traits_type::eof();
        }
        SeenBeforeRead.push_back(Flushed);
        Current = Lines[Next++];
        setg(Current.data(), Current.data(), Current.data() + Current.size());
        return traits_type::to_int_type(Current.front());
    }

private:
    std::vector<std::string> Lines;
    std::size_t Next = 0;
    std::string Current;
    const std::string& Flushed;
};

// Collects only what was flushed.
class TFlushedOutput : public std::stringbuf {
public:
    std::string Flushed;

protected:
    int sync() override {
        Flushed = str();
        return 0;
    }
};

TEST(CommandLine, BatchAnswersEachLineBeforeWaitingForTheNext) {
    TFlushedOutput OutBuffer;
    TLineByLineInput InBuffer({"1\t1\t1\t1\t1\t1\t1\n", "1\t2\n"}, OutBuffer.Flushed);
    std::istream In(&InBuffer);
    std::ostream Out(&OutBuffer);
    std::ostringstream Err;
    const std::vector<std::string_view> Args{"--batch"};
    EXPECT_EQ(ZelvanorCli::Run(Args, In, Out, Err), 1);
    EXPECT_EQ(InBuffer.SeenBeforeRead, (std::vector<std::string>{"", "Ergebnis:\nF(X) = +1\n"}));
    EXPECT_EQ(OutBuffer.Flushed, "Ergebnis:\nF(X) = +1\nFeld Nr. 3 ist leer!\n");
}

}  // namespace
