// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/TDifferenceWindow.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "calculator/Analysis.h"
#include "calculator/AnalysisText.h"
#include "calculator/Differences.h"

namespace Zelvanor2Impl1 {

namespace {

// Marks the continued entries for the delegate that paints their background.
constexpr int ContinuedRole = Qt::UserRole;

// Tenths of the highlight colour in the continuation's background: enough to stand apart, little
// enough for the text colour to stay readable on it.
constexpr int HighlightTenths = 3;

// The background of the continued entries and of their legend: the palette's base tinted with its
// highlight, so that it stands apart on a light desktop palette as on a dark one.
QColor ContinuedBackground(const QPalette& Palette) {
    const QColor Base = Palette.color(QPalette::Base);
    const QColor Mark = Palette.color(QPalette::Highlight);
    const auto Mix = [](int From, int To) { return (From * (10 - HighlightTenths) + To * HighlightTenths) / 10; };
    return {Mix(Base.red(), Mark.red()), Mix(Base.green(), Mark.green()), Mix(Base.blue(), Mark.blue())};
}

QFont Bold() {
    QFont Font;
    Font.setBold(true);
    return Font;
}

// Paints the continued entries on their background, from the palette the view has at the time.
class TDifferenceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override {
        QStyledItemDelegate::initStyleOption(Option, Index);
        if (Index.data(ContinuedRole).toBool()) {
            Option->backgroundBrush = ContinuedBackground(Option->palette);
        }
    }
};

// The top row's X labels: one label over the two columns that each entry of the row spans. Both
// columns carry it, so whichever of the two is painted again, the label is whole.
class TPairHeader : public QHeaderView {
public:
    explicit TPairHeader(QWidget* Parent) : QHeaderView(Qt::Horizontal, Parent) {}

protected:
    void paintSection(QPainter* Painter, const QRect& Rect, int LogicalIndex) const override {
        const int First = LogicalIndex - LogicalIndex % 2;
        const int Left = sectionViewportPosition(First);
        const QRect Pair(Left, Rect.top(), sectionSize(First) + sectionSize(First + 1), Rect.height());
        QHeaderView::paintSection(Painter, Pair, First);
    }
};

// The scheme's own keyboard: Tab and Ctrl+Tab leave it for the next control, the arrow keys go from number
// to number, Home and End to the first and last of a row, past the blank cells.
class TSchemeTable : public QTableView {
public:
    explicit TSchemeTable(QWidget* Parent) : QTableView(Parent) { setTabKeyNavigation(false); }

protected:
    QModelIndex moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) override;

    // Ctrl+Tab leaves the table as Tab does, as it leaves every control that keeps Tab for itself.
    void keyPressEvent(QKeyEvent* Event) override {
        const bool Tab = Event->key() == Qt::Key_Tab || Event->key() == Qt::Key_Backtab;
        if (Tab && Event->modifiers().testFlag(Qt::ControlModifier)) {
            const bool Back = Event->key() == Qt::Key_Backtab || Event->modifiers().testFlag(Qt::ShiftModifier);
            focusNextPrevChild(!Back);
            return;
        }
        QTableView::keyPressEvent(Event);
    }
};

// The legend of the continuation: its name on its background.
class TLegend : public QLabel {
public:
    TLegend(const QString& Text, QWidget* Parent) : QLabel(Text, Parent) {}

protected:
    void paintEvent(QPaintEvent* Event) override {
        {
            QPainter Painter(this);
            Painter.fillRect(rect(), ContinuedBackground(palette()));
        }
        QLabel::paintEvent(Event);
    }
};

}  // namespace

// The scheme on a grid of 2(n+3) columns, n+3 the entries of row 0: entry j of row k spans the
// columns 2j+k and 2j+k+1, so each difference stands half an entry to the right of the row above,
// between the two numbers it is made from. The other cells are empty.
class TDifferenceModel : public QAbstractTableModel {
public:
    explicit TDifferenceModel(QObject* Parent) : QAbstractTableModel(Parent) {}

    void SetScheme(TDifferenceScheme NewScheme) {
        beginResetModel();
        Scheme = std::move(NewScheme);
        endResetModel();
    }

    [[nodiscard]] const TDifferenceScheme& CurrentScheme() const { return Scheme; }

    [[nodiscard]] int EntryCount(int Row) const {
        return static_cast<int>(Scheme.Rows[Row].Given.size()) + ContinuedCount;
    }

    // The staggering: entry Entry of row Row starts at this column and spans it and the next, so
    // that every difference stands between the two numbers above it.
    [[nodiscard]] static int ColumnOf(int Row, int Entry) { return 2 * Entry + Row; }

    // The cell where entry Entry of row Row starts.
    [[nodiscard]] QModelIndex EntryIndex(int Row, int Entry) const { return index(Row, ColumnOf(Row, Entry)); }

