// The game session for the page: moves in, the view and what changed out, as JavaScript
// values (embind). No rule and no layout lives here: the session plays, the view lays out,
// and this only hands both over.

#include "clock.h"
#include "example_list.h"
#include "grid_cursor.h"
#include "grid_touch.h"
#include "grid_view.h"
#include "panel_descriptions.h"
#include "panel_places.h"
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
#include <string>

namespace {

using emscripten::val;

// The page hands in the time of each move (performance.now()), so that the game itself
// reads no clock.
class THandedTime final : public raz::TTimeSource {
public:
    // Gives the last time handed in, however often it is asked, so all reads during one move
    // agree; it is 0 until the first set.
    int64_t now_ms() override { return now_; }
    // performance.now() can have fractions of a millisecond; they are rounded to the nearest, not
    // cut off.
    void set(double ms) { now_ = static_cast<int64_t>(std::llround(ms)); }

private:
    int64_t now_ = 0;
};

// The values the page gets, one struct each, registered as embind value objects below: a
// value object crosses into JavaScript whole, where setting properties one by one on a val
// costs a call into JavaScript for each and makes the first view several times slower.
struct TPictureGlyphValue {
    int id = 0;
    int size = 0;
    std::string name;
    int x = 0;
    int y = 0;
};

struct TSignGlyphValue {
    std::string sign;
    std::string spoken;
    int x = 0;
    int y = 0;
};

struct TCellValue {
    int column = 0;
    int id = 0;
    std::string name;
    int x = 0;
    int y = 0;
};

struct TRowValue {
    int id = 0;
    std::string name;
    bool solved = false;
    int x = 0;
    int y = 0;
    // Filled with an array of TCellValue objects; it is a val, as a std::vector would need a
    // binding of its own.
    val cells = val::null();
};

struct TViewValue {
    val equations = val::null();
    val rows = val::null();
    std::string errorText;
    std::string scoreText;
    int score = 0;
    int errorCount = 0;
    bool clockRunning = false;
    int pictureSet = 0;
    val message = val::null();
};

struct TGridCellValue {
    int row = 0;
    int column = 0;
};

// row and column say where the cursor is after the key, even if it has not moved. The other three
// are each an object or null.
struct TKeyValue {
    int row = 0;
    int column = 0;
    val cell = val::null();
    val acted = val::null();
    val outcome = val::null();
};

struct TSheetItemValue {
    std::string kind;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::string text;
    int fontSize = 0;
    bool bold = false;
    std::string align;
    int picture = 0;
};

// Makes a JavaScript array by pushing to_value's result for each item, in order. The result may be
// a registered value object or already a val, so calls can be nested, as for lines of glyphs and
// pages of items.
template <typename T, typename F>
val array_of(const std::vector<T>& items, F&& to_value)
{
    val array = val::array();
    for (const T& item : items)
        array.call<void>("push", val(to_value(item)));
    return array;
}

// The fields of an outcome as the page gets them: a flag as it is, the clock's time as the
// clock shows it, the rest or null.
val page_value(bool flag) { return val(flag); }
val page_value(const std::optional<int64_t>& clock_ms)
{
    return clock_ms ? val(raz::clock_text(*clock_ms, ":")) : val::null();
}
val page_value(const raz::TShownOperandDigits& digits)
{
    return digits ? val::array(digits->begin(), digits->end()) : val::null();
}
val page_value(const std::optional<std::string>& text) { return text ? val(*text) : val::null(); }

// An outcome, every field of its list under the field's page name. One object a move: the
// few calls into JavaScript that setting its fields costs are nothing beside a redraw.
val outcome_value(const raz::TOutcome& out)
{
    val o = val::object();
#define RAZ_HAND_OVER(type, name, initial, page_name) o.set(page_name, page_value(out.name));
    RAZ_OUTCOME_FIELDS(RAZ_HAND_OVER)
#undef RAZ_HAND_OVER
    return o;
}

val glyph_value(const raz::TTaskGlyphView& g)
{
    // A plain number has sign 0 too, so it goes out as a picture glyph with id 0 and the number in
    // name.
    if (g.sign != 0)
        return val(TSignGlyphValue{std::string(1, g.sign), g.spoken, g.at.x, g.at.y});
    return val(TPictureGlyphValue{g.picture, g.size, g.name, g.at.x, g.at.y});
}

TRowValue row_value(const raz::TGridRowView& row)
{
    // The values are matched to TRowValue's fields by position: a field added or moved there must
    // be added or moved here too, or two ints could swap unnoticed.
    return {row.picture, row.name, row.solved, row.place.x, row.place.y,
            array_of(row.cells, [](const raz::TGridCellView& c) {
                return TCellValue{c.column, c.picture, c.name, c.place.x, c.place.y};
            })};
}

TSheetItemValue sheet_item_value(const raz::TSheetItem& item)
{
    // Both tables are indexed by the enum's value, so the words must stand in the order of
    // TSheetItem::TKind and TAlign, and a new enumerator needs a word here. The page gets
    // "top-left" with a hyphen.
    static constexpr const char* kKinds[] = {"text", "picture", "box"};
    static constexpr const char* kAligns[] = {"left", "right", "centre", "top-left"};
    return {kKinds[static_cast<int>(item.kind)], item.rect.x,    item.rect.y,
            item.rect.width,                   item.rect.height, item.text,
            item.font_size,                    item.bold,        kAligns[static_cast<int>(item.align)],
            item.picture};
}

val pages_value(const std::vector<raz::TSheetPage>& pages)
{
    return array_of(pages, [](const raz::TSheetPage& page) { return array_of(page.items, sheet_item_value); });
}

// A base that is not in the table gives the table's size, one past the last set, rather than an
// error.
int picture_set_number(const raz::TGameState& s)
{
    const auto& bases = raz::kSymbolSetBases;
    return static_cast<int>(std::find(bases.begin(), bases.end(), s.symbol_set_base) - bases.begin());
}

// The names are the page's side of TGridKey and are compared whole and by case. A name not in the
// table gives nullopt, which key turns into an action without a move.
std::optional<raz::TGridKey> grid_key_of(const std::string& key)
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
    return std::nullopt;
}

