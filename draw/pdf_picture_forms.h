#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointF>

#include <map>
#include <vector>

class QPainter;

namespace raz {

// Pictures written once into a PDF and shown wherever they stand. Qt's PDF writer writes a
// picture's paths anew at each place, but an image only once, and then shows it by name. So
// a picture is first drawn as a placeholder image of its own (one pixel) over its place; once
// Qt has written the file, each placeholder becomes a reusable drawing (a form XObject) that
// holds the picture's paths, as Qt writes them for the picture alone, in an update appended
// to the file. What a reader draws is the same vectors at the same places.
class TPdfPictureForms {
public:
    // Stands picture id at `at`, in its natural size of painter units.
    void draw(QPainter& painter, const QPointF& at, int id);

    // The file Qt wrote with every placeholder made its picture; empty where the file is not
    // as Qt writes it. Throws TPictureError.
    QByteArray finish(const QByteArray& pdf) const;

private:
    std::map<int, QImage> placeholders_;
    std::vector<int> first_drawn_;  // ids in the order Qt writes their placeholders
};

}  // namespace raz
