// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the window, beside a bare Qt window with the same widgets.
//
//   startup_bench runs R     runs both programs R times each, alternating, and prints medians of
//                            the time to the mapped window, to the first result, and peak memory
//   startup_bench zelvanor   one start of the Zelvanor window (used by "runs")
//   startup_bench bare       one start of the bare window (used by "runs")
//   startup_bench graphs R   starts the Zelvanor window R times and prints medians of the time
//                            from Ctrl+G to the graph's first paint, the first time and later
//   startup_bench graph      one start for "graphs"
//
// A single start prints "MAPPED_MS RESULT_MS": from the moment the parent started it until the
// window was first exposed, and until a typed value was calculated into the result area; with
// "graph", "FIRST_MS LATER_MS": from the key press to the first paint of the graph, for
// the first Ctrl+G after start-up and for one after the graph was closed again. It needs a display
// (for instance Xvfb with QT_QPA_PLATFORM=xcb).

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#ifndef ZELVANOR_BARE_ONLY
#include <QTest>
#endif
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/window/WindowLookup.h"
#ifndef ZELVANOR_BARE_ONLY
#include "calculator/window/main/TZelvanor2.h"
#endif

namespace {

constexpr const char* StartVariable = "ZELVANOR_BENCH_START_NS";
// The seventh field, which the user types into; the bare window has no calculator to ask.
constexpr int SeventhField = 6;

long long NowNs() {
    timespec T{};
    clock_gettime(CLOCK_MONOTONIC, &T);
    return static_cast<long long>(T.tv_sec) * 1000000000LL + T.tv_nsec;
}

// The same widgets at the same places, with no calculation behind them.
std::unique_ptr<QWidget> BareWindow() {
    auto Window = std::make_unique<QWidget>();
    Window->setWindowTitle(QStringLiteral("Bare"));
    for (int i = 0; i < 8; ++i) {
        auto* Edit = new QLineEdit(Window.get());
        Edit->setObjectName(QStringLiteral("e_%1").arg(i));
        Edit->setGeometry(20 + 40 * i, 20, 40, 20);
    }
    auto* Clear = new QPushButton(QStringLiteral("Clear"), Window.get());
    Clear->setGeometry(350, 20, 40, 20);
    auto* Rechne = new QPushButton(QStringLiteral("Rechne"), Window.get());
    Rechne->setObjectName(QStringLiteral("bRechne"));
    Rechne->setGeometry(390, 20, 40, 20);
    auto* Result = new QTextEdit(Window.get());
    Result->setObjectName(QStringLiteral("reErgebnis"));
    Result->setGeometry(20, 56, 410, 113);
    QObject::connect(Rechne, &QPushButton::clicked, Result, [Result] {
        Result->append(QStringLiteral("Ergebnis:"));
        Result->append(
            QStringLiteral("F(X) = -41/720*X^6 +65/48*X^5 -1807/144*X^4 +921/16*X^3 -24461/180*X^2 +1867/12*X -65"));
    });
    Window->resize(448, 178);
    return Window;
}

class TExposeWatch : public QObject {
public:
    explicit TExposeWatch(std::function<void()> OnFirstExpose) : OnFirstExpose(std::move(OnFirstExpose)) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Expose && OnFirstExpose && static_cast<QWindow*>(Watched)->isExposed()) {
            auto Callback = std::move(OnFirstExpose);
            OnFirstExpose = nullptr;
            Callback();
        }
        return false;
    }

private:
    std::function<void()> OnFirstExpose;
};

int StartOnce(int argc, char** argv, bool Zelvanor) {
    const char* StartText = std::getenv(StartVariable);
    const long long Start = StartText != nullptr ? std::atoll(StartText) : NowNs();
    QApplication Application(argc, argv);
#ifdef ZELVANOR_BARE_ONLY
    (void)Zelvanor;
    std::unique_ptr<QWidget> Window = BareWindow();
#else
    std::unique_ptr<QWidget> Window;
    if (Zelvanor) {
        // Started as the program starts it.
        Window = std::make_unique<Zelvanor2Impl1::TZelvanor2>();
    } else {
        Window = BareWindow();
    }
#endif
    double MappedMs = 0;
    TExposeWatch Watch([&] {
        MappedMs = static_cast<double>(NowNs() - Start) / 1e6;
        QTimer::singleShot(0, Window.get(), [&] {
            TestSupport::FieldOf(*Window, SeventhField)->setText(QStringLiteral("40"));
            TestSupport::ButtonOf(*Window, "bRechne")->click();
            const bool HasResult = !TestSupport::ResultAreaOf(*Window)->toPlainText().isEmpty();
            const double ResultMs = static_cast<double>(NowNs() - Start) / 1e6;
            std::printf("%.2f %.2f\n", MappedMs, HasResult ? ResultMs : -1.0);
            QApplication::quit();
        });
    });
    Window->winId();
    Window->windowHandle()->installEventFilter(&Watch);
    Window->show();
    return QApplication::exec();
}

