/*
 * Tests how new samples get their number and crate and how their supplier is saved, once for each
 * storage backend row (files or a server). Each test starts from a fresh exhibition whose sample
 * and supplier tables init empties. It seeds existing samples through ExhibitionBuilder from a
 * short text notation, then builds a SampleNumbering over the two tables with a first special
 * number and a crate size. It then checks the Outcome of registerSample, which carries either the
 * saved sample or an error text. Further tests read back the written rows and cover another
 * connection holding the suppliers, commits reaching the server's disk, and two helper processes
 * saving at once.
 */
#include "exhibitionbuilder.h"
#include "registration/samplenumbering.h"
#include "serverexhibition.h"
#include "tablefile.h"
#include "tableuse.h"
#include "testinstallation.h"
#include "testpostgres.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// Samples written as "A3@1" (letter A, number 3, crate 1) or "A1002s@2" (special),
// separated by blanks; codes follow in the order written.
QString series(const QString& letter, int from, int to, int crate) {
    QStringList samples;
    // For from > to the loop never runs and the result is an empty string, which insertSamples
    // takes as no samples at all; series("A", 1, 3, 1) gives "A1@1 A2@1 A3@1".
    for (int number = from; number <= to; ++number)
        samples.append(QStringLiteral("%1%2@%3").arg(letter).arg(number).arg(crate));
    return samples.join(QLatin1Char(' '));
}

// Stops at the first token that does not match or that the builder refuses, returning false;
// samples inserted before that point stay in the table.
bool insertSamples(ExhibitionBuilder& builder, const QString& samples) {
    // Captures the letter(s), the number, an optional "s" marking a special, and the crate;
    // "A1002s@2" gives A, 1002, special, crate 2.
    static const QRegularExpression pattern(QStringLiteral("^([A-Z]+)(\\d+)(s?)@(\\d+)$"));
    // Codes restart at 1 on every call, so the first sample written gets code 1; a later
    // registration's code is checked against this, as when Kod = 2 follows one seeded sample.
    int code = 0;
    for (const QString& token : samples.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = pattern.match(token);
        if (!match.hasMatch())
            return false;
        ExhibitionBuilder::Sample sample{};
        sample.kod = ++code;
        // Supplier, variety and vintage are fixed; only letter, number, kind and crate come from
        // the notation.
        sample.supplier = 1;
        sample.variety = QStringLiteral("MT");
        sample.vintage = 2024;
        sample.letter = match.captured(1);
        sample.number = match.captured(2).toInt();
        sample.special = !match.captured(3).isEmpty();
        sample.crate = match.captured(4).toInt();
        if (!builder.sample(sample))
            return false;
    }
    return true;
}

// Every entry carries the same supplier fields, so two calls describe one supplier; the tests rely
// on that to see an existing supplier found instead of appended.
SampleEntry entryFor(const QString& letter, bool special) {
    SampleEntry entry;
    entry.supplier = {QStringLiteral("Novák"), QStringLiteral("Jan"), QStringLiteral("Hlavní 5"),
                      QStringLiteral("Kvasice")};
    entry.varietyCode = QStringLiteral("MT");
    entry.letter = letter;
    entry.wineType = QStringLiteral("B");
    entry.vintage = 2023;
    entry.note = QStringLiteral("suché");
    entry.special = special;
    return entry;
}

} // namespace

// Runs every slot once per backend row added in initTestCase_data, with the backend value read
// through QFETCH_GLOBAL.
class TestSampleNumbering : public QObject {
    Q_OBJECT

    TestInstallation installation_;
    // One server for the whole run, started in initTestCase; init reuses it for the server
    // backend.
    std::unique_ptr<TestPostgres> postgres_;
    // Directory of the exhibition that init creates anew before each test.
    QString dir_;

    // Opens its own TableFile on each call and counts the rows of whatever table that file names.
    int count(const QString& fileName) {
        TableFile table(dir_, fileName);
        return table.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table.name())).toInt();
    }

