#pragma once

// The facts that the manual page states and the code holds, written into the page when
// building (write_manual_page), so that the page says what the program does.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace raz {

struct TManualPageFacts {
    std::vector<std::string> picture_set_names;  // by number, in UTF-8
    int max_worksheet_puzzles = 0;
    int answer_key_entries = 0;  // puzzles a page of the answer key
    double worksheet_margin_mm = 0;
    uint32_t largest_seed = 0;
    std::string operand_digit_choices = {};  // as --digits takes them, "1+1, 1+2, 2+1 oder 2+2"
    // The pages of a class set of 30 with its answer key, and with its solution pages.
    int pages_of_30_with_answer_key = 0;
    int pages_of_30_with_solutions = 0;
};

// The page with each placeholder @{name} replaced by its fact in roff, or the reason it cannot
// be filled: an unknown or unclosed placeholder, or a number that has no German word here.
//   picture_set_count               the number of picture sets as a German word ("vier")
//   last_picture_set                the number of the last set
//   picture_set_names               the names in German quotes, "oder" before the last
//   max_worksheet_puzzles           the most puzzles of one worksheet
//   answer_key_entries              the puzzles a page of the answer key, as a German word
//   pages_of_30_with_answer_key     the pages of 30 puzzles with their answer key
//   pages_of_30_with_solutions      the pages of 30 puzzles with their solution pages
//   worksheet_margin_mm             with a decimal comma where it has a fraction
//   largest_seed                    the largest number that --seed takes
//   operand_digit_choices           the values of --digits, as they are
// CMake's own @NAME@ and every other text stay as they are.
struct TFilledPage {
    std::string text;
    std::string error;  // empty when filled
};
TFilledPage fill_manual_page(std::string_view page, const TManualPageFacts& facts);

}  // namespace raz
