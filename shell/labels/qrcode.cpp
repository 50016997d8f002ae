/*
 * Encodes the text with libqrencode and copies the modules into a one-bit image, white at index 0
 * and black at index 1. Four white modules are added on each side, so a 21-module code becomes 29
 * × 29 pixels.
 */
#include "qrcode.h"

#include <qrencode.h>

#include <memory>

namespace qrcode {

namespace {
constexpr int quietZone = 4;
}

QImage image(const QString& text) {
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(text.toUtf8().constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    if (!code)
        return {};
    const int width = code->width;
    QImage modules(width + 2 * quietZone, width + 2 * quietZone, QImage::Format_Mono);
    modules.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    modules.fill(0);
    for (int y = 0; y < width; ++y) {
        const unsigned char* row = code->data + y * width;
        for (int x = 0; x < width; ++x) {
            // Only the lowest bit of each byte marks a dark module.
            if (row[x] & 1)
                modules.setPixel(x + quietZone, y + quietZone, 1);
        }
    }
    return modules;
}

} // namespace qrcode