    // The entry that column Column of row Row starts, or -1.
    [[nodiscard]] int EntryAt(int Row, int Column) const {
        const int Entry = EntryCovering(Row, Column);
        return Entry >= 0 && ColumnOf(Row, Entry) == Column ? Entry : -1;
    }

    [[nodiscard]] int rowCount(const QModelIndex& Parent) const override {
        return Parent.isValid() ? 0 : static_cast<int>(Scheme.Rows.size());
    }

    [[nodiscard]] int columnCount(const QModelIndex& Parent) const override {
        return Parent.isValid() || Scheme.Rows.empty() ? 0 : 2 * EntryCount(0);
    }

    // The entry whose two columns in row Row include column Column, or -1.
    [[nodiscard]] int EntryCovering(int Row, int Column) const {
        const int Offset = Column - Row;
        return Offset >= 0 && Offset / 2 < EntryCount(Row) ? Offset / 2 : -1;
    }

    // The blank cells between the staggered numbers take neither the keyboard nor the mouse.
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& Index) const override {
        return EntryCovering(Index.row(), Index.column()) >= 0 ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    [[nodiscard]] QVariant data(const QModelIndex& Index, int Role) const override {
        if (!checkIndex(Index, CheckIndexOption::IndexIsValid)) {
            return {};
        }
        const int Row = Index.row();
        if (Role == Qt::AccessibleTextRole) {
            // Each cell says what it shows: a number also in the half that its neighbour's span
            // covers, and a blank that it is one.
            const int Covering = EntryCovering(Row, Index.column());
            return Covering < 0 ? QStringLiteral("leer") : EntryIndex(Row, Covering).data();
        }
        const int Entry = EntryAt(Row, Index.column());
        if (Entry < 0) {
            return {};
        }
        const TDifferenceRow& Cells = Scheme.Rows[Row];
        const auto GivenCount = static_cast<int>(Cells.Given.size());
        const bool Continued = Entry >= GivenCount;
        switch (Role) {
            case Qt::DisplayRole:
                return QString::number(Continued ? Cells.Continued[Entry - GivenCount] : Cells.Given[Entry]);
            case Qt::TextAlignmentRole:
                return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
            case Qt::FontRole:
                return Row == Scheme.ConstantRow() ? QVariant(Bold()) : QVariant();
            case Qt::AccessibleDescriptionRole:
                // The background does not reach a screen reader; the word does.
                return Continued ? QStringLiteral("Fortsetzung") : QString();
            case ContinuedRole:
                return Continued;
            default:
                return {};
        }
    }

    [[nodiscard]] QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override {
        if (Orientation == Qt::Horizontal) {
            // The top row's entries are F(1) to F(n+3); the two columns of each carry its X.
            if (Section < 0 || Section >= columnCount({}) || Role != Qt::DisplayRole) {
                return {};
            }
            return QStringLiteral("X = %1").arg(Section / 2 + 1);
        }
        if (Section < 0 || Section >= rowCount({})) {
            return {};
        }
        const bool Constant = Section == Scheme.ConstantRow();
        if (Role == Qt::DisplayRole) {
            const QString Label = QString::fromStdString(DifferenceRowLabel(Section));
            return Constant ? Label + QStringLiteral(" (konstant)") : Label;
        }
        if (Role == Qt::FontRole && Constant) {
            return Bold();
        }
        return {};
    }

private:
    TDifferenceScheme Scheme;
};

QModelIndex TSchemeTable::moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) {
    const auto* Scheme = static_cast<const TDifferenceModel*>(model());
    const QModelIndex Current = currentIndex();
    if (Scheme->rowCount({}) == 0) {
        return {};
    }
    if (!Current.isValid()) {
        return Scheme->index(0, 0);
    }
    int Row = Current.row();
    int Entry = std::max(0, Scheme->EntryCovering(Row, Current.column()));
    const int LastRow = Scheme->rowCount({}) - 1;
    switch (Action) {
        case MoveLeft:
            Entry = std::max(0, Entry - 1);
            break;
        case MoveRight:
            Entry = std::min(Scheme->EntryCount(Row) - 1, Entry + 1);
            break;
        // The difference below stands between this number and the next; the one above, between
        // this number and the one before.
        case MoveUp:
            Row = std::max(0, Row - 1);
            break;
        case MoveDown:
            Row = std::min(LastRow, Row + 1);
            break;
        case MoveHome:
            Entry = 0;
            break;
        case MoveEnd:
            Entry = Scheme->EntryCount(Row) - 1;
            break;
        case MovePageUp:
            Row = 0;
            break;
        case MovePageDown:
            Row = LastRow;
            break;
        default:
            return QTableView::moveCursor(Action, Modifiers);
    }
    Entry = std::min(Entry, Scheme->EntryCount(Row) - 1);
    return Scheme->EntryIndex(Row, Entry);
}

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
    Table->setContextMenuPolicy(Qt::ActionsContextMenu);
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
    // The rule, then the named sequences, as the copy has them.
    const QString Lines = QString::fromStdString(AnalysisText(Analysis, {.Rule = true, .Known = true}));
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
