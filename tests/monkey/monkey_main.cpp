// A monkey at the real window: a seeded random stream of real mouse, key and timer events,
// headless. Every modal box is answered as it opens, and so are the task panel's menu and
// the dialogs of printing and saving. After every event the game state keeps its invariants
// and the labels show it, and no message box but a puzzle's closing message has come up
// (the monkey cancels every dialog, so any other box tells of an error); at the end Esc must
// close the window. Between two boards (a new task or an example, told apart from play by
// their drawing of random numbers) cells only disappear, digits only get solved and errors
// only rise, whether the play was by mouse or by key. A violation is reported with the seed,
// its event and the events before it.
//
//   monkey [--seed N] [--events E]

#include "fzizode.h"
#include "panel_geometry.h"
#include "seeded_random.h"

#include "game_fakes.h"
#include "private_home.h"
#include "sanitizer_defaults.h"
#include "soak/soak_random.h"
#include "state_invariants.h"
#include "state_lookups.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <string>

namespace {

using raz::soak::TSoakRandom;

struct TOptions {
    uint64_t seed = 1;
    uint64_t events = 2'000;
};

bool parse(int argc, char* argv[], TOptions& options)
{
    for (int i = 1; i < argc; ++i) {
        uint64_t* into = nullptr;
        if (std::strcmp(argv[i], "--seed") == 0)
            into = &options.seed;
        else if (std::strcmp(argv[i], "--events") == 0)
            into = &options.events;
        char* end = nullptr;
        if (!into || i + 1 >= argc || (*into = std::strtoull(argv[++i], &end, 10), *end != '\0')) {
            std::fprintf(stderr, "usage: monkey [--seed N] [--events E]\n");
            return false;
        }
    }
    return true;
}

Qt::KeyboardModifiers random_modifiers(TSoakRandom& random)
{
    if (random.chance(70))
        return Qt::NoModifier;
    constexpr Qt::KeyboardModifier kinds[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
    return kinds[random.between(0, 2)];
}

Qt::MouseButton random_button(TSoakRandom& random)
{
    const int64_t roll = random.between(1, 100);
    return roll <= 60 ? Qt::LeftButton : roll <= 90 ? Qt::RightButton : Qt::MiddleButton;
}

std::string button_name(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle";
}

std::string key_name(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const std::string name =
        QKeySequence(QKeyCombination(modifiers & ~Qt::KeypadModifier, key)).toString(QKeySequence::PortableText).toStdString();
    return modifiers & Qt::KeypadModifier ? name + " (keypad)" : name;
}

// "Shift+", "Ctrl+", "Alt+" or nothing, before a mouse button.
std::string modifiers_text(Qt::KeyboardModifiers modifiers)
{
    std::string text;
    if (modifiers & Qt::ShiftModifier)
        text += "Shift+";
    if (modifiers & Qt::ControlModifier)
        text += "Ctrl+";
    if (modifiers & Qt::AltModifier)
        text += "Alt+";
    return text;
}

// The closing message of a finished puzzle; any other message box tells of an error.
bool is_closing_message(const QMessageBox& box)
{
    return box.text().startsWith(QStringLiteral("Gratulation! "));
}

// The game's random numbers, counted: only a new board (a new task or an example) draws any,
// so a draw tells that the event started one.
class TCountingRandom : public raz::TRandomSource {
public:
    explicit TCountingRandom(uint32_t seed) : random_(seed) {}
    int32_t next_int(int32_t n) override
    {
        ++draws;
        return random_.next_int(n);
    }
    double next_real() override
    {
        ++draws;
        return random_.next_real();
    }
    uint64_t draws = 0;

private:
    raz::TSeededRandom random_;
};

class TMonkey {
public:
    TMonkey(uint64_t seed) : random_(seed), game_random_(static_cast<uint32_t>(seed)), window_(game_random_, time_, static_cast<uint32_t>(seed))
    {
        window_.show();
        window_.activateWindow();
        if (!QTest::qWaitForWindowActive(&window_))
            std::fprintf(stderr, "the window did not become active\n");
        timer_ = window_.findChild<QTimer*>(QStringLiteral("Timer1"));
        errors_ = window_.findChild<QLabel*>(QStringLiteral("l_fehler"));
        points_ = window_.findChild<QLabel*>(QStringLiteral("l_punkte"));
        // Modal boxes run an event loop of their own inside the event that opened them:
        // this timer answers them from there.
        answer_.setInterval(0);
        QObject::connect(&answer_, &QTimer::timeout, [this] { answer_modal(); });
        answer_.start();
    }

    // One random event; false with a description when an invariant broke.
    bool step(std::string& what)
    {
        const raz::TGameState before = window_.game_state();
        const uint64_t draws_before = game_random_.draws;
        event_.clear();
        send_random_event();
        // What the event left for later (a panel's error is told once the event is over)
        // comes up now, within this event.
        QCoreApplication::processEvents();
        const raz::TGameState& s = window_.game_state();
        const bool new_board = game_random_.draws != draws_before || s.equations != before.equations;
        if (new_board) {
            ++counts["new boards"];
            ++counts["new boards of " + std::to_string(s.operand_digits_1) + "+" + std::to_string(s.operand_digits_2) +
                     " digits"];
            if (s.max_result == 10 || s.max_result == 100)
                ++counts["new boards whose largest result is " + std::to_string(s.max_result)];
            event_ += ", a new board";
        }
        recent_.push_back(event_);
        if (recent_.size() > kRecentEvents)
            recent_.pop_front();
        if (!error_box_.empty()) {
            what = "an error box: \"" + error_box_ + "\"";
            return false;
        }
        if (auto broken = raz::testing::broken_invariant(s, new_board ? nullptr : &before, std::nullopt)) {
            what = *broken;
            return false;
        }
        if (errors_->text() != QStringLiteral("Fehler %1").arg(s.error_count)) {
            what = "the error label reads \"" + errors_->text().toStdString() + "\"";
            return false;
        }
        if (points_->text() != QStringLiteral("Punkte %1").arg(s.score)) {
            what = "the score label reads \"" + points_->text().toStdString() + "\"";
            return false;
        }
        return true;
    }

    // Esc, the last event: it must close the window.
    bool close_with_esc()
    {
        window_.activateWindow();
        if (!QTest::qWaitForWindowActive(&window_))
            return false;
        QTest::keyClick(focus(), Qt::Key_Escape);
        return !window_.isVisible();
    }

    // The last events, oldest first, each as sent and with what it opened.
    const std::deque<std::string>& recent_events() const { return recent_; }

    std::map<std::string, uint64_t> counts;

private:
    static constexpr std::size_t kRecentEvents = 25;

    // Where a point of the window lands: the widget's object name, if it has one.
    std::string at_text(QPoint at)
    {
        // Appended, not "(" + …: GCC 12 warns falsely of an overlapping copy for a literal
        // put before a temporary string (-Wrestrict).
        std::string text = "(";
        text.append(std::to_string(at.x())).append(", ").append(std::to_string(at.y())).append(")");
        for (const QWidget* widget = window_.childAt(at); widget && widget != &window_;
             widget = widget->parentWidget()) {
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QStringLiteral("qt_"))) {
                text += " on " + widget->objectName().toStdString();
                break;
            }
        }
        return text;
    }

