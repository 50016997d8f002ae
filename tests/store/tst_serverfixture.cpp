// The tests' own PostgreSQL server: it runs on its private socket, lets the test
// role in with its password only, and is gone once stopped.
#include "testpostgres.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Logs in as the test role; empty on success, else the server's refusal.
QString login(const TestPostgres& server, const QString& password, QStringList* facts = nullptr) {
    // One fixed connection name is added and removed on every call, so calls never share a
    // connection.
    const QString name = QStringLiteral("serverfixture");
    QString refusal;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(server.socketDirectory());
        db.setPort(TestPostgres::port());
        db.setDatabaseName(TestPostgres::database());
        db.setUserName(TestPostgres::user());
        db.setPassword(password);
        if (!db.open()) {
            refusal = db.lastError().text();
        } else if (facts) {
            QSqlQuery query(db);
            // Fetches, in order, the role, the database, the TCP listen addresses and whether the
            // role is a superuser. An empty listen_addresses means the server accepts connections
            // on its socket only.
            query.exec(QStringLiteral("SELECT current_user, current_database(), "
                                      "current_setting('listen_addresses'), "
                                      "(SELECT rolsuper FROM pg_roles WHERE rolname = current_user)"));
            query.next();
            for (int i = 0; i < 4; ++i)
                facts->append(query.value(i).toString());
        }
    }
    QSqlDatabase::removeDatabase(name);
    return refusal;
}

// A process that ended but is not reaped yet runs no more either.
bool processRuns(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // In /proc/<pid>/stat the state letter follows the closing parenthesis of the command name,
    // and Z marks a zombie. A pid with no /proc entry fails to open and counts as not running.
    return stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z ");
}

} // namespace

class TestServerFixture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // No password from the machine's own password file: only what the test gives.
        QVERIFY(noPasswordFile_.isValid());
        // The file named here is never created, so libpq finds no stored passwords.
        qputenv("PGPASSFILE", noPasswordFile_.filePath(QStringLiteral("none")).toLocal8Bit());
    }

    void theRoleLogsInWithItsPasswordOnTheSocketOnly() {
        TestPostgres server;
        QVERIFY2(server.lastError().isEmpty(), qPrintable(server.lastError()));
        QStringList facts;
        const QString refusal = login(server, TestPostgres::password(), &facts);
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
        // Expected: the test role, a database of the same name, no TCP addresses and no superuser
        // rights.
        QCOMPARE(facts, (QStringList{QStringLiteral("kvasnik"), QStringLiteral("kvasnik"), QString(),
                                     QStringLiteral("false")}));
        QVERIFY(QFile::exists(server.socketDirectory() + QStringLiteral("/.s.PGSQL.5432")));
    }

    void aWrongOrMissingPasswordIsRefused_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("reason");
        QTest::newRow("wrong") << QStringLiteral("Sklep") << QStringLiteral("password authentication failed");
        // Each row starts its own server. A null password is expected to be refused with a
        // different message than a wrong one.
        QTest::newRow("none") << QString() << QStringLiteral("no password supplied");
    }

    void aWrongOrMissingPasswordIsRefused() {
        QFETCH(QString, password);
        QFETCH(QString, reason);
        TestPostgres server;
        QVERIFY2(server.lastError().isEmpty(), qPrintable(server.lastError()));
        const QString refusal = login(server, password);
        QVERIFY2(refusal.contains(reason), qPrintable(refusal));
    }

    void stoppingEndsTheServerAndItsSocket_data() {
        QTest::addColumn<bool>("byDestructor");
        QTest::newRow("stop") << false;
        QTest::newRow("destructor") << true;
    }

    void stoppingEndsTheServerAndItsSocket() {
        QFETCH(bool, byDestructor);
        auto server = std::make_unique<TestPostgres>();
        QVERIFY2(server->lastError().isEmpty(), qPrintable(server->lastError()));
        // The pid and socket path are taken before stopping, because after reset there is no
        // server object left to ask.
        const qint64 pid = server->pid();
        const QString socket = server->socketDirectory() + QStringLiteral("/.s.PGSQL.5432");
        QVERIFY(processRuns(pid));
        if (byDestructor) {
            server.reset();
        } else {
            server->stop();
            // After stop, the same object must refuse a login, since nothing is left to connect
            // to.
            QVERIFY(!login(*server, TestPostgres::password()).isEmpty());
        }
        QVERIFY(!processRuns(pid));
        QVERIFY(!QFile::exists(socket));
    }

private:
    QTemporaryDir noPasswordFile_;
};

QTEST_GUILESS_MAIN(TestServerFixture)
#include "tst_serverfixture.moc"
