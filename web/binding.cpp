// The game session for the page: moves in, the state and what changed out, as JSON text.
// No rule lives here; it only translates between the session and what the page draws.

#include "equation_layout.h"
#include "example_list.h"
#include "json_writer.h"
#include "panel_descriptions.h"
#include "picture_ids.h"
#include "picture_names.h"
#include "picture_sets.h"
#include "seeded_random.h"
#include "session.h"
#include "status_text.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// The page hands in the time of each move (performance.now()), so that the game itself
// reads no clock.
class THandedTime final : public raz::TTimeSource {
public:
    int64_t now_ms() override { return now_; }
    void set(double ms) { now_ = static_cast<int64_t>(std::llround(ms)); }

private:
    int64_t now_ = 0;
};

void write_picture(TJsonWriter& json, int id)
{
    json.key("id").value(id);
    json.key("size").value(raz::picture_size(id).value_or(0));
    json.key("name").value(raz::picture_name(id));
}

int digit_picture(int digit)
{
    return raz::kDigitPictureBase + digit;
}

// The glyphs of one equation in reading order (a, sign, b, "=", c), with the pixel places of
// the desktop's task panel. A solved digit shows its own picture, 4 px up and left so that
// its centre stays; an unsolved one its symbol. The worksheet shows every digit as dealt.
void write_equation(TJsonWriter& json, const raz::TGameState& s, int line, bool as_dealt)
{
    const raz::TEquation& e = raz::at(s.equations, line - 1);
    const std::vector<raz::TTaskGlyph> glyphs = raz::equation_glyphs(s, line);
    const raz::TShownDigits shown = raz::shown_digits(e, s.operand_digits_1, s.operand_digits_2, s.max_result);
    // equation_glyphs gives the two signs first, then the digits of a, b and c.
    const std::size_t a_end = 2 + shown.a.size();
    const std::size_t b_end = a_end + shown.b.size();
    std::vector<std::size_t> order;
    for (std::size_t i = 2; i < a_end; ++i)
        order.push_back(i);
    order.push_back(0);
    for (std::size_t i = a_end; i < b_end; ++i)
        order.push_back(i);
    order.push_back(1);
    for (std::size_t i = b_end; i < glyphs.size(); ++i)
        order.push_back(i);

    json.begin_array();
    for (const std::size_t i : order) {
        const raz::TTaskGlyph& g = glyphs[i];
        json.begin_object();
        if (g.kind == raz::TTaskGlyph::TKind::sign) {
            json.key("sign").value(std::string_view(&g.sign, 1));
            json.key("x").value(g.at.x).key("y").value(g.at.y);
        } else {
            // A number that is no digit shows as the digit picture it would be: no picture.
            const raz::TPlacedPicture picture =
                raz::digit_glyph_picture(s, g, !as_dealt).value_or(raz::TPlacedPicture{g.at, digit_picture(g.digit)});
            json.key("x").value(picture.at.x).key("y").value(picture.at.y);
            write_picture(json, picture.id);
        }
        json.end_object();
    }
    json.end_array();
}

int picture_set_item(const raz::TGameState& s)
{
    const auto& bases = raz::kSymbolSetBases;
    return static_cast<int>(std::find(bases.begin(), bases.end(), s.symbol_set_base) - bases.begin());
}

std::string outcome_json(const raz::TOutcome& out)
{
    TJsonWriter json;
    json.begin_object();
    json.key("taken").value(out.taken);
    json.key("errorLabel").value(out.error_label);
    json.key("scoreLabel").value(out.score_label);
    json.key("clock");
    if (out.clock_label_ms)
        json.value(raz::clock_text(*out.clock_label_ms, ":"));
    else
        json.null();
    json.key("taskPanel").value(out.task_panel);
    json.key("answerPanel").value(out.answer_panel);
    json.key("clockSwitched").value(out.clock_switched);
    json.key("operandItems");
    if (out.operand_items)
        json.begin_array().value((*out.operand_items)[0]).value((*out.operand_items)[1]).end_array();
    else
        json.null();
    json.key("message");
    if (out.message)
        json.value(*out.message);
    else
        json.null();
    json.end_object();
    return json.text();
}

class TWebGame {
public:
    explicit TWebGame(uint32_t seed) : random_(seed), session_(random_, time_) {}

    std::string start(double now_ms, int operand_item_1, int operand_item_2)
    {
        time_.set(now_ms);
        return outcome_json(session_.start(operand_item_1, operand_item_2));
    }

