/*
 * Runs a private PostgreSQL 15 server for a test inside its own temporary directory. start runs
 * initdb with a random superuser password and appends settings that leave only a Unix socket in
 * that directory. It then starts the server with pg_ctl, reads its pid, and creates the test role
 * and database as superuser; failures leave a message in error_. As root, the server programs run
 * as the postgres account and the directory is handed to it. A detached shell guard tears the
 * server down if the test process dies. stop, run by the destructor, ends it with SIGINT and then
 * SIGKILL.
 */
#include "testpostgres.h"

#include "exhibitionmove.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <csignal>
#include <pwd.h>
#include <unistd.h>

namespace {

// Fixed location of the server programs; start fails with an install hint when initdb is not
// there.
const QString binDir = QStringLiteral("/usr/lib/postgresql/15/bin/");
// The operating-system account the server programs run under when the test runs as root.
const char* serverUser = "postgres";
// The database superuser created by initdb -U and used for the setup login.
const QString superuser = QStringLiteral("postgres");

bool asRoot() {
    return ::geteuid() == 0;
}

// Short, so that the socket's path stays within the system's limit, and under
// /tmp as root, where the server's user can reach it.
QString temporaryTemplate() {
    // QTemporaryDir replaces the XXXXXX with random characters; the server's socket lives directly
    // in this directory.
    return (asRoot() ? QStringLiteral("/tmp") : QDir::tempPath()) + QStringLiteral("/kvpg-XXXXXX");
}

// Signal 0 only tests that the process exists. A pid of 0 or less is excluded because kill would
// then address a process group or every process.
bool runs(qint64 pid) {
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return false;
    // A finished server whose parent has not reaped it yet runs no more.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // When /proc cannot be read, the process is taken to be running.
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // The state field follows the last ')', since the command name may itself hold spaces or
    // parentheses. For example, "1234 (postgres) Z 1" has 'Z' two characters after the ')'.
    const qsizetype end = line.lastIndexOf(')');
    return end < 0 || line.mid(end + 2, 1) != "Z";
}

// Does nothing when not root. As root, an unknown account or a failed chown gives false.
bool handToServerUser(const QString& path) {
    if (!asRoot())
        return true;
    const passwd* user = ::getpwnam(serverUser);
    return user && ::chown(QFile::encodeName(path).constData(), user->pw_uid, user->pw_gid) == 0;
}

// Doubles embedded single quotes and wraps the text, so it's becomes 'it''s'.
QString quotedLiteral(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

} // namespace

// error_ gets a generic message only when start failed without setting its own, as when the
// password file cannot be written.
TestPostgres::TestPostgres(Durability durability) : dir_(temporaryTemplate()) {
    if (!start(durability) && error_.isEmpty())
        error_ = QStringLiteral("the PostgreSQL server did not start");
}

// The body runs before dir_'s destructor, so the server is stopped before QTemporaryDir removes
// its directory.
TestPostgres::~TestPostgres() {
    stop();
}

// Data rows for a data-driven test: each test that calls this runs once with backend "soubory" and
// once with "server".
void TestPostgres::addBackendRows() {
    QTest::addColumn<QString>("backend");
    QTest::newRow("soubory") << QStringLiteral("soubory");
    QTest::newRow("server") << QStringLiteral("server");
}

// One fixed password serves the test role, PGPASSWORD and the pgpass file.
QString TestPostgres::password() {
    return QStringLiteral("Sklep-2024-heslo");
}

// As root, the program runs through runuser as the postgres account. Output and errors are merged
// so that error_ holds both.
bool TestPostgres::run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(dir_.path());
    if (asRoot())
        process.start(QStringLiteral("runuser"),
                      QStringList{QStringLiteral("-u"), QString::fromLatin1(serverUser), QStringLiteral("--"),
                                  binDir + program} +
                          arguments);
    else
        process.start(binDir + program, arguments);
    // Success only for a normal exit with code 0 within 120 s; a timeout, a crash or a non-zero
    // exit all fail.
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0)
        return true;
    error_ = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ") +
             QString::fromLocal8Bit(process.readAll()) + process.errorString();
    return false;
}

