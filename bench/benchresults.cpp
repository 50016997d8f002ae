// The published results: the results book, the letters and the spreadsheet.
// The window gathers the results (catalogue table, catalogue of order 1 with
// its marks, general statistics) once, at its first output, and every output
// after it works on them: the gathering is timed on its own, and each output
// on results gathered before it, as the user meets them.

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
    auto gathered = std::make_shared<std::unique_ptr<Results>>();
    const auto gather = [exhibition, gathered] {
        SilentProgress progress;
        *gathered = Results::gather(
            exhibition.exhibitionDir, exhibition.wineYear, exhibition.scale,
            catalogueentries::storedOptions(exhibition.exhibitionDir, exhibition.wineYear, exhibition.scale),
            progress);
        return *gathered != nullptr;
    };
    auto floorTable = std::make_shared<TableFile>(exhibition.exhibitionDir, QStringLiteral("Vzorek.db"));
    const auto floor = [floorTable] { bareRead(*floorTable, QStringLiteral("SELECT * FROM Vzorek")); };
    auto timed = [exhibition, gathered, gather, floor](const QString& name, const Output& output) {
        harness::Operation operation{
            name,
            [exhibition, gathered, output] {
                SilentProgress progress;
                return *gathered && output(**gathered, exhibition.textsDir, progress).error.isEmpty();
            },
            floor, 3};
        operation.prepare = [gathered, gather] {
            if (!*gathered)
                gather();
        };
        return operation;
    };
    return {{QStringLiteral("results gathering (once per window)"), gather, floor, 3},
            timed(QStringLiteral("results book (PDF and page)"), publishing::book),
            timed(QStringLiteral("results letters, one PDF"),
                  [](const Results& r, const QString& dir, Progress& p) {
                      return publishing::letters(r, dir, false, p);
                  }),
            timed(QStringLiteral("results spreadsheet"), publishing::spreadsheet)};
}

} // namespace benchoperations
