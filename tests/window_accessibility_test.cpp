/*
 * Checks what a screen reader gets from the main window: names and descriptions of controls, the
 * equations read out, the row under the cursor, and a notice when such a text changes.
 * WindowAccessibility asks Qt's accessible interface of a child widget for its text, while
 * TAccessibleEvents takes over Qt's update handler for as long as it lives and collects the
 * notices to be counted. Expected texts are either literal German or built by
 * answer_panel_description from the current game state.
 */
#include "window_fixture.h"

#include "answer_panel.h"
#include "panel_descriptions.h"

#include "example_puzzles.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace raz::testing {
namespace {

// Catches the accessibility events the window sends while it lives. Qt passes events on only
// while a screen reader is listening, which the headless platform never starts by itself.
class TAccessibleEvents {
public:
    // The new handler replaces the earlier one and does not call it, so the earlier one hears
    // nothing until the destructor puts it back.
    TAccessibleEvents() : previous_(QAccessible::installUpdateHandler(&record))
    {
        // Qt takes a plain function as handler, with no room for an object, so record finds its
        // target through this static pointer. Two recorders alive at once would share it, and the
        // later one would take the events.
        recorded_ = this;
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(true);
    }
    ~TAccessibleEvents()
    {
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        recorded_ = nullptr;
    }
    TAccessibleEvents(const TAccessibleEvents&) = delete;
    TAccessibleEvents& operator=(const TAccessibleEvents&) = delete;

    int count(const QObject* object, QAccessible::Event type) const
    {
        return static_cast<int>(std::count(events.begin(), events.end(), std::pair{object, type}));
    }

    // The object pointers are only compared, not followed, so an entry may outlive its widget.
    std::vector<std::pair<const QObject*, QAccessible::Event>> events;

private:
    static void record(QAccessibleEvent* event)
    {
        if (recorded_)
            recorded_->events.emplace_back(event->object(), event->type());
    }
    static inline TAccessibleEvents* recorded_ = nullptr;
    QAccessible::UpdateHandler previous_;
};

class WindowAccessibility : public WindowTest {
protected:
    // Reports a missing interface under the widget's name and then returns an empty string, so a
    // table of controls is still checked to its end.
    QString accessible(const char* name, QAccessible::Text text) const
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child<QWidget>(name));
        EXPECT_NE(iface, nullptr) << name;
        return iface ? iface->text(text) : QString();
    }
    TAnswerPanel* panel() const { return child<TAnswerPanel>("PaintBox2"); }
};

TEST_F(WindowAccessibility, EveryControlHasAGermanName)
{
    // The values are those of a fresh game: no error, 20 points and no tick yet, since the gate
    // holds back the timer's own. A control marked false must have an empty description, so an
    // unexpected one fails just as a missing one does.
    const struct {
        const char* object;
        const char* name;
        bool described;
    } controls[] = {
        {"b_neueaufgabe", "Neue Aufgabe", true},
        {"b_beispiele", "Beispiele", true},
        {"r_1operator", "Ziffern 1. Operator", true},
        {"r_1operator_item0", "1 Ziffer", false},
        {"r_1operator_item1", "2 Ziffern", false},
        {"r_2operator", "Ziffern 2. Operator", true},
        {"r_2operator_item0", "1 Ziffer", false},
        {"r_2operator_item1", "2 Ziffern", false},
        {"r_zeichensatz", "Zeichensatz", true},
        {"r_zeichensatz_item0", "Essen und Trinken", true},
        {"r_zeichensatz_item1", "Symbole", true},
        {"r_zeichensatz_item2", "Symbole 2", true},
        {"r_zeichensatz_item3", "Comic-Figuren", true},
        {"beschreibung", "Anleitung", true},
        {"l_fehler", "Fehler 0", true},
        {"l_punkte", "Punkte 20", true},
        {"l_zeit", "Zeit 00:00", true},
        {"PaintBox1", "Aufgabe", true},
        {"PaintBox2", "Lösung", true},
    };
    for (const auto& c : controls) {
        EXPECT_EQ(accessible(c.object, QAccessible::Name), QString::fromUtf8(c.name)) << c.object;
        EXPECT_EQ(accessible(c.object, QAccessible::Description).isEmpty(), !c.described) << c.object;
    }
    EXPECT_EQ(accessible("r_zeichensatz_item0", QAccessible::Description),
              "Bilder: Hamburger, Kirschen, Eistüte, Banane, Hotdog, Sandwich, Käse, Karotte, Rotwein, Bierkrug");
    EXPECT_TRUE(accessible("beschreibung", QAccessible::Description).contains("Pfeiltasten"))
        << "the instructions tell a screen reader the keys";
}

TEST_F(WindowAccessibility, NoControlThatTakesTheFocusIsNameless)
{
    int focusable = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // The TabFocus bit is also part of StrongFocus and WheelFocus, but not of ClickFocus, so
        // this keeps the visible widgets that the Tab key can reach.
        if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        ++focusable;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(iface, nullptr) << widget->objectName().toStdString();
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << widget->objectName().toStdString();
    }
    // Without a lower bound the test would pass even if the loop had skipped everything.
    EXPECT_GE(focusable, 9);
}

