#pragma once

#include <QImage>
#include <QString>

// The QR code of a text (libqrencode, error correction level M) as a
// black-and-white image of one pixel per module, with the quiet zone of four
// modules around it that a scanner needs. Null when the text cannot be
// encoded.
namespace qrcode {

QImage image(const QString& text);

} // namespace qrcode
