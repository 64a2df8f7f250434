#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace raz {

// The operand digit counts to show as chosen: 1 or 2, or 0 for a stored example setting that
// names neither (none is shown; the example counts it as two digits).
using TShownOperandDigits = std::optional<std::array<int, 2>>;

// What a move changed that a front end shows; everything else it reads from the state. The
// fields in one list: type, name, initial value and the name the page knows the field by
// (web/binding.cpp hands each over under that name; web/src/types.d.ts types them).
#define RAZ_OUTCOME_FIELDS(FIELD)                                                               \
    /* false: the move was not taken (the closing message is open) */                           \
    FIELD(bool, taken, true, "taken")                                                           \
    /* "Fehler N" changed */                                                                    \
    FIELD(bool, error_label, false, "errorLabel")                                               \
    /* "Punkte N" changed outside a redraw of the answer panel */                               \
    FIELD(bool, score_label, false, "scoreLabel")                                               \
    /* the clock shows this time since the task began */                                        \
    FIELD(std::optional<int64_t>, clock_label_ms, {}, "clock")                                  \
    /* the task panel must be drawn anew */                                                     \
    FIELD(bool, task_panel, false, "taskPanel")                                                 \
    /* the answer panel must be drawn anew */                                                   \
    FIELD(bool, answer_panel, false, "answerPanel")                                             \
    /* the clock started or stopped; the state says which */                                    \
    FIELD(bool, clock_switched, false, "clockSwitched")                                         \
    /* the operand digit counts to show as chosen */                                            \
    FIELD(TShownOperandDigits, operand_digits, {}, "operandDigits")                             \
    /* a closing message opened, lines joined by CR LF */                                       \
    FIELD(std::optional<std::string>, message, {}, "message")

struct TOutcome {
#define RAZ_OUTCOME_MEMBER(type, name, initial, page_name) type name = initial;
    RAZ_OUTCOME_FIELDS(RAZ_OUTCOME_MEMBER)
#undef RAZ_OUTCOME_MEMBER

    bool operator==(const TOutcome&) const = default;
};

}  // namespace raz
