/*
 * Builds printable puzzle pages as lists of texts, pictures and boxes placed in sheet units, and
 * draws nothing itself. For a class set, the puzzles are dealt and labelled first, then
 * worksheet_sheets makes the puzzle pages with any solution pages, and an answer key is appended
 * when asked for. Page builders append to one item vector through the add_ helpers, and fixed top
 * offsets keep a page's blocks apart. Numbers come from a puzzle's position in the list, so sheets
 * and answers match because both are built from the same list in the same order.
 */
#include "worksheet_sheets.h"

#include "picture_ids.h"
#include "picture_set_names.h"
#include "task_view.h"
#include "worksheet_puzzles.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace raz {
namespace {

constexpr TSheetRect kHeadingRect{0, 0, kSheetWidth, 40};
constexpr TSheetRect kNameLineRect{0, 44, kSheetWidth, 28};
constexpr double kEquationsTop = 80;  // the task panel's origin: its glyphs keep their places
constexpr TSheetRect kTableCaptionRect{0, 530, kSheetWidth, 28};
constexpr double kTableTop = 566;
constexpr double kSolutionTableTop = 80;
constexpr TSheetRect kSolvedCaptionRect{0, 220, kSheetWidth, 28};
// Ends at 672 + 18 = 690, exactly kSheetHeight, so nothing can move down without a taller sheet.
constexpr TSheetRect kLabelRect{0, 672, kSheetWidth, 18};

TSheetItem text(const TSheetRect& rect, std::string words, int font_size, bool bold = false,
                TSheetItem::TAlign align = TSheetItem::TAlign::left)
{
    // Filled by position, here and wherever an item is built in braces, so the order of
    // TSheetItem's fields must stay as it is.
    return {TSheetItem::TKind::text, rect, std::move(words), font_size, bold, align, 0};
}

// The 32 × 32 place of symbol 0..9 in the table (two rows of five) and the digit box beside it.
TSheetRect table_picture_place(int symbol, double top)
{
    // The width is a double, so a cell is 478 / 5 = 95.6 wide, while symbol / 5 below is an
    // integer division that picks the row. Symbol 7 lands in column 2 of the second row: x = 2 *
    // 95.6 + 12 = 203.2, y = top + 64.
    const double cell_width = kSheetWidth / 5;
    return {(symbol % 5) * cell_width + 12, top + (symbol / 5) * 60 + 4, 32, 32};
}

// Picture id at its natural size, centred in a 32 × 32 place (the 25-pixel "Symbole" as
// well as the others).
TSheetItem centred_picture(const TSheetRect& place, int id)
{
    // A 25-pixel picture moves in by (32 - 25) / 2 = 3.5 on each side; an id without a known size
    // fills the whole place.
    const double size = picture_size(id).value_or(32);
    return {TSheetItem::TKind::picture,
            {place.x + (place.width - size) / 2, place.y + (place.height - size) / 2, size, size},
            {}, 0, false, TSheetItem::TAlign::left, id};
}

// The ten pictures of the set in their order, each with its box; the digits written in on a
// solution page.
void add_table(std::vector<TSheetItem>& items, const TGameState& s, double top, bool with_digits)
{
    for (int symbol = 0; symbol < 10; ++symbol) {
        const TSheetRect place = table_picture_place(symbol, top);
        items.push_back(centred_picture(place, s.symbol_set_base + symbol));
        // The box is 40 high around a 32-high picture, so it starts 4 higher to share its centre.
        // Picture, gap and box end 12 + 32 + 8 + 40 = 92 into the cell, within its 95.6. Grid rows
        // count from 1 and symbols from 0, hence symbol + 1.
        items.push_back({TSheetItem::TKind::box,
                         {place.x + place.width + 8, place.y - 4, 40, 40},
                         with_digits ? std::to_string(digit_of_row(s, symbol + 1)) : std::string(),
                         28, true, TSheetItem::TAlign::centre, 0});
    }
}

void add_equations(std::vector<TSheetItem>& items, const TGameState& s)
{
    // Symbols are asked for even where digits were solved in play, since digit pictures would give
    // the answers away on the sheet.
    for (const std::vector<TTaskGlyphView>& line : task_view(s, TSolvedDigits::as_symbols)) {
        for (const TTaskGlyphView& g : line) {
            const double x = g.at.x;
            const double y = g.at.y + kEquationsTop;
            // A sign is placed by its corner alone, so its 100 × 100 rect is no measure of the
            // text. A picture item carries its German name in the text field.
            if (g.sign != 0)
                items.push_back(text({x, y, 100, 100}, std::string(1, g.sign), 32, true, TSheetItem::TAlign::top_left));
            else
                items.push_back({TSheetItem::TKind::picture, {x, y, double(g.size), double(g.size)}, g.name, 0, false,
                                 TSheetItem::TAlign::left, g.picture});
        }
    }
}

TSheetPage puzzle_page(const TSheetPuzzle& p, int number)
{
    std::vector<TSheetItem> items;
    items.push_back(text(kHeadingRect, "Razuraviziv", 26, true));
    // Shares the heading's rect with the title: one is aligned left, the other right. A number of
    // 0 means an unnumbered sheet and leaves this out.
    if (number > 0)
        items.push_back(text(kHeadingRect, "Aufgabe " + std::to_string(number), 16, false, TSheetItem::TAlign::right));
    items.push_back(text(kNameLineRect, "Name: ______________________   Datum: ______________", 16));
    add_equations(items, p.puzzle);
    items.push_back(text(kTableCaptionRect, "Welche Ziffer steht für welches Bild?", 16));
    add_table(items, p.puzzle, kTableTop, false);
    items.push_back(text(kLabelRect, p.label, 11));
    return {std::move(items)};
}

// The line of equation 1..10 in numbers: two columns of five.
TSheetRect solved_equation_rect(int line)
{
    const int index = line - 1;
    return {(index / 5) * kSheetWidth / 2 + 12, 256.0 + (index % 5) * 34, kSheetWidth / 2 - 24, 34};
}

// A line's number stands right-aligned before its equation, so that the equations of a column
// begin in one column, after "10." as after "6.": "10." at 20 pixels is about 33 wide.
constexpr double kSolvedNumberWidth = 36;
constexpr double kSolvedEquationIndent = kSolvedNumberWidth + 12;

void add_solved_equation(std::vector<TSheetItem>& items, int line, const TEquation& e)
{
    const TSheetRect place = solved_equation_rect(line);
    items.push_back(text({place.x, place.y, kSolvedNumberWidth, place.height}, std::to_string(line) + ".", 20, false,
                         TSheetItem::TAlign::right));
    items.push_back(text({place.x + kSolvedEquationIndent, place.y, place.width - kSolvedEquationIndent, place.height},
                         std::to_string(e.a) + (e.minus ? " - " : " + ") + std::to_string(e.b) + " = " +
                             std::to_string(e.c),
                         20));
}

TSheetPage solution_page(const TSheetPuzzle& p, int number)
{
    std::vector<TSheetItem> items;
    items.push_back(text(kHeadingRect, number > 0 ? "Lösung zu Seite " + std::to_string(number) : "Lösung", 26, true));
    items.push_back(text(kHeadingRect, "Razuraviziv", 16, false, TSheetItem::TAlign::right));
    add_table(items, p.puzzle, kSolutionTableTop, true);
    items.push_back(text(kSolvedCaptionRect, "Die Aufgaben:", 16));
    for (int line = 1; line <= kEquationCount; ++line)
        add_solved_equation(items, line, at(p.puzzle.equations, line - 1));
    items.push_back(text(kLabelRect, p.label, 11));
    return {std::move(items)};
}

// An answer key's entry: its caption line, then the ten pictures in a row, each over the box
// of its digit, in the order of the sheet's table.
constexpr double kKeyEntriesTop = 48;
// Eight entries from 48 down end at 48 + 8 * 80 = 688, just inside the sheet's 690, so this height
// and kAnswerKeyEntries have to change together. Within an entry the picture ends at 17 + 32 = 49,
// above the box at 51, which ends at 73.
constexpr double kKeyEntryHeight = 80;
constexpr double kKeyCaptionHeight = 16;
constexpr double kKeyPicturesTop = 17;  // below the entry's top
constexpr double kKeyBoxTop = 51;
constexpr double kKeyBoxWidth = 26;
constexpr double kKeyBoxHeight = 22;

void add_key_entry(std::vector<TSheetItem>& items, const TSheetPuzzle& p, int number, double top)
{
    const TSheetRect caption{0, top, kSheetWidth, kKeyCaptionHeight};
    items.push_back(text(caption, "Aufgabe " + std::to_string(number), 13, true));
    items.push_back(text(caption, p.label, 13, false, TSheetItem::TAlign::right));
    const double cell_width = kSheetWidth / 10;
    for (int symbol = 0; symbol < 10; ++symbol) {
        // Picture and box are both centred on the middle of a 47.8-wide cell: for symbol 0 that is
        // 23.9, with the picture from 7.9 and the box from 10.9.
        const double centre = (symbol + 0.5) * cell_width;
        items.push_back(centred_picture({centre - 16, top + kKeyPicturesTop, 32, 32}, p.puzzle.symbol_set_base + symbol));
        items.push_back({TSheetItem::TKind::box,
                         {centre - kKeyBoxWidth / 2, top + kKeyBoxTop, kKeyBoxWidth, kKeyBoxHeight},
                         std::to_string(digit_of_row(p.puzzle, symbol + 1)), 18, true, TSheetItem::TAlign::centre, 0});
    }
}

// The key page of puzzles first + 1 .. last (counted from 1).
TSheetPage answer_key_page(const std::vector<TSheetPuzzle>& puzzles, std::size_t first, std::size_t last)
{
    std::vector<TSheetItem> items;
    items.push_back(text(kHeadingRect, "Lösungsschlüssel", 26, true));
    // last is an index past the end and therefore also the last puzzle's number counted from 1:
    // first 24 and last 30 give "Aufgaben 25 bis 30". A page with a single puzzle uses the
    // singular.
    const std::string range = last == first + 1
                                  ? "Aufgabe " + std::to_string(last)
                                  : "Aufgaben " + std::to_string(first + 1) + " bis " + std::to_string(last);
    items.push_back(text(kHeadingRect, range, 16, false, TSheetItem::TAlign::right));
    for (std::size_t i = first; i < last; ++i)
        add_key_entry(items, puzzles[i], static_cast<int>(i + 1),
                      kKeyEntriesTop + static_cast<double>(i - first) * kKeyEntryHeight);
    return {std::move(items)};
}

// A code of the puzzle's equations and pictures: the same puzzle, the same code.
uint32_t puzzle_code(const TGameState& s)
{
    // This is 32-bit FNV-1a, taking each value as eight bytes, lowest first. The order of the
    // values and their width are part of the result: changing either gives the same puzzle another
    // code than the one on sheets already printed. The picture set is not mixed in; sheet_label
    // names it beside the code.
    uint32_t hash = 2166136261u;
    const auto mix = [&hash](int64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash ^= static_cast<uint32_t>((value >> (8 * byte)) & 0xff);
            hash *= 16777619u;
        }
    };
    for (const TEquation& e : s.equations) {
        mix(e.a);
        mix(e.b);
        mix(e.c);
        mix(e.minus);
    }
    for (const int symbol : s.symbol_of_digit)
        mix(symbol);
    return hash;
}

}  // namespace

