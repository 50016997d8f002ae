#include "harness.h"

#include <QElapsedTimer>
#include <QHash>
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

QString figure(double value) {
    return value >= 100  ? QString::number(value, 'f', 0)
           : value >= 10 ? QString::number(value, 'f', 1)
                         : QString::number(value, 'f', 2);
}

// The full catalogue and the backup copy whole tables; every other operation
// works on what one window shows.
double goalMilliseconds(const QString& name) {
    return name.startsWith(QLatin1String("catalogue, full")) || name.startsWith(QLatin1String("backup"))
               ? 3000
               : 1000;
}

struct Growth {
    int fromSamples = 0;
    double from = 0;
    int toSamples = 0;
    double to = 0;
};

QHash<QString, Growth> growths(const QList<Result>& results) {
    QHash<QString, Growth> growth;
    for (const Result& result : results) {
        if (result.failed)
            continue;
        Growth& g = growth[result.name];
        if (g.fromSamples == 0 || result.samples < g.fromSamples) {
            g.fromSamples = result.samples;
            g.from = result.median;
        }
        if (result.samples >= g.toSamples) {
            g.toSamples = result.samples;
            g.to = result.median;
        }
    }
    return growth;
}

} // namespace

Result measure(const Operation& operation, int samples) {
    Result result{operation.name, samples};
    QList<double> times;
    QList<double> floors;
    for (int i = 0; i < operation.repeats; ++i) {
        if (operation.floor)
            floors.append(milliseconds(operation.floor));
        bool ok = true;
        times.append(milliseconds([&] { ok = operation.run(); }));
        result.failed = result.failed || !ok;
    }
    if (operation.cleanup)
        operation.cleanup();
    result.median = median(times);
    result.floor = median(floors);
    return result;
}

QString table(const QList<Result>& results) {
    const QHash<QString, Growth> growth = growths(results);
    int width = 9;
    for (const Result& result : results)
        width = std::max(width, int(result.name.size()));
    QStringList lines;
    const auto row = [&](const QString& name, const QString& n, const QString& time, const QString& ratio,
                         const QString& grows) {
        lines.append(QStringLiteral("| %1 | %2 | %3 | %4 | %5 |")
                         .arg(name, -width)
                         .arg(n, 6)
                         .arg(time, 11)
                         .arg(ratio, 12)
                         .arg(grows, 15));
    };
    row(QStringLiteral("operation"), QStringLiteral("N"), QStringLiteral("median ms"),
        QStringLiteral("time ÷ floor"), QStringLiteral("growth"));
    lines.append(QStringLiteral("|%1|%2|%3|%4|%5|")
                     .arg(QString(width + 2, QLatin1Char('-')), QString(8, QLatin1Char('-')),
                          QString(12, QLatin1Char('-')) + QLatin1Char(':'),
                          QString(13, QLatin1Char('-')) + QLatin1Char(':'),
                          QString(16, QLatin1Char('-')) + QLatin1Char(':')));
    for (const Result& result : results) {
        const Growth& g = growth.value(result.name);
        const bool largest = g.toSamples == result.samples && g.fromSamples != g.toSamples && g.from > 0;
        row(result.name, QString::number(result.samples),
            result.failed ? QStringLiteral("FAILED") : figure(result.median),
            result.floor > 0 ? figure(result.median / result.floor) : QStringLiteral("-"),
            largest ? figure(g.to / g.from) + QStringLiteral("×") : QString());
    }
    return lines.join(QLatin1Char('\n'));
}

QStringList misses(const QList<Result>& results) {
    const QHash<QString, Growth> growth = growths(results);
    QStringList lines;
    for (const Result& result : results) {
        const Growth& g = growth.value(result.name);
        if (result.failed) {
            lines.append(result.name + QStringLiteral(": failed at N = ") + QString::number(result.samples));
            continue;
        }
        if (result.samples != g.toSamples)
            continue;
        if (result.median > goalMilliseconds(result.name))
            lines.append(QStringLiteral("%1: %2 ms at N = %3 (goal %4 ms)")
                             .arg(result.name, figure(result.median))
                             .arg(result.samples)
                             .arg(goalMilliseconds(result.name)));
        if (result.name.startsWith(QLatin1String("registration")) && result.floor > 0 &&
            result.median > 2 * result.floor)
            lines.append(QStringLiteral("%1: %2 × its floor (goal 2 ×)")
                             .arg(result.name, figure(result.median / result.floor)));
        if (g.fromSamples != g.toSamples && g.from > 0 && g.to / g.from > 12)
            lines.append(QStringLiteral("%1: grows %2 × from N = %3 to N = %4 (goal 12 ×)")
                             .arg(result.name, figure(g.to / g.from))
                             .arg(g.fromSamples)
                             .arg(g.toSamples));
    }
    return lines;
}

} // namespace harness
