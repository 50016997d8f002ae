#include "harness.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <algorithm>

namespace harness {

namespace {

double median(QList<double> values) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

double milliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The kernel keeps the process's peak resident memory (VmHWM) and lets the
// process set it back to the present size, so that the peak of one run can be
// read after it. Where the reset is refused, the figure is the peak so far.
void resetPeakMemory() {
    QFile counters(QStringLiteral("/proc/self/clear_refs"));
    if (counters.open(QIODevice::WriteOnly))
        counters.write("5");
}

double peakMemoryMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

QString figure(double value) {
    return value >= 100  ? QString::number(value, 'f', 0)
           : value >= 10 ? QString::number(value, 'f', 1)
                         : QString::number(value, 'f', 2);
}

// The sizes where the goals change: up to `ordinary` the exhibitions of
// today, above it the large ones.
constexpr int ordinary = 20000;
constexpr double largeMilliseconds = 3000;
constexpr double peakMegabytesGoal = 500;
// Growth from one size to the next may exceed the growth of the data by this factor.
constexpr double growthAllowance = 1.2;

bool copiesWholeTables(const QString& name) {
    return name.startsWith(QLatin1String("catalogue, full")) || name.startsWith(QLatin1String("backup"));
}

// The outputs of the published results: documents of a page or more for
// every grower and a line for every sample, each in 3 s up to `ordinary`;
// above it they are as long as the exhibition and held to their growth only.
bool isResultsDocument(const QString& name) {
    return name.startsWith(QLatin1String("results ")) && !name.startsWith(QLatin1String("results gathering"));
}

// The full catalogue and the backup copy whole tables; every other operation
// works on what one window shows, and the registration window opens at once.
// 0 for no goal.
double goalMilliseconds(const Result& result) {
    if (result.name.startsWith(QLatin1String("registration window, opening")))
        return 300; // the queue at the desk waits for it
    if (result.samples > ordinary)
        return isResultsDocument(result.name) ? 0 : largeMilliseconds;
    // The gathering of the results rebuilds and reads the whole catalogue.
    return copiesWholeTables(result.name) || result.name.startsWith(QLatin1String("results ")) ? 3000 : 1000;
}

// How far above its floor an operation may stand; 0 for no goal.
double floorGoal(const QString& name) {
    if (name.startsWith(QLatin1String("registration")))
        return 2;
    if (name.startsWith(QLatin1String("catalogue, full")))
        return 10;
    if (name == QLatin1String("catalogue table rebuild") || name == QLatin1String("crate table rebuild") ||
        name == QLatin1String("distribution confirmed"))
        return 4;
    return 0;
}

// The result of the same operation at the next smaller N, if any.
const Result* previousOf(const QList<Result>& results, const Result& result) {
    const Result* previous = nullptr;
    for (const Result& other : results) {
        if (other.name == result.name && !other.failed && other.samples < result.samples &&
            (!previous || other.samples > previous->samples))
            previous = &other;
    }
    return previous;
}

// The N at which the ratios to the floor are checked: the largest up to `ordinary`.
int floorGoalSamples(const QList<Result>& results) {
    int samples = 0;
    for (const Result& result : results) {
        if (result.samples <= ordinary)
            samples = std::max(samples, result.samples);
    }
    return samples;
}

} // namespace

Result measure(const Operation& operation, int samples) {
    Result result{operation.name, samples};
    if (operation.prepare)
        operation.prepare();
    QList<double> times;
    QList<double> floors;
    for (int i = 0; i < operation.repeats; ++i) {
        if (operation.floor)
            floors.append(milliseconds(operation.floor));
        bool ok = true;
        resetPeakMemory();
        times.append(milliseconds([&] { ok = operation.run(); }));
        result.peakMegabytes = std::max(result.peakMegabytes, peakMemoryMegabytes());
        result.failed = result.failed || !ok;
    }
    if (operation.cleanup)
        operation.cleanup();
    result.median = median(times);
    result.floor = median(floors);
    return result;
}

QString table(const QList<Result>& results) {
    int width = 9;
    for (const Result& result : results)
        width = std::max(width, int(result.name.size()));
    QStringList lines;
    const auto row = [&](const QString& name, const QString& n, const QString& time, const QString& ratio,
                         const QString& grows, const QString& peak) {
        lines.append(QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |")
                         .arg(name, -width)
                         .arg(n, 6)
                         .arg(time, 11)
                         .arg(ratio, 12)
                         .arg(grows, 15)
                         .arg(peak, 7));
    };
    row(QStringLiteral("operation"), QStringLiteral("N"), QStringLiteral("median ms"),
        QStringLiteral("time ÷ floor"), QStringLiteral("growth"), QStringLiteral("peak MB"));
    lines.append(QStringLiteral("|%1|%2|%3|%4|%5|%6|")
                     .arg(QString(width + 2, QLatin1Char('-')), QString(8, QLatin1Char('-')),
                          QString(12, QLatin1Char('-')) + QLatin1Char(':'),
                          QString(13, QLatin1Char('-')) + QLatin1Char(':'),
                          QString(16, QLatin1Char('-')) + QLatin1Char(':'),
                          QString(8, QLatin1Char('-')) + QLatin1Char(':')));
    for (const Result& result : results) {
        const Result* previous = result.failed ? nullptr : previousOf(results, result);
        row(result.name, QString::number(result.samples),
            result.failed ? QStringLiteral("FAILED") : figure(result.median),
            result.floor > 0 ? figure(result.median / result.floor) : QStringLiteral("-"),
            previous && previous->median > 0 ? figure(result.median / previous->median) + QStringLiteral("×")
                                             : QString(),
            QString::number(result.peakMegabytes, 'f', 0));
    }
    return lines.join(QLatin1Char('\n'));
}

QStringList goals() {
    return {
        QStringLiteral("up to N = %1: every operation under 1 s, the full catalogue, the backup, the "
                       "gathering of the results and each output of the published results under 3 s")
            .arg(ordinary),
        QStringLiteral("above N = %1: every operation under %2 s but the outputs of the published results, "
                       "documents as long as the exhibition, held to their growth")
            .arg(ordinary)
            .arg(largeMilliseconds / 1000),
        QStringLiteral("at the largest N up to %1: registration within 2 × its floor, the full catalogue "
                       "within 10 ×, the catalogue table rebuild, the crate table rebuild and the "
                       "distribution within 4 ×")
            .arg(ordinary),
        QStringLiteral("from one N to the next: growth at most %1 × the growth of N (12 × from 2,000 to "
                       "20,000, 6 × from 20,000 to 100,000)")
            .arg(growthAllowance),
        QStringLiteral("at every N: peak memory under %1 MB").arg(peakMegabytesGoal),
    };
}

QStringList misses(const QList<Result>& results) {
    const int floorSamples = floorGoalSamples(results);
    QStringList lines;
    for (const Result& result : results) {
        if (result.failed) {
            lines.append(result.name + QStringLiteral(": failed at N = ") + QString::number(result.samples));
            continue;
        }
        const QString at = QStringLiteral("%1 at N = %2: ").arg(result.name).arg(result.samples);
        if (goalMilliseconds(result) > 0 && result.median > goalMilliseconds(result))
            lines.append(at + QStringLiteral("%1 ms (goal %2 ms)")
                                  .arg(figure(result.median))
                                  .arg(goalMilliseconds(result)));
        const double ratio = floorGoal(result.name);
        if (result.samples == floorSamples && ratio > 0 && result.floor > 0 &&
            result.median > ratio * result.floor)
            lines.append(at + QStringLiteral("%1 × its floor (goal %2 ×)")
                                  .arg(figure(result.median / result.floor))
                                  .arg(ratio));
        if (result.peakMegabytes > peakMegabytesGoal)
            lines.append(at + QStringLiteral("peak %1 MB (goal %2 MB)")
                                  .arg(figure(result.peakMegabytes))
                                  .arg(peakMegabytesGoal));
        const Result* previous = previousOf(results, result);
        if (previous && previous->median > 0) {
            const double allowed = growthAllowance * result.samples / previous->samples;
            const double growth = result.median / previous->median;
            if (growth > allowed)
                lines.append(at + QStringLiteral("grows %1 × from N = %2 (goal %3 ×)")
                                      .arg(figure(growth))
                                      .arg(previous->samples)
                                      .arg(figure(allowed)));
        }
    }
    return lines;
}

} // namespace harness
