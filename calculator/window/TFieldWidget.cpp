// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/TFieldWidget.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include "calculator/window/KeyboardMenu.h"

namespace Zelvanor2Impl1 {

namespace {

// The line edit's own clear space on each side of its text.
constexpr int TextMargin = 2;

// Accepts every text once its control characters (U+0000 to U+001F and U+007F) are taken out;
// whether it is a number is for the calculation to say.
class TNoControlCharacters : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& Input, int& Position) const override {
        for (qsizetype i = Input.size() - 1; i >= 0; --i) {
            const char16_t C = Input.at(i).unicode();
            if (C < 0x20 || C == 0x7F) {
                Input.remove(i, 1);
                if (Position > i) {
                    --Position;
                }
            }
        }
        return Acceptable;
    }
};

}  // namespace

TFieldWidget::TFieldWidget(QWidget* Parent) : QLineEdit(Parent) {
    setValidator(new TNoControlCharacters(this));
    connect(this, &QLineEdit::textChanged, this, &TFieldWidget::UpdateToolTip);
}

void TFieldWidget::resizeEvent(QResizeEvent* Event) {
    QLineEdit::resizeEvent(Event);
    UpdateToolTip();
}

void TFieldWidget::keyPressEvent(QKeyEvent* Event) {
    if (IsContextMenuKey(*Event)) {
        OpenContextMenuAtCursor(*this);
        return;
    }
    QLineEdit::keyPressEvent(Event);
}

void TFieldWidget::UpdateToolTip() {
    QStyleOptionFrame Option;
    initStyleOption(&Option);
    const int Room = style()->subElementRect(QStyle::SE_LineEditContents, &Option, this).width() - 2 * TextMargin;
    setToolTip(fontMetrics().horizontalAdvance(text()) > Room ? text() : QString());
}

}  // namespace Zelvanor2Impl1