TEST_F(WindowAccessibility, TheLabelsNamesFollowTheirValues)
{
    press_cell(Qt::LeftButton, 0, 0);
    tick_at(3'000);
    EXPECT_EQ(accessible("l_fehler", QAccessible::Name), "Fehler 1");
    EXPECT_EQ(accessible("l_punkte", QAccessible::Name), QString("Punkte %1").arg(state().score));
    EXPECT_EQ(accessible("l_zeit", QAccessible::Name), "Zeit 00:03");
}

TEST_F(WindowAccessibility, TheTaskPanelReadsTheEquationsOfTheExample)
{
    QTest::mouseClick(child<QPushButton>("b_beispiele"), Qt::LeftButton);
    ASSERT_EQ(state().equations, kExample0);
    // The fixed seed deals the symbols: 0 Eistüte, 1 Karotte, 2 Sandwich, 3 Kirschen, 4 Rotwein,
    // 5 Bierkrug, 6 Hamburger, 7 Banane, 8 Käse, 9 Hotdog.
    ASSERT_EQ(state().symbol_of_digit, (std::array<int32_t, 10>{2, 7, 5, 1, 8, 9, 0, 3, 6, 4}));
    // Digits are said by picture in the order they are written: equation 8 is 8 + 7 = 15, read as
    // Käse plus Banane, then Karotte and Bierkrug for the 1 and the 5.
    EXPECT_EQ(accessible("PaintBox1", QAccessible::Description),
              "1: Sandwich minus Karotte gleich Karotte\n"
              "2: Kirschen minus Sandwich gleich Karotte\n"
              "3: Bierkrug minus Sandwich gleich Kirschen\n"
              "4: Sandwich plus Bierkrug gleich Banane\n"
              "5: Kirschen minus Eistüte gleich Kirschen\n"
              "6: Hamburger minus Rotwein gleich Sandwich\n"
              "7: Kirschen plus Rotwein gleich Banane\n"
              "8: Käse plus Banane gleich Karotte Bierkrug\n"
              "9: Hotdog minus Banane gleich Sandwich\n"
              "10: Sandwich plus Karotte gleich Kirschen");

    // A revealed digit is said as its number, and another picture set by its own names.
    pick(1);
    QTest::mouseClick(child<QRadioButton>("r_zeichensatz_item1"), Qt::LeftButton);
    const QStringList lines = accessible("PaintBox1", QAccessible::Description).split(u'\n');
    ASSERT_EQ(lines.size(), 10);
    // The equations stay while the picture set changes: in 2 − 1 = 1 the 2 is now Sanduhr, and
    // both ones are said as numbers since pick(1) solved that digit.
    EXPECT_EQ(lines[0], "1: Sanduhr minus 1 gleich 1");
    EXPECT_EQ(lines[7], "8: Gelbes Quadrat plus Roter Halbkreis gleich 1 Schachbrett");
}

TEST_F(WindowAccessibility, TheAnswerPanelReadsTheRowUnderTheCursorAndSaysWhenItChanges)
{
    // The bound ends the loop if Tab never reaches the panel; the assertion after it then fails.
    for (int i = 0; i < 12 && QApplication::focusWidget() != panel(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), panel());
    EXPECT_EQ(accessible("PaintBox2", QAccessible::Description).toStdString(),
              answer_panel_description(state(), 1, 0));

    // Made only after the panel has the focus, so that notices from the way there are not counted
    // below.
    TAccessibleEvents events;
    ASSERT_TRUE(QAccessible::isActive());
    // Down leads to row 2 and End to column 10, the help cell after digits 0 to 9.
    QTest::keyClick(panel(), Qt::Key_Down);
    QTest::keyClick(panel(), Qt::Key_End);
    EXPECT_EQ(accessible("PaintBox2", QAccessible::Description).toStdString(),
              answer_panel_description(state(), 2, 10));
    EXPECT_EQ(events.count(panel(), QAccessible::DescriptionChanged), 2) << "one for each move";

    QTest::keyClick(panel(), Qt::Key_Up);  // to the help of row 1
    QTest::keyClick(panel(), Qt::Key_Up);  // at the edge: no move, nothing to tell
    EXPECT_EQ(events.count(panel(), QAccessible::DescriptionChanged), 3);

    const int digit = digit_of_row(state(), 1);
    // Qt numbers the digit keys consecutively from Key_0, so the sum is the key of the row's
    // digit, and typing it claims that digit.
    QTest::keyClick(panel(), static_cast<Qt::Key>(Qt::Key_0 + digit));
    // The help has gone with the claim: the cursor stands on the row's one cell left.
    const std::string solved = answer_panel_description(state(), 1, digit);
    EXPECT_NE(solved.find(", gelöst"), std::string::npos) << solved;
    EXPECT_EQ(accessible("PaintBox2", QAccessible::Description).toStdString(), solved);
    // Three notices came from the cursor moves, so at least one more must come from the claim;
    // several are allowed.
    EXPECT_GE(events.count(panel(), QAccessible::DescriptionChanged), 4) << "the row changed under the cursor";
    EXPECT_GE(events.count(child<QWidget>("PaintBox1"), QAccessible::DescriptionChanged), 1)
        << "the digit now stands in the equations";
}

}  // namespace
}  // namespace raz::testing
