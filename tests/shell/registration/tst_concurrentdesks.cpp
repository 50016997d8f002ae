// Several desks registering samples into one exhibition at once, each a copy
// of the program of its own (kvsavingcopy), on files and on a server: no number
// twice or left out, no crate over its size, no supplier twice, and no sample
// lost whose save a desk announced, even when a desk is killed in the middle.
#include "exhibitionbuilder.h"
#include "tablefile.h"
#include "testinstallation.h"
#include "testpostgres.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <memory>

namespace {

constexpr int samplesPerCrate = 3;

// What a desk announced: "code letter+number" per committed save; the other
// lines, its refusals, into `refusals`.
QStringList announced(QProcess& desk, QStringList* refusals = nullptr) {
    QStringList saves;
    for (const QByteArray& line : desk.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty() && line.at(0) >= '0' && line.at(0) <= '9')
            saves.append(QString::fromUtf8(line));
        else if (!line.isEmpty() && refusals)
            refusals->append(QString::fromUtf8(line));
    }
    return saves;
}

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

} // namespace

class TestConcurrentDesks : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstallation> installation_;
    std::unique_ptr<TestPostgres> server_;
    QString dir_;
    QProcessEnvironment deskEnvironment_ = QProcessEnvironment::systemEnvironment();

    // An empty exhibition, its tables moved onto a server of the test's own for "server".
    void prepare(const QString& backend) {
        installation_ = std::make_unique<TestInstallation>();
        QVERIFY(installation_->isValid());
        dir_ = installation_->createExhibition(2025);
        ExhibitionBuilder builder(dir_);
        QVERIFY(builder.clear(QStringLiteral("Vzorek.db")) && builder.clear(QStringLiteral("Osoba.db")));
        if (backend != QLatin1String("server"))
            return;
        server_ = std::make_unique<TestPostgres>();
        QVERIFY2(server_->lastError().isEmpty() && server_->moveToServer(installation_->dataRoot()),
                 qPrintable(server_->lastError()));
        deskEnvironment_ = server_->clientEnvironment();
    }

    void startDesk(QProcess& desk, int count, const QString& supplier) {
        desk.setProcessEnvironment(deskEnvironment_);
        desk.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kvsavingcopy"),
                   {dir_, QString::number(count), supplier});
    }

    // Every code once from 1, every letter's numbers once from 1 without a gap,
    // every crate within its size and of one letter, all but the last crate of
    // each letter full, every supplier once and with its samples, and every
    // announced save there as announced.
    void checkExhibition(const QStringList& saves, int* count) {
        TableFile samples(dir_, QStringLiteral("Vzorek.db"));
        TableFile suppliers(dir_, QStringLiteral("Osoba.db"));
        QVERIFY2(samples.isOpen() && suppliers.isOpen(),
                 qPrintable(samples.errorText() + suppliers.errorText()));
        const QVariantList codes =
            rows(samples,
                 QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT Kod), MIN(Kod), MAX(Kod) FROM Vzorek"))
                .value(0);
        *count = codes.value(0).toInt();
        QCOMPARE(codes.value(1).toInt(), *count);
        QCOMPARE(codes.value(2).toInt(), 1);
        QCOMPARE(codes.value(3).toInt(), *count);

        const QList<QVariantList> letters = rows(
            samples, QStringLiteral("SELECT Pismeno, COUNT(*), COUNT(DISTINCT Cislo), MIN(Cislo), MAX(Cislo) "
                                    "FROM Vzorek GROUP BY Pismeno ORDER BY Pismeno"));
        QCOMPARE(letters.size(), 2);
        for (const QVariantList& letter : letters) {
            const int ofLetter = letter.value(1).toInt();
            QCOMPARE(
                QVariantList({letter.value(2).toInt(), letter.value(3).toInt(), letter.value(4).toInt()}),
                QVariantList({ofLetter, 1, ofLetter}));
        }

        const QList<QVariantList> unfilled = rows(
            samples, QStringLiteral("SELECT Bedna, COUNT(*), COUNT(DISTINCT Pismeno) FROM Vzorek "
                                    "GROUP BY Bedna HAVING COUNT(*) <> %1 OR COUNT(DISTINCT Pismeno) <> 1 "
                                    "ORDER BY Bedna")
                         .arg(samplesPerCrate));
        QVERIFY(unfilled.size() <= letters.size());
        for (const QVariantList& crate : unfilled)
            QVERIFY2(crate.value(1).toInt() < samplesPerCrate && crate.value(2).toInt() == 1,
                     qPrintable(QStringLiteral("crate %1").arg(crate.value(0).toInt())));

        QCOMPARE(rows(suppliers, QStringLiteral("SELECT Prijmeni, Jmeno FROM Osoba GROUP BY Prijmeni, Jmeno, "
                                                "Adresa, Obec HAVING COUNT(*) > 1")),
                 QList<QVariantList>());
        QSet<int> known;
        for (const QVariantList& row : rows(suppliers, QStringLiteral("SELECT Kod FROM Osoba")))
            known.insert(row.value(0).toInt());
        QSet<int> used;
        for (const QVariantList& row : rows(samples, QStringLiteral("SELECT DISTINCT Kod_Osoby FROM Vzorek")))
            used.insert(row.value(0).toInt());
        QCOMPARE(used, known);

        QHash<int, QString> saved;
        for (const QVariantList& row :
             rows(samples, QStringLiteral("SELECT Kod, Pismeno, Cislo FROM Vzorek")))
            saved.insert(row.value(0).toInt(), row.value(1).toString() + row.value(2).toString());
        for (const QString& save : saves) {
            const QStringList parts = save.split(QLatin1Char(' '));
            QVERIFY2(saved.value(parts.value(0).toInt()) == parts.value(1), qPrintable(save));
        }
    }

    // Waits for a desk that saves `count` samples and takes what it announced;
    // counts the saves it tried again because another desk held the tables.
    void finish(QProcess& desk, int count, QStringList* saves, int* retries) {
        QVERIFY(desk.state() == QProcess::NotRunning || desk.waitForFinished(600000));
        QStringList others;
        const QStringList ofDesk = announced(desk, &others);
        QVERIFY2(
            desk.exitStatus() == QProcess::NormalExit && desk.exitCode() == 0,
            qPrintable(others.join(QLatin1Char('\n')) + QString::fromLocal8Bit(desk.readAllStandardError())));
        QCOMPARE(ofDesk.size(), count);
        *saves += ofDesk;
        *retries += int(others.count(QStringLiteral("znovu")));
    }

