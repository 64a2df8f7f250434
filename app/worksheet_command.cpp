#include "worksheet_command.h"

#include "console.h"
#include "picture_renderer.h"
#include "picture_sets.h"
#include "worksheet.h"
#include "worksheet_file.h"
#include "worksheet_layout.h"

#include <QGuiApplication>
#include <QHashFunctions>

namespace raz {
namespace {

int refuse_to_write(const QString& text)
{
    write_console(TConsoleStream::error, QStringLiteral("razuraviziv: %1\n").arg(text).toStdString());
    return kExitCannotWrite;
}

}  // namespace

int write_worksheet_command(const TWorksheetRequest& request, uint32_t seed, int& argc, char** argv)
{
    // The PDF writer orders its fonts by hash: a fixed seed makes the same worksheet the same
    // file, but for its date.
    QHashSeed::setDeterministicGlobalSeed();
#ifndef Q_OS_WIN
    // Fonts and painting need the application object, but no window system. (Windows always
    // has its desktop, and its own platform knows the system's fonts.)
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QGuiApplication app(argc, argv);

    const auto set = static_cast<std::size_t>(request.set_index);
    const std::vector<TSheetPage> pages = class_set_sheets(seed, request.count, request.operand_digits_1,
                                                           request.operand_digits_2, kSymbolSetBases[set], request.answers);

    const bool terminal = console_is_terminal(TConsoleStream::error) && pages.size() > 1;
    const TProgress progress = [terminal](int done, int total) {
        if (terminal)
            write_console(TConsoleStream::error,
                          QStringLiteral("\rArbeitsblatt: Seite %1 von %2").arg(done).arg(total).toStdString() +
                              (done == total ? "\n" : ""));
    };

    TWorksheetFile file(request.file);
    if (!file.open())
        return refuse_to_write(file.failure());
    try {
        if (!write_worksheet_pdf(file.device(), pages, worksheet_paper(), progress))
            return refuse_to_write(file.failure());
    } catch (const TPictureError& e) {
        return refuse_to_write(cannot_write(request.file, QString::fromStdString(e.what())));
    }
    if (!file.commit())
        return refuse_to_write(file.failure());
    const QString puzzles_text =
        request.count == 1 ? QStringLiteral("1 Aufgabe") : QStringLiteral("%1 Aufgaben").arg(request.count);
    const QString pages_text =
        pages.size() == 1 ? QStringLiteral("1 Seite") : QStringLiteral("%1 Seiten").arg(pages.size());
    write_console(TConsoleStream::output,
                  QStringLiteral("%1: %2 auf %3\n").arg(request.file, puzzles_text, pages_text).toStdString());
    return 0;
}

}  // namespace raz
