#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include <memory>

class QPainter;
class QPaintDevice;
class QRectF;
class QTextLayout;

// Texts of one font drawn as QPainter::drawText(rect, flags, text) draws a
// text of one line, with each text laid out once and kept: a results book or
// a pile of letters repeats most of its texts (varieties, vintages, points,
// the letters' heads), and laying a text out is most of what drawing it
// costs. A text of more lines is drawn by QPainter itself.
class LaidTexts {
public:
    LaidTexts(const QFont& font, QPaintDevice* device);
    ~LaidTexts();
    LaidTexts(const LaidTexts&) = delete;
    LaidTexts& operator=(const LaidTexts&) = delete;

    const QFont& font() const { return font_; }
    // The font's line spacing on the device.
    double lineSpacing() const { return lineSpacing_; }
    // The height of the text wrapped in `room`, as QFontMetricsF::boundingRect gives it.
    double wrappedHeight(const QRectF& room, const QString& text);
    void draw(QPainter& painter, const QRectF& rect, int flags, const QString& text);

private:
    // One laid-out text: its layout and the size QPainter gives its line.
    struct Laid {
        std::shared_ptr<QTextLayout> layout; // null for a text of more lines
        double wrapWidth = 0;                // 0 when it does not wrap
        double width = 0;
        double height = 0;
    };
    const Laid& laidOut(const QString& text, int flags, double wrapWidth);

    QFont font_;
    QPaintDevice* device_;
    double lineSpacing_;
    QHash<QString, Laid> laid_[2]; // without and with word wrap
};
