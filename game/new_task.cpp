#include "new_task.h"

#include "board.h"
#include "generator.h"

namespace raz {

int32_t operand_digits(int item_index)
{
    return item_index == 0 ? 1 : 2;
}

void start_game(TGameState& s, TGamePorts& ports)
{
    s.error_count = 0;
    s.score = 0;
    s.carry_score = 0;
    s.operand_digits_1 = operand_digits(ports.window.operand_item(TOperandGroup::first));
    s.operand_digits_2 = operand_digits(ports.window.operand_item(TOperandGroup::second));
    start_new_task(s, ports);
}

void start_new_task(TGameState& s, TGamePorts& ports)
{
    s.start_time = ports.time.now_ms();
    s.charged_multiples = 0;
    ports.window.set_clock_enabled(true);
    s.error_count = 0;
    s.score = saturating_add(s.carry_score, 20);
    s.carry_score = 0;
    s.operand_digits_1 = operand_digits(ports.window.operand_item(TOperandGroup::first));
    s.operand_digits_2 = operand_digits(ports.window.operand_item(TOperandGroup::second));
    s.equations = generate_puzzle(ports.random, s.operand_digits_1, s.operand_digits_2);
    s.max_result = largest_result(s.equations);
    reset_board(s, ports.random, ports.window);
}

}  // namespace raz
