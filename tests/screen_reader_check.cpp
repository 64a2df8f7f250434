// The real program as a screen reader finds it over AT-SPI: started with --seed on an X server
// and a session bus of its own, played from the keyboard through AT-SPI's own key events, with
// every event it sends to a screen reader recorded.
//   - The example list is no part of the tree.
//   - Tab brings the focus into the answer grid, onto the cell under the keyboard cursor; each
//     shown cell is a push button named as the view names it, and the arrow keys move the
//     focus (its event and the focused state) from cell to cell.
//   - A claim of the row's digit under the cursor names the cell ", gelöst", and tells of it.
//   - The points that a claim gives and the error of a wrong one are told once each; the
//     clock's label tells nothing while it counts the seconds, nor does the score label when
//     the clock takes a point.
//
//   screen_reader_check PROGRAM SEED   (under xvfb-run and dbus-run-session)

#include "game_fakes.h"
#include "grid_view.h"
#include "picture_sets.h"
#include "session.h"
#include "state_lookups.h"
#include "worksheet_puzzles.h"

#include <atspi/atspi.h>
#include <X11/keysym.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

int failures = 0;

void check(bool ok, const std::string& what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
    if (!ok)
        ++failures;
}

// Every event that the program sends, as it came: its kind, what it tells of and its first
// number (1 for a state that is set).
struct TEvent {
    std::string type;
    AtspiAccessible* source;
    int detail1;
};
std::vector<TEvent> events;

// The events so far. Every call to the program lets events come in while it waits for the
// answer, so that what asks the program walks a copy.
std::vector<TEvent> events_so_far()
{
    return events;
}

void record(AtspiEvent* event, void*)
{
    events.push_back({event->type, ATSPI_ACCESSIBLE(g_object_ref(event->source)), event->detail1});
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

std::string name_of(AtspiAccessible* object)
{
    gchar* name = atspi_accessible_get_name(object, nullptr);
    std::string text = name ? name : "";
    g_free(name);
    return text;
}

bool has_state(AtspiAccessible* object, AtspiStateType state)
{
    AtspiStateSet* states = atspi_accessible_get_state_set(object);
    const bool set = atspi_state_set_contains(states, state);
    g_object_unref(states);
    return set;
}

// Lets the events come in until done() holds, for at most the given time.
bool wait_for(const std::function<bool()>& done, std::chrono::milliseconds at_most = std::chrono::seconds(20))
{
    const Clock::time_point deadline = Clock::now() + at_most;
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        g_usleep(20'000);
    }
    return true;
}

void collect_tree(AtspiAccessible* object, std::vector<AtspiAccessible*>& found)
{
    found.push_back(object);
    const int count = atspi_accessible_get_child_count(object, nullptr);
    for (int i = 0; i < count; ++i) {
        if (AtspiAccessible* child = atspi_accessible_get_child_at_index(object, i, nullptr))
            collect_tree(child, found);
    }
}

AtspiAccessible* application_of(pid_t pid)
{
    AtspiAccessible* desktop = atspi_get_desktop(0);
    const int count = atspi_accessible_get_child_count(desktop, nullptr);
    for (int i = 0; i < count; ++i) {
        AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (app && atspi_accessible_get_process_id(app, nullptr) == static_cast<guint>(pid) &&
            atspi_accessible_get_child_count(app, nullptr) > 0)
            return app;
    }
    return nullptr;
}

AtspiAccessible* find(const std::vector<AtspiAccessible*>& tree, const std::function<bool(const std::string&)>& named)
{
    for (AtspiAccessible* object : tree) {
        if (named(name_of(object)))
            return object;
    }
    return nullptr;
}

bool starts_with(const std::string& text, const std::string& start)
{
    return text.rfind(start, 0) == 0;
}

void press(guint keysym)
{
    GError* error = nullptr;
    if (!atspi_generate_keyboard_event(keysym, nullptr, ATSPI_KEY_SYM, &error)) {
        std::printf("no key event: %s\n", error ? error->message : "?");
        g_clear_error(&error);
        ++failures;
    }
}

// The events of a kind that told of an object, from the given one on.
int count_events(const std::string& type, AtspiAccessible* source, std::size_t from = 0)
{
    int count = 0;
    for (std::size_t i = from; i < events.size(); ++i)
        count += events[i].type == type && events[i].source == source ? 1 : 0;
    return count;  // asks the program nothing
}

// The name of the object that the last event setting the focused state told of.
std::string last_focused()
{
    const std::vector<TEvent> seen = events_so_far();
    for (auto e = seen.rbegin(); e != seen.rend(); ++e) {
        if (e->type == "object:state-changed:focused" && e->detail1 == 1)
            return name_of(e->source);
    }
    return {};
}

bool focus_told(const std::string& name)
{
    return wait_for([&] { return last_focused() == name; }, std::chrono::seconds(10));
}

// The focused children of the grid, by name.
std::vector<std::string> focused_children(AtspiAccessible* grid)
{
    std::vector<std::string> focused;
    const int count = atspi_accessible_get_child_count(grid, nullptr);
    for (int i = 0; i < count; ++i) {
        AtspiAccessible* cell = atspi_accessible_get_child_at_index(grid, i, nullptr);
        if (cell && has_state(cell, ATSPI_STATE_FOCUSED))
            focused.push_back(name_of(cell));
    }
    return focused;
}

std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " | ") + name;
    return text;
}

