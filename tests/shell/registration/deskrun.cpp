/*
 * Gives tests a way to run separate desk programs and check what they left behind. start launches
 * a program from the test executable's directory, and announced drains its standard output,
 * splitting it into digit-led save lines and other lines. finish waits for a program that ends by
 * itself, demands a clean exit and collects both kinds of line. checkRegistered reads the sample
 * and supplier tables through rows and compares them with the collected save lines.
 */
#include "deskrun.h"

#include "tablefile.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace deskrun {

// The program is looked up beside the test executable as applicationDirPath + '/' + name, so it
// must be built into the same directory.
void start(QProcess& program, const QString& name, const QStringList& arguments,
           const QProcessEnvironment& environment) {
    // The environment must be set before start, because a process takes its environment only when
    // it is launched.
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name, arguments);
}

// readAllStandardOutput drains the buffer, so a second call returns only output written since the
// first. For "12 A3\nznovu\n", saves becomes ["12 A3"], refusals gets ["znovu"], and the empty
// piece after the final newline is dropped.
QStringList announced(QProcess& program, QStringList* refusals) {
    QStringList saves;
    // Without a refusals list, non-digit lines are simply discarded.
    for (const QByteArray& line : program.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty() && line.at(0) >= '0' && line.at(0) <= '9')
            saves.append(QString::fromUtf8(line));
        else if (!line.isEmpty() && refusals)
            refusals->append(QString::fromUtf8(line));
    }
    return saves;
}

void finish(QProcess& program, QStringList* saves, int* retries) {
    // A program that has already stopped passes at once; otherwise the wait lasts up to 600000 ms.
    // A failed QVERIFY returns from finish with saves and retries untouched.
    QVERIFY(program.state() == QProcess::NotRunning || program.waitForFinished(600000));
    QStringList others;
    *saves += announced(program, &others);
    // On failure the message shows the non-digit lines followed by standard error.
    QVERIFY2(
        program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
        qPrintable(others.join(QLatin1Char('\n')) + QString::fromLocal8Bit(program.readAllStandardError())));
    *retries += int(others.count(QStringLiteral("znovu")));
}

// A failed exec returns an empty list, which looks the same as a query with no rows.
QList<QVariantList> rows(const TableFile& table, const QString& sql) {
    QSqlQuery query = table.prepare(sql);
    QList<QVariantList> result;
    if (!query.exec())
        return result;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row.append(query.value(i));
        result.append(row);
    }
    return result;
}

// Failed checks return only from this function, so the caller has to test QTest::currentTestFailed
// itself. If opening the tables fails, count is left as the caller set it.
void checkRegistered(const QString& dir, const QStringList& saves, int samplesPerCrate, int* count) {
    TableFile samples(dir, QStringLiteral("Vzorek.db"));
    TableFile suppliers(dir, QStringLiteral("Osoba.db"));
    QVERIFY2(samples.isOpen() && suppliers.isOpen(), qPrintable(samples.errorText() + suppliers.errorText()));
    // The single result row is taken with value(0), so a failed query yields an empty list and
    // every field reads as 0.
    const QVariantList codes =
        rows(samples, QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT Kod), MIN(Kod), MAX(Kod) FROM Vzorek"))
            .value(0);
    *count = codes.value(0).toInt();
    // Distinct count = count, MIN = 1 and MAX = count together mean the codes are exactly
    // 1..count. For example, five rows with codes 1,2,3,5,6 fail on MAX 6 ≠ 5.
    QCOMPARE(codes.value(1).toInt(), *count);
    QCOMPARE(codes.value(2).toInt(), 1);
    QCOMPARE(codes.value(3).toInt(), *count);

    const QList<QVariantList> letters = rows(
        samples, QStringLiteral("SELECT Pismeno, COUNT(*), COUNT(DISTINCT Cislo), MIN(Cislo), MAX(Cislo) "
                                "FROM Vzorek GROUP BY Pismeno ORDER BY Pismeno"));
    // Exactly two distinct Pismeno values must exist.
    QCOMPARE(letters.size(), 2);
    for (const QVariantList& letter : letters) {
        const int ofLetter = letter.value(1).toInt();
        // The same gapless 1..n rule is applied to Cislo within each letter.
        QCOMPARE(QVariantList({letter.value(2).toInt(), letter.value(3).toInt(), letter.value(4).toInt()}),
                 QVariantList({ofLetter, 1, ofLetter}));
    }

    // This selects crates that do not hold exactly samplesPerCrate rows, or that mix letters.
    const QList<QVariantList> unfilled =
        rows(samples, QStringLiteral("SELECT Bedna, COUNT(*), COUNT(DISTINCT Pismeno) FROM Vzorek "
                                     "GROUP BY Bedna HAVING COUNT(*) <> %1 OR COUNT(DISTINCT Pismeno) <> 1 "
                                     "ORDER BY Bedna")
                          .arg(samplesPerCrate));
    // With 3 per crate, a letter with 7 samples fills crates of 3, 3 and 1, so only its last crate
    // is listed: at most one per letter.
    QVERIFY(unfilled.size() <= letters.size());
    for (const QVariantList& crate : unfilled)
        QVERIFY2(crate.value(1).toInt() < samplesPerCrate && crate.value(2).toInt() == 1,
                 qPrintable(QStringLiteral("crate %1").arg(crate.value(0).toInt())));

    // No two suppliers may share Prijmeni, Jmeno, Adresa and Obec.
    QCOMPARE(rows(suppliers, QStringLiteral("SELECT Prijmeni, Jmeno FROM Osoba GROUP BY Prijmeni, Jmeno, "
                                            "Adresa, Obec HAVING COUNT(*) > 1")),
             QList<QVariantList>());
    QSet<int> known;
    for (const QVariantList& row : rows(suppliers, QStringLiteral("SELECT Kod FROM Osoba")))
        known.insert(row.value(0).toInt());
    QSet<int> used;
    for (const QVariantList& row : rows(samples, QStringLiteral("SELECT DISTINCT Kod_Osoby FROM Vzorek")))
        used.insert(row.value(0).toInt());
    // Equal sets mean every supplier has a sample and every sample points at a known supplier.
    QCOMPARE(used, known);

    QHash<int, QString> saved;
    for (const QVariantList& row : rows(samples, QStringLiteral("SELECT Kod, Pismeno, Cislo FROM Vzorek")))
        saved.insert(row.value(0).toInt(), row.value(1).toString() + row.value(2).toString());
    for (const QString& save : saves) {
        const QStringList parts = save.split(QLatin1Char(' '));
        // A line "12 A7" requires the sample with code 12 to read "A7". A code missing from the
        // table gives an empty string and fails.
        QVERIFY2(saved.value(parts.value(0).toInt()) == parts.value(1), qPrintable(save));
    }
}

} // namespace deskrun
