/*
 * Copies one table's rows between two places of the store through TableFile, and lists which
 * tables an exhibition has. copy looks up the table's definition, opens the source and counts its
 * rows, then creates the target if it is missing and opens it. In a single target transaction it
 * deletes the old rows, drops the indexes on files, and streams the source rows in rowid order
 * into a RowBatch insert, converting each value to its field's type. It then rebuilds the indexes
 * and counts the target's rows. Once the transaction has begun, every failure rolls it back, so
 * the target keeps its old rows.
 */
#include "tabletransfer.h"

#include "rowbatch.h"
#include "tabledefs.h"
#include "tablefile.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace tabletransfer {

namespace {

// A value as its column holds it on either back end: SQLite keeps what it was
// given, a server column takes its own type only.
QVariant asColumn(const QVariant& value, tabledefs::FieldType type) {
    // A null stays null, so an empty cell does not become 0, 0.0 or an empty string.
    if (value.isNull())
        return value;
    switch (type) {
    case tabledefs::FieldType::Integer:
        return value.toLongLong();
    case tabledefs::FieldType::Real:
        return value.toDouble();
    case tabledefs::FieldType::Text:
        return value.toString();
    }
    return value;
}

// Empty on success, with the count in *rows. COUNT(*) always returns one row, so an invalid result
// can only mean the query failed.
QString countOf(TableFile& table, qint64* rows) {
    const QVariant count = table.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table.name());
    if (!count.isValid())
        return table.errorText();
    *rows = count.toLongLong();
    return {};
}

} // namespace

QString copy(const QString& fromDir, const QString& toDir, const QString& fileName) {
    const tabledefs::Table* def = tabledefs::find(fileName);
    if (!def)
        return QStringLiteral("neznámá tabulka");
    TableFile source;
    if (!source.open(fromDir, fileName))
        return QStringLiteral("tabulku nelze otevřít: ") + source.errorText();
    TableFile target;
    // An existing target is not recreated here. Its old rows are deleted later, inside the
    // transaction.
    if (!TableFile::exists(toDir, fileName) && !TableFile::create(toDir, fileName))
        return QStringLiteral("tabulku nelze vytvořit v ") + toDir;
    if (!target.open(toDir, fileName))
        return QStringLiteral("tabulku nelze otevřít v cíli: ") + target.errorText();

    QStringList fields;
    for (const tabledefs::Field& field : def->fields)
        fields.append(field.name);
    const QString columns = fields.join(QStringLiteral(", "));
    qint64 sourceRows = 0;
    // Counted before the rows are read; the final check compares both the rows written and the
    // target's count with this number.
    QString error = countOf(source, &sourceRows);
    if (!error.isEmpty())
        return error;
    QSqlQuery rows =
        source.prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(columns, source.name()));
    if (!rows.exec())
        return rows.lastError().text();

    if (!target.transaction())
        return target.errorText();
    // Every exit after the transaction has begun goes through this, so a partial copy is never
    // committed.
    const auto failed = [&target](const QString& why) {
        target.rollback();
        return why;
    };
    // In a file the indexes are made once the rows are in, each sorted once
    // instead of growing row by row. A server table keeps them: dropping one
    // would keep every other station from even reading the table until the
    // copy commits.
    const bool rebuildIndexes = !target.isServer();
    target.useLargeCache();
    if (!target.exec(QStringLiteral("DELETE FROM ") + target.name()) ||
        (rebuildIndexes && !target.dropIndexes()))
        return failed(target.errorText());
    QStringList marks(fields.size(), QStringLiteral("?"));
    RowBatch insert(target, QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(target.name(), columns),
                    QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')'));
    const qsizetype fieldCount = def->fields.size();
    // The reported start is the first row not yet written: with 500 written, the message names row
    // 501.
    const auto writeFailed = [&] {
        return failed(QStringLiteral("řádky od %1 nelze zapsat: %2")
                          .arg(insert.written() + 1)
                          .arg(insert.lastError().text()));
    };
    QVariantList row;
    while (rows.next()) {
        row.clear();
        for (qsizetype i = 0; i < fieldCount; ++i)
            row.append(asColumn(rows.value(static_cast<int>(i)), def->fields.at(i).type));
        if (!insert.add(row))
            return writeFailed();
    }
    // Writes whatever rows the batch still holds.
    if (!insert.finish())
        return writeFailed();
    // next() also returns false when reading fails, so a read that was cut short must not pass as
    // the end of the table.
    if (rows.lastError().isValid())
        return failed(rows.lastError().text());
    if (rebuildIndexes && !target.createIndexes())
        return failed(target.errorText());
    qint64 targetRows = -1;
    error = countOf(target, &targetRows);
    if (!error.isEmpty())
        return failed(error);
    if (insert.written() != sourceRows || targetRows != sourceRows)
        return failed(QStringLiteral("počet řádků se liší (%1, v kopii %2)").arg(sourceRows).arg(targetRows));
    if (!target.commit())
        return failed(target.errorText());
    return {};
}

QStringList tablesOf(const QString& exhibitionDir) {
    QStringList names;
    // Tables from the new-exhibition list come first, then the additions, and each is kept only if
    // it exists in this exhibition.
    for (const QList<tabledefs::Table>* list : {&tabledefs::all(), &tabledefs::additions()}) {
        for (const tabledefs::Table& table : *list) {
            // Install.db belongs to the program directory, never to an exhibition.
            if (table.fileName != QLatin1String("Install.db") &&
                TableFile::exists(exhibitionDir, table.fileName))
                names.append(table.fileName);
        }
    }
    return names;
}

} // namespace tabletransfer
