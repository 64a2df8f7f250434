// The game session for the page: moves in, the view and what changed out, as JavaScript
// values (embind). No rule and no layout lives here: the session plays, the view lays out,
// and this only hands both over.

#include "example_list.h"
#include "grid_cursor.h"
#include "grid_view.h"
#include "picture_set_names.h"
#include "picture_sets.h"
#include "seeded_random.h"
#include "session.h"
#include "status_text.h"
#include "task_view.h"
#include "worksheet_sheets.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>

namespace {

using emscripten::val;

// The page hands in the time of each move (performance.now()), so that the game itself
// reads no clock.
class THandedTime final : public raz::TTimeSource {
public:
    int64_t now_ms() override { return now_; }
    void set(double ms) { now_ = static_cast<int64_t>(std::llround(ms)); }

private:
    int64_t now_ = 0;
};

template <typename T, typename F>
val array_of(const std::vector<T>& items, F&& to_value)
{
    val array = val::array();
    for (const T& item : items)
        array.call<void>("push", to_value(item));
    return array;
}

val outcome_value(const raz::TOutcome& out)
{
    val o = val::object();
    o.set("taken", out.taken);
    o.set("errorLabel", out.error_label);
    o.set("scoreLabel", out.score_label);
    o.set("clock", out.clock_label_ms ? val(raz::clock_text(*out.clock_label_ms, ":")) : val::null());
    o.set("taskPanel", out.task_panel);
    o.set("answerPanel", out.answer_panel);
    o.set("clockSwitched", out.clock_switched);
    if (out.operand_digits) {
        val digits = val::array();
        digits.call<void>("push", (*out.operand_digits)[0]);
        digits.call<void>("push", (*out.operand_digits)[1]);
        o.set("operandDigits", digits);
    } else {
        o.set("operandDigits", val::null());
    }
    o.set("message", out.message ? val(*out.message) : val::null());
    return o;
}

val glyph_value(const raz::TTaskGlyphView& g)
{
    val o = val::object();
    o.set("x", g.at.x);
    o.set("y", g.at.y);
    if (g.sign != 0) {
        o.set("sign", std::string(1, g.sign));
        o.set("spoken", g.spoken);
    } else {
        o.set("id", g.picture);
        o.set("size", g.size);
        o.set("name", g.name);
    }
    return o;
}

val row_value(const raz::TGridRowView& row)
{
    val o = val::object();
    o.set("id", row.picture);
    o.set("name", row.name);
    o.set("solved", row.solved);
    o.set("x", row.place.x);
    o.set("y", row.place.y);
    o.set("cells", array_of(row.cells, [](const raz::TGridCellView& c) {
        val cell = val::object();
        cell.set("column", c.column);
        cell.set("id", c.picture);
        cell.set("name", c.name);
        cell.set("x", c.place.x);
        cell.set("y", c.place.y);
        return cell;
    }));
    return o;
}

val sheet_item_value(const raz::TSheetItem& item)
{
    static constexpr const char* kKinds[] = {"text", "picture", "box"};
    static constexpr const char* kAligns[] = {"left", "right", "centre", "top-left"};
    val o = val::object();
    o.set("kind", kKinds[static_cast<int>(item.kind)]);
    o.set("x", item.rect.x);
    o.set("y", item.rect.y);
    o.set("width", item.rect.width);
    o.set("height", item.rect.height);
    o.set("text", item.text);
    o.set("fontSize", item.font_size);
    o.set("bold", item.bold);
    o.set("align", kAligns[static_cast<int>(item.align)]);
    o.set("picture", item.picture);
    return o;
}

val pages_value(const std::vector<raz::TSheetPage>& pages)
{
    return array_of(pages, [](const raz::TSheetPage& page) { return array_of(page.items, sheet_item_value); });
}

int picture_set_item(const raz::TGameState& s)
{
    const auto& bases = raz::kSymbolSetBases;
    return static_cast<int>(std::find(bases.begin(), bases.end(), s.symbol_set_base) - bases.begin());
}

raz::TGridKey grid_key_of(const std::string& key)
{
    static constexpr std::pair<const char*, raz::TGridKey> kKeys[] = {
        {"up", raz::TGridKey::up},       {"down", raz::TGridKey::down},     {"left", raz::TGridKey::left},
        {"right", raz::TGridKey::right}, {"home", raz::TGridKey::home},     {"end", raz::TGridKey::end},
        {"press", raz::TGridKey::press}, {"strike", raz::TGridKey::strike}, {"help", raz::TGridKey::help},
        {"digit", raz::TGridKey::digit},
    };
    for (const auto& [name, k] : kKeys) {
        if (key == name)
            return k;
    }
    return raz::TGridKey::press;
}

val cell_value(const std::optional<raz::TGridCell>& cell)
{
    if (!cell)
        return val::null();
    val o = val::object();
    o.set("row", cell->row);
    o.set("column", cell->column);
    return o;
}

class TWebGame {
public:
    explicit TWebGame(uint32_t seed) : seed_(seed), random_(seed), session_(random_, time_) {}

