// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The solution sheet as type on paper: powers raised, fractions stacked over a bar, a "≠" on the
// line of its number, read back from what the sheet's painting draws.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <string>
#include <vector>

#include "calculator/Analysis.h"
#include "calculator/window/paper/WorksheetPainter.h"
#include "tests/calculator/RecordingHost.h"

namespace {

// One text item as the recording engine received it, kept so tests can compare the places, sizes
// and widths of drawn strings.
struct TDrawnText {
    QString Text;
    // The point the item is drawn at, mapped through the transform in force at the time, so it is
    // in page units.
    QPointF Baseline;
    // The font's pixel size; QFont reports -1 here for a font sized in points, so a test looking
    // for 11 only matches type set in pixels.
    int Pixels;
    // The advance width as QTextItem gives it, not mapped, so it is in page units only while the
    // transform does not scale.
    qreal Width;
};

// Every text and line drawn, in the page's units.
struct TDrawn {
    std::vector<TDrawnText> Texts;
    std::vector<QLineF> Lines;
};

// A paint engine that draws nothing and records the texts and lines handed to it. Declaring
// AllFeatures makes QPainter pass coordinates untransformed, with the transform sent as state,
// which is why each recorded point and line is mapped through Transform.
class TRecordingEngine : public QPaintEngine {
public:
    TRecordingEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Only the transform is kept; pen, brush and font changes are ignored, since each text item
    // carries its own font.
    void updateState(const QPaintEngineState& State) override {
        if ((State.state() & DirtyTransform) != 0) {
            Transform = State.transform();
        }
    }
    // Pixmaps, paths and polygons are dropped, because the tests read only texts and lines.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& At, const QTextItem& Item) override {
        Drawn.Texts.push_back({Item.text(), Transform.map(At), Item.font().pixelSize(), Item.width()});
    }
    void drawLines(const QLineF* Lines, int Count) override {
        for (int i = 0; i < Count; ++i) {
            // Each line is mapped on its own and appended in the order drawn.
            Drawn.Lines.push_back(Transform.map(Lines[i]));
        }
    }
    [[nodiscard]] Type type() const override { return User; }

    // Starts as the identity until the painter first reports a changed transform.
    QTransform Transform;
    TDrawn Drawn;
};

// A paint device of a given size whose painting all goes into one recording engine, read back
// through Engine afterwards.
class TRecordingPage : public QPaintDevice {
public:
    explicit TRecordingPage(QSize Size) : Size(Size) {}
    // paintEngine is const but has to hand out an engine that records, hence the mutable member.
    [[nodiscard]] QPaintEngine* paintEngine() const override { return &Engine; }
    mutable TRecordingEngine Engine;

protected:
    // Reports 96 dots per inch, logical and physical alike, and a depth of 32 bits; any other
    // metric, such as the sizes in millimetres, reads as 1.
    [[nodiscard]] int metric(PaintDeviceMetric Metric) const override {
        switch (Metric) {
            case PdmWidth:
                return Size.width();
            case PdmHeight:
                return Size.height();
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatioScaled:
                // The device pixel ratio in the scaled form Qt asks for, here a ratio of 1.
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return 1;
        }
    }

private:
    QSize Size;
};

// The solution sheet of Fields with Checks beyond them, on a page Width wide.
TDrawn Painted(const QStringList& Fields, const QList<int>& Checks, int Width) {
    // The fields go in as standard strings, the form TestSupport::Calculated takes.
    std::vector<std::string> Texts;
    for (const QString& Field : Fields) {
        Texts.push_back(Field.toStdString());
    }
    const std::vector<std::int32_t> Beyond(Checks.begin(), Checks.end());
    const Zelvanor2Impl1::TAnalysis Analysis =
        Zelvanor2Impl1::Analyse(TestSupport::Calculated(Texts), Zelvanor2Impl1::AllSections, Beyond);
    // The page is always 1100 high; only the width changes between tests, and it decides where
    // lines wrap.
    TRecordingPage Page(QSize(Width, 1100));
    QPainter Painter(&Page);
    Zelvanor2Impl1::PaintWorksheet(Painter, QRectF(0, 0, Width, 1100), Analysis);
    // Ending here finishes the painting before the recording is copied out; otherwise the painter
    // would end only when destroyed, after the return value is taken.
    Painter.end();
    return Page.Engine.Drawn;
}

}  // namespace

