/*
 * Drives the main window with synthetic keys, mouse presses and touches, then compares the game
 * state, labels and painted pixels with what the rules give. Expected states mostly come from the
 * fixture's after_move or after_one_new_task, which work on copies of the state and random source,
 * so they have to be taken before the input is sent. Each fixture test gets a new window with the
 * same seed, so tests share no progress. Two tests do without the fixture: one checks a pure
 * placement function, the other needs to see the window before the event loop has run.
 */
#include "window_fixture.h"

#include "clock.h"
#include "equation_layout.h"
#include "grid_touch.h"
#include "panel_geometry.h"
#include "program_icon.h"
#include "session.h"
#include "picture_renderer.h"
#include "window_placement.h"

#include "image_checks.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace raz::testing {
namespace {

using Window = WindowTest;

TEST_F(Window, StartsWithAPuzzleTwentyPointsAndARunningClock)
{
    EXPECT_EQ(label("l_fehler"), "Fehler 0");
    EXPECT_EQ(label("l_punkte"), "Punkte 20");
    // The label cannot drift while the test runs: the tick gate swallows Timer1's own ticks, and
    // the time source is a manual one that this test leaves alone.
    EXPECT_EQ(label("l_zeit"), "00:00");
    EXPECT_GE(state().max_result, 10);
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), kClockTickMs);
    EXPECT_EQ(window->windowTitle(), "Razuraviziv");
}

TEST_F(Window, HasAFixedClientAreaWithoutMinimiseOrMaximise)
{
    // Equal size, minimum and maximum are what make the window impossible to resize; checking the
    // size alone would not show that.
    const QSize design(kWindowWidth, kWindowHeight);
    EXPECT_EQ(window->size(), design);
    EXPECT_EQ(window->minimumSize(), design);
    EXPECT_EQ(window->maximumSize(), design);
    EXPECT_EQ(child<QWidget>("Panel8")->geometry(), QRect(QPoint(), design)) << "the design's frame fills it";
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(child<QWidget>("PaintBox1")->geometry(), QRect(1, 26, 478, 473));
    EXPECT_EQ(child<QWidget>("PaintBox2")->geometry(), QRect(1, 26, 550, 473));
    // The panel's own geometry starts at x = 1 in its parent, so 481 here means that the parent
    // stands 480 px from the window's left edge. The test of a press from outside the panel relies
    // on that distance.
    EXPECT_EQ(child<QWidget>("PaintBox2")->mapTo(window.get(), QPoint(0, 0)), QPoint(481, 26));
}

// The position is that of the frame, not of the client area: the margins are added to the size
// first, and half the free space goes before it. In the second case the frame is 1032 + 8 = 1040
// by 626 + 34 = 660, which gives (1920 - 1040) / 2 = 440 and (1080 - 660) / 2 = 210.
TEST(WindowPlacement, CentresTheWholeFrameIncludingTheTitleBar)
{
    const struct {
        QRect available;
        QMargins frame;
        QPoint frame_top_left;
    } cases[] = {
        {{0, 0, 1920, 1080}, {}, {444, 227}},
        {{0, 0, 1920, 1080}, {4, 30, 4, 4}, {440, 210}},  // a title bar 30 px high
        {{0, 32, 1920, 1048}, {1, 24, 1, 1}, {443, 230}},  // a panel above the free area
        {{1920, 0, 1280, 1024}, {4, 30, 4, 4}, {2040, 182}},  // the second screen
        // Larger than the screen: the title bar stays on it, to move the window by.
        {{0, 0, 800, 600}, {4, 30, 4, 4}, {0, 0}},
        {{0, 32, 1000, 1048}, {4, 30, 4, 4}, {0, 226}},  // too wide only: centred from top to bottom
    };
    for (const auto& c : cases) {
        // The size passed is the client area's; the frame margins go in separately, in the order
        // left, top, right, bottom.
        EXPECT_EQ(centred_frame_position(c.available, {1032, 626}, c.frame), c.frame_top_left)
            << c.available.x() << "," << c.available.y() << " " << c.available.width() << "x"
            << c.available.height();
    }
}

