#include "accessible_names.h"

#include "ui_fzizode.h"

#include "panel_descriptions.h"
#include "picture_names.h"
#include "picture_sets.h"

#include <string>

namespace {

// Tells a screen reader how to play from the keyboard; the instructions on screen speak of
// the mouse.
const std::string kKeyboardHelp = std::string("Tastatur: Tab führt nach „Beispiele“ in die Lösung. ") +
                                  raz::kGridKeysHelp + " Eingabetaste: neue Aufgabe. Esc: Ende.";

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
    QRadioButton* const sets[] = {ui.r_zeichensatz_item0, ui.r_zeichensatz_item1, ui.r_zeichensatz_item2,
                                        ui.r_zeichensatz_item3};
    for (std::size_t i = 0; i < raz::kSymbolSetBases.size(); ++i) {
        QRadioButton* item = sets[i];
        item->setAccessibleName(item->text());
        item->setAccessibleDescription(set_pictures(raz::kSymbolSetBases[i]));
    }

    name(ui.beschreibung, "Anleitung", kKeyboardHelp.c_str());
    name(ui.LB1, "Beispielliste");

    // The error and score labels are named by their own text, "Fehler 2" and "Punkte 35".
    ui.l_fehler->setAccessibleDescription(QStringLiteral("Anzahl der Fehler in dieser Aufgabe."));
    ui.l_punkte->setAccessibleDescription(QStringLiteral("Punktestand."));
    ui.l_zeit->setAccessibleDescription(QStringLiteral("Verstrichene Zeit der Aufgabe, in Minuten und Sekunden."));
    name_clock(ui.l_zeit);

    name(ui.PaintBox1, "Aufgabe");
    name(ui.PaintBox2, "Lösung");
}

void name_clock(QLabel* l_zeit)
{
    // Only a new time is told: every tick writes the label, most of them with the same second.
    const QString spoken = QStringLiteral("Zeit ") + l_zeit->text();
    if (l_zeit->accessibleName() != spoken)
        l_zeit->setAccessibleName(spoken);
}

void describe_panel(QWidget* panel, const std::string& text)
{
    const QString description = QString::fromStdString(text);
    if (panel->accessibleDescription() != description)
        panel->setAccessibleDescription(description);
}
