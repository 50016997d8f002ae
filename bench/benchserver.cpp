/*
 * Times the exhibition's operations on a PostgreSQL cluster beside the file store, and times
 * registration with several desks at once. Server owns a durable TestPostgres cluster: moveHere
 * puts the data root on it, and deskEnvironment gives the environment that child processes need to
 * reach it. measureDesks starts this same program in desk mode (isDesk, runDesk) at 1, 2 and 4
 * processes, with a "ready"/"go" exchange over the pipes, and removes the rows each run added.
 * table and misses pair each result whose name ends in the suffix with the file result of the same
 * name and N, and measure both against the two goals.
 */
#include "benchserver.h"

#include "exhibitionsettings.h"
#include "paths.h"
#include "registration/samplenumbering.h"
#include "tablefile.h"
#include "testpostgres.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace benchserver {

namespace {

// Each desk registers this many samples per run, so a run of 4 desks registers 600 samples, and
// runDesks divides that count by the elapsed time.
constexpr int samplesPerDesk = 150;
// A server operation misses this goal when its median is above twice its median on files, e.g. 61
// ms against 30 ms.
constexpr double serverToFilesGoal = 2;
// Four desks on the server must reach three times one desk's rate, e.g. 120 samples/s when one
// desk alone does 40.
constexpr double fourDesksGoal = 3;

// Fewer decimals for larger values: 123.4 gives "123", 12.34 gives "12.3" and 1.234 gives "1.23".
QString figure(double value) {
    return QString::number(value, 'f', value >= 100 ? 0 : value >= 10 ? 1 : 2);
}

// Strips the suffix, so "backup, full (server)" is looked up as "backup, full". chopped assumes
// the name ends in the suffix, which both callers check first. Requiring the same N keeps results
// of different exhibition sizes from being paired. The pointer is into `results` and is valid only
// while that list is unchanged.
const harness::Result* onFiles(const QList<harness::Result>& results, const harness::Result& onServer) {
    const QString name = onServer.name.chopped(suffix.size());
    for (const harness::Result& result : results) {
        if (result.name == name && result.samples == onServer.samples)
            return &result;
    }
    return nullptr;
}

// Looks for the run with the same backend and N as `like` but with `desks` desks; callers pass 1
// to get the baseline. Returns null when that run is not in the list.
const DeskRun* deskRun(const QList<DeskRun>& runs, const DeskRun& like, int desks) {
    for (const DeskRun& run : runs) {
        if (run.backend == like.backend && run.samples == like.samples && run.desks == desks)
            return &run;
    }
    return nullptr;
}

// Every letter of the exhibition's varieties once, with one of its varieties,
// so that the desks' samples spread over the letters as at a real exhibition.
struct Kind {
    QString variety;
    QString letter;
    QString wineType;
};

// Because rows come ordered by letter and then code, the first row of each letter has its lowest
// code, and later rows of that letter are dropped by comparing with the last kept letter. For
// example, rows (A,1), (A,2), (B,5) give A/1 and B/5. Rows with an empty letter are skipped. A
// failed query gives an empty list, which runDesk treats as a failed start.
QList<Kind> kindsOf(const QString& exhibitionDir) {
    TableFile varieties(exhibitionDir, QStringLiteral("Vino.db"));
    QSqlQuery query =
        varieties.prepare(QStringLiteral("SELECT Kod, Pismeno, Typ FROM Vino ORDER BY Pismeno, Kod"));
    QList<Kind> kinds;
    if (!query.exec())
        return kinds;
    while (query.next()) {
        const QString letter = query.value(1).toString();
        if (!letter.isEmpty() && (kinds.isEmpty() || kinds.last().letter != letter))
            kinds.append({query.value(0).toString(), letter, query.value(2).toString()});
    }
    return kinds;
}

// One run of `desks` desks at once: each process opens its tables and says
// "ready"; the time runs from the common start to the last desk's end.
DeskRun runDesks(const benchoperations::Exhibition& exhibition, const QString& backend,
                 const QProcessEnvironment& environment, int desks) {
    // `samples` records the exhibition's N, not the count each desk registers.
    DeskRun run{backend, exhibition.samples, desks, 0, 0, {}};
    std::vector<std::unique_ptr<QProcess>> processes;
    // Desks are named "Pult <desks>-<desk>", e.g. "Pult 4-3". runDesk builds its supplier names
    // from this name.
    for (int desk = 1; desk <= desks; ++desk) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        // The desks' stderr goes to this program's stderr, and stdout stays free for the lines
        // this code reads: "ready", "znovu" and refusals.
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--desk"), exhibition.exhibitionDir, QString::number(samplesPerDesk),
                        QStringLiteral("Pult %1-%2").arg(desks).arg(desk)});
        processes.push_back(std::move(process));
    }
    for (const auto& process : processes) {
        // Waits up to 60 s at a time until a whole line has arrived. The loop also ends when a
        // wait fails, and the readLine below then finds no "ready". A desk that did not start sets
        // the error, but the run still goes on.
        while (!process->canReadLine() && process->waitForReadyRead(60000)) {
        }
        if (process->readLine().trimmed() != "ready")
            run.error = QStringLiteral("a desk did not start");
    }
    // The clock starts only after every desk is ready, so starting processes and opening tables
    // are not timed.
    QElapsedTimer timer;
    timer.start();
    for (const auto& process : processes) {
        process->write("go\n");
        // Closing the write channel after "go" means a desk that reads stdin again will see end of
        // input.
        process->closeWriteChannel();
    }
    for (const auto& process : processes) {
        // A timeout of -1 waits without limit for each desk.
        process->waitForFinished(-1);
        const QList<QByteArray> lines = process->readAll().split('\n');
        // Each "znovu" line is one save that a desk retried because the tables were busy.
        run.savedAgain += int(lines.count("znovu"));
        // A desk's exit code is its count of refused samples, or 100 when it could not start. The
        // first output line that is neither empty nor "znovu" is its refusal text. A later failing
        // desk overwrites the error of an earlier one.
        if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0) {
            const auto refusal = std::find_if(lines.begin(), lines.end(), [](const QByteArray& line) {
                return !line.isEmpty() && line != "znovu";
            });
            run.error = QStringLiteral("a desk refused %1 samples: %2")
                            .arg(process->exitCode())
                            .arg(refusal == lines.end() ? QString() : QString::fromUtf8(*refusal));
        }
    }
    // For example, 4 desks × 150 samples in 2000 ms gives 300 samples/s. The floor of 1 ms keeps
    // the division defined. The rate is computed even when the run has an error.
    run.perSecond = double(desks * samplesPerDesk) * 1000 / double(std::max<qint64>(timer.elapsed(), 1));
    return run;
}

} // namespace

