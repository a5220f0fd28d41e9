// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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
#include <QMenuBar>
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
#include "calculator/window/main/TFieldWidget.h"
#include "calculator/window/main/TResultArea.h"
#include "calculator/window/main/TZelvanor2.h"
#include "calculator/window/paper/Export.h"
#include "calculator/window/paper/SavePrompt.h"
#include "calculator/window/paper/WorksheetPainter.h"
#include "calculator/window/views/GraphPicture.h"
#include "calculator/window/views/TDifferenceWindow.h"
#include "calculator/window/views/TGraphWindow.h"
#include "tests/window/AnalysisFaults.h"
#include "tests/window/WindowLookup.h"

using Zelvanor2Impl1::TDifferenceWindow;
using Zelvanor2Impl1::TGraphFrame;
using Zelvanor2Impl1::TGraphWindow;
using Zelvanor2Impl1::TMarkerSet;
using Zelvanor2Impl1::TResultArea;
using Zelvanor2Impl1::TSavePrompt;
using Zelvanor2Impl1::TZelvanor2;

namespace WindowTests {

inline const QStringList FullRange{"-2147483648", "2147483647", "-2147483648", "2147483647",
                                   "-2147483648", "2147483647", "-2147483648", "2147483647"};

// How a test pastes a text into a field.
enum TPasteWay { CtrlV, ShiftInsert, MenuEntry, Drop };
// How a test steps back and forth through the fields' history.
enum THistoryWay { CtrlShiftZ, CtrlY, ContextMenu };

// Sets the application's palette for as long as it lives.
class TPaletteGuard {
public:
    explicit TPaletteGuard(const QPalette& Palette) : Saved(QApplication::palette()) {
        QApplication::setPalette(Palette);
    }
    TPaletteGuard(const TPaletteGuard&) = delete;
    TPaletteGuard& operator=(const TPaletteGuard&) = delete;
    ~TPaletteGuard() { QApplication::setPalette(Saved); }

private:
    QPalette Saved;
};

inline QPalette DarkPalette() {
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
inline QString PdfText(const QString& Path) {
    QProcess Reader;
    Reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-enc"), QStringLiteral("UTF-8"), Path, QStringLiteral("-")});
    if (!Reader.waitForFinished(20000)) {
        return {};
    }
    return QString::fromUtf8(Reader.readAllStandardOutput()).simplified();
}

// The text of one page of a PDF file (from 1), as pdftotext reads it, its lines joined by blanks.
inline QString PdfPageText(const QString& Path, int Page) {
    QProcess Reader;
    const QString Number = QString::number(Page);
    Reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-f"), Number, QStringLiteral("-l"), Number, QStringLiteral("-enc"),
                  QStringLiteral("UTF-8"), Path, QStringLiteral("-")});
    if (!Reader.waitForFinished(20000)) {
        return {};
    }
    return QString::fromUtf8(Reader.readAllStandardOutput()).simplified();
}

// The sizes in points of the fonts of a PDF file's text, as poppler's pdftohtml reads them back.
inline QList<int> PdfFontSizes(const QString& Path) {
    QProcess Reader;
    Reader.start(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout"),
                                               QStringLiteral("-zoom"), QStringLiteral("1"), Path});
    if (!Reader.waitForFinished(20000)) {
        return {};
    }
    QList<int> Sizes;
    const QRegularExpression FontEntry(QStringLiteral("<fontspec [^>]*size=\"(-?\\d+)\""));
    for (const QRegularExpressionMatch& Match :
         FontEntry.globalMatch(QString::fromUtf8(Reader.readAllStandardOutput()))) {
        Sizes.append(Match.captured(1).toInt());
    }
    return Sizes;
}

// Each word of a PDF file's pages with its box in points, as pdftotext -bbox reads them, and the
// pages' sizes.
struct TPdfWord {
    int Page;
    QString Text;
    QRectF Box;
};
struct TPdfWords {
    QList<QSizeF> Pages;
    QList<TPdfWord> Words;
};
inline TPdfWords PdfWords(const QString& Path) {
    QProcess Reader;
    Reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), Path, QStringLiteral("-")});
    if (!Reader.waitForFinished(20000)) {
        return {};
    }
    TPdfWords Read;
    const QString Html = QString::fromUtf8(Reader.readAllStandardOutput());
    const QRegularExpression Item(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                       "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const QRegularExpressionMatch& Match : Item.globalMatch(Html)) {
        if (!Match.captured(1).isEmpty()) {
            Read.Pages.append(QSizeF(Match.captured(1).toDouble(), Match.captured(2).toDouble()));
        } else {
            const QPointF TopLeft(Match.captured(3).toDouble(), Match.captured(4).toDouble());
            const QPointF BottomRight(Match.captured(5).toDouble(), Match.captured(6).toDouble());
            Read.Words.append({int(Read.Pages.size()), Match.captured(7), QRectF(TopLeft, BottomRight)});
        }
    }
    return Read;
}

