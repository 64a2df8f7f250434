/*
 * Writes each kind of move and the outcome as short text for GoogleTest. It finds these PrintTo
 * overloads by the type of the argument, so they must stand in namespace raz with the types they
 * print. A TMove is handed on to the overload for the alternative it holds.
 */
#pragma once

// How moves and outcomes read in the messages of failing tests.

#include "moves.h"
#include "outcome.h"

#include <ostream>
#include <variant>

namespace raz {

inline void PrintTo(const TClaim& m, std::ostream* os)
{
    *os << "TClaim{" << m.row << ", " << m.column << "}";
}

inline void PrintTo(const TStrikeOut& m, std::ostream* os)
{
    *os << "TStrikeOut{" << m.row << ", " << m.column << "}";
}

inline void PrintTo(const THelp& m, std::ostream* os)
{
    *os << "THelp{" << m.row << "}";
}

inline void PrintTo(const TNewTask& m, std::ostream* os)
{
    *os << "TNewTask{" << m.operand_digits_1 << ", " << m.operand_digits_2 << "}";
}

// Gives only the number of items, so two lists of equal length read alike even if their items
// differ.
inline void PrintTo(const TNextExample& m, std::ostream* os)
{
    *os << "TNextExample{" << m.example_items.size() << " items}";
}

inline void PrintTo(const TChoosePictureSet& m, std::ostream* os)
{
    *os << "TChoosePictureSet{" << m.set << "}";
}

inline void PrintTo(const TCloseMessage&, std::ostream* os)
{
    *os << "TCloseMessage{}";
}

inline void PrintTo(const TClockTick&, std::ostream* os)
{
    *os << "TClockTick{}";
}

inline void PrintTo(const TMove& move, std::ostream* os)
{
    // Each alternative needs its own overload: one without it would convert back to TMove and call
    // this function again without end.
    std::visit([os](const auto& m) { PrintTo(m, os); }, move);
}

// Only what the outcome reports: "{task_panel answer_panel}", "{not taken}".
inline void PrintTo(const TOutcome& out, std::ostream* os)
{
    *os << "{";
    // Empty until something is written, then a blank, so separators stand only between entries.
    const char* gap = "";
    const auto flag = [&](bool set, const char* name) {
        if (set) {
            *os << gap << name;
            gap = " ";
        }
    };
    flag(!out.taken, "not taken");
    flag(out.error_label, "error_label");
    flag(out.score_label, "score_label");
    // Tests for presence, not value, so a reported time of 0 is still printed.
    if (out.clock_label_ms) {
        *os << gap << "clock_label_ms " << *out.clock_label_ms;
        gap = " ";
    }
    flag(out.task_panel, "task_panel");
    flag(out.answer_panel, "answer_panel");
    flag(out.clock_switched, "clock_switched");
    if (out.operand_digits) {
        *os << gap << "operand_digits " << (*out.operand_digits)[0] << " " << (*out.operand_digits)[1];
        gap = " ";
    }
    // The last entry, so it leaves gap alone; an entry added after it would need gap set here.
    if (out.message)
        *os << gap << "message \"" << *out.message << "\"";
    *os << "}";
}

}  // namespace raz
