/*
 * Drives the window with clicks and keys and checks what Qt's accessibility layer then says of it:
 * names, descriptions, focus and the events sent. Two sources are combined: interfaces queried on
 * the spot give the present text, while an event recorder, set up just before the actions of
 * interest, keeps what was told and in what order. Cell names and the answer panel's descriptions
 * are compared with the functions that make them, whereas the texts of the controls and of the
 * equations are written out. The steps of a test build on each other, since cursor, focus and game
 * state carry over.
 */
#include "window_fixture.h"

#include "answer_panel.h"
#include "grid_view.h"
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
    // Qt's update handler is a plain function pointer with no room for an object, so record()
    // finds its instance through the static recorded_. The handler replaced here is kept only to
    // be put back; it is not called in the meantime.
    TAccessibleEvents() : previous_(QAccessible::installUpdateHandler(&record))
    {
        // Set before accessibility is switched on, because record() drops whatever arrives while
        // this pointer is null.
        recorded_ = this;
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(true);
    }
    // The pointer is cleared last, when record() is no longer installed. Two recorders must not
    // overlap: the end of the one would leave recorded_ null, and the other would hear nothing
    // more.
    ~TAccessibleEvents()
    {
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        recorded_ = nullptr;
    }
    // A copy would put the old handler back and clear recorded_ when it died, while the first
    // recorder was still in use.
    TAccessibleEvents(const TAccessibleEvents&) = delete;
    TAccessibleEvents& operator=(const TAccessibleEvents&) = delete;

    struct TEvent {
        const QObject* object;
        QAccessible::Event type;
        QString name;  // of the object or child it tells of, when it was sent
    };

    // Counts by the object the event was sent for, so that the same type of event from another
    // widget does not mix in.
    int count(const QObject* object, QAccessible::Event type) const
    {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const TEvent& e) {
            return e.object == object && e.type == type;
        }));
    }
    // The names of what the events of a type told of, in order.
    QStringList names(QAccessible::Event type) const
    {
        QStringList told;
        for (const TEvent& e : events) {
            if (e.type == type)
                told << e.name;
        }
        return told;
    }

    std::vector<TEvent> events;

private:
    static void record(QAccessibleEvent* event)
    {
        if (!recorded_)
            return;
        // The name has to be read now, since a label asked later would give its newest text. An
        // event without an interface is still recorded, with an empty name, so the counts stay
        // right.
        const QAccessibleInterface* told_of = event->accessibleInterface();
        recorded_->events.push_back(
            {event->object(), event->type(), told_of ? told_of->text(QAccessible::Name) : QString()});
    }
    static inline TAccessibleEvents* recorded_ = nullptr;
    QAccessible::UpdateHandler previous_;
};

class WindowAccessibility : public WindowTest {
protected:
    // Asks the interface at each call, so the text is the present one. A missing interface fails
    // the test but returns an empty string, so that a loop over many controls still runs to its
    // end.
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
        // Checked both ways: a control marked false must have an empty description, so a text that
        // appears there fails just as a lost one does.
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
        // Passes over hidden widgets and those that Tab cannot reach; a widget with
        // Qt::StrongFocus counts, as that policy includes the Tab bit.
        if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        ++focusable;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(iface, nullptr) << widget->objectName().toStdString();
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << widget->objectName().toStdString();
    }
    // Without a lower bound the test would also pass if the loop had found nothing to check.
    EXPECT_GE(focusable, 9);
}

