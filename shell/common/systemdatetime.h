#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// Dates and times as the operating system's locale writes them, for the files
// that record when something happened (the save log, the backup description).
namespace systemdatetime {
// The system's short date format.
QString shortDate(const QDate& date);
// The system's long time format, less the time zone that some locales add.
QString longTime(const QTime& time);
} // namespace systemdatetime
