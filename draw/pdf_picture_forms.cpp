/*
 * Swaps one-pixel placeholder images in a finished PDF for vector drawings by appending an update
 * to the file. draw() runs first and notes each new id in drawing order; after Qt has closed the
 * file, finish() parses it, pairs its image objects with those ids, writes each picture into a
 * small PDF of its own and copies that page's content and resources over. The same parser reads
 * the main file and the small ones, while the update numbers and collects the new objects. One
 * TPdfPictureForms belongs to one PDF, since its ids pile up across calls.
 */
#include "pdf_picture_forms.h"

#include "picture_ids.h"
#include "picture_records.h"
#include "picture_renderer.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace raz {
namespace {

// The objects of a PDF as Qt writes it: one cross-reference table of "n 0 obj" entries.
class TPdfObjects {
public:
    // Reads the table from the end of the file: the number after the last "startxref" (9
    // characters) is the offset of "xref". Each early return leaves valid_ false, so valid() has
    // to be asked before the rest is used.
    explicit TPdfObjects(const QByteArray& file) : file_(file)
    {
        const qsizetype start = file.lastIndexOf("startxref");
        if (start < 0)
            return;
        xref_at_ = QByteArray(file.mid(start + 9, 24)).trimmed().split('\n').value(0).toLongLong();
        const qsizetype trailer = file.indexOf("trailer", xref_at_);
        if (xref_at_ <= 0 || trailer < 0 || !file.mid(xref_at_).startsWith("xref"))
            return;
        trailer_ = file.mid(trailer, start - trailer);
        const QList<QByteArray> lines = file.mid(xref_at_, trailer - xref_at_).split('\n');
        // "xref", "0 N", then N entries "offset generation n|f".
        if (lines.size() < 3 || !lines[1].startsWith("0 "))
            return;
        const int count = lines[1].mid(2).trimmed().toInt();
        for (int n = 0; n < count && n + 2 < lines.size(); ++n) {
            const QList<QByteArray> entry = lines[n + 2].simplified().split(' ');
            // Free and malformed entries keep their slot as -1, so that an index into offsets_
            // stays the object number.
            offsets_.push_back(entry.size() == 3 && entry[2] == "n" ? entry[0].toLongLong() : -1);
        }
        // A table with fewer lines than its header counts is not accepted.
        valid_ = static_cast<int>(offsets_.size()) == count;
    }

    bool valid() const { return valid_; }
    int size() const { return static_cast<int>(offsets_.size()); }
    qint64 xref_at() const { return xref_at_; }
    const QByteArray& trailer() const { return trailer_; }

    // The dictionary (or whole value) of object n, and the bytes of its stream if it has one.
    struct TObject {
        QByteArray head;
        std::optional<QByteArray> stream;
    };
    // Goes to the object's offset and checks that its own header stands there. Gives nothing for
    // number 0, a free entry, a number past the table, or a stream whose length is unreadable or
    // runs past the end of the file.
    std::optional<TObject> object(int n) const
    {
        if (n <= 0 || n >= size() || offsets_[static_cast<std::size_t>(n)] < 0)
            return std::nullopt;
        const QByteArray opening = QByteArray::number(n) + " 0 obj";
        const qint64 at = offsets_[static_cast<std::size_t>(n)];
        if (!file_.mid(at, opening.size()).startsWith(opening))
            return std::nullopt;
        const qsizetype body = at + opening.size();
        const qsizetype end = file_.indexOf("endobj", body);
        const qsizetype stream = file_.indexOf("stream\n", body);
        if (end < 0)
            return std::nullopt;
        // The search for "stream" can run on into a later object; a hit beyond this object's
        // "endobj" means that this one has no stream.
        if (stream < 0 || stream > end)
            return TObject{file_.mid(body, end - body).trimmed(), std::nullopt};
        TObject object{file_.mid(body, stream - body).trimmed(), std::nullopt};
        const std::optional<qint64> length = stream_length(object.head);
        const qsizetype data = stream + 7;
        if (!length || data + *length > file_.size())
            return std::nullopt;
        // Cut by its length and not by a search for its end, since compressed bytes may happen to
        // spell "endobj" or "endstream".
        object.stream = file_.mid(data, *length);
        return object;
    }

