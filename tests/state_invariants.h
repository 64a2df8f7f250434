#pragma once

// The invariants that every state of a game keeps, for the long randomised runs.

#include "state.h"

#include <optional>
#include <string>

namespace raz::testing {

// The first invariant that s breaks, described, or nothing.
// before: the state before the last event, when that event cannot have started a new board;
// then cells may only have gone from shown to hidden, digits only from unsolved to solved,
// and the error count only up.
// help_used: whether the help was taken since the board was started, where that is known;
// otherwise the help cells must be offered in every unsolved row or in none.
std::optional<std::string> broken_invariant(const TGameState& s, const TGameState* before,
                                            std::optional<bool> help_used);

}  // namespace raz::testing
