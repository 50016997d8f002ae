#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// A published document as a list of blocks, written once and rendered both
// as a PDF and as an HTML page, so that the two carry the same content.
struct BookBlock {
    enum class Kind {
        Title,    // a large centred line of the title page
        Contents, // the table of contents: one line per heading
        Heading,  // a chapter, listed in the contents
        Subheading,
        Text,
        Columns, // the head row of a table; `widths` are its columns' shares
        Row,     // a row of the last table
        Chart,
        PageBreak,
    };
    Kind kind = Kind::Text;
    QStringList cells;    // one cell for every kind but Columns and Row
    QList<double> widths; // Columns only
    QImage image;         // Chart only
};

struct BookDocument {
    QString title; // the page title and the PDF's title
    QList<BookBlock> blocks;
    bool pageNumbers = true; // "Strana n" under every page but the first

    void add(BookBlock::Kind kind, const QString& text) { blocks.append({kind, {text}, {}, {}}); }
    void columns(const QStringList& heads, const QList<double>& widths) {
        blocks.append({BookBlock::Kind::Columns, heads, widths, {}});
    }
    void row(const QStringList& cells) { blocks.append({BookBlock::Kind::Row, cells, {}, {}}); }
    void chart(const QString& caption, const QImage& image) {
        blocks.append({BookBlock::Kind::Chart, {caption}, {}, image});
    }
    void pageBreak() { blocks.append({BookBlock::Kind::PageBreak, {}, {}, {}}); }
};