    // A press on cell (row, column) with button 0 (left), 1 (right) or 2 (middle).
    std::string press(double now_ms, int button, int row, int column)
    {
        static constexpr raz::TMouseButton kButtons[] = {raz::TMouseButton::left, raz::TMouseButton::right,
                                                         raz::TMouseButton::middle};
        if (button < 0 || button > 2)
            return outcome_json({.taken = false});
        const std::optional<raz::TMove> move = raz::move_for_press(kButtons[button], row, column);
        if (!move)
            return outcome_json({.taken = false});
        return apply(now_ms, *move);
    }

    std::string new_task(double now_ms, int item_1, int item_2) { return apply(now_ms, raz::TNewTask{item_1, item_2}); }
    std::string next_example(double now_ms) { return apply(now_ms, raz::TNextExample{raz::example_list()}); }
    std::string choose_picture_set(double now_ms, int item) { return apply(now_ms, raz::TChoosePictureSet{item}); }
    std::string close_message(double now_ms) { return apply(now_ms, raz::TCloseMessage{}); }
    std::string tick(double now_ms) { return apply(now_ms, raz::TClockTick{}); }

    // Everything the page shows of the game.
    std::string view() const
    {
        const raz::TGameState& s = session_.state();
        TJsonWriter json;
        json.begin_object();
        json.key("equations").begin_array();
        for (int line = 1; line <= raz::kEquationCount; ++line)
            write_equation(json, s, line, false);
        json.end_array();
        json.key("rows").begin_array();
        for (int row = 1; row <= raz::kRowCount; ++row) {
            json.begin_object();
            write_picture(json, s.symbol_set_base + row - 1);
            json.key("cells").begin_array();
            for (int column = 0; column <= raz::kHelpColumn; ++column)
                json.value(raz::cell(s, row, column));
            json.end_array();
            json.key("solved").value(raz::at(s.digit_solved, raz::digit_of_row(s, row)));
            json.end_object();
        }
        json.end_array();
        json.key("errorText").value(raz::error_text(s.error_count));
        json.key("scoreText").value(raz::score_text(s.score));
        json.key("score").value(s.score);
        json.key("errorCount").value(s.error_count);
        json.key("clockRunning").value(s.clock_running);
        json.key("pictureSet").value(picture_set_item(s));
        json.key("message");
        if (s.open_message)
            json.value(*s.open_message);
        else
            json.null();
        json.end_object();
        return json.text();
    }

    // What a screen reader hears of each equation, as the desktop says it.
    std::string spoken_equations() const
    {
        TJsonWriter json;
        json.begin_array();
        const std::string text = raz::task_panel_description(session_.state());
        std::string_view rest = text;
        while (!rest.empty()) {
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            json.value(rest.substr(0, end));
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        json.end_array();
        return json.text();
    }

    // The worksheet of the puzzle as dealt: the equations in pictures, the table of the ten
    // pictures with their digits, and the equations in numbers for the solution page.
    std::string worksheet() const
    {
        const raz::TGameState& s = session_.state();
        TJsonWriter json;
        json.begin_object();
        json.key("equations").begin_array();
        for (int line = 1; line <= raz::kEquationCount; ++line)
            write_equation(json, s, line, true);
        json.end_array();
        json.key("table").begin_array();
        for (int row = 1; row <= raz::kRowCount; ++row) {
            json.begin_object();
            write_picture(json, s.symbol_set_base + row - 1);
            json.key("digit").value(raz::digit_of_row(s, row));
            json.end_object();
        }
        json.end_array();
        json.key("inNumbers").begin_array();
        for (const raz::TEquation& e : s.equations) {
            json.value(std::to_string(e.a) + (e.minus ? " - " : " + ") + std::to_string(e.b) + " = " +
                       std::to_string(e.c));
        }
        json.end_array();
        json.end_object();
        return json.text();
    }

private:
    std::string apply(double now_ms, const raz::TMove& move)
    {
        time_.set(now_ms);
        return outcome_json(session_.apply(move));
    }

    raz::TSeededRandom random_;
    THandedTime time_;
    raz::TGameSession session_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(razuraviziv)
{
    emscripten::class_<TWebGame>("Game")
        .constructor<uint32_t>()
        .function("start", &TWebGame::start)
        .function("press", &TWebGame::press)
        .function("newTask", &TWebGame::new_task)
        .function("nextExample", &TWebGame::next_example)
        .function("choosePictureSet", &TWebGame::choose_picture_set)
        .function("closeMessage", &TWebGame::close_message)
        .function("tick", &TWebGame::tick)
        .function("view", &TWebGame::view)
        .function("spokenEquations", &TWebGame::spoken_equations)
        .function("worksheet", &TWebGame::worksheet);
}