class PaperTest : public QObject {
    Q_OBJECT

private slots:
    // A fraction is its numerator over a bar over its denominator, each centred on the bar, in
    // the small type of 11 pixels; the sheet never writes it as "p/q".
    void fractionsAreStacked_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<QString>("Numerator");
        QTest::addColumn<QString>("Denominator");
        QTest::newRow("primes' formula") << QStringList{"2", "3", "5", "7", "11", "13", "17"} << "23"
                                         << "720";
        QTest::newRow("seven values' formula") << QStringList{"1", "2", "4", "8", "10", "20", "40"} << "1867"
                                               << "12";
        QTest::newRow("halving's next value") << QStringList{"64", "32", "16", "8", "4", "2", "1"} << "1"
                                              << "2";
    }

    // Searches every ordered pair of drawn texts for the numerator over the denominator, then
    // checks that no text before the graph writes a slashed fraction.
    void fractionsAreStacked() {
        QFETCH(QStringList, Fields);
        QFETCH(QString, Numerator);
        QFETCH(QString, Denominator);
        const TDrawn Drawn = Painted(Fields, {}, 700);
        bool Found = false;
        for (const TDrawnText& Top : Drawn.Texts) {
            for (const TDrawnText& Bottom : Drawn.Texts) {
                // Both parts must be in 11-pixel type; a pair with any other text is skipped.
                if (Top.Text != Numerator || Bottom.Text != Denominator || Top.Pixels != 11 || Bottom.Pixels != 11) {
                    continue;
                }
                // The middle is the baseline start plus half the width: a numerator at x 100 that
                // is 20 wide and a denominator at x 95 that is 30 wide both have their middle at
                // 110.
                const qreal TopMiddle = Top.Baseline.x() + Top.Width / 2;
                const qreal BottomMiddle = Bottom.Baseline.x() + Bottom.Width / 2;
                const qreal Apart = Bottom.Baseline.y() - Top.Baseline.y();
                // Centred to within half a pixel, with the denominator's baseline 8 to 16 below
                // the numerator's: baselines at 100 and 112 are 12 apart and pass.
                if (std::abs(TopMiddle - BottomMiddle) > 0.5 || Apart < 8 || Apart > 16) {
                    continue;
                }
                // A bar is a horizontal line between the two baselines, at least 6 above the
                // denominator's, running from no further right than the numerator's left edge to
                // at least half the wider part past the middle.
                for (const QLineF& Bar : Drawn.Lines) {
                    Found = Found || (Bar.y1() == Bar.y2() && Top.Baseline.y() < Bar.y1() &&
                                      Bar.y1() < Bottom.Baseline.y() - 6 && Bar.x1() <= TopMiddle - Top.Width / 2 &&
                                      Bar.x2() >= TopMiddle + std::max(Top.Width, Bottom.Width) / 2);
                }
            }
        }
        QVERIFY2(Found, qPrintable(Numerator + QLatin1Char('/') + Denominator));
        // A digit, a slash and a digit inside one drawn text would be a fraction set on the line.
        const QRegularExpression Slashed(QStringLiteral("\\d/\\d"));
        for (const TDrawnText& Text : Drawn.Texts) {
            // The graph below keeps the school notation of the result line, from its title on.
            if (Text.Text.startsWith(QStringLiteral("F(X) = "))) {
                // Texts are recorded in painting order, so nothing from the graph's title on is
                // checked.
                break;
            }
            QVERIFY2(!Slashed.match(Text.Text).hasMatch(), qPrintable(Text.Text));
        }
    }

    // A power is set in the small type, raised above the baseline of what it belongs to, never in
    // the raised letters of Unicode ("2⁽ˣ⁻¹⁾").
    void powersAreRaised_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<QString>("Base");
        QTest::addColumn<QString>("Power");
        // The minus in these powers is U+2212, the typographic minus, not the hyphen.
        QTest::newRow("doubling's closed form") << QStringList{"1", "2", "4", "8", "16", "32", "64"} << "2"
                                                << "X\u22121";
        QTest::newRow("primes' formula") << QStringList{"2", "3", "5", "7", "11", "13", "17"} << "\u00b7X"
                                         << "6";
        QTest::newRow("powers of three's closed form") << QStringList{"1", "3", "9", "27", "81", "243", "729"} << "3"
                                                       << "X\u22121";
    }

    void powersAreRaised() {
        QFETCH(QStringList, Fields);
        QFETCH(QString, Base);
        QFETCH(QString, Power);
        const TDrawn Drawn = Painted(Fields, {}, 700);
        bool Found = false;
        // Only neighbours in painting order are compared, so the power must be drawn right after
        // its base.
        for (std::size_t i = 1; i < Drawn.Texts.size(); ++i) {
            const TDrawnText& Before = Drawn.Texts[i - 1];
            const TDrawnText& Raised = Drawn.Texts[i];
            // The power is in smaller type, its baseline lies more than 3 above the base's, and it
            // starts within half a pixel of where the base ends.
            Found = Found || (Before.Text == Base && Raised.Text == Power && Raised.Pixels < Before.Pixels &&
                              Raised.Baseline.y() < Before.Baseline.y() - 3 &&
                              std::abs(Raised.Baseline.x() - (Before.Baseline.x() + Before.Width)) < 0.5);
        }
        QVERIFY2(Found, qPrintable(Base + QLatin1Char('^') + Power));
        for (const TDrawnText& Text : Drawn.Texts) {
            // The code points of the three raised letters in the example above, looked for in
            // every drawn text.
            for (const QChar Letter : {QChar(0x02e3), QChar(0x207d), QChar(0x207e)}) {
                QVERIFY2(!Text.Text.contains(Letter), qPrintable(Text.Text));
            }
        }
    }

    // "≠" stands on the line of the number it follows, however narrow the page.
    void unequalStaysWithItsNumber_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<QList<int>>("Checks");
        QTest::addColumn<int>("Width");
        const QStringList Fibonacci{"1", "2", "3", "5", "8", "13", "21", "34"};
        // Further values checked beyond the fields; more checks give more lines to wrap.
        const QList<int> Following{55, 89, 144, 233, 377, 610, 987, 1597, 2584, 4181, 6765, 10946};
        // Widths from 180 to 700 make the same sheet wrap at different places.
        for (const int Width : {180, 230, 290, 400, 700}) {
            QTest::addRow("Fibonacci, %d wide", Width) << Fibonacci << Following << Width;
        }
        QTest::addRow("squares, wrong checks")
            << QStringList{"1", "4", "9", "16", "25", "36", "49"} << QList<int>{65, 82, 100, 120} << 260;
    }

    void unequalStaysWithItsNumber() {
        QFETCH(QStringList, Fields);
        QFETCH(QList<int>, Checks);
        QFETCH(int, Width);
        const TDrawn Drawn = Painted(Fields, Checks, Width);
        int Unequal = 0;
        // A digit, then a blank or a no-break space, then "≠", all inside one drawn text; a line
        // break between the number and the sign would split them into two texts.
        const QRegularExpression WithNumber(QStringLiteral("\\d[\\s\u00a0]\u2260"));
        for (const TDrawnText& Text : Drawn.Texts) {
            if (Text.Text.contains(QChar(0x2260))) {
                ++Unequal;
                QVERIFY2(WithNumber.match(Text.Text).hasMatch(), qPrintable(Text.Text));
            }
        }
        // At least one "≠" has to be drawn, so the loop above cannot pass by finding none.
        QVERIFY(Unequal > 0);
    }
};

// QTEST_MAIN creates the application object that fonts and painting need.
QTEST_MAIN(PaperTest)
#include "paper_test.moc"
