// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of random inputs to the real window, as a careless person makes them: keys, text,
// clicks, context menus and their entries, pastes and drops of random text, of lists and of
// nothing, the window's shortcuts and actions, resizing; message boxes, menus and dialogs are
// answered at random. It fails on a crash, a sanitizer report, an event loop that stops answering
// for more than 5 s, and a wrong result when it computes a known sequence at the end.
//
// ZELVANOR_MONKEY_SEED replays another seed; ZELVANOR_MONKEY_EVENTS sets how many inputs.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <thread>

#include "calculator/window/main/TResultArea.h"
#include "calculator/window/main/TZelvanor2.h"
#include "tests/window/AnalysisFaults.h"
#include "tests/window/WindowLookup.h"

using Zelvanor2Impl1::TResultArea;
using Zelvanor2Impl1::TZelvanor2;

namespace {

constexpr std::uint64_t DefaultSeed = 15;
constexpr int DefaultEvents = 2000;
// Longer than any one input may keep the event loop from running.
constexpr std::chrono::seconds Patience{5};

std::uint64_t FromEnvironment(const char* Name, std::uint64_t Default) {
    const char* Text = std::getenv(Name);
    return Text != nullptr && *Text != '\0' ? std::strtoull(Text, nullptr, 10) : Default;
}

using TClock = std::chrono::steady_clock;

std::int64_t Now() { return TClock::now().time_since_epoch().count(); }

// Aborts the program when the event loop has not run a timer, or the inputs have not moved on,
// for longer than Patience: a hang would otherwise only end at the suite's timeout, unexplained.
class TWatchdog {
public:
    // Beat and Moved start at the current time before the thread is started, so the first check in
    // Watch compares against the moment of construction and does not abort at once.
    TWatchdog(std::uint64_t Seed, const std::atomic<int>& Step) : Seed(Seed), Step(Step), Beat(Now()), Moved(Now()) {
        Thread = std::thread([this] { Watch(); });
    }
    // The watching thread holds this object's address, so the object may be neither copied nor
    // assigned.
    TWatchdog(const TWatchdog&) = delete;
    TWatchdog& operator=(const TWatchdog&) = delete;
    // Setting Stop ends the watcher's loop within one 100 ms sleep; join then waits for it, so the
    // thread never reads Step after the test's counter is gone.
    ~TWatchdog() {
        Stop = true;
        Thread.join();
    }

    // From a timer of the event loop.
    void HeartBeat() { Beat = Now(); }
    // Called by the main loop after each input and its processEvents; if one input does not
    // return, Moved ages while the heartbeat may keep running.
    void InputDone() { Moved = Now(); }

private:
    // Wakes every 100 ms and checks the heartbeat first, so a stall that stops both stamps is
    // reported as a blocked event loop. abort ends the whole process from this thread, and the
    // message on stderr carries the step and the seed that replays the run.
    void Watch() const {
        // Patience in the clock's own ticks, the same unit that Now returns, so the differences
        // below compare directly.
        const auto Limit = std::chrono::duration_cast<TClock::duration>(Patience).count();
        while (!Stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const std::int64_t Current = Now();
            const char* What = Current - Beat > Limit    ? "the event loop was blocked"
                               : Current - Moved > Limit ? "one input did not end"
                                                         : nullptr;
            if (What != nullptr) {
                std::fprintf(
                    stderr, "monkey: %s for more than %lld s at input %d; replay with ZELVANOR_MONKEY_SEED=%llu\n",
                    What, static_cast<long long>(Patience.count()), Step.load(), static_cast<unsigned long long>(Seed));
                std::abort();
            }
        }
    }

    // Written once at construction and only printed in the message.
    const std::uint64_t Seed;
    // Refers to the counter owned by survivesRandomInput, which is declared before the watchdog
    // and so outlives it.
    const std::atomic<int>& Step;
    // Atomic because the main thread writes these stamps while the watcher thread reads them.
    std::atomic<std::int64_t> Beat;
    std::atomic<std::int64_t> Moved;
    std::atomic<bool> Stop = false;
    std::thread Thread;
};

// The exact text expected in the result area's last line after the final check enters 1, 2, 4, 8,
// 10, 20, 40 and calculates.
const QString SevenValueLine =
    QStringLiteral("F(X) = -41/720*X^6 +65/48*X^5 -1807/144*X^4 +921/16*X^3 -24461/180*X^2 +1867/12*X -65");

}  // namespace

