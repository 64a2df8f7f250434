/*
 * Turns the program's arguments into one TCommandLine: an action, the text to print for it, a seed
 * and the details of a worksheet. Nothing is printed and the program is not ended here; a faulty
 * argument becomes a command with the action refuse and a German reason. Qt's parser splits the
 * arguments, and small helpers then check the values more strictly than Qt's conversions do.
 * Limits, set names and digit choices in the help and the refusals are built from the same
 * constants as the checks, so the texts follow when a limit changes.
 */
#include "command_line.h"

#include "generator.h"
#include "picture_set_names.h"
#include "version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <algorithm>
#include <string_view>

namespace raz {

namespace {

const QString kHelpHint = QStringLiteral("Hilfe: razuraviziv --help\n");

// Qt's own options, which the application object reads later (a session manager restarts the
// program with -session, for instance): accepted, and not shown in the help.
const char* const kQtOptionsWithValue[] = {"platform", "platformtheme", "platformpluginpath", "plugin", "style",
                                           "stylesheet", "session", "display", "qwindowgeometry", "qwindowtitle"};
// Kept apart from the options above because the parser must know which names take the next
// argument as their value.
const char* const kQtFlags[] = {"reverse", "nograb", "dograb"};

// A string_view need not end in a null character, so its length is passed along.
QString set_name(std::size_t index)
{
    const std::string_view name = kPictureSetNames[index];
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The help's line of --set: the sets' numbers and their names from the table, the names
// wrapped within 80 columns under the options' texts.
QString set_help()
{
    // The width of "  --set S" with the blanks after it, so that wrapped lines begin under the
    // text of the first.
    constexpr qsizetype kTextColumn = 18;
    constexpr qsizetype kWidth = 80;
    QString help = QStringLiteral("  --set S         Bildersatz 0 bis %1 oder sein Name:").arg(kPictureSetCount - 1);
    qsizetype line = help.size();
    // Adds an item after a blank, or on a new line if it would pass column 80. With line at 70, an
    // item of 9 characters ends at 70 + 1 + 9 = 80 and stays; one of 10 would end at 81, so it
    // wraps and line becomes 18 + 10 = 28.
    const auto add = [&](const QString& item) {
        const bool wraps = line + 1 + item.size() > kWidth;
        help += wraps ? u'\n' + QString(kTextColumn, u' ') : QStringLiteral(" ");
        help += item;
        line = (wraps ? kTextColumn : line + 1) + item.size();
    };
    // The comma is part of the item, so it counts towards the width and never starts a line.
    for (std::size_t i = 0; i < kPictureSetNames.size(); ++i)
        add(u'"' + set_name(i) + u'"' + (i + 1 < kPictureSetNames.size() ? QStringLiteral(",") : QString()));
    add(QStringLiteral("(sonst 0)"));
    return help + u'\n';
}

QString help_text()
{
    // The placeholders are numbered by the arguments' order below, not by where they stand in the
    // text. %2 has no line break after it because set_help() ends with its own. One arg() call
    // fills them together, so a percent sign inside an inserted text is not taken for a
    // placeholder.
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
        "                  ganze Zahl von 0 bis %4. Gleicher Startwert und gleiche\n"
        "                  Ziffernzahl der Operatoren ergeben dieselben Aufgaben.\n"
        "\n"
        "Arbeitsblätter (ohne Fenster, als PDF):\n"
        "  --worksheet DATEI.pdf  Aufgaben als Arbeitsblatt in DATEI.pdf schreiben\n"
        "  --count N       so viele Aufgaben, eine je Seite: 1 bis %1 (sonst 1)\n"
        "  --digits A+B    Ziffern der Operatoren: %5 (sonst 1+1)\n"
        "%2"
        "  --solutions     nach den Aufgaben je eine Lösungsseite\n"
        "  --answer-key    nach den Aufgaben ein Lösungsschlüssel: die Bilder jeder Aufgabe\n"
        "                  mit ihren Ziffern, %3 Aufgaben je Seite (nicht mit --solutions)\n"
        "\n"
        "Tasten: Eingabetaste neue Aufgabe, Esc Ende. Im Lösungsfeld wählt die linke Maustaste\n"
        "eine Ziffer, die rechte streicht sie, \"?\" verrät die Ziffer einer Zeile.\n"
        "\n"
        "Rückgabewert: 0 nach dem Ende des Spiels oder dem Schreiben des Arbeitsblatts,\n"
        "1 wenn sich keine Anzeige öffnen oder die Datei nicht schreiben ließ,\n"
        "2 bei einer fehlerhaften Befehlszeile.\n")
        .arg(QString::number(kMaxWorksheetPuzzles), set_help(), QString::number(kAnswerKeyEntries),
             QString::number(kLargestSeed), operand_digit_choices());
}

// Starts from a new command, so a seed or worksheet details read before the fault are not handed
// on.
TCommandLine refuse(const QString& reason)
{
    TCommandLine command;
    command.action = TCommandLine::TAction::refuse;
    command.text = QStringLiteral("razuraviziv: ") + reason + u'\n' + kHelpHint;
    return command;
}

// Gives a name the form used in messages: "h" becomes "-h", "count" becomes "--count".
QString dashed(const QString& option_name)
{
    return (option_name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + option_name;
}

// A whole number of 0 to kLargestSeed in decimal digits, without sign or blanks, and with no
// more digits than kLargestSeed has, however small.
std::optional<TSeed> seed_from(const QString& text)
{
    // The length limit also bounds the sum below: with no more digits than kLargestSeed has, value
    // stays under ten times kLargestSeed before the final comparison.
    if (text.isEmpty() || text.size() > QString::number(kLargestSeed).size())
        return std::nullopt;
    uint64_t value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // "42" goes from 0 to 4 and then to 4 * 10 + 2 = 42.
        value = value * 10 + static_cast<uint64_t>(c.unicode() - u'0');
    }
    if (value > kLargestSeed)
        return std::nullopt;
    return static_cast<TSeed>(value);
}

// A whole number of lo to hi in decimal digits.
std::optional<int> whole_number(const QString& text, int lo, int hi)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // toInt() accepts a sign and surrounding blanks, so "+3" would pass without this test. Leading
    // zeros are allowed: "007" is 7. A number too large for int is caught by ok.
    const bool digits_only = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    if (!ok || !digits_only || value < lo || value > hi)
        return std::nullopt;
    return value;
}

// The number is tried first, then the names without regard to case. A number outside the range
// falls through to the names and is refused if none matches.
std::optional<int> set_index_from(const QString& text)
{
    if (const std::optional<int> index = whole_number(text, 0, kPictureSetCount - 1))
        return index;
    for (std::size_t i = 0; i < kPictureSetNames.size(); ++i) {
        if (text.compare(set_name(i), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

// The reason QCommandLineParser refused the arguments, in German.
QString parse_error(const QCommandLineParser& parser, const QStringList& arguments)
{
    // The causes are tried in turn: an unknown name, an option left without its value at the end,
    // a value given to a flag. After "--count 5 --digits" the last argument is --digits, so its
    // value is reported as missing. Both dash forms are compared because the parser accepts both.
    // If nothing fits, a general text is given.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("unbekannte Option %1").arg(dashed(unknown.constFirst()));
    // Only --seed takes a value; the other error is a value given to an option without one.
    const QString last = arguments.constLast();
    if (last == u"--seed" || last == u"-seed")
        return QStringLiteral("nach --seed fehlt die Zahl");
    if (last == u"--worksheet" || last == u"-worksheet")
        return QStringLiteral("nach --worksheet fehlt der Name der Datei");
    for (const char* option : {"count", "digits", "set"}) {
        if (last == QStringLiteral("--") + QLatin1String(option) || last == QStringLiteral("-") + QLatin1String(option))
            return QStringLiteral("nach --%1 fehlt der Wert").arg(QLatin1String(option));
    }
    // The program's name is skipped, and only the part before the equals sign is quoted:
    // "--solutions=yes" is reported as --solutions.
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(u'-') && argument.contains(u'='))
            return QStringLiteral("die Option %1 nimmt keinen Wert an").arg(argument.section(u'=', 0, 0));
    }
    return QStringLiteral("fehlerhafte Befehlszeile");
}

}  // namespace

// Lists each pair within the limits and sets the last one off with "oder". Limits of 1 and 2 would
// give "1+1, 1+2, 2+1 oder 2+2"; equal limits leave a single pair, returned without "oder".
QString operand_digit_choices()
{
    QStringList choices;
    for (int first = kFewestOperandDigits; first <= kMostOperandDigits; ++first) {
        for (int second = kFewestOperandDigits; second <= kMostOperandDigits; ++second)
            choices << QStringLiteral("%1+%2").arg(first).arg(second);
    }
    const QString last = choices.takeLast();
    return choices.isEmpty() ? last : choices.join(QStringLiteral(", ")) + QStringLiteral(" oder ") + last;
}

// The checks run in a fixed order and the first fault ends the reading: parser errors, the
// worksheet's file name, stray arguments, the seed, then the worksheet's options. Help and version
// come last. If no option chooses an action, the command keeps its default one.
TCommandLine read_command_line(const QStringList& arguments)
{
    QCommandLineParser parser;
    // One dash or two: -seed is --seed, and Qt's own options keep their usual form -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("N"));
    const QCommandLineOption worksheet(QStringLiteral("worksheet"), QString(), QStringLiteral("file"));
    const QCommandLineOption count(QStringLiteral("count"), QString(), QStringLiteral("N"));
    const QCommandLineOption digits(QStringLiteral("digits"), QString(), QStringLiteral("A+B"));
    const QCommandLineOption set(QStringLiteral("set"), QString(), QStringLiteral("S"));
    const QCommandLineOption solutions(QStringLiteral("solutions"));
    const QCommandLineOption answer_key(QStringLiteral("answer-key"));
    for (const QCommandLineOption& option : {help, version, seed, worksheet, count, digits, set, solutions, answer_key})
        parser.addOption(option);
    // Registering these lets the parser take "xcb" in "-platform xcb" as the option's value;
    // otherwise the option would be unknown and the command refused.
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

    // The parser skips the first entry as the program's name, and parse_error() reads the last
    // one, so the list must not be empty.
    const QStringList all = arguments.isEmpty() ? QStringList{QStringLiteral("razuraviziv")} : arguments;
    // parse() only reports a failure, whereas process() would print a message and end the program
    // itself.
    if (!parser.parse(all))
        return refuse(parse_error(parser, all));
    // An option in the place of the name ("--worksheet --count 3"): the name is missing, and
    // the option's value is left over. ./-x.pdf names such a file.
    if (parser.isSet(worksheet) && (parser.value(worksheet).isEmpty() || parser.value(worksheet).startsWith(u'-')))
        return refuse(QStringLiteral("nach --worksheet fehlt der Name der Datei"));
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("unerwartetes Argument „%1“").arg(parser.positionalArguments().constFirst()));

    TCommandLine command;
    // Each --seed given is checked and the last one counts: "--seed 1 --seed 2" starts with 2, but
    // a faulty one is refused even if a good one follows. For the other options only the last
    // value is read.
    for (const QString& value : parser.values(seed)) {
        command.seed = seed_from(value);
        if (!command.seed)
            return refuse(QStringLiteral("--seed erwartet eine ganze Zahl von 0 bis %1, nicht „%2“")
                              .arg(kLargestSeed)
                              .arg(value));
    }
    if (parser.isSet(worksheet)) {
        TWorksheetRequest& request = command.worksheet;
        request.file = parser.value(worksheet);
        // An option that is not given leaves the request's own default in place.
        if (parser.isSet(count)) {
            const std::optional<int> n = whole_number(parser.value(count), 1, kMaxWorksheetPuzzles);
            if (!n)
                return refuse(QStringLiteral("--count erwartet eine ganze Zahl von 1 bis %1, nicht „%2“")
                                  .arg(kMaxWorksheetPuzzles)
                                  .arg(parser.value(count)));
            request.count = *n;
        }
        if (parser.isSet(digits)) {
            const QString value = parser.value(digits);
            const QStringList parts = value.split(u'+');
            // "2+1" splits into "2" and "1". Text such as "2" or "1+1+1" does not give two parts,
            // so both calls return nothing without touching the list, and the value is refused.
            const auto digit_count = [&](qsizetype part) {
                return parts.size() == 2 ? whole_number(parts[part], kFewestOperandDigits, kMostOperandDigits)
                                         : std::nullopt;
            };
            const std::optional<int> a = digit_count(0);
            const std::optional<int> b = digit_count(1);
            if (!a || !b)
                return refuse(QStringLiteral("--digits erwartet %1, nicht „%2“").arg(operand_digit_choices(), value));
            request.operand_digits_1 = *a;
            request.operand_digits_2 = *b;
        }
        if (parser.isSet(set)) {
            const std::optional<int> index = set_index_from(parser.value(set));
            if (!index)
                return refuse(QStringLiteral("--set erwartet 0 bis %1 oder den Namen eines Bildersatzes, nicht „%2“")
                                  .arg(kPictureSetCount - 1)
                                  .arg(parser.value(set)));
            request.set_index = *index;
        }
        if (parser.isSet(solutions) && parser.isSet(answer_key))
            return refuse(QStringLiteral("--solutions und --answer-key schließen einander aus: entweder je Aufgabe "
                                         "eine Lösungsseite oder ein Lösungsschlüssel für alle"));
        // The two options together were refused just above, so the order of this choice does not
        // matter.
        request.answers = parser.isSet(answer_key) ? TAnswers::answer_key
                          : parser.isSet(solutions) ? TAnswers::solution_pages
                                                    : TAnswers::none;
        command.action = TCommandLine::TAction::write_worksheet;
    } else {
        // These options only shape a worksheet. The first one set, in the order of this list, is
        // named: "--solutions --count 3" complains about --count.
        for (const QCommandLineOption* only : {&count, &digits, &set, &solutions, &answer_key}) {
            if (parser.isSet(*only))
                return refuse(QStringLiteral("%1 gilt nur zusammen mit --worksheet").arg(dashed(only->names().constFirst())));
        }
    }
    // Placed after the checks, so a faulty value is refused even beside --help. Help wins over
    // version, and both win over writing a worksheet, whose details may already be filled in.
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
