/*
 * Builds the text of the variety list from the Vino table: a fixed heading block, then one
 * tab-separated line per variety, each starting with a tab.
 */
#include "varietylist.h"

#include "reportlines.h"
#include "tablefile.h"

namespace varietylist {

QStringList lines(TableFile& vino) {
    QStringList result{QStringLiteral("\tSeznam zkratek vín :"), QString(), report::ruleLine(), QString()};
    // rowid breaks ties between equal codes so the order is stable; if exec fails, next() returns
    // false and only the heading block comes back.
    QSqlQuery query = vino.prepare(QStringLiteral(
        "SELECT Kod, Odruda, Pismeno, Typ, Zkratka FROM Vino ORDER BY Kod COLLATE CZECH, rowid"));
    query.exec();
    const QChar tab = QLatin1Char('\t');
    while (query.next()) {
        result.append(tab + query.value(0).toString() + tab + query.value(1).toString() + tab +
                      query.value(2).toString() + tab + query.value(3).toString() + tab +
                      query.value(4).toString());
    }
    return result;
}

} // namespace varietylist
