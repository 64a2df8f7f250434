#include "window_fixture.h"

#include "command_line.h"

#include <gmock/gmock.h>

#include <QFontInfo>

#include <algorithm>
#include <tuple>

namespace raz::testing {
namespace {

using WindowDesign = WindowTest;

// The design's font is Verdana; where the system lacks it, DejaVu Sans must stand in, not
// whatever the font configuration would pick.
TEST_F(WindowDesign, EveryControlWritesInVerdanaOrItsStandIn)
{
    int controls = 0;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        ++controls;
        EXPECT_THAT(QFontInfo(widget->font()).family().toStdString(), ::testing::AnyOf("Verdana", "DejaVu Sans"))
            << widget->objectName().toStdString();
    }
    EXPECT_GE(controls, 20);
}

// What the player sees of the status labels: text in pure red, blue and black on their
// ground, each pixel a blend of the two.
TEST_F(WindowDesign, TheStatusLabelsShowTheirTextInTheirColours)
{
    const struct {
        const char* name;
        QRgb colour;
    } labels[] = {
        {"l_zeit", qRgb(0, 0, 0)},
        {"l_fehler", qRgb(255, 0, 0)},
        {"l_punkte", qRgb(0, 0, 255)},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.name);
        QWidget* label = child<QWidget>(l.name);
        const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb ground = shown.pixel(0, 0);
        int in_colour = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y);
                in_colour += p == l.colour ? 1 : 0;
                // Between the ground and the colour, channel by channel.
                for (const auto& [shown_channel, ground_channel, colour_channel] :
                     {std::tuple{qRed(p), qRed(ground), qRed(l.colour)},
                      std::tuple{qGreen(p), qGreen(ground), qGreen(l.colour)},
                      std::tuple{qBlue(p), qBlue(ground), qBlue(l.colour)}}) {
                    ASSERT_GE(shown_channel, std::min(ground_channel, colour_channel)) << x << ", " << y;
                    ASSERT_LE(shown_channel, std::max(ground_channel, colour_channel)) << x << ", " << y;
                }
            }
        }
        EXPECT_GE(in_colour, 20) << "the strokes of the bold text";
    }
}

// The worksheet command takes a picture set by the name its radio item shows, and counts the
// sets in the order of the items.
TEST_F(WindowDesign, EachPictureSetItemNamesTheSetTheWorksheetCommandTakes)
{
    const QList<QRadioButton*> items =
        child<QWidget>("r_zeichensatz")->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(items.size(), 4);
    for (int index = 0; const QRadioButton* item : items) {
        const TCommandLine command =
            read_command_line({"razuraviziv", "--worksheet", "x.pdf", "--set", item->text()});
        ASSERT_EQ(command.action, TCommandLine::TAction::write_worksheet) << command.text.toStdString();
        EXPECT_EQ(command.worksheet.set_index, index++) << item->text().toStdString();
    }
}

}  // namespace
}  // namespace raz::testing
