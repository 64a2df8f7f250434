#include "application_start.h"
#include "command_line.h"
#include "console.h"
#include "fzizode.h"
#include "scaled_window_host.h"
#include "screen_fit.h"
#include "seeded_random.h"
#include "steady_time_source.h"
#include "version.h"
#include "worksheet_command.h"

#include <QApplication>
#include <QTime>

namespace {

// Seeded once from the time of day, so that every run deals other puzzles, unless the command
// line gives the seed.
uint32_t seed_of(const raz::TCommandLine& command)
{
    return command.seed.value_or(static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
}

}  // namespace

int main(int argc, char* argv[])
{
    // The command line is read before the application object exists, so that --help and
    // --version work where there is no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const raz::TCommandLine command = raz::read_command_line(arguments);
    switch (command.action) {
    case raz::TCommandLine::TAction::show_help:
    case raz::TCommandLine::TAction::show_version:
        raz::write_console(raz::TConsoleStream::output, command.text.toStdString());
        return 0;
    case raz::TCommandLine::TAction::refuse:
        raz::write_console(raz::TConsoleStream::error, command.text.toStdString());
        return raz::kExitUsage;
    case raz::TCommandLine::TAction::write_worksheet:
        return raz::write_worksheet_command(command.worksheet, seed_of(command), argc, argv);
    case raz::TCommandLine::TAction::play:
        break;
    }

    const std::unique_ptr<QApplication> app = raz::start_application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(raz::kDisplayName));
    QApplication::setApplicationDisplayName(QString::fromLatin1(raz::kDisplayName));
    QApplication::setApplicationVersion(QString::fromLatin1(raz::kVersion));
    // Lets the desktop match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(raz::kAppId));

    raz::fit_screens_to_window(raz::kWindowClientSize);

    const uint32_t seed = seed_of(command);
    raz::TSeededRandom random(seed);
    TSteadyTimeSource time;
    Tfzizode fzizode(random, time, seed);
    const std::unique_ptr<TScaledWindowHost> host = show_fitted(fzizode);
    return QApplication::exec();
}
