/*
 * Feeds argument lists to read_command_line and compares the command that comes back: its action,
 * its text, the optional seed and the worksheet settings. A refusal is an ordinary result whose
 * text holds the reason, so a test can go on after it. The tests share no changing state and may
 * run in any order. Most expected limits and lists are built from the program's own constants,
 * while the German wording is spelled out here and has to change together with the parser's
 * messages.
 */
#include "command_line.h"

#include "generator.h"
#include "picture_set_names.h"
#include "version.h"

#include <gtest/gtest.h>

namespace {

using raz::TAnswers;
using raz::TCommandLine;
using TAction = TCommandLine::TAction;

// The largest seed as decimal text, 4294967295, for building arguments and expected messages; the
// number itself is written raz::kLargestSeed below.
const QString kLargestSeed = QString::number(raz::kLargestSeed);

// The list is taken by value, so the name can be put in front without touching the caller's
// arguments.
TCommandLine read(QStringList arguments)
{
    // As in argv, the first entry is the program's name, so the options under test begin at the
    // second.
    arguments.prepend(QStringLiteral("razuraviziv"));
    return raz::read_command_line(arguments);
}

// Without --seed the optional stays empty, which keeps "no seed given" apart from the valid seed
// 0.
TEST(CommandLine, NoArgumentsPlayWithTheTimeOfDay)
{
    const TCommandLine command = read({});
    EXPECT_EQ(command.action, TAction::play);
    EXPECT_FALSE(command.seed.has_value());
}

// Tries both ends of the range and three spellings: a separate value, a value joined with "=", and
// the long name after a single dash. Leading zeros don't make a number octal: 0042 is 42, not 34.
TEST(CommandLine, SeedIsTakenOverItsWholeRange)
{
    EXPECT_EQ(read({QStringLiteral("--seed"), QStringLiteral("0")}).seed, 0u);
    EXPECT_EQ(read({QStringLiteral("--seed=") + kLargestSeed}).seed, raz::kLargestSeed);
    const TCommandLine command = read({QStringLiteral("-seed"), QStringLiteral("0042")});
    EXPECT_EQ(command.action, TAction::play);
    EXPECT_EQ(command.seed, 42u);
}

TEST(CommandLine, SeedThatIsNoWholeNumberInRangeIsRefused)
{
    // Widened to 64 bits before adding, since the sum would wrap to 0 in 32 bits. The result is
    // 4294967296, and with a 0 appended 42949672960; cut to 32 bits both would be 0, so a parser
    // that truncates would show up here as taking a seed.
    const QString past = QString::number(uint64_t{raz::kLargestSeed} + 1);
    for (const QString& value : {past, past + u'0', QStringLiteral("-1"), QStringLiteral("+5"), QStringLiteral("0x10"),
                                 QStringLiteral("12a"), QStringLiteral(" 5"), QStringLiteral("1.5"), QString()}) {
        // The joined form ties the value to --seed, so that -1 cannot be read as an option of its
        // own.
        const TCommandLine command = read({QStringLiteral("--seed=") + value});
        EXPECT_EQ(command.action, TAction::refuse) << value.toStdString();
        // The message must quote the value just as it was typed, the leading space and the empty
        // value included.
        EXPECT_TRUE(command.text.contains(QStringLiteral("--seed erwartet eine ganze Zahl von 0 bis ") + kLargestSeed +
                                          QStringLiteral(", nicht „") + value + QStringLiteral("“")))
            << command.text.toStdString();
    }
}

TEST(CommandLine, SeedWithoutValueIsRefused)
{
    // A missing value has its own message, unlike the empty one after "--seed=", which is refused
    // as no whole number.
    const TCommandLine command = read({QStringLiteral("--seed")});
    EXPECT_EQ(command.action, TAction::refuse);
    EXPECT_TRUE(command.text.contains(QStringLiteral("nach --seed fehlt die Zahl"))) << command.text.toStdString();
}

TEST(CommandLine, UnknownOptionIsRefusedByName)
{
    const TCommandLine long_option = read({QStringLiteral("--fullscreen")});
    EXPECT_EQ(long_option.action, TAction::refuse);
    // The line break right after the name makes sure that the option is named in full and that
    // nothing follows it on that line.
    EXPECT_TRUE(long_option.text.startsWith(QStringLiteral("razuraviziv: unbekannte Option --fullscreen\n")))
        << long_option.text.toStdString();
    EXPECT_TRUE(long_option.text.endsWith(QStringLiteral("Hilfe: razuraviziv --help\n")));
    EXPECT_TRUE(read({QStringLiteral("-x")}).text.contains(QStringLiteral("unbekannte Option -x\n")));
}

TEST(CommandLine, ArgumentThatIsNoOptionIsRefused)
{
    const TCommandLine command = read({QStringLiteral("puzzle.txt")});
    EXPECT_EQ(command.action, TAction::refuse);
    EXPECT_TRUE(command.text.contains(QStringLiteral("unerwartetes Argument „puzzle.txt“")));
}

TEST(CommandLine, ValueForAnOptionWithoutOneIsRefused)
{
    // A stray value turns the whole command into a refusal; the version is not shown with the
    // value ignored.
    const TCommandLine command = read({QStringLiteral("--version=2")});
    EXPECT_EQ(command.action, TAction::refuse);
    EXPECT_TRUE(command.text.contains(QStringLiteral("die Option --version nimmt keinen Wert an")));
}

TEST(CommandLine, VersionIsNameAndProjectVersion)
{
    for (const char* option : {"--version", "-v"}) {
        const TCommandLine command = read({QString::fromLatin1(option)});
        EXPECT_EQ(command.action, TAction::show_version);
        EXPECT_EQ(command.text, QStringLiteral("Razuraviziv ") + QString::fromLatin1(raz::kVersion) + u'\n');
    }
}

TEST(CommandLine, HelpTellsEveryOptionAndTheSeedRange)
{
    for (const char* option : {"--help", "-h"}) {
        const TCommandLine command = read({QString::fromLatin1(option)});
        EXPECT_EQ(command.action, TAction::show_help);
        // Only the beginnings of the option entries are looked for, so their descriptions can be
        // reworded freely.
        for (const char* text : {"Aufruf: razuraviziv", "-h, --help", "-v, --version", "--seed N", "--solutions",
                                 "--answer-key", "8 Aufgaben je Seite"})
            EXPECT_TRUE(command.text.contains(QString::fromUtf8(text))) << text;
        // These lines are filled in from the constants that bound the values, so a changed limit
        // must show up in the help as well.
        for (const QString& line : {
                 QStringLiteral("ganze Zahl von 0 bis %1. Gleicher Startwert").arg(kLargestSeed),
                 QStringLiteral("--count N       so viele Aufgaben, eine je Seite: 1 bis %1 (sonst 1)\n")
                     .arg(raz::kMaxWorksheetPuzzles),
                 QStringLiteral("--digits A+B    Ziffern der Operatoren: %1 (sonst 1+1)\n").arg(raz::operand_digit_choices()),
             })
            EXPECT_TRUE(command.text.contains(line)) << line.toStdString() << " in\n" << command.text.toStdString();
    }
}

TEST(CommandLine, QtsOwnOptionsAreLeftToTheApplication)
{
    // The values of Qt's options have to be skipped along with them: offscreen or x1 left over
    // would be refused as an unexpected argument. -reverse takes no value, so --seed after it must
    // still be read as an option.
    const TCommandLine command =
        read({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-session"), QStringLiteral("x1"),
              QStringLiteral("-reverse"), QStringLiteral("--seed"), QStringLiteral("7")});
    EXPECT_EQ(command.action, TAction::play);
    EXPECT_EQ(command.seed, 7u);
}

}  // namespace