void check_focus_on(AtspiAccessible* grid, const std::string& name, const std::string& after)
{
    check(focus_told(name), after + ": the focus told is on \"" + name + "\" (last told: \"" + last_focused() + "\")");
    const std::vector<std::string> focused = focused_children(grid);
    check(focused == std::vector<std::string>{name}, after + ": the one focused cell is \"" + name + "\" (" +
                                                         joined(focused) + ")");
}

// The grid's children are the cells that the view shows, named as it names them, all buttons.
void check_cells(AtspiAccessible* grid, const raz::TGameState& state, const std::string& after)
{
    std::vector<std::string> expected;
    for (const raz::TGridRowView& row : raz::grid_view(state)) {
        for (const raz::TGridCellView& cell : row.cells)
            expected.push_back(cell.name);
    }
    std::vector<std::string> shown;
    bool all_buttons = true;
    const int cells = atspi_accessible_get_child_count(grid, nullptr);
    for (int i = 0; i < cells; ++i) {
        AtspiAccessible* cell = atspi_accessible_get_child_at_index(grid, i, nullptr);
        shown.push_back(cell ? name_of(cell) : "?");
        all_buttons = all_buttons && cell && atspi_accessible_get_role(cell, nullptr) == ATSPI_ROLE_PUSH_BUTTON;
    }
    check(shown == expected, after + ": the grid's children are its " + std::to_string(expected.size()) +
                                 " cells, named as the view names them (" + std::to_string(shown.size()) +
                                 " children, the first " + (shown.empty() ? std::string("none") : shown.front()) + ")");
    check(all_buttons, after + ": every cell is a push button");
}

