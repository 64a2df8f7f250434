#pragma once

#include "grid_cursor.h"
#include "grid_view.h"
#include "moves.h"
#include "paint_box.h"

#include <functional>
#include <vector>

// The answer panel: a paint box that can also be played from the keyboard. It takes the focus
// by Tab only, and while it has it, a frame marks the cell the cursor stands on (the keyboard
// cursor of grid_cursor.h, which the page has too); the keys move the cursor or make a move on
// the grid. Without the focus it shows exactly what its owner paints.
class TAnswerPanel : public TPaintBox {
    Q_OBJECT

public:
    explicit TAnswerPanel(QWidget* parent = nullptr);

    // Where the panel reads the game that its cursor moves on.
    void set_game(std::function<const raz::TGameState&()> game) { game_ = std::move(game); }

    raz::TGridCursor cursor() const { return cursor_; }
    // A press on a cell of the grid aims the cursor at it, as the page's does; a press beside
    // the grid leaves it where it is.
    void aim_cursor_at(const raz::TGridCell& pressed);
    // The cell the cursor stands on, or nothing (no game yet, or a row without cells).
    std::optional<raz::TGridCell> cursor_cell() const;
    // The grid as the view shows it now; no rows without a game.
    std::vector<raz::TGridRowView> grid_view() const;
    // Tells a screen reader of the cell under the cursor where it changed (answer_grid_accessible.h).
    void tell_cursor_cell();

signals:
    // A move made from the keyboard.
    void key_move(const raz::TMove& move);
    void cursor_moved();

protected:
    void paint_over(QPainter& canvas) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::function<const raz::TGameState&()> game_;
    // Starts at the first digit of the first row and stays where it is across tasks and
    // while the focus is elsewhere.
    raz::TGridCursor cursor_{1, 0};
};
