// The benchmark: a realistic exhibition of each size, made from the real
// templates in a temporary directory, and every timed operation beside its
// floor. Prints one table on standard output.
#include "benchoperations.h"
#include "benchserver.h"
#include "common/appstate.h"
#include "exhibitiongenerator.h"
#include "exhibitionmove.h"
#include "exhibitions/exhibitionfiles.h"
#include "fatal.h"
#include "harness.h"
#include "messages.h"
#include "paths.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Progress and errors go to standard error, so they never mix with the goals and the table that
// main prints on standard output.
void say(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Progress callback handed to the generator: each phase it reports is printed indented under the
// "N = …" line of its size.
void quiet(const QString& phase) {
    say(QStringLiteral("  ") + phase);
}

// The exhibition of N samples in `root`, made anew; or, when `reuse` and one
// was kept there by an earlier run, that one opened again.
exhibitiongenerator::Made exhibitionIn(const QString& programDir, const QString& root, int samples,
                                       bool reuse) {
    // The root always ends with a separator (runSize builds it with paths::withSeparator), so
    // plain concatenation gives <root>data/.
    const QString dataRoot = root + QStringLiteral("data/");
    // Both paths use the year before the current one, so a reuse run selects the same exhibition
    // that an earlier fresh run generated, as long as the calendar year has not changed in
    // between.
    const int year = QDate::currentDate().year() - 1;
    // A Data.info under the data root marks an exhibition left by an earlier run. The application
    // state is pointed at it first, because selectYear and loadSettings locate the exhibition
    // through that state; the directories and wine year are then read back from it, with an empty
    // error.
    if (reuse && QFileInfo::exists(dataRoot + QStringLiteral("Data.info"))) {
        say(QStringLiteral("N = %1: the exhibition kept in %2").arg(samples).arg(dataRoot));
        AppState& state = appState();
        state.programDir = programDir;
        state.dataRoot = dataRoot;
        exhibitionfiles::selectYear(year);
        exhibitionfiles::loadSettings();
        return {state.exhibitionDir, state.textsDir, state.exhibition.wineYear, {}};
    }
    // A non-empty string is an error. It comes back as a Made with empty directories, wine year 0
    // and that text, which runSize prints before returning no results.
    const QString listError =
        exhibitiongenerator::makeList(programDir, dataRoot,
                                      {QStringLiteral("Velké Pavlovice"), QStringLiteral("Výstava vín"),
                                       QStringLiteral("Vinařský spolek")});
    if (!listError.isEmpty())
        return {{}, {}, 0, listError};
    exhibitiongenerator::Options options;
    options.samples = samples;
    say(QStringLiteral("N = %1: generating the exhibition").arg(samples));
    QElapsedTimer timer;
    timer.start();
    // Generation is timed only for the log line; its duration never enters the results.
    const exhibitiongenerator::Made made = exhibitiongenerator::makeExhibition(year, options, quiet);
    if (made.error.isEmpty())
        say(QStringLiteral("  made in %1 s").arg(double(timer.elapsed()) / 1000, 0, 'f', 1));
    return made;
}

// Every operation of the benchmark on the exhibition, its name followed by `suffix`.
void measureAll(const benchoperations::Exhibition& exhibition, const QString& suffix, int repeats,
                const QString& only, QList<harness::Result>& results) {
    // The order of appending is the order in which the operations run. After main's sort it is
    // also the order of the table's rows.
    QList<harness::Operation> operations = benchoperations::moduleOperations(exhibition);
    operations.append(benchoperations::shellOperations(exhibition));
    operations.append(benchoperations::resultsOperations(exhibition));
    operations.append(benchoperations::labelOperations(exhibition));
    for (harness::Operation& operation : operations) {
        // With no --only, the filter is an empty string, which every name contains, so every
        // operation runs.
        if (!operation.name.contains(only))
            continue;
        // A --repeats of 0, the default, keeps each operation's own count; any positive value
        // replaces it for all of them.
        if (repeats > 0)
            operation.repeats = repeats;
        // The suffix is empty for the run on files, so only the server run's rows get a distinct
        // name, e.g. "<name><suffix>".
        operation.name += suffix;
        // Results accumulate in the caller's list, so the run on files and the run on the server
        // end up side by side in one list.
        results.append(harness::measure(operation, exhibition.samples));
        say(QStringLiteral("  %1: %2 ms").arg(results.last().name).arg(results.last().median, 0, 'f', 2));
    }
}

// With `desks`, the desks on files, then the same exhibition moved onto a
// server of the benchmark's own: every operation and the desks there.
QList<harness::Result> runSize(const QString& programDir, int samples, int repeats, const QString& only,
                               const QString& keep, QList<benchserver::DeskRun>* desks) {
    // The temporary directory is removed when it is destroyed at the end of runSize, so an
    // exhibition that is not kept lasts only for its own size. With --keep the directory is
    // created but not used.
    QTemporaryDir dir;
    // A kept exhibition lives in a subdirectory named by its size, e.g. --keep /tmp/b with N =
    // 2000 gives /tmp/b/2000/.
    const QString root = keep.isEmpty() ? paths::withSeparator(dir.path())
                                        : paths::withSeparator(keep + QStringLiteral("/%1").arg(samples));
    QList<harness::Result> results;
    const exhibitiongenerator::Made made = exhibitionIn(programDir, root, samples, !keep.isEmpty());
    if (!made.error.isEmpty()) {
        say(made.error);
        return results;
    }

    // The scale comes from the application state, which exhibitionIn has just filled, either by
    // loading the kept settings or by generating. The root doubles as the work directory for
    // backups and floor copies.
    const benchoperations::Exhibition exhibition{programDir, made.exhibitionDir, made.textsDir,
                                                 root,       made.wineYear,      appState().exhibition.scale,
                                                 samples};
    measureAll(exhibition, QString(), repeats, only, results);
    // Without --server, desks is null and only the operations on files are measured.
    if (!desks)
        return results;
    // The desks on files run with this process's own environment. The server run below gets the
    // environment that the server supplies instead.
    desks->append(benchserver::measureDesks(exhibition, QStringLiteral("soubory"),
                                            QProcessEnvironment::systemEnvironment()));
    say(QStringLiteral("N = %1: moving the exhibition onto a server").arg(samples));
    // The server lives until runSize returns, which is why the kept exhibition must move back into
    // files before then.
    benchserver::Server server;
    // A non-empty string is an error. The results on files already measured are returned, without
    // any server rows.
    const QString moved = server.moveHere(root + QStringLiteral("data/"));
    if (!moved.isEmpty()) {
        say(moved);
        return results;
    }
    // The same Exhibition is reused unchanged: its directories stay the same, and the move only
    // changes where the data is served from.
    measureAll(exhibition, benchserver::suffix, repeats, only, results);
    desks->append(benchserver::measureDesks(exhibition, QStringLiteral("server"), server.deskEnvironment()));
    // A kept exhibition goes back into files before its server stops, so that
    // the next run finds it there.
    if (!keep.isEmpty()) {
        const QString back = exhibitionmove::toFiles(root + QStringLiteral("data/"));
        if (!back.isEmpty())
            say(QStringLiteral("the kept exhibition did not move back into files: ") + back);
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
    // When the arguments mark a desk run, the process does only that and exits, before the
    // platform, the message handler or the application object are set up.
    if (benchserver::isDesk(argc, argv))
        return benchserver::runDesk(argc, argv);
    // The platform is chosen when QApplication is constructed, so it is set just before. A
    // platform already given in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before QApplication exists, so the warnings raised while the application starts
    // are filtered too.
    qInstallMessageHandler(dropQtChatter);
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Times the operations of Kvasník v3 on generated exhibitions."));
    parser.addHelpOption();
    const QCommandLineOption sizes(QStringLiteral("sizes"),
                                   QStringLiteral("Numbers of samples, comma-separated."),
                                   QStringLiteral("list"), QStringLiteral("2000,20000"));
    // The default "0" means "each operation's own repeat count", as measureAll interprets it.
    const QCommandLineOption repeats(QStringLiteral("repeats"),
                                     QStringLiteral("Runs of every operation (default: its own)."),
                                     QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption only(QStringLiteral("only"),
                                  QStringLiteral("Only the operations whose name contains this text."),
                                  QStringLiteral("text"));
    const QCommandLineOption keep(
        QStringLiteral("keep"),
        QStringLiteral("Keep each exhibition in <dir>/<N> and open it again in later runs (for profiling; "
                       "the figures are then those of a used exhibition)."),
        QStringLiteral("dir"));
    const QCommandLineOption server(
        QStringLiteral("server"),
        QStringLiteral(
            "Also on a PostgreSQL server of its own (initdb, pg_ctl): every operation beside its time "
            "on files, and registration at 1, 2 and 4 desks at once."));
    parser.addOptions({sizes, repeats, only, keep, server});
    // QCommandLineParser::process handles --help and unknown options itself and ends the process
    // in those cases.
    parser.process(application);

    // Messages are answered as a user would confirm them; errors are shown on the console.
    messages::setHandler([](const messages::Message& message) {
        if (message.kind == messages::Kind::Error || message.kind == messages::Kind::Warning)
            say(message.caption + QStringLiteral(": ") + message.text);
        // Questions are answered Yes and everything else Ok, so no message ever waits for a user
        // and the timings are not held up.
        return message.kind == messages::Kind::Question ? messages::Answer::Yes : messages::Answer::Ok;
    });
    // A fatal end is logged with its status instead of stopping the benchmark, so the remaining
    // operations still run.
    fatal::setEndHandler(
        [](int status) { say(QStringLiteral("the program would end with %1").arg(status)); });

    // The program directory ends with a separator, so the directories built from it can be joined
    // by plain concatenation.
    const QString programDir = paths::withSeparator(QCoreApplication::applicationDirPath());
    QList<harness::Result> results;
    QList<benchserver::DeskRun> desks;
    // Empty pieces are skipped, spaces are trimmed, and anything not a positive number is ignored,
    // e.g. "2000, x,,20000" runs 2000 and 20000.
    for (const QString& size : parser.value(sizes).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int samples = size.trimmed().toInt();
        if (samples > 0)
            results.append(runSize(programDir, samples, parser.value(repeats).toInt(), parser.value(only),
                                   parser.value(keep), parser.isSet(server) ? &desks : nullptr));
    }
    // Rows of one operation next to each other, smallest N first, the
    // operations in the order they first ran.
    QHash<QString, qsizetype> firstRun;
    // Maps each name to the index of its first result: value(name, i) defaults to i for a new
    // name, and min keeps the earlier index. E.g. A(2000), B(2000), A(20000), B(20000) gives A→0
    // and B→1.
    for (qsizetype i = 0; i < results.size(); ++i)
        firstRun.insert(results[i].name, std::min(firstRun.value(results[i].name, i), i));
    // The stable sort keeps run order among equal keys, so each operation's rows stay in size
    // order: A(2000), A(20000), B(2000), B(20000). Server rows carry the suffix, so they first
    // appear after all rows on files of the first size and sort after those operations.
    std::stable_sort(results.begin(), results.end(),
                     [&firstRun](const harness::Result& a, const harness::Result& b) {
                         return firstRun.value(a.name) < firstRun.value(b.name);
                     });
    // The server's goals and misses are added only when the server was run, because they need the
    // desk runs.
    QStringList goals = harness::goals();
    QStringList misses = harness::misses(results);
    if (parser.isSet(server)) {
        goals += benchserver::goals();
        misses += benchserver::misses(results, desks);
    }
    std::printf("Goals:\n- %s\n\n", qPrintable(goals.join(QStringLiteral("\n- "))));
    std::printf("%s\n", qPrintable(harness::table(results)));
    if (parser.isSet(server))
        std::printf("\n%s\n", qPrintable(benchserver::table(results, desks)));
    std::printf("\n%s\n", misses.isEmpty() ? "Every goal is met."
                                           : qPrintable(QStringLiteral("Goals missed:\n- ") +
                                                        misses.join(QStringLiteral("\n- "))));
    // The exit status is 0 even when goals are missed; the misses appear only in the printed text.
    return 0;
}
