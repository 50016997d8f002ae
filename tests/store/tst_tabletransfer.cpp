// One table copied between table files and a database server of the test's
// own: every row in insertion order, the destination replaced whole or, on a
// failure, left as it was.
#include "exhibitionbuilder.h"
#include "paths.h"
#include "serverinfo.h"
#include "tablefile.h"
#include "tablerows.h"
#include "tabletransfer.h"
#include "testinstallation.h"
#include "testpostgres.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Returns the rows of the sample table as text, in the order tablerows gives them, so comparing
// two lists compares both the rows and their order.
QStringList samples(const QString& dir) {
    return tablerows::of(dir, QStringLiteral("Vzorek.db"));
}
} // namespace

// The server and the installation are built once in initTestCase and shared by both tests, which
// run in declaration order. The second test clears and refills the files on top of what the first
// one left on the server.
class TestTableTransfer : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPostgres> postgres_;
    std::unique_ptr<TestInstallation> files_;
    // A list of exhibitions on the server, with the exhibition of 2009.
    QTemporaryDir serverRoot_;
    QString onServer_;
    QString inFiles_;

    // Adds count samples with codes from, from+1 and so on, deriving every field from the code.
    // For example, kod 200 gives supplier 2, variety ČR, vintage 2002, 12.25 points, special set,
    // and the note.
    void addSamples(const QString& dir, int from, int count) {
        ExhibitionBuilder builder(dir);
        for (int kod = from; kod < from + count; ++kod) {
            ExhibitionBuilder::Sample sample;
            sample.kod = kod;
            sample.supplier = kod % 3;
            sample.variety = kod % 2 ? QStringLiteral("RR") : QStringLiteral("ČR");
            sample.vintage = 2000 + kod % 9;
            sample.letter = QStringLiteral("Č");
            sample.number = kod;
            sample.points = 12.25 + kod % 8;
            sample.special = kod % 5 == 0;
            sample.note = kod % 4 ? QString() : QStringLiteral("sudové „zrání“");
            QVERIFY(builder.sample(sample));
        }
    }

private slots:
    void initTestCase() {
        postgres_ = std::make_unique<TestPostgres>();
        QVERIFY2(postgres_->lastError().isEmpty(), qPrintable(postgres_->lastError()));
        // PGPASSFILE is the libpq password-file variable, and pointing it into the temporary root
        // keeps the test's password there.
        qputenv("PGPASSFILE", QFile::encodeName(serverRoot_.filePath(QStringLiteral("pgpass"))));
        ServerInfo server;
        server.host = postgres_->socketDirectory();
        server.database = TestPostgres::database();
        server.user = TestPostgres::user();
        serverpassword::remember(server, TestPostgres::password());
        // The test relies on these settings, written into root, to make the exhibition directories
        // under root live on the server.
        const QString root = paths::withSeparator(serverRoot_.path());
        QVERIFY(server.write(root));
        onServer_ = paths::exhibitionDir(root, 2009);
        QVERIFY(QDir().mkpath(onServer_));
        files_ = std::make_unique<TestInstallation>();
        inFiles_ = files_->createExhibition(2009);
        // The new exhibition's sample table is emptied so that the row counts below start from
        // zero.
        QVERIFY(ExhibitionBuilder(inFiles_).clear(QStringLiteral("Vzorek.db")));
    }

    void everyRowGoesThereAndBackInOrder() {
        // Codes out of order, so that insertion order is not the order of the
        // key; more rows than one statement writes.
        addSamples(inFiles_, 200, 130);
        // 130 rows from code 200 plus 30 from code 1 make 160 rows in all.
        addSamples(inFiles_, 1, 30);
        const QStringList rows = samples(inFiles_);
        QCOMPARE(rows.size(), 160);
        // The server has no sample table yet, so the copy must create it.
        QVERIFY(!TableFile::exists(onServer_, QStringLiteral("Vzorek.db")));
        // copy() returns an empty text on success and the error text otherwise.
        QCOMPARE(tabletransfer::copy(inFiles_, onServer_, QStringLiteral("Vzorek.db")), QString());
        TableFile there(onServer_, QStringLiteral("Vzorek.db"));
        QVERIFY(there.isServer());
        QCOMPARE(samples(onServer_), rows);

        QTemporaryDir back;
        const QString backDir = paths::withSeparator(back.path());
        // The rows come back from the server into an empty directory, whose path gets the same
        // trailing separator the other paths carry.
        QCOMPARE(tabletransfer::copy(onServer_, backDir, QStringLiteral("Vzorek.db")), QString());
        QCOMPARE(samples(backDir), rows);
    }

    void theDestinationIsReplacedWholeOrNotAtAll() {
        QVERIFY(ExhibitionBuilder(inFiles_).clear(QStringLiteral("Vzorek.db")));
        addSamples(inFiles_, 1, 5);
        // Copying 5 rows over the 160 left by the previous test must leave exactly 5, because the
        // destination is replaced, not appended to.
        QCOMPARE(tabletransfer::copy(inFiles_, onServer_, QStringLiteral("Vzorek.db")), QString());
        QCOMPARE(samples(onServer_), samples(inFiles_));

        // A source that is no table: refused, and the server keeps its rows.
        const QStringList kept = samples(onServer_);
        QTemporaryDir broken;
        QFile garbage(broken.filePath(QStringLiteral("Vzorek.db")));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("toto není tabulka");
        garbage.close();
        const QString error =
            tabletransfer::copy(paths::withSeparator(broken.path()), onServer_, QStringLiteral("Vzorek.db"));
        // Only the fixed prefix of the message is checked; the rest is not.
        QVERIFY(error.startsWith(QStringLiteral("tabulku nelze otevřít: ")));
        QCOMPARE(samples(onServer_), kept);
    }
};

QTEST_GUILESS_MAIN(TestTableTransfer)
#include "tst_tabletransfer.moc"
