// The published results: the results book, the letters and the spreadsheet,
// each timed with the gathering of the results it needs (catalogue table,
// catalogue of order 1 with its marks, general statistics).

#include "benchoperations.h"

#include "katalog/progress.h"
#include "tablefile.h"
#include "vysledky/publishing.h"
#include "vysledky/results.h"

#include <functional>
#include <memory>

namespace benchoperations {

QList<harness::Operation> resultsOperations(const Exhibition& exhibition) {
    using Output = std::function<publishing::Written(const Results&, const QString&, Progress&)>;
    auto timed = [exhibition](const QString& name, const Output& output) {
        auto floorTable = std::make_shared<TableFile>(exhibition.exhibitionDir, QStringLiteral("Vzorek.db"));
        return harness::Operation{
            name,
            [exhibition, output] {
                SilentProgress progress;
                const std::unique_ptr<Results> results =
                    Results::gather(exhibition.exhibitionDir, exhibition.wineYear, exhibition.scale,
                                    catalogueentries::storedOptions(exhibition.exhibitionDir,
                                                                    exhibition.wineYear, exhibition.scale),
                                    progress);
                return results && output(*results, exhibition.textsDir, progress).error.isEmpty();
            },
            [floorTable] { bareRead(*floorTable, QStringLiteral("SELECT * FROM Vzorek")); }, 3};
    };
    return {timed(QStringLiteral("results book (PDF and page)"), publishing::book),
            timed(QStringLiteral("results letters, one PDF"),
                  [](const Results& r, const QString& dir, Progress& p) {
                      return publishing::letters(r, dir, false, p);
                  }),
            timed(QStringLiteral("results spreadsheet"), publishing::spreadsheet)};
}

} // namespace benchoperations
