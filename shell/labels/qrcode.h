#pragma once

#include <QPainterPath>
#include <QString>

// The QR code of a text (libqrencode, error correction level M) as one path of
// dark modules in a square of `side`, the quiet zone of four modules included
// so that a scanner finds it. Modules are whole units of the device where the
// square allows, so that every module prints alike. Empty when the text
// cannot be encoded.
namespace qrcode {

QPainterPath path(const QString& text, double side);

} // namespace qrcode