// The cluster is started as the Server is built. moveHere reports the cluster's error if that
// start failed.
Server::Server() : cluster_(std::make_unique<TestPostgres>(TestPostgres::Durability::Durable)) {}

Server::~Server() = default;

// Returns an empty string on success. Otherwise it returns the cluster's start error, or the move
// error behind a fixed prefix.
QString Server::moveHere(const QString& dataRoot) {
    if (!cluster_->lastError().isEmpty())
        return cluster_->lastError();
    return cluster_->moveToServer(dataRoot)
               ? QString()
               : QStringLiteral("the exhibition did not move: ") + cluster_->lastError();
}

QProcessEnvironment Server::deskEnvironment() const {
    return cluster_->clientEnvironment();
}

// The highest sample and supplier codes are read before any run. After each run, rows above them
// are deleted, so every desk count starts from the same exhibition. Progress goes to stderr so
// that stdout holds only the final report.
QList<DeskRun> measureDesks(const benchoperations::Exhibition& exhibition, const QString& backend,
                            const QProcessEnvironment& environment) {
    TableFile samples(exhibition.exhibitionDir, QStringLiteral("Vzorek.db"));
    TableFile suppliers(exhibition.exhibitionDir, QStringLiteral("Osoba.db"));
    const QVariant lastSample = samples.scalar(QStringLiteral("SELECT MAX(Kod) FROM Vzorek"), {}, 0);
    const QVariant lastSupplier = suppliers.scalar(QStringLiteral("SELECT MAX(Kod) FROM Osoba"), {}, 0);
    QList<DeskRun> runs;
    for (int desks : {1, 2, 4}) {
        runs.append(runDesks(exhibition, backend, environment, desks));
        std::fprintf(stderr, "  registration, %d desks (%s): %.1f samples/s\n", desks, qPrintable(backend),
                     runs.last().perSecond);
        samples.exec(QStringLiteral("DELETE FROM Vzorek WHERE Kod > ?"), {lastSample});
        suppliers.exec(QStringLiteral("DELETE FROM Osoba WHERE Kod > ?"), {lastSupplier});
    }
    return runs;
}

