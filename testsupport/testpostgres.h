#pragma once

#include "serverinfo.h"

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A PostgreSQL server of the test's own: a cluster made by initdb in a temporary
// directory, started by pg_ctl, listening only on a Unix socket in that directory
// (no TCP), with a role `kvasnik` that logs in by password (scram-sha-256, so the
// password path is the real one) and owns the database `kvasnik`. As root the
// cluster belongs to the user `postgres` and its programs run through runuser,
// since the server refuses to run as root. The server is stopped by the process id
// from its postmaster.pid, by stop() or the destructor; a guard process stops it
// too when the test process dies without either, so no server outlives a test.
class TestPostgres {
public:
    // Fast: no fsync, for tests. Durable: the server's own defaults, for measuring.
    enum class Durability { Fast, Durable };

    explicit TestPostgres(Durability durability = Durability::Fast);
    ~TestPostgres();
    TestPostgres(const TestPostgres&) = delete;
    TestPostgres& operator=(const TestPostgres&) = delete;

    // Empty when the server runs; else what went wrong last.
    QString lastError() const { return error_; }
    void stop();

    // Where a client finds the server: libpq takes the socket directory as its host.
    QString socketDirectory() const { return dir_.path(); }
    static int port() { return 5432; }
    static QString database() { return QStringLiteral("kvasnik"); }
    static QString user() { return QStringLiteral("kvasnik"); }
    static QString password();
    // This server as a list of exhibitions names it.
    ServerInfo server() const;
    // The table of back ends a test runs on: column "backend", rows
    // "soubory" (table files) and "server".
    static void addBackendRows();
    // Points a data root at this server and moves every table of the list's
    // exhibitions onto it, so that a test built on files runs on the server.
    // The role's password is remembered for this process; another program of
    // the test takes clientEnvironment().
    bool moveToServer(const QString& dataRoot);

    // The environment for another program of the test that logs in on its own:
    // libpq's password file (mode 0600) with the role's password.
    QProcessEnvironment clientEnvironment() const;
    // The postmaster's process id; 0 before it runs.
    qint64 pid() const { return pid_; }

private:
    bool start(Durability durability);
    bool run(const QString& program, const QStringList& arguments);
    bool createRoleAndDatabase();
    void guardAgainstCrash() const;
    QString path(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    QString superuserPassword_;
    qint64 pid_ = 0;
    QString error_;
};
