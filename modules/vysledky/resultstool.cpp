// KvasnikVysledky: the published results of one exhibition from the command
// line, written into its texts directory with its catalogue settings.

#include "exhibitionsettings.h"
#include "katalog/progress.h"
#include "paths.h"
#include "publishing.h"
#include "results.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

namespace {

// Prints the text to standard error and returns 1 for main to use as the exit code.
int fail(const QString& text) {
    QTextStream(stderr) << text << Qt::endl;
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    // Fonts and charts need a GUI application; without a display it renders offscreen.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("KvasnikVysledky"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Výsledky soutěže: kniha výsledků, dopisy pěstitelům a tabulka výsledků "
                       "do adresáře textů výstavy."));
    parser.addHelpOption();
    const QCommandLineOption book(QStringLiteral("kniha"), QStringLiteral("Kniha výsledků (PDF a HTML)."));
    const QCommandLineOption letters(QStringLiteral("dopisy"),
                                     QStringLiteral("Dopisy pěstitelům v jednom PDF."));
    const QCommandLineOption separate(QStringLiteral("dopisy-zvlast"),
                                      QStringLiteral("Dopis každého dodavatele ve zvláštním PDF."));
    const QCommandLineOption sheet(QStringLiteral("tabulka"), QStringLiteral("Tabulka výsledků (XLSX)."));
    parser.addOptions({book, letters, separate, sheet});
    parser.addPositionalArgument(QStringLiteral("adresar"), QStringLiteral("Adresář výstavy (DATA.rok)."));
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        return fail(QStringLiteral("Zadejte jeden adresář výstavy."));

    // A relative argument is resolved against the working directory and given a trailing
    // separator.
    const QString exhibitionDir =
        paths::withSeparator(QDir(parser.positionalArguments().constFirst()).absolutePath());
    const QString settingsFile = paths::settingsFile(exhibitionDir);
    // The exhibition's settings file must exist before anything is read.
    if (!QFileInfo(settingsFile).isFile())
        return fail(QStringLiteral("Adresář ") + exhibitionDir + QStringLiteral(" není adresářem výstavy."));
    const ExhibitionSettings settings = ExhibitionSettings::read(settingsFile);
    const QString textsDir = paths::textsDir(exhibitionDir);
    // With no option given, the book, the combined letters and the spreadsheet are written.
    // Separate letters are written only when asked for.
    const bool all =
        !parser.isSet(book) && !parser.isSet(letters) && !parser.isSet(separate) && !parser.isSet(sheet);

    // Progress goes nowhere; only the saved-file lines and errors are printed.
    SilentProgress progress;
    const std::unique_ptr<Results> results = Results::gather(
        exhibitionDir, settings.wineYear, settings.scale,
        catalogueentries::storedOptions(exhibitionDir, settings.wineYear, settings.scale), progress);
    if (!results)
        return fail(QStringLiteral("Cesta k databázím je nesprávná ! Inicializační soubor je možná porušen "
                                   "nebo neexistuje !"));
    QList<publishing::Written> written;
    if (all || parser.isSet(book))
        written << publishing::book(*results, textsDir, progress);
    if (all || parser.isSet(letters))
        written << publishing::letters(*results, textsDir, false, progress);
    // Asking for both letter options writes both the combined file and the per-supplier files.
    if (parser.isSet(separate))
        written << publishing::letters(*results, textsDir, true, progress);
    if (all || parser.isSet(sheet))
        written << publishing::spreadsheet(*results, textsDir, progress);
    // All outputs are written first and reported afterwards in order. The first error ends the
    // tool with code 1, so outputs after it go unreported even if they were written.
    for (const publishing::Written& w : written) {
        if (!w.error.isEmpty())
            return fail(w.error);
        QTextStream(stdout) << publishing::savedText(w) << Qt::endl;
    }
    return 0;
}
