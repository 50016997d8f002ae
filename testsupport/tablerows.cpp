/*
 * Dumps tables as text lines for comparison. The column list comes from the table's definition,
 * rows are read ordered by rowid, and each row is joined with '|' behind the file name.
 */
#include "tablerows.h"

#include "tabledefs.h"
#include "tablefile.h"
#include "tabletransfer.h"

#include <QSqlQuery>

namespace tablerows {

QStringList of(const QString& dir, const QString& fileName) {
    QStringList fields;
    for (const tabledefs::Field& field : tabledefs::find(fileName)->fields)
        fields.append(field.name);
    TableFile table(dir, fileName);
    QSqlQuery query = table.prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                        .arg(fields.join(QStringLiteral(", ")), table.name()));
    if (!query.exec())
        return {fileName + QStringLiteral(": ") + table.errorText()};
    QStringList rows;
    while (query.next()) {
        QStringList values{fileName};
        // A NULL number reads as "0" from the server's driver, as "" from SQLite.
        for (int i = 0; i < fields.size(); ++i)
            values.append(query.isNull(i) ? QString() : query.value(i).toString());
        rows.append(values.join(QLatin1Char('|')));
    }
    return rows;
}

QStringList ofAll(const QString& dir) {
    QStringList rows;
    // Each table's lines are appended in the order tablesOf returns the files.
    for (const QString& fileName : tabletransfer::tablesOf(dir))
        rows += of(dir, fileName);
    return rows;
}

} // namespace tablerows