    // What the monkey did in this event, for the report of a violation.
    void tell(const std::string& what) { event_ += event_.empty() ? what : ", " + what; }

    QWidget* focus() { return QApplication::focusWidget() ? QApplication::focusWidget() : &window_; }

    QPoint random_point()
    {
        const int64_t where = random_.between(1, 100);
        if (where <= 50)  // the answer panel, where the play is
            return {static_cast<int>(random_.between(481, 1031)), static_cast<int>(random_.between(26, 499))};
        if (where <= 70)  // the control strip: buttons and radio groups
            return {static_cast<int>(random_.between(0, 480)), static_cast<int>(random_.between(500, 625))};
        return {static_cast<int>(random_.between(0, 1031)), static_cast<int>(random_.between(0, 625))};
    }

    void send_random_event()
    {
        // The headless platform does not give activation back after a box closes.
        if (!window_.isActiveWindow())
            window_.activateWindow();
        QWindow* handle = window_.windowHandle();
        const int64_t kind = random_.between(1, 100);
        if (kind <= 15) {
            // At the cell of a digit in its own row, so that puzzles get solved and their
            // closing messages come up.
            const int digit = static_cast<int>(random_.between(0, 9));
            const int row = raz::testing::row_of_digit(window_.game_state(), digit);
            QWidget* panel = window_.findChild<QWidget*>(QStringLiteral("PaintBox2"));
            const QPoint at = panel->mapTo(&window_, raz::answer_cell(row, digit).center());
            const Qt::MouseButton button = random_.chance(85) ? Qt::LeftButton : random_button(random_);
            tell(button_name(button) + " click at the cell of digit " + std::to_string(digit) + " in its row " +
                 std::to_string(row) + " " + at_text(at));
            QTest::mouseClick(handle, button, {}, at);
            ++counts["clicks at a row's digit"];
            return;
        }
        if (kind <= 18) {
            // At one of the operand settings, so that every setting gets dealt and played: a
            // click anywhere hits the rarer ones seldom.
            const QString item = QStringLiteral("r_%1operator_item%2")
                                     .arg(random_.between(1, 2))
                                     .arg(random_.between(0, 1));
            auto* radio = window_.findChild<QAbstractButton*>(item);
            const QPoint at = radio->mapTo(&window_, radio->rect().center());
            tell("left click at " + at_text(at));
            QTest::mouseClick(handle, Qt::LeftButton, {}, at);
            ++counts["clicks at an operand setting"];
            return;
        }
        if (kind <= 40) {
            const QPoint at = random_point();
            const Qt::MouseButton button = random_button(random_);
            const Qt::KeyboardModifiers modifiers = random_modifiers(random_);
            tell(modifiers_text(modifiers) + button_name(button) + " click at " + at_text(at));
            QTest::mouseClick(handle, button, modifiers, at);
            ++counts["clicks"];
            return;
        }
        if (kind <= 44) {
            const QPoint at = random_point();
            const Qt::MouseButton button = random_button(random_);
            const Qt::KeyboardModifiers modifiers = random_modifiers(random_);
            tell(modifiers_text(modifiers) + button_name(button) + " double click at " + at_text(at));
            QTest::mouseDClick(handle, button, modifiers, at);
            ++counts["double clicks"];
            return;
        }
        if (kind <= 48) {
            // A press and its release apart, with the pointer moved in between.
            const Qt::MouseButton button = random_button(random_);
            const QPoint at = random_point();
            const QPoint release_at = random_point();
            tell(button_name(button) + " press at " + at_text(at) + ", released at " + at_text(release_at));
            QTest::mousePress(handle, button, Qt::NoModifier, at);
            QTest::mouseRelease(handle, button, Qt::NoModifier, release_at);
            ++counts["presses and releases apart"];
            return;
        }
        if (kind <= 75) {
            // Enter starts a new task: rarer than the others, so that puzzles get played. The
            // keys of the answer grid's keyboard play act where it has the focus.
            constexpr Qt::Key keys[] = {
                Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Tab,  Qt::Key_Tab,   Qt::Key_Backtab,  Qt::Key_Left,
                Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down, Qt::Key_Space, Qt::Key_Left,     Qt::Key_Right,
                Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Space, Qt::Key_Home, Qt::Key_End,      Qt::Key_Delete,
                Qt::Key_Backspace, Qt::Key_X,   Qt::Key_Question, Qt::Key_0, Qt::Key_3,        Qt::Key_5,
                Qt::Key_7,      Qt::Key_9,      Qt::Key_C,    Qt::Key_P,     Qt::Key_S};
            const Qt::Key key = keys[random_.between(0, std::size(keys) - 1)];
            Qt::KeyboardModifiers modifiers = random_modifiers(random_);
            if (key == Qt::Key_Enter)
                modifiers |= Qt::KeypadModifier;
            if (focus()->objectName() == QStringLiteral("PaintBox2"))
                ++counts["keys on the answer grid"];
            tell("key " + key_name(key, modifiers) + " on " + focus()->objectName().toStdString());
            QTest::keyClick(focus(), key, modifiers);
            ++counts["keys"];
            return;
        }
        if (kind <= 97) {
            const int64_t step_ms = random_.chance(90) ? random_.between(850, 950) : random_.between(0, 60'000);
            tell("clock tick after " + std::to_string(step_ms) + " ms");
            tick(step_ms);
            ++counts["clock ticks"];
            return;
        }
        const int pause_ms = static_cast<int>(random_.between(0, 20));
        tell("a pause of " + std::to_string(pause_ms) + " ms");
        QTest::qWait(pause_ms);  // let the real timers run
        ++counts["pauses"];
    }

    // A tick of Timer1, as its own would come, after time has moved on. A stopped clock does
    // not tick.
    void tick(int64_t step_ms)
    {
        time_.ms += step_ms;
        if (!timer_->isActive())
            return;
        QTimerEvent tick(timer_->timerId());
        QCoreApplication::sendEvent(timer_, &tick);
    }

    void answer_modal()
    {
        // The task panel's menu: an entry, or closed. Printing and saving open dialogs of
        // their own, which are cancelled; copying and the solution page's switch act at once.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            const QList<QAction*> actions = menu->actions();
            QAction* chosen = actions.value(static_cast<qsizetype>(random_.between(0, actions.size())));
            QTest::keyClick(menu, Qt::Key_Escape);
            if (chosen && !chosen->isSeparator()) {
                // Taken once this timer's slot has returned: a dialog it opens runs an event
                // loop of its own, in which this timer must fire again to answer it.
                QTimer::singleShot(0, chosen, &QAction::trigger);
                tell("menu entry \"" + chosen->text().toStdString() + "\" taken");
                ++counts["menu entries taken: " + chosen->text().toStdString()];
            } else {
                tell("menu closed");
                ++counts["menus closed"];
            }
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible() && !qobject_cast<QMessageBox*>(dialog)) {
            tell("dialog \"" + dialog->windowTitle().toStdString() + "\" cancelled");
            dialog->reject();
            ++counts["dialogs cancelled"];
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (is_closing_message(*box)) {
            tell("closing message answered");
        } else {
            // Told as the event's violation; answered all the same, so that the event ends.
            if (error_box_.empty())
                error_box_ = box->text().toStdString();
            tell("message box \"" + box->text().toStdString() + "\" answered");
        }
        // The clock goes on behind a closing message.
        if (random_.chance(30))
            tick(random_.between(850, 15'000));
        const int64_t how = random_.between(1, 3);
        if (how == 1)
            QTest::keyClick(box, Qt::Key_Return);
        else if (how == 2)
            QTest::keyClick(box, Qt::Key_Escape);
        else if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->done(0);
        ++counts["boxes answered"];
    }

    TSoakRandom random_;
    TCountingRandom game_random_;
    raz::testing::TManualTime time_;
    Tfzizode window_;
    QTimer* timer_ = nullptr;
    QLabel* errors_ = nullptr;
    QLabel* points_ = nullptr;
    QTimer answer_;
    std::string event_;      // the event of this step, as told
    std::string error_box_;  // the text of the first box that was no closing message
    std::deque<std::string> recent_;
};

}  // namespace

int main(int argc, char* argv[])
{
    TOptions options;
    if (!parse(argc, argv, options))
        return 2;
    // The dialogs it opens and cancels keep their state there, away from the tests beside it.
    const raz::testing::TPrivateHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    TMonkey monkey(options.seed);
    for (uint64_t n = 0; n < options.events; ++n) {
        std::string what;
        if (!monkey.step(what)) {
            std::printf("VIOLATION at event %llu of seed %llu: %s\n", static_cast<unsigned long long>(n),
                        static_cast<unsigned long long>(options.seed), what.c_str());
            const std::deque<std::string>& recent = monkey.recent_events();
            std::printf("The last %zu events, the violating one last:\n", recent.size());
            uint64_t number = n + 1 - recent.size();
            for (const std::string& event : recent)
                std::printf("  %llu. %s\n", static_cast<unsigned long long>(number++), event.c_str());
            std::printf("Replay: monkey --seed %llu --events %llu\n", static_cast<unsigned long long>(options.seed),
                        static_cast<unsigned long long>(n + 1));
            return 1;
        }
    }
    if (!monkey.close_with_esc()) {
        std::printf("Esc did not close the window\n");
        return 1;
    }
    std::printf("%llu events from seed %llu, violations: none; Esc closed the window\n",
                static_cast<unsigned long long>(options.events), static_cast<unsigned long long>(options.seed));
    for (const auto& [kind, count] : monkey.counts)
        std::printf("  %s: %llu\n", kind.c_str(), static_cast<unsigned long long>(count));
    return 0;
}
