/*
 * Tests load_next_example by loading a hand-built list of items into a game state and reading back
 * the state and the outcome. The fixture keeps one state through all loads of a test, so
 * next_example moves on from load to load. The good lists check the order of the examples, what a
 * load resets and what it keeps. The bad lists are the good one damaged in one place each, and
 * must give an error and change nothing.
 */
#include "examples.h"
#include "seeded_random.h"

#include "game_fakes.h"

#include <gtest/gtest.h>

namespace raz {
namespace {

using testing::TManualTime;

// A list of two small examples in the stored format: marker, the two operand settings,
// then a, b, c and the operator (1 for minus) of each of the ten equations. The largest
// result stands last in example 0 and first in example 1.
std::vector<std::string> example_list()
{
    // The stored settings are one less than the digit counts: 0 and 1 here load as a one-digit
    // first and a two-digit second operand. Items 0 to 2 are the header and 3 to 42 the equations;
    // the failure cases choose their faults by these positions.
    std::vector<std::string> items{"[0", "0", "1"};
    for (int i = 1; i <= 10; ++i) {
        for (int v : {i, 1, i + 1, 0})
            items.push_back(std::to_string(v));
    }
    items.insert(items.end(), {"[1", "1", "0"});
    // Counts down from 100 - 10 = 90 to 10 - 1 = 9, so a maximum taken from the last equation
    // alone would give 9.
    for (int i = 10; i >= 1; --i) {
        for (int v : {10 * i, i, 9 * i, 1})
            items.push_back(std::to_string(v));
    }
    items.push_back("[#");
    return items;
}

class Examples : public ::testing::Test {
protected:
    // Empties the outcome first, so that whatever it holds afterwards comes from this load alone.
    void load()
    {
        out = {};
        load_next_example(s, ports, items, out);
    }

