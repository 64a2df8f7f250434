/*
 * Changes the picture base for sets 0 to 3 and requests both redraws regardless.
 */
#include "picture_sets.h"

namespace raz {

void choose_picture_set(TGameState& s, int set, TOutcome& out)
{
    if (set >= 0 && set < static_cast<int>(kSymbolSetBases.size()))
        s.symbol_set_base = at(kSymbolSetBases, set);
    out.task_panel = true;
    out.answer_panel = true;
}

}  // namespace raz
