/*
 * Builds the timed operations for the scoring outputs, the score sheet, the catalogue and the
 * general statistics. Each pairs the work, done through the same classes the window uses, with a
 * floor that does bare SQL over the same tables. The state each group needs (open table files,
 * loaded rows, options) is created once, when the operations are built, and held in a shared_ptr
 * that the lambdas capture, so every repeat runs on the same connections. moduleOperations joins
 * the groups in a fixed order, which decides their run order and their rows.
 */
#include "benchoperations.h"
#include "katalog/catalogtable.h"
#include "katalog/cataloguecommand.h"
#include "katalog/renumbering.h"
#include "katalog/stavprogress.h"
#include "listovac/cratelistings.h"
#include "listovac/listingoutput.h"
#include "listovac/sampledata.h"
#include "listovac/tablecrates.h"
#include "listovac/tablesheets.h"
#include "listovac/varietylistings.h"
#include "obodovani/scoringtables.h"
#include "reportlines.h"
#include "statovac/exhibitiondata.h"
#include "statovac/generalstatistics.h"
#include "statovac/progress.h"
#include "tablefile.h"

#include <QDir>

#include <limits>
#include <memory>

namespace benchoperations {

namespace {

// The statement ends in "ORDER BY ", so each sample floor appends the ORDER BY clause of the
// listing it stands beside and reads the same columns in the same order.
const QString sampleColumns =
    QStringLiteral("SELECT Stul, Bedna, Kod_Vina, Typ_Vina, Pismeno, Cislo, Rocnik, "
                   "Poznamka FROM Vzorek ORDER BY ");

// The tables the outputs-for-scoring window opens when it is shown.
struct Outputs {
    // names is built from the varieties member. Members are initialised in declaration order, and
    // varieties is declared first, so reordering the fields would hand names an unopened table.
    explicit Outputs(const Exhibition& exhibition)
        : varieties(exhibition.exhibitionDir, QStringLiteral("Vino.db")),
          samples(exhibition.exhibitionDir, QStringLiteral("Vzorek.db")),
          names(varieties), target{report::Destination::File, exhibition.textsDir,
                                   report::programLine(report::programTitle, report::programMaker)},
          wineYear(exhibition.wineYear) {}

