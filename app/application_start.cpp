#include "application_start.h"

#include "console.h"

#include <QByteArray>
#include <QStringList>

#include <cstdlib>

namespace raz {
namespace {

// What the platform said while it started; told only when it fails.
QStringList& start_up_messages()
{
    static QStringList messages;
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
        start_up_messages().append(message);
        return;
    }
    // The toolkit aborts after a fatal message; the program ends here instead, plainly.
    QString text = no_display_text();
    for (const QString& detail : start_up_messages())
        text += QStringLiteral("  %1\n").arg(detail);
    write_console(TConsoleStream::error, text.toStdString());
    std::_Exit(kExitNoDisplay);
}

}  // namespace

std::unique_ptr<QApplication> start_application(int& argc, char** argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(while_starting);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    // Started after all: what the platform said goes where it would have gone.
    for (const QString& message : std::as_const(start_up_messages()))
        qWarning().noquote() << message;
    start_up_messages().clear();
    return application;
}

}  // namespace raz
