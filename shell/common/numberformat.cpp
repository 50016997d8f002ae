/*
 * Swaps the default locale for Czech and keeps the one it replaced for later restoring.
 */
#include "numberformat.h"

#include "appstate.h"

#include <QLocale>

namespace numberformat {

namespace {
QLocale& savedDefault() {
    static QLocale saved;
    return saved;
}
} // namespace

void useDecimalComma() {
    // This must happen before setDefault, or the Czech locale would be saved.
    savedDefault() = QLocale();
    const QString separator = savedDefault().decimalPoint();
    // An empty separator falls back to '.'; otherwise only its first character is kept.
    appState().systemDecimalSeparator = separator.isEmpty() ? QLatin1Char('.') : separator.front();
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

void restoreSystemSeparator() {
    QLocale::setDefault(savedDefault());
}

} // namespace numberformat