    // The number of the object that a dictionary refers to under the key, e.g. "/Contents".
    static std::optional<int> reference(const QByteArray& head, const char* key)
    {
        // Only generation 0 matches, the one that object() looks for too. The space demanded after
        // the key keeps "/Length" from matching "/Length1".
        const QRegularExpression pattern(QRegularExpression::escape(QLatin1StringView(key)) +
                                         QStringLiteral("\\s+(\\d+)\\s+0\\s+R"));
        const QRegularExpressionMatch match = pattern.match(QLatin1StringView(head));
        if (!match.hasMatch())
            return std::nullopt;
        return match.captured(1).toInt();
    }

private:
    std::optional<qint64> stream_length(const QByteArray& head) const
    {
        // The reference has to be tried first: the direct pattern would also match "/Length 12 0
        // R" and take the object number 12 for the length.
        if (const std::optional<int> indirect = reference(head, "/Length")) {
            const std::optional<TObject> value = object(*indirect);
            if (!value || value->stream)
                return std::nullopt;
            return value->head.toLongLong();
        }
        const QRegularExpressionMatch direct =
            QRegularExpression(QStringLiteral("/Length\\s+(\\d+)")).match(QLatin1StringView(head));
        if (!direct.hasMatch())
            return std::nullopt;
        return direct.captured(1).toLongLong();
    }

    // A reference, not a copy: the bytes of the file must outlive this object.
    const QByteArray& file_;
    std::vector<qint64> offsets_;
    qint64 xref_at_ = 0;
    QByteArray trailer_;
    bool valid_ = false;
};

// Objects added to a PDF in an update at its end, numbered on from the file's own.
class TPdfUpdate {
public:
    explicit TPdfUpdate(int first_new) : next_(first_new) {}

    int add_number() { return next_++; }
    int next() const { return next_; }

    // The number may also be one of the file's own: the later cross-reference entry then replaces
    // the old object. Positions are noted from the start of the update; finish() adds the size of
    // the file.
    void write(int n, const QByteArray& head, const std::optional<QByteArray>& stream = std::nullopt)
    {
        written_.push_back({n, body_.size()});
        body_ += QByteArray::number(n) + " 0 obj\n" + head + '\n';
        if (stream)
            body_ += "stream\n" + *stream + "\nendstream\n";
        body_ += "endobj\n";
    }

    // Copies object n of another file with everything it refers to; returns its new number.
    // Objects that read the same (colour spaces, graphics states) are copied once.
    std::optional<int> copy(const TPdfObjects& from, int n, std::map<int, int>& copied)
    {
        // An object reached by two paths within one source file is written once.
        if (const auto it = copied.find(n); it != copied.end())
            return it->second;
        const std::optional<TPdfObjects::TObject> object = from.object(n);
        if (!object)
            return std::nullopt;
        QByteArray head = object->head;
        if (object->stream) {
            // The length is written in place rather than as an object of its own.
            QString text = QString::fromLatin1(head);
            // Done before renumber(), which would otherwise follow "/Length 12 0 R" and copy the
            // length object as well.
            text.replace(QRegularExpression(QStringLiteral("/Length\\s+\\d+(\\s+0\\s+R)?")),
                         QStringLiteral("/Length %1").arg(object->stream->size()));
            head = text.toLatin1();
        }
        // The objects referred to are copied first, so that equal dictionaries from different
        // pictures end up with the same new numbers and can be matched by their text.
        std::optional<QByteArray> renumbered = renumber(from, head, copied);
        if (!renumbered)
            return std::nullopt;
        // Only objects without a stream are shared by content: two streams can have equal
        // dictionaries and different bytes.
        if (!object->stream) {
            if (const auto same = by_content_.find(*renumbered); same != by_content_.end())
                return copied[n] = same->second;
        }
        const int number = add_number();
        copied[n] = number;
        if (!object->stream)
            by_content_[*renumbered] = number;
        write(number, *renumbered, object->stream);
        return number;
    }

