#include "answer_panel.h"

#include "answer_keys.h"
#include "panels.h"

#include <QKeyEvent>

TAnswerPanel::TAnswerPanel(QWidget* parent) : TPaintBox(parent)
{
    // A mouse player never sees the cursor: a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void TAnswerPanel::paint_over(QPainter& canvas)
{
    if (hasFocus())
        raz::draw_cell_cursor(canvas, cursor_.row, cursor_.column);
}

void TAnswerPanel::keyPressEvent(QKeyEvent* event)
{
    const TAnswerKey action = answer_key(event->key(), event->modifiers(), cursor_);
    switch (action.kind) {
    case TAnswerKey::TKind::none:
        TPaintBox::keyPressEvent(event);
        return;
    case TAnswerKey::TKind::move:
        if (action.cell != cursor_) {
            cursor_ = action.cell;
            update();
            emit cursor_moved(cursor_.row, cursor_.column);
        }
        return;
    case TAnswerKey::TKind::play:
        emit key_move(action.play);
        return;
    }
}

void TAnswerPanel::focusInEvent(QFocusEvent* event)
{
    TPaintBox::focusInEvent(event);
    update();
}

void TAnswerPanel::focusOutEvent(QFocusEvent* event)
{
    TPaintBox::focusOutEvent(event);
    update();
}
