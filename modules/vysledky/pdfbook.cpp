/*
 * Renders a BookDocument into an A4 PDF by walking its blocks twice with the same layout code. The
 * first walk has no painter and only measures, recording the page each heading lands on. The
 * second walk draws with a QPainter, so the contents block can print the page numbers found in the
 * first walk. Pages holds the cursor state every placing step reads and advances: the page
 * counter, the vertical position y_ and the table in force. fit() decides the page breaks. write()
 * runs both walks on one Pages object and returns an error text, or an empty one on success;
 * chartRoom() measures with a writer on an in-memory buffer.
 */
#include "pdfbook.h"

#include "katalog/progress.h"
#include "laidtexts.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace pdfbook {

namespace {

// Used both as the writer's resolution and in the dots-to-points conversion of chartRoom; every
// layout length in Pages is in these dots.
constexpr int dotsPerInch = 300;

QFont font(double points, bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Lays the blocks out on pages; the same walk measures (no painter) and
// draws, so that the contents drawn in the second walk hold the pages found
// in the first.
class Pages {
public:
    // Sizes come from the writer after setUp, so they are in dots of its paint area. The texts are
    // created against the writer so that their metrics use its resolution.
    Pages(QPdfWriter& writer, const BookDocument& document)
        : writer_(writer), document_(document), width_(writer.width()), height_(writer.height()),
          text_(font(9), &writer), bold_(font(9, true), &writer), heading_(font(15, true), &writer),
          subheading_(font(11, true), &writer), title_(font(22, true), &writer), footer_(font(8), &writer) {
        // Two footer lines are kept free: the last one holds "Strana N" and the one above it is a
        // gap.
        footerHeight_ = lineHeight(footer_) * 2;
    }

    // Returns false when the painter fails.
    bool walk(QPainter* painter, Progress* progress) {
        // Resets the cursor so the drawing walk starts exactly as the measuring walk did.
        // headingPages is not cleared here; it is appended only when there is no painter. So
        // exactly one measuring walk must come before the drawing walk.
        painter_ = painter;
        page_ = 1;
        y_ = 0;
        columns_ = nullptr;
        for (const BookBlock& block : document_.blocks) {
            place(block);
            if (progress)
                progress->step();
        }
        // The last page gets its footer here, because newPage only draws the footer of the page it
        // leaves.
        drawFooter();
        return true;
    }

    // One page number for each Heading block, in document order, filled by the measuring walk;
    // contents() reads it by index.
    QList<int> headingPages;

    // The largest chart under its caption on a page of its own.
    QSizeF chartRoom() const {
        // 90% of the width, and the height a fresh page leaves after the text-line gap and the
        // subheading line that chart() places above the image.
        return {width_ * 0.9, bottom() - lineHeight(text_) - lineHeight(subheading_)};
    }

private:
    static double lineHeight(const LaidTexts& f) { return f.lineSpacing(); }
    double bottom() const { return height_ - footerHeight_; }

    // In the measuring walk no writer page is added; only the counter moves, so both walks number
    // the pages alike.
    void newPage() {
        drawFooter();
        if (painter_)
            writer_.newPage();
        ++page_;
        y_ = 0;
    }

    void drawFooter() {
        // The first page, the title page, carries no number, and nothing is drawn while measuring.
        if (!painter_ || !document_.pageNumbers || page_ == 1)
            return;
        footer_.draw(*painter_, QRectF(0, height_ - lineHeight(footer_), width_, lineHeight(footer_)),
                     Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Strana %1").arg(page_));
    }

    // Room for `height` on this page, else a new one.
    bool fit(double height) {
        // A block at the top of a page (y_ == 0) is always placed, even when taller than the page,
        // so an oversized block cannot trigger page after page. Returns false after a break; row()
        // uses this to repeat the table head.
        if (y_ > 0 && y_ + height > bottom()) {
            newPage();
            return false;
        }
        return true;
    }

    void line(LaidTexts& f, const QString& text, Qt::Alignment align, double before = 0) {
        const double h = lineHeight(f);
        // The gap before the line counts in the fit test but is dropped at the top of a page, so
        // no page starts with blank space.
        fit(before + h);
        if (y_ > 0)
            y_ += before;
        if (painter_)
            f.draw(*painter_, QRectF(0, y_, width_, h), align | Qt::AlignVCenter | Qt::TextSingleLine, text);
        y_ += h;
    }

    void wrapped(const QString& text) {
        // Measured at the full page width, as it will be drawn, so the break decision matches the
        // wrapping that is painted.
        const QRectF room(0, 0, width_, bottom());
        const double h = text_.wrappedHeight(room, text);
        fit(h);
        if (painter_)
            text_.draw(*painter_, QRectF(0, y_, width_, h), Qt::TextWordWrap, text);
        y_ += h;
    }

    void cells(const QStringList& texts, LaidTexts& f) {
        // Rows are 15% taller than a text line; row() and the Columns case fit with the same
        // factor.
        const double h = lineHeight(f) * 1.15;
        if (painter_) {
            const double pad = width_ * 0.004;
            double x = 0;
            // Widths are fractions of the page width, e.g. 0.30 of it for a column. Texts beyond
            // the number of widths are not drawn, and each cell is inset by 0.4% of the width on
            // both sides.
            for (qsizetype i = 0; i < texts.size() && i < columns_->widths.size(); ++i) {
                const double w = columns_->widths[i] * width_;
                f.draw(*painter_, QRectF(x + pad, y_, w - 2 * pad, h),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, texts[i]);
                x += w;
            }
        }
        y_ += h;
    }

    // Needs columns_ set: it is called from the Columns case after the assignment, and from row()
    // only when columns_ is set.
    void head() {
        cells(columns_->cells, bold_);
        if (painter_)
            painter_->drawLine(QPointF(0, y_), QPointF(width_, y_));
    }

    // When fit starts a new page, the current table's head row is drawn again first, so a table
    // broken by a page repeats its head.
    void row(const QStringList& texts) {
        if (!fit(lineHeight(text_) * 1.15) && columns_)
            head();
        // A row with no table in force takes no room.
        if (columns_)
            cells(texts, text_);
    }

    // Laid out the same way in both walks, with only the drawing skipped, so the pages the
    // contents fill are already counted when the headings' pages are recorded. A heading with no
    // recorded page would show 0.
    void contents() {
        line(heading_, QStringLiteral("Obsah"), Qt::AlignLeft);
        y_ += lineHeight(text_);
        qsizetype n = 0;
        for (const BookBlock& block : document_.blocks) {
            if (block.kind != BookBlock::Kind::Heading)
                continue;
            const double h = lineHeight(text_) * 1.3;
            fit(h);
            if (painter_) {
                const QRectF rect(0, y_, width_, h);
                text_.draw(*painter_, rect, Qt::AlignLeft | Qt::AlignVCenter, block.cells.value(0));
                const int page = n < headingPages.size() ? headingPages[n] : 0;
                text_.draw(*painter_, rect, Qt::AlignRight | Qt::AlignVCenter, QString::number(page));
            }
            ++n;
            y_ += h;
        }
    }

    void chart(const BookBlock& block) {
        // A null image adds nothing, not even its caption.
        if (block.image.isNull())
            return;
        // A chart taller than a page is narrowed to fit one.
        const QSizeF room = chartRoom();
        // The width-fitted height is capped by the room. E.g. room 2000×2800 dots and an image of
        // 1000×2000: h = min(2800, 4000) = 2800 and w = 1400, centred.
        const double h = std::min(room.height(), room.width() * block.image.height() / block.image.width());
        const double w = h * block.image.width() / block.image.height();
        // The caption stays with its chart.
        fit(lineHeight(text_) + lineHeight(subheading_) + h);
        line(subheading_, block.cells.value(0), Qt::AlignLeft, lineHeight(text_));
        if (painter_)
            painter_->drawImage(QRectF((width_ - w) / 2, y_, w, h), block.image);
        y_ += h + lineHeight(text_);
    }

    void place(const BookBlock& block) {
        // Any block other than Row or Columns ends the table in force.
        if (block.kind != BookBlock::Kind::Row && block.kind != BookBlock::Kind::Columns)
            columns_ = nullptr;
        switch (block.kind) {
        case BookBlock::Kind::Title:
            // A title at the top of a page starts a quarter of the way down, and the titles after
            // it follow beneath.
            if (y_ == 0)
                y_ = height_ * 0.25;
            line(title_, block.cells.value(0), Qt::AlignHCenter, lineHeight(title_) * 0.5);
            break;
        case BookBlock::Kind::Contents:
            contents();
            break;
        case BookBlock::Kind::Heading:
            // Each heading starts a new page unless already at the top. Its page is recorded after
            // that break, so it is the page the heading is on.
            if (y_ > 0)
                newPage();
            if (!painter_)
                headingPages.append(page_);
            line(heading_, block.cells.value(0), Qt::AlignLeft);
            y_ += lineHeight(text_) * 0.5;
            break;
        case BookBlock::Kind::Subheading:
            // A subheading is not left alone at the foot of a page.
            fit(lineHeight(subheading_) * 1.5 + lineHeight(text_) * 3);
            line(subheading_, block.cells.value(0), Qt::AlignLeft, lineHeight(text_) * 0.6);
            break;
        case BookBlock::Kind::Text:
            wrapped(block.cells.value(0));
            break;
        case BookBlock::Kind::Columns:
            columns_ = &block;
            // Head plus two rows (2.3 ≈ 2 × 1.15) must fit, so a head is not stranded at the foot
            // of a page.
            fit(lineHeight(bold_) * 1.15 + lineHeight(text_) * 2.3);
            head();
            break;
        case BookBlock::Kind::Row:
            row(block.cells);
            break;
        case BookBlock::Kind::Chart:
            chart(block);
            break;
        case BookBlock::Kind::PageBreak:
            newPage();
            break;
        }
    }

    QPdfWriter& writer_;
    const BookDocument& document_;
    const double width_;
    const double height_;
    LaidTexts text_, bold_, heading_, subheading_, title_, footer_;
    double footerHeight_ = 0;
    QPainter* painter_ = nullptr;
    // Points into document_, which must outlive the walk.
    const BookBlock* columns_ = nullptr;
    int page_ = 1;
    double y_ = 0;
};

// Margins in millimetres: left 18, top 15, right 15, bottom 12. write() and chartRoom() share this
// setup, so the measured room matches the printed page.
void setUp(QPdfWriter& writer) {
    writer.setResolution(dotsPerInch);
    writer.setCreator(QStringLiteral("Kvasník™ v3"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(18, 15, 15, 12), QPageLayout::Millimeter));
}

} // namespace

QSizeF chartRoom() {
    // The writer only supplies its metrics; nothing is painted into the buffer.
    QBuffer nowhere;
    QPdfWriter writer(&nowhere);
    setUp(writer);
    const BookDocument none;
    const QSizeF room = Pages(writer, none).chartRoom();
    // 72/300 = 0.24, so 1000 dots become 240 points.
    constexpr double pointsPerDot = 72.0 / dotsPerInch;
    return room * pointsPerDot;
}

QString write(const BookDocument& document, const QString& path, Progress& progress) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QPdfWriter writer(&file);
    setUp(writer);
    writer.setTitle(document.title);
    Pages pages(writer, document);
    // Measuring walk: no painter and no progress; it fills headingPages.
    pages.walk(nullptr, nullptr);
    // The gauge counts blocks, one step per block in the drawing walk.
    progress.start(QStringLiteral("Ukládání souboru ..."), int(document.blocks.size()));
    QPainter painter;
    if (!painter.begin(&writer))
        return QStringLiteral("PDF nelze vytvořit.");
    pages.walk(&painter, &progress);
    painter.end();
    file.close();
    // Also reports write errors that appear only when the file is closed.
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return {};
}

} // namespace pdfbook
