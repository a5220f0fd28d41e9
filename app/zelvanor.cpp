// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/window/Zelvanor2Impl1.h"

namespace {

constexpr int ExitNoDesktop = 1;
constexpr int ExitWriteError = 1;
constexpr int ExitUsage = 2;

constexpr std::string_view UsageLine = "Aufruf: zelvanor [--help | --version]\n";

constexpr std::string_view Help =
    "Zelvanor findet das exakte Polynom durch sieben oder acht ganze Zahlen und zeigt es in einem\n"
    "Fenster, mit Graph, Differenzenschema und einfacherer Regel. Ohne Argumente öffnet es das Fenster.\n"
    "  -h, --help     diese Hilfe zeigen\n"
    "  -V, --version  die Version zeigen\n"
    "Ohne grafischen Desktop, etwa in einem Skript, rechnet zelvanor-cli dasselbe (zelvanor-cli --help).\n";

constexpr std::string_view NoDesktop =
    "zelvanor: Zelvanor braucht einen grafischen Desktop und findet hier keinen; zelvanor-cli rechnet auch ohne.\n";

void WriteError(std::string_view Text) { std::fwrite(Text.data(), 1, Text.size(), stderr); }

// Writes Text on standard output; the status, or ExitWriteError with a word on standard error.
int Print(std::string_view Text) {
    if (std::fwrite(Text.data(), 1, Text.size(), stdout) != Text.size() || std::fflush(stdout) != 0) {
        WriteError("zelvanor: Die Ausgabe lässt sich nicht schreiben.\n");
        return ExitWriteError;
    }
    return EXIT_SUCCESS;
}

bool IsHelp(std::string_view Arg) { return Arg == "--help" || Arg == "-h"; }

bool IsVersion(std::string_view Arg) { return Arg == "--version" || Arg == "-V"; }

// The answer to arguments, which the window takes none of: the help or the version on the
// terminal, without a window, or a usage error.
int AnswerArguments(const std::vector<std::string_view>& Args) {
    if (Args.size() == 1 && IsHelp(Args.front())) {
        return Print(std::string(UsageLine).append(Help));
    }
    if (Args.size() == 1 && IsVersion(Args.front())) {
        return Print("zelvanor " ZELVANOR_VERSION "\n");
    }
    std::string Problem = "zelvanor: --help und --version stehen allein";
    for (const std::string_view Arg : Args) {
        if (!IsHelp(Arg) && !IsVersion(Arg)) {
            Problem = "zelvanor: unbekanntes Argument \u201E" + std::string(Arg) + "\u201C";
            break;
        }
    }
    WriteError(Problem.append("\n").append(UsageLine));
    return ExitUsage;
}

// While Qt connects to the window system, its messages are held back. When it finds none (no
// display, a display that does not answer, no platform plugin that starts), Qt would end the
// program with a fatal message in English, after warnings about each plugin it tried; instead the
// program says so in one German line and exits. Once the application stands, the held-back
// messages go out as Qt would have written them, and later ones go straight to Qt's handler.
class TStartMessages {
public:
    static void HoldBack() { QtHandler = qInstallMessageHandler(Handle); }

    static void Release() {
        std::vector<TMessage> Messages;
        {
            const std::lock_guard Lock(Mutex);
            Released = true;
            Messages.swap(HeldBack);
        }
        qInstallMessageHandler(QtHandler);
        for (const TMessage& Message : Messages) {
            Pass(Message.Type, Message.Category.isNull() ? nullptr : Message.Category.constData(), Message.Text);
        }
    }

private:
    struct TMessage {
        QtMsgType Type;
        QByteArray Category;
        QString Text;
    };

    // The sentence of Qt's fatal message when no platform plugin could start.
    static constexpr QStringView NoPlatform = u"no Qt platform plugin could be initialized";

    static void Pass(QtMsgType Type, const char* Category, const QString& Text) {
        QtHandler(Type, QMessageLogContext(nullptr, 0, nullptr, Category), Text);
    }

    static void Handle(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
        if (Type == QtFatalMsg && Text.contains(NoPlatform)) {
            WriteError(NoDesktop);
            std::fflush(stderr);
            std::_Exit(ExitNoDesktop);
        }
        {
            const std::lock_guard Lock(Mutex);
            if (!Released && Type != QtFatalMsg) {
                HeldBack.push_back({Type, QByteArray(Context.category), Text});
                return;
            }
        }
        // Any other fatal error is Qt's to tell, after everything before it.
        if (Type == QtFatalMsg) {
            Release();
        }
        QtHandler(Type, Context, Text);
    }

    // Qt may call the handler from any thread.
    static inline std::mutex Mutex;
    static inline bool Released = false;
    static inline std::vector<TMessage> HeldBack;
    static inline QtMessageHandler QtHandler = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        return AnswerArguments(std::vector<std::string_view>(argv + 1, argv + argc));
    }
    TStartMessages::HoldBack();
    QApplication Application(argc, argv);
    TStartMessages::Release();
    Zelvanor2Impl1::InstallGermanQtTexts(Application);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelvanor.zelvanor"));
    Zelvanor2Impl1::TZelvanor2 Window;
    Zelvanor2Impl1::KeepKeyboard(Application, Window);
    Zelvanor2Impl1::ShowTopLevel(Window);
    return QApplication::exec();
}
