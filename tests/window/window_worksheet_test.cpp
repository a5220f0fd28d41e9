// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet saved from the window and read back with poppler's tools, and what it says when
// it cannot be saved or a part of the analysis could not be worked out.
#include "calculator/GraphGeometry.h"
#include "tests/calculator/ThrowingSteps.h"
#include "tests/window/WindowFixture.h"

using namespace WindowTests;
using Zelvanor2Impl1::TPart;

class WindowWorksheetTest : public TWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { InitTestCase(); }
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    void worksheetShortcutsWithoutAResultSaySo_data() {
        QTest::addColumn<int>("Modifiers");
        QTest::newRow("Ctrl+P") << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+P") << int(Qt::ControlModifier | Qt::ShiftModifier);
    }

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
        QTest::newRow("primes") << QStringList{"2", "3", "5", "7", "11", "13", "17"} << false;
        QTest::newRow("doubling, from the graph") << QStringList{"1", "2", "4", "8", "16", "32", "64"} << true;
        QTest::newRow("zeros") << QStringList{"0", "0", "0", "0", "0", "0", "0"} << false;
        QTest::newRow("full range") << FullRange << false;
        QTest::newRow("negative") << QStringList{"-3", "-17", "-250", "-4096", "-2147483648", "-99", "-1"} << false;
    }

    // Saves the worksheet with Ctrl+Shift+P in From, under Name in the save prompt.
    void SaveWorksheet(QWidget* From, const QString& Name) {
        From->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), From);
        QString AskedTitle;
        Window->findChild<TSavePrompt*>(QStringLiteral("arbeitsblattSpeichern"))
            ->Replace([&](QWidget*, const QString& Title, const QString&, const QString&, const QString& Filter,
                          const TSavePrompt::TAnswer& Answer) {
                AskedTitle = Title;
                Answer(Name, Filter);
            });
        QTest::keyClick(From, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(AskedTitle, QStringLiteral("Arbeitsblatt speichern"));
    }

    // Two A4 pages, the students' sheet and the solution: no text under 8 pt and none beyond the
    // margins; the students' sheet holds the given values and no answer, the solution the formula,
    // the next values, every number of the scheme, the Newton form and the rule, whatever the
    // length of the values.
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
        const QString Path = Folder.filePath(QStringLiteral("blatt.pdf"));
        SaveWorksheet(From, Folder.filePath(QStringLiteral("blatt")));
        QVERIFY(QFile::exists(Path));
        QCOMPARE(PdfPages(Path), 2);
        const QList<int> Sizes = PdfFontSizes(Path);
        QVERIFY(!Sizes.isEmpty());
        for (const int Size : Sizes) {
            QVERIFY2(Size >= 8, qPrintable(QString::number(Size)));
        }
        // A4 less its margins of 12 mm, 34 points, and a point for rounding.
        const TPdfWords Read = PdfWords(Path);
        QCOMPARE(Read.Pages.size(), 2);
        for (const TPdfWord& Word : Read.Words) {
            const QSizeF Page = Read.Pages.value(Word.Page - 1);
            QVERIFY2(QRectF(33, 33, Page.width() - 66, Page.height() - 66).contains(Word.Box),
                     qPrintable(QStringLiteral("%1 on page %2").arg(Word.Text).arg(Word.Page)));
        }
        // The result as the views have it.
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
        const std::shared_ptr<const Zelvanor2Impl1::TAnalysis> Newest = Graph()->Shown();
        const Zelvanor2Impl1::TCalculation& Calculation = Newest->Calculation;
        const auto Printed = [](QString Text) { return Text.replace(QLatin1Char('-'), QChar(0x2212)); };

        const QString Students = PdfPageText(Path, 1);
        const QStringList StudentWords = Students.split(QLatin1Char(' '));
        QVERIFY(Students.contains(QStringLiteral("Name:")) && Students.contains(QStringLiteral("Datum:")));
        QVERIFY(Students.contains(QStringLiteral("Wie geht es weiter?")));
        QVERIFY(!Students.contains(QStringLiteral("Zelvanor")));
        for (int i = 0; i < Calculation.N; ++i) {
            QVERIFY(Students.contains(Printed(QStringLiteral("F(%1) = %2").arg(i + 1).arg(Calculation.Values[i]))));
        }
        // No answer: no formula, rule or name of a sequence, and no next value that is not also a
        // given value.
        for (const QString& Answer : {QStringLiteral("F(X) ="), QStringLiteral("Regel"), QStringLiteral("Formel"),
                                      QStringLiteral("Newton"), QStringLiteral("N\u00e4chster")}) {
            QVERIFY2(!Students.contains(Answer), qPrintable(Answer));
        }
        for (const Zelvanor2Impl1::TKnownMatch& Known : Newest->Known) {
            QVERIFY2(!Students.contains(QString::fromStdString(Known.Name)), qPrintable(Students));
        }
        QStringList NextValues{QString::number(Newest->Next)};
        if (Newest->RuleNext) {
            NextValues.append(QString::fromStdString(Zelvanor2Impl1::RationalText(*Newest->RuleNext)));
        }
        if (Newest->KnownNext) {
            NextValues.append(QString::fromStdString(Newest->KnownNext->str()));
        }
        // Beside the given values, the sheet shows the X labels and the students' graph's ticks,
        // which no next value is taken for.
        QStringList Shown = Fields;
        for (int X = 0; X <= Calculation.N + 1; ++X) {
            Shown.append(QString::number(X));
        }
        for (const auto& Tick : Zelvanor2Impl1::GivenGraphDataOf(*Newest).Y.Ticks) {
            Shown.append(QString::fromStdString(Tick.Label).replace(QChar(0x2212), QLatin1Char('-')));
        }
        for (const std::int64_t Entry : Newest->Scheme.Rows.front().Continued) {
            NextValues.append(QString::number(Entry));
        }
        for (const QString& Next : NextValues) {
            if (!Shown.contains(Next)) {
                QVERIFY2(!StudentWords.contains(Printed(Next)), qPrintable(Next));
            }
        }

        const QString Text = PdfPageText(Path, 2);
        const QStringList Words = Text.split(QLatin1Char(' '));
        // The formula in school notation, its fractions stacked: numerator and denominator are
        // words of their own, where the graph's title beneath writes "p/q·X" as one.
        const QString Formula =
            QString::fromStdString(Zelvanor2Impl1::FormatSchool(Calculation.Coefficients, Calculation.N));
        const QRegularExpression Fraction(QStringLiteral("(\\d+)/(\\d+)"));
        for (const QRegularExpressionMatch& Match : Fraction.globalMatch(Formula)) {
            QVERIFY2(Words.contains(Match.captured(1)) && Words.contains(Match.captured(2)),
                     qPrintable(Match.captured() + QStringLiteral(" in ") + Text));
        }
        // A hyphen only inside a word ("Newton-Form"), never as a minus sign.
        const QRegularExpression Minus(QStringLiteral("(^|[^\\p{L}])-|-($|[^\\p{L}])"));
        QVERIFY2(!Minus.match(Text).hasMatch(), qPrintable(Text));
        QVERIFY(Text.contains(Printed(QStringLiteral("F(%1) = %2").arg(Calculation.N + 1).arg(Newest->Next))));
        for (const Zelvanor2Impl1::TDifferenceRow& Row : Newest->Scheme.Rows) {
            for (const std::int64_t Entry : Row.Given) {
                QVERIFY2(Words.contains(Printed(QString::number(Entry))), qPrintable(QString::number(Entry)));
            }
            for (const std::int64_t Entry : Row.Continued) {
                QVERIFY2(Words.contains(Printed(QString::number(Entry))), qPrintable(QString::number(Entry)));
            }
        }
        QVERIFY(Text.contains(QStringLiteral("Newton-Form: F(X) =")));
        QVERIFY(Text.contains(QStringLiteral("Grau unterlegt")));
        QVERIFY(Text.contains(QStringLiteral("nach der Formel")));
        const auto Rule = Zelvanor2Impl1::RuleLines(Newest->Rule);
        QVERIFY2(Text.contains(QString::fromStdString(Rule.front()).section(QLatin1Char(':'), 0, 0)), qPrintable(Text));
    }

    // The students' sheet has a row of boxes for every difference, the whole triangle down to one
    // box, whichever row turns constant, so that it does not give the degree away; the solution's
    // scheme ends at the constant row.
    void studentSheetHasTheWholeTriangle_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<int>("Constant");
        QTest::newRow("squares") << QStringList{"1", "4", "9", "16", "25", "36", "49"} << 2;
        QTest::newRow("zeros") << QStringList{"0", "0", "0", "0", "0", "0", "0"} << 0;
        QTest::newRow("line, eight") << QStringList{"3", "5", "7", "9", "11", "13", "15", "17"} << 1;
        QTest::newRow("primes") << QStringList{"2", "3", "5", "7", "11", "13", "17"} << 6;
        QTest::newRow("cubes, eight") << QStringList{"1", "8", "27", "64", "125", "216", "343", "512"} << 3;
    }

    void studentSheetHasTheWholeTriangle() {
        QFETCH(QStringList, Fields);
        QFETCH(int, Constant);
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        Calculate(Fields);
        const QString Path = Folder.filePath(QStringLiteral("blatt.pdf"));
        SaveWorksheet(Window.get(), Path);
        const QStringList Students = PdfPageText(Path, 1).split(QLatin1Char(' '));
        const QStringList Solution = PdfPageText(Path, 2).split(QLatin1Char(' '));
        const int Last = int(Fields.size()) - 1;
        for (int Row = 1; Row <= Last + 1; ++Row) {
            const QString Label = QStringLiteral("Δ%1").arg(Row);
            QVERIFY2(Students.contains(Label) == (Row <= Last), qPrintable(Label));
            QVERIFY2(Solution.contains(Label) == (Row <= Constant), qPrintable(Label));
        }
    }

    // The worksheet's save starts as "arbeitsblatt.pdf" in the documents folder, then in the folder
    // the last one went to; a name of any other ending gets the PDF ending, without a note.
    void worksheetSaveRemembersTheFolder() {
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        // Each time: where the dialog starts, its filters and the one chosen at the start.
        QList<QStringList> Asked;
        Window->findChild<TSavePrompt*>(QStringLiteral("arbeitsblattSpeichern"))
            ->Replace([&](QWidget*, const QString&, const QString& Start, const QString& Filters, const QString& Filter,
                          const TSavePrompt::TAnswer& Answer) {
                Asked.append({Start, Filters, Filter});
                Answer(Folder.filePath(QStringLiteral("blatt.txt")), Filter);
            });
        Window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), Window.get());
        QTest::keyClick(Window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(Window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        const QString Pdf = QStringLiteral("PDF-Dokument (*.pdf)");
        const QString Documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(Asked, (QList<QStringList>{{Documents + QStringLiteral("/arbeitsblatt.pdf"), Pdf, Pdf},
                                            {Folder.filePath(QStringLiteral("arbeitsblatt.pdf")), Pdf, Pdf}}));
        QCOMPARE(QDir(Folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("blatt.txt.pdf")});
        QCOMPARE(PdfPages(Folder.filePath(QStringLiteral("blatt.txt.pdf"))), Zelvanor2Impl1::WorksheetPages);
        QCOMPARE(OpenMessage(), nullptr);
    }

    // A worksheet that cannot be saved says why over the window the save was asked in, the main
    // window or a view, and leaves no file behind.
    void worksheetThatCannotBeSavedSaysWhy_data() {
        QTest::addColumn<QString>("View");  // the entry that opens it; empty: the main window
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Made");  // a file made first
        QTest::addColumn<QString>("Reason");
        const QString Missing = QStringLiteral("Den Ordner gibt es nicht.");
        QTest::newRow("main window, missing folder")
            << QString() << QStringLiteral("fehlt/blatt.pdf") << QString() << Missing;
        QTest::newRow("graph, missing folder")
            << QStringLiteral("aGraph") << QStringLiteral("fehlt/blatt.pdf") << QString() << Missing;
        QTest::newRow("differences, file as folder")
            << QStringLiteral("aDifferenzen") << QStringLiteral("datei/blatt.pdf") << QStringLiteral("datei")
            << QStringLiteral("Ein Teil des Pfads ist eine Datei, kein Ordner.");
    }

    void worksheetThatCannotBeSavedSaysWhy() {
        QFETCH(QString, View);
        QFETCH(QString, Name);
        QFETCH(QString, Made);
        QFETCH(QString, Reason);
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        if (!Made.isEmpty()) {
            QFile File(Folder.filePath(Made));
            QVERIFY(File.open(QIODevice::WriteOnly));
        }
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        QWidget* From = Window.get();
        if (!View.isEmpty()) {
            Action(View.toLatin1().constData())->trigger();
            QTRY_VERIFY(ViewOf(View) != nullptr && ViewOf(View)->isVisible());
            From = ViewOf(View);
        }
        const QStringList Before = QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QString Path = Folder.filePath(Name);
        SaveWorksheet(From, Path);
        QMessageBox* Box = OpenMessage();
        QVERIFY(Box != nullptr);
        QCOMPARE(Box->text(), QStringLiteral("Das Arbeitsblatt konnte nicht gespeichert werden:\n%1\n\n%2")
                                  .arg(QDir::toNativeSeparators(Path), Reason));
        QCOMPARE(Box->parentWidget(), From);
        QCOMPARE(Box->windowTitle(), From->windowTitle());
        QCOMPARE(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), Before);
        QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton);
        QTRY_COMPARE(OpenMessage(), nullptr);
    }

    void worksheetSaysWhatCouldNotBeWorkedOut_data() {
        QTest::addColumn<int>("Part");
        QTest::addColumn<QStringList>("Says");
        QTest::addColumn<QString>("Lacks");
        QTest::newRow("differences") << int(TPart::Differences)
                                     << QStringList{"Differenzen: nicht berechenbar", "Einfachere Regel:"}
                                     << QStringLiteral("Newton-Form:");
        QTest::newRow("rule") << int(TPart::Rule)
                              << QStringList{"Regel: nicht berechenbar", "Newton-Form:", "Bekannte Folge:"}
                              << QStringLiteral("Einfachere Regel:");
        QTest::newRow("known sequences") << int(TPart::Known)
                                         << QStringList{"Bekannte Folgen: nicht berechenbar", "Einfachere Regel:"}
                                         << QStringLiteral("Bekannte Folge:");
    }

    // The worksheet of a result with a part that threw holds the rest and says what is missing.
    void worksheetSaysWhatCouldNotBeWorkedOut() {
        QFETCH(int, Part);
        QFETCH(QStringList, Says);
        QFETCH(QString, Lacks);
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        Faults->Expect();
        Window->SetAnalysisSteps(TestSupport::ThrowingSteps(TPart(Part)));
        Calculate({"1", "2", "4", "8", "16", "32", "64"});
        const QString Path = Folder.filePath(QStringLiteral("blatt.pdf"));
        SaveWorksheet(Window.get(), Path);
        QCOMPARE(PdfPages(Path), Zelvanor2Impl1::WorksheetPages);
        // The font sets "ff" as one ligature, which the PDF's text keeps.
        const QString Text = PdfText(Path).replace(QChar(0xFB00), QStringLiteral("ff"));
        QVERIFY2(Text.contains(QStringLiteral("Formel: ")), qPrintable(Text));
        for (const QString& Line : Says) {
            QVERIFY2(Text.contains(Line), qPrintable(Text));
        }
        QVERIFY2(!Text.contains(Lacks), qPrintable(Text));
        QCOMPARE(Faults->Seen().size(), 1);
    }
};

QTEST_MAIN(WindowWorksheetTest)
#include "window_worksheet_test.moc"
