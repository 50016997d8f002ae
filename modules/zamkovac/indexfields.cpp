#include "indexfields.h"

#include "tablefile.h"

std::optional<QStringList> indexFields(TableFile& table, const QString& indexName) {
    if (indexName.isEmpty())
        return QStringList();
    QSqlQuery found = table.prepare(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND name = ? COLLATE NOCASE"));
    found.addBindValue(table.name());
    found.addBindValue(indexName);
    if (!found.exec() || !found.next())
        return std::nullopt;
    QSqlQuery keys = table.prepare(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"));
    keys.addBindValue(found.value(0).toString());
    if (!keys.exec())
        return std::nullopt;
    QStringList fields;
    while (keys.next())
        fields.append(keys.value(0).toString());
    if (fields.isEmpty())
        return std::nullopt;
    return fields;
}
