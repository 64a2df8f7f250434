#include "command_line.h"

#include "version.h"

#include <gtest/gtest.h>

namespace {

using raz::TCommandLine;
using TAction = TCommandLine::TAction;

TCommandLine read(QStringList arguments)
{
    arguments.prepend(QStringLiteral("razuraviziv"));
    return raz::read_command_line(arguments);
}

TEST(CommandLine, NoArgumentsPlayWithTheTimeOfDay)
{
    const TCommandLine command = read({});
    EXPECT_EQ(command.action, TAction::play);
    EXPECT_FALSE(command.seed.has_value());
}

TEST(CommandLine, SeedIsTakenOverItsWholeRange)
{
    EXPECT_EQ(read({QStringLiteral("--seed"), QStringLiteral("0")}).seed, 0u);
    EXPECT_EQ(read({QStringLiteral("--seed=4294967295")}).seed, 4294967295u);
    const TCommandLine command = read({QStringLiteral("-seed"), QStringLiteral("0042")});
    EXPECT_EQ(command.action, TAction::play);
    EXPECT_EQ(command.seed, 42u);
}

TEST(CommandLine, SeedThatIsNoWholeNumberInRangeIsRefused)
{
    for (const char* value : {"4294967296", "99999999999", "-1", "+5", "0x10", "12a", " 5", "1.5", ""}) {
        const TCommandLine command = read({QStringLiteral("--seed=") + QString::fromLatin1(value)});
        EXPECT_EQ(command.action, TAction::refuse) << value;
        EXPECT_TRUE(command.text.contains(QStringLiteral("--seed erwartet eine ganze Zahl von 0 bis 4294967295")))
            << value;
    }
}

TEST(CommandLine, SeedWithoutValueIsRefused)
{
    const TCommandLine command = read({QStringLiteral("--seed")});
    EXPECT_EQ(command.action, TAction::refuse);
    EXPECT_TRUE(command.text.contains(QStringLiteral("nach --seed fehlt die Zahl"))) << command.text.toStdString();
}

TEST(CommandLine, UnknownOptionIsRefusedByName)
{
    const TCommandLine long_option = read({QStringLiteral("--fullscreen")});
    EXPECT_EQ(long_option.action, TAction::refuse);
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
        for (const char* text : {"Aufruf: razuraviziv", "-h, --help", "-v, --version", "--seed N", "0 bis 4294967295"})
            EXPECT_TRUE(command.text.contains(QString::fromUtf8(text))) << text;
    }
}

TEST(CommandLine, QtsOwnOptionsAreLeftToTheApplication)
{
    const TCommandLine command =
        read({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-session"), QStringLiteral("x1"),
              QStringLiteral("-reverse"), QStringLiteral("--seed"), QStringLiteral("7")});
    EXPECT_EQ(command.action, TAction::play);
    EXPECT_EQ(command.seed, 7u);
}

}  // namespace
