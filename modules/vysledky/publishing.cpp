/*
 * Builds each published output from one gathered Results and writes it under the given directory,
 * collecting the written paths and the error in a Written. The book's charts are laid out to the
 * room pdfbook reports, and the book is written to PDF and then to HTML. Letters go into one PDF
 * or into one PDF per supplier in a subfolder. The window and the command-line tool share these
 * functions, and savedText turns a Written into the status message.
 */
#include "publishing.h"

#include "bookcharts.h"
#include "htmlbook.h"
#include "katalog/progress.h"
#include "letters.h"
#include "paths.h"
#include "pdfbook.h"
#include "results.h"
#include "resultsbook.h"
#include "spreadsheet.h"

#include <QDir>
#include <QFileInfo>

namespace publishing {

Written book(const Results& results, const QString& dir, Progress& progress) {
    // The charts are sized to the room a PDF page gives them, so each one fits under its caption
    // on a page.
    const BookDocument document = resultsbook::build(
        results, bookcharts::images(bookcharts::lay(results.entries(), results.medalNames(), results.scale(),
                                                    pdfbook::chartRoom())));
    Written written;
    const QString pdf = paths::resolve(dir, resultsbook::pdfName());
    written.error = pdfbook::write(document, pdf, progress);
    // A failed PDF stops before the HTML. If only the HTML fails, files holds the PDF and error
    // holds the HTML failure.
    if (!written.error.isEmpty())
        return written;
    written.files << pdf;
    const QString page = paths::resolve(dir, resultsbook::pageName());
    written.error = htmlbook::write(document, page);
    if (written.error.isEmpty())
        written.files << page;
    return written;
}

Written letters(const Results& results, const QString& dir, bool perSupplier, Progress& progress) {
    const QList<letters::Letter> all = letters::build(results);
    Written written;
    if (!perSupplier) {
        const QString path = paths::resolve(dir, letters::fileName());
        written.error = pdfbook::write(letters::together(all), path, progress);
        if (written.error.isEmpty())
            written.files << path;
        return written;
    }
    const QString folder = paths::resolve(dir, letters::directoryName());
    if (!QDir().mkpath(folder)) {
        written.error = QStringLiteral("Adresář ") + folder + QStringLiteral(" není možno vytvořit!");
        return written;
    }
    // The per-letter progress is silent; the gauge counts the letters.
    SilentProgress silent;
    progress.start(QStringLiteral("Ukládání souborů ..."), int(all.size()));
    for (const letters::Letter& letter : all) {
        const QString path =
            paths::resolve(paths::withSeparator(folder), letters::supplierFileName(letter.supplier));
        written.error = pdfbook::write(letter.document, path, silent);
        // Stops at the first failing letter; files keeps the letters written before it.
        if (!written.error.isEmpty())
            break;
        written.files << path;
        progress.step();
    }
    progress.finish();
    return written;
}

QString savedText(const Written& written) {
    // One or two files are named, joined with " a ", e.g. "Vysledky.pdf a Vysledky.htm". For more
    // files, their count and the directory of the first one are shown.
    if (written.files.size() <= 2)
        return QStringLiteral("Uloženo v souboru ") + written.files.join(QStringLiteral(" a "));
    return QStringLiteral("Uloženo %1 souborů v adresáři ").arg(written.files.size()) +
           QFileInfo(written.files.first()).absolutePath();
}

Written spreadsheet(const Results& results, const QString& dir, Progress& progress) {
    Written written;
    const QString path = paths::resolve(dir, spreadsheet::fileName());
    written.error = spreadsheet::write(results, path, progress);
    if (written.error.isEmpty())
        written.files << path;
    return written;
}

} // namespace publishing
