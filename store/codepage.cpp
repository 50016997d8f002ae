#include "codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace codepage {

QByteArray encode(const QString& text) {
    QStringEncoder encoder("windows-1250");
    return encoder.encode(text);
}

QString decode(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1250");
    return decoder.decode(bytes);
}

} // namespace codepage
