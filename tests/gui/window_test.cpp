// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>
#include <QXmlStreamReader>
#include <QtTest>
#include <cerrno>
#include <cmath>
#include <functional>
#include <memory>

#include "calculator/Analysis.h"
#include "calculator/PolynomialText.h"
#include "calculator/RuleText.h"
#include "calculator/window/GermanQt.h"
#include "calculator/window/GraphPicture.h"
#include "calculator/window/SavePrompt.h"
#include "calculator/window/TDifferenceWindow.h"
#include "calculator/window/TFieldWidget.h"
#include "calculator/window/TGraphWindow.h"
#include "calculator/window/TResultArea.h"
#include "calculator/window/TZelvanor2.h"
#include "calculator/window/Worksheet.h"
#include "tests/gui/WindowLookup.h"

using Zelvanor2Impl1::TDifferenceWindow;
using Zelvanor2Impl1::TGraphFrame;
using Zelvanor2Impl1::TGraphWindow;
using Zelvanor2Impl1::TMarkerSet;
using Zelvanor2Impl1::TResultArea;
using Zelvanor2Impl1::TSavePrompt;
using Zelvanor2Impl1::TZelvanor2;

namespace {

// Eight values that alternate between the smallest and the largest 32-bit signed integer, the
// widest texts a field can hold. Several tests use them for the longest formula, for results that
// wrap over several lines and for axis labels that need powers of ten.
const QStringList FullRange{"-2147483648", "2147483647", "-2147483648", "2147483647",
                            "-2147483648", "2147483647", "-2147483648", "2147483647"};

// How a test pastes a text into a field.
enum TPasteWay { CtrlV, ShiftInsert, MenuEntry, Drop };
// How a test steps back and forth through the fields' history.
enum THistoryWay { CtrlShiftZ, CtrlY, ContextMenu };

// Sets the application's palette for as long as it lives.
class TPaletteGuard {
public:
    // Saves the current application palette before replacing it. The order matters: reading it
    // afterwards would save the new palette, and the destructor would then have nothing to
    // restore.
    explicit TPaletteGuard(const QPalette& Palette) : Saved(QApplication::palette()) {
        QApplication::setPalette(Palette);
    }
    // Copying is removed so that exactly one guard restores the saved palette.
    TPaletteGuard(const TPaletteGuard&) = delete;
    TPaletteGuard& operator=(const TPaletteGuard&) = delete;
    // Putting the saved palette back on destruction means a failing check that leaves the test
    // early still leaves later tests with the palette they started with.
    ~TPaletteGuard() { QApplication::setPalette(Saved); }

private:
    QPalette Saved;
};

// Only the six roles set here are dark backgrounds with white text; every other role keeps its
// value from a default-constructed QPalette. That is enough for the window's look to report Dark
// and for the fields' text colours to be checked.
QPalette DarkPalette() {
    QPalette Dark;
    Dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    Dark.setColor(QPalette::WindowText, Qt::white);
    Dark.setColor(QPalette::Base, QColor(0x30, 0x30, 0x30));
    Dark.setColor(QPalette::Text, Qt::white);
    Dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    Dark.setColor(QPalette::ButtonText, Qt::white);
    return Dark;
}

// The text of a PDF file, as pdftotext reads it, its lines joined by blanks.
QString PdfText(const QString& Path) {
    // pdftotext is run as an outside program, so the test needs it on the path; the final argument
    // "-" makes it write the text to standard output.
    QProcess Reader;
    Reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-enc"), QStringLiteral("UTF-8"), Path, QStringLiteral("-")});
    // After twenty seconds, or when the program could not be started, the result is an empty
    // string, so the caller's contains checks fail instead of waiting forever.
    if (!Reader.waitForFinished(20000)) {
        return {};
    }
    // simplified() turns every run of whitespace, line breaks included, into one blank. That is
    // why callers can split the result on single blanks and look for whole words.
    return QString::fromUtf8(Reader.readAllStandardOutput()).simplified();
}

// The number of pages of a PDF file, as pdfinfo counts them.
int PdfPages(const QString& Path) {
    // pdfinfo prints a "Pages:" line; the same twenty-second limit applies, and a timeout gives 0
    // pages.
    QProcess Info;
    Info.start(QStringLiteral("pdfinfo"), {Path});
    if (!Info.waitForFinished(20000)) {
        return 0;
    }
    // Without a "Pages:" line the capture is empty and toInt() gives 0, so a failed or unreadable
    // file never counts as one page.
    const QRegularExpression Pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return Pages.match(QString::fromUtf8(Info.readAllStandardOutput())).captured(1).toInt();
}

// The step between neighbouring labels is 1, 2 or 5 times a power of ten.
bool IsNiceStep(double Step) {
    // Divides by the power of ten just below the step to get its leading figure. For example,
    // 0.002 has log10 of about -2.7, the floor is -3, and 0.002 / 0.001 gives 2; 50 gives 5.
    // Rounding in log10 can floor one too low for an exact power of ten, which leaves a leading
    // figure near 10, so 10 is also accepted, with a wider tolerance because that figure is ten
    // times larger.
    const double Leading = Step / std::pow(10.0, std::floor(std::log10(Step)));
    return std::abs(Leading - 1) < 1e-9 || std::abs(Leading - 2) < 1e-9 || std::abs(Leading - 5) < 1e-9 ||
           std::abs(Leading - 10) < 1e-8;
}

// The result of the start-up texts 1, 2, 4, 8, 10, 20 with 40 typed into the seventh field, which
// several tests reach by different ways of entering and calculating.
const QString SevenValueLine =
    QStringLiteral("F(X) = -41/720*X^6 +65/48*X^5 -1807/144*X^4 +921/16*X^3 -24461/180*X^2 +1867/12*X -65");
// The result of 1, 1, 2, 3, 5, 8, 13.
const QString FibonacciLine =
    QStringLiteral("F(X) = +1/144*X^6 -41/240*X^5 +241/144*X^4 -395/48*X^3 +1535/72*X^2 -133/5*X +13");

// The window's own entries of the result area's context menu, exactly, access keys and all.
const QStringList OwnEntries{"&Graph anzeigen",     "&Differenzen anzeigen", "&Formel kopieren",
                             "Als La&TeX kopieren", "Dr&ucken \u2026",       "Als &PDF speichern \u2026"};
// Qt's standard entries of an editable text's context menu in German, without access keys and
// shortcuts; "" is a separator.
const QStringList GermanStandardEntries{
    "R\u00fcckg\u00e4ngig", "Wiederherstellen", "", "Ausschneiden",        "Kopieren",
    "Einf\u00fcgen",        "L\u00f6schen",     "", "Alles ausw\u00e4hlen"};

// An entry's text as it reads: without the access key's marker and the shortcut.
QString Readable(const QAction* Entry) {
    // A separator has no text of its own; returning an empty string lets it match the "" items of
    // GermanStandardEntries.
    if (Entry->isSeparator()) {
        return {};
    }
    // The part before the first tab drops the shortcut, and removing '&' drops the access-key
    // marker. For example, "&Kopieren\tStrg+C" becomes "Kopieren".
    return Entry->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

// Keeps the menu's order and one item per action, separators included, so a whole menu compares to
// one list.
QStringList Readable(const QList<QAction*>& Entries) {
    QStringList Texts;
    for (const QAction* Entry : Entries) {
        Texts.append(Readable(Entry));
    }
    return Texts;
}

// The widget's edge, Width pixels wide, with everything inside it painted over.
QImage EdgeOf(QWidget& Widget, int Width) {
    // The grab is taken with the widget's current focus state. The rectangle painted black covers
    // everything but the border: a 100 by 50 widget with Width 3 keeps the outer 3 pixels and
    // blackens the inner 94 by 44. Two grabs then differ only where the edge differs.
    QImage Picture = Widget.grab().toImage();
    QPainter Painter(&Picture);
    Painter.fillRect(QRect(QPoint(0, 0), Widget.size()).adjusted(Width, Width, -Width, -Width), Qt::black);
    return Picture;
}

// Tells whether the window it watches was activated since it was last reset.
class TActivationWatch : public QObject {
public:
    // Set by the filter, never cleared by it; a caller that reuses the watch assigns false itself.
    bool Activated = false;

protected:
    // Returns the base class's answer, so the activation event is only observed and still reaches
    // the watched window.
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::WindowActivate) {
            Activated = true;
        }
        return QObject::eventFilter(Watched, Event);
    }
};

}  // namespace

// Each test function gets a new main window from init() and loses it in cleanup(), so every test
// starts from the start-up texts, an empty result area and an empty history.
class WindowTest : public QObject {
    Q_OBJECT

private:
    // Owns the main window. The graph and difference windows are looked up among its children, so
    // destroying it in cleanup() also takes them away.
    std::unique_ptr<TZelvanor2> Window;

