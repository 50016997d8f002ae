#include "password.h"

#include "codepage.h"

#include <sodium.h>

namespace password {

namespace {
bool ready() {
    static const bool initialised = sodium_init() >= 0;
    return initialised;
}

bool verify(const QByteArray& hashed, const QByteArray& bytes) {
    return crypto_pwhash_str_verify(hashed.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size())) == 0;
}

// The code page holds the password exactly; otherwise its old encodings
// would make different passwords equal.
bool fitsCodePage(const QString& plain) {
    return codepage::firstUnrepresentable(plain) == 0;
}
} // namespace

bool isHash(const QString& stored) {
    return stored.startsWith(QLatin1String("$argon2id$"));
}

QString legacyEncoding(const QString& plain) {
    return QString::fromLatin1(codepage::encode(plain).toBase64());
}

QString decodeLegacy(const QString& encoded) {
    return codepage::decode(QByteArray::fromBase64(encoded.toLatin1()));
}

QString hash(const QString& plain) {
    if (!ready())
        return {};
    const QByteArray bytes = plain.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QString::fromLatin1(out);
}

bool matches(const QString& stored, const QString& typed) {
    if (!isHash(stored))
        return fitsCodePage(typed) && legacyEncoding(typed) == stored;
    if (!ready())
        return false;
    const QByteArray hashed = stored.toLatin1();
    if (verify(hashed, typed.toUtf8()))
        return true;
    // Hashes written before they were taken of the UTF-8 bytes were taken of
    // the Windows-1250 ones; they differ only for letters beyond ASCII.
    const QByteArray older = codepage::encode(typed);
    return fitsCodePage(typed) && older != typed.toUtf8() && verify(hashed, older);
}

} // namespace password
