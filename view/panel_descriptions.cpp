/*
 * Puts the task panel and one answer row into German sentences, reading the state and changing
 * nothing. For the equations, shown_digits splits each into digits, spoken_number joins them with
 * blanks, and spoken_digit picks picture name or number by whether the digit is solved. The answer
 * row is spoken straight from its cells, with what the cursor stands on at the end.
 */
#include "panel_descriptions.h"

#include "equation_layout.h"
#include "picture_names.h"

namespace raz {
namespace {

bool solved(const TGameState& s, int digit)
{
    return at(s.digit_solved, digit);
}

// A place of a number: the digit's symbol, or the digit once solved. Values that are no
// digit (from a hand-edited example list) are said as they are.
std::string spoken_digit(const TGameState& s, int digit)
{
    // The range test must stay first, since solved uses the digit as an index.
    if (!is_digit_column(digit) || solved(s, digit))
        return std::to_string(digit);
    return std::string(picture_name(symbol_picture(s, digit)));
}

std::string spoken_number(const TGameState& s, const std::vector<int>& digits)
{
    std::string text;
    for (const int digit : digits) {
        if (!text.empty())
            text += ' ';
        text += spoken_digit(s, digit);
    }
    return text;
}

}  // namespace

std::string task_panel_description(const TGameState& s)
{
    std::string text;
    int line = 0;
    for (const TEquation& e : s.equations) {
        ++line;
        const TShownDigits shown = shown_digits(e, s.operand_digits_1, s.operand_digits_2, s.max_result);
        if (line > 1)
            text += '\n';
        text += std::to_string(line) + ": " + spoken_number(s, shown.a) + (e.minus ? " minus " : " plus ") +
                spoken_number(s, shown.b) + " gleich " + spoken_number(s, shown.c);
    }
    return text;
}

std::string answer_panel_description(const TGameState& s, int row, int column)
{
    // A column outside the grid gives an empty text too, as cell is asked about it below.
    if (!is_grid_row(row) || column < 0 || column > kHelpColumn)
        return {};
    std::string text = "Zeile " + std::to_string(row) + ": " + std::string(picture_name(s.symbol_set_base + row - 1));
    const int digit = digit_of_row(s, row);
    if (is_digit_column(digit) && solved(s, digit))
        text += ", gelöst";

    std::string digits;
    for (int d = 0; d <= 9; ++d) {
        // Cells 0, 3 and 7 give "0, 3, 7"; digits stays empty when none is shown, which becomes
        // "keine" below.
        if (cell(s, row, d))
            digits += (digits.empty() ? "" : ", ") + std::to_string(d);
    }
    text += ". Ziffern: " + (digits.empty() ? std::string("keine") : digits) + ". ";
    text += cell(s, row, kHelpColumn) ? "Hilfe angeboten." : "Keine Hilfe.";

    text += " Auswahl: " + (column == kHelpColumn ? std::string("Hilfe") : "Ziffer " + std::to_string(column));
    if (!cell(s, row, column))
        text += ", ausgeblendet";
    return text + ".";
}

}  // namespace raz
