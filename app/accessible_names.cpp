#include "accessible_names.h"

#include "ui_fzizode.h"

#include "answer_grid_accessible.h"
#include "status_label.h"

#include "panel_descriptions.h"
#include "picture_names.h"
#include "picture_sets.h"

#include <QAccessible>

#include <string>

namespace {

// Tells a screen reader how to play from the keyboard; the instructions on screen speak of
// the mouse.
const std::string kKeyboardHelp = std::string("Tastatur: Tab führt nach „Beispiele“ in die Lösung. ") +
                                  raz::kKeysHelp + " Esc: Ende.";

void name(QWidget* widget, const char* spoken, const char* description = "")
{
    widget->setAccessibleName(QString::fromUtf8(spoken));
    widget->setAccessibleDescription(QString::fromUtf8(description));
}

// "Bilder: Hamburger, Kirschen, …" for the set whose symbol 0 has the id base.
QString set_pictures(int base)
{
    QStringList names;
    for (int symbol = 0; symbol < 10; ++symbol)
        names << QString::fromUtf8(raz::picture_name(base + symbol));
    return QStringLiteral("Bilder: ") + names.join(QStringLiteral(", "));
}

}  // namespace

void install_accessible_interfaces()
{
    // Qt keeps each factory once.
    QAccessible::installFactory(answer_grid_accessible);
    QAccessible::installFactory(status_label_accessible);
}

void name_controls(Ui::Tfzizode& ui)
{
    name(ui.b_neueaufgabe, "Neue Aufgabe", "Startet eine neue Aufgabe, auch mit der Eingabetaste.");
    name(ui.b_beispiele, "Beispiele", "Lädt abwechselnd eines der zwei Beispiele.");

    name(ui.r_1operator, "Ziffern 1. Operator", "Anzahl der Ziffern der ersten Zahl, ab der nächsten Aufgabe.");
    name(ui.r_2operator, "Ziffern 2. Operator", "Anzahl der Ziffern der zweiten Zahl, ab der nächsten Aufgabe.");
    for (QRadioButton* one : {ui.r_1operator_item0, ui.r_2operator_item0})
        name(one, "1 Ziffer");
    for (QRadioButton* two : {ui.r_1operator_item1, ui.r_2operator_item1})
        name(two, "2 Ziffern");

    name(ui.r_zeichensatz, "Zeichensatz", "Die Bilder, die für die Ziffern stehen.");
    // The design's four items, one for each set of the table.
    QRadioButton* const sets[] = {ui.r_zeichensatz_item0, ui.r_zeichensatz_item1, ui.r_zeichensatz_item2,
                                  ui.r_zeichensatz_item3};
    static_assert(std::size(sets) == raz::kSymbolSetBases.size(), "fzizode.ui has an item for each picture set");
    for (std::size_t i = 0; i < std::size(sets); ++i) {
        QRadioButton* item = sets[i];
        item->setAccessibleName(item->text());
        item->setAccessibleDescription(set_pictures(raz::kSymbolSetBases[i]));
    }

    name(ui.beschreibung, "Anleitung", kKeyboardHelp.c_str());

    // The error and score labels are named by their own text, "Fehler 2" and "Punkte 35"; the
    // clock's "00:03" would not explain itself.
    ui.l_fehler->set_spoken_prefix({});
    ui.l_punkte->set_spoken_prefix({});
    ui.l_zeit->set_spoken_prefix(QStringLiteral("Zeit"));
    ui.l_fehler->setAccessibleDescription(QStringLiteral("Anzahl der Fehler in dieser Aufgabe."));
    ui.l_punkte->setAccessibleDescription(QStringLiteral("Punktestand."));
    ui.l_zeit->setAccessibleDescription(QStringLiteral("Verstrichene Zeit der Aufgabe, in Minuten und Sekunden."));

    name(ui.PaintBox1, "Aufgabe");
    name(ui.PaintBox2, "Lösung");
}

void describe_panel(QWidget* panel, const std::string& text)
{
    const QString description = QString::fromStdString(text);
    if (panel->accessibleDescription() != description)
        panel->setAccessibleDescription(description);
}
