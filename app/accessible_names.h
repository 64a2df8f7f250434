#pragma once

#include <string>

class QWidget;

namespace Ui {
class Tfzizode;
}

// Has Qt make the program's own accessible interfaces (the answer grid's cells, the status
// labels); needs the application object and comes before the window's widgets are made.
void install_accessible_interfaces();

// Gives the controls of the main window the German names and descriptions a screen reader
// says. The two panels' descriptions follow the game and are written by the window.
void name_controls(Ui::Tfzizode& ui);

// Sets a panel's description, text in UTF-8. Every redraw describes its panel again; a screen
// reader is told of real changes only.
void describe_panel(QWidget* panel, const std::string& text);