// Act drives the window with seeded random inputs, while a 15 ms timer calls Answer to close
// whatever boxes, menus or dialogs the inputs opened. If such a box runs its own event loop, the
// timers keep firing inside it, so Answer can close it and Act can return.
class MonkeyTest : public QObject {
    Q_OBJECT

private:
    // Created in survivesRandomInput and reset at its end; every helper below assumes it is set.
    std::unique_ptr<TZelvanor2> Window;
    // Every choice in Act and its helpers comes from this engine, seeded with the seed, so the
    // same seed gives the same inputs as long as the window answers them the same way.
    std::mt19937_64 Random;
    // Answers boxes and menus; its own sequence, since the timer's moments vary from run to run.
    std::mt19937_64 Answers;

    // Returns a uniform value from 0 to Bound - 1, for example 0 to 19 for Below(20); Bound must
    // be at least 1.
    int Below(int Bound) { return std::uniform_int_distribution<int>(0, Bound - 1)(Random); }
    // Chance(80) is true for the 80 values 0 to 79 of Below(100).
    bool Chance(int Percent) { return Below(100) < Percent; }
    template <typename T>
    const T& OneOf(const QList<T>& Items) {
        // Needs a non-empty list, since Below(0) has no valid range; callers test OtherWindows for
        // emptiness first.
        return Items[Below(static_cast<int>(Items.size()))];
    }

    // Picks one of the eight fields, indices 0 to 7, as the final check also fills them.
    QLineEdit* AnyField() { return TestSupport::FieldOf(*Window, Below(8)); }
    TResultArea* ResultArea() const { return Window->findChild<TResultArea*>(QStringLiteral("reErgebnis")); }

    // Windows the program has open besides the main window: the graph, and whatever else it has.
    QList<QWidget*> OtherWindows() const {
        // Only visible children of the main window that are windows themselves count; dialogs and
        // menus are left out because Answer deals with them.
        QList<QWidget*> Windows;
        for (QWidget* Child : Window->findChildren<QWidget*>()) {
            if (Child->isWindow() && Child->isVisible() && qobject_cast<QDialog*>(Child) == nullptr &&
                qobject_cast<QMenu*>(Child) == nullptr) {
                Windows.append(Child);
            }
        }
        return Windows;
    }

    // A widget to aim at: the main window's controls or those of another open window.
    QWidget* AnyWidget() {
        // findChildren does not return the window itself, so it is appended to the candidates.
        QList<QWidget*> Candidates = Window->findChildren<QWidget*>();
        Candidates.append(Window.get());
        // Hidden widgets, menus, dialogs and anything inside a dialog are dropped, so clicks aim
        // only at what stays open between answers.
        Candidates.removeIf([](const QWidget* W) {
            return !W->isVisible() || qobject_cast<const QMenu*>(W) != nullptr ||
                   qobject_cast<const QDialog*>(W) != nullptr ||
                   (W->window() != nullptr && qobject_cast<const QDialog*>(W->window()) != nullptr);
        });
        return OneOf(Candidates);
    }

    // Text for the clipboard and drops; Typeable keeps to what a keyboard of the test types.
    QString RandomText(bool Typeable = false) {
        // The characters before the tab (24 of them) can be typed; the tab and everything after it
        // are kept for clipboard and drop text only.
        static const QString Characters = QStringLiteral("0123456789-+$xXaF ,;.<>&\t\n\r\u00e4\u00a0");
        // The index of the tab equals the number of typeable characters before it, so
        // Below(TypeableCount) picks only from those.
        static const auto TypeableCount = Characters.indexOf(QLatin1Char('\t'));
        QString Text;
        // Lengths range from 0 to 11, so empty text is possible too.
        const int Length = Below(12);
        for (int i = 0; i < Length; ++i) {
            Text.append(Characters.at(Below(static_cast<int>(Typeable ? TypeableCount : Characters.size()))));
        }
        return Text;
    }