val cell_value(const std::optional<raz::TGridCell>& cell)
{
    return cell ? val(TGridCellValue{cell->row, cell->column}) : val::null();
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
        // The range is tested before kButtons is indexed; any other button number gives no move.
        const std::optional<raz::TMove> move =
            button >= 0 && button <= 2 ? raz::move_for_press(kButtons[button], row, column) : std::nullopt;
        // Without a move the session and the handed time stay untouched; the page gets an outcome
        // with nothing taken and its optional parts null.
        if (!move)
            return outcome_value({.taken = false});
        return apply(now_ms, *move);
    }

    // A key of the grid for the keyboard cursor at (row, column): where the cursor goes, the
    // cell it then stands on, the cell the key's move was made on and the outcome of that
    // move (null for none). A key of no known name does nothing.
    val key(double now_ms, int row, int column, const std::string& name, int digit)
    {
        const std::optional<raz::TGridKey> key = grid_key_of(name);
        // The action is worked out from the state before the move, and an unknown name keeps the
        // cursor where it is.
        const raz::TGridKeyAction action = key ? raz::grid_key(session_.state(), {row, column}, *key, digit)
                                               : raz::TGridKeyAction{{row, column}, std::nullopt};
        const std::optional<raz::TGridCell> acted = action.move ? raz::cell_of_move(*action.move) : std::nullopt;
        // The move is made here, before the return statement asks cursor_cell, so the cell in the
        // answer reflects the grid after the move. The other way round, the page would be told of
        // the cell as it was before.
        val outcome = action.move ? apply(now_ms, *action.move) : val::null();
        return val(TKeyValue{action.cursor.row, action.cursor.column,
                             cell_value(raz::cursor_cell(session_.state(), action.cursor)), cell_value(acted),
                             std::move(outcome)});
    }

    // The cell the keyboard cursor at (row, column) stands on, or null.
    val cursor_cell(int row, int column) const { return cell_value(raz::cursor_cell(session_.state(), {row, column})); }

    // These five only wrap their arguments in a move; whether it is taken is decided by the
    // session and told in the outcome.
    val new_task(double now_ms, int digits_1, int digits_2) { return apply(now_ms, raz::TNewTask{digits_1, digits_2}); }
    val next_example(double now_ms) { return apply(now_ms, raz::TNextExample{raz::example_list()}); }
    val choose_picture_set(double now_ms, int set) { return apply(now_ms, raz::TChoosePictureSet{set}); }
    val close_message(double now_ms) { return apply(now_ms, raz::TCloseMessage{}); }
    val tick(double now_ms) { return apply(now_ms, raz::TClockTick{}); }

    // Everything the page shows of the game.
    val view() const
    {
        const raz::TGameState& s = session_.state();
        TViewValue v;
        v.equations = array_of(raz::task_view(s, raz::TSolvedDigits::as_digits),
                               [](const std::vector<raz::TTaskGlyphView>& line) { return array_of(line, glyph_value); });
        v.rows = array_of(raz::grid_view(s), row_value);
        v.errorText = raz::error_text(s.error_count);
        v.scoreText = raz::score_text(s.score);
        v.score = s.score;
        v.errorCount = s.error_count;
        v.clockRunning = s.clock_running;
        v.pictureSet = picture_set_number(s);
        if (s.open_message)
            v.message = val(*s.open_message);
        return val(std::move(v));
    }

    // The worksheet of the puzzle as dealt, with its solution page if asked.
    val worksheet(bool solution) const
    {
        const raz::TGameState& s = session_.state();
        // A list of one puzzle, unnumbered: its heading gets no "Aufgabe" and its solution page is
        // headed "Lösung" alone.
        return pages_value(raz::worksheet_sheets({{s, raz::sheet_label(s, seed_)}}, solution, false));
    }

    // A class set: count puzzles dealt from the page's seed as `razuraviziv --worksheet
    // --seed` deals them, one a page, numbered, then their answers: "solution-pages" (as
    // --solutions), "answer-key" (as --answer-key) or none.
    val class_set(int count, int digits_1, int digits_2, int set, const std::string& answers) const
    {
        const auto number = static_cast<std::size_t>(std::clamp(set, 0, raz::kPictureSetCount - 1));
        const int base = raz::kSymbolSetBases[number];
        const raz::TAnswers chosen = answers == "answer-key"       ? raz::TAnswers::answer_key
                                     : answers == "solution-pages" ? raz::TAnswers::solution_pages
                                                                   : raz::TAnswers::none;
        const int sheets = std::clamp(count, 1, raz::kClassSetMaxCount);
        return pages_value(raz::class_set_sheets(seed_, sheets, digits_1, digits_2, base, chosen));
    }

