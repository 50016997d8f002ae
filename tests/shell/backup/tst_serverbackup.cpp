// The backup of an exhibition kept on a database server is the same set of
// table files as that of a file exhibition: it restores on a machine without a
// server, and back onto the server.
#include "../shellfixture.h"
#include "backup/directorylist.h"
#include "backup/tfobnoveni.h"
#include "backup/tfzalohovani.h"
#include "exhibitionmove.h"
#include "serverinfo.h"
#include "tablefile.h"
#include "tablerows.h"
#include "testpostgres.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Unlike the backup helper in the file-exhibition tests, this one always clears CBDir, so files
// land directly in `to` and the two backups can be compared by path.
void backUp(const QString& to, bool full) {
    TFZalohovani window(nullptr);
    QVERIFY(window.isReady());
    window.findChild<QCheckBox*>(QStringLiteral("CBDir"))->setChecked(false);
    if (full)
        window.findChild<QRadioButton*>(QStringLiteral("RBVse"))->click();
    window.findChild<DirectoryList*>(QStringLiteral("DirectoryLB"))->setDirectory(to);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("BOK")), Qt::LeftButton);
}

void restoreFrom(const QString& from) {
    TFObnoveni window(nullptr);
    QVERIFY(window.isReady());
    window.findChild<DirectoryList*>(QStringLiteral("DirectoryLB"))->setDirectory(from);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("BObnovit")), Qt::LeftButton);
}

// Points the shared AppState at another exhibition; the dialogs built afterwards work on it. The
// settings file path must be set before it is read on the last line.
void useExhibition(const QString& dataRoot, const QString& exhibitionDir) {
    AppState& state = appState();
    state.dataRoot = dataRoot;
    state.exhibitionDir = exhibitionDir;
    state.textsDir = paths::textsDir(exhibitionDir);
    state.settingsFile = paths::settingsFile(exhibitionDir);
    state.exhibition = ExhibitionSettings::read(state.settingsFile);
}

} // namespace

class TestServerBackup : public QObject {
    Q_OBJECT

private slots:
    // libpq ignores a password file that group or others can read, hence owner-only permissions;
    // PGPASSFILE points libpq at it. The file lives in passwords_ so it stays for every test.
    void initTestCase() {
        QVERIFY(passwords_.isValid());
        const QString path = passwords_.filePath(QStringLiteral("pgpass"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The wildcard host, port and database fields let the single test user's password match
        // any connection.
        file.write(
            QStringLiteral("*:*:*:%1:%2\n").arg(TestPostgres::user(), TestPostgres::password()).toUtf8());
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        qputenv("PGPASSFILE", QFile::encodeName(path));
    }

    void aServerBackupRestoresWithoutAServer_data() {
        QTest::addColumn<bool>("full");
        QTest::newRow("standard") << false;
        QTest::newRow("full") << true;
    }
    void aServerBackupRestoresWithoutAServer() {
        QFETCH(bool, full);
        TestPostgres postgres;
        QVERIFY2(postgres.lastError().isEmpty(), qPrintable(postgres.lastError()));
        ShellFixture f;
        QVERIFY(f.builder.supplier(1, QStringLiteral("Šťastný"), QStringLiteral("Jan"),
                                   QStringLiteral("Hlavní 1"), QStringLiteral("Kvasice")));
        for (int kod = 1; kod <= 6; ++kod) {
            ExhibitionBuilder::Sample sample;
            sample.kod = kod;
            sample.supplier = 1;
            sample.variety = QStringLiteral("MT");
            sample.vintage = 2008;
            sample.letter = QStringLiteral("A");
            sample.number = kod;
            // Points from 15.5 to 18, so fractional values also have to survive the move to the
            // server and back.
            sample.points = 15 + kod / 2.0;
            QVERIFY(f.builder.sample(sample));
        }
        // Rows of every table before the move to the server, to be compared after the final
        // restore.
        const QStringList rows = tablerows::ofAll(f.exhibitionDir);
        QTemporaryDir fromFiles;
        backUp(fromFiles.path(), full);

        ServerInfo server;
        server.host = postgres.socketDirectory();
        server.port = TestPostgres::port();
        server.database = TestPostgres::database();
        server.user = TestPostgres::user();
        // An empty string from the move means it succeeded.
        QCOMPARE(exhibitionmove::toServer(f.install.dataRoot(), server), QString());
        f.recorder.clear();
        QTemporaryDir fromServer;
        backUp(fromServer.path(), full);
        QCOMPARE(f.recorder.texts(),
                 QStringList{QStringLiteral("Informace|Záloha provedena do ") + fromServer.path() + '/'});
        // The same files as the file exhibition's backup, with the same rows.
        QCOMPARE(QDir(fromServer.path()).entryList(QDir::Files),
                 QDir(fromFiles.path()).entryList(QDir::Files));
        QCOMPARE(testfiles::read(fromServer.filePath(QStringLiteral("Kvasnik.ini"))),
                 testfiles::read(fromFiles.filePath(QStringLiteral("Kvasnik.ini"))));
        // Reference rows read from the backup of the file exhibition.
        const QStringList backedUp = tablerows::ofAll(paths::withSeparator(fromFiles.path()));
        QCOMPARE(tablerows::ofAll(paths::withSeparator(fromServer.path())), backedUp);

        // On a laptop without a server.
        TestInstallation laptop;
        // A separate installation whose exhibition has no server settings, standing for another
        // machine.
        const QString laptopExhibition = laptop.createExhibition(2009);
        useExhibition(laptop.dataRoot(), laptopExhibition);
        f.recorder.clear();
        restoreFrom(fromServer.path());
        QCOMPARE(f.recorder.texts().last(),
                 QStringLiteral("Informace|Záloha obnovena z ") + fromServer.path() + '/');
        // Restoring does not change the backup it reads from.
        QCOMPARE(tablerows::ofAll(paths::withSeparator(fromServer.path())), backedUp);
        // Only sample and supplier rows are compared, filtered by table prefix, because the fresh
        // exhibition has its own content in other tables.
        QCOMPARE(
            tablerows::ofAll(laptopExhibition).filter(QRegularExpression(QStringLiteral("^(Vzorek|Osoba)"))),
            rows.filter(QRegularExpression(QStringLiteral("^(Vzorek|Osoba)"))));

        // And back onto the server, over samples changed since.
        useExhibition(f.install.dataRoot(), f.exhibitionDir);
        // Samples above code 2 are deleted on the server, so the restore must bring back codes 3
        // to 6.
        QVERIFY(
            f.builder.exec(QStringLiteral("Vzorek.db"), QStringLiteral("DELETE FROM Vzorek WHERE Kod > 2")));
        f.recorder.clear();
        restoreFrom(fromServer.path());
        QCOMPARE(f.recorder.texts().last(),
                 QStringLiteral("Informace|Záloha obnovena z ") + fromServer.path() + '/');
        // The restore keeps the exhibition on the server: the server settings are still set.
        QVERIFY(ServerInfo::read(f.install.dataRoot()).isSet());
        // No Vzorek.db is left in the exhibition directory, so the restored rows went to the
        // server and not into local files.
        QVERIFY(!QFile::exists(f.exhibitionDir + QStringLiteral("Vzorek.db")));
        // Every table matches the snapshot taken before the move, so the round trip lost no row.
        QCOMPARE(tablerows::ofAll(f.exhibitionDir), rows);
    }

private:
    // Temporary directory that holds the password file named in PGPASSFILE for the whole run.
    QTemporaryDir passwords_;
};

QTEST_MAIN(TestServerBackup)
#include "tst_serverbackup.moc"