    QString RandomList() {
        static const QStringList Separators{QStringLiteral(", "), QStringLiteral(";"),  QStringLiteral(" "),
                                            QStringLiteral("\t"), QStringLiteral("\n"), QStringLiteral("\r\n")};
        QStringList Numbers;
        // Gives 2 to 11 items, all joined with the one separator chosen at the end.
        const int Length = 2 + Below(10);
        for (int i = 0; i < Length; ++i) {
            // Random() % 2001 - 1000 spans -1000 to 1000: a remainder of 0 gives -1000 and 2000
            // gives 1000.
            Numbers.append(Chance(80) ? QString::number(static_cast<int>(Random() % 2001) - 1000) : RandomText());
        }
        return Numbers.join(OneOf(Separators));
    }

    // Random text, a list, nothing at all (no owner), data with no formats, or a picture.
    void FillClipboard(QClipboard::Mode Mode) {
        QClipboard* Clipboard = QGuiApplication::clipboard();
        // Below(5) yields 0 to 4, so the default branch is case 4, the picture.
        switch (Below(5)) {
            case 0:
                Clipboard->setText(RandomText(), Mode);
                break;
            case 1:
                Clipboard->setText(RandomList(), Mode);
                break;
            case 2:
                Clipboard->clear(Mode);
                break;
            case 3:
                // The clipboard takes ownership of the new QMimeData, which carries no formats at
                // all.
                Clipboard->setMimeData(new QMimeData, Mode);
                break;
            default: {
                QImage Picture(8, 8, QImage::Format_RGB32);
                Picture.fill(Qt::red);
                Clipboard->setImage(Picture, Mode);
                break;
            }
        }
    }

    std::unique_ptr<QMimeData> RandomDropData() {
        auto Data = std::make_unique<QMimeData>();
        // One drop in five carries no text, only empty data.
        if (Chance(80)) {
            Data->setText(Chance(50) ? RandomList() : RandomText());
        }
        return Data;
    }

    // The size is taken as at least 1, so a widget of width or height 0 yields coordinate 0
    // instead of a division by zero.
    static QPoint Inside(const QWidget* Target, std::mt19937_64& Source) {
        return {static_cast<int>(Source() % static_cast<std::uint64_t>(std::max(1, Target->width()))),
                static_cast<int>(Source() % static_cast<std::uint64_t>(std::max(1, Target->height())))};
    }

    void PressKey() {
        struct TKey {
            Qt::Key Key;
            Qt::KeyboardModifiers Modifiers;
        };
        static const QList<TKey> Keys{{Qt::Key_Tab, Qt::NoModifier},
                                      {Qt::Key_Backtab, Qt::ShiftModifier},
                                      {Qt::Key_Return, Qt::NoModifier},
                                      {Qt::Key_Enter, Qt::KeypadModifier},
                                      {Qt::Key_Escape, Qt::NoModifier},
                                      {Qt::Key_Backspace, Qt::NoModifier},
                                      {Qt::Key_Delete, Qt::NoModifier},
                                      {Qt::Key_Left, Qt::NoModifier},
                                      {Qt::Key_End, Qt::ShiftModifier},
                                      {Qt::Key_Space, Qt::NoModifier},
                                      {Qt::Key_A, Qt::ControlModifier},
                                      {Qt::Key_Z, Qt::ControlModifier},
                                      {Qt::Key_Y, Qt::ControlModifier},
                                      {Qt::Key_C, Qt::ControlModifier},
                                      {Qt::Key_X, Qt::ControlModifier},
                                      {Qt::Key_V, Qt::ControlModifier},
                                      {Qt::Key_Insert, Qt::ShiftModifier},
                                      {Qt::Key_G, Qt::ControlModifier},
                                      {Qt::Key_D, Qt::ControlModifier},
                                      {Qt::Key_S, Qt::ControlModifier},
                                      {Qt::Key_P, Qt::ControlModifier},
                                      {Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier},
                                      {Qt::Key_F10, Qt::ShiftModifier},
                                      {Qt::Key_Menu, Qt::NoModifier},
                                      {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}};
        const TKey& Key = OneOf(Keys);
        QWidget* Target = QApplication::focusWidget();
        if (Target == nullptr || Chance(20)) {
            // With no other window open, the main window is taken whatever the Chance call
            // returned.
            Target = Chance(70) || OtherWindows().isEmpty() ? Window.get() : OneOf(OtherWindows());
        }
        QTest::keyClick(Target, Key.Key, Key.Modifiers);
    }

