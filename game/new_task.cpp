/*
 * Deals new puzzles and switches the clock; a game start zeroes the counters that the task start
 * then reads, so that order matters.
 */
#include "new_task.h"

#include "board.h"
#include "generator.h"

namespace raz {

namespace {

int32_t one_or_two(int digits)
{
    return digits == 1 ? 1 : 2;
}

}  // namespace

void start_game(TGameState& s, TGamePorts& ports, int operand_digits_1, int operand_digits_2, TOutcome& out)
{
    s.error_count = 0;
    s.score = 0;
    s.carry_score = 0;
    s.deal_number = 0;
    start_new_task(s, ports, operand_digits_1, operand_digits_2, out);
}

void start_new_task(TGameState& s, TGamePorts& ports, int operand_digits_1, int operand_digits_2, TOutcome& out)
{
    s.start_time = ports.time.now_ms();
    s.charged_multiples = 0;
    // A running clock goes on in its rhythm.
    run_clock(s, true, out);
    s.error_count = 0;
    // Carried points are spent once: 35 carried give a score of 55, and the carry is then cleared.
    s.score = saturating_add(s.carry_score, 20);
    s.carry_score = 0;
    const int32_t digits_1 = one_or_two(operand_digits_1);
    const int32_t digits_2 = one_or_two(operand_digits_2);
    // Must come before the digit counts are overwritten below, since it compares the previous
    // ones; a false value stays false here unless deal_number is 0.
    s.dealt_in_line = s.deal_number == 0 ||
                      (s.dealt_in_line && s.operand_digits_1 == digits_1 && s.operand_digits_2 == digits_2);
    s.deal_number = saturating_add(s.deal_number, 1);
    s.operand_digits_1 = digits_1;
    s.operand_digits_2 = digits_2;
    s.equations = generate_puzzle(ports.random, s.operand_digits_1, s.operand_digits_2);
    s.max_result = largest_result(s.equations);
    reset_board(s, ports.random, out);
}

void run_clock(TGameState& s, bool running, TOutcome& out)
{
    // A request for the current state leaves clock_switched untouched.
    if (s.clock_running == running)
        return;
    s.clock_running = running;
    out.clock_switched = true;
}

}  // namespace raz
