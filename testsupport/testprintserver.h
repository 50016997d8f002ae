#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A print server of the test's own: cupsd on a private socket with its own
// configuration, spool and logs in a temporary directory, and two queues that
// write each job's document (PDF from Qt) into a file there. The queues are
// made with lpadmin, the first is the server's default. The process is pointed
// at this server (CUPS_SERVER), so the machine's own print server and printers
// are never touched; the server is stopped by its process id.
class TestPrintServer {
public:
    TestPrintServer();
    ~TestPrintServer();
    TestPrintServer(const TestPrintServer&) = delete;
    TestPrintServer& operator=(const TestPrintServer&) = delete;

    // Empty when the server runs with its queues; else what went wrong last.
    QString lastError() const { return error_; }
    void stop();

    static QString firstQueue() { return QStringLiteral("Kvasnik-Prvni"); }
    static QString secondQueue() { return QStringLiteral("Kvasnik-Druha"); }

    // The file into which a queue writes the document of its last job.
    QString output(const QString& queue) const;
    // Waits for a job's document on the queue; false when none comes.
    bool waitForOutput(const QString& queue, int timeoutMs = 15000) const;
    // The number of jobs the server has had on the queue, finished ones too.
    int jobCount(const QString& queue) const;

    // The server's own commands (cupsreject, cupsaccept, lpadmin ...) on this
    // server; false, with the command's output in lastError(), on failure.
    bool command(const QString& program, const QStringList& arguments);

private:
    bool start();
    QString path(const QString& name) const;

    QTemporaryDir dir_;
    QProcess cupsd_;
    QString error_;
};
