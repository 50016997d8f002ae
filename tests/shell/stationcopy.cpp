// Another station working on an exhibition while desks register into it, so
// that tests can run it beside them as a program of its own:
//
//   kvstationcopy rozdeleni EXHIBITION_DIR SAMPLES TABLES
//   kvstationcopy bodovani EXHIBITION_DIR SAMPLES WINE_YEAR
//
// "rozdeleni" confirms a new distribution of every crate again and again, as
// the distribution window does (crates collected, placed, every sample given
// its crate's table), each round placing crate c at table (c + round) mod
// TABLES + 1, so that each round moves samples. Announces "round crates" once
// a round is committed.
// "bodovani" saves a score sheet of every table again and again through the
// scoring save, each sample with three judges' points p - 1, p, p + 1 and the
// result p; announces "code p" for every sample of a committed sheet.
// Both go on until a round has begun with SAMPLES samples registered; one line
// per refused round, and the exit status is the number refused.
#include "distribution/cratetable.h"
#include "scoringtables.h"
#include "tablefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

#include <cstdio>

namespace {

void refuse(const QString& what, const TableFile& table, int* refused) {
    std::printf("%s: %s\n", qPrintable(what), qPrintable(table.errorText()));
    std::fflush(stdout);
    ++*refused;
}

int sampleCount(TableFile& samples) {
    return samples.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek"), {}, 0).toInt();
}

// One confirmed distribution; false when it was refused.
bool distribute(const QString& dir, int round, int tables, int* refused) {
    TableFile samples(dir, QStringLiteral("Vzorek.db"));
    TableFile crateTable(dir, QStringLiteral("Bodovani.db"));
    const QList<Crate> crates = cratetable::collect(samples, false, QStringLiteral("X"));
    if (!cratetable::store(crateTable, crates)) {
        refuse(QStringLiteral("Bodovani"), crateTable, refused);
        return false;
    }
    QList<Placement> placements;
    for (const Crate& crate : crates)
        placements.append({(crate.number + round) % tables + 1, crate.number});
    if (!cratetable::assign(crateTable, placements)) {
        refuse(QStringLiteral("Bodovani"), crateTable, refused);
        return false;
    }
    if (!cratetable::applyToSamples(crateTable, samples)) {
        refuse(QStringLiteral("Vzorek"), samples, refused);
        return false;
    }
    std::printf("%d %d\n", round, int(crates.size()));
    std::fflush(stdout);
    return true;
}

// A result between 10 and 19.9 that changes from round to round.
double pointsOf(int code, int round) {
    return 10 + ((code * 7 + round) % 100) / 10.0;
}

// A score sheet of every table, each saved on its own.
void score(ScoringTables& scoring, int round, int wineYear, int* refused) {
    for (const int table : scoring.tableNumbers()) {
        QList<SheetRow> rows = scoring.rowsForTable(table, wineYear);
        for (SheetRow& row : rows) {
            row.points = pointsOf(row.code, round);
            row.judges = {row.points - 1, row.points, row.points + 1};
            row.leftOut = {false, false, false};
            row.writePoints = true;
        }
        if (!scoring.saveResults(rows, QStringLiteral("bodovani"), QDateTime::currentDateTime())) {
            refuse(QStringLiteral("Vzorek"), scoring.samples(), refused);
            continue;
        }
        for (const SheetRow& row : std::as_const(rows))
            std::printf("%d %.2f\n", row.code, row.points);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: kvstationcopy rozdeleni|bodovani EXHIBITION_DIR SAMPLES TABLES|WINE_YEAR\n");
        return 100;
    }
    const QString station = QString::fromLatin1(argv[1]);
    const QString dir = QString::fromLocal8Bit(argv[2]);
    const int samples = QString::fromLatin1(argv[3]).toInt();
    const int last = QString::fromLatin1(argv[4]).toInt();
    TableFile watched(dir, QStringLiteral("Vzorek.db"));
    ScoringTables scoring;
    if (!watched.isOpen() || (station == QLatin1String("bodovani") && !scoring.open(dir))) {
        std::fprintf(stderr, "%s\n", qPrintable(watched.errorText()));
        return 100;
    }
    int refused = 0;
    bool lastRound = false;
    for (int round = 1; !lastRound; ++round) {
        lastRound = sampleCount(watched) >= samples;
        if (station == QLatin1String("rozdeleni"))
            distribute(dir, round, last, &refused);
        else
            score(scoring, round, last, &refused);
        // A user takes a moment between two confirmations.
        QThread::msleep(20);
    }
    return refused;
}