// The number of pages of a PDF file, as pdfinfo counts them.
inline int PdfPages(const QString& Path) {
    QProcess Info;
    Info.start(QStringLiteral("pdfinfo"), {Path});
    if (!Info.waitForFinished(20000)) {
        return 0;
    }
    const QRegularExpression Pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return Pages.match(QString::fromUtf8(Info.readAllStandardOutput())).captured(1).toInt();
}

// The step between neighbouring labels is 1, 2 or 5 times a power of ten.
inline bool IsNiceStep(double Step) {
    const double Leading = Step / std::pow(10.0, std::floor(std::log10(Step)));
    return std::abs(Leading - 1) < 1e-9 || std::abs(Leading - 2) < 1e-9 || std::abs(Leading - 5) < 1e-9 ||
           std::abs(Leading - 10) < 1e-8;
}

inline const QString SevenValueLine =
    QStringLiteral("F(X) = -41/720*X^6 +65/48*X^5 -1807/144*X^4 +921/16*X^3 -24461/180*X^2 +1867/12*X -65");
// The result of 1, 1, 2, 3, 5, 8, 13.
inline const QString FibonacciLine =
    QStringLiteral("F(X) = +1/144*X^6 -41/240*X^5 +241/144*X^4 -395/48*X^3 +1535/72*X^2 -133/5*X +13");

// The window's own entries of the result area's context menu, exactly, access keys and all.
inline const QStringList OwnEntries{"&Graph anzeigen",          "&Differenzen anzeigen", "&Formel kopieren",
                                    "Als La&TeX kopieren",      "Als For&mel kopieren",  "Dr&ucken \u2026",
                                    "Als &PDF speichern \u2026"};
// Qt's standard entries of an editable text's context menu in German, without access keys and
// shortcuts; "" is a separator.
inline const QStringList GermanStandardEntries{
    "R\u00fcckg\u00e4ngig", "Wiederherstellen", "", "Ausschneiden",        "Kopieren",
    "Einf\u00fcgen",        "L\u00f6schen",     "", "Alles ausw\u00e4hlen"};

// An entry's text as it reads: without the access key's marker and the shortcut.
inline QString Readable(const QAction* Entry) {
    if (Entry->isSeparator()) {
        return {};
    }
    return Entry->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

inline QStringList Readable(const QList<QAction*>& Entries) {
    QStringList Texts;
    for (const QAction* Entry : Entries) {
        Texts.append(Readable(Entry));
    }
    return Texts;
}

// The widget's edge, Width pixels wide, with everything inside it painted over.
inline QImage EdgeOf(QWidget& Widget, int Width) {
    QImage Picture = Widget.grab().toImage();
    QPainter Painter(&Picture);
    Painter.fillRect(QRect(QPoint(0, 0), Widget.size()).adjusted(Width, Width, -Width, -Width), Qt::black);
    return Picture;
}

// Tells whether the window it watches was activated since it was last reset.
class TActivationWatch : public QObject {
public:
    bool Activated = false;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::WindowActivate) {
            Activated = true;
        }
        return QObject::eventFilter(Watched, Event);
    }
};

// What every test of the main window shares: a fresh window for each test, shown and active, and
// the helpers that reach its parts as a person does. Each test class calls InitTestCase, Init and
// Cleanup from its own slots of those names.
class TWindowFixture : public QObject {
protected:
    std::unique_ptr<TZelvanor2> Window;
    // Made before the window and gone after it: a part of its analyses that fails fails the test.
    std::unique_ptr<TestSupport::TAnalysisFaults> Faults;

