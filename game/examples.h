#pragma once

#include "outcome.h"
#include "ports.h"
#include "state.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace raz {

// The example list does not hold what the loader reads: a missing marker or a non-number.
class TExampleListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Loads the next of the examples stored in the list items and starts it on a fresh board.
// Each example is a marker "[n", its two operand settings (0 for one digit, 1 for two) and
// ten equations of four items (a, b, c, operator 0 for plus or 1 for minus). Score, carried
// points and clock stay as they are; the examples take turns 0, 1, 0, ... The outcome names
// the operand digit counts the example shows as chosen. A list that fails changes nothing and
// throws TExampleListError.
void load_next_example(TGameState& s, TGamePorts& ports, const std::vector<std::string>& items, TOutcome& out);

}  // namespace raz
