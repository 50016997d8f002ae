// The benchmark: a realistic exhibition of each size, made from the real
// templates in a temporary directory, and every timed operation beside its
// floor. Prints one table on standard output.
#include "benchoperations.h"
#include "common/appstate.h"
#include "exhibitiongenerator.h"
#include "fatal.h"
#include "harness.h"
#include "messages.h"
#include "paths.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

void say(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

void quiet(const QString& phase) {
    say(QStringLiteral("  ") + phase);
}

QList<harness::Result> runSize(const QString& programDir, int samples, int repeats) {
    QTemporaryDir dir;
    const QString root = paths::withSeparator(dir.path());
    QList<harness::Result> results;
    const QString listError =
        exhibitiongenerator::makeList(programDir, root + QStringLiteral("data"),
                                      {QStringLiteral("Velké Pavlovice"), QStringLiteral("Výstava vín"),
                                       QStringLiteral("Vinařský spolek")});
    if (!listError.isEmpty()) {
        say(listError);
        return results;
    }
    exhibitiongenerator::Options options;
    options.samples = samples;
    say(QStringLiteral("N = %1: generating the exhibition").arg(samples));
    QElapsedTimer timer;
    timer.start();
    const exhibitiongenerator::Made made =
        exhibitiongenerator::makeExhibition(QDate::currentDate().year() - 1, options, quiet);
    if (!made.error.isEmpty()) {
        say(made.error);
        return results;
    }
    say(QStringLiteral("  made in %1 s").arg(double(timer.elapsed()) / 1000, 0, 'f', 1));

    const benchoperations::Exhibition exhibition{programDir, made.exhibitionDir, made.textsDir,
                                                 root,       made.wineYear,      appState().exhibition.scale,
                                                 samples};
    QList<harness::Operation> operations = benchoperations::moduleOperations(exhibition);
    operations.append(benchoperations::shellOperations(exhibition));
    operations.append(benchoperations::resultsOperations(exhibition));
    for (harness::Operation& operation : operations) {
        if (repeats > 0)
            operation.repeats = repeats;
        results.append(harness::measure(operation, samples));
        say(QStringLiteral("  %1: %2 ms").arg(results.last().name).arg(results.last().median, 0, 'f', 2));
    }
    return results;
}

// The offscreen platform warns at every window it shows ("This plugin does not
// support propagateSizeHints()"); Qt's own debug and warning lines would bury the
// table, so the benchmark keeps only critical and fatal ones.
void dropQtChatter(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        say(text);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropQtChatter);
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Times the operations of Kvasník v3 on generated exhibitions."));
    parser.addHelpOption();
    const QCommandLineOption sizes(QStringLiteral("sizes"),
                                   QStringLiteral("Numbers of samples, comma-separated."),
                                   QStringLiteral("list"), QStringLiteral("2000,20000"));
    const QCommandLineOption repeats(QStringLiteral("repeats"),
                                     QStringLiteral("Runs of every operation (default: its own)."),
                                     QStringLiteral("n"), QStringLiteral("0"));
    parser.addOptions({sizes, repeats});
    parser.process(application);

    // Messages are answered as a user would confirm them; errors are shown on the console.
    messages::setHandler([](const messages::Message& message) {
        if (message.kind == messages::Kind::Error || message.kind == messages::Kind::Warning)
            say(message.caption + QStringLiteral(": ") + message.text);
        return message.kind == messages::Kind::Question ? messages::Answer::Yes : messages::Answer::Ok;
    });
    fatal::setEndHandler(
        [](int status) { say(QStringLiteral("the program would end with %1").arg(status)); });

    const QString programDir = paths::withSeparator(QCoreApplication::applicationDirPath());
    QList<harness::Result> results;
    for (const QString& size : parser.value(sizes).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int samples = size.trimmed().toInt();
        if (samples > 0)
            results.append(runSize(programDir, samples, parser.value(repeats).toInt()));
    }
    // Rows of one operation next to each other, smallest N first.
    std::stable_sort(
        results.begin(), results.end(), [&results](const harness::Result& a, const harness::Result& b) {
            const auto first = [&results](const QString& name) {
                return std::find_if(results.begin(), results.end(),
                                    [&name](const harness::Result& r) { return r.name == name; }) -
                       results.begin();
            };
            return first(a.name) < first(b.name);
        });
    std::printf("%s\n", qPrintable(harness::table(results)));
    const QStringList misses = harness::misses(results);
    std::printf("\n%s\n", misses.isEmpty() ? "Every goal is met."
                                           : qPrintable(QStringLiteral("Goals missed:\n- ") +
                                                        misses.join(QStringLiteral("\n- "))));
    return 0;
}