    void ContextMenuOn(QWidget* Target) {
        const QPoint At = Inside(Target, Random);
        // The global position is mapped from the same local point, so both positions in the event
        // agree.
        QContextMenuEvent Event(Chance(80) ? QContextMenuEvent::Mouse : QContextMenuEvent::Keyboard, At,
                                Target->mapToGlobal(At));
        QApplication::sendEvent(Target, &Event);
    }

    void Drop(QWidget* Target) {
        // The data outlives all three events, since sendEvent delivers each one synchronously
        // before this function returns.
        const std::unique_ptr<QMimeData> Data = RandomDropData();
        const QPoint At = Inside(Target, Random);
        // Enter, move and drop follow the order of a real drag; the drop is sent even if the
        // target ignored the enter.
        QDragEnterEvent Enter(At, Qt::CopyAction, Data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Target, &Enter);
        QDragMoveEvent Move(At, Qt::CopyAction, Data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Target, &Move);
        QDropEvent Dropped(At, Qt::CopyAction, Data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Target, &Dropped);
    }

    void TriggerAnAction() {
        QList<QAction*> Actions = Window->actions();
        for (QWidget* Other : OtherWindows()) {
            Actions += Other->actions();
        }
        // Builds the result area's context menu at a random viewport point without showing it; the
        // unique_ptr deletes it after the trigger below.
        const std::unique_ptr<QMenu> Menu = ResultArea()->ContextMenu(Inside(ResultArea()->viewport(), Random));
        Actions += Menu->actions();
        // Separators and disabled entries are removed, because triggering them would do nothing.
        Actions.removeIf([](const QAction* A) { return A->isSeparator() || !A->isEnabled(); });
        if (!Actions.isEmpty()) {
            OneOf(Actions)->trigger();
        }
    }

    void EnterKnownSequence() {
        static const QList<QStringList> Sequences{{"1", "2", "4", "8", "10", "20", "40"},
                                                  {"1", "4", "9", "16", "25", "36", "49", "64"},
                                                  {"-2147483648", "2147483647", "-2147483648", "2147483647",
                                                   "-2147483648", "2147483647", "-2147483648", "2147483647"}};
        const QStringList& Values = OneOf(Sequences);
        for (int i = 0; i < 8; ++i) {
            // Values.value returns an empty string past the list's end, so with the seven powers
            // the eighth field is emptied.
            TestSupport::FieldOf(*Window, i)->setText(Values.value(i));
        }
    }