private slots:
    // The files wait for each other's saves with an fsync each: fewer samples
    // show the same there. On the server a desk waits for the lock of another
    // and never has to save again.
    void backends_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<int>("each");
        QTest::addColumn<bool>("retriesAllowed");
        QTest::newRow("soubory") << QStringLiteral("soubory") << 100 << true;
        QTest::newRow("server") << QStringLiteral("server") << 500 << false;
    }

    // Four desks, two of them sharing their suppliers' names with the other
    // two, so that two desks append the same new supplier at the same moment.
    void fourDesksRegisterAtOnce_data() { backends_data(); }
    void fourDesksRegisterAtOnce() {
        QFETCH(QString, backend);
        QFETCH(int, each);
        QFETCH(bool, retriesAllowed);
        prepare(backend);
        if (QTest::currentTestFailed())
            return;
        QProcess desks[4];
        for (int i = 0; i < 4; ++i)
            startDesk(desks[i], each, i < 2 ? QStringLiteral("Vinař") : QStringLiteral("Sklepník"));
        QStringList saves;
        int retries = 0;
        for (QProcess& desk : desks) {
            finish(desk, each, &saves, &retries);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY2(retriesAllowed || retries == 0, qPrintable(QStringLiteral("%1 saves again").arg(retries)));
        int count = 0;
        checkExhibition(saves, &count);
        QCOMPARE(count, 4 * each);
        // The shared names: each pair's supplier and its new suppliers 3, 6 ... once.
        TableFile suppliers(dir_, QStringLiteral("Osoba.db"));
        QCOMPARE(suppliers.scalar(QStringLiteral("SELECT COUNT(*) FROM Osoba")).toInt(), 2 * (1 + each / 3));
    }

    // Three desks save while a fourth is killed again and again at random moments;
    // whatever a killed desk announced is there, and the numbering holds.
    void aDeskKilledAtRandomLosesNoAnnouncedSample_data() { backends_data(); }
    void aDeskKilledAtRandomLosesNoAnnouncedSample() {
        QFETCH(QString, backend);
        QFETCH(int, each);
        QFETCH(bool, retriesAllowed);
        prepare(backend);
        if (QTest::currentTestFailed())
            return;
        QProcess desks[3];
        for (int i = 0; i < 3; ++i)
            startDesk(desks[i], each, QStringLiteral("Vinař"));
        QStringList saves;
        int kills = 0;
        const auto running = [&desks] {
            return std::any_of(std::begin(desks), std::end(desks),
                               [](const QProcess& desk) { return desk.state() != QProcess::NotRunning; });
        };
        while (running() || kills < 5) {
            QProcess victim;
            startDesk(victim, 0, QStringLiteral("Vinař"));
            QVERIFY(victim.waitForStarted());
            QThread::msleep(QRandomGenerator::global()->bounded(100, 400));
            victim.kill();
            QVERIFY(victim.waitForFinished());
            saves += announced(victim);
            ++kills;
            for (QProcess& desk : desks)
                desk.waitForFinished(0);
        }
        int retries = 0;
        for (QProcess& desk : desks) {
            finish(desk, each, &saves, &retries);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY2(retriesAllowed || retries == 0, qPrintable(QStringLiteral("%1 saves again").arg(retries)));
        // A desk killed between its commit and its announcement may leave one more.
        int count = 0;
        checkExhibition(saves, &count);
        QVERIFY2(count >= saves.size() && count <= saves.size() + kills,
                 qPrintable(QStringLiteral("%1 samples, %2 announced, %3 kills")
                                .arg(count)
                                .arg(saves.size())
                                .arg(kills)));
    }
};

QTEST_GUILESS_MAIN(TestConcurrentDesks)
#include "tst_concurrentdesks.moc"
