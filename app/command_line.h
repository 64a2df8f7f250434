#pragma once

#include "seeded_random.h"
#include "worksheet_sheets.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace raz {

// Exit status of a command line that the program refuses.
inline constexpr int kExitUsage = 2;

// The largest number of puzzles of one worksheet.
inline constexpr int kMaxWorksheetPuzzles = 1000;

// A worksheet asked for with --worksheet: puzzles written as PDF, without a window.
struct TWorksheetRequest {
    QString file;
    int count = 1;
    int operand_digits_1 = 1;
    int operand_digits_2 = 1;
    int set_index = 0;  // as the items of the picture-set group
    TAnswers answers = TAnswers::none;  // --solutions or --answer-key
};

// What the command line asks of the program.
struct TCommandLine {
    enum class TAction { play, write_worksheet, show_help, show_version, refuse };

    TAction action = TAction::play;
    // play and write_worksheet: the seed of the random numbers given with --seed; nothing
    // means the time of day.
    std::optional<TSeed> seed;
    TWorksheetRequest worksheet;
    // show_help and show_version: the text for standard output; refuse: the German message
    // for standard error. Ends with a line break.
    QString text;
};

// The values that --digits takes, from the operands' fewest to most digits, as the help and
// the manual page list them: "1+1, 1+2, 2+1 oder 2+2".
QString operand_digit_choices();

// Reads the program's arguments, the first being the program's own name. Needs no application
// object and prints nothing, so it runs before any window system is touched.
TCommandLine read_command_line(const QStringList& arguments);

}  // namespace raz