TEST_F(WindowAccessibility, TheLabelsNamesFollowTheirValuesAndOnlyAMoveTellsOfThem)
{
    const QObject* errors = child<QObject>("l_fehler");
    const QObject* score = child<QObject>("l_punkte");
    const QObject* clock = child<QObject>("l_zeit");
    TAccessibleEvents events;
    // The clock's ticks, and the point that the first of them takes, are not told.
    for (const int64_t ms : {0, 1'000, 2'000, 3'000})
        tick_at(ms);
    EXPECT_EQ(accessible("l_zeit", QAccessible::Name), "Zeit 00:03");
    EXPECT_EQ(accessible("l_punkte", QAccessible::Name), "Punkte 19");
    EXPECT_EQ(events.count(clock, QAccessible::NameChanged), 0);
    EXPECT_EQ(events.count(score, QAccessible::NameChanged), 0);

    // A wrong claim: both labels change, and each is told once, with its new text.
    press_cell(Qt::LeftButton, 1, (digit_of_row(state(), 1) + 1) % 10);
    // Second 4 is no multiple of ten, so this tick costs nothing: the fall from 19 to 9 is the ten
    // points of the wrong claim alone.
    tick_at(4'000);
    EXPECT_EQ(accessible("l_fehler", QAccessible::Name), "Fehler 1");
    EXPECT_EQ(accessible("l_punkte", QAccessible::Name), "Punkte 9");
    // The whole list is compared, so a name change of anything else, or the two labels in the
    // other order, fails here.
    EXPECT_EQ(events.names(QAccessible::NameChanged), QStringList({"Fehler 1", "Punkte 9"}));

    // A strike-out of a wrong digit changes neither, and tells nothing.
    press_cell(Qt::RightButton, 2, (digit_of_row(state(), 2) + 1) % 10);
    // The recorder is not emptied between the steps: the one event counted for each label is still
    // that of the wrong claim.
    EXPECT_EQ(events.count(errors, QAccessible::NameChanged), 1);
    EXPECT_EQ(events.count(score, QAccessible::NameChanged), 1);
}

// The accessible tree below an interface, depth first.
void collect_tree(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& found)
{
    // The interface itself comes first, then the subtree of each child in turn. The one passed in
    // must not be null; null children are passed over, so callers can use every pointer found.
    found.push_back(iface);
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface* child = iface->child(i))
            collect_tree(child, found);
    }
}

TEST_F(WindowAccessibility, TheExampleListIsNoPartOfTheTreeButStillHoldsTheExamples)
{
    std::vector<QAccessibleInterface*> tree;
    collect_tree(QAccessible::queryAccessibleInterface(window.get()), tree);
    EXPECT_GE(tree.size(), 20u) << "the controls are there";
    for (QAccessibleInterface* iface : tree) {
        EXPECT_NE(iface->role(), QAccessible::List) << iface->text(QAccessible::Name).toStdString();
        // The role alone would miss the list if it stood in the tree under another role, so its
        // object is looked for as well.
        EXPECT_NE(iface->object(), child<QObject>("LB1"));
    }
    QTest::mouseClick(child<QPushButton>("b_beispiele"), Qt::LeftButton);
    EXPECT_EQ(state().equations, kExample0) << "the list still gives the examples";
}

TEST_F(WindowAccessibility, EachShownCellIsAButtonNamedAsTheViewNamesItAndTheCursorsCellHasTheFocus)
{
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(panel());
    ASSERT_NE(grid, nullptr);
    // Compares the grid's children, index by index, with the view's cells row after row, so a
    // hidden cell must leave no gap in the numbering. It reads the state at each call and can be
    // used again after the board has changed. A failed ASSERT leaves only the lambda, not the
    // test.
    const auto expect_cells_as_the_view = [&] {
        std::vector<std::string> expected;
        for (const TGridRowView& row : grid_view(state())) {
            for (const TGridCellView& cell : row.cells)
                expected.push_back(cell.name);
        }
        std::vector<std::string> found;
        for (int i = 0; i < grid->childCount(); ++i) {
            QAccessibleInterface* cell = grid->child(i);
            ASSERT_NE(cell, nullptr) << i;
            EXPECT_EQ(cell->role(), QAccessible::Button);
            EXPECT_EQ(cell->parent(), grid);
            // The way back from a cell, to its parent and to its own index, has to agree with the
            // way down.
            EXPECT_EQ(grid->indexOfChild(cell), i);
            found.push_back(cell->text(QAccessible::Name).toStdString());
        }
        EXPECT_EQ(found, expected);
    };
    expect_cells_as_the_view();
    // Ten rows of eleven cells, the digits 0 to 9 and the help, make 110.
    EXPECT_EQ(grid->childCount(), 110) << "every cell of a new puzzle";
    EXPECT_EQ(grid->focusChild(), nullptr) << "no cell has the focus while the panel has not";

    TAccessibleEvents events;
    // The limit of twelve Tabs lets a panel that cannot be reached fail the assertion below
    // instead of looping without end. The focused widget is asked for again each time, as each Tab
    // may have moved the focus.
    for (int i = 0; i < 12 && QApplication::focusWidget() != panel(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), panel());
    const QString first = QString::fromStdString(grid_cell_name(state(), 1, 0));
    // Qt tells of the panel's focus, then the cell's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.names(QAccessible::Focus).endsWith(first); }))
        << events.names(QAccessible::Focus).join(" | ").toStdString();
    const QStringList told_at_first = events.names(QAccessible::Focus);
    // The Tabs on the way may have told of other controls too, hence only the last two names are
    // compared.
    EXPECT_EQ(told_at_first.mid(told_at_first.size() - 2), QStringList({"Lösung", first}));

    // The cursor's cell, and only it, is focused, wherever the keys take the cursor; each move
    // tells of the cell once.
    const struct {
        Qt::Key key;
        // The cell the key must lead to. Each move starts where the one before ended, the first at
        // row 1, column 0: reordering the entries changes the places to expect.
        int row, column;
    } moves[] = {{Qt::Key_Right, 1, 1}, {Qt::Key_Down, 2, 1}, {Qt::Key_End, 2, kHelpColumn}, {Qt::Key_Home, 2, 0}};
    for (const auto& move : moves) {
        QTest::keyClick(panel(), move.key);
        const QString name = QString::fromStdString(grid_cell_name(state(), move.row, move.column));
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(events.names(QAccessible::Focus).constLast(), name);
        ASSERT_NE(grid->focusChild(), nullptr);
        EXPECT_EQ(grid->focusChild()->text(QAccessible::Name), name);
        for (int i = 0; i < grid->childCount(); ++i) {
            QAccessibleInterface* cell = grid->child(i);
            // Pointers are compared here, so the grid must hand out the same interface for a cell
            // each time it is asked.
            EXPECT_EQ(cell->state().focused, cell == grid->focusChild()) << cell->text(QAccessible::Name).toStdString();
            EXPECT_TRUE(cell->state().focusable);
        }
        EXPECT_FALSE(grid->state().focused) << "the focus is the cell's";
    }
    // Four moves, four more events. The loop looks only at the last name, so a move that told of
    // its cell twice would show up only in this count.
    EXPECT_EQ(events.names(QAccessible::Focus).size(), told_at_first.size() + 4)
        << events.names(QAccessible::Focus).join(" | ").toStdString();

    // The claim of row 2's digit under the cursor leaves the row that one cell, which says
    // now that the row is solved, and is told again as the focus.
    QTest::keyClick(panel(), Qt::Key_End);
    QAccessibleInterface* help = grid->focusChild();
    ASSERT_NE(help, nullptr);
    const int digit = digit_of_row(state(), 2);
    QTest::keyClick(panel(), Qt::Key_Home);
    // Nothing is hidden in row 2 yet, so each Right moves one column, and from column 0 as many
    // presses as the digit's value end on its cell: three for a 3.
    for (int column = 0; column < digit; ++column)
        QTest::keyClick(panel(), Qt::Key_Right);
    QTest::keyClick(panel(), Qt::Key_Space);
    const QString solved = QString::fromStdString(grid_cell_name(state(), 2, digit));
    EXPECT_TRUE(solved.endsWith(", gelöst")) << solved.toStdString();
    EXPECT_EQ(events.names(QAccessible::NameChanged).count(solved), 1);
    EXPECT_EQ(events.names(QAccessible::Focus).constLast(), solved);
    EXPECT_EQ(grid->focusChild()->text(QAccessible::Name), solved);
    expect_cells_as_the_view();
    // The help cell's interface is held on to, as a screen reader may: it says it is gone.
    EXPECT_FALSE(help->isValid());
    // A cell that is gone has no place among the children, so the answer must be -1 and not the
    // index of a cell still shown.
    EXPECT_EQ(grid->indexOfChild(help), -1);

    // The focus elsewhere: no cell has it.
    QTest::keyClick(panel(), Qt::Key_Tab);
    // Tab has to leave the panel, not step from cell to cell: the cells share the panel's one
    // place in the Tab order.
    EXPECT_NE(QApplication::focusWidget(), panel());
    EXPECT_EQ(grid->focusChild(), nullptr);
    EXPECT_FALSE(grid->child(0)->state().focused);
    // A new puzzle shows every cell again, the help's with the interface it had.
    press_enter();
    EXPECT_EQ(grid->childCount(), 110);
    EXPECT_TRUE(help->isValid());
    expect_cells_as_the_view();
}

TEST_F(WindowAccessibility, TheTaskPanelReadsTheEquationsOfTheExample)
{
    QTest::mouseClick(child<QPushButton>("b_beispiele"), Qt::LeftButton);
    ASSERT_EQ(state().equations, kExample0);
    // The fixed seed deals the symbols: 0 Eistüte, 1 Karotte, 2 Sandwich, 3 Kirschen, 4 Rotwein,
    // 5 Bierkrug, 6 Hamburger, 7 Banane, 8 Käse, 9 Hotdog.
    ASSERT_EQ(state().symbol_of_digit, (std::array<int32_t, 10>{2, 7, 5, 1, 8, 9, 0, 3, 6, 4}));
    // Equation 1 is 2 - 1 = 1. A number of two digits is read picture by picture: equation 8 is 8
    // + 7 = 15, so its result is Karotte for the 1, then Bierkrug for the 5.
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
    EXPECT_EQ(lines[0], "1: Sanduhr minus 1 gleich 1");
    // In the result 15 the revealed 1 is said as a number, while the 5, still unsolved, keeps its
    // picture's name: the choice is made for each digit, not for the whole number.
    EXPECT_EQ(lines[7], "8: Gelbes Quadrat plus Roter Halbkreis gleich 1 Schachbrett");
}

TEST_F(WindowAccessibility, TheAnswerPanelReadsTheRowUnderTheCursorAndSaysWhenItChanges)
{
    for (int i = 0; i < 12 && QApplication::focusWidget() != panel(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), panel());
    EXPECT_EQ(accessible("PaintBox2", QAccessible::Description).toStdString(),
              answer_panel_description(state(), 1, 0));

    // Made only once the panel has the focus, so the counts below start from the first cursor key.
    TAccessibleEvents events;
    ASSERT_TRUE(QAccessible::isActive());
    QTest::keyClick(panel(), Qt::Key_Down);
    QTest::keyClick(panel(), Qt::Key_End);
    EXPECT_EQ(accessible("PaintBox2", QAccessible::Description).toStdString(),
              answer_panel_description(state(), 2, 10));
    // Down leads to row 2, column 0, and End to its help in column 10: two moves, two events.
    EXPECT_EQ(events.count(panel(), QAccessible::DescriptionChanged), 2) << "one for each move";

    QTest::keyClick(panel(), Qt::Key_Up);  // to the help of row 1
    QTest::keyClick(panel(), Qt::Key_Up);  // at the edge: no move, nothing to tell
    EXPECT_EQ(events.count(panel(), QAccessible::DescriptionChanged), 3);

    const int digit = digit_of_row(state(), 1);
    // Qt's codes for the keys 0 to 9 follow one another, so the sum is the digit's own key. It
    // claims that digit for the cursor's row although the cursor stands on the help, not on the
    // digit's cell.
    QTest::keyClick(panel(), static_cast<Qt::Key>(Qt::Key_0 + digit));
    // The help has gone with the claim: the cursor stands on the row's one cell left.
    const std::string solved = answer_panel_description(state(), 1, digit);
    EXPECT_NE(solved.find(", gelöst"), std::string::npos) << solved;
    EXPECT_EQ(accessible("PaintBox2", QAccessible::Description).toStdString(), solved);
    // Only a lower bound, unlike the counts above: the claim changes both the row's text and the
    // cursor's place, and the test leaves open how many events tell of that.
    EXPECT_GE(events.count(panel(), QAccessible::DescriptionChanged), 4) << "the row changed under the cursor";
    EXPECT_GE(events.count(child<QWidget>("PaintBox1"), QAccessible::DescriptionChanged), 1)
        << "the digit now stands in the equations";
}

}  // namespace
}  // namespace raz::testing
