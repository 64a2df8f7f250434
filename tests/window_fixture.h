#pragma once

// The real main window, shown headless, with a fixed seed and a clock the test moves.

#include "fzizode.h"
#include "seeded_random.h"
#include "session.h"

#include "game_fakes.h"
#include "state_lookups.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace raz::testing {

// Holds back the ticks of the running Timer1, so that the clock moves only when the test
// sends a tick; counts what it held back.
class TTickGate : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Timer || open)
            return false;
        ++held_back;
        return true;
    }
    bool open = false;
    int held_back = 0;
};

// Counts the paints of a widget: what reached the window, not what a paint would show now.
class TPaintCount : public QObject {
public:
    explicit TPaintCount(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int count = 0;
};

class WindowTest : public ::testing::Test {
protected:
    WindowTest()
    {
        window = std::make_unique<Tfzizode>(random, time, kSeed);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        timer()->installEventFilter(&tick_gate);
    }

    template <typename T>
    T* child(const char* name) const
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    const TGameState& state() const { return window->game_state(); }
    QString label(const char* name) const { return child<QLabel>(name)->text(); }
    QTimer* timer() const { return child<QTimer>("Timer1"); }
    TPaintBox* answer_panel() const { return child<TPaintBox>("PaintBox2"); }
    // What a panel ("PaintBox1", "PaintBox2") paints now, at its pixel ratio.
    QImage painted(const char* panel) const { return child<QWidget>(panel)->grab().toImage(); }

    // The selected item of an operand radio group ("r_1operator", "r_2operator"), -1 for none.
    int operand_item(const char* group) const
    {
        const QList<QRadioButton*> items = child<QWidget>(group)->findChildren<QRadioButton*>();
        for (int i = 0; i < items.size(); ++i) {
            if (items[i]->isChecked())
                return i;
        }
        return -1;
    }

    // The state after a move from the current state, random source and clock, which stay as
    // they are.
    TGameState after_move(const TMove& move) const
    {
        TSeededRandom next = random;
        TManualTime clock = time;
        TGameState s = state();
        TGamePorts ports{next, clock};
        apply_move(s, ports, move);
        return s;
    }

    // What one new task from the current state and random source would deal.
    TGameState after_one_new_task() const
    {
        // The window's choice: the first item is one digit, the other (or none) two.
        const auto digits = [this](const char* group) { return operand_item(group) == 0 ? 1 : 2; };
        return after_move(TNewTask{digits("r_1operator"), digits("r_2operator")});
    }

    // The centre of cell (row, column) of the answer grid, in PaintBox2's coordinates.
    static QPoint cell_centre(int row, int column) { return {80 + 40 * column + 20, 42 * row}; }

    void press(Qt::MouseButton button, QPoint at) { QTest::mouseClick(answer_panel(), button, {}, at); }
    void press_cell(Qt::MouseButton button, int row, int column) { press(button, cell_centre(row, column)); }
    void pick(int digit) { press_cell(Qt::LeftButton, row_of_digit(state(), digit), digit); }

    // Enter, as the player presses it. The headless platform does not hand activation back
    // to the window when a message closes, as a desktop does, so the test does.
    void press_enter()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), Qt::Key_Return);
    }

    // A real tick of Timer1 at the given time since the task started.
    void tick_at(int64_t elapsed_ms)
    {
        time.ms = state().start_time + elapsed_ms;
        QTimerEvent tick(timer()->timerId());
        tick_gate.open = true;
        QCoreApplication::sendEvent(timer(), &tick);
        tick_gate.open = false;
    }

    // Runs inside the next modal box, which the step must close.
    static void while_modal(std::function<void(QMessageBox*)> step)
    {
        QTimer::singleShot(0, [step] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << "no modal message is open";
            step(box);
        });
    }

    static constexpr uint32_t kSeed = 20261214;
    TSeededRandom random{kSeed};
    TManualTime time;
    TTickGate tick_gate;
    std::unique_ptr<Tfzizode> window;
};

}  // namespace raz::testing
