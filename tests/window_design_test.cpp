#include "window_fixture.h"

#include <gmock/gmock.h>

#include <QFontInfo>
#include <QGroupBox>
#include <QPlainTextEdit>

namespace raz::testing {
namespace {

using WindowDesign = WindowTest;

// What the player reads, where it stands.
TEST_F(WindowDesign, ShowsItsTextsWhereTheyBelong)
{
    const struct {
        const char* name;
        QString text;
    } texts[] = {
        {"Panel4", "Aufgabe"},
        {"Panel9", "Lösung"},
        {"b_neueaufgabe", "Neue Aufgabe"},
        {"b_beispiele", "Beispiele"},
        {"r_1operator", "Ziffern 1.Operator"},
        {"r_1operator_item0", "1"},
        {"r_1operator_item1", "2"},
        {"r_2operator", "Ziffern 2.Operator"},
        {"r_2operator_item0", "1"},
        {"r_2operator_item1", "2"},
        {"r_zeichensatz", "Zeichensatz"},
        {"r_zeichensatz_item0", "Essen und Trinken"},
        {"r_zeichensatz_item1", "Symbole"},
        {"r_zeichensatz_item2", "Symbole 2"},
        {"r_zeichensatz_item3", "Comic-Figuren"},
        {"beschreibung",
         "Jedes Symbol stellt eine Ziffer von 0 bis 9 dar.\n"
         "Durch Anklicken der zu dem Symbol gehörenden Ziffer auf der rechten Seite ist die \n"
         "Aufgabe zu lösen.\n"
         "Durch Klicken auf \"?\" wird eine richtige Ziffer als Hilfe gegeben."},
    };
    for (const auto& t : texts) {
        QWidget* widget = child<QWidget>(t.name);
        ASSERT_NE(widget, nullptr);
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(widget))
            shown = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            shown = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            shown = group->title();
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
            shown = memo->toPlainText();
        EXPECT_EQ(shown, t.text) << t.name;
    }
}

TEST_F(WindowDesign, TheStatusLabelsHaveTheirFontsAndColours)
{
    const struct {
        const char* name;
        int pixel_size;
        bool italic;
        QColor colour;
    } labels[] = {
        {"l_zeit", 19, false, Qt::black},
        {"l_fehler", 21, true, QColor(255, 0, 0)},
        {"l_punkte", 21, true, QColor(0, 0, 255)},
    };
    for (const auto& l : labels) {
        const QLabel* shown = child<QLabel>(l.name);
        EXPECT_EQ(shown->font().pixelSize(), l.pixel_size) << l.name;
        EXPECT_TRUE(shown->font().bold()) << l.name;
        EXPECT_EQ(shown->font().italic(), l.italic) << l.name;
        EXPECT_EQ(shown->palette().color(QPalette::WindowText), l.colour) << l.name;
        EXPECT_THAT(QFontInfo(shown->font()).family().toStdString(), ::testing::AnyOf("Verdana", "DejaVu Sans"))
            << l.name;
    }
}

}  // namespace
}  // namespace raz::testing
