/*
 * Pure string functions that clean the texts of the registration form. None of them touches
 * program state, and each returns a new string.
 */
#include "entrytext.h"

namespace entrytext {

namespace {
bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

QString withoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    // Only the space character counts as a blank; tabs and other whitespace at the end are kept.
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

QString joinedAtComma(const QString& firstName) {
    QString result = firstName;
    const qsizetype comma = result.indexOf(QLatin1Char(','));
    if (comma < 0)
        return result;
    // The blank after the comma is removed first so the comma's index stays valid for the test
    // before it. Doing it the other way round would shift the comma one place left.
    if (comma + 1 < result.size() && result.at(comma + 1) == QLatin1Char(' '))
        result.remove(comma + 1, 1);
    if (comma > 0 && result.at(comma - 1) == QLatin1Char(' '))
        result.remove(comma - 1, 1);
    return result;
}

QString municipalityOf(const QString& address) {
    qsizetype end = address.size();
    while (end > 0) {
        const QChar c = address.at(end - 1);
        // Any other character stops the strip, including a blank inside the tail. For example,
        // "Brno 12, 3" loses only "3" and the trailing blank, giving "Brno 12,".
        if (!(isAsciiDigit(c) || c == QLatin1Char(',') || c == QLatin1Char('\b')))
            break;
        --end;
    }
    return withoutTrailingBlanks(address.left(end));
}

QString vintageAfterEntry(const QString& typed, int wineYear) {
    // Only the first four characters are checked, so "2019b" is kept whole, while "19" becomes the
    // wine year.
    bool fourDigits = typed.size() >= 4;
    for (qsizetype i = 0; fourDigits && i < 4; ++i)
        fourDigits = isAsciiDigit(typed.at(i));
    return fourDigits ? typed : QString::number(wineYear);
}

} // namespace entrytext
