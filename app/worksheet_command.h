#pragma once

#include "command_line.h"

#include <cstdint>

namespace raz {

// Exit status when the worksheet cannot be written.
inline constexpr int kExitCannotWrite = 1;

// Writes the worksheet that --worksheet asks for, without a window and without a display,
// whole or not at all: an existing file is replaced only once the new one is complete. On a
// terminal, a long run shows its progress. Returns the program's exit status.
int write_worksheet_command(const TWorksheetRequest& request, uint32_t seed, int& argc, char** argv);

}  // namespace raz
