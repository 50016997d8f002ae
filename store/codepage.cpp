#include "codepage.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace codepage {

// Opening a converter costs more than converting a line of a listing. The
// code page has one byte per character, so nothing carries over from one
// call to the next.
QByteArray encode(const QString& text) {
    static thread_local QStringEncoder encoder("windows-1250");
    return encoder.encode(text);
}

QString decode(const QByteArray& bytes) {
    static thread_local QStringDecoder decoder("windows-1250");
    return decoder.decode(bytes);
}

char32_t firstUnrepresentable(QStringView text) {
    static const QString representable = [] {
        QByteArray all;
        for (int byte = 1; byte < 256; ++byte)
            all.append(static_cast<char>(byte));
        return decode(all).remove(QChar::ReplacementCharacter);
    }();
    for (const char32_t c : text.toUcs4()) {
        if (c > 0xFFFF || !representable.contains(QChar(static_cast<char16_t>(c))))
            return c;
    }
    return 0;
}

} // namespace codepage
