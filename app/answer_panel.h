#pragma once

#include "paint_box.h"
#include "moves.h"
#include "panel_geometry.h"

// The answer panel: a paint box that can also be played from the keyboard. It takes the focus
// by Tab only, and while it has it, a frame marks the cursor's cell; the keys move the cursor
// or make a move on the grid. Without the focus it shows exactly what its owner paints.
class TAnswerPanel : public TPaintBox {
    Q_OBJECT

public:
    explicit TAnswerPanel(QWidget* parent = nullptr);

    raz::TGridCell cursor() const { return cursor_; }

signals:
    // A move made from the keyboard.
    void key_move(const raz::TMove& move);
    void cursor_moved(int row, int column);

protected:
    void paint_over(QPainter& canvas) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Starts at the first digit of the first row and stays where it is across tasks and
    // while the focus is elsewhere.
    raz::TGridCell cursor_{1, 0};
};