    // What the context menu that Open opens showed: its entries as they read and where it opened.
    // Open pops the menu up and returns; the menu is closed.
    struct TOpenedMenu {
        QStringList Entries;
        QPoint Where;
        bool Opened = false;
    };
    static TOpenedMenu MenuOpenedBy(const std::function<void()>& Open) {
        Open();
        auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (Menu == nullptr) {
            return {};
        }
        TOpenedMenu Seen{Readable(Menu->actions()), Menu->pos(), true};
        Menu->close();
        return Seen;
    }

    QLineEdit* Field(int Index) const { return TestSupport::FieldOf(*Window, Index); }
    QPushButton* Button(const char* Name) const { return TestSupport::ButtonOf(*Window, Name); }
    QTextEdit* Result() const { return TestSupport::ResultAreaOf(*Window); }

    void SetFields(const QStringList& Texts) {
        for (int i = 0; i < 8; ++i) {
            Field(i)->setText(i < Texts.size() ? Texts[i] : QString());
        }
    }

    // The height of the menu bar above the client area, by which the window is taller than the
    // layout.
    int MenuBarHeight() const { return Window->findChild<QMenuBar*>()->height(); }
    TResultArea* ResultArea() const { return Window->findChild<TResultArea*>(QStringLiteral("reErgebnis")); }
    QAction* Action(const char* Name) const { return TestSupport::ActionOf(*Window, Name); }
    TGraphWindow* Graph() const { return Window->findChild<TGraphWindow*>(); }
    bool GraphShown() const { return Graph() != nullptr && Graph()->isVisible(); }
    TDifferenceWindow* Differences() const { return Window->findChild<TDifferenceWindow*>(); }
    bool DifferencesShown() const { return Differences() != nullptr && Differences()->isVisible(); }
    QString NextValueText() const { return Graph()->findChild<QLabel*>(QStringLiteral("naechsterWert"))->text(); }
    QWidget* GraphView() const { return Graph()->findChild<QWidget*>(QStringLiteral("graph")); }
    TGraphFrame Frame() const { return Graph()->ScreenFrame(); }
    // The painter's markers of one kind, by their name.
    const TMarkerSet* Set(const char* Id) const {
        for (const TMarkerSet& Candidate : Graph()->Content()->Data.Markers) {
            if (Candidate.Id == Id) {
                return &Candidate;
            }
        }
        return nullptr;
    }
    // Where Set's markers are in the graph on screen.
    QList<QPointF> PlacesOf(const char* Id) const {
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
    QString LastResultLine() const { return Result()->document()->lastBlock().text(); }
    // The formula as the graph's title writes it: the school notation of the newest result.
    QString SchoolFormula() const {
        const Zelvanor2Impl1::TCalculation& Calculation = Graph()->Shown()->Calculation;
        return QString::fromStdString(Zelvanor2Impl1::FormatSchool(Calculation.Coefficients, Calculation.N));
    }
    // The tooltip that the pointer at Place of the graph shows; empty if none.
    QString ToolTipAt(const QPointF& Place) const {
        QToolTip::hideText();
        QHelpEvent Event(QEvent::ToolTip, Place.toPoint(), GraphView()->mapToGlobal(Place.toPoint()));
        QApplication::sendEvent(GraphView(), &Event);
        return Event.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    // A view's window: the graph or the difference scheme, by its entry's name.
    QWidget* ViewOf(const QString& Entry) const {
        return Entry == QLatin1String("aGraph") ? static_cast<QWidget*>(Graph()) : Differences();
    }
    static QSize PictureSize() { return Zelvanor2Impl1::PictureSize() * Zelvanor2Impl1::PictureScale; }
    QLabel* PasteNote() const { return Window->findChild<QLabel*>(QStringLiteral("hinweis")); }
    QStringList FieldTexts() const {
        QStringList Texts;
        for (int i = 0; i < 8; ++i) {
            Texts.append(Field(i)->text());
        }
        return Texts;
    }

    static QMenu* OpenMenu() {
        for (QWidget* Candidate : QApplication::topLevelWidgets()) {
            if (auto* Menu = qobject_cast<QMenu*>(Candidate); Menu != nullptr && Menu->isVisible()) {
                return Menu;
            }
        }
        return nullptr;
    }

    // Pastes Text at the end of Target's text, or over the whole of it.
    void Paste(QLineEdit* Target, const QString& Text, TPasteWay Way, bool OverTheText = false) {
        Target->setFocus();
        Target->end(false);
        if (OverTheText) {
            Target->selectAll();
        }
        QGuiApplication::clipboard()->setText(Text);
        switch (Way) {
            case CtrlV:
                QTest::keyClick(Target, Qt::Key_V, Qt::ControlModifier);
                break;
            case ShiftInsert:
                QTest::keyClick(Target, Qt::Key_Insert, Qt::ShiftModifier);
                break;
            case MenuEntry: {
                QContextMenuEvent Event(QContextMenuEvent::Mouse, QPoint(5, 5), Target->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(Target, &Event);
                QMenu* Menu = OpenMenu();
                QVERIFY(Menu != nullptr);
                // The standard entries: undo, redo, a separator, cut, copy, paste.
                QAction* Entry = Menu->actions().value(5);
                QVERIFY(Entry != nullptr);
                Entry->trigger();
                Menu->close();
                break;
            }
            case Drop: {
                QMimeData Data;
                Data.setText(Text);
                const QPoint At = Target->rect().center();
                QDragEnterEvent Enter(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(Target, &Enter);
                QDropEvent Dropped(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(Target, &Dropped);
                QVERIFY(Dropped.isAccepted());
                break;
            }
        }
    }

    // Opens the field's context menu and returns its entry that reads Text; the menu stays open.
    QAction* FieldMenuEntry(QLineEdit* In, const QString& Text) {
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
        return nullptr;
    }

    // Whether the entry Text of the field's context menu is enabled; false if there is none.
    bool FieldMenuEntryEnabled(QLineEdit* In, const QString& Text) {
        QAction* Entry = FieldMenuEntry(In, Text);
        const bool Enabled = Entry != nullptr && Entry->isEnabled();
        if (QMenu* Menu = OpenMenu()) {
            Menu->close();
        }
        return Enabled;
    }

    // One step back or forth through the fields' history, from field In.
    void StepHistory(QLineEdit* In, THistoryWay Way, bool Back) {
        In->setFocus();
        switch (Way) {
            case CtrlShiftZ:
                QTest::keyClick(In, Qt::Key_Z, Back ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
                break;
            case CtrlY:
                QTest::keyClick(In, Back ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
                break;
            case ContextMenu: {
                QAction* Entry = FieldMenuEntry(
                    In, Back ? QStringLiteral("R\u00fcckg\u00e4ngig") : QStringLiteral("Wiederherstellen"));
                QVERIFY(Entry != nullptr);
                Entry->trigger();
                OpenMenu()->close();
                break;
            }
        }
    }

    void OpenGraphOf(const QStringList& Fields) {
        Calculate(Fields);
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
    }

    void Calculate(const QStringList& Texts) {
        SetFields(Texts);
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
    }

    static QMessageBox* OpenMessage() {
        for (QWidget* Candidate : QApplication::topLevelWidgets()) {
            if (auto* Box = qobject_cast<QMessageBox*>(Candidate); Box != nullptr && Box->isVisible()) {
                return Box;
            }
        }
        return nullptr;
    }

    // Clicks the button and answers the message box that it opens with OK, the way a user would;
    // returns the box's text, or a null string when no box came up.
    QString ClickAndAnswerMessage(QPushButton* Target) {
        return AnswerMessage([Target] { QTest::mouseClick(Target, Qt::LeftButton); });
    }

    // Does Act and answers the message box that it opens with OK; returns the box's text, or a null
    // string when no box came up. The box is open when Act returns, since nothing waits for it.
    static QString AnswerMessage(const std::function<void()>& Act) {
        Act();
        QMessageBox* Box = OpenMessage();
        if (Box == nullptr) {
            return {};
        }
        const QString Text = Box->text();
        const QPointer<QMessageBox> Answered(Box);
        QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton);
        // The box goes from the event loop, and the focus moves on after it.
        const bool Gone = QTest::qWaitFor([&Answered] { return Answered == nullptr; });
        return Gone ? Text : QStringLiteral("(the box stayed: %1)").arg(Text);
    }

    static void InitTestCase() { QVERIFY(Zelvanor2Impl1::InstallGermanQtTexts(*QCoreApplication::instance())); }

    void Init() {
        Faults = std::make_unique<TestSupport::TAnalysisFaults>();
        Window = std::make_unique<TZelvanor2>();
        Window->show();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    }

    void Cleanup() {
        Window.reset();
        Faults.reset();
    }
};

}  // namespace WindowTests