    // One random input.
    void Act() {
        // "Beenden" in the menu closes the window; the user starts it again.
        if (!Window->isVisible()) {
            Window->show();
        }
        // Cases share the 20 values by weight: keys get 3 in 20, typing, pasting and waiting 2
        // each, every other case 1.
        switch (Below(20)) {
            case 0:
            case 1:
                // The static_cast gives both branches of the conditional one type.
                QTest::keyClicks(Chance(80) ? static_cast<QWidget*>(AnyField()) : ResultArea(), RandomText(true));
                break;
            case 2:
            case 3:
            case 4:
                PressKey();
                break;
            case 5:
                QTest::mouseClick(TestSupport::ButtonOf(*Window, Chance(75) ? "bRechne" : "bMemoClear"),
                                  Qt::LeftButton);
                break;
            case 6: {
                QWidget* Target = AnyWidget();
                QTest::mouseClick(Target, Chance(85) ? Qt::LeftButton : Qt::MiddleButton, Qt::NoModifier,
                                  Inside(Target, Random));
                break;
            }
            case 7:
                ContextMenuOn(Chance(50) ? AnyWidget() : static_cast<QWidget*>(ResultArea()));
                break;
            case 8:
                FillClipboard(Chance(70) ? QClipboard::Clipboard : QClipboard::Selection);
                break;
            case 9:
            case 10: {
                // Focus is set first so the key combination reaches the chosen field or the result
                // area.
                QWidget* Target = Chance(60) ? static_cast<QWidget*>(AnyField()) : static_cast<QWidget*>(ResultArea());
                Target->setFocus();
                // The two Chance calls give four combinations of V or Insert with Control or
                // Shift.
                QTest::keyClick(Target, Chance(70) ? Qt::Key_V : Qt::Key_Insert,
                                Chance(70) ? Qt::ControlModifier : Qt::ShiftModifier);
                break;
            }
            case 11:
                // Drops on the result area go to its viewport, where the scroll area receives
                // mouse and drag events.
                Drop(Chance(60) ? static_cast<QWidget*>(AnyField()) : ResultArea()->viewport());
                break;
            case 12:
                TriggerAnAction();
                break;
            case 13:
                QTest::keyClick(Window.get(), Chance(60) ? Qt::Key_G : Qt::Key_D, Qt::ControlModifier);
                break;
            case 14: {
                QWidget* Target = Chance(50) || OtherWindows().isEmpty() ? Window.get() : OneOf(OtherWindows());
                // Widths range from 200 to 999 and heights from 100 to 699.
                Target->resize(200 + Below(800), 100 + Below(600));
                break;
            }
            case 15:
                EnterKnownSequence();
                break;
            case 16:
                if (!OtherWindows().isEmpty()) {
                    QWidget* Other = OneOf(OtherWindows());
                    Other->activateWindow();
                    // Key_C appears twice in the list, so it is chosen two times in three.
                    QTest::keyClick(Other, OneOf(QList<Qt::Key>{Qt::Key_C, Qt::Key_S, Qt::Key_C}), Qt::ControlModifier);
                }
                break;
            case 17:
                if (!OtherWindows().isEmpty() && Chance(30)) {
                    OneOf(OtherWindows())->close();
                } else {
                    Window->activateWindow();
                }
                break;
            default:
                // Waiting 1 ms lets the heartbeat and answer timers run without any input.
                QTest::qWait(1);
                break;
        }
    }

    // Answers whatever the inputs opened: a message box with OK or Escape, a menu by choosing an
    // entry or closing it, any other dialog by cancelling it.
    void Answer() {
        // Answer draws only from Answers, so however often this timer fires, Random stays in step
        // with the inputs.
        for (QWidget* Top : QApplication::topLevelWidgets()) {
            if (!Top->isVisible()) {
                continue;
            }
            if (auto* Box = qobject_cast<QMessageBox*>(Top)) {
                // An even draw clicks OK if the box has one; otherwise, or when there is no OK,
                // Escape closes it.
                if (Answers() % 2 == 0 && Box->button(QMessageBox::Ok) != nullptr) {
                    Box->button(QMessageBox::Ok)->click();
                } else {
                    QTest::keyClick(Box, Qt::Key_Escape);
                }
            } else if (auto* Menu = qobject_cast<QMenu*>(Top)) {
                QList<QAction*> Entries = Menu->actions();
                Entries.removeIf([](const QAction* A) { return A->isSeparator() || !A->isEnabled(); });
                // Escape is used when no entry is enabled, or on one draw in three.
                if (Entries.isEmpty() || Answers() % 3 == 0) {
                    QTest::keyClick(Menu, Qt::Key_Escape);
                } else {
                    QAction* Entry = Entries[static_cast<int>(Answers() % static_cast<std::uint64_t>(Entries.size()))];
                    // The click lands at the centre of the entry's rectangle inside the menu.
                    QTest::mouseClick(Menu, Qt::LeftButton, Qt::NoModifier, Menu->actionGeometry(Entry).center());
                }
            } else if (auto* Dialog = qobject_cast<QDialog*>(Top)) {
                Dialog->reject();
            }
        }
    }