private:
    val apply(double now_ms, const raz::TMove& move)
    {
        // Set before the session gets the move, so that a clock reading made during the move is
        // this call's time and not the last one's.
        time_.set(now_ms);
        return outcome_value(session_.apply(move));
    }

    uint32_t seed_;
    raz::TSeededRandom random_;
    THandedTime time_;
    // Members are built in the order they are declared, and session_ is handed random_ and time_,
    // so it has to stay below both.
    raz::TGameSession session_;
};

val picture_set_names()
{
    val names = val::array();
    for (const std::string_view name : raz::kPictureSetNames)
        names.call<void>("push", std::string(name));
    return names;
}

// The design's measures that the page's style draws with, in design pixels; the site's build
// writes them into the style (web/tools/design_measures.mjs).
val design_measures()
{
    val measures = val::object();
    measures.set("windowWidth", raz::kWindowWidth);
    measures.set("windowHeight", raz::kWindowHeight);
    measures.set("taskPanelWidth", raz::kTaskPanelWidth);
    measures.set("answerPanelWidth", raz::kAnswerPanelWidth);
    measures.set("panelHeight", raz::kPanelHeight);
    measures.set("gridCellSize", raz::kGridCellSize);
    measures.set("sheetWidth", raz::kSheetWidth);
    measures.set("sheetHeight", raz::kSheetHeight);
    return measures;
}

}  // namespace

