/*
 * Turns key presses in the answer panel into cursor steps and moves, and draws the cursor's frame
 * while the panel has the focus. The panel changes no game itself: it reads the state through the
 * function given by set_game, lets raz::grid_key decide what a key means, and passes a resulting
 * move on as a signal. Until that function is set, the cursor has no cell and keys go to the base
 * class.
 */
#include "answer_panel.h"

#include "answer_grid_accessible.h"
#include "answer_keys.h"
#include "panels.h"

#include <QKeyEvent>
#include <QTimer>

TAnswerPanel::TAnswerPanel(QWidget* parent) : TPaintBox(parent)
{
    // A mouse player never sees the cursor: a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

std::optional<raz::TGridCell> TAnswerPanel::cursor_cell() const
{
    if (!game_)
        return std::nullopt;
    return raz::cursor_cell(game_(), cursor_);
}

std::vector<raz::TGridRowView> TAnswerPanel::grid_view() const
{
    if (!game_)
        return {};
    return raz::grid_view(game_());
}

void TAnswerPanel::tell_cursor_cell()
{
    ::tell_cursor_cell(this);
}

void TAnswerPanel::aim_cursor_at(const raz::TGridCell& pressed)
{
    // The help column is the last one that counts; anything outside the rows and columns is a
    // press beside the grid.
    if (!raz::is_grid_row(pressed.row) || pressed.column < 0 || pressed.column > raz::kHelpColumn)
        return;
    const raz::TGridCursor aimed{pressed.row, pressed.column};
    if (aimed == cursor_)
        return;
    cursor_ = aimed;
    update();
    emit cursor_moved();
}

void TAnswerPanel::paint_over(QPainter& canvas)
{
    if (!hasFocus())
        return;
    if (const std::optional<raz::TGridCell> cell = cursor_cell())
        raz::draw_cell_cursor(canvas, cell->row, cell->column);
}

void TAnswerPanel::keyPressEvent(QKeyEvent* event)
{
    const std::optional<TAnswerKey> key = answer_key(event->key(), event->modifiers());
    if (!key || !game_) {
        TPaintBox::keyPressEvent(event);
        return;
    }
    const raz::TGridKeyAction action = raz::grid_key(game_(), cursor_, key->key, key->digit);
    const bool moved = action.cursor != cursor_;
    // Stored before key_move goes out, so a directly connected receiver that reads cursor()
    // already sees the new position.
    cursor_ = action.cursor;
    if (action.move)
        emit key_move(*action.move);
    if (moved) {
        update();
        emit cursor_moved();
    }
}

void TAnswerPanel::focusInEvent(QFocusEvent* event)
{
    TPaintBox::focusInEvent(event);
    update();
    // Qt tells a screen reader of the panel's focus after this event; the cell's comes after it.
    QTimer::singleShot(0, this, &TAnswerPanel::tell_cursor_cell);
}

void TAnswerPanel::focusOutEvent(QFocusEvent* event)
{
    TPaintBox::focusOutEvent(event);
    update();
    // With the focus gone, the cell told last is forgotten, so it is told again when the focus
    // returns.
    tell_cursor_cell();
}
