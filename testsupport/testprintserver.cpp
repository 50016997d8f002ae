/*
 * Builds a private cupsd in a temporary directory. start() writes a backend script and two
 * configuration files, points this process and libcups at the server's Unix socket, starts cupsd,
 * waits for the socket, then makes both queues with lpadmin and sets the first as the default. Any
 * step that fails leaves its reason in error_. command() runs any tool of the server against it.
 * waitForOutput() polls for the file the backend writes, and jobCount() asks the server through
 * libcups.
 */
#include "testprintserver.h"

#include <cups/cups.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <csignal>

namespace {

// The result only tells whether the file opened and its permissions were set.
bool writeFile(const QString& path, const QString& text, QFile::Permissions permissions) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(text.toUtf8());
    file.close();
    return file.setPermissions(permissions);
}

// The queues' device: a backend that copies the job's document into the file
// named by the device URI, whole or not at all. Readable by its owner only, so
// that the server runs it as that owner.
const char* backend = R"(#!/bin/sh
# kvasnikpdf:<file> writes the job's document into <file>.
if [ $# -eq 0 ]; then echo 'file kvasnikpdf "Unknown" "Kvasnik test PDF"'; exit 0; fi
out="${DEVICE_URI#kvasnikpdf:}"
if [ -n "$6" ]; then cat "$6"; else cat; fi > "$out.part" && mv "$out.part" "$out"
)";

// Everything allowed to everyone.
const char* serverConf = R"(Browsing No
DefaultAuthType None
LogLevel info
WebInterface No
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
)";

} // namespace

TestPrintServer::TestPrintServer() {
    // A failure in start() that wrote no message of its own, such as an invalid directory or an
    // unwritten file, still leaves lastError() non-empty.
    if (!start() && error_.isEmpty())
        error_ = QStringLiteral("cupsd did not start");
}

TestPrintServer::~TestPrintServer() {
    stop();
}

QString TestPrintServer::path(const QString& name) const {
    return dir_.filePath(name);
}

QString TestPrintServer::output(const QString& queue) const {
    return path(QStringLiteral("out/") + queue + QStringLiteral(".pdf"));
}

bool TestPrintServer::start() {
    if (!dir_.isValid())
        return false;
    // "out" receives the queues' documents and bin/backend holds the script.
    for (const char* sub :
         {"conf", "spool", "cache", "state", "log", "tmp", "out", "bin/backend", "bin/filter"})
        QDir().mkpath(path(QString::fromLatin1(sub)));
    // The server's helper programs (cups-exec) stay the installed ones.
    QFile::link(QStringLiteral("/usr/lib/cups/daemon"), path(QStringLiteral("bin/daemon")));
    // The same path serves as cupsd's Listen address and as the clients' server.
    const QString socket = path(QStringLiteral("cups.sock"));
    // The && chain stops at the first file that fails. In cups-files.conf, %1 is the directory
    // with a trailing slash, so for /tmp/x "ServerRoot %1conf" becomes "ServerRoot /tmp/x/conf".
    const bool written =
        writeFile(path(QStringLiteral("bin/backend/kvasnikpdf")), QString::fromUtf8(backend),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
        writeFile(path(QStringLiteral("conf/cupsd.conf")),
                  QStringLiteral("Listen %1\n").arg(socket) + QString::fromUtf8(serverConf),
                  QFile::ReadOwner | QFile::WriteOwner) &&
        writeFile(path(QStringLiteral("conf/cups-files.conf")),
                  QStringLiteral("ServerRoot %1conf\nServerBin %1bin\nRequestRoot %1spool\nCacheDir %1cache\n"
                                 "StateDir %1state\nTempDir %1tmp\nAccessLog %1log/access_log\n"
                                 "ErrorLog %1log/error_log\nPageLog %1log/page_log\nPrintcap %1printcap\n"
                                 "Sandboxing Relaxed\n")
                      .arg(dir_.path() + QLatin1Char('/')),
                  QFile::ReadOwner | QFile::WriteOwner);
    if (!written)
        return false;

    // Child programs started by command() inherit these variables, so lpadmin and the others reach
    // this server. With PRINTER and LPDEST unset, no destination from the environment overrides
    // the server's default.
    qputenv("CUPS_SERVER", socket.toUtf8());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    // libcups keeps the server it first used; point this thread at ours.
    cupsSetServer(socket.toUtf8().constData());

    // cupsd's standard output and errors both go to log/cupsd.out.
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    cupsd_.setStandardOutputFile(path(QStringLiteral("log/cupsd.out")));
    // With -f, cupsd stays in the foreground as this QProcess's child, so stop() can signal it. -c
    // and -s name the two written files.
    cupsd_.start(QStringLiteral("cupsd"),
                 {QStringLiteral("-f"), QStringLiteral("-c"), path(QStringLiteral("conf/cupsd.conf")),
                  QStringLiteral("-s"), path(QStringLiteral("conf/cups-files.conf"))});
    if (!cupsd_.waitForStarted(10000)) {
        error_ = QStringLiteral("cupsd: ") + cupsd_.errorString();
        return false;
    }
    // The socket's appearance marks the server as ready. The loop polls every 20 ms for at most 15
    // s and leaves early if cupsd exits.
    const QDeadlineTimer deadline(15000);
    while (!QFileInfo::exists(socket) && !deadline.hasExpired() && cupsd_.state() == QProcess::Running)
        QThread::msleep(20);
    // Checking the socket itself covers both a timeout and a cupsd that died.
    if (!QFileInfo::exists(socket)) {
        error_ = QStringLiteral("cupsd has no socket; see ") + path(QStringLiteral("log"));
        return false;
    }
    // The backend strips "kvasnikpdf:" from the URI, so Kvasnik-Prvni writes to
    // <dir>/out/Kvasnik-Prvni.pdf. With -E the queue is enabled and accepts jobs.
    for (const QString& queue : {firstQueue(), secondQueue()}) {
        if (!command(QStringLiteral("lpadmin"),
                     {QStringLiteral("-p"), queue, QStringLiteral("-v"),
                      QStringLiteral("kvasnikpdf:") + output(queue), QStringLiteral("-E")}))
            return false;
    }
    return command(QStringLiteral("lpadmin"), {QStringLiteral("-d"), firstQueue()});
}

// Succeeds only on a normal exit with code 0 within 15 s. Otherwise error_ holds the command line,
// its merged output and QProcess's error string.
bool TestPrintServer::command(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (process.waitForFinished(15000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0)
        return true;
    error_ = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ") +
             QString::fromLocal8Bit(process.readAll()) + process.errorString();
    return false;
}

void TestPrintServer::stop() {
    // Returns at once when cupsd never started or already ended, so the destructor after stop()
    // does nothing.
    if (cupsd_.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(cupsd_.processId()), SIGTERM);
    // SIGTERM first, with 10 s to end, then SIGKILL with 5 s more.
    if (!cupsd_.waitForFinished(10000)) {
        ::kill(pid_t(cupsd_.processId()), SIGKILL);
        cupsd_.waitForFinished(5000);
    }
}

// The backend renames its ".part" file only once the whole document is in place, so the file's
// existence means a complete document.
bool TestPrintServer::waitForOutput(const QString& queue, int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    while (!QFileInfo::exists(output(queue))) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

// CUPS_HTTP_DEFAULT uses the server set by cupsSetServer(). Passing 0 asks for every user's jobs,
// and CUPS_WHICHJOBS_ALL includes completed ones. A negative count comes back as 0.
int TestPrintServer::jobCount(const QString& queue) const {
    cups_job_t* jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(count, jobs);
    return qMax(count, 0);
}