bool TestPostgres::start(Durability durability) {
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary directory: ") + dir_.errorString();
        return false;
    }
    if (!QFile::exists(binDir + QStringLiteral("initdb"))) {
        error_ = binDir + QStringLiteral("initdb is missing: install postgresql-15");
        return false;
    }
    // The guard starts before anything is made in the directory, so cleanup also covers a
    // half-finished setup.
    guardAgainstCrash();
    // A random 64-bit number in base 36, at most 13 characters.
    superuserPassword_ = QString::number(QRandomGenerator::global()->generate64(), 36);
    const QString passwordFile = path(QStringLiteral("superuser.pw"));
    {
        QFile file(passwordFile);
        // The file is closed at the end of this block, so its contents are on disk before initdb
        // reads it.
        if (!file.open(QIODevice::WriteOnly) || file.write(superuserPassword_.toUtf8()) < 0)
            return false;
    }
    // As root, the postgres account must be able to write the data directory and read the password
    // file.
    if (!handToServerUser(dir_.path()) || !handToServerUser(passwordFile)) {
        error_ = QStringLiteral("the directory cannot be handed to the user postgres");
        return false;
    }
    const QString data = path(QStringLiteral("data"));
    // scram-sha-256 on the socket makes every local login give a password; host connections are
    // rejected outright.
    QStringList initdb{QStringLiteral("-D"),
                       data,
                       QStringLiteral("-U"),
                       superuser,
                       QStringLiteral("-E"),
                       QStringLiteral("UTF8"),
                       QStringLiteral("--locale=C"),
                       QStringLiteral("--auth-local=scram-sha-256"),
                       QStringLiteral("--auth-host=reject"),
                       QStringLiteral("--pwfile=") + passwordFile,
                       QStringLiteral("--no-instructions")};
    // Skips initdb's final flush to disk, trading durability for speed.
    if (durability == Durability::Fast)
        initdb << QStringLiteral("--no-sync");
    const bool made = run(QStringLiteral("initdb"), initdb);
    // Removed whether or not initdb succeeded, so the superuser password does not stay on disk.
    QFile::remove(passwordFile);
    if (!made)
        return false;

    // Appended at the end of postgresql.conf, where later settings win. An empty listen_addresses
    // turns TCP off, and the socket goes into the temporary directory.
    QString settings = QStringLiteral("\nlisten_addresses = ''\nunix_socket_directories = %1\nport = %2\n")
                           .arg(quotedLiteral(dir_.path()))
                           .arg(port());
    // Data written with these settings may not survive a crash of the machine.
    if (durability == Durability::Fast)
        settings += QStringLiteral("fsync = off\nsynchronous_commit = off\nfull_page_writes = off\n");
    QFile conf(data + QStringLiteral("/postgresql.conf"));
    if (!conf.open(QIODevice::Append) || conf.write(settings.toUtf8()) < 0) {
        error_ = QStringLiteral("cannot write ") + conf.fileName();
        return false;
    }
    conf.close();

    // -w waits until the server accepts connections, giving up after 60 s.
    const bool started =
        run(QStringLiteral("pg_ctl"),
            {QStringLiteral("-D"), data, QStringLiteral("-l"), path(QStringLiteral("server.log")),
             QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("start")});
    // The first line of postmaster.pid is the server's pid. It is read even when pg_ctl failed, so
    // that stop can still end a server that did come up.
    QFile pidFile(data + QStringLiteral("/postmaster.pid"));
    if (pidFile.open(QIODevice::ReadOnly))
        pid_ = pidFile.readLine().trimmed().toLongLong();
    // The setup login needs a running server with a known pid, so role and database come last.
    return started && pid_ > 0 && createRoleAndDatabase();
}