#ifndef ZELVANOR_BARE_ONLY
// Calls OnPaint when the graph is first painted after Arm.
class TGraphPaintWatch : public QObject {
public:
    void Arm(std::function<void()> OnPaint) { this->OnPaint = std::move(OnPaint); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && OnPaint && Watched->objectName() == QLatin1String("graph")) {
            auto Callback = std::move(OnPaint);
            OnPaint = nullptr;
            Callback();
        }
        return false;
    }

private:
    std::function<void()> OnPaint;
};

// The pause after start-up and between the two graphs, as a person takes it.
constexpr int PauseMs = 300;

int GraphOnce(int argc, char** argv) {
    QApplication Application(argc, argv);
    Zelvanor2Impl1::TZelvanor2 Window;
    TGraphPaintWatch Watch;
    Application.installEventFilter(&Watch);
    QLineEdit* Field = TestSupport::FieldOf(Window, SeventhField);
    double FirstMs = 0;
    long long Pressed = 0;
    const auto PressCtrlG = [&](std::function<void(double)> Done) {
        Watch.Arm([&Pressed, Done = std::move(Done)] { Done(static_cast<double>(NowNs() - Pressed) / 1e6); });
        Pressed = NowNs();
        QTest::keyClick(Field, Qt::Key_G, Qt::ControlModifier);
    };
    Window.show();
    QTimer::singleShot(PauseMs, &Window, [&] {
        // The shortcut reaches only the active window, as the person's key press would.
        Window.activateWindow();
        if (!QTest::qWaitForWindowActive(&Window)) {
            QApplication::exit(1);
            return;
        }
        Field->setText(QStringLiteral("40"));
        TestSupport::ButtonOf(Window, "bRechne")->click();
        PressCtrlG([&](double Ms) {
            FirstMs = Ms;
            QTimer::singleShot(0, &Window, [&] {
                Window.findChild<QWidget*>(QStringLiteral("graphWindow"))->close();
                Window.activateWindow();
                QTimer::singleShot(PauseMs, &Window, [&] {
                    if (!QTest::qWaitForWindowActive(&Window)) {
                        QApplication::exit(1);
                        return;
                    }
                    PressCtrlG([&](double LaterMs) {
                        std::printf("%.2f %.2f\n", FirstMs, LaterMs);
                        QTimer::singleShot(0, &Application, &QApplication::quit);
                    });
                });
            });
        });
    });
    return QApplication::exec();
}
#endif

struct TSample {
    double MappedMs = 0;
    double ResultMs = 0;
    double PeakMiB = 0;
};

