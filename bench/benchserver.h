#pragma once

#include "benchoperations.h"
#include "harness.h"

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

class TestPostgres;

// The exhibition on a PostgreSQL server beside the file store: a cluster of
// the benchmark's own (the tests' fixture, with the server's durable
// defaults), the same operations timed there, and registration at 1, 2 and 4
// desks at once, each desk a process of this program.
namespace benchserver {

// Marks the operations timed on the server.
inline const QString suffix = QStringLiteral(" (server)");

class Server {
public:
    Server();
    ~Server();
    // Empty when it runs and holds the list's exhibitions; else why not.
    QString moveHere(const QString& dataRoot);
    QProcessEnvironment deskEnvironment() const;

private:
    std::unique_ptr<TestPostgres> cluster_;
};

struct DeskRun {
    QString backend; // "soubory" or "server"
    int samples = 0; // N of the exhibition
    int desks = 0;
    double perSecond = 0; // samples registered per second by all desks together
    int savedAgain = 0;   // saves tried again because another desk held the tables
    QString error;        // empty when every desk saved every sample
};

// Registration at 1, 2 and 4 desks at once; the exhibition is left as it was.
QList<DeskRun> measureDesks(const benchoperations::Exhibition& exhibition, const QString& backend,
                            const QProcessEnvironment& environment);

// The desk itself: `--desk EXHIBITION_DIR COUNT NAME`, run by measureDesks.
bool isDesk(int argc, char** argv);
int runDesk(int argc, char** argv);

// Each operation's time on the server beside its time on files, and the desks.
QString table(const QList<harness::Result>& results, const QList<DeskRun>& desks);
QStringList goals();
QStringList misses(const QList<harness::Result>& results, const QList<DeskRun>& desks);

} // namespace benchserver
