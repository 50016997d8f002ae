// The demo list of exhibitions: Data.info, the templates and one complete
// exhibition of the previous year (registered, distributed and scored), made
// in the given data root. When the machine settings name no list of
// exhibitions yet, their data root is pointed at the demo.
#include "exhibitiongenerator.h"
#include "fatal.h"
#include "machinesettings.h"
#include "messages.h"
#include "paths.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

// Writes one line to stdout.
void say(const QString& text) {
    std::printf("%s\n", qPrintable(text));
}

// A data root counts as a list of exhibitions when it holds Data.info.
bool isList(const QString& dataRoot) {
    // An empty data root never counts as a list.
    return !dataRoot.isEmpty() &&
           paths::fileExists(paths::withSeparator(dataRoot), QStringLiteral("Data.info"));
}

} // namespace

int main(int argc, char** argv) {
    // Offscreen unless the caller chose a platform, so the tool runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Makes the demo list of exhibitions of Kvasník v3."));
    parser.addHelpOption();
    const QCommandLineOption samples(QStringLiteral("samples"), QStringLiteral("Samples of the exhibition."),
                                     QStringLiteral("n"), QStringLiteral("300"));
    const QCommandLineOption keepSettings(QStringLiteral("keep-settings"),
                                          QStringLiteral("Leave the machine settings as they are."));
    parser.addOptions({samples, keepSettings});
    parser.addPositionalArgument(QStringLiteral("data-root"), QStringLiteral("Directory of the demo list."));
    parser.process(application);
    // Anything but exactly one data root prints help and exits with status 2.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    // Each message is printed and answered No, so no dialog waits for a user.
    messages::setHandler([](const messages::Message& message) {
        say(message.caption + QStringLiteral(": ") + message.text);
        return messages::Answer::No;
    });
    // A fatal error ends the process with its status.
    fatal::setEndHandler([](int status) { std::exit(status); });

    // The root is made absolute with a trailing separator so that it compares equal to the stored
    // setting.
    const QString dataRoot =
        paths::withSeparator(QDir(parser.positionalArguments().constFirst()).absolutePath());
    const bool setRoot = !parser.isSet(keepSettings);
    const QString current = machinesettings::value(machinesettings::dataDir);
    // When the settings would be rewritten and already name a different list, nothing is made and
    // the tool returns 0. With --keep-settings this check is skipped.
    if (setRoot && isList(current) && paths::withSeparator(current) != dataRoot) {
        say(QStringLiteral("The data root %1 is a list of exhibitions already; no demo is made.")
                .arg(current));
        return 0;
    }
    // An existing list is left alone, but the settings are still pointed at it below.
    if (isList(dataRoot)) {
        say(QStringLiteral("%1 is a list of exhibitions already; it is left as it is.").arg(dataRoot));
    } else {
        const QString programDir = paths::withSeparator(QCoreApplication::applicationDirPath());
        const QString error = exhibitiongenerator::makeList(
            programDir, dataRoot,
            {QStringLiteral("Velké Pavlovice"), QStringLiteral("Výstava vín Velké Pavlovice"),
             QStringLiteral("Vinařský spolek Velké Pavlovice")});
        if (!error.isEmpty()) {
            say(error);
            return 1;
        }
        exhibitiongenerator::Options options;
        // At least one sample, and about one table per 60 samples but at least one: 300 samples
        // give 5 tables and 50 give 1.
        options.samples = std::max(1, parser.value(samples).toInt());
        options.tables = std::max(1, options.samples / 60);
        options.varieties = 30;
        options.firstSpecial = 1001;
        // The demo exhibition belongs to the previous calendar year.
        const int year = QDate::currentDate().year() - 1;
        const exhibitiongenerator::Made made = exhibitiongenerator::makeExhibition(year, options);
        if (!made.error.isEmpty()) {
            say(made.error);
            return 1;
        }
        say(QStringLiteral("Demo exhibition %1 with %2 samples made in %3")
                .arg(year)
                .arg(options.samples)
                .arg(made.exhibitionDir));
    }
    // The data root setting is written whether the list was made now or already existed.
    if (setRoot) {
        if (!machinesettings::setValue(machinesettings::dataDir, dataRoot)) {
            say(QStringLiteral("Cannot write %1").arg(machinesettings::filePath()));
            return 1;
        }
        say(QStringLiteral("Data root: %1").arg(dataRoot));
    }
    return 0;
}