private slots:
    // Every test on files and on a server.
    void initTestCase_data() { TestPostgres::addBackendRows(); }
    // A non-empty lastError means the server could not be set up, and the whole run stops here.
    void initTestCase() {
        postgres_ = std::make_unique<TestPostgres>();
        QVERIFY2(postgres_->lastError().isEmpty(), qPrintable(postgres_->lastError()));
    }

    // Runs before each test and each data row, so every case starts from a new exhibition with
    // empty tables.
    void init() {
        QFETCH_GLOBAL(QString, backend);
        QVERIFY(installation_.isValid());
        dir_ = installation_.createExhibition(2025);
        // The list of exhibitions names no server unless this test gives it one.
        QVERIFY(ServerInfo::remove(installation_.dataRoot()));
        // For the server backend the two tables are created on the server for this exhibition; for
        // files they stay in dir_.
        if (backend == QLatin1String("server"))
            QVERIFY(serverexhibition::create(*postgres_, installation_.dataRoot(), dir_,
                                             {QStringLiteral("Vzorek.db"), QStringLiteral("Osoba.db")}));
        ExhibitionBuilder builder(dir_);
        // Emptying both tables lets the tests count rows absolutely, as the zero suppliers
        // expected after a refused save show.
        QVERIFY(builder.clear(QStringLiteral("Vzorek.db")));
        QVERIFY(builder.clear(QStringLiteral("Osoba.db")));
    }

    // Each row seeds samples, sets the first special number and the crate size, and registers one
    // sample of the given letter and kind; number and crate are what the rows expect back. The
    // rows expect ordinary numbers to run up to firstSpecial and specials to start one above it.
    void numberAndCrate_data() {
        QTest::addColumn<QString>("samples");
        QTest::addColumn<int>("firstSpecial");
        QTest::addColumn<int>("perCrate");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<bool>("special");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("crate");

        QTest::newRow("first sample of all") << "" << 1001 << 12 << "A" << false << 1 << 1;
        // B's sample fills crate 1, so the first A takes the highest crate plus one, crate 2.
        QTest::newRow("first of a letter opens a crate") << "B1@1" << 1001 << 12 << "A" << false << 1 << 2;
        // No special exists yet, so the special gets 1001 + 1 = 1002 in a crate of its own.
        QTest::newRow("first special of a letter") << "A1@1" << 1001 << 12 << "A" << true << 1002 << 2;
        // The next special follows the highest one, 1002, and joins its crate 2.
        QTest::newRow("second special") << "A1@1 A1002s@2" << 1001 << 12 << "A" << true << 1003 << 2;
        // With 11 ordinary samples in crate 1 and 12 per crate, the 12th still fits; the next
        // row's 13th opens crate 2.
        QTest::newRow("12th ordinary fills the crate")
            << series("A", 1, 11, 1) << 1001 << 12 << "A" << false << 12 << 1;
        QTest::newRow("13th ordinary opens a new crate")
            << series("A", 1, 12, 1) << 1001 << 12 << "A" << false << 13 << 2;
        // The special in crate 2 neither takes an ordinary number nor fills crate 1: the sixth
        // ordinary is 6 in crate 1, and the special is 1003 beside 1002.
        QTest::newRow("special in between does not count: ordinary")
            << series("A", 1, 5, 1) + " A1002s@2" << 1001 << 12 << "A" << false << 6 << 1;
        QTest::newRow("special in between does not count: special")
            << series("A", 1, 5, 1) + " A1002s@2" << 1001 << 12 << "A" << true << 1003 << 2;
        // Interleaved letters each continue their own numbering and their own crate.
        QTest::newRow("A, B, A: B fills its own") << "A1@1 B1@2 A2@1" << 1001 << 12 << "B" << false << 2 << 2;
        QTest::newRow("A, B, A: A fills its own") << "A1@1 B1@2 A2@1" << 1001 << 12 << "A" << false << 3 << 1;
        // Crate 1 already holds 5 samples, more than the lowered size of 3, so the sixth goes to a
        // new crate 2.
        QTest::newRow("lowered crate size") << series("A", 1, 5, 1) << 1001 << 3 << "A" << false << 6 << 2;
        // With one sample per crate, B's new crate is 4 + 1 = 5, one above A's crate, not one
        // above B's last crate 2.
        QTest::newRow("new crate after the highest, not the last")
            << "A1@4 B1@2" << 1001 << 1 << "B" << false << 2 << 5;
        // With firstSpecial 3 the ordinary series may still take number 3 itself.
        QTest::newRow("series reaches the first special number")
            << "A1@1 A2@1" << 3 << 12 << "A" << false << 3 << 1;
        // A3s has a number in the ordinary range, so the next ordinary is 4 and the first special
        // still 1002. Crates go by kind: the ordinary stays in crate 1 and the special joins A3s
        // in crate 2.
        QTest::newRow("numbers not following their kind: ordinary")
            << "A1@1 A2@1 A3s@2" << 1001 << 12 << "A" << false << 4 << 1;
        QTest::newRow("numbers not following their kind: special")
            << "A1@1 A2@1 A3s@2" << 1001 << 12 << "A" << true << 1002 << 2;
        // A1 to A3 fill the ordinary range up to 3, and the special gets 3 + 1 = 4 in the new
        // crate 2.
        QTest::newRow("special of a full series") << "A1@1 A2@1 A3@1" << 3 << 12 << "A" << true << 4 << 2;
    }
    void numberAndCrate() {
        QFETCH(QString, samples);
        QFETCH(int, firstSpecial);
        QFETCH(int, perCrate);
        QFETCH(QString, letter);
        QFETCH(bool, special);
        ExhibitionBuilder builder(dir_);
        QVERIFY(insertSamples(builder, samples));
        TableFile vzorek(dir_, QStringLiteral("Vzorek.db"));
        TableFile osoba(dir_, QStringLiteral("Osoba.db"));
        // The first special number and the crate size are given per SampleNumbering instance, so
        // each row can use its own.
        SampleNumbering numbering(vzorek, osoba, firstSpecial, perCrate);
        const SampleNumbering::Outcome outcome = numbering.registerSample(entryFor(letter, special));
        // An empty outcome.sample means nothing was saved; the error text is printed as the
        // failure message.
        QVERIFY2(outcome.sample, qPrintable(outcome.error));
        QTEST(outcome.sample->number, "number");
        QTEST(outcome.sample->crate, "crate");
    }

    // Suppliers 3 and 7 exist, so the new supplier gets 7 + 1 = 8, not the row count plus one, 3.
    void savedRecordHoldsEveryFieldAndNewSupplierFollowsTheHighestCode() {
        ExhibitionBuilder builder(dir_);
        QVERIFY(builder.supplier(3, "Dvořák", "", "Polní 1", "Kvasice"));
        QVERIFY(builder.supplier(7, "Malý", "Petr", "Nová 2", "Kvasice", false));
        QVERIFY(insertSamples(builder, "A1@1"));
        TableFile vzorek(dir_, QStringLiteral("Vzorek.db"));
        TableFile osoba(dir_, QStringLiteral("Osoba.db"));
        SampleNumbering numbering(vzorek, osoba, 1001, 12);

        const SampleNumbering::Outcome outcome = numbering.registerSample(entryFor("A", true));
        QVERIFY2(outcome.sample, qPrintable(outcome.error));
        QCOMPARE(outcome.sample->supplierCode, 8);
        QSqlQuery supplier =
            osoba.prepare("SELECT Prijmeni, Jmeno, Adresa, Obec, Aktivni FROM Osoba WHERE Kod = 8");
        QVERIFY(supplier.exec() && supplier.next());
        QCOMPARE(supplier.value(0).toString() + "|" + supplier.value(1).toString() + "|" +
                     supplier.value(2).toString() + "|" + supplier.value(3).toString() + "|" +
                     supplier.value(4).toString(),
                 QStringLiteral("Novák|Jan|Hlavní 5|Kvasice|1"));

        // The seeded A1@1 took code 1, so the registered sample is code 2.
        QSqlQuery sample =
            vzorek.prepare("SELECT Kod, Kod_Osoby, Kod_Vina, Rocnik, Poznamka, Pismeno, Typ_Vina, "
                           "Cislo, Body, Bedna, Stul, Prirodni FROM Vzorek WHERE Kod = 2");
        QVERIFY(sample.exec() && sample.next());
        QStringList fields;
        for (int i = 0; i < 12; ++i)
            fields.append(sample.value(i).toString());
        // The new special A takes 1002 in crate 2; points, table and the last flag start at 0.
        QCOMPARE(fields.join("|"), QStringLiteral("2|8|MT|2023|suché|A|B|1002|0|2|0|0"));
        // A reader stopped in the middle of its rows would hold the suppliers' file.
        supplier.finish();

        // The same supplier again is found, not appended.
        const SampleNumbering::Outcome again = numbering.registerSample(entryFor("A", false));
        QVERIFY2(again.sample, qPrintable(again.error));
        QCOMPARE(again.sample->supplierCode, 8);
        // The two seeded suppliers plus the one appended by the first save; the second save added
        // none.
        QCOMPARE(count("Osoba.db"), 2 + 1);
    }

    // A sample of a known supplier leaves the suppliers' file alone: another
    // program writing the suppliers at that moment does not hold it up.
    void knownSupplierIsSavedWhileAnotherProgramWritesTheSuppliers() {
        ExhibitionBuilder builder(dir_);
        QVERIFY(builder.supplier(4, "Novák", "Jan", "Hlavní 5", "Kvasice"));
        TableFile vzorek(dir_, QStringLiteral("Vzorek.db"));
        TableFile osoba(dir_, QStringLiteral("Osoba.db"));
        SampleNumbering numbering(vzorek, osoba, 1001, 12);
        TableFile otherProgram(dir_, QStringLiteral("Osoba.db"));
        // An immediate transaction on the supplier file stays open through registerSample and is
        // rolled back right after it.
        QVERIFY(otherProgram.beginImmediate());

        const SampleNumbering::Outcome outcome = numbering.registerSample(entryFor("A", false));
        otherProgram.rollback();
        QVERIFY2(outcome.sample, qPrintable(outcome.error));
        QCOMPARE(outcome.sample->supplierCode, 4);
        // The sample row was written even though the other connection held the suppliers.
        QCOMPARE(count("Vzorek.db"), 1);
    }

    // A station holding the suppliers (exclusive table access) keeps a new
    // supplier's sample out, and the desk is told which station it is.
    void aSupplierHeldByAnotherStationNamesIt() {
        QFETCH_GLOBAL(QString, backend);
        if (backend != QLatin1String("server"))
            QSKIP("only a server names the station");
        TableFile vzorek(dir_, QStringLiteral("Vzorek.db"));
        TableFile osoba(dir_, QStringLiteral("Osoba.db"));
        SampleNumbering numbering(vzorek, osoba, 1001, 12);
        TableFile otherStation(dir_, QStringLiteral("Osoba.db"));
        // The other connection's application name is the station the refusal message must quote.
        const QString station =
            otherStation.scalar(QStringLiteral("SELECT current_setting('application_name')")).toString();
        QVERIFY(tableuse::takeExclusively(otherStation, false));

        const SampleNumbering::Outcome refused = numbering.registerSample(entryFor("A", false));
        QVERIFY(!refused.sample);
        QCOMPARE(refused.error,
                 QStringLiteral("Vzorek nebyl uložen!\nTabulky výstavy právě zapisuje jiná stanice "
                                "(%1). Zkuste vzorek uložit znovu.")
                     .arg(station));
        // Nothing was written while the suppliers were held, and once they are released the same
        // registration succeeds.
        tableuse::release(otherStation);
        QCOMPARE(count("Vzorek.db"), 0);
        QVERIFY(numbering.registerSample(entryFor("A", false)).sample);
    }

    // A save lets the other desks go on before the server has its commit on
    // disk, but returns only once the commit is there: the server's log is
    // written past where it ended before the save.
    void aSaveReturnsOnceItsCommitIsOnTheServersDisk() {
        QFETCH_GLOBAL(QString, backend);
        if (backend != QLatin1String("server"))
            QSKIP("the file store commits with SQLite's own writes to disk");
        // A server that writes every commit to disk, as a real one does.
        TestPostgres durable(TestPostgres::Durability::Durable);
        QVERIFY2(durable.lastError().isEmpty(), qPrintable(durable.lastError()));
        QVERIFY(serverexhibition::create(durable, installation_.dataRoot(), dir_,
                                         {QStringLiteral("Vzorek.db"), QStringLiteral("Osoba.db")}));
        TableFile vzorek(dir_, QStringLiteral("Vzorek.db"));
        TableFile osoba(dir_, QStringLiteral("Osoba.db"));
        SampleNumbering numbering(vzorek, osoba, 1001, 12);
        TableFile observer(dir_, QStringLiteral("Vzorek.db"));
        for (int save = 0; save < 10; ++save) {
            // Taken before each save: the flush position afterwards must lie past this insert
            // position.
            const QVariant logEnd = observer.scalar(QStringLiteral("SELECT pg_current_wal_insert_lsn()"));
            QVERIFY(numbering.registerSample(entryFor("A", false)).sample);
            QVERIFY(observer
                        .scalar(QStringLiteral("SELECT pg_current_wal_flush_lsn() > CAST(? AS pg_lsn)"),
                                {logEnd.toString()})
                        .toBool());
        }
    }

    // With firstSpecial 3, A1 to A3 already fill A's ordinary range.
    void fullOrdinarySeriesIsRefusedAndNothingWritten() {
        ExhibitionBuilder builder(dir_);
        QVERIFY(insertSamples(builder, "A1@1 A2@1 A3@1 B1@2"));
        TableFile vzorek(dir_, QStringLiteral("Vzorek.db"));
        TableFile osoba(dir_, QStringLiteral("Osoba.db"));
        SampleNumbering numbering(vzorek, osoba, 3, 12);

        const SampleNumbering::Outcome refused = numbering.registerSample(entryFor("A", false));
        QVERIFY(!refused.sample);
        QCOMPARE(refused.error,
                 QStringLiteral("Vzorky písmene A již dosáhly prvního speciálního čísla 3, další číslo nelze "
                                "přidělit.\nVzorek nebyl uložen. Zvyšte v nastavení programu hodnotu "
                                "„Maximální počet \"nespeciálních\" vzorků“."));
        // The refusal leaves the seeded 4 samples and adds no supplier, although this entry's
        // supplier was new.
        QCOMPARE(count("Vzorek.db"), 4);
        QCOMPARE(count("Osoba.db"), 0);

        // Other letters and the special series of the same letter go on.
        QVERIFY(numbering.registerSample(entryFor("B", false)).sample);
        const SampleNumbering::Outcome special = numbering.registerSample(entryFor("A", true));
        QVERIFY(special.sample);
        // A's special series starts at 3 + 1 = 4.
        QCOMPARE(special.sample->number, 4);
    }

    // The crate of a sample follows the last sample of its letter and kind in
    // the order of registration, also after the first special number moved.
    void crateFollowsTheLastSampleWhenTheFirstSpecialNumberMoves() {
        TableFile vzorek(dir_, QStringLiteral("Vzorek.db"));
        TableFile osoba(dir_, QStringLiteral("Osoba.db"));
        struct Step {
            int firstSpecial;
            bool special;
            int number;
            int crate;
        };
        // With 3 per crate: 1 and 2 go to crate 1, and special 1002 opens crate 2. With
        // firstSpecial raised to 2000, 1002 counts as ordinary, so the next is 1003, back in crate
        // 1. With 1001 again the highest ordinary is 2, so 3 follows, but crate 1 now holds three
        // samples and crate 3 opens.
        const QList<Step> steps{{1001, false, 1, 1},
                                {1001, false, 2, 1},
                                {1001, true, 1002, 2},
                                {2000, false, 1003, 1},
                                {1001, false, 3, 3}};
        for (const Step& step : steps) {
            SampleNumbering numbering(vzorek, osoba, step.firstSpecial, 3);
            const SampleNumbering::Outcome outcome = numbering.registerSample(entryFor("A", step.special));
            QVERIFY2(outcome.sample, qPrintable(outcome.error));
            QCOMPARE(QStringLiteral("A%1@%2").arg(outcome.sample->number).arg(outcome.sample->crate),
                     QStringLiteral("A%1@%2").arg(step.number).arg(step.crate));
        }
    }

    // Two copies of the program saving at the same time on one exhibition:
    // every code and every number once, no crate overfilled, no supplier without samples.
    void twoCopiesSavingAtOnceNeverCollide() {
        // The helper is expected next to the test binary and gets the exhibition, the number of
        // saves and a name.
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/kvsavingcopy");
        constexpr int each = 30;
        QProcess first;
        QProcess second;
        first.start(program, {dir_, QString::number(each), QStringLiteral("Prvni")});
        second.start(program, {dir_, QString::number(each), QStringLiteral("Druhy")});
        for (QProcess* copy : {&first, &second}) {
            // Waits up to two minutes per copy; on a failed exit the copy's standard output
            // becomes the failure message.
            QVERIFY(copy->waitForFinished(120000));
            QVERIFY2(copy->exitStatus() == QProcess::NormalExit && copy->exitCode() == 0,
                     copy->readAllStandardOutput().constData());
        }
        TableFile vzorek(dir_, QStringLiteral("Vzorek.db"));
        // With each = 30: 60 rows with 60 distinct codes from 1 to 60, so no code is repeated or
        // skipped.
        QCOMPARE(vzorek
                     .scalar("SELECT COUNT(*) || '/' || COUNT(DISTINCT Kod) || '/' || MIN(Kod) || '/' || "
                             "MAX(Kod) FROM Vzorek")
                     .toString(),
                 QStringLiteral("%1/%1/1/%1").arg(2 * each));
        // Each letter must end with numbers 1 to 30 and no gaps or repeats.
        for (const QString& letter : {QStringLiteral("A"), QStringLiteral("B")}) {
            QCOMPARE(
                vzorek
                    .scalar("SELECT COUNT(DISTINCT Cislo) || '/' || MAX(Cislo) FROM Vzorek WHERE Pismeno = ?",
                            {letter})
                    .toString(),
                QStringLiteral("%1/%1").arg(each));
        }
        // No crate may hold more than 3 samples or samples of two letters.
        QCOMPARE(vzorek
                     .scalar("SELECT COUNT(*) FROM (SELECT Bedna FROM Vzorek GROUP BY Bedna "
                             "HAVING COUNT(*) > 3 OR COUNT(DISTINCT Pismeno) > 1) AS crates")
                     .toInt(),
                 0);
        TableFile osoba(dir_, QStringLiteral("Osoba.db"));
        // With each = 30 that is 2 + 2 * 10 = 22 suppliers, each with its own code.
        QCOMPARE(osoba.scalar("SELECT COUNT(*) || '/' || COUNT(DISTINCT Kod) FROM Osoba").toString(),
                 QStringLiteral("%1/%1").arg(2 + 2 * (each / 3)));
        QSqlQuery used = vzorek.prepare("SELECT COUNT(DISTINCT Kod_Osoby) FROM Vzorek");
        QVERIFY(used.exec() && used.next());
        // Every supplier is used by a sample, so no supplier is left without samples.
        QCOMPARE(used.value(0).toInt(), 2 + 2 * (each / 3));
    }
};

// QTEST_MAIN provides main, and the moc include is needed because the QObject class is declared in
// this file.
QTEST_MAIN(TestSampleNumbering)
#include "tst_samplenumbering.moc"