    // The references "n 0 R" of a dictionary, each to its copy in this file.
    std::optional<QByteArray> renumber(const TPdfObjects& from, const QByteArray& head, std::map<int, int>& copied)
    {
        static const QRegularExpression reference(QStringLiteral("(\\d+)\\s+0\\s+R"));
        QByteArray out;
        qsizetype at = 0;
        // Latin-1 gives one character per byte, so the match positions also hold as offsets into
        // head.
        const QString text = QString::fromLatin1(head);
        for (QRegularExpressionMatchIterator it = reference.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const std::optional<int> number = copy(from, match.captured(1).toInt(), copied);
            if (!number)
                return std::nullopt;
            // With object 3 copied as 40, "/Font 3 0 R" becomes "/Font 40 0 R".
            out += head.mid(at, match.capturedStart() - at) + QByteArray::number(*number) + " 0 R";
            at = match.capturedEnd();
        }
        return out + head.mid(at);
    }

    // The update: its objects, a cross-reference section of them, and a trailer that points
    // back to the file's own.
    QByteArray finish(const QByteArray& file, const TPdfObjects& objects) const
    {
        const qint64 base = file.size();
        QByteArray out = body_;
        const qint64 xref_at = base + out.size();
        std::vector<std::pair<int, qint64>> entries = written_;
        // A picture's resources are written before the lower-numbered placeholder that uses them,
        // but the section below needs ascending numbers to find its runs.
        std::sort(entries.begin(), entries.end());
        out += "xref\n";
        for (std::size_t i = 0; i < entries.size();) {
            std::size_t run = i + 1;
            // Consecutive numbers share a subsection: 5, 6 and 9 give "5 2" with two entries, then
            // "9 1" with one.
            while (run < entries.size() && entries[run].first == entries[run - 1].first + 1)
                ++run;
            out += QByteArray::number(entries[i].first) + ' ' + QByteArray::number(static_cast<int>(run - i)) + '\n';
            // The format fixes an entry at 20 bytes: ten digits of offset, then these ten
            // characters.
            for (; i < run; ++i)
                out += QByteArray::number(base + entries[i].second).rightJustified(10, '0') + " 00000 n \n";
        }
        out += "trailer\n<<\n/Size " + QByteArray::number(next_) + '\n';
        for (const char* key : {"/Info", "/Root"}) {
            if (const std::optional<int> n = TPdfObjects::reference(objects.trailer(), key))
                out += key + QByteArray(" ") + QByteArray::number(*n) + " 0 R\n";
        }
        out += "/Prev " + QByteArray::number(objects.xref_at()) + "\n>>\nstartxref\n" + QByteArray::number(xref_at) +
               "\n%%EOF\n";
        return out;
    }

private:
    int next_;
    QByteArray body_;
    std::vector<std::pair<int, qint64>> written_;
    std::map<QByteArray, int> by_content_;
};

QByteArray number_text(double value)
{
    // Fixed notation, as PDF numbers have no exponent. 40 starts as "40.0000000000" and ends as
    // "40", 1/40 ends as "0.025"; the point stops the loop before it reaches zeros of the whole
    // part.
    QByteArray text = QByteArray::number(value, 'f', 10);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

// The picture alone on a page of its own size, one unit a point, as Qt writes it.
QByteArray picture_pdf(int id, int size)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The block ends the painter and then the writer, so that the file is complete before the
        // buffer is read.
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(size, size), QPageSize::Point, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
        QPainter painter(&pdf);
        painter.scale(pdf.logicalDpiX() / 72.0, pdf.logicalDpiY() / 72.0);
        draw_record(painter, QPointF(0, 0), picture_record_of(id));
    }
    return buffer.data();
}

}  // namespace

