#pragma once

#include "state.h"

#include <string>

namespace raz {

// What a screen reader says of the two panels, in German; texts in UTF-8.

// The ten equations, one line each: "3: Kirschen plus Käse gleich Würfel Banane". A digit is
// named by its symbol's picture or, once solved, by its number; the places of one number
// follow each other, separated by blanks.
std::string task_panel_description(const TGameState& s);

// The answer row under the keyboard cursor at (row, column), row 1..10, column 0..10:
// "Zeile 2: Kirschen. Ziffern: 0, 3, 7. Hilfe angeboten. Auswahl: Ziffer 3."
// A solved row says so after its picture; a cursor on a cell that is no longer shown adds
// ", ausgeblendet". Empty for a row outside the grid.
std::string answer_panel_description(const TGameState& s, int row, int column);

// How the keyboard plays, for a screen reader: the grid's keys (grid_cursor.h), and Enter,
// which deals a new task from every control, in the window and on the page.
inline constexpr const char* kKeysHelp =
    "Pfeiltasten, Pos1 und Ende bewegen den Rahmen. Die Leertaste wählt das gerahmte Feld, Entf, Rücktaste "
    "oder X streicht es. Die Tasten 0 bis 9 wählen diese Ziffer in der Zeile, ? die Hilfe. "
    "Eingabetaste: neue Aufgabe.";

}  // namespace raz
