#pragma once

#include "kvstore_export.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Comma- or semicolon-separated text as spreadsheets and web forms export it:
// fields may be quoted, and a quoted field may hold the separator, doubled
// quotes and line breaks.
namespace csv {

enum class Encoding { Utf8, Windows1250 };

struct Table {
    Encoding encoding = Encoding::Utf8;
    QChar separator = QLatin1Char(';');
    QStringList header;
    // The records after the header; an empty line is no record.
    QList<QStringList> rows;
    // The number of each record as a spreadsheet counts them (the header is 1).
    QList<int> rowNumbers;
};

// UTF-8 when the bytes are valid UTF-8 (a byte order mark is dropped),
// otherwise Windows-1250.
KVSTORE_EXPORT QString decode(const QByteArray& bytes, Encoding* encoding = nullptr);

// The separator of the first record: a semicolon or a comma, whichever occurs
// more often outside quotes (a semicolon when neither does).
KVSTORE_EXPORT QChar detectSeparator(QStringView text);

// Every record of the text split into fields.
KVSTORE_EXPORT QList<QStringList> parse(QStringView text, QChar separator);

// The file's bytes decoded, split, the first record taken as the header.
KVSTORE_EXPORT Table read(const QByteArray& bytes);

} // namespace csv
