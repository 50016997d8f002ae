#include "catalogtable.h"

#include "progress.h"
#include "tablefile.h"

#include <QSqlQuery>

namespace catalogtable {

namespace {

// The sample tables are attached to the catalogue's connection under these
// schema names for the duration of the fill.
struct Attached {
    TableFile& katalog;
    QStringList schemas;

    bool attach(const TableFile& table, const QString& schema) {
        if (!katalog.exec(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema), {table.path()}))
            return false;
        schemas.append(schema);
        return true;
    }
    ~Attached() {
        for (const QString& schema : schemas)
            katalog.exec(QStringLiteral("DETACH DATABASE %1").arg(schema));
    }
};

const QString joinedSamples = QStringLiteral(
    "SELECT v.Pismeno, v.Cislo, v.Kod_Vina, w.Odruda, o.Kod IS NOT NULL, o.Prijmeni, o.Jmeno, o.Adresa, "
    "o.Obec, v.Body, v.Poznamka, v.Rocnik, v.Prirodni, v.Stul "
    "FROM vz.Vzorek v LEFT JOIN vi.Vino w ON w.Kod = v.Kod_Vina LEFT JOIN os.Osoba o ON o.Kod = v.Kod_Osoby "
    "ORDER BY v.Kod");

const QString insertRecord = QStringLiteral(
    "INSERT INTO Katalog (PisCis, Pismeno, Cislo, Kod_Vina, Odruda, Jmeno, Adresa, Obec, Body, Poznamka, "
    "Rocnik, Prirodni, Stul) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)");

QString text(const QSqlQuery& query, int column) {
    return query.value(column).toString();
}

} // namespace

bool empty(TableFile& katalog) {
    return katalog.exec(QStringLiteral("DELETE FROM Katalog"));
}

bool fill(TableFile& katalog, const TableFile& vzorek, const TableFile& vino, const TableFile& osoba,
          Progress& progress) {
    Attached attached{katalog, {}};
    if (!attached.attach(vzorek, QStringLiteral("vz")) || !attached.attach(vino, QStringLiteral("vi")) ||
        !attached.attach(osoba, QStringLiteral("os")))
        return false;
    const int samples = katalog.scalar(QStringLiteral("SELECT COUNT(*) FROM vz.Vzorek"), {}, 0).toInt();
    progress.start(QStringLiteral("Příprava databáze KATALOG ..."), samples);

    if (!katalog.transaction())
        return false;
    QSqlQuery read = katalog.prepare(joinedSamples);
    QSqlQuery insert = katalog.prepare(insertRecord);
    bool ok = read.exec();
    while (ok && read.next()) {
        const QString letter = text(read, 0);
        const QString number = text(read, 1);
        const bool supplierFound = read.value(4).toBool();
        const QString name = supplierFound ? text(read, 5) + QLatin1Char(' ') + text(read, 6) : QString();
        // The vintage as an apostrophe and its last two digits: 1999 gives '99.
        const QString vintage = QLatin1Char('\'') + QString::number(read.value(11).toInt()).mid(2, 2);
        const QVariantList values{letter + QLatin1Char(' ') + number,
                                  letter,
                                  number,
                                  text(read, 2),
                                  text(read, 3),
                                  name,
                                  text(read, 7),
                                  text(read, 8),
                                  read.value(9).toDouble(),
                                  text(read, 10),
                                  vintage,
                                  read.value(12).toInt(),
                                  read.value(13).toInt()};
        for (int i = 0; i < values.size(); ++i)
            insert.bindValue(i, values[i]);
        ok = insert.exec();
        progress.step();
    }
    read.finish();
    if (!ok || !katalog.commit()) {
        katalog.rollback();
        return false;
    }
    return true;
}

int countAtLeast(TableFile& katalog, double threshold) {
    return katalog.scalar(QStringLiteral("SELECT COUNT(*) FROM Katalog WHERE Body >= ?"), {threshold}, -1)
        .toInt();
}

} // namespace catalogtable