    // What the context menu that Open opens showed: its entries as they read and where it opened.
    // Open may run the menu in an event loop of its own or only pop it up; either way the menu is
    // closed.
    struct TOpenedMenu {
        // The entries as Readable() gives them, separators as empty strings.
        QStringList Entries;
        // The menu's position in global coordinates, taken when it was first seen.
        QPoint Where;
        // Stays false when no popup menu came up, which is how a test checks that a key does not
        // open a menu.
        bool Opened = false;
    };
    // A 10 ms timer runs Look inside any event loop that Open enters, for example a menu's own
    // exec loop; closing the menu ends that loop so Open can return. The call to Look after Open
    // catches a menu that was only popped up. Only the first menu seen is recorded. The timer is a
    // local object, so it is stopped and destroyed before the function returns.
    TOpenedMenu MenuOpenedBy(const std::function<void()>& Open) {
        TOpenedMenu Seen;
        const auto Look = [&Seen] {
            if (auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()); Menu != nullptr && !Seen.Opened) {
                Seen = {Readable(Menu->actions()), Menu->pos(), true};
                // Closing here is what lets a blocking Open return; it also keeps the menu from
                // being seen again by a later helper.
                Menu->close();
            }
        };
        QTimer Poll;
        Poll.setInterval(10);
        connect(&Poll, &QTimer::timeout, this, Look);
        Poll.start();
        Open();
        // Needed for menus shown without their own event loop: by now Open has returned, but the
        // popup is still open.
        Look();
        Poll.stop();
        return Seen;
    }

    // Index is 0-based, while the window's texts count fields from 1: Field(6) is "Feld Nr. 7".
    QLineEdit* Field(int Index) const { return TestSupport::FieldOf(*Window, Index); }
    QPushButton* Button(const char* Name) const { return TestSupport::ButtonOf(*Window, Name); }
    QTextEdit* Result() const { return TestSupport::ResultAreaOf(*Window); }

    // Always writes all eight fields; positions past the end of Texts are emptied. For example,
    // seven texts leave the eighth field empty, which the tests use for seven-value calculations.
    void SetFields(const QStringList& Texts) {
        for (int i = 0; i < 8; ++i) {
            Field(i)->setText(i < Texts.size() ? Texts[i] : QString());
        }
    }

    // Found by object name; the tests also rely on this name for Shift+F10 and for the tooltip
    // test.
    TResultArea* ResultArea() const { return Window->findChild<TResultArea*>(QStringLiteral("reErgebnis")); }
    QAction* Action(const char* Name) const { return TestSupport::ActionOf(*Window, Name); }
    // nullptr until a graph has first been opened. Once made, it is a child of the main window
    // that can be hidden rather than destroyed, which is why callers check visibility too.
    TGraphWindow* Graph() const { return Window->findChild<TGraphWindow*>(); }
    bool GraphShown() const { return Graph() != nullptr && Graph()->isVisible(); }
    TDifferenceWindow* Differences() const { return Window->findChild<TDifferenceWindow*>(); }
    bool DifferencesShown() const { return Differences() != nullptr && Differences()->isVisible(); }
    // Assumes an open graph; there is no null check.
    QString NextValueText() const { return Graph()->findChild<QLabel*>(QStringLiteral("naechsterWert"))->text(); }
    QWidget* GraphView() const { return Graph()->findChild<QWidget*>(QStringLiteral("graph")); }
    // The layout of the graph as it is drawn on screen: its area, the title lines, the plot
    // rectangle, the legend and the marker positions.
    TGraphFrame Frame() const { return Graph()->ScreenFrame(); }
    // The painter's markers of one kind, by their name.
    const TMarkerSet* Set(const char* Id) const {
        // A linear search by Id that returns nullptr when the kind is absent;
        // theSimplerRuleInTheGraph uses the nullptr case to check that no rule marker is drawn.
        for (const TMarkerSet& Candidate : Graph()->Content()->Data.Markers) {
            if (Candidate.Id == Id) {
                return &Candidate;
            }
        }
        return nullptr;
    }
    // Where Set's markers are in the graph on screen.
    QList<QPointF> PlacesOf(const char* Id) const {
        // Relies on the frame keeping marker positions in the same order as the data's marker
        // sets: the index of the set with this Id picks its positions. An Id that is absent, or an
        // index the frame lacks, gives an empty list.
        const auto& Markers = Graph()->Content()->Data.Markers;
        for (std::size_t i = 0; i < Markers.size(); ++i) {
            if (Markers[i].Id == Id) {
                return Frame().Markers.value(qsizetype(i));
            }
        }
        return {};
    }
    static QList<QPointF> PointsOf(const TMarkerSet& Set) {
        QList<QPointF> Points;
        for (const auto& Point : Set.Points) {
            Points.append(QPointF(Point.X, Point.Y));
        }
        return Points;
    }
    // The last block is the last line of the result area, that is, the formula line of the newest
    // result.
    QString LastResultLine() const { return Result()->document()->lastBlock().text(); }
    // The formula as the graph's title writes it: the school notation of the newest result.
    QString SchoolFormula() const {
        // Formats the graph's current calculation again with FormatSchool, so the title can be
        // compared with the library's own notation rather than with a copied literal.
        const Zelvanor2Impl1::TCalculation& Calculation = Graph()->Shown()->Calculation;
        return QString::fromStdString(Zelvanor2Impl1::FormatSchool(Calculation.Coefficients, Calculation.N));
    }
    // The tooltip that the pointer at Place of the graph shows; empty if none.
    QString ToolTipAt(const QPointF& Place) const {
        // Hiding an earlier tooltip first keeps a tip left over from another place from passing
        // the isVisible check.
        QToolTip::hideText();
        // The position is in the view's own coordinates and the global one is mapped from it, as a
        // real pointer would report both.
        QHelpEvent Event(QEvent::ToolTip, Place.toPoint(), GraphView()->mapToGlobal(Place.toPoint()));
        QApplication::sendEvent(GraphView(), &Event);
        // Only an accepted event with a visible tip counts, so a place with no marker gives an
        // empty string.
        return Event.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    // A view's window: the graph or the difference scheme, by its entry's name.
    QWidget* ViewOf(const QString& Entry) const {
        // Any name other than "aGraph" picks the difference window.
        return Entry == QLatin1String("aGraph") ? static_cast<QWidget*>(Graph()) : Differences();
    }
    // The size in pixels of copied and saved raster pictures: the base picture size times its
    // scale. The SVG's viewBox uses the base size without the scale.
    static QSize PictureSize() { return Zelvanor2Impl1::PictureSize() * Zelvanor2Impl1::PictureScale; }
    // The same label carries both the paste notes and the notes about missing results.
    QLabel* PasteNote() const { return Window->findChild<QLabel*>(QStringLiteral("hinweis")); }
    QStringList FieldTexts() const {
        QStringList Texts;
        for (int i = 0; i < 8; ++i) {
            Texts.append(Field(i)->text());
        }
        return Texts;
    }

    // The first visible top-level QMenu, or nullptr; used for menus that are popped up without an
    // event loop of their own.
    static QMenu* OpenMenu() {
        for (QWidget* Candidate : QApplication::topLevelWidgets()) {
            if (auto* Menu = qobject_cast<QMenu*>(Candidate); Menu != nullptr && Menu->isVisible()) {
                return Menu;
            }
        }
        return nullptr;
    }

    // Focus and a cursor at the end without a selection make every way insert at the same place;
    // the "one number inserts at the cursor" row relies on this when it turns "1" into "15".
    void Paste(QLineEdit* Target, const QString& Text, TPasteWay Way) {
        Target->setFocus();
        Target->end(false);
        // The keyboard and menu ways read the clipboard; the drop way carries its text in its own
        // mime data, so the clipboard does not matter there.
        QGuiApplication::clipboard()->setText(Text);
        switch (Way) {
            case CtrlV:
                QTest::keyClick(Target, Qt::Key_V, Qt::ControlModifier);
                break;
            case ShiftInsert:
                QTest::keyClick(Target, Qt::Key_Insert, Qt::ShiftModifier);
                break;
            case MenuEntry: {
                // The code expects the menu to still be open after the event returns, so the
                // field's menu must be popped up rather than run in a loop of its own.
                QContextMenuEvent Event(QContextMenuEvent::Mouse, QPoint(5, 5), Target->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(Target, &Event);
                QMenu* Menu = OpenMenu();
                // A failed check here ends only this helper; the calling test goes on, with its
                // failure already recorded.
                QVERIFY(Menu != nullptr);
                // The standard entries: undo, redo, a separator, cut, copy, paste.
                QAction* Entry = Menu->actions().value(5);
                // value() gives nullptr past the end, so a shorter menu fails the check instead of
                // crashing.
                QVERIFY(Entry != nullptr);
                Entry->trigger();
                // Closing the menu afterwards leaves no open menu for the next OpenMenu() to find.
                Menu->close();
                break;
            }
            case Drop: {
                // The mime data lives on the stack, and both events point to it, so it must
                // outlive both sendEvent calls.
                QMimeData Data;
                Data.setText(Text);
                const QPoint At = Target->rect().center();
                // Enter comes first because a widget normally accepts a drop only after it has
                // accepted the drag's entry.
                QDragEnterEvent Enter(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(Target, &Enter);
                QDropEvent Dropped(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(Target, &Dropped);
                // An unaccepted drop would leave the fields unchanged, so this check points at the
                // drop itself rather than at the comparison of texts that follows.
                QVERIFY(Dropped.isAccepted());
                break;
            }
        }
    }

    // Opens the field's context menu and returns its entry that reads Text; the menu stays open.
    QAction* FieldMenuEntry(QLineEdit* In, const QString& Text) {
        // Opens the menu at (5, 5) inside the field. On success the menu is left open for the
        // caller to trigger an entry and close it; when no entry reads Text, it is also left open.
        QContextMenuEvent Event(QContextMenuEvent::Mouse, QPoint(5, 5), In->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(In, &Event);
        QMenu* Menu = OpenMenu();
        if (Menu == nullptr) {
            return nullptr;
        }
        for (QAction* Entry : Menu->actions()) {
            if (Readable(Entry) == Text) {
                return Entry;
            }
        }
        // Reached with the menu still open, so callers that get nullptr close it themselves, as
        // FieldMenuEntryEnabled does.
        return nullptr;
    }

    // Whether the entry Text of the field's context menu is enabled; false if there is none.
    bool FieldMenuEntryEnabled(QLineEdit* In, const QString& Text) {
        // Always closes the menu it opened, whether or not the entry was found, so history tests
        // can ask again and again without piling up menus.
        QAction* Entry = FieldMenuEntry(In, Text);
        const bool Enabled = Entry != nullptr && Entry->isEnabled();
        if (QMenu* Menu = OpenMenu()) {
            Menu->close();
        }
        return Enabled;
    }

    // One step back or forth through the fields' history, from field In.
    void StepHistory(QLineEdit* In, THistoryWay Way, bool Back) {
        // Focus must be in the field, because the keyboard shortcuts act on the focused widget.
        In->setFocus();
        switch (Way) {
            case CtrlShiftZ:
                // Back is Ctrl+Z in both keyboard ways; forth is Ctrl+Shift+Z here and Ctrl+Y in
                // the next case.
                QTest::keyClick(In, Qt::Key_Z, Back ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
                break;
            case CtrlY:
                QTest::keyClick(In, Back ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
                break;
            case ContextMenu: {
                // Finds the entry by its German text, so this way also depends on the German Qt
                // texts installed in initTestCase.
                QAction* Entry = FieldMenuEntry(
                    In, Back ? QStringLiteral("R\u00fcckg\u00e4ngig") : QStringLiteral("Wiederherstellen"));
                QVERIFY(Entry != nullptr);
                Entry->trigger();
                // OpenMenu() is not checked for nullptr: the entry was found, so its menu was open
                // a moment ago.
                OpenMenu()->close();
                break;
            }
        }
    }

    // The graph may be shown after the trigger returns, so QTRY_VERIFY waits for it.
    void OpenGraphOf(const QStringList& Fields) {
        Calculate(Fields);
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
    }

    // A null string from ClickAndAnswerMessage means that no message box came up, that is, the
    // calculation succeeded.
    void Calculate(const QStringList& Texts) {
        SetFields(Texts);
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
    }

    // Same search as OpenMenu(), for a visible top-level QMessageBox.
    static QMessageBox* OpenMessage() {
        for (QWidget* Candidate : QApplication::topLevelWidgets()) {
            if (auto* Box = qobject_cast<QMessageBox*>(Candidate); Box != nullptr && Box->isVisible()) {
                return Box;
            }
        }
        return nullptr;
    }

    // Clicks the button and answers the modal message box that it opens with OK, the way a user
    // would; returns the box's text, or a null string when no box came up.
    QString ClickAndAnswerMessage(QPushButton* Target) {
        // Stays null when no box came up, which callers tell apart from a box's text.
        QString Text;
        QTimer Poll;
        Poll.setInterval(10);
        // The click below blocks while the modal box runs its own event loop; this timer fires
        // inside that loop, reads the text and clicks OK, which ends the loop and lets the click
        // return.
        connect(&Poll, &QTimer::timeout, this, [&] {
            if (QMessageBox* Box = OpenMessage()) {
                // Stopping first keeps the timer from answering a box twice if more events arrive
                // before it closes.
                Poll.stop();
                Text = Box->text();
                QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton);
            }
        });
        Poll.start();
        QTest::mouseClick(Target, Qt::LeftButton);
        // Stops the timer for the case where no box came up and the click returned by itself.
        Poll.stop();
        return Text;
    }

private slots:
    // Runs once before every test; the German texts of Qt's standard menu entries and of the file
    // dialog depend on it.
    void initTestCase() { QVERIFY(Zelvanor2Impl1::InstallGermanQtTexts(*QCoreApplication::instance())); }

    // The window must be active before a test starts, because key clicks and focus checks go to
    // the focused widget of the active window.
    void init() {
        Window = std::make_unique<TZelvanor2>();
        Window->show();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    }

    void cleanup() { Window.reset(); }

    // At 448 by 178 the fields sit at x = 20 + 40 * i, so the eighth ends at 339, Clear starts at
    // 350 and Rechne at 390. The focus starts in the seventh field, the first empty one.
    void startUp() {
        QCOMPARE(Window->windowTitle(), QStringLiteral("Zelvanor2"));
        QCOMPARE(Window->size(), QSize(448, 178));
        const QStringList Expected{"1", "2", "4", "8", "10", "20", "", ""};
        for (int i = 0; i < 8; ++i) {
            QLineEdit* E = Field(i);
            QVERIFY(E);
            QCOMPARE(E->text(), Expected[i]);
            QCOMPARE(E->geometry(), QRect(20 + 40 * i, 20, 40, 20));
            QCOMPARE(E->accessibleName(), QStringLiteral("Feld Nr. %1").arg(i + 1));
            // Only the two continuation fields, index 6 and 7, have a yellow background.
            QCOMPARE(E->palette().color(QPalette::Base) == QColor(Qt::yellow), i >= 6);
        }
        QCOMPARE(Button("bMemoClear")->text(), QStringLiteral("Clear"));
        QCOMPARE(Button("bMemoClear")->geometry(), QRect(350, 20, 40, 20));
        QCOMPARE(Button("bRechne")->text(), QStringLiteral("Rechne"));
        QCOMPARE(Button("bRechne")->geometry(), QRect(390, 20, 40, 20));
        QCOMPARE(Result()->geometry(), QRect(20, 56, 410, 113));
        for (QPushButton* B : {Button("bMemoClear"), Button("bRechne")}) {
            // Each button text must leave at least 4 pixels of the button's width free, so the
            // German texts are not cut.
            QVERIFY2(B->fontMetrics().horizontalAdvance(B->text()) < B->width() - 4, qPrintable(B->text()));
        }
        QVERIFY(Result()->toPlainText().isEmpty());
        // The result area is editable: linesArePlainText puts HTML into it, and tabOrder checks
        // that Tab does not type into it.
        QVERIFY(!Result()->isReadOnly());
        QCOMPARE(QApplication::focusWidget(), Field(6));
    }

    // Tab goes from the seventh field to the eighth, then from Clear to Rechne, the result area
    // and the first two fields, so from the result area it wraps round to the first field.
    void tabOrder() {
        QTest::keyClick(Field(6), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Field(7));
        Button("bMemoClear")->setFocus();
        const QList<QWidget*> Expected{Button("bRechne"), Result(), Field(0), Field(1)};
        for (QWidget* Next : Expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Next);
        }
        QVERIFY(Result()->toPlainText().isEmpty());  // Tab in the result area inserted nothing
    }

    // The expected texts are compared exactly, blanks and signs included; all seven zeros give
    // "F(X) = 0".
    void rechne_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<QString>("Polynomial");
        QTest::newRow("eight") << QStringList{"1", "2", "4", "8", "10", "20", "40", "80"}
                               << QStringLiteral(
                                      "F(X) = +79/5040*X^7 -119/240*X^6 +4609/720*X^5 -2077/48*X^4 "
                                      "+58919/360*X^3 -5126/15*X^2 +37844/105*X -144");
        QTest::newRow("zeros") << QStringList{"0", "0", "0", "0", "0", "0", "0"} << QStringLiteral("F(X) = 0");
        QTest::newRow("square plus three")
            << QStringList{"4", "7", "12", "19", "28", "39", "52"} << QStringLiteral("F(X) = +1*X^2+3");
    }

    // After a successful calculation no override cursor is left, so any waiting cursor the
    // calculation sets is taken back.
    void rechne() {
        QFETCH(QStringList, Fields);
        QFETCH(QString, Polynomial);
        SetFields(Fields);
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
        QCOMPARE(Result()->toPlainText(), QStringLiteral("Ergebnis:\n") + Polynomial);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // At start the focus is in the seventh field, so typing "40" fills it. A second calculation,
    // started with Return in the eighth field, adds its "Ergebnis:" block after the first one
    // rather than replacing it.
    void typedValueAndSecondCalculation() {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("40"));
        QTest::mouseClick(Button("bRechne"), Qt::LeftButton);
        QCOMPARE(Result()->toPlainText(), QStringLiteral("Ergebnis:\n") + SevenValueLine);
        SetFields({"1", "4", "9", "16", "25", "36", "49", "64"});
        QTest::keyClick(Field(7), Qt::Key_Return);
        QCOMPARE(Result()->toPlainText(),
                 QStringLiteral("Ergebnis:\n%1\nErgebnis:\nF(X) = +1*X^2").arg(SevenValueLine));
    }

    // FocusField is a 0-based index, while the messages count fields from 1. The second row shows
    // that the first empty field is named even when a later field is filled; "1O" holds the letter
    // O; markup is taken as text and is therefore no whole number.
    void message_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<QString>("Message");
        QTest::addColumn<int>("FocusField");
        QTest::newRow("start-up texts") << QStringList{"1", "2", "4", "8", "10", "20"}
                                        << QStringLiteral("Feld Nr. 7 ist leer!") << 6;
        QTest::newRow("third empty, eighth filled")
            << QStringList{"1", "2", "", "8", "10", "20", "", "80"} << QStringLiteral("Feld Nr. 3 ist leer!") << 2;
        QTest::newRow("letter") << QStringList{"1", "2", "4", "8", "1O", "20", "40"}
                                << QStringLiteral("Ganze Zahl eingeben!") << 4;
        QTest::newRow("markup is text") << QStringList{"1", "2", "4", "8", "10", "20", "<b>40</b>"}
                                        << QStringLiteral("Ganze Zahl eingeben!") << 6;
    }

    // After a message the result area keeps its earlier text unchanged, and the focus is on the
    // field the message named.
    void message() {
        QFETCH(QStringList, Fields);
        QFETCH(QString, Message);
        QFETCH(int, FocusField);
        SetFields(Fields);
        Result()->setPlainText(QStringLiteral("earlier"));
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), Message);
        QCOMPARE(Window->focusWidget(), Field(FocusField));
        // Back in the window, the focus is in the field the message named, not in the seventh.
        Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
        QCOMPARE(QApplication::focusWidget(), Field(FocusField));
        QCOMPARE(Result()->toPlainText(), QStringLiteral("earlier"));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // Switching to another window and back keeps the focus in the field where it was, here the
    // third one.
    void focusStaysAfterReactivation() {
        Field(2)->setFocus();
        QWidget Other;
        Other.show();
        Other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Other));
        Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
        QCOMPARE(QApplication::focusWidget(), Field(2));
    }

    // Clear empties the result area and only the two yellow fields; the first six keep their
    // texts, even a changed "5".
    void clear() {
        SetFields({"5", "2", "4", "8", "10", "20", "40", "80"});
        QTest::mouseClick(Button("bRechne"), Qt::LeftButton);
        QVERIFY(!Result()->toPlainText().isEmpty());
        QTest::mouseClick(Button("bMemoClear"), Qt::LeftButton);
        QVERIFY(Result()->toPlainText().isEmpty());
        const QStringList Expected{"5", "2", "4", "8", "10", "20", "", ""};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(Field(i)->text(), Expected[i]);
        }
    }

    // AddResultLine adds its text as plain text on a line of its own: the markup shows as written,
    // and the bold format of the typed HTML does not carry over to the new line.
    void linesArePlainText() {
        Result()->setHtml(QStringLiteral("<b>typed</b>"));
        Window->AddResultLine("<i>not markup</i> & more");
        QCOMPARE(Result()->toPlainText(), QStringLiteral("typed\n<i>not markup</i> & more"));
        QTextCursor Cursor(Result()->document());
        Cursor.movePosition(QTextCursor::End);
        QVERIFY(!Cursor.charFormat().font().bold());
    }

    // FullRange gives the longest formula; the result must wrap at the widget's width while
    // staying one line of text.
    void longResultsWrapAsDisplayOnly() {
        Calculate(FullRange);
        QCOMPARE(Result()->lineWrapMode(), QTextEdit::WidgetWidth);
        // Still one line of text per result line, however many lines it takes on the screen.
        const QStringList Lines = Result()->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(Lines.size(), 2);
        QVERIFY(Lines[1].startsWith(QStringLiteral("F(X) = +1145324612/21*X^7 -1717986918*X^6 ")));
        QTextLayout* Layout = Result()->document()->lastBlock().layout();
        QVERIFY(Layout->lineCount() >= 3);
        // Wrapping at the widget's width leaves nothing to scroll sideways.
        QCOMPARE(Result()->horizontalScrollBar()->maximum(), 0);
        // Readable at the starting size: every line is in view.
        QCOMPARE(Result()->verticalScrollBar()->maximum(), 0);
        // The lines break at the blanks between terms.
        for (int i = 0; i + 1 < Layout->lineCount(); ++i) {
            const QTextLine Line = Layout->lineAt(i);
            // The last character of each screen line except the last is a blank, so no term is
            // split across lines.
            QCOMPARE(Lines[1].at(Line.textStart() + Line.textLength() - 1), QLatin1Char(' '));
        }
        // Widening the window must need fewer screen lines; QTRY_VERIFY waits for the layout that
        // follows the resize.
        const int Narrow = Layout->lineCount();
        Window->resize(900, 300);
        QTRY_VERIFY(Result()->document()->lastBlock().layout()->lineCount() < Narrow);
        // Copying the whole area gives exactly its plain text, without line breaks added by the
        // wrapping.
        Result()->selectAll();
        Result()->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), Result()->toPlainText());
    }

    // The four result actions start disabled; Ctrl+G makes no graph at all, and a calculation that
    // ends in a message keeps them disabled.
    void graphAndCopyNeedAResult() {
        for (const char* Name : {"aGraph", "aDifferenzen", "aFormelKopieren", "aLatexKopieren"}) {
            QVERIFY(!Action(Name)->isEnabled());
        }
        QTest::keyClick(Field(6), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(Graph() == nullptr);
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QStringLiteral("Feld Nr. 7 ist leer!"));
        // The menu belongs to the test through the unique_ptr, and it is made before any result
        // exists.
        const std::unique_ptr<QMenu> Menu = ResultArea()->ContextMenu(QPoint(5, 5));
        const QList<QAction*> Entries = Menu->actions();
        QCOMPARE(Entries.value(0)->text(), QStringLiteral("&Graph anzeigen"));
        QCOMPARE(Entries.value(1)->text(), QStringLiteral("&Differenzen anzeigen"));
        QCOMPARE(Entries.value(2)->text(), QStringLiteral("&Formel kopieren"));
        QCOMPARE(Entries.value(3)->text(), QStringLiteral("Als La&TeX kopieren"));
        QCOMPARE(Entries.value(4)->text(), QStringLiteral("Dr&ucken \u2026"));
        QCOMPARE(Entries.value(5)->text(), QStringLiteral("Als &PDF speichern \u2026"));
        QVERIFY(Entries.value(6)->isSeparator());
        QVERIFY(Entries.size() > 7);  // the standard entries follow
        // The menu made before the result shows its first four entries enabled after it, so they
        // follow the window's state rather than a copy taken when the menu was made.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!Entries[i]->isEnabled());
        }
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        for (int i = 0; i < 4; ++i) {
            QVERIFY(Entries[i]->isEnabled());
        }
    }

    // With seven values the polynomial gives F(8) = 1, with eight values F(9) = 291. The open
    // graph follows each new result; its accessible description is the last result line, "; " and
    // the next-value text.
    void graphFollowsTheNewestResult() {
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        QTest::keyClick(Field(6), Qt::Key_G, Qt::ControlModifier);
        QTRY_VERIFY(GraphShown());
        QCOMPARE(Graph()->windowTitle(), QStringLiteral("Zelvanor2 \u2013 Graph"));
        QCOMPARE(NextValueText(), QStringLiteral("N\u00e4chster Wert: F(8) = 1"));
        QCOMPARE(Graph()->findChild<QLabel*>(QStringLiteral("naechsterWert"))->accessibleName(), NextValueText());
        QCOMPARE(GraphView()->accessibleName(), QStringLiteral("Graph"));
        Calculate({"1", "2", "4", "8", "10", "20", "40", "80"});
        QCOMPARE(NextValueText(), QStringLiteral("N\u00e4chster Wert: F(9) = 291"));
        QCOMPARE(QAccessible::queryAccessibleInterface(GraphView())->text(QAccessible::Description),
                 LastResultLine() + QStringLiteral("; N\u00e4chster Wert: F(9) = 291"));
        // A message leaves the graph as it was.
        SetFields({"1", "2", "4", "8", "10", "20", "x", "80"});
        // The message leaves the graph showing the previous result, 291.
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QStringLiteral("Ganze Zahl eingeben!"));
        QCOMPARE(NextValueText(), QStringLiteral("N\u00e4chster Wert: F(9) = 291"));
        Graph()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Graph()));
        // Escape in the active graph window hides it.
        QTest::keyClick(Graph(), Qt::Key_Escape);
        QVERIFY(!GraphShown());
        // Closed, it shows the newest result when it is opened again, here from the menu.
        Calculate({"1", "4", "9", "16", "25", "36", "49", "64"});
        // The temporary menu lives until the end of the statement, long enough for the trigger to
        // run; 1, 4, ..., 64 then gives F(9) = 81.
        ResultArea()->ContextMenu(QPoint(5, 5))->actions().value(0)->trigger();
        QTRY_VERIFY(GraphShown());
        QCOMPARE(NextValueText(), QStringLiteral("N\u00e4chster Wert: F(9) = 81"));
    }

    // Closing the main window also hides an open graph.
    void closingTheMainWindowClosesTheGraph() {
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
        Window->close();
        QVERIFY(!Window->isVisible());
        QVERIFY(!GraphShown());
    }

    // For the constant row every value is 5, so F(8) = 5. For FullRange the polynomial goes far
    // past the 32-bit range, while the simpler rule of alternating values gives -2147483648; the
    // line names both.
    void graphData_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<QString>("Next");
        QTest::newRow("seven") << QStringList{"1", "2", "4", "8", "10", "20", "40"} << QStringLiteral("F(8) = 1");
        QTest::newRow("eight") << QStringList{"1", "2", "4", "8", "10", "20", "40", "80"}
                               << QStringLiteral("F(9) = 291");
        QTest::newRow("constant") << QStringList{"5", "5", "5", "5", "5", "5", "5"} << QStringLiteral("F(8) = 5");
        // The alternating values go on by a simpler rule, whose next value the line names too.
        QTest::newRow("full range") << FullRange << QStringLiteral("F(9) = 547608330112 (nach der Regel: -2147483648)");
    }

    // The first six values are drawn as "werte", the values of the yellow fields as "fortsetzung"
    // in yellow, and the next value as a single hollow "naechster" marker at N + 1.
    void graphData() {
        QFETCH(QStringList, Fields);
        QFETCH(QString, Next);
        Calculate(Fields);
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
        // N is 7 or 8, the number of values given, so the next value lies at X = N + 1.
        const int N = static_cast<int>(Fields.size());
        QCOMPARE(NextValueText(), QStringLiteral("N\u00e4chster Wert: ") + Next);
        // The title is the formula in school notation, its lines as wide as the graph.
        QCOMPARE(Frame().TitleLines.join(QLatin1Char(' ')), SchoolFormula());
        QVERIFY(SchoolFormula().startsWith(QStringLiteral("F(X) = ")));
        // A screen reader reads the formula and the next value.
        QCOMPARE(QAccessible::queryAccessibleInterface(GraphView())->text(QAccessible::Description),
                 LastResultLine() + QStringLiteral("; N\u00e4chster Wert: ") + Next);

        // The markers sit exactly at the given values; the yellow fields' values are marked apart.
        QList<QPointF> Given;
        QList<QPointF> Chosen;
        for (int i = 0; i < N; ++i) {
            (i < 6 ? Given : Chosen).append(QPointF(i + 1, Fields[i].toDouble()));
        }
        QCOMPARE(PointsOf(*Set("werte")), Given);
        QCOMPARE(PointsOf(*Set("fortsetzung")), Chosen);
        QCOMPARE(QColor::fromRgb(QRgb(Set("fortsetzung")->Fill.value())), QColor(Qt::yellow));
        const QList<QPointF> NextPoint = PointsOf(*Set("naechster"));
        QCOMPARE(NextPoint.size(), 1);
        // The polynomial's next value, without what the simpler rule says.
        const QString PolynomialNext = Next.section(QStringLiteral(" ("), 0, 0);
        QCOMPARE(NextPoint[0], QPointF(N + 1, PolynomialNext.section(QLatin1Char(' '), -1).toDouble()));
        QVERIFY(!Set("naechster")->Fill.has_value());

        // The curve runs from 0 to n+1 through every marker, within a fraction of a pixel.
        const Zelvanor2Impl1::TGraphData& Data = Graph()->Content()->Data;
        QCOMPARE(Data.Curve.front().X, 0.0);
        QCOMPARE(Data.Curve.back().X, N + 1.0);
        // A tolerance of one two-thousandth of the y range; a range from 0 to 100 allows 0.05.
        const double Tolerance = (Data.Y.High - Data.Y.Low) / 2000;
        QList<QPointF> Markers = Given + Chosen + NextPoint;
        for (const QPointF& Marker : Markers) {
            // Finds the first curve point at or past the marker; since the curve starts at 0 and
            // the markers start at X = 1, a point before it exists.
            const auto After = std::find_if(Data.Curve.begin(), Data.Curve.end(),
                                            [&](const Zelvanor2Impl1::TGraphPoint& P) { return P.X >= Marker.x(); });
            QVERIFY(After != Data.Curve.begin() && After != Data.Curve.end());
            const auto Before = *(After - 1);
            // Linear interpolation between the two neighbouring curve points: with (1, 2) before,
            // (1.5, 4) after and the marker at 1.25, Y is 2 + 2 * 0.25 / 0.5 = 3.
            const double Y = Before.Y + (After->Y - Before.Y) * (Marker.x() - Before.X) / (After->X - Before.X);
            QVERIFY2(std::abs(Y - Marker.y()) <= Tolerance, qPrintable(QStringLiteral("at X = %1").arg(Marker.x())));
            // Strictly inside the range, so no marker lies on the axis' upper or lower limit.
            QVERIFY(Data.Y.Low < Marker.y() && Marker.y() < Data.Y.High);
        }
        // The pointer on a marker shows its value exactly; off the markers it shows nothing.
        QVERIFY(QTest::qWaitForWindowExposed(Graph()));
        QCOMPARE(ToolTipAt(PlacesOf("naechster").value(0)), PolynomialNext);
        QCOMPARE(ToolTipAt(PlacesOf("werte").value(1)), QStringLiteral("F(2) = ") + Fields[1]);
        // One pixel inside the plot's top left corner there is no marker, so no tip shows there.
        QCOMPARE(ToolTipAt(Frame().Plot().topLeft() + QPointF(1, 1)), QString());
        QVERIFY(Data.XLow <= 0 && Data.XHigh >= N + 1);
    }

    // After the message the whole wrong text is selected, so typing "4" replaces it instead of
    // adding to it.
    void messageSelectsTheFieldText() {
        SetFields({"1", "2", "4", "8", "abc", "20", "40"});
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QStringLiteral("Ganze Zahl eingeben!"));
        QCOMPARE(Field(4)->selectedText(), QStringLiteral("abc"));
        QCOMPARE(Window->focusWidget(), Field(4));
        QTest::keyClicks(Field(4), QStringLiteral("4"));
        QCOMPARE(Field(4)->text(), QStringLiteral("4"));
    }

    // The modifiers are stored as int, since a QTest column needs a registered type; keypad Enter
    // carries KeypadModifier as a real keypad key does.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<int>("Key");
        QTest::addColumn<int>("Modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    // Enter on a focused button presses that button: Rechne calculates with the 40 put into the
    // seventh field, and Clear empties the result area and that yellow field.
    void enterPressesTheFocusedButton() {
        QFETCH(int, Key);
        QFETCH(int, Modifiers);
        Field(6)->setText(QStringLiteral("40"));
        Button("bRechne")->setFocus();
        QTest::keyClick(Button("bRechne"), Qt::Key(Key), Qt::KeyboardModifiers(Modifiers));
        QCOMPARE(Result()->toPlainText(), QStringLiteral("Ergebnis:\n") + SevenValueLine);
        Button("bMemoClear")->setFocus();
        QTest::keyClick(Button("bMemoClear"), Qt::Key(Key), Qt::KeyboardModifiers(Modifiers));
        QVERIFY(Result()->toPlainText().isEmpty());
        QVERIFY(Field(6)->text().isEmpty());
    }

    // Control characters are dropped from a field's text, while the ordinary blank and the
    // no-break space are kept.
    void fieldsDropControlCharacters_data() {
        QTest::addColumn<QString>("Entered");
        QTest::addColumn<QString>("Kept");
        QTest::newRow("line break") << QStringLiteral("7\n") << QStringLiteral("7");
        QTest::newRow("CR LF") << QStringLiteral("7\r\n") << QStringLiteral("7");
        QTest::newRow("tab") << QStringLiteral("\t7") << QStringLiteral("7");
        QTest::newRow("NUL and DEL") << QStringLiteral("1") + QChar(0) + QStringLiteral("2\x7f")
                                     << QStringLiteral("12");
        QTest::newRow("blanks stay") << QStringLiteral(" 7 ") << QStringLiteral(" 7 ");
        QTest::newRow("no-break space stays") << QStringLiteral("7\u00a0") << QStringLiteral("7\u00a0");
    }

    // insert() takes the path a paste takes and setText() the path of program code; both must drop
    // the same characters.
    void fieldsDropControlCharacters() {
        QFETCH(QString, Entered);
        QFETCH(QString, Kept);
        Field(6)->clear();
        Field(6)->insert(Entered);  // as a paste inserts it
        QCOMPARE(Field(6)->text(), Kept);
        Field(7)->setText(Entered);
        QCOMPARE(Field(7)->text(), Kept);
    }

    // A long text takes the tooltip's place so it can be read whole; a short text such as "12"
    // brings back the tooltip that says what the field is for.
    void longFieldTextIsATooltip() {
        const QString Purpose = Field(0)->toolTip();
        QVERIFY(Purpose.contains(QStringLiteral("ganze Zahl")));
        Field(0)->setText(QStringLiteral("-2147483648"));
        QCOMPARE(Field(0)->toolTip(), QStringLiteral("-2147483648"));
        Field(0)->setText(QStringLiteral("12"));
        QCOMPARE(Field(0)->toolTip(), Purpose);
    }

    // The timer fires inside the message box's event loop. While the box is up the button and the
    // fields are disabled, and there is no application-modal widget, so closing the main window
    // gets through and takes the box with it. That ends the box's loop and lets the click return.
    void closingDuringAMessageClosesBoth() {
        bool ControlsDisabled = false;
        bool Blocked = true;
        QTimer Poll;
        Poll.setInterval(10);
        connect(&Poll, &QTimer::timeout, this, [&] {
            if (OpenMessage() != nullptr) {
                Poll.stop();
                ControlsDisabled = !Button("bRechne")->isEnabled() && !Field(0)->isEnabled();
                // Nothing blocks the window, so the window system's close request reaches it.
                Blocked = QApplication::activeModalWidget() != nullptr;
                Window->close();
            }
        });
        Poll.start();
        QTest::mouseClick(Button("bRechne"), Qt::LeftButton);
        QVERIFY(ControlsDisabled);
        QVERIFY(!Blocked);
        QVERIFY(!Window->isVisible());
        QVERIFY(OpenMessage() == nullptr);
    }

    void standardEntriesAreGerman_data() {
        QTest::addColumn<bool>("InResultArea");
        QTest::newRow("result area") << true;
        QTest::newRow("field") << false;
    }

    // For the result area its own six entries and the separator after them are skipped; a field's
    // standard menu is compared whole.
    void standardEntriesAreGerman() {
        QFETCH(bool, InResultArea);
        const std::unique_ptr<QMenu> Menu(InResultArea ? ResultArea()->ContextMenu(QPoint(5, 5))
                                                       : std::unique_ptr<QMenu>(Field(6)->createStandardContextMenu()));
        const QList<QAction*> Entries = Menu->actions();
        const qsizetype Own = InResultArea ? OwnEntries.size() + 1 : 0;
        QCOMPARE(Readable(Entries.mid(Own)), GermanStandardEntries);
    }

    // Every own entry must have an access key, and no two entries of the whole menu, standard ones
    // included, may share one.
    void accessKeysDoNotClash() {
        const std::unique_ptr<QMenu> Menu = ResultArea()->ContextMenu(QPoint(5, 5));
        QList<QAction*> Keyed;
        for (QAction* Entry : Menu->actions()) {
            if (!QKeySequence::mnemonic(Entry->text()).isEmpty()) {
                Keyed.append(Entry);
            }
        }
        for (const QString& Own : OwnEntries) {
            // The raw texts are compared, access-key markers included, so an own entry without its
            // marker fails here.
            QVERIFY2(std::any_of(Keyed.begin(), Keyed.end(), [&](const QAction* E) { return E->text() == Own; }),
                     qPrintable(Own));
        }
        for (qsizetype i = 0; i < Keyed.size(); ++i) {
            for (qsizetype j = i + 1; j < Keyed.size(); ++j) {
                QVERIFY2(QKeySequence::mnemonic(Keyed[i]->text()) != QKeySequence::mnemonic(Keyed[j]->text()),
                         qPrintable(Keyed[i]->text() + QStringLiteral(" / ") + Keyed[j]->text()));
            }
        }
    }

    void shiftF10OpensTheContextMenu_data() {
        QTest::addColumn<QString>("Target");
        QTest::addColumn<QStringList>("Entries");
        QTest::newRow("result area") << QStringLiteral("reErgebnis")
                                     << QStringList{"Graph anzeigen",
                                                    "Differenzen anzeigen",
                                                    "Formel kopieren",
                                                    "Als LaTeX kopieren",
                                                    "Drucken \u2026",
                                                    "Als PDF speichern \u2026",
                                                    ""} +
                                            GermanStandardEntries;
        QTest::newRow("first field") << QStringLiteral("e_0") << GermanStandardEntries;
        QTest::newRow("seventh field") << QStringLiteral("e_6") << GermanStandardEntries;
    }

    // Shift+F10 must open the same menu, at the same place, as the Menu key, whose event is sent
    // by hand at the centre of the text cursor's rectangle.
    void shiftF10OpensTheContextMenu() {
        QFETCH(QString, Target);
        QFETCH(QStringList, Entries);
        auto* Widget = Window->findChild<QWidget*>(Target);
        Result()->setPlainText(QStringLiteral("Ergebnis:\nF(X) = +1*X"));
        Widget->setFocus();
        // MenuOpenedBy catches the menu whether or not the key press runs it in its own loop.
        const TOpenedMenu Menu = MenuOpenedBy([&] { QTest::keyClick(Widget, Qt::Key_F10, Qt::ShiftModifier); });

        QVERIFY(Menu.Opened);
        QCOMPARE(Menu.Entries, Entries);
        // Where the Menu key opens it: the window hands the focused widget a context menu event at
        // its text cursor.
        const TOpenedMenu ByMenuKey = MenuOpenedBy([&] {
            const QPoint Cursor = Widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            QContextMenuEvent Event(QContextMenuEvent::Keyboard, Cursor, Widget->mapToGlobal(Cursor));
            QApplication::sendEvent(Widget, &Event);
        });
        QVERIFY(ByMenuKey.Opened);
        QCOMPARE(Menu.Entries, ByMenuKey.Entries);
        QCOMPARE(Menu.Where, ByMenuKey.Where);
        // The menu opens at a point inside the widget, not at the mouse pointer wherever it
        // happens to be.
        QVERIFY(Widget->rect().contains(Widget->mapFromGlobal(Menu.Where)));
        // F10 alone is no menu key.
        QVERIFY(!MenuOpenedBy([&] { QTest::keyClick(Widget, Qt::Key_F10); }).Opened);
    }

    // Clear hides both open views and disables every own entry of a menu that was made while the
    // result existed.
    void clearDisablesTheResultEntriesAndClosesTheViews() {
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
        Action("aDifferenzen")->trigger();
        QTRY_VERIFY(DifferencesShown());
        Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
        QTest::mouseClick(Button("bMemoClear"), Qt::LeftButton);
        QVERIFY(!GraphShown());
        QVERIFY(!DifferencesShown());
        const std::unique_ptr<QMenu> Menu = ResultArea()->ContextMenu(QPoint(5, 5));
        for (int i = 0; i < OwnEntries.size(); ++i) {
            QVERIFY2(!Menu->actions().value(i)->isEnabled(), qPrintable(Menu->actions().value(i)->text()));
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // Called directly, the copy functions do nothing without a result and leave the clipboard
        // as it was.
        Window->CopyFormula();
        Window->CopyLatex();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QTest::keyClick(Field(6), Qt::Key_G, Qt::ControlModifier);
        QTest::keyClick(Field(6), Qt::Key_D, Qt::ControlModifier);
        // Asked for directly, past the disabled entries, they still show nothing.
        for (const char* Entry : {"aGraph", "aDifferenzen"}) {
            // The actions are enabled only for the trigger and disabled again, so the functions
            // behind them must check for a result themselves.
            Action(Entry)->setEnabled(true);
            Action(Entry)->trigger();
            Action(Entry)->setEnabled(false);
        }
        QVERIFY(!GraphShown());
        QVERIFY(!DifferencesShown());
        // The next result brings them back, with that result.
        Calculate({"1", "4", "9", "16", "25", "36", "49"});
        QVERIFY(Menu->actions().value(0)->isEnabled());
        // indexOf gives 2, so the entry picked is the one that copies the formula; 1, 4, 9, ...,
        // 49 gives "F(X) = +1*X^2".
        Menu->actions().value(OwnEntries.indexOf(QStringLiteral("&Formel kopieren")))->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("F(X) = +1*X^2"));
        Menu->actions().value(0)->trigger();
        QTRY_VERIFY(GraphShown());
        // The graph opened from the old menu shows the newest result: F(8) = 64.
        QCOMPARE(NextValueText(), QStringLiteral("N\u00e4chster Wert: F(8) = 64"));
    }

    // All three windows must count as windows to a screen reader, each named by its own title.
    void windowsAreWindowsToAScreenReader() {
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
        Action("aDifferenzen")->trigger();
        QTRY_VERIFY(DifferencesShown());
        for (QWidget* Shown : {static_cast<QWidget*>(Window.get()), static_cast<QWidget*>(Graph()),
                               static_cast<QWidget*>(Differences())}) {
            QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Shown);
            QCOMPARE(Accessible->role(), QAccessible::Window);
            QCOMPARE(Accessible->text(QAccessible::Name), Shown->windowTitle());
        }
    }

    // The yellow fields are the sequence's continuation; the others are described by their tooltip,
    // what they are for.
    void continuationFieldsAreDescribed() {
        for (int i = 0; i < 8; ++i) {
            // The accessible name counts fields from 1, like the messages.
            QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Field(i));
            QCOMPARE(Accessible->text(QAccessible::Name), QStringLiteral("Feld Nr. %1").arg(i + 1));
            QCOMPARE(Accessible->text(QAccessible::Description),
                     i >= 6 ? QStringLiteral("Fortsetzung der Folge") : Field(i)->toolTip());
            QVERIFY(!Accessible->text(QAccessible::Description).isEmpty());
        }
    }

    void focusFrames_data() {
        QTest::addColumn<bool>("Chart");
        QTest::newRow("result area") << false;
        QTest::newRow("graph") << true;
    }

    // The first three pixels of the edge must look different with and without focus, so focus is
    // shown by a frame there.
    void focusFrames() {
        QFETCH(bool, Chart);
        QWidget* Target = Result();
        if (Chart) {
            Calculate({"1", "2", "4", "8", "10", "20", "40"});
            Action("aGraph")->trigger();
            QTRY_VERIFY(GraphShown());
            Graph()->activateWindow();
            // Tab in the graph window must reach the chart itself, after its focus has been taken
            // away.
            QTRY_COMPARE(QApplication::activeWindow(), Graph());
            Target = GraphView();
            Target->clearFocus();
            QTest::keyClick(Graph(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Target);
            Target->clearFocus();
        }
        // In the result area the click goes to the viewport, the widget that takes the mouse in a
        // text edit.
        QTest::mouseClick(Chart ? Target : Result()->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), Target);
        const QImage Focused = EdgeOf(*Target, 3);
        Target->clearFocus();
        QVERIFY(!Target->hasFocus());
        QVERIFY(EdgeOf(*Target, 3) != Focused);
    }

    // While the message is open, switching to the main window activates it only for a moment:
    // activation and focus go back to the box. After OK the focus is on the seventh field, which
    // the message named.
    void switchingToTheWindowFocusesTheMessage() {
        TActivationWatch Watch;
        bool MainActivated = false;
        bool BoxActive = false;
        bool BoxHasFocus = false;
        QTimer Poll;
        Poll.setInterval(10);
        connect(&Poll, &QTimer::timeout, this, [&] {
            QMessageBox* Box = OpenMessage();
            if (Box == nullptr) {
                return;
            }
            Poll.stop();
            // Only a box that became active is tested. Otherwise the three flags stay false and
            // the test fails, but the box is still answered so the click returns.
            if (QTest::qWaitForWindowActive(Box)) {
                Window->installEventFilter(&Watch);
                Window->activateWindow();
                // The filter records the short activation of the main window, which the
                // active-window check alone might miss.
                MainActivated = QTest::qWaitFor([&] { return Watch.Activated; });
                BoxActive = QTest::qWaitFor([&] { return QApplication::activeWindow() == Box; });
                BoxHasFocus = QApplication::focusWidget() != nullptr && QApplication::focusWidget()->window() == Box;
                Window->removeEventFilter(&Watch);
            }
            QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        Poll.start();
        QTest::mouseClick(Button("bRechne"), Qt::LeftButton);
        Poll.stop();
        QVERIFY(MainActivated);
        QVERIFY(BoxActive);
        QVERIFY(BoxHasFocus);
        QCOMPARE(Window->focusWidget(), Field(6));
    }

    // Target and Focus are 0-based field indices, Way is a TPasteWay as int, and an empty Note
    // means that no note may show. Several numbers pasted into the first field start a new
    // sequence and empty the later fields; elsewhere they fill the fields from the target on. A
    // single number, with or without a line break, acts on the target field only.
    void pasteList_data() {
        QTest::addColumn<int>("Target");
        QTest::addColumn<QString>("Pasted");
        QTest::addColumn<int>("Way");
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<int>("Focus");
        QTest::addColumn<QString>("Note");
        QTest::newRow("commas, from the first field")
            << 0 << QStringLiteral("3, 5, 7, 9, 11, 13, 15") << int(CtrlV)
            << QStringList{"3", "5", "7", "9", "11", "13", "15", ""} << 6 << QString();
        // The trailing line break ends the last cell and adds no empty field: 40 and 80 fill the
        // two yellow fields.
        QTest::newRow("spreadsheet column into the seventh")
            << 6 << QStringLiteral("40\r\n80\r\n") << int(ShiftInsert)
            << QStringList{"1", "2", "4", "8", "10", "20", "40", "80"} << 7 << QString();
        // Semicolons, tabs and blanks all separate. The items keep their text, "$FF" included;
        // only Rechne decides whether they are numbers.
        QTest::newRow("texts as typed, from the menu")
            << 2 << QStringLiteral("$FF;-5\t x1f") << int(MenuEntry)
            << QStringList{"1", "2", "$FF", "-5", "x1f", "20", "", ""} << 4 << QString();
        QTest::newRow("blanks, dropped") << 1 << QStringLiteral("7 8") << int(Drop)
                                         << QStringList{"1", "7", "8", "8", "10", "20", "", ""} << 2 << QString();
        // Because semicolons separate here, the commas stay decimal commas inside "1,5" and "2,5".
        QTest::newRow("decimal commas beside semicolons")
            << 6 << QStringLiteral("1,5; 2,5") << int(CtrlV)
            << QStringList{"1", "2", "4", "8", "10", "20", "1,5", "2,5"} << 7 << QString();
        // Two tabs in a row make an empty cell, which empties field 4 rather than being skipped.
        QTest::newRow("a spreadsheet row with an empty cell")
            << 2 << QStringLiteral("7\t\t9\r\n") << int(CtrlV) << QStringList{"1", "2", "7", "", "9", "20", "", ""} << 4
            << QString();
        // From the sixth field only three of five items fit; the rest is dropped and the note says
        // how many were pasted.
        QTest::newRow("more numbers than fields")
            << 5 << QStringLiteral("a b c d e") << int(CtrlV) << QStringList{"1", "2", "4", "8", "10", "a", "b", "c"}
            << 7 << QStringLiteral("Nur 3 von 5 Zahlen eingef\u00fcgt: nach Feld Nr. 8 gibt es kein Feld mehr.");
        QTest::newRow("a short new sequence empties the fields after it")
            << 0 << QStringLiteral("5, 7") << int(CtrlV) << QStringList{"5", "7", "", "", "", "", "", ""} << 1
            << QStringLiteral("Neue Folge aus 2 Zahlen: Feld Nr. 3 bis Feld Nr. 8 sind jetzt leer.");
        QTest::newRow("a new sequence of eight")
            << 0 << QStringLiteral("8 7 6 5 4 3 2 1") << int(CtrlV)
            << QStringList{"8", "7", "6", "5", "4", "3", "2", "1"} << 7 << QString();
        // A copied cell, with its line break, takes the field's place.
        QTest::newRow("one number pastes as today")
            << 6 << QStringLiteral(" 7\r\n") << int(CtrlV) << QStringList{"1", "2", "4", "8", "10", "20", " 7", ""} << 6
            << QString();
        QTest::newRow("a copied cell replaces the field")
            << 4 << QStringLiteral("3\n") << int(CtrlV) << QStringList{"1", "2", "4", "8", "3", "20", "", ""} << 4
            << QString();
        QTest::newRow("a copied cell in the first field leaves the others")
            << 0 << QStringLiteral("5\r\n") << int(Drop) << QStringList{"5", "2", "4", "8", "10", "20", "", ""} << 0
            << QString();
        // A header cell is left out and named in the note, and U+2212 in "−6" becomes the ASCII
        // minus.
        QTest::newRow("a copied cell with its header") << 3 << QStringLiteral("Wert\t\u22126\r\n") << int(CtrlV)
                                                       << QStringList{"1", "2", "4", "-6", "10", "20", "", ""} << 3
                                                       << QStringLiteral("Weggelassen: \u201eWert\u201c.");
        QTest::newRow("one number inserts at the cursor")
            << 0 << QStringLiteral("5") << int(MenuEntry) << QStringList{"15", "2", "4", "8", "10", "20", "", ""} << 0
            << QString();
        QTest::newRow("one number dropped") << 6 << QStringLiteral("40") << int(Drop)
                                            << QStringList{"1", "2", "4", "8", "10", "20", "40", ""} << 6 << QString();
    }

    // Each row pastes into one field in one way and then checks all eight texts, where the focus
    // went, and the note. Backspace, an edit, must end a note.
    void pasteList() {
        QFETCH(int, Target);
        QFETCH(QString, Pasted);
        QFETCH(int, Way);
        QFETCH(QStringList, Fields);
        QFETCH(int, Focus);
        QFETCH(QString, Note);
        Paste(Field(Target), Pasted, TPasteWay(Way));
        QCOMPARE(FieldTexts(), Fields);
        QCOMPARE(QApplication::focusWidget(), Field(Focus));
        QCOMPARE(PasteNote()->isVisible(), !Note.isEmpty());
        if (!Note.isEmpty()) {
            QCOMPARE(PasteNote()->text(), Note);
            // The note stays out of the fields and the result area.
            QVERIFY(!PasteNote()->geometry().intersects(Field(0)->geometry()));
            QVERIFY(!PasteNote()->geometry().intersects(Result()->geometry()));
            QTest::keyClick(Field(Focus), Qt::Key_Backspace);
            QVERIFY(!PasteNote()->isVisible());
        }
    }

    // A tab-separated row filling seven fields, and then Return where the focus landed, gives the
    // seven-value result.
    void pastedListThenEnterComputes() {
        Paste(Field(0), QStringLiteral("1\t2\t4\t8\t10\t20\t40"), CtrlV);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Result()->toPlainText(), QStringLiteral("Ergebnis:\n") + SevenValueLine);
    }

    void listsMessageNamesItsField_data() {
        QTest::addColumn<QString>("Pasted");
        QTest::addColumn<QString>("Message");
        QTest::addColumn<int>("Focus");
        QTest::newRow("decimal comma") << QStringLiteral("1,5; 2; 4; 8; 10; 20; 40")
                                       << QStringLiteral("Ganze Zahl eingeben!") << 0;
        QTest::newRow("decimal comma in a spreadsheet row")
            << QStringLiteral("1\t2,5\t4\t8\t10\t20\t40") << QStringLiteral("Ganze Zahl eingeben!") << 1;
        QTest::newRow("empty cell") << QStringLiteral("1\t\t4\t8\t10\t20\t40\r\n")
                                    << QStringLiteral("Feld Nr. 2 ist leer!") << 1;
    }

    // A pasted list that is no valid sequence is reported only by Rechne. The message names the
    // first bad field; its whole text is selected and no result is written.
    void listsMessageNamesItsField() {
        QFETCH(QString, Pasted);
        QFETCH(QString, Message);
        QFETCH(int, Focus);
        Paste(Field(0), Pasted, CtrlV);
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), Message);
        QCOMPARE(Window->focusWidget(), Field(Focus));
        QCOMPARE(Field(Focus)->selectedText(), Field(Focus)->text());
        QVERIFY(Result()->toPlainText().isEmpty());
    }

    // Seven numbers pasted into the first field empty the eighth field, which held 128, and the
    // note says so. The calculation ends the note, and one Ctrl+Z in another field brings back all
    // eight old texts, 128 included.
    void aListInTheFirstFieldIsANewSequence() {
        Field(7)->setText(QStringLiteral("128"));
        const QStringList Before = FieldTexts();
        Paste(Field(0), QStringLiteral("1, 1, 2, 3, 5, 8, 13"), CtrlV);
        QCOMPARE(FieldTexts(), (QStringList{"1", "1", "2", "3", "5", "8", "13", ""}));
        QVERIFY(PasteNote()->isVisible());
        QCOMPARE(PasteNote()->text(), QStringLiteral("Neue Folge aus 7 Zahlen: Feld Nr. 8 ist jetzt leer."));
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
        QCOMPARE(LastResultLine(), FibonacciLine);
        // The calculation ends the note, and the undo brings back the emptied field too.
        QVERIFY(!PasteNote()->isVisible());
        Field(3)->setFocus();
        QTest::keyClick(Field(3), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(FieldTexts(), Before);
    }

    void undoBringsBackThePastedFields_data() {
        QTest::addColumn<int>("UndoIn");
        QTest::newRow("in the first field") << 2;
        QTest::newRow("in the last field, where the focus is") << 4;
    }

    // The paste is one step of a history shared by all fields: Ctrl+Z in any field, whether the
    // first pasted or the last, takes the whole paste back.
    void undoBringsBackThePastedFields() {
        QFETCH(int, UndoIn);
        const QStringList Before = FieldTexts();
        Paste(Field(2), QStringLiteral("7, 8, 9"), CtrlV);
        QCOMPARE(FieldTexts(), (QStringList{"1", "2", "7", "8", "9", "20", "", ""}));
        Field(UndoIn)->setFocus();
        QTest::keyClick(Field(UndoIn), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(FieldTexts(), Before);
        // Typing after the undo is a step of its own, and Ctrl+Z takes back only that.
        Field(2)->setFocus();
        QTest::keyClicks(Field(2), QStringLiteral("5"));
        QTest::keyClick(Field(2), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(FieldTexts(), Before);
    }

    void historyGoesBackAndForthInOrder_data() {
        QTest::addColumn<int>("StepIn");
        QTest::addColumn<int>("Way");
        QTest::newRow("Ctrl+Z and Ctrl+Shift+Z in a field nothing changed") << 0 << int(CtrlShiftZ);
        QTest::newRow("Ctrl+Z and Ctrl+Y in the eighth field") << 7 << int(CtrlY);
        QTest::newRow("the context menu of a pasted field") << 3 << int(ContextMenu);
    }

    // States records each state the fields pass through. Undo steps back to States[0] in order,
    // and an undo there changes nothing; redo steps forth to the last state, and a redo there
    // changes nothing. Typing "1" after one undo turns the "40" of States[2] into "401", drops the
    // redo, and two undos then lead to States[2] and States[1].
    void historyGoesBackAndForthInOrder() {
        QFETCH(int, StepIn);
        QFETCH(int, Way);
        const QString Undo = QStringLiteral("R\u00fcckg\u00e4ngig");
        const QString Redo = QStringLiteral("Wiederherstellen");
        QList<QStringList> States{FieldTexts()};
        // At start the history is empty, so undo is disabled in whichever field the row steps
        // from.
        QVERIFY(!FieldMenuEntryEnabled(Field(StepIn), Undo));
        Paste(Field(2), QStringLiteral("7, 8, 9"), CtrlV);
        States.append({"1", "2", "7", "8", "9", "20", "", ""});
        QCOMPARE(FieldTexts(), States.last());
        QVERIFY(FieldMenuEntryEnabled(Field(StepIn), Undo));
        // Typing in one field is one step however many keys it takes.
        Field(6)->setFocus();
        QTest::keyClicks(Field(6), QStringLiteral("40"));
        States.append({"1", "2", "7", "8", "9", "20", "40", ""});
        Paste(Field(6), QStringLiteral("5\t6"), CtrlV);
        States.append({"1", "2", "7", "8", "9", "20", "5", "6"});
        QCOMPARE(FieldTexts(), States.last());

        // Starts at the state before the last, since the last is the current one.
        for (qsizetype i = States.size() - 2; i >= 0; --i) {
            StepHistory(Field(StepIn), THistoryWay(Way), true);
            QCOMPARE(FieldTexts(), States[i]);
        }
        QVERIFY(!FieldMenuEntryEnabled(Field(StepIn), Undo));
        StepHistory(Field(StepIn), THistoryWay(Way), true);
        QCOMPARE(FieldTexts(), States.first());
        for (qsizetype i = 1; i < States.size(); ++i) {
            StepHistory(Field(StepIn), THistoryWay(Way), false);
            QCOMPARE(FieldTexts(), States[i]);
        }
        QVERIFY(!FieldMenuEntryEnabled(Field(StepIn), Redo));
        StepHistory(Field(StepIn), THistoryWay(Way), false);
        QCOMPARE(FieldTexts(), States.last());

        // Typing after an undo is a new step and drops the steps undone.
        StepHistory(Field(StepIn), THistoryWay(Way), true);
        Field(6)->setFocus();
        QTest::keyClicks(Field(6), QStringLiteral("1"));
        QCOMPARE(Field(6)->text(), QStringLiteral("401"));
        QVERIFY(!FieldMenuEntryEnabled(Field(StepIn), Redo));
        StepHistory(Field(StepIn), THistoryWay(Way), true);
        QCOMPARE(FieldTexts(), States[2]);
        StepHistory(Field(StepIn), THistoryWay(Way), true);
        QCOMPARE(FieldTexts(), States[1]);
    }

    // Typing at cursor position 1 of "18" inserts there, giving "1238", and does not jump to the
    // end.
    void typingInTheMiddleOfAFieldStaysThere() {
        Field(6)->setText(QStringLiteral("18"));
        Field(6)->setFocus();
        Field(6)->setCursorPosition(1);
        QTest::keyClicks(Field(6), QStringLiteral("23"));
        QCOMPARE(Field(6)->text(), QStringLiteral("1238"));
    }

    // Clear takes away the two yellow fields' texts in one step of the same history, which Ctrl+Z
    // brings back.
    void clearIsOneStepOfTheHistory() {
        SetFields({"1", "2", "4", "8", "10", "20", "40", "80"});
        QTest::mouseClick(Button("bMemoClear"), Qt::LeftButton);
        QCOMPARE(FieldTexts(), (QStringList{"1", "2", "4", "8", "10", "20", "", ""}));
        Field(0)->setFocus();
        QTest::keyClick(Field(0), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(FieldTexts(), (QStringList{"1", "2", "4", "8", "10", "20", "40", "80"}));
    }

    void noteStaysUntilTheNextEditOrCalculation_data() {
        QTest::addColumn<int>("Ending");
        QTest::newRow("typing") << 0;
        QTest::newRow("another paste") << 1;
        QTest::newRow("undo") << 2;
        QTest::newRow("Rechne") << 3;
        QTest::newRow("Clear") << 4;
    }

    // Pasting five items into the sixth field shows the note. No active timer of the window, and
    // no timer registered on the window or the note, may take it away by itself; only the chosen
    // action may.
    void noteStaysUntilTheNextEditOrCalculation() {
        QFETCH(int, Ending);
        Paste(Field(5), QStringLiteral("a b c d e"), CtrlV);
        QVERIFY(PasteNote()->isVisible());
        // No timer of the window takes the note away in a while.
        for (const QTimer* Timer : Window->findChildren<QTimer*>()) {
            QVERIFY2(!Timer->isActive(), qPrintable(Timer->objectName()));
        }
        // registeredTimers also finds startTimer timers, which findChildren<QTimer*> does not see.
        QVERIFY(QAbstractEventDispatcher::instance()->registeredTimers(Window.get()).isEmpty());
        QVERIFY(QAbstractEventDispatcher::instance()->registeredTimers(PasteNote()).isEmpty());
        QCoreApplication::processEvents();
        QVERIFY(PasteNote()->isVisible());
        switch (Ending) {
            case 0:
                QTest::keyClicks(Field(7), QStringLiteral("1"));
                break;
            case 1:
                Paste(Field(6), QStringLiteral("1 2"), CtrlV);
                break;
            case 2:
                QTest::keyClick(Field(7), Qt::Key_Z, Qt::ControlModifier);
                break;
            case 3:
                // After the paste the sixth field holds "a", so Rechne ends in this message, which
                // must end the note too.
                QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QStringLiteral("Ganze Zahl eingeben!"));
                break;
            default:
                QTest::mouseClick(Button("bMemoClear"), Qt::LeftButton);
                break;
        }
        QVERIFY(!PasteNote()->isVisible());
    }

    // To a screen reader the note is an alert named by its own text, and it is not marked
    // invisible.
    void noteIsAnAlert() {
        Paste(Field(5), QStringLiteral("a b c d e"), CtrlV);
        QAccessibleInterface* Note = QAccessible::queryAccessibleInterface(PasteNote());
        QVERIFY(Note != nullptr);
        QCOMPARE(Note->role(), QAccessible::AlertMessage);
        QCOMPARE(Note->text(QAccessible::Name), PasteNote()->text());
        QVERIFY(!Note->state().invisible);
    }

    void shiftF10OpensTheViewsMenu_data() {
        QTest::addColumn<QString>("Entry");
        QTest::addColumn<QString>("Focused");
        QTest::addColumn<QString>("First");
        QTest::newRow("graph") << QStringLiteral("aGraph") << QStringLiteral("graph")
                               << QStringLiteral("Bild kopieren");
        QTest::newRow("differences") << QStringLiteral("aDifferenzen") << QStringLiteral("differenzen")
                                     << QStringLiteral("Tabelle kopieren");
    }

    // In each view Shift+F10 on the focused part opens that view's menu, whose first entry is its
    // copy entry.
    void shiftF10OpensTheViewsMenu() {
        QFETCH(QString, Entry);
        QFETCH(QString, Focused);
        QFETCH(QString, First);
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        // The action names are ASCII, so toLatin1() gives the char pointer that Action() expects.
        Action(Entry.toLatin1().constData())->trigger();
        QWidget* View = Entry == QLatin1String("aGraph") ? static_cast<QWidget*>(Graph()) : Differences();
        QTRY_VERIFY(View != nullptr && View->isVisible());
        View->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), View);
        auto* Target = View->findChild<QWidget*>(Focused);
        Target->setFocus();
        const TOpenedMenu Menu = MenuOpenedBy([&] { QTest::keyClick(Target, Qt::Key_F10, Qt::ShiftModifier); });
        QVERIFY(Menu.Opened);
        QCOMPARE(Menu.Entries.value(0), First);
    }

    // Both Ctrl+C and the menu's first entry put a picture of PictureSize() on the clipboard,
    // whatever the window's size; the menu has exactly two entries.
    void pictureIsCopied() {
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        // The chart itself, at twice its size in pixels, to print sharp.
        const QSize Expected = PictureSize();
        // The clipboard is cleared first, so the size check cannot pass on a picture put there
        // earlier.
        QGuiApplication::clipboard()->clear();
        Graph()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), Graph());
        QTest::keyClick(Graph(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->image().size(), Expected);
        const std::unique_ptr<QMenu> Menu = Graph()->ContextMenu();
        const QList<QAction*> Entries = Menu->actions();
        QCOMPARE(Entries.size(), 2);
        QCOMPARE(Entries[0]->text(), QStringLiteral("Bild kopieren"));
        QCOMPARE(Entries[1]->text(), QStringLiteral("Bild speichern \u2026"));
        QGuiApplication::clipboard()->clear();
        Entries[0]->trigger();
        QCOMPARE(QGuiApplication::clipboard()->image().size(), Expected);
    }

    // A right click on the chart pops up the same two entries; the raw texts are compared, with
    // access-key markers if there are any.
    void rightClickOnTheChartOpensThePictureMenu() {
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        QStringList Entries;
        QTimer Poll;
        Poll.setInterval(10);
        connect(&Poll, &QTimer::timeout, this, [&] {
            if (QMenu* Menu = OpenMenu()) {
                Poll.stop();
                for (const QAction* Entry : Menu->actions()) {
                    Entries.append(Entry->text());
                }
                Menu->close();
            }
        });
        Poll.start();
        QWidget* Viewport = GraphView();
        QContextMenuEvent Event(QContextMenuEvent::Mouse, QPoint(50, 50), Viewport->mapToGlobal(QPoint(50, 50)));
        QApplication::sendEvent(Viewport, &Event);
        Poll.stop();
        QCOMPARE(Entries, (QStringList{QStringLiteral("Bild kopieren"), QStringLiteral("Bild speichern \u2026")}));
    }

    // A typed ending picks the format whatever the filter, in any case; without an ending the
    // chosen filter's ending is added, as "bild" becomes "bild.svg" or "bild.pdf".
    void pictureIsSaved_data() {
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<QString>("Filter");
        QTest::addColumn<QString>("Saved");
        QTest::newRow("png") << QStringLiteral("graph.png") << QStringLiteral("PNG-Bild (*.png)")
                             << QStringLiteral("graph.png");
        QTest::newRow("svg typed, png filter")
            << QStringLiteral("bild.svg") << QStringLiteral("PNG-Bild (*.png)") << QStringLiteral("bild.svg");
        QTest::newRow("upper-case ending")
            << QStringLiteral("BILD.PNG") << QStringLiteral("SVG-Grafik (*.svg)") << QStringLiteral("BILD.PNG");
        QTest::newRow("no ending, svg filter")
            << QStringLiteral("bild") << QStringLiteral("SVG-Grafik (*.svg)") << QStringLiteral("bild.svg");
        QTest::newRow("pdf") << QStringLiteral("graph.pdf") << QStringLiteral("PNG-Bild (*.png)")
                             << QStringLiteral("graph.pdf");
        QTest::newRow("no ending, pdf filter")
            << QStringLiteral("bild") << QStringLiteral("PDF-Dokument (*.pdf)") << QStringLiteral("bild.pdf");
    }

    // Replace puts a function in the dialog's place, so no file dialog opens. Chosen is the
    // filter, in and out; the function records the arguments and answers with a path in the
    // temporary folder.
    void pictureIsSaved() {
        QFETCH(QString, Typed);
        QFETCH(QString, Filter);
        QFETCH(QString, Saved);
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        QString AskedTitle;
        QString AskedStart;
        QString AskedFilters;
        Graph()->findChild<TSavePrompt*>()->Replace(
            [&](QWidget*, const QString& Title, const QString& Start, const QString& Filters, QString* Chosen) {
                AskedTitle = Title;
                AskedStart = Start;
                AskedFilters = Filters;
                *Chosen = Filter;
                return Folder.filePath(Typed);
            });
        Graph()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), Graph());
        QTest::keyClick(Graph(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(AskedTitle, QStringLiteral("Graph speichern"));
        // The first save starts in the user's pictures folder with the name graph.png.
        QCOMPARE(AskedStart,
                 QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/graph.png"));
        QCOMPARE(AskedFilters, QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)"));
        // Exactly one file is written, under the expected name, and no message comes up.
        QCOMPARE(QDir(Folder.path()).entryList(QDir::Files), QStringList{Saved});
        QCOMPARE(OpenMessage(), nullptr);
        QFile File(Folder.filePath(Saved));
        QVERIFY(File.open(QIODevice::ReadOnly));
        if (Saved.endsWith(QStringLiteral(".pdf"))) {
            // One page, whose text holds the formula in school notation and the next value.
            QVERIFY(File.read(5) == "%PDF-");
            const QString Text = PdfText(Folder.filePath(Saved));
            QCOMPARE(PdfPages(Folder.filePath(Saved)), 1);
            // The formula in school notation uses U+2212 for the minus, a middle dot for the
            // product and superscript figures for the power.
            QVERIFY2(Text.contains(QStringLiteral("F(X) = \u221241/720\u00b7X\u2076")), qPrintable(Text));
            QVERIFY(Text.contains(QStringLiteral("N\u00e4chster Wert: F(8) = 1")));
        } else if (Saved.endsWith(QStringLiteral(".svg"))) {
            // A real vector file: SVG markup with the formula as its title and as text drawn.
            QXmlStreamReader Reader(&File);
            QString Title;
            QString Drawn;
            QString ViewBox;
            QStringList Fonts;
            bool Raster = false;
            while (!Reader.atEnd()) {
                // Only start elements carry the names and attributes checked here.
                if (Reader.readNext() != QXmlStreamReader::StartElement) {
                    continue;
                }
                if (Reader.name() == QLatin1String("svg")) {
                    ViewBox = Reader.attributes().value(QStringLiteral("viewBox")).toString();
                } else if (Reader.name() == QLatin1String("image")) {
                    // An image element would mean a raster picture embedded in the SVG, which the
                    // check below rules out.
                    Raster = true;
                } else if (Reader.name() == QLatin1String("title")) {
                    Title = Reader.readElementText();
                } else if (Reader.name() == QLatin1String("text")) {
                    // Text split into child elements is read whole, so the formula is found even
                    // when drawn in pieces.
                    Drawn += Reader.readElementText(QXmlStreamReader::IncludeChildElements);
                }
                // A browser without the families named takes its own sans-serif font.
                const QString Families = Reader.attributes().value(QStringLiteral("font-family")).toString();
                if (!Families.isEmpty()) {
                    Fonts.append(Families);
                    QVERIFY2(Families.endsWith(QStringLiteral(", sans-serif")), qPrintable(Families));
                }
            }
            QVERIFY2(!Reader.hasError(), qPrintable(Reader.errorString()));
            QVERIFY(!Raster);
            QVERIFY(!Fonts.isEmpty());
            const QSize Size = Zelvanor2Impl1::PictureSize();
            // The viewBox has the base size without the scale used for raster pictures.
            QCOMPARE(ViewBox, QStringLiteral("0 0 %1 %2").arg(Size.width()).arg(Size.height()));
            // The SVG's title is the formula line exactly as the result area shows it.
            QCOMPARE(Title, LastResultLine());
            QVERIFY2(Drawn.contains(QStringLiteral("F(X) = \u221241/720\u00b7X\u2076")), qPrintable(Drawn));
            QVERIFY(Drawn.contains(QStringLiteral("N\u00e4chster Wert: F(8) = 1")));
        } else {
            QImage Picture;
            QVERIFY(Picture.loadFromData(File.readAll(), "PNG"));
            QCOMPARE(Picture.size(), PictureSize());
            // The picture has a size of its own, not the window's.
            Graph()->resize(Graph()->minimumSizeHint());
            QVERIFY(Graph()->SavePicture(Folder.filePath(Saved)));
            QVERIFY(Picture.load(Folder.filePath(Saved), "PNG"));
            QCOMPARE(Picture.size(), PictureSize());
        }
    }

    // An empty name from the prompt means it was cancelled: nothing is written and no message
    // comes up.
    void cancelledSaveWritesNothing() {
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        bool Asked = false;
        Graph()->findChild<TSavePrompt*>()->Replace(
            [&](QWidget*, const QString&, const QString&, const QString&, QString*) {
                Asked = true;
                return QString();
            });
        Graph()->ContextMenu()->actions().value(1)->trigger();
        QVERIFY(Asked);
        QCOMPARE(OpenMessage(), nullptr);
    }

    // Made is empty for a missing folder; without a trailing slash it is a file created where the
    // path needs a folder; with a trailing slash it is a folder made read-only.
    void unwritableTargetGivesAMessage_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Made");
        QTest::addColumn<QString>("Reason");
        const QString Missing = QStringLiteral("Den Ordner gibt es nicht.");
        const QString NoFolder = QStringLiteral("Ein Teil des Pfads ist eine Datei, kein Ordner.");
        QTest::newRow("png, missing folder") << QStringLiteral("fehlt/graph.png") << QString() << Missing;
        QTest::newRow("svg, missing folder") << QStringLiteral("fehlt/graph.svg") << QString() << Missing;
        QTest::newRow("png, file as folder")
            << QStringLiteral("datei/graph.png") << QStringLiteral("datei") << NoFolder;
        QTest::newRow("svg, file as folder")
            << QStringLiteral("datei/graph.svg") << QStringLiteral("datei") << NoFolder;
        QTest::newRow("read-only folder") << QStringLiteral("nurlesen/graph.svg") << QStringLiteral("nurlesen/")
                                          << QStringLiteral("Sie haben keine Berechtigung, dort zu schreiben.");
    }

    // SavePicture must fail with a message that names the path in native form and then gives the
    // reason in German. It must leave no file, not even a hidden one, and afterwards saving
    // elsewhere must still work.
    void unwritableTargetGivesAMessage() {
        QFETCH(QString, Name);
        QFETCH(QString, Made);
        QFETCH(QString, Reason);
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        if (Made.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(Folder.path()).mkdir(Made));
            // Only read and execute remain for the owner, so nothing can be created inside.
            QFile::setPermissions(Folder.filePath(Made), QFile::ReadOwner | QFile::ExeOwner);
            // Some users may write anyway, for example root, and the case cannot be made for them.
            if (QFileInfo(Folder.filePath(Made)).isWritable()) {
                QSKIP("The user may write anywhere (root).");
            }
        } else if (!Made.isEmpty()) {
            QFile File(Folder.filePath(Made));
            QVERIFY(File.open(QIODevice::WriteOnly));
        }
        // Hidden entries are listed too, so a half-written temporary file left behind would be
        // noticed.
        const QStringList Before =
            QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        const QString Path = Folder.filePath(Name);
        QVERIFY(!Graph()->SavePicture(Path));
        QMessageBox* Box = OpenMessage();
        QVERIFY(Box != nullptr);
        QVERIFY2(Box->text().contains(QDir::toNativeSeparators(Path)), qPrintable(Box->text()));
        // The reason follows the name, in German.
        QCOMPARE(Box->text().section(QDir::toNativeSeparators(Path), 1).trimmed(), Reason);
        QCOMPARE(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), Before);
        if (Made.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(Folder.filePath(Made)).isEmpty());
            // Write permission is given back, so the temporary folder can be removed.
            QFile::setPermissions(Folder.filePath(Made), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton);
        QTRY_COMPARE(OpenMessage(), nullptr);
        // The window goes on working.
        QVERIFY(GraphShown());
        QVERIFY(Graph()->SavePicture(Folder.filePath(QStringLiteral("graph.png"))));
        QVERIFY(QFile::exists(Folder.filePath(QStringLiteral("graph.png"))));
    }

    // The causes a test cannot make (a full disk, a read-only drive) from the texts the system
    // and Qt give for them.
    void fileErrorsInGerman_data() {
        // Each row gives a text as Qt or the system gives it, and the German text expected for it;
        // a text with no known meaning, here the one for EIO, is passed on unchanged.
        QTest::addColumn<QString>("System");
        QTest::addColumn<QString>("Said");
        QTest::newRow("no space, as Qt says it")
            << QCoreApplication::translate("QIODevice", "No space left on device")
            << QStringLiteral("Auf dem Datentr\u00e4ger ist kein Platz mehr frei.");
        QTest::newRow("no space, untranslated")
            << qt_error_string(ENOSPC) << QStringLiteral("Auf dem Datentr\u00e4ger ist kein Platz mehr frei.");
        QTest::newRow("read-only file system")
            << qt_error_string(EROFS) << QStringLiteral("Der Datentr\u00e4ger ist schreibgesch\u00fctzt.");
        QTest::newRow("permission denied, as Qt says it")
            << QCoreApplication::translate("QIODevice", "Permission denied")
            << QStringLiteral("Sie haben keine Berechtigung, dort zu schreiben.");
        QTest::newRow("not permitted") << qt_error_string(EPERM)
                                       << QStringLiteral("Sie haben keine Berechtigung, dort zu schreiben.");
        QTest::newRow("name too long") << qt_error_string(ENAMETOOLONG) << QStringLiteral("Der Name ist zu lang.");
        QTest::newRow("anything else") << qt_error_string(EIO) << qt_error_string(EIO);
    }

    // FileErrorText is tested on its own because a full disk or a read-only drive cannot be made
    // in a test.
    void fileErrorsInGerman() {
        QFETCH(QString, System);
        QFETCH(QString, Said);
        QCOMPARE(Zelvanor2Impl1::FileErrorText(System), Said);
    }

    void axisLabelsAsAPersonWritesThem_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<bool>("Powers");
        QTest::newRow("small") << QStringList{"1", "2", "4", "8", "10", "20", "40"} << false;
        QTest::newRow("constant") << QStringList{"5", "5", "5", "5", "5", "5", "5"} << false;
        QTest::newRow("full range") << FullRange << true;
    }

    // The y labels are either plain numbers of up to six figures with an optional decimal comma,
    // or one figure with an optional decimal part times a power of ten written in superscript
    // figures. Only FullRange needs the powers.
    void axisLabelsAsAPersonWritesThem() {
        QFETCH(QStringList, Fields);
        QFETCH(bool, Powers);
        OpenGraphOf(Fields);
        const Zelvanor2Impl1::TAxisScale& AxisY = Graph()->Content()->Data.Y;
        QStringList Labels;
        for (const auto& Tick : AxisY.Ticks) {
            Labels.append(QString::fromStdString(Tick.Label));
        }
        // At least four labels, which also makes the Ticks[1] below safe.
        QVERIFY(Labels.size() >= 4);
        const QRegularExpression Plain(QStringLiteral("^-?\\d{1,6}(,\\d+)?$"));
        const QRegularExpression Power(
            QStringLiteral("^-?\\d(,\\d+)?\u00b710[\u2070\u00b9\u00b2\u00b3\u2074-\u2079]+$"));
        bool SawPower = false;
        for (const QString& Label : Labels) {
            QVERIFY2(Plain.match(Label).hasMatch() || Power.match(Label).hasMatch(), qPrintable(Label));
            SawPower = SawPower || Power.match(Label).hasMatch();
        }
        QCOMPARE(SawPower, Powers);
        // The step is taken from the first two ticks and must hold between every pair, within a
        // billionth of itself.
        const double Step = AxisY.Ticks[1].Value - AxisY.Ticks[0].Value;
        QVERIFY2(IsNiceStep(Step), qPrintable(QString::number(Step)));
        for (std::size_t i = 1; i < AxisY.Ticks.size(); ++i) {
            QVERIFY(std::abs(AxisY.Ticks[i].Value - AxisY.Ticks[i - 1].Value - Step) <= Step * 1e-9);
        }
        // The axis ends exactly on its first and last tick.
        QCOMPARE(AxisY.Low, AxisY.Ticks.front().Value);
        QCOMPARE(AxisY.High, AxisY.Ticks.back().Value);
        // The range holds the values with a margin, but does not run below 0 for values that are
        // not negative.
        const bool NoneNegative =
            std::all_of(Fields.begin(), Fields.end(), [](const QString& F) { return F.toDouble() >= 0; });
        QVERIFY(!NoneNegative || AxisY.Low >= 0);
    }

    void titleNeverCoversThePlot_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<bool>("Smallest");
        const QStringList Fibonacci{"1", "1", "2", "3", "5", "8", "13"};
        QTest::newRow("start size") << Fibonacci << false;
        QTest::newRow("smallest size") << Fibonacci << true;
        QTest::newRow("longest formula") << FullRange << false;
        QTest::newRow("longest formula, smallest size") << FullRange << true;
    }

    // Whether at the start size or the smallest one, and with the longest formula, the title lies
    // inside the view, above the plot; the title always takes more than one line here.
    void titleNeverCoversThePlot() {
        QFETCH(QStringList, Fields);
        QFETCH(bool, Smallest);
        OpenGraphOf(Fields);
        if (Smallest) {
            Graph()->resize(Graph()->minimumSizeHint());
        }
        QVERIFY(QTest::qWaitForWindowExposed(Graph()));
        QCoreApplication::processEvents();
        const TGraphFrame Shown = Frame();
        const QRectF View(GraphView()->contentsRect());
        // The frame covers exactly the view's contents rectangle.
        QCOMPARE(Shown.Area, View);
        QVERIFY(Shown.TitleLines.size() > 1);
        const QRectF Lines = Shown.Title();
        QVERIFY(View.contains(Lines));
        QVERIFY2(!Lines.intersects(Shown.Plot()), qPrintable(QStringLiteral("title %1,%2 %3x%4, plot top %5")
                                                                 .arg(Lines.x())
                                                                 .arg(Lines.y())
                                                                 .arg(Lines.width())
                                                                 .arg(Lines.height())
                                                                 .arg(Shown.Plot().top())));
        // Every legend entry is whole, below the plot; no marker is cut at the plot's frame.
        const QFontMetricsF Metrics(Shown.Font);
        const auto& Markers = Graph()->Content()->Data.Markers;
        for (qsizetype i = 0; i < qsizetype(Markers.size()); ++i) {
            const QRectF Entry = Shown.LegendEntry(i);
            QVERIFY(View.contains(Entry));
            QVERIFY(Entry.top() > Shown.Plot().bottom());
            QVERIFY(Entry.width() >= Metrics.horizontalAdvance(QString::fromStdString(Markers[std::size_t(i)].Name)));
            for (const QPointF& Centre : Shown.Markers[i]) {
                // A square of the hollow marker's size round each centre must fit in the plot.
                const qreal Radius = Zelvanor2Impl1::HollowMarkerSize / 2;
                QVERIFY(
                    Shown.Plot().contains(QRectF(Centre - QPointF(Radius, Radius), Centre + QPointF(Radius, Radius))));
            }
        }
    }

    // The polynomial and the simpler rule can disagree: doubling gives 127 against 128. Halving
    // shows its rule's value as the fraction 1/2, while RuleNext holds the marker's Y as a number,
    // 0.5; without a rule, RuleNext is unused.
    void theSimplerRuleInTheGraph_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<QString>("Next");
        QTest::addColumn<double>("RuleNext");
        QTest::newRow("doubling") << QStringList{"1", "2", "4", "8", "16", "32", "64"}
                                  << QStringLiteral("F(8) = 127 (nach der Regel: 128)") << 128.0;
        QTest::newRow("halving") << QStringList{"64", "32", "16", "8", "4", "2", "1"}
                                 << QStringLiteral("F(8) = 1 (nach der Regel: 1/2)") << 0.5;
        QTest::newRow("falling factor") << QStringList{"1", "3", "6", "6", "0", "0", "0"}
                                        << QStringLiteral("F(8) = -104 (nach der Regel: 0)") << 0.0;
        QTest::newRow("no rule") << QStringList{"1", "2", "4", "8", "10", "20", "40"} << QStringLiteral("F(8) = 1")
                                 << 0.0;
    }

    // A "regel" marker is drawn exactly when the next-value text names a rule: one square at X =
    // 8, drawn under the hollow next-value marker, which comes last.
    void theSimplerRuleInTheGraph() {
        QFETCH(QStringList, Fields);
        QFETCH(QString, Next);
        QFETCH(double, RuleNext);
        OpenGraphOf(Fields);
        const QString Text = QStringLiteral("N\u00e4chster Wert: ") + Next;
        QCOMPARE(NextValueText(), Text);
        QVERIFY(QAccessible::queryAccessibleInterface(GraphView())->text(QAccessible::Description).endsWith(Text));
        const TMarkerSet* Marker = Set("regel");
        QCOMPARE(Marker != nullptr, Next.contains(QStringLiteral("Regel")));
        if (Marker != nullptr) {
            QCOMPARE(PointsOf(*Marker), (QList<QPointF>{QPointF(8, RuleNext)}));
            QCOMPARE(Marker->Shape, Zelvanor2Impl1::TMarkerShape::Square);
            QCOMPARE(QString::fromStdString(Marker->Name), QStringLiteral("Nach der einfacheren Regel"));
            // The hollow next value lies over it, and the pointer there names the polynomial's.
            const auto& Markers = Graph()->Content()->Data.Markers;
            QCOMPARE(Markers.back().Id, std::string("naechster"));
            QVERIFY(QTest::qWaitForWindowExposed(Graph()));
            // The pointer on it names it, and the next value too where the two lie on each other.
            const QString RuleText = Next.section(QStringLiteral("Regel: "), 1).chopped(1);
            const QString Tip = ToolTipAt(PlacesOf("regel").value(0));
            QVERIFY2(Tip.contains(QStringLiteral("F(8) = %1 (nach der Regel)").arg(RuleText)), qPrintable(Tip));
        }
    }

    // The line below the fields names a simpler rule, a known sequence or both, with three more
    // values; without either it gives the polynomial's next value.
    void theSimplerRuleBelowTheFields_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<QString>("Line");
        QTest::newRow("doubling") << QStringList{"1", "2", "4", "8", "16", "32", "64"}
                                  << QStringLiteral(
                                         "Einfachere Regel: F(X) = 2*F(X-1), F(1) = 1 \u2013 weiter mit "
                                         "128, 256, 512; Bekannte Folge: Zweierpotenzen");
        QTest::newRow("Catalan") << QStringList{"1", "1", "2", "5", "14", "42", "132"}
                                 << QStringLiteral(
                                        "Einfachere Regel: F(X) = (4*X-6)/X*F(X-1), F(1) = 1 \u2013 weiter "
                                        "mit 429, 1430, 4862; Bekannte Folge: Catalan-Zahlen");
        // A named sequence without a rule, with its own continuation.
        QTest::newRow("primes") << QStringList{"2", "3", "5", "7", "11", "13", "17"}
                                << QStringLiteral("Bekannte Folge: Primzahlen \u2013 weiter mit 19, 23, 29");
        // Powers of two at first sight, and a long name that the line cuts between items.
        QTest::newRow("Moser")
            << QStringList{"1", "2", "4", "8", "16", "31", "57"}
            << QStringLiteral("Bekannte Folge: Kreisteilung (Mosers Kreisproblem) \u2013 weiter mit 99, 163, 256");
        // Without a rule, the polynomial's next value.
        QTest::newRow("no rule") << QStringList{"1", "2", "4", "8", "10", "20", "40"}
                                 << QStringLiteral("N\u00e4chster Wert: F(8) = 1");
        QTest::newRow("eight values") << QStringList{"1", "2", "4", "8", "10", "20", "40", "80"}
                                      << QStringLiteral("N\u00e4chster Wert: F(9) = 291");
    }

    // The line is hidden before any result, shown after one, and hidden again by an edit, by a
    // message after the edit and by Clear. A click on it opens the difference window.
    void theSimplerRuleBelowTheFields() {
        QFETCH(QStringList, Fields);
        QFETCH(QString, Line);
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
        auto* RuleLine = Window->findChild<QLabel*>(QStringLiteral("regelZeile"));
        QVERIFY(RuleLine != nullptr);
        QVERIFY(!RuleLine->isVisible());
        Calculate(Fields);
        QVERIFY(RuleLine->isVisible());
        // Whole as tooltip and accessible name; on screen cut to the room it has, between items.
        QCOMPARE(RuleLine->toolTip(), Line);
        QCOMPARE(QAccessible::queryAccessibleInterface(RuleLine)->text(QAccessible::Name), Line);
        // The text on screen fits the label's contents width.
        QVERIFY(RuleLine->fontMetrics().horizontalAdvance(RuleLine->text()) <= RuleLine->contentsRect().width());
        if (RuleLine->text() != Line) {
            // A cut line ends with a blank and an ellipsis; chopping the ellipsis leaves a start
            // of the whole line that ends in a blank, so the cut falls between items.
            QVERIFY(RuleLine->text().endsWith(QStringLiteral(" \u2026")));
            QVERIFY(Line.startsWith(RuleLine->text().chopped(1)));
        }
        // The label lies below the fields and above the result area.
        QVERIFY(RuleLine->geometry().top() >= Field(0)->geometry().bottom());
        QVERIFY(RuleLine->geometry().bottom() < Result()->geometry().top());
        // A click shows the whole of it in the difference window.
        QTest::mouseClick(RuleLine, Qt::LeftButton);
        QTRY_VERIFY(DifferencesShown());
        // It speaks of the values that gave the result: a change of a field takes it away, and
        // the next result brings it back.
        QTest::keyClicks(Field(6), QStringLiteral("0"));
        QVERIFY(!RuleLine->isVisible());
        // A message after the change leaves it away.
        Field(1)->setText(QStringLiteral("x"));
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QStringLiteral("Ganze Zahl eingeben!"));
        QVERIFY(!RuleLine->isVisible());
        Calculate(Fields);
        QVERIFY(RuleLine->isVisible());
        QTest::mouseClick(Button("bMemoClear"), Qt::LeftButton);
        QVERIFY(!RuleLine->isVisible());
    }

    // The legend names each marker set in drawing order, with one legend entry per set.
    void legendNamesTheMarkers() {
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        const auto& Markers = Graph()->Content()->Data.Markers;
        QStringList Named;
        for (const TMarkerSet& Marker : Markers) {
            Named.append(QString::fromStdString(Marker.Name));
        }
        QCOMPARE(Named, (QStringList{"Werte", "Werte der gelben Felder", "N\u00e4chster Wert"}));
        QCOMPARE(Frame().Layout.Legend.size(), Markers.size());
        // The markers in the legend look as on the graph: the next value hollow.
        QVERIFY(!Set("naechster")->Fill.has_value());
    }

    void pictureIsLightOnADarkPalette_data() {
        QTest::addColumn<bool>("Saved");
        QTest::newRow("copied") << false;
        QTest::newRow("saved") << true;
    }

    // With a dark palette the copied or saved picture is still light for printing. Its two
    // outermost pixel rows and columns are all light, with no window or focus frame, and it is not
    // blank: more than 100 dark pixels are counted on every second row and column.
    void pictureIsLightOnADarkPalette() {
        QFETCH(bool, Saved);
        const TPaletteGuard Dark(DarkPalette());
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        // The graph may follow the new palette only after an event, so QTRY_VERIFY waits for that.
        QTRY_VERIFY(Graph()->Look().Dark);
        QImage Picture;
        QTemporaryDir Folder;
        if (Saved) {
            QVERIFY(Graph()->SavePicture(Folder.filePath(QStringLiteral("graph.png"))));
            QVERIFY(Picture.load(Folder.filePath(QStringLiteral("graph.png")), "PNG"));
        } else {
            QGuiApplication::clipboard()->clear();
            Graph()->ContextMenu()->actions().value(0)->trigger();
            Picture = QGuiApplication::clipboard()->image();
        }
        QCOMPARE(Picture.size(), PictureSize());
        // Its edges are light all round, with no window frame or focus frame.
        for (int X = 0; X < Picture.width(); ++X) {
            for (int Y : {0, 1, Picture.height() - 2, Picture.height() - 1}) {
                QVERIFY2(Picture.pixelColor(X, Y).lightness() > 230, qPrintable(QStringLiteral("%1,%2").arg(X).arg(Y)));
            }
        }
        for (int Y = 0; Y < Picture.height(); ++Y) {
            for (int X : {0, 1, Picture.width() - 2, Picture.width() - 1}) {
                QVERIFY2(Picture.pixelColor(X, Y).lightness() > 230, qPrintable(QStringLiteral("%1,%2").arg(X).arg(Y)));
            }
        }
        // It is not blank: the curve and the markers are in it.
        int Drawn = 0;
        for (int Y = 0; Y < Picture.height(); Y += 2) {
            for (int X = 0; X < Picture.width(); X += 2) {
                Drawn += Picture.pixelColor(X, Y).lightness() < 128 ? 1 : 0;
            }
        }
        QVERIFY(Drawn > 100);
    }

    // The prompt answers "bild" with the SVG filter both times. The second save starts in the
    // folder of the first with the name graph.svg and offers the SVG filter; no note about the
    // ending comes up, because the name had none.
    void saveDialogRemembersFolderAndFormat() {
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        QStringList Starts;
        QStringList Filters;
        Graph()->findChild<TSavePrompt*>()->Replace(
            [&](QWidget*, const QString&, const QString& Start, const QString&, QString* Chosen) {
                Starts.append(Start);
                Filters.append(*Chosen);
                *Chosen = QStringLiteral("SVG-Grafik (*.svg)");
                return Folder.filePath(QStringLiteral("bild"));
            });
        Graph()->ContextMenu()->actions().value(1)->trigger();
        Graph()->ContextMenu()->actions().value(1)->trigger();
        QCOMPARE(Starts, (QStringList{QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
                                          QStringLiteral("/graph.png"),
                                      Folder.filePath(QStringLiteral("graph.svg"))}));
        QCOMPARE(Filters, (QStringList{"PNG-Bild (*.png)", "SVG-Grafik (*.svg)"}));
        QVERIFY(QFile::exists(Folder.filePath(QStringLiteral("bild.svg"))));
        QCOMPARE(Graph()->findChild<QMessageBox*>(QStringLiteral("endungHinweis")), nullptr);
    }

    // A name's ending says the format; another ending gets the filter's, and a note says so.
    void saveNameEndingChoosesTheFormat_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Saved");
        QTest::addColumn<bool>("Note");
        QTest::newRow("PNG typed, SVG chosen") << QStringLiteral("bild.png") << QStringLiteral("bild.png") << false;
        QTest::newRow("JPEG typed, SVG chosen") << QStringLiteral("bild.jpg") << QStringLiteral("bild.jpg.svg") << true;
    }

    // With the SVG filter chosen, "bild.png" is saved as PNG under its own name, while "bild.jpg"
    // gets ".svg" added and a note that names the file saved.
    void saveNameEndingChoosesTheFormat() {
        QFETCH(QString, Name);
        QFETCH(QString, Saved);
        QFETCH(bool, Note);
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        Graph()->findChild<TSavePrompt*>()->Replace(
            [&](QWidget*, const QString&, const QString&, const QString&, QString* Chosen) {
                *Chosen = QStringLiteral("SVG-Grafik (*.svg)");
                return Folder.filePath(Name);
            });
        Graph()->ContextMenu()->actions().value(1)->trigger();
        QCOMPARE(QDir(Folder.path()).entryList(QDir::Files), QStringList{Saved});
        QFile File(Folder.filePath(Saved));
        QVERIFY(File.open(QIODevice::ReadOnly));
        // The four bytes 0x89 "PNG" begin every PNG file, so the file is PNG exactly when its name
        // ends in .png.
        QCOMPARE(File.read(4) == QByteArray("\x89PNG"), Saved.endsWith(QLatin1String(".png")));
        auto* Box = Graph()->findChild<QMessageBox*>(QStringLiteral("endungHinweis"));
        QCOMPARE(Box != nullptr, Note);
        if (Note) {
            QVERIFY2(Box->text().contains(Saved), qPrintable(Box->text()));
            Box->close();
        }
    }

    // Here the real file dialog opens, with no Replace. The timer finds it, switches it to the
    // detail view and checks that the columns' wanted widths add up to no more than the view. It
    // also checks that the dialog's language is German and that the size column fits each size
    // shown, then cancels the dialog.
    void saveDialogIsWideEnough() {
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        int Needed = 0;
        int Room = 0;
        QString Selected;
        bool German = false;
        bool SizeFits = false;
        QTimer Poll;
        Poll.setInterval(10);
        connect(&Poll, &QTimer::timeout, this, [&] {
            for (QWidget* Candidate : QApplication::topLevelWidgets()) {
                if (auto* Dialog = qobject_cast<QFileDialog*>(Candidate); Dialog != nullptr && Dialog->isVisible()) {
                    Poll.stop();
                    auto* Details = Dialog->findChild<QTreeView*>();
                    // The name column is made visible first, so its width counts in the sum.
                    Details->header()->setSectionHidden(0, false);
                    Dialog->setViewMode(QFileDialog::Detail);
                    QCoreApplication::processEvents();
                    Needed = 0;
                    for (int Column = 1; Column < Details->header()->count(); ++Column) {
                        Needed += Details->header()->sectionSizeHint(Column);
                    }
                    Needed += Details->header()->sectionSizeHint(0);
                    Room = Details->viewport()->width();
                    Selected = Dialog->selectedNameFilter();
                    // Sizes in German, "72,5 KiB", in a column as wide as its widest.
                    German = Dialog->locale().language() == QLocale::German;
                    SizeFits = Details->header()->sectionSize(1) >= Details->header()->sectionSizeHint(1);
                    const QModelIndex Folder = Details->rootIndex();
                    for (int Row = 0; Row < Details->model()->rowCount(Folder); ++Row) {
                        const QString Size = Details->model()->index(Row, 1, Folder).data().toString();
                        SizeFits = SizeFits &&
                                   Details->fontMetrics().horizontalAdvance(Size) <= Details->header()->sectionSize(1);
                    }
                    // Cancelling ends the dialog's loop, so the trigger returns, and nothing is
                    // saved.
                    Dialog->reject();
                }
            }
        });
        Poll.start();
        Graph()->ContextMenu()->actions().value(1)->trigger();
        Poll.stop();
        QCOMPARE(Selected, QStringLiteral("PNG-Bild (*.png)"));
        QVERIFY2(Needed > 0 && Needed <= Room, qPrintable(QStringLiteral("%1 of %2").arg(Needed).arg(Room)));
        QVERIFY(German);
        QVERIFY(SizeFits);
        QCOMPARE(OpenMessage(), nullptr);
    }

    // To a screen reader the drawing is a chart named "Graph".
    void chartIsAChartToAScreenReader() {
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        QAccessibleInterface* Chart = QAccessible::queryAccessibleInterface(GraphView());
        QVERIFY(Chart != nullptr);
        QCOMPARE(Chart->role(), QAccessible::Chart);
        QCOMPARE(Chart->text(QAccessible::Name), QStringLiteral("Graph"));
    }

    void eachViewOpensTheOther_data() {
        QTest::addColumn<QString>("From");
        QTest::addColumn<int>("Key");
        QTest::addColumn<QString>("To");
        QTest::newRow("graph, Ctrl+D") << QStringLiteral("aGraph") << int(Qt::Key_D) << QStringLiteral("aDifferenzen");
        QTest::newRow("differences, Ctrl+G")
            << QStringLiteral("aDifferenzen") << int(Qt::Key_G) << QStringLiteral("aGraph");
    }

    // Ctrl+D in the graph opens the differences, and Ctrl+G in the differences opens the graph,
    // each making the other active. The same key back raises the first again.
    void eachViewOpensTheOther() {
        QFETCH(QString, From);
        QFETCH(int, Key);
        QFETCH(QString, To);
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        Action(From.toLatin1().constData())->trigger();
        QWidget* Start = ViewOf(From);
        QTRY_VERIFY(Start != nullptr && Start->isVisible());
        Start->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), Start);
        QTest::keyClick(Start, static_cast<Qt::Key>(Key), Qt::ControlModifier);
        QTRY_VERIFY(ViewOf(To) != nullptr && ViewOf(To)->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), ViewOf(To));
        // And back: the first one is raised again.
        QTest::keyClick(ViewOf(To), From == QLatin1String("aGraph") ? Qt::Key_G : Qt::Key_D, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::activeWindow(), Start);
    }

    void viewShortcutsWithoutAResultSaySo_data() {
        QTest::addColumn<int>("Key");
        QTest::addColumn<bool>("AfterClear");
        QTest::newRow("Ctrl+G at start") << int(Qt::Key_G) << false;
        QTest::newRow("Ctrl+D at start") << int(Qt::Key_D) << false;
        QTest::newRow("Ctrl+G after Clear") << int(Qt::Key_G) << true;
        QTest::newRow("Ctrl+D after Clear") << int(Qt::Key_D) << true;
    }

    // Without a result, whether at start or after Clear, Ctrl+G and Ctrl+D open no view and show a
    // note below the fields, which the next result ends.
    void viewShortcutsWithoutAResultSaySo() {
        QFETCH(int, Key);
        QFETCH(bool, AfterClear);
        auto* Note = Window->findChild<QLabel*>(QStringLiteral("hinweis"));
        QVERIFY(Note != nullptr);
        if (AfterClear) {
            Calculate({"1", "2", "4", "8", "10", "20", "40"});
            QTest::mouseClick(Button("bMemoClear"), Qt::LeftButton);
        }
        QVERIFY(!Note->isVisible());
        QTest::keyClick(Field(6), static_cast<Qt::Key>(Key), Qt::ControlModifier);
        QVERIFY(Note->isVisible());
        QVERIFY2(Note->text().contains(QStringLiteral("kein Ergebnis")), qPrintable(Note->text()));
        // Below the fields, above the result area, and whole.
        QVERIFY(Note->geometry().top() >= Field(6)->geometry().bottom());
        QVERIFY(Note->geometry().bottom() < Result()->geometry().top());
        // The note must fit its own width without being cut.
        QVERIFY(Note->fontMetrics().horizontalAdvance(Note->text()) <= Note->width());
        QVERIFY(Graph() == nullptr || !GraphShown());
        QVERIFY(Differences() == nullptr || !DifferencesShown());
        // The next result ends the note.
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        QVERIFY(!Note->isVisible());
    }

    void tooltipsNameWhatAndHow_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QStringList>("Says");
        QTest::newRow("Rechne") << QStringLiteral("bRechne") << QStringList{"Formel", "Enter"};
        QTest::newRow("Clear") << QStringLiteral("bMemoClear") << QStringList{"Leert", "gelben Felder"};
        QTest::newRow("result area") << QStringLiteral("reErgebnis")
                                     << QStringList{"Umschalt+F10", "Strg+G", "Strg+D", "kopieren"};
        QTest::newRow("a field") << QStringLiteral("e_0") << QStringList{"ganze Zahl", "Enter", "Strg+V"};
        QTest::newRow("a yellow field") << QStringLiteral("e_6") << QStringList{"Gelbes Feld", "Enter"};
        QTest::newRow("the last field") << QStringLiteral("e_7") << QStringList{"leer", "Enter"};
    }

    // The tooltip is asked for with a help event at (5, 5); each listed part must appear in its
    // text, so the checks are on content, not on exact wording.
    void tooltipsNameWhatAndHow() {
        QFETCH(QString, Name);
        QFETCH(QStringList, Says);
        auto* Target = Window->findChild<QWidget*>(Name);
        QVERIFY(Target != nullptr);
        QToolTip::hideText();
        QHelpEvent Event(QEvent::ToolTip, QPoint(5, 5), Target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(Target, &Event);
        QTRY_VERIFY(QToolTip::isVisible());
        for (const QString& Part : Says) {
            QVERIFY2(QToolTip::text().contains(Part), qPrintable(QToolTip::text()));
        }
        QToolTip::hideText();
    }

    // A palette changed while the graph is open darkens it, and a graph opened later starts dark.
    // The yellow markers keep their colour, the marker outlines turn light, and the yellow fields
    // keep black text while the others follow the palette.
    void darkPaletteGivesADarkChart() {
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        QVERIFY(!Graph()->Look().Dark);
        const TPaletteGuard Dark(DarkPalette());
        // The open graph follows, and so does one opened afterwards.
        QTRY_VERIFY(Graph()->Look().Dark);
        QVERIFY(Graph()->Look().Background.lightness() < 128);
        const QImage Painted = GraphView()->grab().toImage();
        // A point 3 pixels below the plot's centre is expected to show the dark background.
        QVERIFY(Painted.pixelColor(Frame().Plot().center().toPoint() + QPoint(0, 3)).lightness() < 128);
        QCOMPARE(QColor::fromRgb(QRgb(Set("fortsetzung")->Fill.value())), QColor(Qt::yellow));
        Graph()->close();
        Calculate({"1", "2", "4", "8", "10", "20", "40", "80"});
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
        QVERIFY(Graph()->Look().Dark);
        QVERIFY(Graph()->Look().MarkerOutline.lightness() >= 128);
        // The yellow fields keep black text; the others follow the palette.
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(Field(i)->palette().color(QPalette::Text), i >= 6 ? QColor(Qt::black) : QColor(Qt::white));
        }
    }

    void worksheetShortcutsWithoutAResultSaySo_data() {
        QTest::addColumn<int>("Modifiers");
        QTest::newRow("Ctrl+P") << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+P") << int(Qt::ControlModifier | Qt::ShiftModifier);
    }

    // Without a result, both print shortcuts show the note instead, and no message box comes up.
    void worksheetShortcutsWithoutAResultSaySo() {
        QFETCH(int, Modifiers);
        auto* Note = Window->findChild<QLabel*>(QStringLiteral("hinweis"));
        QVERIFY(!Note->isVisible());
        QTest::keyClick(Field(6), Qt::Key_P, Qt::KeyboardModifiers(Modifiers));
        QVERIFY(Note->isVisible());
        QVERIFY2(Note->text().contains(QStringLiteral("kein Ergebnis")), qPrintable(Note->text()));
        QCOMPARE(OpenMessage(), nullptr);
    }

    void worksheetAsPdf_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<bool>("FromTheGraph");
        QTest::newRow("seven") << QStringList{"1", "2", "4", "8", "10", "20", "40"} << false;
        QTest::newRow("doubling, from the graph") << QStringList{"1", "2", "4", "8", "16", "32", "64"} << true;
        QTest::newRow("full range") << FullRange << false;
    }

    // One A4 page that holds the values, the formula, the next value, every number of the scheme,
    // the Newton form and the rule, whatever the length of the values.
    void worksheetAsPdf() {
        QFETCH(QStringList, Fields);
        QFETCH(bool, FromTheGraph);
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        Calculate(Fields);
        QWidget* From = Window.get();
        if (FromTheGraph) {
            Action("aGraph")->trigger();
            QTRY_VERIFY(GraphShown());
            From = Graph();
        }
        From->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), From);
        QString AskedTitle;
        // The worksheet's prompt is found by its own object name, since the graph has a save
        // prompt of its own.
        Window->findChild<TSavePrompt*>(QStringLiteral("arbeitsblattSpeichern"))
            ->Replace([&](QWidget*, const QString& Title, const QString&, const QString&, QString*) {
                AskedTitle = Title;
                return Folder.filePath(QStringLiteral("blatt"));
            });
        // Ctrl+Shift+P works both in the main window and in the graph window.
        QTest::keyClick(From, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(AskedTitle, QStringLiteral("Arbeitsblatt speichern"));
        const QString Path = Folder.filePath(QStringLiteral("blatt.pdf"));
        QVERIFY(QFile::exists(Path));
        QCOMPARE(PdfPages(Path), 1);
        const QString Text = PdfText(Path);
        const QStringList Words = Text.split(QLatin1Char(' '));
        // The result as the views have it.
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
        const std::shared_ptr<const Zelvanor2Impl1::TAnalysis> Newest = Graph()->Shown();
        const Zelvanor2Impl1::TCalculation& Calculation = Newest->Calculation;
        QVERIFY2(Text.contains(
                     QString::fromStdString(Zelvanor2Impl1::FormatSchool(Calculation.Coefficients, Calculation.N))),
                 qPrintable(Text));
        QVERIFY(
            Text.contains(QStringLiteral("N\u00e4chster Wert: F(%1) = %2").arg(Calculation.N + 1).arg(Newest->Next)));
        for (const Zelvanor2Impl1::TDifferenceRow& Row : Newest->Scheme.Rows) {
            for (const std::int64_t Entry : Row.Given) {
                QVERIFY2(Words.contains(QString::number(Entry)), qPrintable(QString::number(Entry)));
            }
            for (const std::int64_t Entry : Row.Continued) {
                QVERIFY2(Words.contains(QString::number(Entry)), qPrintable(QString::number(Entry)));
            }
        }
        QVERIFY(Text.contains(QString::fromStdString(Zelvanor2Impl1::FormatNewtonForm(Newest->Scheme))));
        for (const std::string& Line : Zelvanor2Impl1::RuleLines(Newest->Rule)) {
            QVERIFY2(Text.contains(QString::fromStdString(Line)), qPrintable(Text));
        }
    }

    // The result area keeps its margins: at 448 by 178 it is 410 by 113, so at 600 by 300 it is
    // 600 - 38 = 562 wide and 300 - 65 = 235 high. The start size is the smallest allowed.
    void resultAreaGrowsWithTheWindow() {
        Window->resize(600, 300);
        QTRY_COMPARE(Result()->geometry(), QRect(20, 56, 562, 235));
        QCOMPARE(Window->minimumSize(), QSize(448, 178));
    }

    // The command's view of a field holds its text as UTF-8 from the start and after every edit.
    void fieldAdapterFollowsEdits() {
        // A field made on its own, with no parent, so its edits cannot touch the window's fields.
        Zelvanor2Impl1::TFieldWidget Edit(nullptr);
        Edit.setText(QStringLiteral("12"));
        const Zelvanor2Impl1::TEditField& Adapter = Edit;
        const std::string_view First = Adapter.Text();
        QCOMPARE(Adapter.Text(), std::string_view("12"));
        QCOMPARE(First, std::string_view("12"));
        Edit.setText(QStringLiteral("-\u00e4"));
        // The ä is written as its two UTF-8 bytes, C3 A4.
        QCOMPARE(Adapter.Text(), std::string_view("-\xC3\xA4"));
        // The window's seventh field is still empty, untouched by the standalone field.
        QCOMPARE(TestSupport::FieldOf(*Window, 6)->text(), QString());
        QCOMPARE(dynamic_cast<Zelvanor2Impl1::TEditField*>(TestSupport::FieldOf(*Window, 0))->Text(),
                 std::string_view("1"));
    }
};

// QTEST_MAIN makes the application object and runs each private slot as a test. The moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