    val start(double now_ms, int operand_digits_1, int operand_digits_2)
    {
        time_.set(now_ms);
        return outcome_value(session_.start(operand_digits_1, operand_digits_2));
    }

    // A press on cell (row, column) with button 0 (left), 1 (right) or 2 (middle).
    val press(double now_ms, int button, int row, int column)
    {
        static constexpr raz::TMouseButton kButtons[] = {raz::TMouseButton::left, raz::TMouseButton::right,
                                                         raz::TMouseButton::middle};
        const std::optional<raz::TMove> move =
            button >= 0 && button <= 2 ? raz::move_for_press(kButtons[button], row, column) : std::nullopt;
        if (!move)
            return outcome_value({.taken = false});
        return apply(now_ms, *move);
    }

    // A key of the grid for the keyboard cursor at (row, column): where the cursor goes, the
    // cell it then stands on, and the outcome of the move the key made (null for none).
    val key(double now_ms, int row, int column, const std::string& name, int digit)
    {
        const raz::TGridKeyAction action = raz::grid_key(session_.state(), {row, column}, grid_key_of(name), digit);
        val o = val::object();
        o.set("outcome", action.move ? apply(now_ms, *action.move) : val::null());
        o.set("row", action.cursor.row);
        o.set("column", action.cursor.column);
        o.set("cell", cell_value(raz::cursor_cell(session_.state(), action.cursor)));
        return o;
    }

    // The cell the keyboard cursor at (row, column) stands on, or null.
    val cursor_cell(int row, int column) const { return cell_value(raz::cursor_cell(session_.state(), {row, column})); }

    val new_task(double now_ms, int digits_1, int digits_2) { return apply(now_ms, raz::TNewTask{digits_1, digits_2}); }
    val next_example(double now_ms) { return apply(now_ms, raz::TNextExample{raz::example_list()}); }
    val choose_picture_set(double now_ms, int item) { return apply(now_ms, raz::TChoosePictureSet{item}); }
    val close_message(double now_ms) { return apply(now_ms, raz::TCloseMessage{}); }
    val tick(double now_ms) { return apply(now_ms, raz::TClockTick{}); }

    // Everything the page shows of the game.
    val view() const
    {
        const raz::TGameState& s = session_.state();
        val o = val::object();
        o.set("equations", array_of(raz::task_view(s, raz::TSolvedDigits::as_digits),
                                    [](const std::vector<raz::TTaskGlyphView>& line) { return array_of(line, glyph_value); }));
        o.set("rows", array_of(raz::grid_view(s), row_value));
        o.set("errorText", raz::error_text(s.error_count));
        o.set("scoreText", raz::score_text(s.score));
        o.set("score", s.score);
        o.set("errorCount", s.error_count);
        o.set("clockRunning", s.clock_running);
        o.set("pictureSet", picture_set_item(s));
        o.set("message", s.open_message ? val(*s.open_message) : val::null());
        return o;
    }

    // The worksheet of the puzzle as dealt, with its solution page if asked.
    val worksheet(bool solution) const
    {
        const raz::TGameState& s = session_.state();
        return pages_value(raz::worksheet_sheets({{s, raz::sheet_label(s, seed_)}}, solution, false));
    }

    // A class set: count puzzles dealt from the page's seed as `razuraviziv --worksheet
    // --seed` deals them, one a page, numbered, with the solution pages if asked.
    val class_set(int count, int digits_1, int digits_2, int set_item, bool solutions) const
    {
        const int base = raz::kSymbolSetBases[static_cast<std::size_t>(std::clamp(set_item, 0, 3))];
        return pages_value(raz::class_set_sheets(seed_, std::clamp(count, 1, 40), digits_1, digits_2, base, solutions));
    }

private:
    val apply(double now_ms, const raz::TMove& move)
    {
        time_.set(now_ms);
        return outcome_value(session_.apply(move));
    }

    uint32_t seed_;
    raz::TSeededRandom random_;
    THandedTime time_;
    raz::TGameSession session_;
};

val picture_set_names()
{
    val names = val::array();
    for (const std::string_view name : raz::kPictureSetNames)
        names.call<void>("push", std::string(name));
    return names;
}

}  // namespace

EMSCRIPTEN_BINDINGS(razuraviziv)
{
    emscripten::class_<TWebGame>("Game")
        .constructor<uint32_t>()
        .function("start", &TWebGame::start)
        .function("press", &TWebGame::press)
        .function("key", &TWebGame::key)
        .function("cursorCell", &TWebGame::cursor_cell)
        .function("newTask", &TWebGame::new_task)
        .function("nextExample", &TWebGame::next_example)
        .function("choosePictureSet", &TWebGame::choose_picture_set)
        .function("closeMessage", &TWebGame::close_message)
        .function("tick", &TWebGame::tick)
        .function("view", &TWebGame::view)
        .function("worksheet", &TWebGame::worksheet)
        .function("classSet", &TWebGame::class_set);
    emscripten::function("pictureSetNames", &picture_set_names);
}
