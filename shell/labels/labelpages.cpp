/*
 * Draws sample labels onto a paged device and writes them into a PDF file. paint walks the labels
 * in order, asks the device for a new page whenever a page's places are used up, and passes each
 * label with its millimetre rectangle from LabelLayout::label to LabelPainter. LabelPainter
 * converts that rectangle to device pixels and lays out the QR square on the left and four text
 * lines on the right. pageLayout gives a page without margins, so the rectangles measure from the
 * paper's edge; the device must carry that page before paint runs.
 */
#include "labelpages.h"

#include "qrcode.h"
#include "samplecode.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace labelpages {

namespace {

constexpr double millimetresPerInch = 25.4;
// This becomes the writer's logical DPI, which LabelPainter turns into 600 / 25.4 ≈ 23.6 pixels
// per millimetre.
constexpr int pdfResolution = 600;

// The largest font of the family whose text fits the line's box.
QFont fitted(const QString& text, const QSizeF& box, bool bold, QPaintDevice* device) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(bold);
    // Starts at 80% of the box height in pixels and shrinks by a tenth while the text is too wide:
    // 100 → 80 → 72 → 64 and so on. It stops at 1 pixel even if the text still overflows.
    int size = std::max(1, int(box.height() * 0.8));
    font.setPixelSize(size);
    while (size > 1 && QFontMetricsF(font, device).horizontalAdvance(text) > box.width()) {
        size = std::max(1, int(size * 0.9));
        font.setPixelSize(size);
    }
    return font;
}

class LabelPainter {
public:
    LabelPainter(QPainter& painter, QPaintDevice* device, bool codes)
        : painter_(painter), device_(device), codes_(codes),
          perMillimetre_(device->logicalDpiX() / millimetresPerInch) {}

    void draw(const SampleLabel& label, const QRectF& placeMm) {
        // A 70 × 36 mm label at 600 dpi is about 1653 × 850 pixels.
        const QRectF place(placeMm.topLeft() * perMillimetre_, placeMm.size() * perMillimetre_);
        // For that label the padding is 0.08 × 850 ≈ 68 pixels on each side, which leaves about
        // 1517 × 714 inside.
        const double padding = std::min({place.width(), place.height()}) * 0.08;
        const QRectF inner = place.adjusted(padding, padding, -padding, -padding);
        // The square takes the inner height unless that exceeds 45% of the inner width. Here
        // min(714, 683) = 683 pixels, centred vertically.
        const double side = std::min(inner.height(), inner.width() * 0.45);
        const QString code = samplecode::text(label.code);
        if (codes_) {
            // Drawn without smoothing, so that every module stays a sharp square.
            const QRectF square(inner.left(), inner.top() + (inner.height() - side) / 2, side, side);
            painter_.drawImage(square, qrcode::image(code));
        }
        // The text starts after the square's width plus one padding, whether or not the square is
        // drawn.
        const QRectF text(inner.left() + side + padding, inner.top(), inner.width() - side - padding,
                          inner.height());
        // Each line with its share of the text's height; the mark in bold.
        struct Line {
            QString text;
            double share;
            bool bold;
        };
        // The shares add up to 1.0, so the four lines fill the text height from top to bottom.
        const Line lines[]{{label.mark, 0.38, true},
                           {QStringLiteral("Bedna %1").arg(label.crate), 0.22, false},
                           {label.variety + QLatin1Char(' ') + QString::number(label.vintage), 0.22, false},
                           {code, 0.18, false}};
        double y = text.top();
        for (const Line& line : lines) {
            const QRectF box(text.left(), y, text.width(), text.height() * line.share);
            // Each line gets its own font size, so a long variety shrinks only its own line.
            painter_.setFont(fitted(line.text, box.size(), line.bold, device_));
            painter_.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, line.text);
            y += box.height();
        }
    }

private:
    QPainter& painter_;
    QPaintDevice* device_;
    bool codes_;
    double perMillimetre_;
};

} // namespace

// Zero margins in millimetres, so LabelLayout's rectangles land on the paper exactly as computed.
QPageLayout pageLayout(const LabelLayout& layout) {
    return QPageLayout(QPageSize(layout.page, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
}

bool paint(QPainter& painter, QPagedPaintDevice& device, const LabelLayout& layout,
           const QList<SampleLabel>& labels, bool codes) {
    painter.setPen(Qt::black);
    LabelPainter labelPainter(painter, &device, codes);
    const int perPage = layout.perPage();
    for (qsizetype i = 0; i < labels.size(); ++i) {
        // With 24 labels per page, labels 0 to 23 fill the first page and label 24 starts a new
        // one. A roll holds one label per page, so every label after the first gets its own page.
        const int place = int(i % perPage);
        // The device already has its first page, so label 0 asks for none; an empty list draws
        // nothing.
        if (place == 0 && i > 0 && !device.newPage())
            return false;
        labelPainter.draw(labels.at(i), layout.label(place));
    }
    return true;
}

QString writePdf(const QString& path, const LabelLayout& layout, const QList<SampleLabel>& labels,
                 bool codes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // The writer writes into the already opened file, so a failed open is reported with the file's
    // own error text.
    QPdfWriter writer(&file);
    writer.setResolution(pdfResolution);
    writer.setCreator(QStringLiteral("Kvasník™ v3"));
    writer.setTitle(QStringLiteral("Štítky vzorků"));
    writer.setPageLayout(pageLayout(layout));
    QPainter painter;
    // Thanks to short-circuit evaluation, paint runs only after begin succeeded.
    if (!painter.begin(&writer) || !paint(painter, writer, layout, labels, codes) || !painter.end())
        return QStringLiteral("PDF nelze vytvořit.");
    // Closing flushes the file, so a write error may appear only at this point.
    file.close();
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return {};
}

} // namespace labelpages
