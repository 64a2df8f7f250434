#include "picture_sets.h"

namespace raz {

void choose_picture_set(TGameState& s, TGameWindow& window, int item_index)
{
    if (item_index >= 0 && item_index < static_cast<int>(kSymbolSetBases.size()))
        s.symbol_set_base = kSymbolSetBases[static_cast<std::size_t>(item_index)];
    window.redraw_task_panel();
    window.redraw_answer_panel();
}

}  // namespace raz
