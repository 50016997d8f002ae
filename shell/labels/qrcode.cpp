#include "qrcode.h"

#include <qrencode.h>

#include <cmath>
#include <memory>

namespace qrcode {

namespace {
constexpr int quietZone = 4;
}

QPainterPath path(const QString& text, double side) {
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(text.toUtf8().constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    QPainterPath dark;
    if (!code)
        return dark;
    const int width = code->width;
    const double exact = side / (width + 2 * quietZone);
    const double module = exact >= 1 ? std::floor(exact) : exact;
    const double origin = (side - module * width) / 2;
    for (int y = 0; y < width; ++y) {
        const unsigned char* row = code->data + y * width;
        for (int x = 0; x < width;) {
            if (!(row[x] & 1)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && (row[x] & 1))
                ++x;
            dark.addRect(origin + start * module, origin + y * module, (x - start) * module, module);
        }
    }
    return dark;
}

} // namespace qrcode
