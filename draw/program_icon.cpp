#include "program_icon.h"

#include "picture_records.h"
#include "picture_table.h"
#include "pixel_words.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <iterator>
#include <map>

namespace raz {

QImage render_program_icon(int size)
{
    const TIconDesign design = size <= kSmallIconMaxSize ? TIconDesign::small : TIconDesign::large;
    const QPicture* record = recorded_painting(icon_record(design));
    if (!record)
        return {};
    // The small design is whole pixels on its own grid: it is rendered on that grid and then
    // enlarged pixel by pixel, so that it stays crisp at 24 pixels, too, where each of its
    // pixels becomes one or two.
    const int grid = kIconGrid[static_cast<int>(design)];
    const int rendered = design == TIconDesign::small ? grid : size;
    QImage image(rendered, rendered, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    play_record(image, *record, grid, rendered);
    if (rendered != size)
        image = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return image;
}

namespace {

// The icon at one of kIconSizes: its pixels built into the program (a window asks for every
// size when it is first shown, and copying is much quicker than drawing), else rendered.
QImage icon_at(int size)
{
    const QImage built_in = built_in_pixels(QStringLiteral(":/icon-pixels/%1.argb").arg(size), size);
    return built_in.isNull() ? render_program_icon(size) : built_in;
}

bool is_icon_size(const QSize& size)
{
    return size.width() == size.height() && std::ranges::find(kIconSizes, size.width()) != std::end(kIconSizes);
}

// The icon as it is asked for: each of kIconSizes is rendered the first time a size is wanted,
// and only then; any other size or mode comes from the icon with every size, as Qt's own
// engine makes it from the rendered sizes, so every size looks as it always did.
class TProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (mode != QIcon::Normal || state != QIcon::Off || !is_icon_size(size))
            return every_size().pixmap(size, mode, state);
        QPixmap& kept = rendered_[size.width()];
        if (kept.isNull())
            kept = QPixmap::fromImage(icon_at(size.width()));
        return kept;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        every_size().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (mode == QIcon::Normal && state == QIcon::Off && is_icon_size(size))
            return size;
        return every_size().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const int size : kIconSizes)
                sizes.append(QSize(size, size));
        }
        return sizes;
    }

    QString key() const override { return QStringLiteral("razuraviziv-program-icon"); }

    QIconEngine* clone() const override { return new TProgramIconEngine(*this); }

    bool isNull() override { return !recorded_painting(icon_record(TIconDesign::large)); }

private:
    const QIcon& every_size()
    {
        if (every_size_.isNull()) {
            for (const int size : kIconSizes) {
                const QPixmap shown = pixmap(QSize(size, size), QIcon::Normal, QIcon::Off);
                if (!shown.isNull())
                    every_size_.addPixmap(shown);
            }
        }
        return every_size_;
    }

    std::map<int, QPixmap> rendered_;
    QIcon every_size_;
};

}  // namespace

QIcon program_icon()
{
    return QIcon(new TProgramIconEngine);
}

}  // namespace raz