int run(const char* program, uint32_t seed)
{
    raz::TGameState state = raz::worksheet_puzzles(seed, 1, 1, 1, raz::kSymbolSetBases[0]).back();

    // Listening before the program starts: it asks which events are listened for as it starts.
    AtspiEventListener* listener = atspi_event_listener_new(record, nullptr, nullptr);
    for (const char* type : {"object:state-changed:focused", "focus:", "object:property-change:accessible-name"})
        atspi_event_listener_register(listener, type, nullptr);

    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
    unsetenv("QT_QPA_PLATFORM");
    const std::string seed_text = std::to_string(seed);
    char* const argv[] = {const_cast<char*>(program), const_cast<char*>("--seed"), const_cast<char*>(seed_text.c_str()),
                          nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        std::printf("the program did not start\n");
        return 1;
    }

    AtspiAccessible* app = nullptr;
    std::vector<AtspiAccessible*> tree;
    AtspiAccessible* grid = nullptr;
    // The window is in the tree once its controls are: the grid among them.
    wait_for([&] {
        app = application_of(pid);
        if (!app)
            return false;
        tree.clear();
        collect_tree(app, tree);
        // Named as the heading above it, which is a label.
        for (AtspiAccessible* object : tree) {
            if (name_of(object) == "Lösung" && atspi_accessible_get_role(object, nullptr) != ATSPI_ROLE_LABEL)
                grid = object;
        }
        return grid != nullptr;
    });
    if (!grid) {
        std::printf("no answer grid of the program in the tree\n");
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return 1;
    }
    AtspiAccessible* clock = find(tree, [](const std::string& name) { return starts_with(name, "Zeit "); });
    AtspiAccessible* errors = find(tree, [](const std::string& name) { return starts_with(name, "Fehler "); });
    AtspiAccessible* score = find(tree, [](const std::string& name) { return starts_with(name, "Punkte "); });
    check(clock && errors && score, "the clock, the errors and the points are in the tree");

    bool storage_shown = false;
    for (AtspiAccessible* object : tree) {
        const AtspiRole role = atspi_accessible_get_role(object, nullptr);
        storage_shown = storage_shown || name_of(object) == "Beispielliste" || role == ATSPI_ROLE_LIST ||
                        role == ATSPI_ROLE_LIST_BOX || role == ATSPI_ROLE_LIST_ITEM;
    }
    check(!storage_shown, "the example list is no part of the tree (" + std::to_string(tree.size()) + " objects)");

    check_cells(grid, state, "the new puzzle");

    // The clock counts the seconds (and takes a point at its first tick) without a word.
    const bool counted = wait_for([&] { return clock && name_of(clock) == "Zeit 00:02"; });
    check(counted, "the clock shows 00:02: " + name_of(clock));
    check(count_events("object:property-change:accessible-name", clock) == 0, "the clock's label told nothing");
    check(count_events("object:property-change:accessible-name", score) == 0,
          "the point that the clock took was not told: " + name_of(score));

    // From "Neue Aufgabe", where the focus starts, Tab leads over "Beispiele" into the grid,
    // once the window manager has given the window the keyboard.
    AtspiAccessible* frame = atspi_accessible_get_child_at_index(app, 0, nullptr);
    const bool active = wait_for([&] { return frame && has_state(frame, ATSPI_STATE_ACTIVE); });
    check(active, "the window is active");
    press(XK_Tab);
    press(XK_Tab);
    check_focus_on(grid, raz::grid_cell_name(state, 1, 0), "Tab into the grid");
    const struct {
        guint key;
        const char* name;
        int row, column;
    } moves[] = {{XK_Right, "Right", 1, 1}, {XK_Down, "Down", 2, 1}, {XK_End, "End", 2, raz::kHelpColumn},
                 {XK_Home, "Home", 2, 0}};
    for (const auto& move : moves) {
        press(move.key);
        check_focus_on(grid, raz::grid_cell_name(state, move.row, move.column), move.name);
    }

    // The claim of row 2's digit under the cursor.
    const int digit = raz::digit_of_row(state, 2);
    for (int column = 0; column < digit; ++column)
        press(XK_Right);
    check_focus_on(grid, raz::grid_cell_name(state, 2, digit), "Right to the digit of row 2");
    std::size_t before = events.size();
    raz::testing::TManualTime time;
    raz::testing::TScriptedRandom no_random({});
    raz::TGamePorts ports{no_random, time};
    raz::apply_move(state, ports, raz::TClaim{2, digit});
    press(XK_space);
    const std::string solved = raz::grid_cell_name(state, 2, digit);
    check(solved.find(", gelöst") != std::string::npos, "the view names the solved row's cell " + solved);
    const bool points_told = wait_for(
        [&] { return count_events("object:property-change:accessible-name", score, before) > 0; }, std::chrono::seconds(10));
    check(points_told, "the points of the claim are told: " + name_of(score));
    check_focus_on(grid, solved, "the claim");
    check_cells(grid, state, "the claim");
    check(count_events("object:property-change:accessible-name", score, before) == 1, "the points were told once");
    check(count_events("object:property-change:accessible-name", errors, before) == 0, "no error was told");

    // A wrong claim in row 3: a digit shown there that is not its own.
    press(XK_Down);
    int wrong = 0;
    while (wrong == raz::digit_of_row(state, 3) || !raz::cell(state, 3, wrong))
        ++wrong;
    before = events.size();
    press(XK_0 + static_cast<guint>(wrong));
    const bool error_shown = wait_for([&] { return name_of(errors) == "Fehler 1"; }, std::chrono::seconds(10));
    check(error_shown, "the wrong claim is an error: " + name_of(errors));
    wait_for([&] { return count_events("object:property-change:accessible-name", score, before) > 0; },
             std::chrono::seconds(5));
    check(count_events("object:property-change:accessible-name", errors, before) == 1, "the error was told once");
    check(count_events("object:property-change:accessible-name", score, before) == 1,
          "the points it cost were told once: " + name_of(score));

    check(count_events("object:property-change:accessible-name", clock) == 0,
          "the clock's label told nothing all the while (" + name_of(clock) + ")");

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    for (TEvent& e : events)
        g_object_unref(e.source);
    g_object_unref(listener);
    std::printf("%d events told; %s\n", static_cast<int>(events.size()), failures == 0 ? "all as a screen reader needs" : "FAULTS");
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    char* end = nullptr;
    const unsigned long seed = argc == 3 ? std::strtoul(argv[2], &end, 10) : 0;
    if (argc != 3 || end == argv[2] || *end != '\0') {
        std::fprintf(stderr, "usage: screen_reader_check PROGRAM SEED\n");
        return 2;
    }
    if (atspi_init() < 0) {
        std::fprintf(stderr, "AT-SPI could not be reached\n");
        return 2;
    }
    return run(argv[1], static_cast<uint32_t>(seed));
}