    TableFile varieties;
    TableFile samples;
    listovac::VarietyNames names;
    listovac::OutputTarget target;
    int wineYear;
};

QList<harness::Operation> outputsForScoring(const Exhibition& exhibition) {
    using namespace listovac;
    // One Outputs serves all eight operations, so every listing and its floor share the same open
    // tables.
    auto s = std::make_shared<Outputs>(exhibition);
    // Returns a floor for one given order; the order string is copied into the lambda, so it lives
    // as long as the operation does.
    const auto sampleFloor = [s](const QString& order) {
        return [s, order] { bareRead(s->samples, sampleColumns + order); };
    };
    // make runs inside the timed work, so each repeat builds a fresh Listing and its construction
    // is part of the measured time.
    const auto listing = [s](const QString& name, std::function<std::unique_ptr<Listing>()> make,
                             std::function<void()> floor) {
        return harness::Operation{name, [s, make] { return writeListing(s->target, *make()); }, floor};
    };
    const auto sheets = [s, sampleFloor](const QString& name, TableSheets::Kind kind) {
        return harness::Operation{name,
                                  [s, kind] {
                                      // The sheets are rebuilt from the tables on every run; their
                                      // construction is timed along with the writing.
                                      const TableSheets sheets(kind, s->samples, s->names, s->wineYear);
                                      return writeSheets(s->target, sheets);
                                  },
                                  sampleFloor(order::sheet)};
    };
    return {
        listing(
            QStringLiteral("outputs: table lists"),
            [s] { return std::make_unique<TableCratesListing>(s->samples, s->names); },
            sampleFloor(order::tableCrateLetterVariety)),
        sheets(QStringLiteral("outputs: pourers' sheets"), TableSheets::Kind::Pourers),
        sheets(QStringLiteral("outputs: judges' sheets"), TableSheets::Kind::Judges),
        listing(
            QStringLiteral("outputs: varieties in crates"),
            [s] { return std::make_unique<VarietyCratesListing>(s->samples, s->names); },
            sampleFloor(order::varietyCrate)),
        listing(
            QStringLiteral("outputs: crate contents"),
            [s] { return std::make_unique<CrateContentsListing>(s->samples, s->names); },
            sampleFloor(order::crateLetterVariety)),
        listing(
            QStringLiteral("outputs: crate places"),
            [s] { return std::make_unique<CratePlacesListing>(s->samples); },
            sampleFloor(order::crateLetter)),
        listing(
            QStringLiteral("outputs: crates per table"),
            [s] { return std::make_unique<TableCrateListListing>(s->samples); },
            sampleFloor(order::tableCrateLetterNumber)),
        listing(
            QStringLiteral("outputs: variety legend"),
            [s] { return std::make_unique<VarietyLegendListing>(s->varieties); },
            [s] {
                // The variety legend reads only Vino, so its floor reads the same three columns in
                // the legend's order instead of the samples.
                bareRead(s->varieties,
                         QStringLiteral("SELECT Pismeno, Odruda, Zkratka FROM Vino ORDER BY Kod"));
            }),
    };
}

// The score sheet of the middle table: its rows loaded, then saved back.
QList<harness::Operation> scoreSheet(const Exhibition& exhibition) {
    // The scoring tables are opened once, before timing, and shared by all three operations.
    auto tables = std::make_shared<ScoringTables>();
    tables->open(exhibition.exhibitionDir);
    auto floorTable = std::make_shared<TableFile>(exhibition.exhibitionDir, QStringLiteral("Vzorek.db"));
    const int table = 50;
    const int wineYear = exhibition.wineYear;
    // The rows are loaded once, up front. Each save therefore writes the same rows, so repeating
    // it leaves the table unchanged after the first run.
    auto rows = std::make_shared<QList<SheetRow>>(tables->rowsForTable(table, wineYear));
    // Saved as a corrected sheet is: every result with its judges' points.
    for (SheetRow& row : *rows)
        row.writePoints = !row.judges.isEmpty();
    // The floor reads the table's samples, with the table number bound as a parameter and an order
    // the statement spells out in full.
    const auto floor = [floorTable] {
        bareRead(*floorTable,
                 QStringLiteral(
                     "SELECT Pismeno, Cislo, Kod_Vina, Rocnik, Poznamka, Body FROM Vzorek WHERE Stul = ? "
                     "ORDER BY Kod_Vina COLLATE CZECH, Rocnik DESC, Pismeno COLLATE CZECH, Cislo"),
                 {table});
    };
    return {
        {QStringLiteral("scoring window lists"),
         [tables] { return !tables->tableNumbers().isEmpty() && !tables->varieties().isEmpty(); },
         [floorTable] { bareRead(*floorTable, QStringLiteral("SELECT Stul, Kod_Vina FROM Vzorek")); }},
        {QStringLiteral("score sheet of a table, load"),
         [tables, wineYear] { return !tables->rowsForTable(table, wineYear).isEmpty(); }, floor},
        {QStringLiteral("score sheet of a table, save"),
         [tables, rows] {
             // The operation succeeds exactly when saveResults reports success.
             return tables->saveResults(*rows, QStringLiteral("bench"), QDateTime::currentDateTime());
         },
         floor},
    };
}

// The catalogue window's four tables.
struct Catalogue {
    explicit Catalogue(const Exhibition& exhibition)
        : katalog(exhibition.exhibitionDir, QStringLiteral("Katalog.db")),
          vino(exhibition.exhibitionDir, QStringLiteral("Vino.db")),
          osoba(exhibition.exhibitionDir, QStringLiteral("Osoba.db")),
          vzorek(exhibition.exhibitionDir, QStringLiteral("Vzorek.db")), textsDir(exhibition.textsDir),
          wineYear(exhibition.wineYear), samples(exhibition.samples) {}