// A picture without a known size is drawn as vectors at each place and takes no part in finish().
void TPdfPictureForms::draw(QPainter& painter, const QPointF& at, int id)
{
    const std::optional<int> size = picture_size(id);
    if (!size) {
        draw_record(painter, at, picture_record_of(id));
        return;
    }
    auto it = placeholders_.find(id);
    if (it == placeholders_.end()) {
        picture_record_of(id);  // a picture that cannot be drawn fails here, as it would on paper
        // One pixel of a colour that is no grey, so that Qt writes it as it is, as an image.
        QImage placeholder(1, 1, QImage::Format_RGB32);
        placeholder.fill(qRgb(255, 0, 255));
        // The same image is kept for later uses: Qt knows it by its cache key and writes it once,
        // while a fresh one would add an object and upset the count in finish().
        it = placeholders_.emplace(id, placeholder).first;
        first_drawn_.push_back(id);
    }
    painter.drawImage(QRectF(at, QSizeF(*size, *size)), it->second);
}

// Returns the whole file with its update or nothing at all: one picture that cannot be carried
// over makes the result empty.
QByteArray TPdfPictureForms::finish(const QByteArray& pdf) const
{
    const TPdfObjects objects(pdf);
    if (!objects.valid())
        return {};
    std::vector<int> images;
    for (int n = 1; n < objects.size(); ++n) {
        const std::optional<TPdfObjects::TObject> object = objects.object(n);
        if (object && object->stream && object->head.contains("/Subtype /Image"))
            images.push_back(n);
    }
    // Images and ids are paired by position, object numbers ascending in the order of first
    // drawing. Another image in the file would shift the pairs, so a differing count gives up.
    if (images.size() != first_drawn_.size())
        return {};

    // New numbers start at the size of the table, the first that the file does not use.
    TPdfUpdate update(objects.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int id = first_drawn_[i];
        const int size = *picture_size(id);  // drawn only with a size
        const QByteArray alone = picture_pdf(id, size);
        const TPdfObjects picture(alone);
        std::optional<int> page;
        for (int n = 1; picture.valid() && n < picture.size() && !page; ++n) {
            const std::optional<TPdfObjects::TObject> object = picture.object(n);
            // The line break keeps the page tree's "/Type /Pages" from matching.
            if (object && !object->stream && object->head.contains("/Type /Page\n"))
                page = n;
        }
        if (!page)
            return {};
        const QByteArray page_head = picture.object(*page)->head;
        const std::optional<int> contents = TPdfObjects::reference(page_head, "/Contents");
        const std::optional<int> resources = TPdfObjects::reference(page_head, "/Resources");
        const std::optional<TPdfObjects::TObject> content = contents ? picture.object(*contents) : std::nullopt;
        if (!content || !content->stream || !resources)
            return {};
        // Fresh for each picture, since the old numbers have a meaning only in that picture's own
        // PDF.
        std::map<int, int> copied;
        const std::optional<int> copied_resources = update.copy(picture, *resources, copied);
        if (!copied_resources)
            return {};
        // The page's space, points with the origin at the bottom left, becomes the unit square
        // in which the placeholder stood; nothing of the picture is clipped.
        const QByteArray s = number_text(size), inverse = number_text(1.0 / size);
        // For size 40 the matrix scales by 0.025, so the point (40, 40) lands on (1, 1), and the
        // box from -40 to 80 leaves a full picture's width of room on each side.
        QByteArray head = "<<\n/Type /XObject\n/Subtype /Form\n/BBox [-" + s + " -" + s + ' ' + number_text(2 * size) +
                          ' ' + number_text(2 * size) + "]\n/Matrix [" + inverse + " 0 0 " + inverse +
                          " 0 0]\n/Resources " + QByteArray::number(*copied_resources) + " 0 R\n/Length " +
                          QByteArray::number(content->stream->size()) + '\n';
        // The bytes are copied still compressed, so the filter has to be named again.
        if (content->head.contains("/FlateDecode"))
            head += "/Filter /FlateDecode\n";
        head += ">>";
        // Written under the placeholder's number, so that pages which show the placeholder now
        // show the drawing and need no change themselves.
        update.write(images[i], head, content->stream);
    }
    return pdf + update.finish(pdf, objects);
}

}  // namespace raz
