/*
 * Runs the setup program named by KV_SETUP_PROGRAM and checks what it leaves in the machine
 * settings. Each test gets its own settings file inside the shared temporary directory: init
 * points the settings variable there and cleanup deletes the file, so every test starts with
 * nothing written. runSetup starts the program, waits up to a minute and requires exit code 0. Its
 * second argument is a file holding the master password either in the old form or as a hash.
 */
#include "machinesettings.h"
#include "password.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestInstaller : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString masterPasswordFile() {
        QFile b64(dir.path() + QStringLiteral("/master.b64"));
        if (!b64.open(QIODevice::WriteOnly))
            return {};
        // The tests expect setup to turn this old form into a hash that matches fOqNbwp. A failed
        // open returns an empty path instead.
        b64.write("Zk9xTmJ3cA==\n");
        return b64.fileName();
    }

    void runSetup(const QStringList& arguments) {
        QProcess setup;
        setup.start(QStringLiteral(KV_SETUP_PROGRAM), arguments);
        // A failing QVERIFY here returns only from this helper, so the calling test goes on to its
        // own checks after the failure is recorded.
        QVERIFY(setup.waitForFinished(60000));
        QCOMPARE(setup.exitCode(), 0);
    }

    void runSetup(const QString& programDir) { runSetup({programDir, masterPasswordFile()}); }

private slots:
    void init() { qputenv("KVASNIK_SETTINGS", (dir.path() + QStringLiteral("/settings.ini")).toLocal8Bit()); }
    void cleanup() {
        QFile::remove(dir.path() + QStringLiteral("/settings.ini"));
        qunsetenv("KVASNIK_SETTINGS");
    }

    void writesWhatIsMissing() {
        runSetup(dir.path() + QStringLiteral("/program"));
        QCOMPARE(machinesettings::value(machinesettings::directory),
                 dir.path() + QStringLiteral("/program/"));
        QCOMPARE(machinesettings::value(machinesettings::dataDir),
                 dir.path() + QStringLiteral("/program/Vystavy/"));
        const QString master = machinesettings::value(machinesettings::masterPassword);
        QVERIFY(password::isHash(master));
        QVERIFY(password::matches(master, QStringLiteral("fOqNbwp")));
    }

    // A package carries the master password as its hash only, made by the build.
    void masterPasswordFromItsHash() {
        const QString hashFile = dir.path() + QStringLiteral("/master.hash");
        // With --hash, the program writes the hash of the password file's content to the given
        // file. The checks below make sure the old form does not appear in it.
        runSetup({QStringLiteral("--hash"), masterPasswordFile(), hashFile});
        QFile file(hashFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString hashed = QString::fromLatin1(file.readAll()).trimmed();
        QVERIFY(password::isHash(hashed));
        QVERIFY(!hashed.contains(QStringLiteral("Zk9xTmJ3cA")));
        // Given a hash file, setup is expected to store that hash unchanged, not hash it again.
        runSetup({dir.path() + QStringLiteral("/program"), hashFile});
        QCOMPARE(machinesettings::value(machinesettings::masterPassword), hashed);
        QVERIFY(password::matches(hashed, QStringLiteral("fOqNbwp")));
    }

    void leavesAnExistingValueAlone() {
        QVERIFY(machinesettings::setValue(machinesettings::dataDir, QStringLiteral("/srv/vystavy/")));
        QVERIFY(machinesettings::setValue(machinesettings::masterPassword,
                                          password::hash(QStringLiteral("jine"))));
        // Only the program directory was unset beforehand, so it is the one value setup is
        // expected to write.
        runSetup(dir.path() + QStringLiteral("/program"));
        QCOMPARE(machinesettings::value(machinesettings::dataDir), QStringLiteral("/srv/vystavy/"));
        QVERIFY(password::matches(machinesettings::value(machinesettings::masterPassword),
                                  QStringLiteral("jine")));
        QCOMPARE(machinesettings::value(machinesettings::directory),
                 dir.path() + QStringLiteral("/program/"));
    }
};

QTEST_GUILESS_MAIN(TestInstaller)
#include "tst_installer.moc"
