/*
 * Runs the catalogue command without its window. writeCatalogue first computes percentage
 * thresholds from the samples when the options mark by percent. It then streams the generator's
 * lines into a report file in the texts directory and announces the saved path. offerRenumbering
 * takes that returned path as catalogueFile, so it runs after writeCatalogue. For orders 1 and 2
 * only, after two confirmations, it renumbers the file, passing the sample count plus 50. Both
 * calls finish the shared progress before any message is shown.
 */
#include "cataloguecommand.h"

#include "messages.h"
#include "progress.h"
#include "renumbering.h"
#include "reportfile.h"
#include "reportlines.h"
#include "tablefile.h"

#include <QFileInfo>

namespace cataloguecommand {

namespace {

// Title of every notice shown by this file.
const QString information = QStringLiteral("Informace");

// Only percent marking computes thresholds, per variety letter or over the whole catalogue. Other
// modes get default-constructed thresholds.
MarkThresholds thresholdsFor(TableFile& vzorek, const CatalogueOptions& options, Progress& progress) {
    if (options.marking != CatalogueOptions::Marking::Percent)
        return {};
    return options.perLetter ? MarkThresholds::perLetter(vzorek, options.percents, progress)
                             : MarkThresholds::wholeCatalogue(vzorek, options.percents, progress);
}

// Orders 3 and 4 return before the question is asked, so every order other than 1 gets the caption
// of order 2 here.
QString orderCaption(int order) {
    return order == 1 ? QStringLiteral("speciální+písmeno+odrůda+číslo")
                      : QStringLiteral("obec+jméno+adresa+odrůda");
}

} // namespace

QString writeCatalogue(TableFile& katalog, TableFile& vzorek, const CatalogueOptions& options,
                       const QString& textsDir, Progress& progress) {
    // Thresholds are computed before the file is opened, so a percent catalogue reads the samples
    // even when the file then fails to open.
    const MarkThresholds thresholds = thresholdsFor(vzorek, options, progress);
    const QString fileName = CatalogueGenerator::fileName(options.order);
    // The module is not told the program's title: the catalogue carries the system's own.
    ReportFile file(textsDir, fileName, report::programLine(report::programTitle, report::programMaker));
    CatalogueGenerator generator(katalog, options, thresholds);
    // Short-circuit chain: the generator runs only on an opened file, a false from file.line stops
    // it at once, and the file is closed only after every line was accepted.
    const bool written =
        file.open() && generator.write([&file](const QString& line) { return file.line(line); }, progress) &&
        file.closeQuietly();
    progress.finish();
    if (!written) {
        // A file that is still ok means the table could not be read, so only that case is reported
        // here. A failed file gets no second message.
        if (file.ok())
            messages::error(QStringLiteral("Chyba"), QStringLiteral("Tabulku katalogu nelze přečíst!"));
        // The empty path tells the caller that nothing was written.
        return {};
    }
    messages::notice(information,
                     QStringLiteral("Katalog byl uložen do souboru ") + textsDir + fileName +
                         QStringLiteral(". Další úpravy provádějte například v programu Microsoft "
                                        "Excel."));
    return file.path();
}

void offerRenumbering(int order, bool wanted, const QString& catalogueFile, TableFile& vzorek,
                      Progress& progress) {
    if (order == 3 || order == 4) {
        messages::notice(information, QStringLiteral("Pro tento katalog přečíslování není podporováno!"));
        return;
    }
    if (!wanted || !messages::ask(QStringLiteral("Ověření"),
                                  QStringLiteral("Opravdu chcete provést přečíslování vzorků?")))
        return;
    if (!QFileInfo(catalogueFile).isFile() ||
        !messages::ask(QStringLiteral("Dotaz"), QStringLiteral("Přečíslovat soubor tříděný podle \"") +
                                                    orderCaption(order) + QStringLiteral("\"?")))
        return;
    // A closed sample table counts as zero samples. For example, 120 samples pass 170 to the
    // renumbering.
    const int samples =
        vzorek.isOpen() ? vzorek.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek"), {}, 0).toInt() : 0;
    const bool done = renumbering::renumber(catalogueFile, samples + 50, progress);
    progress.finish();
    // On failure the paths of the renumbered and conversion files are not announced.
    if (!done)
        return;
    messages::notice(information, QStringLiteral("Přečíslovaná data jsou uložena v souboru\n\"") +
                                      renumbering::renumberedPath(catalogueFile) +
                                      QStringLiteral("\"\na převodní tabulka v souboru\n\"") +
                                      renumbering::conversionPath(catalogueFile) + QStringLiteral("\"."));
}

} // namespace cataloguecommand
