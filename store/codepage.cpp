#include "codepage.h"

#include <QHash>
#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <vector>

namespace codepage {

namespace {

// Opening a converter costs more than converting a line of a listing. The
// code page has one byte per character, so nothing carries over from one
// call to the next.
QByteArray convertedByEncoder(const QString& text) {
    static thread_local QStringEncoder encoder("windows-1250");
    return encoder.encode(text);
}

QString convertedByDecoder(const QByteArray& bytes) {
    static thread_local QStringDecoder decoder("windows-1250");
    return decoder.decode(bytes);
}

// The code page's 256 characters as the converter gives them, and the byte of
// each character the converter writes back as that same byte: a listing of
// thousands of lines is converted by these tables instead of a call into the
// converter for every line.
struct Tables {
    std::array<char16_t, 256> characters{};
    QHash<char16_t, char> bytes;

    Tables() {
        for (int byte = 0; byte < 256; ++byte) {
            const QString character = convertedByDecoder(QByteArray(1, static_cast<char>(byte)));
            characters[size_t(byte)] = character.size() == 1 ? character.at(0).unicode() : u'\uFFFD';
            if (byte >= 0x80 && character.size() == 1 &&
                convertedByEncoder(character) == QByteArray(1, static_cast<char>(byte)))
                bytes.insert(character.at(0).unicode(), static_cast<char>(byte));
        }
    }
};

const Tables& tables() {
    static const Tables instance;
    return instance;
}

} // namespace

QByteArray encode(const QString& text) {
    if (text.isEmpty())
        return convertedByEncoder(text);
    const Tables& t = tables();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x80) {
            *out++ = static_cast<char>(unit);
            continue;
        }
        const auto byte = t.bytes.constFind(unit);
        // What the code page lacks gets the converter's own substitute.
        if (byte == t.bytes.cend())
            return convertedByEncoder(text);
        *out++ = *byte;
    }
    return bytes;
}

QString decode(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return convertedByDecoder(bytes);
    const Tables& t = tables();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const char16_t character = t.characters[static_cast<unsigned char>(byte)];
        if (character == u'\uFFFD')
            return convertedByDecoder(bytes);
        *out++ = QChar(character);
    }
    return text;
}

char32_t firstUnrepresentable(QStringView text) {
    // Looked up by code point: an import checks every field of every row.
    static const std::vector<bool> representable = [] {
        QByteArray all;
        for (int byte = 1; byte < 256; ++byte)
            all.append(static_cast<char>(byte));
        std::vector<bool> table(0x10000, false);
        const QString characters = decode(all).remove(QChar::ReplacementCharacter);
        for (const QChar c : characters)
            table[c.unicode()] = true;
        return table;
    }();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!c.isSurrogate()) {
            if (!representable[c.unicode()])
                return c.unicode();
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            return QChar::surrogateToUcs4(c, text.at(i + 1));
        } else {
            return QChar::ReplacementCharacter; // as the text's code points name a lone half
        }
    }
    return 0;
}

} // namespace codepage