// Five arguments: the program, "--desk", the exhibition directory, the count and the desk name.
bool isDesk(int argc, char** argv) {
    return argc == 5 && qstrcmp(argv[1], "--desk") == 0;
}

// Saves as the registration window does: a known supplier, every third sample
// a new one; a save refused because another desk held the tables is saved
// again, as its user would.
int runDesk(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[2]);
    // A count that does not parse becomes 0, and the desk then registers nothing.
    const int count = QString::fromLatin1(argv[3]).toInt();
    const QString name = QString::fromLocal8Bit(argv[4]);
    const ExhibitionSettings settings = ExhibitionSettings::read(paths::settingsFile(dir));
    TableFile samples(dir, QStringLiteral("Vzorek.db"));
    TableFile suppliers(dir, QStringLiteral("Osoba.db"));
    const QList<Kind> kinds = kindsOf(dir);
    // This fails before "ready" is printed, so measureDesks records "a desk did not start".
    if (!samples.isOpen() || !suppliers.isOpen() || kinds.isEmpty()) {
        std::fprintf(stderr, "desk: %s%s\n", qPrintable(samples.errorText()),
                     qPrintable(suppliers.errorText()));
        return 100;
    }
    // The numbering is built before "ready", so its setup falls outside the timed span.
    SampleNumbering numbering(samples, suppliers, settings.firstSpecial, settings.bottlesPerCrate);
    std::printf("ready\n");
    // stdout is a pipe here and is buffered, so without the flush the parent could wait for
    // "ready" until its timeout.
    std::fflush(stdout);
    char go[8];
    // Any line starts the work. End of input before "go" ends the desk with 100.
    if (!std::fgets(go, sizeof go, stdin))
        return 100;
    int refused = 0;
    for (int i = 1; i <= count; ++i) {
        // The kind index is (i × 7 + name length) mod the number of kinds; e.g. "Pult 4-3" has 8
        // characters, so i = 1 gives 15 mod the count. All desks of one run have names of equal
        // length, so they pick the same kinds in the same order.
        const Kind& kind = kinds.at((i * 7 + name.size()) % kinds.size());
        SampleEntry entry;
        // When i is divisible by 3, the supplier is new (the name plus i). Other samples reuse the
        // desk's own name as a known supplier.
        entry.supplier = {i % 3 == 0 ? name + QString::number(i) : name, QStringLiteral("Jan"),
                          QStringLiteral("Polní 1"), QStringLiteral("Perná")};
        entry.varietyCode = kind.variety;
        entry.letter = kind.letter;
        entry.wineType = kind.wineType;
        entry.vintage = 2024;
        SampleNumbering::Outcome outcome = numbering.registerSample(entry);
        // A failed save is retried only while the sample table reports busy, at most 50 times, and
        // each retry prints "znovu".
        for (int again = 0; !outcome.sample && samples.busy() && again < 50; ++again) {
            std::printf("znovu\n");
            outcome = numbering.registerSample(entry);
        }
        if (!outcome.sample) {
            // Newlines are replaced with " / " so that the parent reads the whole refusal as one
            // line.
            std::printf("%s\n", qPrintable(QString(outcome.error).replace(QLatin1Char('\n'), " / ")));
            ++refused;
        }
    }
    // The exit code is the number of refused samples; 0 means every sample was saved.
    return refused;
}