TEST_F(Window, TheWholeWindowStandsInTheMiddleOfTheScreen)
{
    const QRect frame = window->frameGeometry();
    // Without a frame, centring the client area and centring the frame would give the same place,
    // and the check below could not tell them apart.
    ASSERT_NE(frame, window->geometry()) << "the headless platform gives the window a frame";
    const QPoint offset = frame.center() - window->screen()->availableGeometry().center();
    // QRect::center() works in whole pixels, so halving an even length can put the two centres one
    // pixel apart.
    EXPECT_LE(offset.manhattanLength(), 1);
}

TEST_F(Window, EnterStartsExactlyOneNewTaskFromEveryControl)
{
    // The controls include buttons, radio items and a text control, since such widgets may use
    // Enter themselves before the window sees it.
    const char* controls[] = {"b_neueaufgabe", "b_beispiele", "beschreibung", "r_1operator_item0",
                              "r_2operator_item0", "r_zeichensatz_item0"};
    for (const char* name : controls) {
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                             std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
            SCOPED_TRACE(std::string(name) + (key == Qt::Key_Return ? " Return" : " keypad Enter"));
            QWidget* focus = child<QWidget>(name);
            focus->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), focus);
            // Taken anew for each key, because every new task moves the random source on. Equality
            // with exactly one task's result also rules out that the key was handled twice: a
            // second task would have drawn further numbers.
            const TGameState expected = after_one_new_task();
            QTest::keyClick(focus, key, modifiers);
            EXPECT_EQ(state().equations, expected.equations);
            EXPECT_EQ(state().symbol_of_digit, expected.symbol_of_digit);
            EXPECT_EQ(state().next_example, 0) << "the focused button is not pressed";
            // The picture set has to stay at its first item, so Enter on a radio button neither
            // selects nor moves anything.
            EXPECT_EQ(child<QRadioButton>("r_zeichensatz_item0")->isChecked(), true);
        }
    }
}

