#include "window_fixture.h"

#include "answer_panel.h"
#include "game_button.h"
#include "panel_geometry.h"
#include "panels.h"
#include "session.h"
#include "picture_renderer.h"

#include "example_puzzles.h"
#include "image_checks.h"

#include <functional>
#include <utility>

namespace raz::testing {
namespace {

// Columns that depend on the board: the digit of the cursor's row, and a digit that is not.
constexpr int kRowDigit = -1;
constexpr int kOtherDigit = -2;

class WindowKeyboard : public WindowTest {
protected:
    TAnswerPanel* panel() const { return child<TAnswerPanel>("PaintBox2"); }
    static QWidget* focus() { return QApplication::focusWidget(); }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focus() ? focus() : window.get(), k, modifiers);
    }

    // Tab from wherever the focus is until it reaches the answer panel.
    void tab_to_answer_panel()
    {
        for (int i = 0; i < 12 && focus() != panel(); ++i)
            key(Qt::Key_Tab);
        ASSERT_EQ(focus(), panel());
    }

    // Moves the cursor with the arrow keys alone to a cell that is shown.
    void move_cursor_to(int row, int column)
    {
        ASSERT_TRUE(cell(state(), row, column));
        for (int i = 0; i < kRowCount; ++i)
            key(Qt::Key_Up);
        key(Qt::Key_Home);
        for (int r = 1; r < row; ++r)
            key(Qt::Key_Down);
        key(Qt::Key_Home);
        for (int c = 0; c <= kHelpColumn && panel()->cursor_cell()->column < column; ++c)
            key(Qt::Key_Right);
        ASSERT_EQ(panel()->cursor(), (TGridCursor{row, column}));
    }

    int resolve(int column, int row) const
    {
        const int digit = digit_of_row(state(), row);
        return column == kRowDigit ? digit : column == kOtherDigit ? (digit + 1) % 10 : column;
    }

    // The state after a mouse press at the centre of cell (row, column) of the current board.
    TGameState after_mouse_press(Qt::MouseButton button, int row, int column) const
    {
        const QPoint at = cell_centre(row, column);
        const TGridCell pressed = press_to_cell(at.x(), at.y());
        return after_move(*move_for_press(*game_button(button), pressed.row, pressed.column));
    }

    void expect_state(const TGameState& expected) const
    {
        EXPECT_EQ(state().candidates, expected.candidates);
        EXPECT_EQ(state().digit_solved, expected.digit_solved);
        EXPECT_EQ(state().error_count, expected.error_count);
        EXPECT_EQ(state().score, expected.score);
        EXPECT_EQ(label("l_fehler"), QString("Fehler %1").arg(expected.error_count));
        EXPECT_EQ(label("l_punkte"), QString("Punkte %1").arg(expected.score));
    }

    QImage shown_panel() const { return panel()->grab().toImage(); }

    // What the focused panel shows: the panel as composed, with the cursor's frame around
    // cell (row, column) and nowhere else.
    void expect_frame_only_around(int row, int column) const
    {
        TPictureRenderer pictures;
        const QImage composed = compose_answer_panel(state(), pictures, panel()->devicePixelRatioF());
        const QImage shown = shown_panel();
        ASSERT_EQ(shown.size(), composed.size());
        const QRect frame = cursor_frame(row, column);
        const QRect cell_place = answer_cell(row, column);
        int framed = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (frame.contains(x, y) && !cell_place.contains(x, y)) {
                    ASSERT_EQ(shown.pixel(x, y), kCursorColour) << x << ", " << y;
                    ++framed;
                } else {
                    ASSERT_EQ(shown.pixel(x, y), composed.pixel(x, y)) << x << ", " << y;
                }
            }
        }
        EXPECT_EQ(framed, 44 * 44 - 40 * 40);
    }
};

// What each key means is answer_key's table (answer_keys_test.cpp); here a key of each kind
// of press goes through the real panel to the pick, in the top and the bottom row. The digit
// keys are typed in the tests below.
TEST_F(WindowKeyboard, EachKindOfKeyIsTheMousePressOnItsCell)
{
    const struct {
        const char* what;
        Qt::Key key;
        int cursor_column;
        Qt::MouseButton button;
        int pressed_column;
    } cases[] = {
        {"Space on the row's digit", Qt::Key_Space, kRowDigit, Qt::LeftButton, kRowDigit},
        {"Space on the help", Qt::Key_Space, kHelpColumn, Qt::LeftButton, kHelpColumn},
        {"Delete on another digit", Qt::Key_Delete, kOtherDigit, Qt::RightButton, kOtherDigit},
        {"? on a digit", Qt::Key_Question, 0, Qt::LeftButton, kHelpColumn},
    };
    tab_to_answer_panel();
    for (const int row : {1, kRowCount}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " in row " + std::to_string(row));
            key(Qt::Key_Return);  // a fresh board
            ASSERT_EQ(focus(), panel()) << "a new task leaves the focus in the panel";
            const int column = resolve(c.cursor_column, row);
            move_cursor_to(row, column);
            const TGameState expected = after_mouse_press(c.button, row, resolve(c.pressed_column, row));
            key(c.key);
            expect_state(expected);
            EXPECT_EQ(panel()->cursor(), (TGridCursor{row, column})) << "a press leaves the cursor where it is";
        }
    }
}

