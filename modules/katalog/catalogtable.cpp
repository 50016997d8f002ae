#include "catalogtable.h"

#include "progress.h"
#include "rowreader.h"
#include "tablefile.h"

#include <QFileInfo>
#include <QList>
#include <QSqlQuery>

namespace catalogtable {

namespace {

// The sample tables are attached to the catalogue's connection under these
// schema names for the duration of the fill.
struct Attached {
    TableFile& katalog;
    QStringList schemas;

    bool attach(const TableFile& table, const QString& schema) {
        const QFileInfo file(table.path());
        return attach(file.absolutePath(), file.fileName(), schema);
    }
    bool attach(const QString& dir, const QString& fileName, const QString& schema) {
        if (!katalog.attach(dir, fileName, schema))
            return false;
        schemas.append(schema);
        return true;
    }
    ~Attached() {
        for (const QString& schema : schemas)
            katalog.detach(schema);
    }
};

// One record per sample, with the variety and the supplier looked up by a
// join; a missing one leaves its fields empty. The vintage is an apostrophe
// and its last two digits (1999 gives '99). The columns of the work table in
// their order.
const QString recordColumns = QStringLiteral(
    "COALESCE(v.Pismeno, '') || ' ' || COALESCE(CAST(v.Cislo AS TEXT), ''), COALESCE(v.Pismeno, ''), "
    "COALESCE(CAST(v.Cislo AS TEXT), ''), COALESCE(v.Kod_Vina, ''), COALESCE(w.Odruda, ''), "
    "CASE WHEN o.Kod IS NULL THEN '' ELSE COALESCE(o.Prijmeni, '') || ' ' || COALESCE(o.Jmeno, '') END, "
    "COALESCE(o.Adresa, ''), COALESCE(o.Obec, ''), COALESCE(v.Body, 0), COALESCE(v.Poznamka, ''), "
    "'''' || substr(CAST(COALESCE(v.Rocnik, 0) AS TEXT), 3, 2), COALESCE(v.Prirodni, 0), COALESCE(v.Stul, "
    "0)");
const QString fromSamples =
    QStringLiteral("FROM %1 v LEFT JOIN %2 w ON w.Kod = v.Kod_Vina LEFT JOIN %3 o ON o.Kod = v.Kod_Osoby ");

// The records of a range of codes into the work table.
const QString fillRange =
    QStringLiteral(
        "INSERT INTO Katalog (PisCis, Pismeno, Cislo, Kod_Vina, Odruda, Jmeno, Adresa, Obec, Body, "
        "Poznamka, Rocnik, Prirodni, Stul) SELECT ") +
    recordColumns + QLatin1Char(' ') + fromSamples +
    QStringLiteral("WHERE v.Kod BETWEEN ? AND ? ORDER BY v.Kod");

// Every record in the order of the fill, then its kind as the catalogue reads
// it from the work table, the sample's code and the supplier's code.
const QString allRecords =
    QStringLiteral("SELECT ") + recordColumns +
    QStringLiteral(", CASE WHEN COALESCE(v.Prirodni, 0) = 1 THEN 1 WHEN COALESCE(v.Prirodni, 0) = 0 THEN 0 "
                   "ELSE -1 END, v.Kod, COALESCE(v.Kod_Osoby, 0) ") +
    fromSamples + QStringLiteral("ORDER BY v.Kod");

QString withTables(const QString& sql, const TableFile& katalog) {
    return sql.arg(katalog.table(QStringLiteral("vz"), QStringLiteral("Vzorek")),
                   katalog.table(QStringLiteral("vi"), QStringLiteral("Vino")),
                   katalog.table(QStringLiteral("os"), QStringLiteral("Osoba")));
}

bool attachSamples(Attached& attached, const TableFile& vzorek, const TableFile& vino,
                   const TableFile& osoba) {
    return attached.attach(vzorek, QStringLiteral("vz")) && attached.attach(vino, QStringLiteral("vi")) &&
           attached.attach(osoba, QStringLiteral("os"));
}

// Samples filled per statement: few statements, and the progress still moves.
constexpr qsizetype chunk = 500;

// The whole table and its indexes change at once: keep them in the page
// cache instead of spilling pages to the file in the middle of the change.
void keepInCache(TableFile& katalog) {
    katalog.useLargeCache();
}

} // namespace

bool empty(TableFile& katalog) {
    keepInCache(katalog);
    // A server's DELETE leaves every old row behind as a dead row that each
    // later fill and index build walks past until the server vacuums it; a
    // user allowed to delete but not to truncate still deletes.
    return (katalog.isServer() && katalog.exec(QStringLiteral("TRUNCATE Katalog"))) ||
           katalog.exec(QStringLiteral("DELETE FROM Katalog"));
}

bool fill(TableFile& katalog, const TableFile& vzorek, const TableFile& vino, const TableFile& osoba,
          Progress& progress) {
    Attached attached{katalog, {}};
    if (!attachSamples(attached, vzorek, vino, osoba))
        return false;

    QList<qint64> codes;
    {
        RowReader read(katalog, QStringLiteral("SELECT Kod FROM %1 ORDER BY Kod")
                                    .arg(katalog.table(QStringLiteral("vz"), QStringLiteral("Vzorek"))));
        while (read.next())
            codes.append(read.integer(0));
        if (!read.ok())
            return false;
    }
    progress.start(QStringLiteral("Příprava databáze KATALOG ..."), int(codes.size()));

    // The work table's indexes are built anew after the fill: sorting each
    // once costs far less than keeping four of them in order row by row.
    keepInCache(katalog);
    if (!katalog.transaction())
        return false;
    // The work table is made again from the samples before every use: its
    // commit on a server need not wait for the disk. A crash right after it
    // loses at most this fill, never a half of it.
    bool ok = !katalog.isServer() || katalog.exec(QStringLiteral("SET LOCAL synchronous_commit TO OFF"));
    ok = ok && katalog.dropIndexes();
    QSqlQuery insert = katalog.prepare(fillStatement(katalog));
    for (qsizetype first = 0; ok && first < codes.size(); first += chunk) {
        const qsizetype last = std::min(first + chunk, codes.size()) - 1;
        insert.addBindValue(codes[first]);
        insert.addBindValue(codes[last]);
        ok = insert.exec();
        for (qsizetype i = first; i <= last; ++i)
            progress.step();
    }
    insert.finish();
    ok = ok && katalog.createIndexes();
    if (!ok || !katalog.commit()) {
        katalog.rollback();
        return false;
    }
    return true;
}

QString fillStatement(const TableFile& katalog) {
    return withTables(fillRange, katalog);
}

bool readRecords(TableFile& katalog, const std::function<void(const RowReader& row)>& take) {
    // The tables beside the catalogue's, with no connection of their own.
    const QString dir = QFileInfo(katalog.path()).absolutePath();
    Attached attached{katalog, {}};
    if (!attached.attach(dir, QStringLiteral("Vzorek.db"), QStringLiteral("vz")) ||
        !attached.attach(dir, QStringLiteral("Vino.db"), QStringLiteral("vi")) ||
        !attached.attach(dir, QStringLiteral("Osoba.db"), QStringLiteral("os")))
        return false;
    RowReader read(katalog, withTables(allRecords, katalog));
    while (read.next())
        take(read);
    return read.ok();
}

int countAtLeast(TableFile& katalog, double threshold) {
    return katalog.scalar(QStringLiteral("SELECT COUNT(*) FROM Katalog WHERE Body >= ?"), {threshold}, -1)
        .toInt();
}

} // namespace catalogtable