TEST_F(Window, EnterWithShiftCtrlOrAltDoesNothing)
{
    // With this button focused, a modified Enter that got through could show in two ways: as a new
    // task in the equations, or as a press of the button in next_example.
    child<QWidget>("b_beispiele")->setFocus();
    const TGameState before = state();
    for (Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, modifier);
        // The keypad's Enter carries KeypadModifier by itself, so the tested modifier is added to
        // it rather than put in its place.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, modifier | Qt::KeypadModifier);
    }
    EXPECT_EQ(state().equations, before.equations);
    EXPECT_EQ(state().symbol_of_digit, before.symbol_of_digit);
    EXPECT_EQ(state().next_example, 0);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Window, HeldEnterStartsATaskWithEveryRepeat)
{
    QWidget* focus = child<QWidget>("b_neueaufgabe");
    focus->setFocus();
    TGameState expected = state();
    for (int repeat = 0; repeat < 3; ++repeat) {
        expected = after_one_new_task();
        // The last argument is the auto-repeat flag: false for the first press, true for the two
        // that follow, with no release between them, as a held key sends them.
        QTest::simulateEvent(focus, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat > 0);
        EXPECT_EQ(state().equations, expected.equations) << "repeat " << repeat;
    }
    // One release ends the whole series; it comes after the checks because the presses alone must
    // start the tasks.
    QTest::simulateEvent(focus, false, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
}

TEST_F(Window, TheButtonStartsANewTask)
{
    const TGameState expected = after_one_new_task();
    QTest::mouseClick(child<QPushButton>("b_neueaufgabe"), Qt::LeftButton);
    EXPECT_EQ(state().equations, expected.equations);
}

TEST_F(Window, EscClosesTheWindowFromEveryControl)
{
    for (const char* name : {"b_neueaufgabe", "beschreibung", "r_2operator_item0", "r_zeichensatz_item0"}) {
        // The Esc at the end of the previous pass has hidden the window, so each pass shows it and
        // waits for activation again; without that the focus and the shortcut would not work for
        // the next control.
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        child<QWidget>(name)->setFocus();
        // The modified key goes first, while the window is still open; after a plain Esc its lack
        // of effect could not be seen.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape, Qt::ShiftModifier);
        EXPECT_TRUE(window->isVisible()) << name << ": Shift+Esc is no shortcut";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << name;
    }
}

TEST_F(Window, TabMovesThroughTheControlsInDesignOrderAndShiftTabBack)
{
    // The hidden example list is skipped; a radio group is one stop, at its selected item;
    // the answer panel comes last.
    const char* order[] = {"r_1operator_item0", "r_2operator_item0", "beschreibung", "r_zeichensatz_item0",
                           "b_neueaufgabe",     "b_beispiele",       "PaintBox2",    "r_1operator_item0"};
    child<QWidget>(order[0])->setFocus();
    for (const char* name : order) {
        EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The last Tab of the loop above has already moved on from the first control, so the walk back
    // needs the focus set again. The list begins and ends with the same control, which makes both
    // walks a full circle.
    child<QWidget>(order[0])->setFocus();
    for (auto name = std::rbegin(order); name != std::rend(order); ++name) {
        EXPECT_EQ(QApplication::focusWidget()->objectName(), *name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    }
}

TEST_F(Window, ShowsTheProgramIcon)
{
    // Taken right after the first paint, or while the window system maps the window.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->windowIcon().isNull(); }));
    for (const int size : {16, 64, 256}) {
        const QImage shown = window->windowIcon().pixmap(size, size).toImage();
        EXPECT_FALSE(shown.isNull()) << size;
        // The window's icon is compared as rendered pixels at each size, so a wrong picture at one
        // size fails even when an icon is set.
        EXPECT_EQ(shown, program_icon().pixmap(size, size).toImage()) << size;
    }
}

// Where the window system shows the window at once, before the work posted at the first show
// has run, the icon comes all the same.
TEST(WindowFirstShown, SetsTheIconAlsoWhereTheWindowIsExposedAtOnce)
{
    // The fixture is of no use here: its constructor waits for activation and so runs the event
    // loop, after which the posted work may be done already.
    TSeededRandom random{7};
    TManualTime time;
    Tfzizode window(random, time, 7);
    window.show();
    // Only the window system's events: the window is exposed, the posted work still waits.
    QWindowSystemInterface::flushWindowSystemEvents();
    // Both conditions set up the case: the window is exposed and the icon is not there yet. If
    // either fails, the wait below would prove nothing about this order of events.
    ASSERT_TRUE(window.windowHandle()->isExposed());
    ASSERT_TRUE(window.windowIcon().isNull());
    // qWaitFor runs the full event loop, so the posted work gets its turn here.
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.windowIcon().isNull(); }));
}

TEST_F(Window, OperandSettingsTakeEffectAtTheNextTask)
{
    const TEquations before = state().equations;
    QTest::mouseClick(child<QRadioButton>("r_1operator_item1"), Qt::LeftButton);
    // Choosing an item only changes the radio group; the running puzzle and its operand_digits_1
    // stay until Enter deals a new task, which then reads both groups.
    EXPECT_EQ(state().equations, before);
    EXPECT_EQ(state().operand_digits_1, 1);
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(state().operand_digits_1, 2);
    EXPECT_EQ(state().operand_digits_2, 1);
}

// --- presses on the answer grid --------------------------------------------------------

