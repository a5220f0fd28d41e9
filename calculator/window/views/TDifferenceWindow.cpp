// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/views/TDifferenceWindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "calculator/Analysis.h"
#include "calculator/AnalysisText.h"
#include "calculator/Differences.h"
#include "calculator/window/views/ContinuedLook.h"
#include "calculator/window/views/TDifferenceModel.h"
#include "calculator/window/views/TSchemeTable.h"

namespace Zelvanor2Impl1 {

TDifferenceWindow::TDifferenceWindow(QWidget* Parent)
    : TResultView(Parent, QStringLiteral("Differenzen"), QStringLiteral("Tabelle kopieren"),
                  QStringLiteral("aTabelleKopieren")),
      Model(new TDifferenceModel(this)),
      Table(new TSchemeTable(this)),
      NewtonHeading(new QLabel(QStringLiteral("Newton-Form:"), this)),
      NewtonForm(new QLabel(this)),
      RuleForm(new QLabel(this)),
      Legend(new TLegend(QStringLiteral("Fortsetzung"), this)) {
    setObjectName(QStringLiteral("differenceWindow"));

    Table->setObjectName(QStringLiteral("differenzen"));
    Table->setAccessibleName(QStringLiteral("Differenzen"));
    Table->setModel(Model);
    Table->setItemDelegate(new TDifferenceDelegate(Table));
    Table->setShowGrid(false);
    Table->setHorizontalHeader(new TPairHeader(Table));
    Table->horizontalHeader()->setMinimumSectionSize(1);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table->setSelectionMode(QAbstractItemView::NoSelection);
    Table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The table is always as high as its rows; a scroll bar is only needed across.
    Table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Table->setWordWrap(false);
    Table->addAction(CopyAction());

    Legend->setObjectName(QStringLiteral("legende"));
    Legend->setMargin(3);
    NewtonForm->setObjectName(QStringLiteral("newtonForm"));
    NewtonForm->setTextFormat(Qt::PlainText);
    NewtonForm->setWordWrap(true);
    // Selectable by the keyboard too, so that Tab reaches it from the table.
    NewtonForm->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    NewtonForm->setFocusPolicy(Qt::StrongFocus);
    NewtonForm->setToolTip(
        QStringLiteral("C(a,k) ist der Binomialkoeffizient a\u00b7(a\u22121)\u00b7\u2026\u00b7(a\u2212k+1)/k!"));

    // The simpler rule, as zelvanor-cli -r writes it; selectable and reached by Tab as the Newton
    // line is.
    RuleForm->setObjectName(QStringLiteral("regel"));
    RuleForm->setTextFormat(Qt::PlainText);
    RuleForm->setWordWrap(true);
    RuleForm->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RuleForm->setFocusPolicy(Qt::StrongFocus);

    auto* LegendRow = new QHBoxLayout;
    LegendRow->addWidget(Legend);
    LegendRow->addStretch(1);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Table);
    Layout->addLayout(LegendRow);
    Layout->addWidget(NewtonHeading);
    Layout->addWidget(NewtonForm);
    Layout->addWidget(RuleForm);
    Layout->addStretch(1);
}

void TDifferenceWindow::ShowAnalysis(const TAnalysis& Analysis) {
    const bool HasScheme = !Analysis.Failed.Differences;
    Model->SetScheme(Analysis.Scheme);
    Table->clearSpans();
    for (int Row = 0; Row < Model->rowCount({}); ++Row) {
        for (int Entry = 0; Entry < Model->EntryCount(Row); ++Entry) {
            Table->setSpan(Row, TDifferenceModel::ColumnOf(Row, Entry), 1, 2);
        }
    }
    // Without a scheme, its place says that it could not be worked out, and the rule and the named
    // sequences follow as ever.
    Table->setVisible(HasScheme);
    Legend->setVisible(HasScheme);
    NewtonHeading->setVisible(HasScheme);
    if (HasScheme) {
        FitTable();
    }
    const QString Newton = QString::fromStdString(HasScheme ? FormatNewtonForm(Model->CurrentScheme())
                                                            : std::string(DifferencesUnavailableLine));
    NewtonForm->setText(Newton);
    NewtonForm->setAccessibleName(Newton);
    // The rule, then the named sequences and the check line, as the copy has them; then the check
    // values beside the formula's and the rule's values at their places.
    QString Lines = QString::fromStdString(AnalysisText(Analysis, {.Rule = true, .Known = true}));
    for (const std::string& Line : CheckValueLines(Analysis)) {
        Lines += QString::fromStdString(Line) + QLatin1Char('\n');
    }
    RuleForm->setText(Lines.chopped(1));
    RuleForm->setAccessibleName(RuleForm->text());
    const int N = Analysis.Calculation.N;
    Legend->setToolTip(QStringLiteral("Die Fortsetzung beginnt in der konstanten Zeile: Sie wird mit demselben Wert "
                                      "fortgesetzt. Jeder Eintrag dar\u00fcber ist sein linker Nachbar plus die Zahl "
                                      "links darunter. So entstehen oben F(%1), F(%2) und F(%3).")
                           .arg(N + 1)
                           .arg(N + 2)
                           .arg(N + 3));
    KeepEverythingInView();
}