    void AnswerEverything() {
        // Closes popups one by one, capped at 100 rounds so a popup that keeps returning cannot
        // hold the test.
        for (int i = 0; i < 100 && QApplication::activePopupWidget() != nullptr; ++i) {
            QApplication::activePopupWidget()->close();
        }
        for (QWidget* Top : QApplication::topLevelWidgets()) {
            if (auto* Dialog = qobject_cast<QDialog*>(Top); Dialog != nullptr && Dialog->isVisible()) {
                Dialog->reject();
            }
        }
        // Lets the closes and rejections take effect before the final check starts.
        QCoreApplication::processEvents();
    }

private slots:
    void survivesRandomInput() {
        const std::uint64_t Seed = FromEnvironment("ZELVANOR_MONKEY_SEED", DefaultSeed);
        const auto Events = static_cast<int>(FromEnvironment("ZELVANOR_MONKEY_EVENTS", DefaultEvents));
        std::fprintf(stderr, "monkey: seed %llu, %d inputs (replay with ZELVANOR_MONKEY_SEED=%llu)\n",
                     static_cast<unsigned long long>(Seed), Events, static_cast<unsigned long long>(Seed));
        Random.seed(Seed);
        Answers.seed(Seed + 1);
        // Declared before the window, so it is still alive when Window.reset destroys the window.
        const TestSupport::TAnalysisFaults Faults;
        Window = std::make_unique<TZelvanor2>();
        Window->show();
        // QVERIFY returns from the slot if the window is never exposed, before any inputs are
        // made.
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));

        // Declared before the watchdog so it outlives the watcher thread that reads it.
        std::atomic<int> Step = 0;
        TWatchdog Watchdog(Seed, Step);
        QTimer HeartBeat;
        connect(&HeartBeat, &QTimer::timeout, this, [&Watchdog] { Watchdog.HeartBeat(); });
        // The heartbeat runs only when some event loop turns, nested ones included, which is what
        // the watchdog measures.
        HeartBeat.start(50);
        QTimer Answerer;
        connect(&Answerer, &QTimer::timeout, this, &MonkeyTest::Answer);
        Answerer.start(15);

        // A box left open inside Act keeps Act from returning until Answer closes it; if it stays
        // open beyond Patience, the watchdog aborts.
        for (; Step < Events; ++Step) {
            Act();
            QCoreApplication::processEvents();
            Watchdog.InputDone();
        }

        // The answer timer stops first so nothing clicks at random during the check; whatever is
        // still open is then closed.
        Answerer.stop();
        AnswerEverything();
        Window->show();
        Window->activateWindow();
        for (int i = 0; i < 8; ++i) {
            // Seven values and an empty eighth field, the input whose result is SevenValueLine.
            TestSupport::FieldOf(*Window, i)
                ->setText(i < 7 ? QString::number(std::array{1, 2, 4, 8, 10, 20, 40}[i]) : QString());
        }
        // click() emits the button's signals directly, whatever size or position the random
        // resizes left behind.
        TestSupport::ButtonOf(*Window, "bRechne")->click();
        // On a mismatch the message gives the seed and the line actually shown.
        QVERIFY2(TestSupport::ResultAreaOf(*Window)->document()->lastBlock().text() == SevenValueLine,
                 qPrintable(QStringLiteral("wrong result after the inputs of seed %1: %2")
                                .arg(Seed)
                                .arg(TestSupport::ResultAreaOf(*Window)->document()->lastBlock().text())));
        // Fails if any input left an override cursor set.
        QVERIFY2(QApplication::overrideCursor() == nullptr, qPrintable(QStringLiteral("seed %1").arg(Seed)));
        // The window is destroyed while the watchdog still runs, so a destructor that hangs beyond
        // Patience also aborts.
        Window.reset();
    }
};

// Creates the QApplication and runs the private slots as tests.
QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
