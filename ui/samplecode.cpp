/*
 * Writes sample codes as the prefix plus digits and reads them back, turning the letters of a
 * Czech keyboard's digit row into digits. It also reports a code that finds no sample.
 */
#include "samplecode.h"

#include "messages.h"

namespace samplecode {

namespace {
// The top row of a Czech keyboard, keys 1 to 0 without Shift.
const QString czechDigitRow = QStringLiteral("+ěščřžýáíé");

QChar asDigit(QChar c) {
    const qsizetype key = czechDigitRow.indexOf(c);
    // The key's position picks the digit: '+' at 0 gives '1' and 'ě' at 1 gives '2'. Any other
    // character passes unchanged.
    return key < 0 ? c : QChar(u"1234567890"[key]);
}
} // namespace

QString text(int code) {
    return prefix + QString::number(code);
}

std::optional<int> parse(const QString& text) {
    const QString trimmed = text.trimmed();
    // A bare "KV" has no digits and is refused.
    if (!trimmed.startsWith(prefix, Qt::CaseInsensitive) || trimmed.size() == prefix.size())
        return std::nullopt;
    QString digits;
    for (const QChar c : trimmed.mid(prefix.size())) {
        const QChar digit = asDigit(c);
        if (digit < QLatin1Char('0') || digit > QLatin1Char('9'))
            return std::nullopt;
        digits.append(digit);
    }
    bool ok = false;
    const int code = digits.toInt(&ok);
    // Refuses zero and numbers too large for int. For example, "kv+ě3" becomes 123.
    if (!ok || code <= 0)
        return std::nullopt;
    return code;
}

void reportNotFound(const QString& read, const QString& where) {
    const std::optional<int> code = parse(read);
    messages::notice(QStringLiteral("Upozornění"),
                     code ? QStringLiteral("Vzorek s kódem %1 %2 není.").arg(text(*code), where)
                          : QStringLiteral("„%1“ není kód vzorku.").arg(read.trimmed()));
}

} // namespace samplecode
