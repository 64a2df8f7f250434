#include "command_line.h"

#include "version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <limits>

namespace raz {

namespace {

const QString kHelpHint = QStringLiteral("Hilfe: razuraviziv --help\n");

// Qt's own options, which the application object reads later (a session manager restarts the
// program with -session, for instance): accepted, and not shown in the help.
const char* const kQtOptionsWithValue[] = {"platform", "platformtheme", "platformpluginpath", "plugin", "style",
                                           "stylesheet", "session", "display", "qwindowgeometry", "qwindowtitle"};
const char* const kQtFlags[] = {"reverse", "nograb", "dograb"};

QString help_text()
{
    return QStringLiteral(
        "Aufruf: razuraviziv [Optionen]\n"
        "\n"
        "Razuraviziv, ein Rätselspiel: zehn Rechenaufgaben a + b = c oder a - b = c, in denen\n"
        "jede Ziffer als Bild gezeichnet ist. Im Lösungsfeld rechts wird für jedes Bild die\n"
        "Ziffer gesucht, für die es steht.\n"
        "\n"
        "Optionen:\n"
        "  -h, --help      diese Hilfe zeigen und beenden\n"
        "  -v, --version   die Version zeigen und beenden\n"
        "  --seed N        die Zufallszahlen mit N starten statt mit der Uhrzeit; N ist eine\n"
        "                  ganze Zahl von 0 bis 4294967295. Gleicher Startwert und gleiche\n"
        "                  Ziffernzahl der Operatoren ergeben dieselben Aufgaben.\n"
        "\n"
        "Tasten: Eingabetaste neue Aufgabe, Esc Ende. Im Lösungsfeld wählt die linke Maustaste\n"
        "eine Ziffer, die rechte streicht sie, \"?\" verrät die Ziffer einer Zeile.\n"
        "\n"
        "Rückgabewert: 0 nach dem Ende des Spiels, 1 wenn sich keine Anzeige öffnen ließ,\n"
        "2 bei einer fehlerhaften Befehlszeile.\n");
}

TCommandLine refuse(const QString& reason)
{
    return {TCommandLine::TAction::refuse, std::nullopt, QStringLiteral("razuraviziv: ") + reason + u'\n' + kHelpHint};
}

QString dashed(const QString& option_name)
{
    return (option_name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + option_name;
}

// A whole number of 0 to 4294967295 in decimal digits, without sign or blanks.
std::optional<uint32_t> seed_from(const QString& text)
{
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    uint64_t value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c.unicode() - u'0');
    }
    if (value > std::numeric_limits<uint32_t>::max())
        return std::nullopt;
    return static_cast<uint32_t>(value);
}

// The reason QCommandLineParser refused the arguments, in German.
QString parse_error(const QCommandLineParser& parser, const QStringList& arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("unbekannte Option %1").arg(dashed(unknown.constFirst()));
    // Only --seed takes a value; the other error is a value given to an option without one.
    const QString last = arguments.constLast();
    if (last == u"--seed" || last == u"-seed")
        return QStringLiteral("nach --seed fehlt die Zahl");
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(u'-') && argument.contains(u'='))
            return QStringLiteral("die Option %1 nimmt keinen Wert an").arg(argument.section(u'=', 0, 0));
    }
    return QStringLiteral("fehlerhafte Befehlszeile");
}

}  // namespace

TCommandLine read_command_line(const QStringList& arguments)
{
    QCommandLineParser parser;
    // One dash or two: -seed is --seed, and Qt's own options keep their usual form -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("N"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(seed);
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QStringList all = arguments.isEmpty() ? QStringList{QStringLiteral("razuraviziv")} : arguments;
    if (!parser.parse(all))
        return refuse(parse_error(parser, all));
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("unerwartetes Argument „%1“").arg(parser.positionalArguments().constFirst()));

    TCommandLine command;
    for (const QString& value : parser.values(seed)) {
        command.seed = seed_from(value);
        if (!command.seed)
            return refuse(
                QStringLiteral("--seed erwartet eine ganze Zahl von 0 bis 4294967295, nicht „%1“").arg(value));
    }
    if (parser.isSet(help)) {
        command.action = TCommandLine::TAction::show_help;
        command.text = help_text();
    } else if (parser.isSet(version)) {
        command.action = TCommandLine::TAction::show_version;
        command.text = QStringLiteral("%1 %2\n").arg(QString::fromLatin1(kDisplayName), QString::fromLatin1(kVersion));
    }
    return command;
}

}  // namespace raz
