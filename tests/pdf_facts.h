#pragma once

// What poppler's tools read from a PDF file: its pages, its text, its pictures that are
// bitmaps and whether its fonts are embedded; and a page as poppler draws it. Where the tools are missing (a Windows build's
// tests run under Wine, and Wine runs no Linux program), only the pages are counted, from the
// file's own page objects, and read_by_poppler is false.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace raz::testing {

struct TPdfFacts {
    int pages = 0;
    QString page_size;    // as pdfinfo tells it, e.g. "595 x 842 pts (A4)"
    QString text;         // pdftotext, the layout kept
    int bitmaps = -1;     // images in the pages (pdfimages -list)
    int fonts = 0;
    bool fonts_embedded = false;
    bool read_by_poppler = false;
};

inline QString run_tool(const QString& tool, const QStringList& arguments, bool* ran = nullptr)
{
    QProcess process;
    process.start(tool, arguments);
    const bool finished = process.waitForFinished(60'000);
    if (ran)
        *ran = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline TPdfFacts pdf_facts(const QString& file)
{
    TPdfFacts facts;
    const QString info = run_tool(QStringLiteral("pdfinfo"), {file}, &facts.read_by_poppler);
    if (!facts.read_by_poppler) {
        QFile pdf(file);
        if (pdf.open(QIODevice::ReadOnly) && pdf.peek(5) == "%PDF-")
            facts.pages = static_cast<int>(QString::fromLatin1(pdf.readAll())
                                               .count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
        return facts;
    }
    facts.pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                      .match(info)
                      .captured(1)
                      .toInt();
    facts.page_size = QRegularExpression(QStringLiteral("^Page size:\\s+(.*)$"), QRegularExpression::MultilineOption)
                          .match(info)
                          .captured(1)
                          .trimmed();
    facts.text = run_tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // Two lines of heading, then one line per image.
    const QStringList images = run_tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file})
                                   .split(u'\n', Qt::SkipEmptyParts);
    facts.bitmaps = images.size() >= 2 ? static_cast<int>(images.size()) - 2 : -1;
    // pdffonts: two lines of heading; the column "emb" says yes or no.
    const QStringList fonts = run_tool(QStringLiteral("pdffonts"), {file}).split(u'\n', Qt::SkipEmptyParts);
    facts.fonts_embedded = fonts.size() > 2;
    for (qsizetype i = 2; i < fonts.size(); ++i) {
        ++facts.fonts;
        const QStringList columns = fonts[i].split(u' ', Qt::SkipEmptyParts);
        // name, type (one or two words), encoding, emb, sub, uni, object, id
        if (columns.size() < 7 || columns[columns.size() - 5] != QStringLiteral("yes"))
            facts.fonts_embedded = false;
    }
    return facts;
}

// A word of a PDF page as poppler reads it (pdftotext -bbox): its box in points from the
// page's top-left corner.
struct TPdfWord {
    QString text;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The words of one page, in the order of the page's text; empty where poppler's tools are
// missing.
inline std::vector<TPdfWord> pdf_words(const QString& file, int page)
{
    const QString html = run_tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"),
                                                                QString::number(page), QStringLiteral("-l"),
                                                                QString::number(page), file, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<TPdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    return words;
}

// One page of a PDF as poppler draws it (pdftoppm, 50 dpi, grey), or a null image where
// poppler's tools are missing.
inline QImage pdf_page_image(const QString& file, int page)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("page"));
    bool ran = false;
    run_tool(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-gray"), QStringLiteral("-f"),
              QString::number(page), QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"), file,
              root},
             &ran);
    return ran ? QImage(root + QStringLiteral(".pgm")) : QImage();
}

}  // namespace raz::testing