TEST_F(Window, PressesMapToTheCellUnderThePointer)
{
    // Each press, with each button, must do to a fresh board what the pick rules do with the
    // cell that the band edges give. The band edges themselves are press_to_cell's table
    // (panel_geometry_test.cpp); here a few presses show that the panel hands it the
    // pointer's own position: corners of bands, and a press left of the grid.
    const struct {
        // The values fit (x - 80) / 40 cut toward zero and (y + 20) / 42. So x = 41 gives -39 / 40
        // = 0, which widens column 0 to the left, while x = 0 gives -80 / 40 = -2; y = 63 gives 83
        // / 42 = 1 and y = 64 gives 84 / 42 = 2.
        int x, y, row, column;
    } presses[] = {
        {41, 22, 1, 0}, {119, 63, 1, 0}, {120, 64, 2, 1}, {519, 441, 10, 10}, {0, 100, 2, -2},
    };
    const std::pair<Qt::MouseButton, TMouseButton> buttons[] = {{Qt::LeftButton, TMouseButton::left},
                                                                {Qt::RightButton, TMouseButton::right},
                                                                {Qt::MiddleButton, TMouseButton::middle}};
    for (const auto& p : presses) {
        for (const auto& [qt_button, button] : buttons) {
            SCOPED_TRACE("press at " + std::to_string(p.x) + ", " + std::to_string(p.y) + " with button " +
                         std::to_string(static_cast<int>(button)));
            // A new task before each press keeps an earlier solved or struck-out cell from hiding
            // what this press does.
            QTest::mouseClick(child<QPushButton>("b_neueaufgabe"), Qt::LeftButton);
            const std::optional<TMove> move = move_for_press(button, p.row, p.column);
            // A press that maps to no move is expected to change nothing, so the current state
            // itself is the expectation; it is read after the new task and before the press.
            const TGameState expected = move ? after_move(*move) : state();
            press(qt_button, {p.x, p.y});
            EXPECT_EQ(state().candidates, expected.candidates);
            EXPECT_EQ(state().digit_solved, expected.digit_solved);
            EXPECT_EQ(state().error_count, expected.error_count);
            EXPECT_EQ(state().score, expected.score);
        }
    }
}

TEST_F(Window, LeftPressesOutsideTheGridAreWrongPicksAndHelpIsColumnTen)
{
    // The five points lie just past or well outside the edges: columns -2, -1 and 11, then rows 0
    // and 11. Each costs 10 points, so 20 - 5 * 10 = -30; the score may go below zero.
    for (const QPoint at : {QPoint(0, 100), QPoint(40, 100), QPoint(520, 100), QPoint(200, 21), QPoint(200, 442)})
        press(Qt::LeftButton, at);
    EXPECT_EQ(state().error_count, 5);
    EXPECT_EQ(label("l_fehler"), "Fehler 5");
    EXPECT_EQ(label("l_punkte"), "Punkte -30");

    // x = 480 is the first pixel of column 10, as (480 - 80) / 40 = 10, and y = 22 is the first of
    // row 1. The help solves the row's digit without adding an error.
    press(Qt::LeftButton, {480, 22});  // the help button of row 1
    EXPECT_TRUE(is_solved(state(), digit_of_row(state(), 1)));
    EXPECT_EQ(state().error_count, 5);
}

TEST_F(Window, MiddlePressesDoNothing)
{
    const TGameState before = state();
    // Both targets would change the state with the left button: the row's digit would be claimed
    // and column 10 would give help.
    press(Qt::MiddleButton, cell_centre(1, digit_of_row(state(), 1)));
    press(Qt::MiddleButton, cell_centre(1, 10));
    EXPECT_EQ(state().candidates, before.candidates);
    EXPECT_EQ(state().score, before.score);
}

TEST_F(Window, EachPressOfADoubleClickIsAPick)
{
    // The QWindow overload sends what a real double click sends: press, release, double
    // click, release.
    const QPoint in_window = answer_panel()->mapTo(window.get(), QPoint(30, 100));
    // x = 30 lies left of the grid, in column -1, where a press is a wrong pick however often it
    // is repeated. The error count therefore equals the number of presses that arrived.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, in_window);
    EXPECT_EQ(state().error_count, 2);
}

TEST_F(Window, ARightPressWhileTheLeftButtonIsHeldArrivesFromOutsideThePanel)
{
    QSignalSpy presses(answer_panel(), &TPaintBox::mouse_down);
    const QPoint inside = answer_panel()->mapTo(window.get(), QPoint(30, 100));
    const QPoint outside = child<QWidget>("PaintBox1")->mapTo(window.get(), QPoint(100, 200));
    // The held left button makes Qt keep sending mouse events to the panel where the press began.
    // The right press over the other panel therefore still arrives here, with coordinates outside
    // the panel.
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, inside);
    QTest::mousePress(window->windowHandle(), Qt::RightButton, Qt::NoModifier, outside);
    QTest::mouseRelease(window->windowHandle(), Qt::RightButton, Qt::NoModifier, outside);
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, outside);
    ASSERT_EQ(presses.count(), 2);
    EXPECT_EQ(presses.at(1).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    // The point is at x = 101 in the window, and this panel starts at 481, so the signal carries
    // 101 - 481 = -380, the same as 100 - 480. Both panels start at y = 26, so y stays 200.
    EXPECT_EQ(presses.at(1).at(2).toInt(), 100 - 480);
    EXPECT_EQ(presses.at(1).at(3).toInt(), 200);
}

