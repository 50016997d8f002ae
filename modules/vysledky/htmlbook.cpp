/*
 * Turns a BookDocument into the lines of one HTML page, then writes the page with its chart images
 * beside it. lines walks the blocks once, opening a table at each Columns block and closing it at
 * the first block that is not a Row. The contents block scans all blocks for headings and numbers
 * them in the same order as the heading anchors. write saves the page first, then each chart as a
 * PNG named with the same counter lines uses, so image references and files match.
 */
#include "htmlbook.h"

#include "reportlines.h"
#include "reportpage.h"
#include "textwriter.h"

#include <QFileInfo>

namespace htmlbook {

namespace {

// Chapter n's anchor, such as kap3; the contents links and the heading ids both use it.
QString anchor(int n) {
    return QStringLiteral("kap%1").arg(n);
}

// A width share becomes a percentage attribute, so 0.48 gives width="48%", while 0 or less adds
// none; the text goes through report::pageText.
QString cell(const QString& tag, const QString& text, double width = 0) {
    const QString attribute =
        width > 0 ? QStringLiteral(" width=\"%1%\"").arg(qRound(width * 100)) : QString();
    return QLatin1Char('<') + tag + attribute + QLatin1Char('>') + report::pageText(text) +
           QStringLiteral("</") + tag + QLatin1Char('>');
}

// For a page Kniha.html, chart 2 is Kniha-2.png.
QString chartName(const QString& imageBase, int n) {
    return imageBase + QStringLiteral("-%1.png").arg(n);
}

} // namespace

QStringList lines(const BookDocument& document, const QString& imageBase) {
    ReportPage page(report::programLine(report::programTitle, report::programMaker),
                    report::pageText(document.title));
    bool inTable = false;
    int headings = 0;
    int charts = 0;
    for (const BookBlock& block : document.blocks) {
        const bool tableRow = block.kind == BookBlock::Kind::Row || block.kind == BookBlock::Kind::Columns;
        // A Columns block also closes an open table, so two tables in a row each get their own.
        if (inTable && !(tableRow && block.kind == BookBlock::Kind::Row)) {
            page.line(QStringLiteral("</table>"));
            inTable = false;
        }
        // value(0) gives an empty text for blocks with no cells, such as PageBreak.
        const QString text = report::pageText(block.cells.value(0));
        switch (block.kind) {
        case BookBlock::Kind::Title:
            page.line(QStringLiteral("<h2>") + text + QStringLiteral("</h2>"));
            break;
        case BookBlock::Kind::Contents: {
            page.line(QStringLiteral("<h3>Obsah</h3>"));
            page.line(QStringLiteral("<ul>"));
            int n = 0;
            for (const BookBlock& heading : document.blocks) {
                // This counter is separate from headings, so the whole list is written wherever
                // the contents block stands. Both counters run through the headings in block
                // order, so link n matches the nth heading's id.
                if (heading.kind == BookBlock::Kind::Heading)
                    page.line(QStringLiteral("<li><a href=\"#") + anchor(++n) + QStringLiteral("\">") +
                              report::pageText(heading.cells.value(0)) + QStringLiteral("</a></li>"));
            }
            page.line(QStringLiteral("</ul>"));
            break;
        }
        case BookBlock::Kind::Heading:
            page.line(QStringLiteral("<h3 id=\"") + anchor(++headings) + QStringLiteral("\">") + text +
                      QStringLiteral("</h3>"));
            break;
        case BookBlock::Kind::Subheading:
            page.line(QStringLiteral("<h4>") + text + QStringLiteral("</h4>"));
            break;
        case BookBlock::Kind::Text:
            page.line(QStringLiteral("<p>") + text + QStringLiteral("</p>"));
            break;
        case BookBlock::Kind::Columns: {
            page.line(ReportPage::tableOpening());
            QString head = QStringLiteral("<tr>");
            for (qsizetype i = 0; i < block.cells.size(); ++i)
                head += cell(QStringLiteral("th"), block.cells[i], block.widths.value(i));
            page.line(head + QStringLiteral("</tr>"));
            inTable = true;
            break;
        }
        case BookBlock::Kind::Row: {
            QString row = QStringLiteral("<tr>");
            for (const QString& value : block.cells)
                row += cell(QStringLiteral("td"), value);
            page.line(row + QStringLiteral("</tr>"));
            break;
        }
        case BookBlock::Kind::Chart:
            page.line(QStringLiteral("<h4>") + text + QStringLiteral("</h4>"));
            // Charts are counted in block order, the same order write uses to name the files.
            page.line(QStringLiteral("<p><img src=\"") + chartName(imageBase, ++charts) +
                      QStringLiteral("\" alt=\"") + text + QStringLiteral("\" width=\"90%\"></p>"));
            break;
        case BookBlock::Kind::PageBreak:
            page.line(QStringLiteral("<hr>"));
            break;
        }
    }
    if (inTable)
        page.line(QStringLiteral("</table>"));
    return page.finishedLines();
}

// Qt maps a PNG's quality to zlib's compression level (100 - quality) * 9 / 91.
constexpr int fastestPngQuality = 80;

QString write(const BookDocument& document, const QString& path) {
    const QFileInfo info(path);
    const QString imageBase = info.completeBaseName();
    // The page is written before any image; if it fails, no image is saved.
    const QString error = textfile::write(path, lines(document, imageBase));
    if (!error.isEmpty())
        return error;
    int charts = 0;
    for (const BookBlock& block : document.blocks) {
        if (block.kind != BookBlock::Kind::Chart)
            continue;
        // The files go in the page's directory, since the page refers to them by bare name.
        const QString file = info.absolutePath() + QLatin1Char('/') + chartName(imageBase, ++charts);
        // The fastest compression: a chart's large even areas pack nearly as
        // well, and the default level spends more time than the whole book.
        if (!block.image.save(file, "PNG", fastestPngQuality))
            return QStringLiteral("Obrázek nelze uložit do souboru ") + file + QLatin1Char('!');
    }
    return {};
}

} // namespace htmlbook