// A negative width in arg left-aligns the column. Only server results that have a file partner
// produce a row, and the row is labelled with the file result's name. The ratio is shown only when
// the files median is positive and the server run succeeded, e.g. 4.0 ms against 2.0 ms gives
// "2.00×".
QString table(const QList<harness::Result>& results, const QList<DeskRun>& desks) {
    QStringList lines{QStringLiteral("%1 %2 %3 %4 %5")
                          .arg(QStringLiteral("operation"), -44)
                          .arg(QStringLiteral("N"), 6)
                          .arg(QStringLiteral("files ms"), 10)
                          .arg(QStringLiteral("server ms"), 10)
                          .arg(QStringLiteral("server/files"), 13)};
    for (const harness::Result& result : results) {
        const harness::Result* files = result.name.endsWith(suffix) ? onFiles(results, result) : nullptr;
        if (!files)
            continue;
        lines.append(QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(files->name, -44)
                         .arg(result.samples, 6)
                         .arg(files->failed ? QStringLiteral("FAILED") : figure(files->median), 10)
                         .arg(result.failed ? QStringLiteral("FAILED") : figure(result.median), 10)
                         .arg(files->median > 0 && !result.failed
                                  ? figure(result.median / files->median) + "×"
                                  : QStringLiteral("-"),
                              13));
    }
    // A blank line separates the desk section from the operations.
    lines.append(QString());
    lines.append(QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(QStringLiteral("registration at desks"), -24)
                     .arg(QStringLiteral("N"), 6)
                     .arg(QStringLiteral("desks"), 6)
                     .arg(QStringLiteral("samples/s"), 10)
                     .arg(QStringLiteral("× 1 desk"), 9)
                     .arg(QStringLiteral("saved again"), 12));
    for (const DeskRun& run : desks) {
        // Each run is compared with the 1-desk run of the same backend and N, so that run shows
        // "1.00×" against itself.
        const DeskRun* one = deskRun(desks, run, 1);
        lines.append(QStringLiteral("%1 %2 %3 %4 %5 %6")
                         .arg(run.backend, -24)
                         .arg(run.samples, 6)
                         .arg(run.desks, 6)
                         .arg(run.error.isEmpty() ? figure(run.perSecond) : QStringLiteral("FAILED"), 10)
                         .arg(one && one->error.isEmpty() && run.error.isEmpty()
                                  ? figure(run.perSecond / one->perSecond) + "×"
                                  : QStringLiteral("-"),
                              9)
                         .arg(run.savedAgain, 12));
    }
    return lines.join(QLatin1Char('\n'));
}

QStringList goals() {
    return {
        QStringLiteral("on the server: every operation within %1 × its time on files").arg(serverToFilesGoal),
        QStringLiteral("on the server: 4 desks at once register at least %1 × the samples per second of "
                       "one desk")
            .arg(fourDesksGoal)};
}

// A ratio miss is listed only when both timings succeeded. Desk errors are listed for every
// backend, but the four-desk goal is checked only for the backend "server".
QStringList misses(const QList<harness::Result>& results, const QList<DeskRun>& desks) {
    QStringList lines;
    for (const harness::Result& result : results) {
        const harness::Result* files = result.name.endsWith(suffix) ? onFiles(results, result) : nullptr;
        if (files && !result.failed && !files->failed && result.median > serverToFilesGoal * files->median)
            lines.append(QStringLiteral("%1 at N = %2: %3 × its time on files (goal %4 ×)")
                             .arg(result.name)
                             .arg(result.samples)
                             .arg(figure(result.median / files->median))
                             .arg(serverToFilesGoal));
    }
    for (const DeskRun& run : desks) {
        const QString at = QStringLiteral("registration, %1 desks (%2) at N = %3: ")
                               .arg(run.desks)
                               .arg(run.backend)
                               .arg(run.samples);
        if (!run.error.isEmpty())
            lines.append(at + run.error);
        const DeskRun* one = deskRun(desks, run, 1);
        if (run.backend == QLatin1String("server") && run.desks == 4 && one && one->error.isEmpty() &&
            run.error.isEmpty() && run.perSecond < fourDesksGoal * one->perSecond)
            lines.append(at + QStringLiteral("%1 × one desk (goal %2 ×)")
                                  .arg(figure(run.perSecond / one->perSecond))
                                  .arg(fourDesksGoal));
    }
    return lines;
}

} // namespace benchserver