// A touch screen plays the grid with one finger: a tap claims, a finger held still strikes out.
TEST_F(Window, ATapClaimsAndALongPressStrikesOut)
{
    static QPointingDevice* const finger = QTest::createTouchDevice();
    enum class TGesture { tap, slide_within_slop, hold, drag, two_fingers, second_finger_later };
    const struct {
        const char* what;
        TGesture gesture;
        // Chooses the target: the digit that belongs to the row, or the next one, which is wrong
        // there. The three fields after it are the results on a fresh board. A long press on the
        // row's own digit counts an error, yet the digit ends up solved and its cell stays.
        bool on_row_digit;
        int errors;
        bool cell_shown_after;
        bool solved;
    } cases[] = {
        {"tap on the row's digit: claimed", TGesture::tap, true, 0, true, true},
        {"tap on another digit: a wrong claim", TGesture::tap, false, 1, true, false},
        {"a tap that slides as far as the slop: claimed", TGesture::slide_within_slop, true, 0, true, true},
        {"long press on another digit: struck out", TGesture::hold, false, 0, false, false},
        {"long press on the row's digit: given away", TGesture::hold, true, 1, true, true},
        {"a finger held that slides a pixel past the slop: nothing", TGesture::drag, false, 0, true, false},
        {"two fingers: nothing", TGesture::two_fingers, false, 0, true, false},
        {"a second finger that comes later: nothing", TGesture::second_finger_later, false, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTest::mouseClick(child<QPushButton>("b_neueaufgabe"), Qt::LeftButton);
        const int row = 3;
        const int digit = digit_of_row(state(), row);
        // The remainder keeps the wrong digit within 0 to 9: for 9 it is 0, not the help column.
        const int column = c.on_row_digit ? digit : (digit + 1) % 10;
        const QPoint at = cell_centre(row, column);
        QWidget* panel = answer_panel();
        switch (c.gesture) {
        case TGesture::tap:
            // A touch sequence is sent when its temporary object dies at the end of the statement,
            // so press and release in two statements are two events. Chained in one statement they
            // would be a single event.
            QTest::touchEvent(panel, finger).press(0, at, panel);
            QTest::touchEvent(panel, finger).release(0, at, panel);
            break;
        case TGesture::slide_within_slop:
            QTest::touchEvent(panel, finger).press(0, at, panel);
            // Exactly the slop still counts as a tap; the drag case goes one pixel further, so the
            // two cases pin the limit from both sides.
            QTest::touchEvent(panel, finger).move(0, at + QPoint(kTouchSlopPx, 0), panel);
            QTest::touchEvent(panel, finger).release(0, at + QPoint(kTouchSlopPx, 0), panel);
            break;
        case TGesture::hold:
            QTest::touchEvent(panel, finger).press(0, at, panel);
            // The wait runs the event loop, so the long press can fire while the finger is down;
            // the extra 200 ms leave room for a late timer.
            QTest::qWait(kLongPressMs + 200);
            QTest::touchEvent(panel, finger).release(0, at, panel);
            break;
        case TGesture::drag:
            QTest::touchEvent(panel, finger).press(0, at, panel);
            QTest::touchEvent(panel, finger).move(0, at + QPoint(kTouchSlopPx + 1, 0), panel);
            // The finger stays down past the long-press time, so the case shows that the slide has
            // cancelled the strike-out and not merely the tap.
            QTest::qWait(kLongPressMs + 200);
            QTest::touchEvent(panel, finger).release(0, at + QPoint(kTouchSlopPx + 1, 0), panel);
            break;
        case TGesture::two_fingers:
            // Both points are chained into one event, so the panel sees two fingers from the
            // start. The second is 40 px to the right, one column further.
            QTest::touchEvent(panel, finger).press(0, at, panel).press(1, at + QPoint(40, 0), panel);
            QTest::qWait(kLongPressMs + 200);
            QTest::touchEvent(panel, finger).release(0, at, panel).release(1, at + QPoint(40, 0), panel);
            break;
        case TGesture::second_finger_later:
            QTest::touchEvent(panel, finger).press(0, at, panel);
            // The first finger is listed again at its old place, so that this event holds both
            // points: one already down and one new. The long press begun by the first must then
            // come to nothing.
            QTest::touchEvent(panel, finger).move(0, at, panel).press(1, at + QPoint(40, 0), panel);
            QTest::qWait(kLongPressMs + 200);
            QTest::touchEvent(panel, finger).release(0, at, panel).release(1, at + QPoint(40, 0), panel);
            break;
        }
        EXPECT_EQ(state().error_count, c.errors);
        EXPECT_EQ(cell(state(), row, column), c.cell_shown_after);
        EXPECT_EQ(is_solved(state(), digit), c.solved);
    }
}

TEST_F(Window, ACorrectPickShowsInBothPanelsAndTheScoreLabel)
{
    const int digit = digit_of_row(state(), 4);
    // The counters go in before the press, so that they see the paints it causes.
    TPaintCount task_paints(child<QWidget>("PaintBox1"));
    TPaintCount answer_paints(answer_panel());
    press_cell(Qt::LeftButton, 4, digit);
    // Paints asked for with update() wait for the event loop, so it has to run before the counts
    // are read. The counts are also read before painted() is called, since grabbing a widget
    // paints it and would raise them.
    QCoreApplication::processEvents();
    EXPECT_GT(task_paints.count, 0) << "the task panel is painted anew";
    EXPECT_GT(answer_paints.count, 0) << "the answer panel is painted anew";
    EXPECT_TRUE(is_solved(state(), digit));
    // Digit d earns 2 * (d + 1) with one-digit operands, on top of the starting 20: digit 4 gives
    // 20 + 10 = 30.
    EXPECT_EQ(label("l_punkte"), QString("Punkte %1").arg(20 + 2 * (digit + 1)));
    EXPECT_EQ(label("l_fehler"), "Fehler 0");
    TPictureRenderer pictures;
    const QImage frame = painted("PaintBox2");
    const QImage& button = pictures.picture(14040 + digit, frame.devicePixelRatio());
    // The cell's picture is 40 px square around its centre: for digit 3 in row 4 the centre is
    // (220, 168), so the region starts at (200, 148).
    EXPECT_TRUE(same_pixels(region(frame, QRect(cell_centre(4, digit) - QPoint(20, 20), QSize(40, 40))), button));
    const int other = (digit + 1) % 10;
    EXPECT_TRUE(all_white(region(frame, QRect(cell_centre(4, other) - QPoint(20, 20), QSize(40, 40)))));

    // In the task panel the digit now shows as itself wherever it stands.
    const QImage task = painted("PaintBox1");
    // Counts the comparisons made, so that the loop cannot pass by finding no glyph of this digit.
    int shown = 0;
    for (int line = 1; line <= kEquationCount; ++line) {
        for (const TTaskGlyph& g : equation_glyphs(state(), line)) {
            if (g.kind == TTaskGlyph::TKind::digit && g.digit == digit) {
                // A glyph's position lies 4 px inside the corner of the 40 px picture, hence the
                // shift up and to the left.
                EXPECT_TRUE(same_pixels(region(task, QRect(g.at.x - 4, g.at.y - 4, 40, 40)), button));
                ++shown;
            }
        }
    }
    EXPECT_GT(shown, 0) << "every digit occurs in the puzzle";
}

TEST_F(Window, EveryPaintOfTheAnswerPanelWritesTheScoreLabel)
{
    // Row 0 lies above the grid, so this is a wrong pick: 20 - 10 = 10 points, a value that
    // differs from the starting text.
    press_cell(Qt::LeftButton, 0, 0);
    QLabel* score = child<QLabel>("l_punkte");
    // With the label emptied by hand, and no change in the score to follow, only the paint can
    // bring the text back. repaint() paints before it returns, so no event loop is needed.
    score->setText(QString());
    answer_panel()->repaint();  // as the platform asks when the panel is uncovered
    EXPECT_EQ(score->text(), "Punkte 10");
}

TEST_F(Window, SwitchingThePictureSetMidPuzzleKeepsAllProgress)
{
    // One solved digit and one error give the board something to lose; on an untouched board a
    // reset would go unnoticed.
    pick(3);
    press_cell(Qt::LeftButton, 0, 0);
    const TGameState before = state();
    QTest::mouseClick(child<QRadioButton>("r_zeichensatz_item1"), Qt::LeftButton);
    EXPECT_EQ(state().symbol_set_base, 14060);
    EXPECT_EQ(state().symbol_of_digit, before.symbol_of_digit);
    EXPECT_EQ(state().candidates, before.candidates);
    EXPECT_EQ(state().digit_solved, before.digit_solved);
    EXPECT_EQ(state().score, before.score);
    EXPECT_EQ(state().error_count, 1);

    TPictureRenderer pictures;
    const QImage frame = painted("PaintBox2");
    // This is the symbol beside row 1, left of the grid. Its picture number is the set's base
    // itself, so it shows directly that the new set is painted.
    EXPECT_TRUE(same_pixels(region(frame, QRect(20, 26, 25, 25)), pictures.picture(14060, frame.devicePixelRatio())));
    for (const auto& [item, base] : {std::pair{"r_zeichensatz_item2", 14030}, std::pair{"r_zeichensatz_item3", 14070},
                                     std::pair{"r_zeichensatz_item0", 14050}}) {
        // The first item comes last in the list because it is the one selected at the start: its
        // click is a real change only after another set has been chosen.
        QTest::mouseClick(child<QRadioButton>(item), Qt::LeftButton);
        EXPECT_EQ(state().symbol_set_base, base);
    }
}

TEST_F(Window, ArrowKeysChooseThePictureSetToo)
{
    child<QWidget>("r_zeichensatz_item0")->setFocus();
    // The key goes to the focused radio button, and moving the selection down must change the set
    // just as a click does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(child<QRadioButton>("r_zeichensatz_item1")->isChecked());
    EXPECT_EQ(state().symbol_set_base, 14060);
}

// --- the closing message ----------------------------------------------------------------

TEST_F(Window, TheClosingMessageClosesWithEscAloneAndStopsTheClock)
{
    window->move(0, 0);  // the message stays in the middle of the screen all the same
    // Nine digits are solved without a message, so that the next pick is the one that ends the
    // puzzle.
    for (int d = 0; d < 9; ++d)
        pick(d);
    QString text;
    bool clock_ran_while_open = false;
    // Set up before the final pick, because that pick does not return until the message is closed;
    // the step runs from the message's own event loop. For the same reason the step can hold the
    // local variables by reference.
    while_modal([&](QMessageBox* box) {
        text = box->text();
        EXPECT_EQ(box->windowTitle(), "Razuraviziv");
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        // With a single button, QMessageBox lets Esc stand for that button, which the key press
        // below depends on.
        EXPECT_EQ(box->buttons().size(), 1);
        // Read while the message is open: the clock still runs then and is found stopped only
        // after the pick has returned.
        clock_ran_while_open = timer()->isActive();
        const QPoint screen_centre = box->screen()->availableGeometry().center();
        EXPECT_LE((box->geometry().center() - screen_centre).manhattanLength(), 8) << "centred on the screen";
        QTest::keyClick(box, Qt::Key_Escape);
    });
    pick(9);
    EXPECT_EQ(text, QString("Gratulation! Du hast die Aufgabe gelöst!\nBisher hast Du %1 Punkte.").arg(state().score));
    EXPECT_TRUE(clock_ran_while_open);
    EXPECT_FALSE(timer()->isActive());
    EXPECT_TRUE(window->isVisible()) << "Esc closed the message only";
    // The finished puzzle's points are carried over once the message has closed.
    EXPECT_EQ(state().carry_score, state().score);

    // A later left press shows the message again; Enter closes it too.
    while_modal([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    // The digit is already solved, so this press is no new progress; it only brings the message
    // back, and the window must survive the Enter that closes it.
    pick(9);
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace raz::testing