    // Emptying comes first, and && skips the fill when emptying fails. StavProgress gets a null
    // parent, so no window is involved.
    bool rebuild() {
        StavProgress progress(nullptr);
        return catalogtable::empty(katalog) && catalogtable::fill(katalog, vzorek, vino, osoba, progress);
    }
    QString write(const CatalogueOptions& options) {
        StavProgress progress(nullptr);
        return cataloguecommand::writeCatalogue(katalog, vzorek, options, textsDir, progress);
    }
    // The written catalogue file is renumbered with the sample count plus 50, e.g. 2000 samples
    // gives 2050.
    bool renumber(const QString& file) {
        StavProgress progress(nullptr);
        return renumbering::renumber(file, samples + 50, progress);
    }

    TableFile katalog;
    TableFile vino;
    TableFile osoba;
    TableFile vzorek;
    QString textsDir;
    int wineYear;
    int samples;
};

// The floor of the catalogue table rebuild: the same rows read and written
// once with the same settings, by SQL alone. In a copy of the work table
// beside the exhibition, one transaction empties it, fills it by the
// rebuild's own statement over every sample and builds its indexes once.
class RebuildFloor {
public:
    // The Podlaha/ directory under the work directory is wiped and recreated, so each benchmark
    // starts from an empty copy. The || chain stops at the first failing step and closes the
    // table, and run() then does nothing.
    explicit RebuildFloor(const Exhibition& exhibition) {
        const QString dir = exhibition.workDir + QStringLiteral("Podlaha/");
        QDir(dir).removeRecursively();
        const QString file = QStringLiteral("Katalog.db");
        if (!QDir().mkpath(dir) || !TableFile::create(dir, file) || !table_.open(dir, file) ||
            !table_.attach(exhibition.exhibitionDir, QStringLiteral("Vzorek.db"), QStringLiteral("vz")) ||
            !table_.attach(exhibition.exhibitionDir, QStringLiteral("Vino.db"), QStringLiteral("vi")) ||
            !table_.attach(exhibition.exhibitionDir, QStringLiteral("Osoba.db"), QStringLiteral("os")))
            table_.close();
        table_.useLargeCache();
    }