// The cursor stands on cells that are shown: when a move hides its cell, on the nearest one
// left in its row, and a key acts on that one; its aim stays, as in the page.
TEST_F(WindowKeyboard, WhenItsCellGoesTheCursorStandsOnTheNearestCellLeft)
{
    tab_to_answer_panel();
    const int row = 3;
    const int digit = resolve(kRowDigit, row);
    const int other = digit == 5 ? 6 : 5;
    move_cursor_to(row, other);
    key(Qt::Key_X);
    ASSERT_FALSE(cell(state(), row, other));
    const std::optional<TGridCell> now = panel()->cursor_cell();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->column, other - 1) << "the nearer of two as near is the earlier";
    EXPECT_EQ(panel()->cursor(), (TGridCursor{row, other}));
    const TGameState expected = after_mouse_press(Qt::LeftButton, row, other - 1);
    key(Qt::Key_Space);
    expect_state(expected);
}

TEST_F(WindowKeyboard, TheCursorStartsOnTheFirstDigitAndMovesWithoutPicking)
{
    tab_to_answer_panel();
    EXPECT_EQ(panel()->cursor(), (TGridCursor{1, 0})) << "the cursor starts on the first digit of row 1";
    const TGameState before = state();
    move_cursor_to(4, 6);  // the arrows, and against the top and left edges
    key(Qt::Key_End);
    EXPECT_EQ(panel()->cursor(), (TGridCursor{4, kHelpColumn}));
    key(Qt::Key_Home);
    EXPECT_EQ(panel()->cursor(), (TGridCursor{4, 0}));
    EXPECT_EQ(state().candidates, before.candidates);
    EXPECT_EQ(state().score, before.score);
}

