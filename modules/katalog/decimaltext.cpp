/*
 * Reads and writes the catalogue's comma decimals. Rounding in fixed works on the decimal digits
 * of the value, not on the binary double, and tenths gives the integer form in which a score is
 * stored.
 */
#include "decimaltext.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace decimaltext {

std::optional<double> read(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+,?\\d*|,\\d+)\\s*$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.trimmed().replace(separator, QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString fixed(double value, int decimals) {
    // Work on the decimal digits of the value (15 significant digits, enough
    // for any score), so that 18,45 is a true half and rounds up.
    const bool negative = value < 0;
    QString digits = QString::number(std::fabs(value), 'f', 9);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const int integerDigits = digits.left(point) == QLatin1String("0") ? 0 : int(point);
    // Decimals kept before padding. For 18,45 to one decimal, integerDigits is 2 and kept is 1, so
    // the digit after them is 5 and the result is 18,5. A value of 123456 keeps no decimals, and
    // its decimals are filled with zeros.
    const int kept = std::max(0, std::min(decimals, 5 - integerDigits));

    QString whole = digits.left(point) + digits.mid(point + 1, kept);
    const bool roundUp = digits.at(point + 1 + kept) >= QLatin1Char('5');
    // The carry moves left over the 9s. For 9,96 to one decimal, "99" becomes "00" and then "100",
    // which splits into "10,0".
    if (roundUp) {
        qsizetype i = whole.size() - 1;
        while (i >= 0 && whole.at(i) == QLatin1Char('9')) {
            whole[i] = QLatin1Char('0');
            --i;
        }
        if (i < 0)
            whole.prepend(QLatin1Char('1'));
        else
            whole[i] = QChar(whole.at(i).unicode() + 1);
    }
    QString integerPart = whole.left(whole.size() - kept);
    QString fraction = whole.right(kept);
    fraction += QString(decimals - kept, QLatin1Char('0'));
    QString result = integerPart;
    if (decimals > 0)
        result += separator + fraction;
    // A negative value that rounds to all zeros, such as -0,04 to one decimal, gets no minus sign.
    const bool zero = std::all_of(result.cbegin(), result.cend(),
                                  [](QChar c) { return c == QLatin1Char('0') || c == separator; });
    return negative && !zero ? QLatin1Char('-') + result : result;
}

int tenths(double value) {
    return int(std::nearbyint(value * 10.0));
}

} // namespace decimaltext