void TDifferenceWindow::resizeEvent(QResizeEvent* Event) {
    TResultView::resizeEvent(Event);
    FitTableHeight();
    KeepEverythingInView();
}

void TDifferenceWindow::KeepEverythingInView() {
    // The Newton line wraps into more lines as the window narrows, and a window is not kept as
    // high as its contents need at its width on its own; so its minimum height follows the width.
    setMinimumHeight(layout()->totalHeightForWidth(width()));
}

void TDifferenceWindow::FitToContents() {
    const QMargins Margins = layout()->contentsMargins();
    const int Wanted = Table->isHidden()
                           ? layout()->sizeHint().width()
                           : Margins.left() + Margins.right() + 2 * Table->frameWidth() +
                                 Table->verticalHeader()->sizeHint().width() + Table->horizontalHeader()->length();
    // Room for the window's frame and the desktop's panels around it.
    const QSize Room = screen()->availableGeometry().size() * 9 / 10;
    const int Width = std::min(Wanted, Room.width());
    // The minimum the window had at its earlier width gives way to the one at this width.
    setMinimumHeight(layout()->totalHeightForWidth(Width));
    resize(Width, std::min(layout()->totalHeightForWidth(Width), Room.height()));
}

void TDifferenceWindow::FitTable() {
    // Room between neighbouring numbers beyond the delegate's own margins.
    const int Gap = Table->fontMetrics().averageCharWidth();
    // The X labels take the room of an entry too.
    const QFontMetrics HeaderMetrics(Table->horizontalHeader()->font());
    int Widest = HeaderMetrics.horizontalAdvance(QStringLiteral("X = %1").arg(Model->EntryCount(0))) + 2 * Gap;
    for (int Row = 0; Row < Model->rowCount({}); ++Row) {
        for (int Entry = 0; Entry < Model->EntryCount(Row); ++Entry) {
            Widest = std::max(Widest, Table->sizeHintForIndex(Model->EntryIndex(Row, Entry)).width());
        }
    }
    const int Column = (Widest + Gap + 1) / 2;
    for (int Section = 0; Section < Model->columnCount({}); ++Section) {
        Table->horizontalHeader()->resizeSection(Section, Column);
    }
    Table->verticalHeader()->resizeSections(QHeaderView::ResizeToContents);
    FitTableHeight();
}

void TDifferenceWindow::FitTableHeight() {
    // Room for the scroll bar below the rows when the scheme is wider than the table, so that it
    // never covers the last one; none otherwise, which would be a blank row without a label.
    const bool Across = Table->horizontalHeader()->length() >
                        Table->width() - 2 * Table->frameWidth() - Table->verticalHeader()->sizeHint().width();
    Table->setFixedHeight(2 * Table->frameWidth() + Table->horizontalHeader()->sizeHint().height() +
                          Table->verticalHeader()->length() +
                          (Across ? Table->horizontalScrollBar()->sizeHint().height() : 0));
}

void TDifferenceWindow::Copy() {
    if (Shown()) {
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(AnalysisText(*Shown(), {.Differences = true, .Rule = true, .Known = true})));
    }
}

}  // namespace Zelvanor2Impl1
