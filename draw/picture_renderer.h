#pragma once

#include <QImage>
#include <QPicture>
#include <QString>

#include <map>
#include <stdexcept>
#include <utility>

namespace raz {

// A picture that cannot be drawn: an unknown id or a record that does not load.
class TPictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The recorded painting of picture id, as the program carries it. Throws TPictureError for an
// unknown id or a record that does not load.
const QPicture& picture_record_of(int id);

// A picture played from its record onto an opaque white image of size × dpr pixels, whose
// device pixel ratio is dpr. Throws TPictureError.
QImage played_picture(int id, qreal dpr);

// The picture at one pixel per design pixel as built into the program (played when building,
// see render_icons --picture-pixels), or a null image where the program carries none.
QImage built_in_picture(int id);

// Renders a picture and keeps it: one rendering per id and device pixel ratio. At a ratio of 1
// the pixels built into the program are taken where they are, which spares the first paint
// playing about twenty records.
class TPictureRenderer {
public:
    // The picture as an opaque image of size × dpr pixels whose device pixel ratio is dpr,
    // so that it paints at its natural size in logical pixels. Throws TPictureError.
    const QImage& picture(int id, qreal dpr = 1.0);

private:
    std::map<std::pair<int, qreal>, QImage> cache_;
};

}  // namespace raz