    void run() {
        // Does nothing if setup failed or the transaction cannot begin, so a broken floor adds no
        // time.
        if (!table_.isOpen() || !table_.transaction())
            return;
        table_.exec(QStringLiteral("DELETE FROM Katalog"));
        table_.dropIndexes();
        // Both bounds are bound as the full qint64 range, so no sample is left out of the fill.
        table_.exec(catalogtable::fillStatement(table_),
                    {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()});
        table_.createIndexes();
        table_.commit();
    }

private:
    TableFile table_;
};

// Every catalogue operation uses these fixed marking settings; only the order, the marking kind,
// the per-letter flag and the wine year vary.
CatalogueOptions catalogueOptions(int order, CatalogueOptions::Marking marking, bool perLetter,
                                  int wineYear) {
    CatalogueOptions options;
    options.order = order;
    options.marking = marking;
    options.star = 18.5;
    options.doubleStar = 19;
    options.percents = {30, 15, 5};
    options.markTexts = {QStringLiteral("*"), QStringLiteral("**"), QStringLiteral("***")};
    options.perLetter = perLetter;
    options.minimum = 14;
    options.substitute = QStringLiteral("Nedodán");
    options.decimals = 1;
    options.wineYear = wineYear;
    return options;
}

QList<harness::Operation> catalogue(const Exhibition& exhibition) {
    auto c = std::make_shared<Catalogue>(exhibition);
    // Building the floor creates its copy of the work table now, once, when the operations are
    // assembled.
    auto bareRebuild = std::make_shared<RebuildFloor>(exhibition);
    const auto rebuildFloor = [bareRebuild] { bareRebuild->run(); };
    const auto katalogFloor = [c] {
        bareRead(c->katalog, QStringLiteral("SELECT * FROM Katalog ORDER BY rowid"));
    };
    QList<harness::Operation> operations{
        {QStringLiteral("catalogue table rebuild"), [c] { return c->rebuild(); }, rebuildFloor}};
    using Marking = CatalogueOptions::Marking;
    const QList<std::pair<QString, Marking>> markings{{QStringLiteral("no marks"), Marking::None},
                                                      {QStringLiteral("marks by points"), Marking::Points},
                                                      {QStringLiteral("marks by percent"), Marking::Percent}};
    // 4 orders × 3 markings give 12 writes; with the rebuild, the per-letter write and the full
    // run, the catalogue has 15 operations.
    for (int order = 1; order <= 4; ++order) {
        for (const auto& [caption, marking] : markings) {
            const CatalogueOptions options = catalogueOptions(order, marking, false, exhibition.wineYear);
            operations.append({QStringLiteral("catalogue order %1, %2").arg(order).arg(caption),
                               [c, options] { return !c->write(options).isEmpty(); }, katalogFloor});
        }
    }
    const CatalogueOptions perLetter = catalogueOptions(1, Marking::Percent, true, exhibition.wineYear);
    operations.append({QStringLiteral("catalogue order 1, percent per letter"),
                       [c, perLetter] { return !c->write(perLetter).isEmpty(); }, katalogFloor});
    operations.append({QStringLiteral("catalogue, full (rebuild, write, renumber)"),
                       [c, perLetter] {
                           // Each step runs only after the previous one succeeds: no write follows
                           // a failed rebuild, and no renumbering follows an empty path.
                           if (!c->rebuild())
                               return false;
                           const QString file = c->write(perLetter);
                           return !file.isEmpty() && c->renumber(file);
                       },
                       [rebuildFloor, katalogFloor] {
                           rebuildFloor();
                           katalogFloor();
                       }});
    return operations;
}

// The computation of the general statistics window as it opens.
harness::Operation generalStatistics(const Exhibition& exhibition) {
    // The four table files are opened once and shared through t by the work and the floor.
    struct Tables {
        explicit Tables(const QString& dir)
            : samples(dir, QStringLiteral("Vzorek.db")), suppliers(dir, QStringLiteral("Osoba.db")),
              varieties(dir, QStringLiteral("Vino.db")), body(dir, QStringLiteral("Body.db")) {}
        TableFile samples;
        TableFile suppliers;
        TableFile varieties;
        TableFile body;
    };
    auto t = std::make_shared<Tables>(exhibition.exhibitionDir);
    const int wineYear = exhibition.wineYear;
    return {QStringLiteral("general statistics opening"),
            [t, wineYear] {
                statovac::ExhibitionData data;
                // A failed load ends the run as a failure, before any statistics are computed.
                if (!data.load(t->samples, t->suppliers, t->varieties))
                    return false;
                statovac::GeneralStatistics statistics(data, wineYear, QStringLiteral("B"),
                                                       QStringLiteral("Č"));
                statovac::Progress progress(nullptr);
                statistics.countSamples(progress.sink());
                statistics.findBestWines(progress.sink());
                statistics.findCollections(progress.sink());
                // The operation succeeds exactly when the collections are written to Body.db.
                return statovac::writeCollections(t->body, statistics.collections());
            },
            [t] {
                // The floor reads the three source tables whole and writes nothing, so Body.db is
                // left to the work alone.
                bareRead(t->samples, QStringLiteral("SELECT * FROM Vzorek"));
                bareRead(t->suppliers, QStringLiteral("SELECT * FROM Osoba"));
                bareRead(t->varieties, QStringLiteral("SELECT * FROM Vino"));
            }};
}

} // namespace

// This order decides the run order of the groups and, through main's sort, the order of their
// rows.
QList<harness::Operation> moduleOperations(const Exhibition& exhibition) {
    QList<harness::Operation> operations = outputsForScoring(exhibition);
    operations.append(scoreSheet(exhibition));
    operations.append(catalogue(exhibition));
    operations.append(generalStatistics(exhibition));
    return operations;
}

} // namespace benchoperations