std::vector<TSheetPage> worksheet_sheets(const std::vector<TSheetPuzzle>& puzzles, bool solutions, bool numbered)
{
    std::vector<TSheetPage> pages;
    int number = 0;
    for (const TSheetPuzzle& p : puzzles)
        pages.push_back(puzzle_page(p, numbered ? ++number : 0));
    // Counting restarts so that "Lösung zu Seite 3" names the third puzzle page. This holds
    // because the puzzle pages come first and each puzzle takes exactly one page.
    number = 0;
    if (solutions) {
        for (const TSheetPuzzle& p : puzzles)
            pages.push_back(solution_page(p, numbered ? ++number : 0));
    }
    return pages;
}

std::vector<TSheetPage> answer_key_sheets(const std::vector<TSheetPuzzle>& puzzles)
{
    std::vector<TSheetPage> pages;
    const std::size_t per_page = kAnswerKeyEntries;
    // Steps through the list in blocks of eight, the last one cut to what is left: 30 puzzles give
    // blocks from 0, 8, 16 and 24, so four pages. An empty list gives no page.
    for (std::size_t first = 0; first < puzzles.size(); first += per_page)
        pages.push_back(answer_key_page(puzzles, first, std::min(first + per_page, puzzles.size())));
    return pages;
}

std::vector<TSheetPage> class_set_sheets(uint32_t seed, int count, int operand_digits_1, int operand_digits_2,
                                         int32_t symbol_set_base, TAnswers answers)
{
    std::vector<TSheetPuzzle> puzzles;
    for (const TGameState& s : worksheet_puzzles(seed, count, operand_digits_1, operand_digits_2, symbol_set_base))
        puzzles.push_back({s, sheet_label(s, seed)});
    // Pages are numbered here in every case, because the key refers to puzzles by those numbers.
    // With 30 puzzles, solution pages make 60 pages in all and an answer key makes 34.
    std::vector<TSheetPage> pages = worksheet_sheets(puzzles, answers == TAnswers::solution_pages, true);
    if (answers == TAnswers::answer_key) {
        std::vector<TSheetPage> key = answer_key_sheets(puzzles);
        pages.insert(pages.end(), std::make_move_iterator(key.begin()), std::make_move_iterator(key.end()));
    }
    return pages;
}

std::string sheet_label(const TGameState& s, uint32_t seed)
{
    const std::string settings = " · " + std::to_string(s.operand_digits_1) + "+" + std::to_string(s.operand_digits_2) +
                                 " · " + std::string(picture_set_name_of_base(s.symbol_set_base));
    if (s.dealt_in_line)
        return "Nr. " + std::to_string(seed) + "-" + std::to_string(s.deal_number) + settings;
    // The mask keeps the low 24 bits, so %06X writes exactly six digits and the buffer has room
    // for them and the terminator. Two different puzzles can still share a code.
    char code[9];
    std::snprintf(code, sizeof code, "%06X", puzzle_code(s) & 0xffffffu);
    return std::string("Blatt ") + code + settings;
}

}  // namespace raz
