#include "tableuse.h"

#include "tablefile.h"

#include <QSqlQuery>

namespace tableuse {

bool takeExclusively(TableFile& table, bool wait) {
    if (!table.isServer())
        return true;
    // EXCLUSIVE lets readers in and keeps every writer out, the stations'
    // saves (ROW EXCLUSIVE, SHARE ROW EXCLUSIVE) and another such hold alike.
    QSqlDatabase db = table.database();
    QSqlQuery lock(db);
    if (db.transaction() && lock.exec(QStringLiteral("LOCK TABLE %1 IN EXCLUSIVE MODE%2")
                                          .arg(table.name(), wait ? QString() : QStringLiteral(" NOWAIT"))))
        return true;
    db.rollback();
    return false;
}

bool keepAndRetake(TableFile& table) {
    if (!table.isServer())
        return true;
    // A transaction in which a statement failed ends rolled back.
    table.database().commit();
    return takeExclusively(table, true);
}

void release(TableFile& table) {
    if (table.isServer())
        table.database().commit();
}

QString holder(const TableFile& table) {
    return holder(table, table.name());
}

QString holder(const TableFile& table, const QString& tableName) {
    if (!table.isServer())
        return {};
    QSqlQuery query = table.prepare(QStringLiteral(
        "SELECT a.application_name FROM pg_locks l JOIN pg_stat_activity a ON a.pid = l.pid "
        "WHERE l.locktype = 'relation' AND l.relation = to_regclass(?) AND l.granted "
        "AND l.pid <> pg_backend_pid() AND l.mode IN ('ExclusiveLock', 'AccessExclusiveLock') LIMIT 1"));
    query.addBindValue(tableName.toLower());
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

} // namespace tableuse