TEST_F(WindowKeyboard, ModifiedKeysDoNothingWhileEnterAndEscKeepTheirMeaning)
{
    tab_to_answer_panel();
    move_cursor_to(2, 4);
    const TGameState before = state();
    const std::pair<Qt::Key, Qt::KeyboardModifier> modified[] = {
        {Qt::Key_Space, Qt::ControlModifier}, {Qt::Key_Delete, Qt::ShiftModifier}, {Qt::Key_5, Qt::AltModifier},
        {Qt::Key_Down, Qt::ShiftModifier},    {Qt::Key_Return, Qt::ShiftModifier}, {Qt::Key_Escape, Qt::ControlModifier},
    };
    for (const auto& [k, modifier] : modified)
        key(k, modifier);
    EXPECT_EQ(panel()->cursor(), (TGridCursor{2, 4}));
    EXPECT_EQ(state().equations, before.equations);
    EXPECT_EQ(state().candidates, before.candidates);
    EXPECT_EQ(state().score, before.score);
    EXPECT_EQ(focus(), panel());
    EXPECT_TRUE(window->isVisible());

    for (const auto& [k, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                       std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
        const TGameState expected = after_one_new_task();
        key(k, modifiers);
        EXPECT_EQ(state().equations, expected.equations);
        EXPECT_EQ(state().symbol_of_digit, expected.symbol_of_digit);
        EXPECT_EQ(state().error_count, 0) << "no pick besides";
        EXPECT_EQ(panel()->cursor(), (TGridCursor{2, 4})) << "the cursor keeps its place across a new task";
    }
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WindowKeyboard, AMouseClickLeavesTheFocusWhereItWas)
{
    QWidget* button = child<QWidget>("b_beispiele");
    button->setFocus();
    ASSERT_EQ(focus(), button);
    press_cell(Qt::LeftButton, 1, resolve(kOtherDigit, 1));
    EXPECT_EQ(state().error_count, 1) << "the click is a pick";
    EXPECT_EQ(focus(), button);
}

// The page's rule too: a press on a cell aims the cursor at it, so that keys go on from the
// cell last pressed; a press beside the grid leaves the cursor where it is.
TEST_F(WindowKeyboard, APressAimsTheCursorAtItsCell)
{
    tab_to_answer_panel();
    move_cursor_to(2, 0);
    const int wrong = resolve(kOtherDigit, 5);
    press_cell(Qt::LeftButton, 5, wrong);
    ASSERT_EQ(state().error_count, 1);
    EXPECT_EQ(focus(), panel()) << "the press leaves the focus in the panel";
    EXPECT_EQ(panel()->cursor(), (TGridCursor{5, wrong}));
    EXPECT_EQ(shown_panel().pixel(cursor_frame(5, wrong).topLeft()), kCursorColour) << "the frame moved with it";
    key(Qt::Key_Space);
    EXPECT_EQ(state().error_count, 2) << "Space claims the pressed cell again";

    press(Qt::LeftButton, QPoint(5, 5));  // above row 1: a press beside the grid
    EXPECT_EQ(panel()->cursor(), (TGridCursor{5, wrong}));
}

// A mouse player clicks with the focus elsewhere (a click leaves it where it was) and reaches
// for the keys later: Tab then brings the focus to the grid with the cursor on the cell
// clicked last, framed there, and the keys go on from it. Twice: with the grid never focused,
// and after the keys had moved the cursor and Tab had taken the focus away.
TEST_F(WindowKeyboard, AClickWithTheFocusElsewhereAimsTheCursorForTheKeysThatFollow)
{
    ASSERT_EQ(focus(), child<QWidget>("b_neueaufgabe")) << "play starts with the focus on the first button";
    const struct {
        const char* what;
        std::function<void()> focus_elsewhere, focus_the_grid;
        int row;
    } cases[] = {
        {"the grid never focused", [] {}, [this] { tab_to_answer_panel(); }, 5},
        {"the grid left with Tab after the keys moved the cursor",
         [this] {
             move_cursor_to(2, 0);
             key(Qt::Key_Tab);
         },
         [this] { key(Qt::Key_Backtab, Qt::ShiftModifier); }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.focus_elsewhere();
        ASSERT_NE(focus(), panel());
        const int wrong = resolve(kOtherDigit, c.row);
        const int errors = state().error_count;
        press_cell(Qt::LeftButton, c.row, wrong);
        ASSERT_EQ(state().error_count, errors + 1) << "the click is a pick";
        ASSERT_NE(focus(), panel()) << "and leaves the focus where it was";
        c.focus_the_grid();
        ASSERT_EQ(focus(), panel());
        EXPECT_EQ(panel()->cursor(), (TGridCursor{c.row, wrong}));
        expect_frame_only_around(c.row, wrong);
        const TGameState expected = after_mouse_press(Qt::LeftButton, c.row, wrong);
        key(Qt::Key_Space);
        expect_state(expected);
        EXPECT_EQ(state().error_count, errors + 2) << "Space claims the clicked cell again";
    }
}

TEST_F(WindowKeyboard, OnlyTheFocusedPanelShowsTheCursorAroundItsCell)
{
    press_cell(Qt::RightButton, 4, resolve(kOtherDigit, 4));
    press_cell(Qt::LeftButton, 2, resolve(kRowDigit, 2));
    int column = 7;  // or the next cell shown in row 4
    while (!cell(state(), 4, column))
        ++column;
    TPictureRenderer pictures;
    const QImage composed = compose_answer_panel(state(), pictures, panel()->devicePixelRatioF());
    EXPECT_EQ(focus(), child<QWidget>("b_neueaufgabe")) << "play starts with the focus on the first button";
    EXPECT_TRUE(same_pixels(shown_panel(), composed)) << "never focused";

    tab_to_answer_panel();
    move_cursor_to(4, column);
    expect_frame_only_around(4, column);

    key(Qt::Key_Tab);
    ASSERT_NE(focus(), panel());
    EXPECT_TRUE(same_pixels(shown_panel(), composed)) << "the focus has left";
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focus(), panel());
    EXPECT_EQ(panel()->cursor(), (TGridCursor{4, column})) << "back where it was";
    EXPECT_EQ(shown_panel().pixel(cursor_frame(4, column).topLeft()), kCursorColour);
}

TEST_F(WindowKeyboard, AnExampleCanBeSolvedWithTheKeyboardAlone)
{
    for (int i = 0; i < 12 && focus() != child<QWidget>("b_beispiele"); ++i)
        key(Qt::Key_Tab);
    key(Qt::Key_Space);  // the focused button
    ASSERT_EQ(state().equations, kExample0);
    key(Qt::Key_Tab);
    ASSERT_EQ(focus(), panel());

    const int last_digit = digit_of_row(state(), kRowCount);
    QString text;
    for (int row = 1; row <= kRowCount; ++row) {
        if (row > 1)
            key(Qt::Key_Down);
        if (row == kRowCount)
            while_modal([&](QMessageBox* box) {
                text = box->text();
                QTest::keyClick(box, Qt::Key_Return);
            });
        key(static_cast<Qt::Key>(Qt::Key_0 + digit_of_row(state(), row)));
    }
    EXPECT_TRUE(all_digits_solved(state()));
    EXPECT_EQ(state().error_count, 0);
    // One-digit operands: each digit is worth 2 × (d + 1), on top of the first 20; the last
    // one nothing, since the other picks have left it alone in its row.
    const int32_t expected = 20 + 110 - 2 * (last_digit + 1);
    EXPECT_EQ(text, QString("Gratulation! Du hast die Aufgabe gelöst!\nBisher hast Du %1 Punkte.").arg(expected));
    EXPECT_EQ(state().carry_score, expected);
    EXPECT_FALSE(timer()->isActive());
}

}  // namespace
}  // namespace raz::testing
