#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class TAnswerPanel;

// What a screen reader finds in the answer panel: each cell that the grid shows is a button of
// the panel, named as the view names it ("Käse: 3", "Käse: 3, gelöst", "Käse: Hilfe"), in the
// order of the rows and, in a row, of the columns. While the panel has the focus, the cell under
// the keyboard cursor has it, as the button of the page's grid has.

// Qt's factory of accessible interfaces for the answer panel; the other classes are Qt's.
QAccessibleInterface* answer_grid_accessible(const QString& class_name, QObject* object);

// Tells a screen reader of the focused cell, where the cursor's cell or its name is not the one
// told last: another cell is the focus, or the focused cell's name changed (a claim solved its
// row). Nothing while the panel has no focus.
void tell_cursor_cell(TAnswerPanel* panel);
