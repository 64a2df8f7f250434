#include "application_start.h"

#include "console.h"

#ifdef RAZ_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <QAccessible>
#include <QByteArray>
#include <QString>
#include <QTranslator>

#include <cstdlib>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace raz {
namespace {

// What the platform said while it started, with its kind; held back until it is known
// whether the start failed.
std::vector<std::pair<QtMsgType, QString>>& start_up_messages()
{
    static std::vector<std::pair<QtMsgType, QString>> messages;
    return messages;
}

QString no_display_text()
{
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    QString where;
    if (!display.isEmpty())
        where = QStringLiteral(" (DISPLAY=%1)").arg(QString::fromLocal8Bit(display));
    else if (!wayland.isEmpty())
        where = QStringLiteral(" (WAYLAND_DISPLAY=%1)").arg(QString::fromLocal8Bit(wayland));
    else
        where = QStringLiteral(" (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)");
    return QStringLiteral("razuraviziv: Es ließ sich keine Anzeige öffnen%1.\n"
                          "Das Spiel braucht eine grafische Oberfläche.\n")
        .arg(where);
}

void while_starting(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        start_up_messages().emplace_back(type, message);
        return;
    }
    // The toolkit aborts after a fatal message; the program ends here instead, plainly.
    QString text = no_display_text();
    for (const auto& message : start_up_messages())
        text += QStringLiteral("  %1\n").arg(message.second);
    write_console(TConsoleStream::error, text.toStdString());
    std::_Exit(kExitNoDisplay);
}

// The window's first widget waits for the bridge to screen readers, which asks the session bus
// whether one listens, and its first text waits for fontconfig to read its configuration and
// font cache. The first is waiting, the second work for a processor: side by side they take
// about as long as the longer of them.
void prepare_text_and_screen_readers()
{
#ifdef RAZ_HAVE_FONTCONFIG
    std::thread fonts;
    try {
        fonts = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        FcInit();  // no second thread to be had: one after the other, then
    }
    (void)QAccessible::isActive();
    if (fonts.joinable())
        fonts.join();
#endif
}

// Qt's own dialogs (a file to save, printing, the question before a file is replaced) and the
// names of keys in menus speak German as the game does, whatever the system's language: Qt's
// German translation is built into the program, not looked for on the system. Read where it
// lies in the program's memory, it takes about 20 µs.
void speak_german_in_qt_dialogs(QApplication& application)
{
    auto* german = new QTranslator(&application);
    if (german->load(QStringLiteral(":/qt-translations/qtbase_de.qm")))
        QCoreApplication::installTranslator(german);
    else
        delete german;
}

}  // namespace

std::unique_ptr<QApplication> start_application(int& argc, char** argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(while_starting);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    // Started after all: what the platform said goes where it would have gone.
    for (const auto& [type, message] : std::as_const(start_up_messages()))
        qt_message_output(type, QMessageLogContext(), message);
    start_up_messages().clear();
    speak_german_in_qt_dialogs(*application);
    prepare_text_and_screen_readers();
    return application;
}

}  // namespace raz
