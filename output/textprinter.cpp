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

    QString run;
    int runStart = x_;
    const auto flush = [&] {
        if (run.isEmpty())
            return;
        startPageIfDue();
        painter_.drawText(QPoint(runStart, y_ + metrics.ascent()), run);
        run.clear();
    };
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\t')) {
            flush();
            x_ = (x_ / tabStop + 1) * tabStop;
            if (x_ >= width_) {
                newLine(lineHeight);
            }
            runStart = x_;
            continue;
        }
        const int advance = metrics.horizontalAdvance(run + ch) - metrics.horizontalAdvance(run);
        if (x_ + advance > width_ && x_ > 0) {
            flush();
            newLine(lineHeight);
            runStart = x_;
        }
        run += ch;
        x_ += advance;
    }
    flush();
    newLine(lineHeight);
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
