#pragma once

#include <string>

class QLabel;
class QWidget;

namespace Ui {
class Tfzizode;
}

// Gives the controls of the main window the German names and descriptions a screen reader
// says. The two panels' descriptions follow the game and are written by the window.
void name_controls(Ui::Tfzizode& ui);

// The clock label's name carries its time, which a bare "00:00" would not explain.
void name_clock(QLabel* l_zeit);

// Sets a panel's description, text in UTF-8. Every redraw describes its panel again; a screen
// reader is told of real changes only.
void describe_panel(QWidget* panel, const std::string& text);
