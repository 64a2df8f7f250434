#pragma once

// One game played event by event through the game's entry points, beside a model of what
// the rules allow; every step is checked against the model and the state's invariants.

#include "events.h"

#include "outcome.h"

#include "game_fakes.h"
#include "seeded_random.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace raz::soak {

// What a front end shows, kept from the outcomes of the moves as the window keeps it: like
// the real one, a redraw of the answer panel writes the score label from the state.
struct TShown {
    std::optional<int32_t> error_label;
    std::optional<int32_t> score_label;
    std::optional<int64_t> clock_label;
    int task_redraws = 0;
    int answer_redraws = 0;
    bool clock_enabled = false;
    int messages = 0;
    std::string last_message;
    std::array<int, 2> items{0, 0};

    void show(const TOutcome& out, const TGameState& s);
};

// What the rules allow, kept apart from the game's own state.
struct TExpected {
    std::array<std::array<bool, kHelpColumn + 1>, kRowCount> shown{};
    std::array<bool, 10> solved{};
    int32_t errors = 0;
    int32_t score = 0;
    int32_t carry = 0;
    bool help_used = false;
    int64_t charged = 0;  // multiples of ten seconds the clock has taken a point for
    bool clock_on = false;
    int64_t start = 0;
    std::optional<int64_t> clock_label;
    int32_t digits_1 = 1;
    int32_t digits_2 = 1;
    int32_t set_base = 14050;
    int32_t next_example = 0;
    int messages = 0;
    std::string last_message;
    bool message_open = false;
};

// A fault the soak plants in the game, to show that it finds and shrinks one.
enum class TPlantedFault {
    none,
    scoring,        // a correct claim of the digit 7 earns a point more
    press_mapping,  // the press is mapped to its cell by rounding down instead of toward zero
};

class TSoakGame {
public:
    // Starts the game as the window does at start-up, with the radio groups at the given items.
    TSoakGame(uint32_t game_seed, int item_1, int item_2);

    // Plays one event; the first rule or invariant it breaks, described, or nothing.
    std::optional<std::string> play(const TEvent& e);

    // The same press, aimed at the digit or help cell it hits on the board as it stands, so
    // that it hits the same cell when shrinking changes which board that is.
    TEvent aimed_form(const TEvent& e) const;

    // A cell of the answer grid as the rules know it, in 64 bits like the press positions.
    struct TCell {
        int64_t row;
        int64_t column;
    };

    const TGameState& state() const { return s_; }
    int closing_messages() const { return shown_.messages; }

    TPlantedFault planted = TPlantedFault::none;

private:
    void expect_reset();
    void expect_new_task(int item_1, int item_2);
    void expect_press(const TEvent& e);
    TCell cell_pressed(int x, int y) const;
    int row_of(int digit) const;
    int digit_in(int64_t row) const;
    void expect_tick();
    void expect_close();
    // Plays a move as the front end does and keeps what its outcome shows.
    void apply(const TMove& move);
    void change_score(int64_t delta);
    std::optional<std::string> check(const TGameState& before, bool was_reset, int task_redraws_before,
                                     int answer_redraws_before) const;

    TGameState s_;
    TShown shown_;
    TSeededRandom random_;
    testing::TManualTime time_;
    TGamePorts ports_{random_, time_};
    TExpected x_;
};

}  // namespace raz::soak
