/*
 * Checks the button that loads the stored examples from the hidden list LB1 into the game. The
 * tests follow that path from the list entries to the equations, the operand radio groups and the
 * score, with new tasks and picks in between. Loads take turns between two examples, so the number
 * of clicks decides which one a test plays. The last test edits an entry to see how the window
 * copes with a digit it cannot draw.
 */
#include "window_fixture.h"

#include "example_puzzles.h"
#include "image_checks.h"

#include <QListWidget>

namespace raz::testing {
namespace {

using WindowExamples = WindowTest;

TEST_F(WindowExamples, TheHiddenListHoldsBothExamples)
{
    const QListWidget* list = child<QListWidget>("LB1");
    EXPECT_FALSE(list->isVisible());
    // Each example takes 43 entries: its header, two more entries, and ten equations of four
    // entries each, 1 + 2 + 40. The second header therefore stands at 43 and the end mark at 86,
    // which makes 87 in all.
    ASSERT_EQ(list->count(), 87);
    EXPECT_EQ(list->item(0)->text(), "[0");
    EXPECT_EQ(list->item(43)->text(), "[1");
    EXPECT_EQ(list->item(86)->text(), "[#");
    EXPECT_EQ(list->item(3)->text(), "2");  // 2 − 1 = 1 is stored as 2, 1, 1, 1
    EXPECT_EQ(list->item(6)->text(), "1");
}

TEST_F(WindowExamples, LoadInTurnsAndSetTheOperandRadioGroups)
{
    const struct {
        const TEquations& equations;
        int32_t max_result;
        const char* checked_1;
        const char* checked_2;
        int32_t digits;
    } turns[] = {{kExample0, 15, "r_1operator_item0", "r_2operator_item0", 1},
                 {kExample1, 169, "r_1operator_item1", "r_2operator_item1", 2},
                 {kExample0, 15, "r_1operator_item0", "r_2operator_item0", 1}};
    // Two digits are chosen for the first operand beforehand, so the first load has to switch that
    // group back to one digit.
    QTest::mouseClick(child<QRadioButton>("r_1operator_item1"), Qt::LeftButton);
    for (const auto& turn : turns) {
        QTest::mouseClick(child<QPushButton>("b_beispiele"), Qt::LeftButton);
        EXPECT_EQ(state().equations, turn.equations);
        EXPECT_EQ(state().max_result, turn.max_result);
        EXPECT_TRUE(child<QRadioButton>(turn.checked_1)->isChecked());
        EXPECT_TRUE(child<QRadioButton>(turn.checked_2)->isChecked());
        EXPECT_EQ(state().operand_digits_1, turn.digits);
        EXPECT_EQ(state().operand_digits_2, turn.digits);
        press_enter();  // new tasks between loads do not disturb the turns
        EXPECT_EQ(state().operand_digits_1, turn.digits) << "the next task takes the example's setting";
    }
}

TEST_F(WindowExamples, ALoadStartsAFreshBoardButKeepsScoreAndClock)
{
    press_cell(Qt::LeftButton, 0, 0);
    tick_at(3'000);
    EXPECT_EQ(label("l_fehler"), "Fehler 1");
    const QString score = label("l_punkte");
    QTest::mouseClick(child<QPushButton>("b_beispiele"), Qt::LeftButton);
    EXPECT_EQ(label("l_fehler"), "Fehler 0");
    EXPECT_EQ(label("l_punkte"), score);
    EXPECT_EQ(label("l_zeit"), "00:03");
    EXPECT_EQ(state().symbol_set_base, 14050);
}

TEST_F(WindowExamples, AnExampleCanBeSolvedAndCarriesItsScore)
{
    QTest::mouseClick(child<QPushButton>("b_beispiele"), Qt::LeftButton);
    // The second click moves on to the other example, the one with two-digit operands.
    QTest::mouseClick(child<QPushButton>("b_beispiele"), Qt::LeftButton);
    ASSERT_EQ(state().equations, kExample1);
    for (int d = 0; d < 9; ++d)
        pick(d);
    QString text;
    while_modal([&](QMessageBox* box) {
        text = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    pick(9);
    // Two-digit operands: each digit is worth 4 × (d + 1), the last one nothing.
    const int32_t expected = 20 + 4 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9);
    EXPECT_EQ(text, QString("Gratulation! Du hast die Aufgabe gelöst!\nBisher hast Du %1 Punkte.").arg(expected));
    EXPECT_EQ(state().carry_score, expected);
    press_enter();
    EXPECT_EQ(state().score, expected + 20);
}

TEST_F(WindowExamples, ADigitThatCannotBeDrawnIsReportedAndPlayGoesOn)
{
    // An example list edited by hand: the first operand of 2 − 1 = 1 becomes −5.
    child<QListWidget>("LB1")->item(3)->setText("-5");
    const QImage shown_before = painted("PaintBox1");
    QTest::mouseClick(child<QPushButton>("b_beispiele"), Qt::LeftButton);
    QString error;
    // The click has to return before this step is queued, so the message must not block the click.
    // The step then finds the box while qWait runs the event loop, and closes it.
    while_modal([&](QMessageBox* box) {
        error = box->text();
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::qWait(50);
    EXPECT_FALSE(error.isEmpty()) << "the player is told";
    child<TPaintBox>("PaintBox1")->repaint();  // as after the box has closed
    // Gives a second message time to open, so that its absence below means something.
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "once, not at every repaint";
    EXPECT_TRUE(all_white(painted("PaintBox1"))) << "the broken panel shows blank, not in part";
    // Only the edited operand differs from 2 − 1 = 1; the true at the end marks the minus.
    EXPECT_EQ(state().equations[0], (TEquation{-5, 1, 1, true})) << "the values are taken as they stand";
    EXPECT_EQ(label("l_fehler"), "Fehler 0");
    EXPECT_TRUE(window->isVisible());

    press_enter();
    EXPECT_GT(state().equations[0].a, 0) << "a new task plays on";
    EXPECT_FALSE(all_white(painted("PaintBox1")));
    EXPECT_NE(painted("PaintBox1"), shown_before);
}

}  // namespace
}  // namespace raz::testing