namespace {

TEST(CommandLine, WorksheetTakesItsSettingsWithDefaults)
{
    const TCommandLine plain = read({QStringLiteral("--worksheet"), QStringLiteral("blatt.pdf")});
    EXPECT_EQ(plain.action, TAction::write_worksheet);
    EXPECT_EQ(plain.worksheet.file, QStringLiteral("blatt.pdf"));
    EXPECT_EQ(plain.worksheet.count, 1);
    EXPECT_EQ(plain.worksheet.operand_digits_1, 1);
    EXPECT_EQ(plain.worksheet.operand_digits_2, 1);
    EXPECT_EQ(plain.worksheet.set_index, 0);
    EXPECT_EQ(plain.worksheet.answers, TAnswers::none);
    EXPECT_FALSE(plain.seed.has_value());

    // Each row gives the arguments and the four settings expected from them; what a row leaves out
    // must come back as its default. Names match without regard to case, and a full name wins even
    // where another begins with it: "symbole" is set 1, "Symbole 2" is set 2.
    const struct {
        QStringList arguments;
        int count, digits_1, digits_2, set;
    } cases[] = {
        {{"--count", "1000", "--digits", "2+1"}, 1000, 2, 1, 0},
        {{"--count=7", "--digits=1+2", "--set", "3"}, 7, 1, 2, 3},
        {{"--set", "Symbole 2"}, 1, 1, 1, 2},
        {{"--set", "symbole"}, 1, 1, 1, 1},
        {{"--set=ESSEN UND TRINKEN", "--digits", "2+2"}, 1, 2, 2, 0},
    };
    for (const auto& c : cases) {
        const TCommandLine command = read(QStringList{QStringLiteral("--worksheet=x.pdf")} + c.arguments);
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        // A refusal ends the test here with its reason, as the settings compared below would mean
        // nothing.
        ASSERT_EQ(command.action, TAction::write_worksheet) << command.text.toStdString();
        EXPECT_EQ(command.worksheet.count, c.count);
        EXPECT_EQ(command.worksheet.operand_digits_1, c.digits_1);
        EXPECT_EQ(command.worksheet.operand_digits_2, c.digits_2);
        EXPECT_EQ(command.worksheet.set_index, c.set);
    }
    // The seed is kept beside the worksheet settings, not in them, and is read the same way with
    // or without a worksheet.
    const TCommandLine full = read({QStringLiteral("--worksheet"), QStringLiteral("a.pdf"), QStringLiteral("--seed"),
                                    QStringLiteral("9"), QStringLiteral("--solutions")});
    EXPECT_EQ(full.seed, 9u);
    EXPECT_EQ(full.worksheet.answers, TAnswers::solution_pages);
    const TCommandLine key = read({QStringLiteral("--worksheet=a.pdf"), QStringLiteral("--answer-key")});
    EXPECT_EQ(key.worksheet.answers, TAnswers::answer_key);
}

// Each picture set of the table is taken by its number and by its name, and the help names
// them all; the number after the last is refused with the range.
TEST(CommandLine, SetTakesEachPictureSetOfTheTableByNumberOrName)
{
    const QString help = read({QStringLiteral("--help")}).text;
    // Sets count from 0, so with four sets the last is 3 and the refused number further down is 4.
    const QString last = QString::number(raz::kPictureSetCount - 1);
    EXPECT_TRUE(help.contains(QStringLiteral("Bildersatz 0 bis ") + last + QStringLiteral(" oder sein Name:")));
    for (int set = 0; set < raz::kPictureSetCount; ++set) {
        const std::string_view name = raz::kPictureSetNames[static_cast<std::size_t>(set)];
        // Converted with its explicit length, because a string_view need not end in a null
        // character.
        const QString spelt = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        EXPECT_TRUE(help.contains(u'"' + spelt + u'"')) << name;
        for (const QString& value : {QString::number(set), spelt}) {
            const TCommandLine command = read({QStringLiteral("--worksheet=x.pdf"), QStringLiteral("--set"), value});
            EXPECT_EQ(command.worksheet.set_index, set) << value.toStdString();
        }
    }
    const TCommandLine past = read({QStringLiteral("--worksheet=x.pdf"), QStringLiteral("--set"),
                                    QString::number(raz::kPictureSetCount)});
    EXPECT_EQ(past.action, TAction::refuse);
    EXPECT_TRUE(past.text.contains(QStringLiteral("--set erwartet 0 bis ") + last + QStringLiteral(" oder den Namen")))
        << past.text.toStdString();
}

// The choices that the help, the refusal and the manual page list are the ones the parser
// takes: every pair of digit counts within the game's range and a count beyond either end.
TEST(CommandLine, DigitsTakeExactlyTheListedChoices)
{
    const QString choices = raz::operand_digit_choices();
    QStringList listed = choices.split(QStringLiteral(", "));
    // The last piece still holds two choices joined by " oder ". It is taken off, split and put
    // back as two, so "1+2 oder 2+1" becomes 1+2 and 2+1.
    listed.append(listed.takeLast().split(QStringLiteral(" oder ")));
    QStringList taken;
    // Starts one below the range and ends one above it: for counts of 1 to 2, each operand runs
    // from 0 to 3, which makes 16 pairs.
    for (int first = raz::kFewestOperandDigits - 1; first <= raz::kMostOperandDigits + 1; ++first) {
        for (int second = raz::kFewestOperandDigits - 1; second <= raz::kMostOperandDigits + 1; ++second) {
            const QString value = QStringLiteral("%1+%2").arg(first).arg(second);
            const TCommandLine command = read({QStringLiteral("--worksheet=x.pdf"), QStringLiteral("--digits"), value});
            if (command.action == TAction::write_worksheet) {
                taken << value;
                EXPECT_EQ(command.worksheet.operand_digits_1, first);
                EXPECT_EQ(command.worksheet.operand_digits_2, second);
            } else {
                // Compares the first line alone, since more text may follow the reason. Both
                // places are filled by one arg call, so inserted text is not searched for further
                // places.
                EXPECT_EQ(command.text.section(u'\n', 0, 0),
                          QStringLiteral("razuraviziv: --digits erwartet %1, nicht „%2“").arg(choices, value));
            }
        }
    }
    // Lists compare in order, so the choices must be listed with the first operand's count
    // changing slowest, without gaps or repeats.
    EXPECT_EQ(listed, taken) << choices.toStdString();
}

TEST(CommandLine, WorksheetValuesOutOfRangeAreRefusedWithTheirReason)
{
    // The limit 1000 is written out here and in the accepted cases above, so both need changing if
    // kMaxWorksheetPuzzles does. --count right after --worksheet is not taken for a file name. The
    // two answer options exclude each other in either order, wherever --worksheet stands.
    const struct {
        QStringList arguments;
        const char* reason;
    } cases[] = {
        {{"--worksheet=x.pdf", "--count", "0"}, "--count erwartet eine ganze Zahl von 1 bis 1000"},
        {{"--worksheet=x.pdf", "--count", "1001"}, "--count erwartet eine ganze Zahl von 1 bis 1000"},
        {{"--worksheet=x.pdf", "--count", "+5"}, "--count erwartet"},
        {{"--worksheet=x.pdf", "--digits", "1+1+1"}, "--digits erwartet"},
        {{"--worksheet=x.pdf", "--digits", "1"}, "--digits erwartet"},
        {{"--worksheet=x.pdf", "--set", "Comic"}, "--set erwartet"},  // a name only begun
        {{"--worksheet"}, "nach --worksheet fehlt der Name der Datei"},
        {{"--worksheet", "--count", "3"}, "nach --worksheet fehlt der Name der Datei"},
        {{"--worksheet=x.pdf", "--count"}, "nach --count fehlt der Wert"},
        {{"--solutions"}, "--solutions gilt nur zusammen mit --worksheet"},
        {{"--answer-key"}, "--answer-key gilt nur zusammen mit --worksheet"},
        {{"--worksheet=x.pdf", "--answer-key", "--solutions"}, "--solutions und --answer-key schließen einander aus"},
        {{"--solutions", "--worksheet=x.pdf", "--answer-key"}, "--solutions und --answer-key schließen einander aus"},
        {{"--set", "1"}, "--set gilt nur zusammen mit --worksheet"},
    };
    for (const auto& c : cases) {
        const TCommandLine command = read(c.arguments);
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(command.action, TAction::refuse);
        // The reasons contain umlauts and ß, so they are decoded as UTF-8 before the search.
        EXPECT_TRUE(command.text.contains(QString::fromUtf8(c.reason))) << command.text.toStdString();
    }
}

}  // namespace
