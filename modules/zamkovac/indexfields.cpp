#include "indexfields.h"

#include "tabledefs.h"
#include "tablefile.h"

#include <QFileInfo>

namespace {
// A server table has the fields of its definition, spelled as defined.
QStringList definedFields(const TableFile& table, const QString& indexName) {
    const tabledefs::Table* def = tabledefs::find(QFileInfo(table.path()).fileName());
    for (const tabledefs::Index& index : def ? def->indexes : QList<tabledefs::Index>()) {
        if (index.name.compare(indexName, Qt::CaseInsensitive) == 0)
            return index.fields;
    }
    return {};
}
} // namespace

std::optional<QStringList> indexFields(TableFile& table, const QString& indexName) {
    if (indexName.isEmpty())
        return QStringList();
    if (!table.hasIndex(indexName))
        return std::nullopt;
    QStringList fields;
    if (table.isServer()) {
        fields = definedFields(table, indexName);
    } else {
        QSqlQuery keys =
            table.prepare(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"));
        keys.addBindValue(indexName);
        if (!keys.exec())
            return std::nullopt;
        while (keys.next())
            fields.append(keys.value(0).toString());
    }
    // An index that yields no fields is treated the same as a missing one.
    if (fields.isEmpty())
        return std::nullopt;
    return fields;
}
