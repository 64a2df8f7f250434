#include "picture_sets.h"

namespace raz {

void choose_picture_set(TGameState& s, int item_index, TOutcome& out)
{
    if (item_index >= 0 && item_index < static_cast<int>(kSymbolSetBases.size()))
        s.symbol_set_base = at(kSymbolSetBases, item_index);
    out.task_panel = true;
    out.answer_panel = true;
}

}  // namespace raz
