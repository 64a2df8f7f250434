#pragma once

// Worksheets as every front end puts them on paper: each page a list of placed items (texts,
// pictures and boxes), in sheet units, the task panel's pixels, so that the equations keep the
// places they have on screen; a front end scales the sheet to its paper and draws the items
// in order.

#include "state.h"

#include <string>
#include <vector>

namespace raz {

inline constexpr double kSheetWidth = 478;  // the task panel's width
inline constexpr double kSheetHeight = 690;

struct TSheetRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const TSheetRect&) const = default;
};

struct TSheetItem {
    enum class TKind {
        text,     // text in its font, placed in rect by align (vertically centred, but for
                  // top_left, whose text begins at the rect's corner)
        picture,  // picture's top-left corner at the rect's; the rect is the picture's size
        box,      // a frame of 1.5 units' line around rect, with text (a digit) centred in it
    };
    enum class TAlign { left, right, centre, top_left };
    TKind kind = TKind::text;
    TSheetRect rect;
    std::string text;
    int font_size = 0;  // pixels of the sheet
    bool bold = false;
    TAlign align = TAlign::left;
    int picture = 0;
    bool operator==(const TSheetItem&) const = default;
};

struct TSheetPage {
    std::vector<TSheetItem> items;
};

// A puzzle for a worksheet and the line that names it on its pages (sheet_label).
struct TSheetPuzzle {
    TGameState puzzle;
    std::string label;
};

// The pages of a worksheet: each puzzle on a page of its own, as dealt (every digit a
// picture, whatever was solved on screen): heading, "Name: ... Datum: ...", the equations and
// the table of the ten pictures with an empty box for each digit; with solutions, then one
// solution page for each, the table with the digits and the equations in numbers. numbered:
// the pages of a class set name their puzzle's page. Every page ends with its puzzle's label.
std::vector<TSheetPage> worksheet_sheets(const std::vector<TSheetPuzzle>& puzzles, bool solutions, bool numbered);

// The answer key of a class set, for correcting many sheets at once: kAnswerKeyEntries
// puzzles a page, each by its number and label (as its sheet names it) over its ten
// pictures in the order of the sheet's table, each with its digit in a box beneath it.
inline constexpr int kAnswerKeyEntries = 8;
std::vector<TSheetPage> answer_key_sheets(const std::vector<TSheetPuzzle>& puzzles);

// What follows a class set's puzzles: nothing, a solution page for each, or an answer key.
enum class TAnswers { none, solution_pages, answer_key };

// The most puzzles of a class set that the page prints at once: a large class. (A browser
// lays every sheet out before it prints; the command line writes more into a file.)
inline constexpr int kClassSetMaxCount = 40;

// A class set: count puzzles dealt from one seed as the game deals them (worksheet_puzzles),
// with the given operand digit counts and picture set (the id of its symbol 0), one a
// page, the pages numbered and each puzzle named by sheet_label; then their answers.
std::vector<TSheetPage> class_set_sheets(uint32_t seed, int count, int operand_digits_1, int operand_digits_2,
                                         int32_t symbol_set_base, TAnswers answers);

// The line that names a puzzle on paper, so that a teacher can match a solution page to its
// sheet and print the same sheet again: "Nr. 5-3 · 1+1 · Essen und Trinken" for the third
// puzzle dealt from seed 5 with one-digit operands in that set. A puzzle that no seed deals
// again on its own (after an example or a change of the operand digits in a game) is named
// by a code of its own instead: "Blatt 3F9A2C · 1+1 · Essen und Trinken".
std::string sheet_label(const TGameState& s, uint32_t seed);

}  // namespace raz
