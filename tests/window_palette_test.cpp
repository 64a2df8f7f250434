// The window's backgrounds are fixed by its design, so what stands on them must look the
// same under every colour scheme: a dark scheme's light text would vanish on the white panels
// and the light grey strip.

#include "fzizode.h"
#include "seeded_random.h"

#include "game_fakes.h"
#include "image_checks.h"

#include <QApplication>
#include <QGroupBox>
#include <QStyleOption>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace raz::testing {
namespace {

// setColor without a colour group sets the active, inactive and disabled groups alike, so the
// window stays dark with or without the focus. The text roles are nearly white, which on a white
// ground gives a contrast of only about 1.03.
QPalette dark_palette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2a, 0x2e, 0x32));
    p.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    p.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
    p.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
    p.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::Light, QColor(0x40, 0x46, 0x4c));
    p.setColor(QPalette::Midlight, QColor(0x36, 0x3b, 0x40));
    p.setColor(QPalette::Mid, QColor(0x1e, 0x21, 0x24));
    p.setColor(QPalette::Dark, QColor(0x14, 0x16, 0x18));
    p.setColor(QPalette::Shadow, QColor(0x0a, 0x0b, 0x0c));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc));
    return p;
}

QPalette high_contrast_palette()
{
    QPalette p(Qt::white, Qt::black);  // white text on black everywhere
    p.setColor(QPalette::Base, Qt::black);
    // Yellow text and a cyan highlight differ from the dark palette's colours, so a widget that
    // takes just these roles from the scheme still shows up in the comparison.
    p.setColor(QPalette::Text, Qt::yellow);
    p.setColor(QPalette::ButtonText, Qt::yellow);
    p.setColor(QPalette::Highlight, QColor(0x00, 0xff, 0xff));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// The relative luminance of WCAG, from 0 for black to 1 for white; alpha is ignored. The channels
// are made linear before they are weighted, so grey 128 gives about 0.22, not 0.5.
double luminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        // Values up to 10 take the straight part of the curve (10 / 255 = 0.0392), 11 and above
        // the power.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

// The contrast between the darkest pixel of an area (its text) and its lightest (its ground).
double text_contrast(const QImage& area)
{
    // Each starts at the other's extreme, so the first pixel replaces both. An empty area leaves
    // them so and gives 0.05 / 1.05, far below the limit a caller asks for.
    double darkest = 1.0;
    double lightest = 0.0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const double l = luminance(area.pixel(x, y));
            darkest = std::min(darkest, l);
            lightest = std::max(lightest, l);
        }
    }
    // Black on white gives 1.05 / 0.05 = 21, a single flat colour 1. The 0.05 also keeps the
    // divisor above zero.
    return (lightest + 0.05) / (darkest + 0.05);
}

class WindowPalette : public ::testing::Test {
protected:
    // The palette belongs to the whole application and would carry over into later tests of the
    // same process.
    ~WindowPalette() override { QApplication::setPalette(QApplication::style()->standardPalette()); }

    // The window as a player sees it when it opens under the given colour scheme, with the
    // same puzzle every time.
    Tfzizode& open_under(const QPalette& palette)
    {
        // Set before the window is built, so that its constructor already meets the scheme. The
        // reference returned below holds only until the next call, which destroys this window.
        QApplication::setPalette(palette);
        // The old window goes before the generator it was given is replaced.
        window_.reset();
        random_ = std::make_unique<TSeededRandom>(20261214);
        window_ = std::make_unique<Tfzizode>(*random_, time_, 20261214);
        window_->show();
        // EXPECT rather than ASSERT, because a fatal assertion cannot leave a function that
        // returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        return *window_;
    }

    QImage grab_under(const QPalette& palette) { return open_under(palette).grab().toImage(); }

private:
    std::unique_ptr<TSeededRandom> random_;
    TManualTime time_;
    // Declared last and so destroyed first, while the generator and the clock it was given still
    // exist.
    std::unique_ptr<Tfzizode> window_;
};

TEST_F(WindowPalette, EverythingOnTheFixedBackgroundsLooksTheSameUnderEveryScheme)
{
    const QImage standard = grab_under(QApplication::style()->standardPalette());
    const struct {
        const char* scheme;
        QPalette palette;
    } schemes[] = {{"dark", dark_palette()}, {"high contrast", high_contrast_palette()}};
    for (const auto& scheme : schemes) {
        SCOPED_TRACE(scheme.scheme);
        EXPECT_TRUE(same_pixels(grab_under(scheme.palette), standard));
    }
}

TEST_F(WindowPalette, ASchemeChosenWhileTheWindowIsOpenChangesNothingInIt)
{
    Tfzizode& window = open_under(QApplication::style()->standardPalette());
    const QImage before = window.grab().toImage();
    QApplication::setPalette(dark_palette());
    // Lets the repaints that the new palette posts run before the second picture is taken.
    QApplication::processEvents();
    EXPECT_TRUE(same_pixels(window.grab().toImage(), before));
}

TEST_F(WindowPalette, TextOnTheFixedBackgroundsIsLegibleUnderADarkScheme)
{
    Tfzizode& window = open_under(dark_palette());
    const QImage shot = window.grab().toImage();
    // A missing widget gives an empty QRect, which isValid() turns down below, also after
    // adjusted(20, 0, 0, 0).
    const auto area_of = [&window](const char* name) {
        const QWidget* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
        return widget ? QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()) : QRect();
    };
    // A group box's caption is no widget of its own, so the style is asked where it draws it. The
    // answer is relative to the box and is then moved into window coordinates.
    const auto caption_of = [&window](const char* name) {
        const auto* box = window.findChild<QGroupBox*>(QString::fromLatin1(name));
        if (!box)
            return QRect();
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        return label.translated(box->mapTo(&window, QPoint(0, 0)));
    };
    // The signs of the first equation, the captions of the groups, the instructions and an item.
    const QPoint task = area_of("PaintBox1").topLeft();
    const struct {
        const char* what;
        QRect area;
    } texts[] = {
        {"the sign of equation 1", QRect(task + QPoint(90, 22), QSize(30, 36))},
        {"the equals sign of equation 1", QRect(task + QPoint(190, 22), QSize(30, 36))},
        {"the caption of the first operand group", caption_of("r_1operator")},
        {"the caption of the picture sets", caption_of("r_zeichensatz")},
        {"the first picture set's name", area_of("r_zeichensatz_item0").adjusted(20, 0, 0, 0)},
        {"the instructions", area_of("beschreibung")},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.what);
        ASSERT_TRUE(t.area.isValid());
        // 4.5 is the least contrast WCAG asks for text of normal size.
        EXPECT_GE(text_contrast(region(shot, t.area)), 4.5);
    }
}

}  // namespace
}  // namespace raz::testing
