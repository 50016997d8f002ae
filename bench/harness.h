#pragma once

#include <QList>
#include <QString>

#include <functional>

// A plain benchmark harness: each operation is run a few times and its median
// wall time kept beside the median of its floor.
namespace harness {

struct Operation {
    QString name;
    // One timed run; false when the operation failed.
    std::function<bool()> run;
    // The floor: the bare SQLite work on the same rows.
    std::function<void()> floor;
    int repeats = 5;
    // Run once before the measurement, untimed: what a window has done before
    // the user asks for the operation.
    std::function<void()> prepare = {};
    // Run once after the measurement, to leave the exhibition as it was.
    std::function<void()> cleanup = {};
};

struct Result {
    QString name;
    int samples = 0;
    double median = 0;        // milliseconds
    double floor = 0;         // milliseconds
    double peakMegabytes = 0; // the process's peak resident memory during the runs
    bool failed = false;
};

// Runs the floor and the operation `repeats` times each, alternately; the
// peak memory is taken around each run of the operation.
Result measure(const Operation& operation, int samples);

// One table: operation, N, median, time / floor, the growth of each
// operation from the next smaller N, and its peak memory.
QString table(const QList<Result>& results);

// The goals the results are checked against, one line each.
QStringList goals();

// The goals that a result misses, one line each.
QStringList misses(const QList<Result>& results);

} // namespace harness
