#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace raz {

// Exit status of a command line that the program refuses.
inline constexpr int kExitUsage = 2;

// What the command line asks of the program.
struct TCommandLine {
    enum class TAction { play, show_help, show_version, refuse };

    TAction action = TAction::play;
    // play: the seed of the random numbers given with --seed; nothing means the time of day.
    std::optional<uint32_t> seed;
    // show_help and show_version: the text for standard output; refuse: the German message
    // for standard error. Ends with a line break.
    QString text;
};

// Reads the program's arguments, the first being the program's own name. Needs no application
// object and prints nothing, so it runs before any window system is touched.
TCommandLine read_command_line(const QStringList& arguments);

}  // namespace raz