EMSCRIPTEN_BINDINGS(razuraviziv)
{
    using emscripten::value_object;
    value_object<TPictureGlyphValue>("PictureGlyph")
        .field("id", &TPictureGlyphValue::id)
        .field("size", &TPictureGlyphValue::size)
        .field("name", &TPictureGlyphValue::name)
        .field("x", &TPictureGlyphValue::x)
        .field("y", &TPictureGlyphValue::y);
    value_object<TSignGlyphValue>("SignGlyph")
        .field("sign", &TSignGlyphValue::sign)
        .field("spoken", &TSignGlyphValue::spoken)
        .field("x", &TSignGlyphValue::x)
        .field("y", &TSignGlyphValue::y);
    value_object<TCellValue>("AnswerCell")
        .field("column", &TCellValue::column)
        .field("id", &TCellValue::id)
        .field("name", &TCellValue::name)
        .field("x", &TCellValue::x)
        .field("y", &TCellValue::y);
    value_object<TRowValue>("AnswerRow")
        .field("id", &TRowValue::id)
        .field("name", &TRowValue::name)
        .field("solved", &TRowValue::solved)
        .field("x", &TRowValue::x)
        .field("y", &TRowValue::y)
        .field("cells", &TRowValue::cells);
    value_object<TViewValue>("View")
        .field("equations", &TViewValue::equations)
        .field("rows", &TViewValue::rows)
        .field("errorText", &TViewValue::errorText)
        .field("scoreText", &TViewValue::scoreText)
        .field("score", &TViewValue::score)
        .field("errorCount", &TViewValue::errorCount)
        .field("clockRunning", &TViewValue::clockRunning)
        .field("pictureSet", &TViewValue::pictureSet)
        .field("message", &TViewValue::message);
    value_object<TGridCellValue>("GridCell")
        .field("row", &TGridCellValue::row)
        .field("column", &TGridCellValue::column);
    value_object<TKeyValue>("KeyResult")
        .field("row", &TKeyValue::row)
        .field("column", &TKeyValue::column)
        .field("cell", &TKeyValue::cell)
        .field("acted", &TKeyValue::acted)
        .field("outcome", &TKeyValue::outcome);
    value_object<TSheetItemValue>("SheetItem")
        .field("kind", &TSheetItemValue::kind)
        .field("x", &TSheetItemValue::x)
        .field("y", &TSheetItemValue::y)
        .field("width", &TSheetItemValue::width)
        .field("height", &TSheetItemValue::height)
        .field("text", &TSheetItemValue::text)
        .field("fontSize", &TSheetItemValue::fontSize)
        .field("bold", &TSheetItemValue::bold)
        .field("align", &TSheetItemValue::align)
        .field("picture", &TSheetItemValue::picture);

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
    emscripten::function("keysHelp", +[] { return std::string(raz::kKeysHelp); });
    emscripten::function("designMeasures", &design_measures);
    emscripten::constant("clockTickMs", raz::kClockTickMs);
    emscripten::constant("longPressMs", raz::kLongPressMs);
    emscripten::constant("touchSlopPx", raz::kTouchSlopPx);
    emscripten::constant("classSetMaxCount", raz::kClassSetMaxCount);
    emscripten::constant("largestSeed", raz::kLargestSeed);
}
