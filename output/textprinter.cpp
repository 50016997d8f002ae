#include "textprinter.h"

#include "printstyles.h"

#include <QFontMetrics>
#include <QPrinter>

namespace {
constexpr int tabStopChars = 8;
constexpr int lineSpacing = 2;
} // namespace

TextPrinter::TextPrinter(QPrinter* printer, int fontResolution)
    : printer_(printer), fontResolution_(fontResolution) {}

TextPrinter::~TextPrinter() {
    if (painter_.isActive())
        painter_.end();
}

bool TextPrinter::begin() {
    // Without full-page mode the painter's origin is the top left corner of
    // the printable area: the program adds no margins of its own.
    printer_->setFullPage(false);
    if (!painter_.begin(printer_))
        return false;
    width_ = printer_->width();
    height_ = printer_->height();
    x_ = 0;
    y_ = 0;
    pages_ = 1;
    pageBreakDue_ = false;
    return true;
}

void TextPrinter::line(const QString& text, report::Style style) {
    if (!painter_.isActive())
        return;
    painter_.setFont(printstyle::font(style, printstyle::pointSize(style, fontResolution_, height_)));
    const QFontMetrics metrics = painter_.fontMetrics();
    const int lineHeight = metrics.height() + lineSpacing;
    const int tabStop = qMax(1, tabStopChars * metrics.averageCharWidth());

    const QStringList segments = text.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (i > 0) {
            x_ = (x_ / tabStop + 1) * tabStop;
            if (x_ >= width_)
                newLine(lineHeight);
        }
        QString rest = segments[i];
        while (!rest.isEmpty()) {
            const qsizetype fits = fittingLength(metrics, rest);
            if (fits == 0 && x_ > 0) {
                newLine(lineHeight);
                continue;
            }
            // A single character wider than the page is printed anyway.
            const QString piece = rest.left(qMax<qsizetype>(fits, 1));
            startPageIfDue();
            painter_.drawText(QPoint(x_, y_ + metrics.ascent()), piece);
            x_ += metrics.horizontalAdvance(piece);
            rest.remove(0, piece.size());
            if (!rest.isEmpty())
                newLine(lineHeight);
        }
    }
    newLine(lineHeight);
}

qsizetype TextPrinter::fittingLength(const QFontMetrics& metrics, const QString& text) const {
    if (x_ + metrics.horizontalAdvance(text) <= width_)
        return text.size();
    // The longest beginning that still fits: the break falls after the last
    // character that fits.
    qsizetype low = 0;
    qsizetype high = text.size() - 1;
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (x_ + metrics.horizontalAdvance(text.left(middle)) <= width_)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

void TextPrinter::startPageIfDue() {
    if (!pageBreakDue_)
        return;
    printer_->newPage();
    ++pages_;
    pageBreakDue_ = false;
}

void TextPrinter::newLine(int lineHeight) {
    startPageIfDue();
    x_ = 0;
    y_ += lineHeight;
    // The break is made only when something follows, so that a listing
    // never ends with an empty sheet.
    if (y_ > height_ - 2 * lineHeight) {
        y_ = 0;
        pageBreakDue_ = true;
    }
}

bool TextPrinter::end() {
    if (!painter_.isActive())
        return false;
    painter_.end();
    return printer_->printerState() != QPrinter::Error;
}
