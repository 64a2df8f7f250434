#include "new_task.h"

#include "board.h"
#include "generator.h"

namespace raz {

int32_t operand_digits(int item_index)
{
    return item_index == 0 ? 1 : 2;
}

void start_game(TGameState& s, TGamePorts& ports, int operand_item_1, int operand_item_2, TOutcome& out)
{
    s.error_count = 0;
    s.score = 0;
    s.carry_score = 0;
    start_new_task(s, ports, operand_item_1, operand_item_2, out);
}

void start_new_task(TGameState& s, TGamePorts& ports, int operand_item_1, int operand_item_2, TOutcome& out)
{
    s.start_time = ports.time.now_ms();
    s.charged_multiples = 0;
    // A running clock goes on in its rhythm.
    run_clock(s, true, out);
    s.error_count = 0;
    s.score = saturating_add(s.carry_score, 20);
    s.carry_score = 0;
    s.operand_digits_1 = operand_digits(operand_item_1);
    s.operand_digits_2 = operand_digits(operand_item_2);
    s.equations = generate_puzzle(ports.random, s.operand_digits_1, s.operand_digits_2);
    s.max_result = largest_result(s.equations);
    reset_board(s, ports.random, out);
}

void run_clock(TGameState& s, bool running, TOutcome& out)
{
    if (s.clock_running == running)
        return;
    s.clock_running = running;
    out.clock_switched = true;
}

}  // namespace raz
