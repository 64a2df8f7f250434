#include "session.h"

#include "clock.h"
#include "examples.h"
#include "new_task.h"
#include "picks.h"
#include "picture_sets.h"

#include <variant>

namespace raz {
namespace {

// While the closing message is open the player can only read it, close it and watch the clock.
bool taken_while_message_open(const TMove& move)
{
    return std::holds_alternative<TCloseMessage>(move) || std::holds_alternative<TClockTick>(move);
}

// The rule of each move; a move without one does not compile.
struct TRules {
    TGameState& s;
    TGamePorts& ports;
    TOutcome& out;

    void operator()(const TClaim& m) { claim(s, m.row, m.column, out); }
    void operator()(const THelp& m) { claim(s, m.row, kHelpColumn, out); }
    void operator()(const TStrikeOut& m) { strike_out(s, m.row, m.column, out); }
    void operator()(const TNewTask& m) { start_new_task(s, ports, m.operand_digits_1, m.operand_digits_2, out); }
    void operator()(const TNextExample& m) { load_next_example(s, ports, m.example_items, out); }
    void operator()(const TChoosePictureSet& m) { choose_picture_set(s, m.set, out); }
    void operator()(const TCloseMessage&) { close_message(s, out); }
    void operator()(const TClockTick&)
    {
        // A stopped clock does not tick.
        if (s.clock_running)
            clock_tick(s, ports.time, out);
        else
            out.taken = false;
    }
};

}  // namespace

TOutcome apply_move(TGameState& s, TGamePorts& ports, const TMove& move)
{
    TOutcome out;
    if (s.open_message && !taken_while_message_open(move)) {
        out.taken = false;
        return out;
    }
    std::visit(TRules{s, ports, out}, move);
    return out;
}

TGameSession::TGameSession(TRandomSource& random, TTimeSource& time) : ports_{random, time} {}

TOutcome TGameSession::start(int operand_digits_1, int operand_digits_2)
{
    TOutcome out;
    start_game(state_, ports_, operand_digits_1, operand_digits_2, out);
    return out;
}

TOutcome TGameSession::apply(const TMove& move)
{
    return apply_move(state_, ports_, move);
}

}  // namespace raz