bool RunChild(const char* Self, const char* Mode, TSample& Sample) {
    std::array<int, 2> Pipe{};
    if (pipe(Pipe.data()) != 0) {
        return false;
    }
    const std::string StartText = std::to_string(NowNs());
    const pid_t Child = fork();
    if (Child == 0) {
        dup2(Pipe[1], STDOUT_FILENO);
        close(Pipe[0]);
        close(Pipe[1]);
        setenv(StartVariable, StartText.c_str(), 1);
        execl(Self, Self, Mode, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(Pipe[1]);
    std::array<char, 128> Buffer{};
    const ssize_t Length = read(Pipe[0], Buffer.data(), Buffer.size() - 1);
    close(Pipe[0]);
    int Status = 0;
    rusage Usage{};
    wait4(Child, &Status, 0, &Usage);
    if (Length <= 0 || !WIFEXITED(Status) || WEXITSTATUS(Status) != 0 ||
        std::sscanf(Buffer.data(), "%lf %lf", &Sample.MappedMs, &Sample.ResultMs) != 2) {
        return false;
    }
    Sample.PeakMiB = static_cast<double>(Usage.ru_maxrss) / 1024.0;
    return true;
}

double Median(std::vector<double> Values) {
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
}

// Medians of the first and a later Ctrl+G over Runs starts.
int RunGraphs(const std::string& Self, int Runs) {
    std::vector<double> First;
    std::vector<double> Later;
    for (int Run = 0; Run < Runs + 1; ++Run) {
        TSample Sample;
        if (!RunChild(Self.c_str(), "graph", Sample)) {
            std::fprintf(stderr, "startup_bench: the graph did not open and report\n");
            return 1;
        }
        // The first start warms the file cache; not counted.
        if (Run > 0) {
            First.push_back(Sample.MappedMs);
            Later.push_back(Sample.ResultMs);
        }
    }
    std::printf("%-22s %10s   (medians of %d starts)\n", "Ctrl+G to first paint", "ms", Runs);
    std::printf("%-22s %10.1f\n", "first", Median(First));
    std::printf("%-22s %10.1f\n", "later", Median(Later));
    std::printf("%-22s %10.2f\n", "ratio (first / later)", Median(First) / Median(Later));
    return 0;
}

int RunAll(const std::string& Self, int Runs) {
    std::array<std::vector<TSample>, 2> Samples;
    const std::array<const char*, 2> Modes{"bare", "zelvanor"};
    // The bare window runs from a program that links nothing but Qt Widgets, so that the libraries
    // the Zelvanor window needs besides (Qt Print Support, Qt SVG) count against it alone.
    const std::string Bare = Self.substr(0, Self.rfind('/') + 1) + "startup_bare";
    const std::array<const char*, 2> Programs{Bare.c_str(), Self.c_str()};
    RunChild(Programs[0], "bare", Samples[0].emplace_back());  // warms the file cache; not counted
    RunChild(Programs[1], "zelvanor", Samples[0].emplace_back());
    Samples[0].clear();
    for (int Run = 0; Run < Runs; ++Run) {
        for (std::size_t m = 0; m < Modes.size(); ++m) {
            TSample Sample;
            if (!RunChild(Programs[m], Modes[m], Sample)) {
                std::fprintf(stderr, "startup_bench: the %s window did not start and report\n", Modes[m]);
                return 1;
            }
            Samples[m].push_back(Sample);
        }
    }
    std::array<TSample, 2> Medians;
    std::printf("%-10s %12s %12s %12s   (medians of %d starts)\n", "window", "mapped ms", "result ms", "peak MiB",
                Runs);
    for (std::size_t m = 0; m < Modes.size(); ++m) {
        std::vector<double> Mapped, Result, Peak;
        for (const TSample& S : Samples[m]) {
            Mapped.push_back(S.MappedMs);
            Result.push_back(S.ResultMs);
            Peak.push_back(S.PeakMiB);
        }
        Medians[m] = {Median(Mapped), Median(Result), Median(Peak)};
        std::printf("%-10s %12.1f %12.1f %12.1f\n", Modes[m], Medians[m].MappedMs, Medians[m].ResultMs,
                    Medians[m].PeakMiB);
    }
    std::printf("ratio      %12.2f %12.2f %12.2f   (zelvanor / bare)\n", Medians[1].MappedMs / Medians[0].MappedMs,
                Medians[1].ResultMs / Medians[0].ResultMs, Medians[1].PeakMiB / Medians[0].PeakMiB);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string Mode = argc > 1 ? argv[1] : "";
    if (Mode == "zelvanor" || Mode == "bare") {
        return StartOnce(argc, argv, Mode == "zelvanor");
    }
#ifndef ZELVANOR_BARE_ONLY
    if (Mode == "graph") {
        return GraphOnce(argc, argv);
    }
#endif
    if ((Mode == "runs" || Mode == "graphs") && argc > 2) {
        std::array<char, 4096> Self{};
        const ssize_t Length = readlink("/proc/self/exe", Self.data(), Self.size() - 1);
        if (Length <= 0) {
            return 1;
        }
        const std::string Path(Self.data(), static_cast<std::size_t>(Length));
        const int Runs = std::max(1, std::atoi(argv[2]));
        return Mode == "runs" ? RunAll(Path, Runs) : RunGraphs(Path, Runs);
    }
    std::fprintf(stderr, "usage: startup_bench runs R | graphs R | zelvanor | bare | graph\n");
    return 2;
}