    TGameState s;
    TOutcome out;
    TSeededRandom random{5};
    TManualTime time;
    // Built from random and time, so it must be declared after both.
    TGamePorts ports{random, time};
    std::vector<std::string> items = example_list();
};

TEST_F(Examples, LoadInTurnsWithTheirOperandSettings)
{
    load();
    EXPECT_EQ(s.equations[0], (TEquation{1, 1, 2, false}));
    EXPECT_EQ(s.equations[9], (TEquation{10, 1, 11, false}));
    EXPECT_EQ(s.max_result, 11);
    EXPECT_EQ(out.operand_digits, (std::array<int, 2>{1, 2}));
    EXPECT_EQ(s.operand_digits_1, 1);
    EXPECT_EQ(s.operand_digits_2, 2);
    EXPECT_EQ(s.next_example, 1);

    load();
    EXPECT_EQ(s.equations[0], (TEquation{100, 10, 90, true}));
    EXPECT_EQ(s.equations[9], (TEquation{10, 1, 9, true}));
    EXPECT_EQ(s.max_result, 90);
    EXPECT_EQ(s.operand_digits_1, 2);
    EXPECT_EQ(s.operand_digits_2, 1);
    EXPECT_EQ(s.next_example, 0);

    // next_example is back at 0, so the third load takes the first example again.
    load();
    EXPECT_EQ(s.equations[0], (TEquation{1, 1, 2, false}));
}

TEST_F(Examples, StartAFreshBoardButKeepScoreCarryTimeAndPictureSet)
{
    s.score = -12;
    s.carry_score = 80;
    s.start_time = 4242;
    s.symbol_set_base = 14070;
    // The load must clear these two; the four values above must survive it.
    s.error_count = 3;
    s.digit_solved.fill(true);
    load();
    EXPECT_EQ(s.score, -12);
    EXPECT_EQ(s.carry_score, 80);
    EXPECT_EQ(s.start_time, 4242);
    EXPECT_EQ(s.symbol_set_base, 14070);
    EXPECT_FALSE(s.clock_running);
    EXPECT_FALSE(out.clock_switched);
    EXPECT_EQ(s.error_count, 0);
    EXPECT_TRUE(out.error_label);
    EXPECT_FALSE(s.digit_solved[0]);
    EXPECT_TRUE(out.task_panel);
    EXPECT_TRUE(out.answer_panel);
}

TEST_F(Examples, TheMarkerIsFoundWhereverItStands)
{
    items = {"x", "[0", "1", "1"};
    // Forty items fill the ten equations exactly, with no marker after them. The operator 3 loads
    // as plus, and 3 + 3 = 3 is taken as it stands: the arithmetic is not checked.
    for (int i = 0; i < 40; ++i)
        items.push_back("3");
    s.next_example = 0;
    load();
    EXPECT_EQ(s.equations[4], (TEquation{3, 3, 3, false}));
}

TEST_F(Examples, AListThatFailsChangesNothingOfThePuzzleOrTheWindow)
{
    // Each list is the good one but for one fault, so that it fails for that fault alone, and the
    // error names it.
    const auto with = [](std::size_t index, const std::string& text) {
        std::vector<std::string> list = example_list();
        list[index] = text;
        return list;
    };
    const auto cut_to = [](std::size_t size) {
        std::vector<std::string> list = example_list();
        list.resize(size);
        return list;
    };
    // Begins with the closing quote, as each case supplies the opening one and the item; an empty
    // item therefore shows as two quotes in a row.
    const std::string not_an_integer = "' ist kein gültiger Integerwert";
    // cut_to(20) leaves the header, four equations and the first operand of the fifth. 4294967297
    // is 2^32 + 1 and would wrap to 1, the very value item 4 holds in the good list, so only the
    // error tells a wrapped read from a right one.
    const struct {
        const char* what;
        std::vector<std::string> items;
        std::string error;
    } cases[] = {
        {"no marker", with(0, "[2"), "Beispiel [0 fehlt in der Beispielliste"},
        {"ends after the marker", cut_to(1), "Die Beispielliste ist zu kurz"},
        {"ends in the fifth equation", cut_to(20), "Die Beispielliste ist zu kurz"},
        {"lacks only the last operator", cut_to(42), "Die Beispielliste ist zu kurz"},
        {"an operand item is a word", with(1, "eins"), "'eins" + not_an_integer},
        {"an operand with trailing text", with(3, "1x"), "'1x" + not_an_integer},
        {"a result with a blank after it", with(5, "2 "), "'2 " + not_an_integer},
        {"a result with a sign", with(9, "+3"), "'+3" + not_an_integer},
        {"an empty item", with(10, ""), "'" + not_an_integer},
        {"a number beyond 32 bits", with(4, "4294967297"), "'4294967297" + not_an_integer},
        {"the last operator is no number", with(42, "minus"), "'minus" + not_an_integer},
    };
    load_next_example(s, ports, example_list(), out);
    load_next_example(s, ports, example_list(), out);  // example 0 again: the next to load
    s.score = 31;
    // A solved digit and a cleared candidate make a board reset before the failure visible. The
    // state holds example 1 while the bad lists are read for example 0, so equations written too
    // early show as well.
    s.digit_solved[4] = true;
    cell(s, 2, 3) = false;
    const TGameState before = s;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s = before;  // should a list load after all, the next one still starts from here
        items = c.items;
        try {
            load();
            ADD_FAILURE() << "loaded";
        } catch (const TExampleListError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
        EXPECT_EQ(s.equations, before.equations);
        EXPECT_EQ(s.max_result, before.max_result);
        EXPECT_EQ(s.operand_digits_1, before.operand_digits_1);
        EXPECT_EQ(s.operand_digits_2, before.operand_digits_2);
        EXPECT_EQ(s.symbol_of_digit, before.symbol_of_digit);
        EXPECT_EQ(s.candidates, before.candidates);
        EXPECT_EQ(s.digit_solved, before.digit_solved);
        EXPECT_EQ(s.score, before.score);
        EXPECT_EQ(s.next_example, before.next_example);
        EXPECT_EQ(out, TOutcome{});
    }
}

}  // namespace
}  // namespace raz
