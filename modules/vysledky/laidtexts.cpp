/*
 * Keeps QTextLayouts of single-line texts for one font and device, so each repeated text is laid
 * out once and then drawn by QTextLine::draw with QPainter's alignment. Anything else goes to
 * QPainter or QFontMetricsF. laidOut fills one of two hashes, one without word wrap and one with
 * it, and both wrappedHeight and draw first decide whether a text may use them.
 */
#include "laidtexts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace {

// Laid-out texts kept per font and kind; a larger book starts the store over.
constexpr qsizetype keptTexts = 20000;

} // namespace

LaidTexts::LaidTexts(const QFont& font, QPaintDevice* device)
    : font_(font), device_(device), lineSpacing_(QFontMetricsF(font, device).lineSpacing()) {}

LaidTexts::~LaidTexts() = default;

// The layout QPainter makes for drawText: left-aligned (the alignment comes
// after), trailing spaces counted unless it wraps, one line as wide as the
// text unless it wraps at the rectangle's width.
const LaidTexts::Laid& LaidTexts::laidOut(const QString& text, int flags, double wrapWidth) {
    // Without wrapping the width plays no part, so it is stored as 0 and every call finds the same
    // entry.
    const bool wrap = flags & Qt::TextWordWrap;
    if (!wrap)
        wrapWidth = 0;
    QHash<QString, Laid>& kept = laid_[wrap ? 1 : 0];
    const auto found = kept.constFind(text);
    // A text kept for another wrap width is laid out again, and the new entry replaces the old
    // one.
    if (found != kept.cend() && found->wrapWidth == wrapWidth)
        return *found;
    // When a hash reaches the limit it is emptied whole rather than trimmed.
    if (kept.size() >= keptTexts)
        kept.clear();

    auto layout = std::make_shared<QTextLayout>(text, font_, device_);
    QTextOption option;
    option.setAlignment(Qt::AlignLeft);
    if (!wrap)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    // Without wrap the line is given a very large width so that it never breaks.
    line.setLineWidth(wrap ? std::max(0.0, wrapWidth) : double(0x01000000));
    line.setPosition(QPointF(0, 0));
    // A second line means the text wrapped; such a text is kept with a null layout, so callers
    // fall back to QPainter and it is not laid out again.
    const bool oneLine = !layout->createLine().isValid();
    layout->endLayout();
    Laid laid{nullptr, wrapWidth, 0, 0};
    if (oneLine) {
        const QTextLine first = layout->lineAt(0);
        // The height is ascent plus descent, the line's own height.
        laid = {layout, wrapWidth, first.naturalTextWidth(), first.ascent() + first.descent()};
    }
    return *kept.insert(text, laid);
}

double LaidTexts::wrappedHeight(const QRectF& room, const QString& text) {
    // Tabs and line breaks are left to QFontMetricsF, which expands and breaks them itself.
    const Laid* laid = text.isEmpty() || text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\n'))
                           ? nullptr
                           : &laidOut(text, Qt::TextWordWrap, room.width());
    if (laid && laid->layout)
        return laid->height;
    return QFontMetricsF(font_, device_).boundingRect(room, Qt::TextWordWrap, text).height();
}

void LaidTexts::draw(QPainter& painter, const QRectF& rect, int flags, const QString& text) {
    if (text.isEmpty())
        return;
    // Right alignment of leading spaces and justification are QPainter's own.
    const bool simple = !(flags & (Qt::AlignJustify | Qt::TextJustificationForced | Qt::TextWrapAnywhere |
                                   Qt::TextExpandTabs | Qt::TextShowMnemonic | Qt::TextDontClip)) &&
                        !text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char('\n')) &&
                        !(flags & Qt::AlignRight && text.front().isSpace());
    const Laid* laid = simple ? &laidOut(text, flags, rect.width()) : nullptr;
    if (!laid || !laid->layout) {
        painter.setFont(font_);
        painter.drawText(rect, flags, text);
        return;
    }
    const QTextLine line = laid->layout->lineAt(0);
    double y = 0;
    // Vertical placement uses the line's height; for example, a 20-high rectangle with a 14-high
    // centred text gives y = 3.
    if (flags & Qt::AlignBottom)
        y = rect.height() - laid->height;
    else if (flags & Qt::AlignVCenter)
        y = (rect.height() - laid->height) / 2;
    double x = 0;
    const double advance = line.horizontalAdvance();
    if (flags & Qt::AlignRight)
        x = rect.width() - advance;
    else if (flags & Qt::AlignHCenter)
        x = (rect.width() - advance) / 2;
    double boundsX = 0;
    if (flags & Qt::AlignRight)
        boundsX = rect.width() - laid->width;
    else if (flags & Qt::AlignHCenter)
        boundsX = (rect.width() - laid->width) / 2;
    // A text larger than its rectangle is cut at it, as QPainter cuts it.
    const bool clip = !rect.contains(QRectF(rect.x() + boundsX, rect.y() + y, laid->width, laid->height));
    // The painter state is saved only when clipping, so most texts draw without a save and
    // restore.
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    line.draw(&painter, QPointF(rect.x() + x, rect.y() + y));
    if (clip)
        painter.restore();
}