bool TestPostgres::createRoleAndDatabase() {
    // The pid makes the connection name unique for this server.
    const QString name = QStringLiteral("testpostgres-setup-%1").arg(pid_);
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(dir_.path());
        db.setPort(port());
        // Logs in to the database named after the superuser, which initdb creates.
        db.setDatabaseName(superuser);
        db.setUserName(superuser);
        db.setPassword(superuserPassword_);
        if (!db.open()) {
            error_ = QStringLiteral("superuser login: ") + db.lastError().text();
        } else {
            QSqlQuery query(db);
            // Identifiers and the password are the fixture's own constants.
            done = query.exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD %2")
                                  .arg(user(), quotedLiteral(password()))) &&
                   query.exec(QStringLiteral("CREATE DATABASE %1 OWNER %2").arg(database(), user()));
            if (!done)
                error_ = query.lastError().text();
            db.close();
        }
    }
    // Called after the block has destroyed db, so Qt does not find the connection still in use.
    QSqlDatabase::removeDatabase(name);
    return done;
}

// Stops the server and removes its directory once the test process is gone,
// should that process end without its destructors (a crash, a timeout's kill).
void TestPostgres::guardAgainstCrash() const {
    // $1 is the test process's pid and $2 the directory. The loop polls every second while both
    // exist. A directory already gone means normal cleanup happened. Otherwise the server gets
    // SIGINT, up to 20 half-second waits, then SIGKILL, and the directory is removed.
    const QString script = QStringLiteral(
        "while kill -0 \"$1\" 2>/dev/null && [ -d \"$2\" ]; do sleep 1; done\n"
        "[ -d \"$2\" ] || exit 0\n"
        "pid=$(head -n 1 \"$2/data/postmaster.pid\" 2>/dev/null)\n"
        "if [ -n \"$pid\" ]; then\n"
        "  kill -INT \"$pid\"; n=0\n"
        "  while kill -0 \"$pid\" 2>/dev/null && [ $n -lt 20 ]; do sleep 0.5; n=$((n+1)); done\n"
        "  kill -KILL \"$pid\" 2>/dev/null\n"
        "fi\n"
        "rm -rf \"$2\"\n");
    QProcess guard;
    guard.setProgram(QStringLiteral("sh"));
    guard.setArguments({QStringLiteral("-c"), script, QStringLiteral("testpostgres-guard"),
                        QString::number(QCoreApplication::applicationPid()), dir_.path()});
    // The guard is given no pipes to the test process, so it does not depend on the test's output
    // channels.
    guard.setStandardInputFile(QProcess::nullDevice());
    guard.setStandardOutputFile(QProcess::nullDevice());
    guard.setStandardErrorFile(QProcess::nullDevice());
    // Detached, so the guard outlives the test process it watches.
    guard.startDetached();
}

ServerInfo TestPostgres::server() const {
    ServerInfo info;
    info.host = socketDirectory();
    info.port = port();
    info.database = database();
    info.user = user();
    return info;
}

// The password is remembered for the target first; an empty error text from the move means
// success.
bool TestPostgres::moveToServer(const QString& dataRoot) {
    const ServerInfo target = server();
    serverpassword::remember(target, password());
    error_ = exhibitionmove::toServer(dataRoot, target);
    return error_.isEmpty();
}

// One pgpass line, "*:port:database:user:password", where * matches any host. It is made
// owner-only because libpq ignores a pgpass file that others can read. PGPASSFILE points at it
// even when it could not be written.
QProcessEnvironment TestPostgres::clientEnvironment() const {
    const QString passwordFile = path(QStringLiteral("pgpass"));
    QFile file(passwordFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(
            QStringLiteral("*:%1:%2:%3:%4\n").arg(port()).arg(database(), user(), password()).toUtf8());
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PGPASSFILE"), passwordFile);
    return environment;
}

// Returns at once when the server is not running, including when no pid was ever read.
void TestPostgres::stop() {
    if (!runs(pid_))
        return;
    // SIGINT: the server's fast shutdown, ending every client's session.
    ::kill(pid_t(pid_), SIGINT);
    // Polls every 20 ms for up to 20 s; a server still running then gets SIGKILL and another 5 s.
    const QDeadlineTimer deadline(20000);
    while (runs(pid_) && !deadline.hasExpired())
        QThread::msleep(20);
    if (runs(pid_)) {
        ::kill(pid_t(pid_), SIGKILL);
        const QDeadlineTimer killed(5000);
        while (runs(pid_) && !killed.hasExpired())
            QThread::msleep(20);
    }
}
