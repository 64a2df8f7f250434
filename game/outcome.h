#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace raz {

// What a move changed that a front end shows; everything else it reads from the state.
struct TOutcome {
    bool taken = true;          // false: the move was not taken (the closing message is open)
    bool error_label = false;   // "Fehler N" changed
    bool score_label = false;   // "Punkte N" changed outside a redraw of the answer panel
    std::optional<int64_t> clock_label_ms{};  // the clock shows this time since the task began
    bool task_panel = false;    // the task panel must be drawn anew
    bool answer_panel = false;  // the answer panel must be drawn anew
    bool clock_switched = false;  // the clock started or stopped; the state says which
    // The operand digit counts to show as chosen: 1 or 2, or 0 for a stored example setting
    // that names neither (none is shown; the example counts it as two digits).
    std::optional<std::array<int, 2>> operand_digits{};
    std::optional<std::string> message{};  // a closing message opened, lines joined by CR LF

    bool operator==(const TOutcome&) const = default;
};

}  // namespace raz
