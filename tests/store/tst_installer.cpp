#include "machinesettings.h"
#include "password.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestInstaller : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    void runSetup(const QString& programDir) {
        QFile b64(dir.path() + QStringLiteral("/master.b64"));
        QVERIFY(b64.open(QIODevice::WriteOnly));
        b64.write("Zk9xTmJ3cA==\n");
        b64.close();
        QProcess setup;
        setup.start(QStringLiteral(KV_SETUP_PROGRAM), {programDir, b64.fileName()});
        QVERIFY(setup.waitForFinished(60000));
        QCOMPARE(setup.exitCode(), 0);
    }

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

    void leavesAnExistingValueAlone() {
        QVERIFY(machinesettings::setValue(machinesettings::dataDir, QStringLiteral("/srv/vystavy/")));
        QVERIFY(machinesettings::setValue(machinesettings::masterPassword,
                                          password::hash(QStringLiteral("jine"))));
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
