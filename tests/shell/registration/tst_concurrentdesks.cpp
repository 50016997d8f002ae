// Several desks registering samples into one exhibition at once, each a copy
// of the program of its own (kvsavingcopy), on files and on a server: no number
// twice or left out, no crate over its size, no supplier twice, and no sample
// lost whose save a desk announced, even when a desk is killed in the middle.
#include "deskrun.h"
#include "exhibitionbuilder.h"
#include "tablefile.h"
#include "testinstallation.h"
#include "testpostgres.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <memory>

namespace {
constexpr int samplesPerCrate = 3;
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
        deskrun::start(desk, QStringLiteral("kvsavingcopy"), {dir_, QString::number(count), supplier},
                       deskEnvironment_);
    }

    // Waits for a desk that saves `count` samples and takes what it announced.
    void finish(QProcess& desk, int count, QStringList* saves, int* retries) {
        QStringList ofDesk;
        deskrun::finish(desk, &ofDesk, retries);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ofDesk.size(), count);
        *saves += ofDesk;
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
        deskrun::checkRegistered(dir_, saves, samplesPerCrate, &count);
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
            saves += deskrun::announced(victim);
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
        deskrun::checkRegistered(dir_, saves, samplesPerCrate, &count);
        QVERIFY2(count >= saves.size() && count <= saves.size() + kills,
                 qPrintable(QStringLiteral("%1 samples, %2 announced, %3 kills")
                                .arg(count)
                                .arg(saves.size())
                                .arg(kills)));
    }
};

QTEST_GUILESS_MAIN(TestConcurrentDesks)
#include "tst_concurrentdesks.moc"
