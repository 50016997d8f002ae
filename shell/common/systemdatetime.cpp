/*
 * Formats with the system locale rather than the program's default.
 */
#include "systemdatetime.h"

#include <QLocale>

namespace systemdatetime {

QString shortDate(const QDate& date) {
    // system() ignores the Czech default set by numberformat.
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

QString longTime(const QTime& time) {
    const QLocale locale = QLocale::system();
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Removes every 't', then trims the leftover space: "HH:mm:ss t" becomes "HH:mm:ss".
    format.remove(QLatin1Char('t'));
    return locale.toString(time, format.trimmed());
}

} // namespace systemdatetime
