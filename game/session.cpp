#include "session.h"

#include "clock.h"
#include "examples.h"
#include "new_task.h"
#include "picks.h"
#include "picture_sets.h"

#include <type_traits>

namespace raz {
namespace {

template <typename>
inline constexpr bool kAlwaysFalse = false;

// While the closing message is open the player can only read it, close it and watch the clock.
bool taken_while_message_open(const TMove& move)
{
    return std::holds_alternative<TCloseMessage>(move) || std::holds_alternative<TClockTick>(move);
}

}  // namespace

TOutcome apply_move(TGameState& s, TGamePorts& ports, const TMove& move)
{
    TOutcome out;
    if (s.open_message && !taken_while_message_open(move)) {
        out.taken = false;
        return out;
    }
    std::visit(
        [&](const auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, TClaim>)
                claim(s, m.row, m.column, out);
            else if constexpr (std::is_same_v<T, THelp>)
                claim(s, m.row, kHelpColumn, out);
            else if constexpr (std::is_same_v<T, TStrikeOut>)
                strike_out(s, m.row, m.column, out);
            else if constexpr (std::is_same_v<T, TNewTask>)
                start_new_task(s, ports, m.operand_item_1, m.operand_item_2, out);
            else if constexpr (std::is_same_v<T, TNextExample>)
                load_next_example(s, ports, m.list_items, out);
            else if constexpr (std::is_same_v<T, TChoosePictureSet>)
                choose_picture_set(s, m.item, out);
            else if constexpr (std::is_same_v<T, TCloseMessage>)
                close_message(s, out);
            else if constexpr (std::is_same_v<T, TClockTick>) {
                // A stopped clock does not tick.
                if (s.clock_running)
                    clock_tick(s, ports.time, out);
                else
                    out.taken = false;
            } else
                static_assert(kAlwaysFalse<T>, "every move has its rule");
        },
        move);
    return out;
}

TGameSession::TGameSession(TRandomSource& random, TTimeSource& time) : ports_{random, time} {}

TOutcome TGameSession::start(int operand_item_1, int operand_item_2)
{
    TOutcome out;
    start_game(state_, ports_, operand_item_1, operand_item_2, out);
    return out;
}

TOutcome TGameSession::apply(const TMove& move)
{
    return apply_move(state_, ports_, move);
}

}  // namespace raz
