// Writes the manual page, when building: the page as CMake configured it, with the facts that
// the code holds filled in from their homes (manual_page_facts.h).
//   write_manual_page CONFIGURED_PAGE PAGE

#include "command_line.h"
#include "manual_page_facts.h"
#include "picture_set_names.h"
#include "worksheet_layout.h"
#include "worksheet_sheets.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// A worksheet's margins as one width, which is how the page says them.
static_assert(raz::kPdfMarginsMm.left() == raz::kPdfMarginsMm.top() &&
                  raz::kPdfMarginsMm.left() == raz::kPdfMarginsMm.right() &&
                  raz::kPdfMarginsMm.left() == raz::kPdfMarginsMm.bottom(),
              "the manual page names one margin for all four sides");

// The pages of a class set of 30 puzzles as the worksheets lay it out.
int pages_of_30(raz::TAnswers answers)
{
    constexpr uint32_t kSeed = 1;
    return static_cast<int>(raz::class_set_sheets(kSeed, 30, 1, 1, raz::kSymbolSetBases[0], answers).size());
}

raz::TManualPageFacts program_facts()
{
    raz::TManualPageFacts facts;
    for (const std::string_view name : raz::kPictureSetNames)
        facts.picture_set_names.emplace_back(name);
    facts.max_worksheet_puzzles = raz::kMaxWorksheetPuzzles;
    facts.answer_key_entries = raz::kAnswerKeyEntries;
    facts.worksheet_margin_mm = raz::kPdfMarginsMm.left();
    facts.largest_seed = raz::kLargestSeed;
    facts.operand_digit_choices = raz::operand_digit_choices().toStdString();
    facts.pages_of_30_with_answer_key = pages_of_30(raz::TAnswers::answer_key);
    facts.pages_of_30_with_solutions = pages_of_30(raz::TAnswers::solution_pages);
    return facts;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: write_manual_page CONFIGURED_PAGE PAGE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream configured;
    configured << in.rdbuf();
    if (!in) {
        std::cerr << "write_manual_page: cannot read " << argv[1] << '\n';
        return 1;
    }
    const raz::TFilledPage page = raz::fill_manual_page(configured.str(), program_facts());
    if (!page.error.empty()) {
        std::cerr << "write_manual_page: " << argv[1] << ", " << page.error << '\n';
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << page.text;
    out.close();
    if (!out) {
        std::cerr << "write_manual_page: cannot write " << argv[2] << '\n';
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
