/*
 * Builds the benchmark operations for the main program's windows: distribution, statistics,
 * backup, the progress window, and the registration operations. Each harness::Operation holds a
 * name and timed work that returns success. It also holds a floor: a plain read or copy of
 * comparable data, timed for comparison. Some operations also set a repeat count or a cleanup
 * step. State shared by an operation's runs lives in a shared_ptr captured by its lambdas, so it
 * outlives the returned list and carries over from one repeat to the next. bareRead is the floor
 * most operations use.
 */
#include "backup/backupfiles.h"
#include "backup/tablesource.h"
#include "benchoperations.h"
#include "common/programprogress.h"
#include "distribution/cratetable.h"
#include "distribution/tfopravka.h"
#include "exhibitionsettings.h"
#include "paths.h"
#include "registrationstore.h"
#include "statistics/municipalitystatistics.h"
#include "statistics/supplierstatistics.h"
#include "statistics/winestatistics.h"
#include "tablefile.h"
#include "tfstav.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlRecord>

#include <memory>

namespace benchoperations {

// Reads every column of every row without using the values, so the floor pays only for fetching.
// Forward-only keeps the query from caching rows. Values are bound in order to the placeholders. A
// failed query returns silently.
void bareRead(const TableFile& table, const QString& sql, const QVariantList& values) {
    QSqlQuery query = table.prepare(sql);
    query.setForwardOnly(true);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        return;
    const int columns = query.record().count();
    while (query.next()) {
        for (int column = 0; column < columns; ++column)
            query.value(column);
    }
}

namespace {

QList<harness::Operation> registration(const Exhibition& exhibition) {
    // Both registration operations share one state, so suppliers added by one remain for the
    // other.
    auto state = std::make_shared<Registration>(exhibition);
    harness::Operation known{QStringLiteral("registration, known supplier"),
                             [state] { return state->save(state->knownSupplier); },
                             [state] { state->bareInsert(); }, 15};
    harness::Operation fresh{QStringLiteral("registration, new supplier"),
                             [state] {
                                 // The counter is incremented before use, so names run "Nový 1",
                                 // "Nový 2", and so on. It survives between repeats, so every save
                                 // adds a new supplier.
                                 const QString name = QStringLiteral("Nový %1").arg(++state->newSuppliers);
                                 return state->save({name, QStringLiteral("Jan"), QStringLiteral("Polní 1"),
                                                     QStringLiteral("Perná")});
                             },
                             [state] { state->bareSupplierInsert(); }, 15};
    // cleanup runs only with the new-supplier operation.
    fresh.cleanup = [state] { state->restore(); };
    return {known, fresh};
}

// The distribution window's tables and the crates as the generator placed them.
struct Distribution {
    // Placed crates are those with a table other than 0, read in order of table and crate. Each
    // moved crate goes to the next table, wrapping at the last: with 8 tables, table 3 becomes 4
    // and table 8 becomes 8 % 8 + 1 = 1.
    explicit Distribution(const Exhibition& exhibition)
        : samples(exhibition.exhibitionDir, QStringLiteral("Vzorek.db")),
          crateTable(exhibition.exhibitionDir, QStringLiteral("Bodovani.db")),
          varieties(exhibition.exhibitionDir, QStringLiteral("Vino.db")),
          settings(ExhibitionSettings::read(paths::settingsFile(exhibition.exhibitionDir))) {
        QSqlQuery placed = crateTable.prepare(
            QStringLiteral("SELECT Stul, Bedna FROM Bodovani WHERE Stul <> 0 ORDER BY Stul, Bedna"));
        if (placed.exec()) {
            while (placed.next())
                placements.append({placed.value(0).toInt(), placed.value(1).toInt()});
        }
        // Every crate one table further on: confirming it moves every sample.
        for (const Placement& placement : std::as_const(placements))
            moved.append({placement.table % settings.tastingTables + 1, placement.crate});
    }

    // Alternates between the two distributions, so that every run changes every sample.
    const QList<Placement>& next() {
        // The first call returns the moved placement and the second returns the original, then
        // they alternate.
        flipped = !flipped;
        return flipped ? moved : placements;
    }

    TableFile samples;
    TableFile crateTable;
    TableFile varieties;
    ExhibitionSettings settings;
    QList<Placement> placements;
    QList<Placement> moved;
    bool flipped = false;
};

// The columns of the sample table that the crate work reads, in code order. Both distribution
// operations use this as their floor.
const QString crateFloor =
    QStringLiteral("SELECT Kod, Bedna, Stul, Kod_Vina, Pismeno, Typ_Vina, Prirodni FROM Vzorek ORDER BY Kod");

QList<harness::Operation> distribution(const Exhibition& exhibition) {
    auto state = std::make_shared<Distribution>(exhibition);
    const auto floor = [state] { bareRead(state->samples, crateFloor); };
    harness::Operation rebuild{
        QStringLiteral("crate table rebuild"),
        [state] {
            ProgramProgress progress(QStringLiteral("Plnění databáze ..."));
            const QList<Crate> crates = cratetable::collect(
                state->samples, true, QString(state->settings.specialMark), progress.callback());
            // && short-circuits: crates are stored only when some were collected, and variety
            // counts are computed only after a successful store.
            return !crates.isEmpty() && cratetable::store(state->crateTable, crates) &&
                   !cratetable::varietyCounts(state->varieties, state->samples, progress.callback())
                        .isEmpty();
        },
        floor};
    harness::Operation confirm{
        QStringLiteral("distribution confirmed"),
        [state] {
            ProgramProgress progress(QStringLiteral("Rozmístění přepravek ke stolům ..."));
            // Samples are updated only when the assignment to tables succeeded.
            return cratetable::assign(state->crateTable, state->placements, progress.callback()) &&
                   cratetable::applyToSamples(state->crateTable, state->samples, progress.callback());
        },
        floor};
    harness::Operation window{QStringLiteral("distribution window opening (adjustment)"),
                              [state] {
                                  // Opening the window means building the adjustment object; it
                                  // succeeds when the object reports itself ready.
                                  TFOpravka opravka(true, state->settings.tastingTables);
                                  return opravka.isReady();
                              },
                              floor};
    return {rebuild, confirm, window};
}

// The full backup into one directory, as the backup window copies it.
harness::Operation backup(const Exhibition& exhibition) {
    // The install list, the entries and the two directories are prepared once when the operation
    // is built, so the timed runs do not include them.
    auto install = std::make_shared<TableFile>(paths::installDataDir(exhibition.programDir),
                                               QStringLiteral("Install.db"));
    const QList<backupfiles::InstallEntry> entries =
        backupfiles::ofKind(backupfiles::installEntries(*install), true);
    const QString target = paths::withSeparator(exhibition.workDir + QStringLiteral("Zaloha"));
    const QString bare = paths::withSeparator(exhibition.workDir + QStringLiteral("Kopie"));
    QDir().mkpath(target);
    QDir().mkpath(bare);
    const QString dir = exhibition.exhibitionDir;
    return {QStringLiteral("backup, full"),
            [entries, target, dir] {
                // A server exhibition's tables are written out as files first, as the window does.
                QStringList names = backupfiles::addedTables();
                // The tables to export are the added tables plus each install entry's file.
                for (const backupfiles::InstallEntry& entry : entries)
                    names.append(entry.file);
                TableSource tables;
                // read returns error text, and any error fails the run.
                if (!tables.read(dir, names).isEmpty())
                    return false;
                const backupfiles::Plan plan = backupfiles::plan(entries, dir, tables.dir());
                backupfiles::CopySet copies;
                // A plan with missing files fails from the start, and the && chain then skips
                // every later add.
                bool copied = plan.missing.isEmpty();
                for (const backupfiles::FoundFile& file : plan.listed)
                    copied = copied && copies.add(file.name, file.path, target + file.name);
                if (plan.settings)
                    copied = copied && copies.add(plan.settings->name, plan.settings->path,
                                                  target + plan.settings->name);
                // The description is written only after every file was added and the copy set
                // finished.
                return copied && copies.finish() &&
                       backupfiles::writeDescription(target, true, QDateTime::currentDateTime());
            },
            [entries, bare, dir] {
                // The floor copies each entry file into Kopie. The old copy is removed first
                // because QFile::copy does not overwrite an existing file.
                for (const backupfiles::InstallEntry& entry : entries) {
                    QFile::remove(bare + entry.file);
                    QFile::copy(paths::resolve(dir, entry.file), bare + entry.file);
                }
            }};
}

// The computations with which the three statistics windows of the main program open.
QList<harness::Operation> statistics(const Exhibition& exhibition) {
    struct Tables {
        explicit Tables(const QString& dir)
            : samples(dir, QStringLiteral("Vzorek.db")), suppliers(dir, QStringLiteral("Osoba.db")),
              varieties(dir, QStringLiteral("Vino.db")), values(dir, QStringLiteral("Hodnoty.db")),
              municipalities(dir, QStringLiteral("Obec.db")) {}
        TableFile samples;
        TableFile suppliers;
        TableFile varieties;
        TableFile values;
        TableFile municipalities;
    };
    // The five tables are opened once and shared by all four statistics operations and their
    // floors.
    auto t = std::make_shared<Tables>(exhibition.exhibitionDir);
    const int wineYear = exhibition.wineYear;
    const auto floor = [t] {
        bareRead(t->samples, QStringLiteral("SELECT * FROM Vzorek ORDER BY Kod"));
        bareRead(t->suppliers, QStringLiteral("SELECT * FROM Osoba"));
    };
    const QString caption = QStringLiteral("Prohlížení databáze ...");
    return {
        {QStringLiteral("wine statistics opening"),
         [t, wineYear, caption] {
             ProgramProgress progress(caption);
             // Success means the statistics counted at least one sample.
             return winestatistics::compute(t->samples, t->varieties, t->suppliers, wineYear,
                                            progress.callback())
                        .counts.total() > 0;
         },
         floor},
        {QStringLiteral("wine statistics, ranking of every sample"),
         [t] { return !winestatistics::rankingLines(t->samples, t->varieties, t->suppliers).isEmpty(); },
         [t] {
             // This floor reads the same columns, in the same Czech-collated order, as the ranking
             // does.
             bareRead(t->samples,
                      QStringLiteral("SELECT Pismeno, Cislo, Kod_Vina, Poznamka, Rocnik, Body, Kod_Osoby "
                                     "FROM Vzorek ORDER BY Body DESC, Pismeno COLLATE CZECH DESC, "
                                     "Cislo DESC"));
         }},
        {QStringLiteral("supplier statistics opening"),
         [t, caption] {
             ProgramProgress progress(caption);
             // Supplier aggregates are stored into the values table, and the top ten by Largest
             // must then be non-empty.
             return supplierstatistics::store(
                        t->values,
                        supplierstatistics::aggregate(t->samples, t->suppliers, progress.callback())) &&
                    !supplierstatistics::ranked(t->values, supplierstatistics::Ranking::Largest, 10)
                         .isEmpty();
         },
         floor},
        {QStringLiteral("municipality statistics opening"),
         [t, caption] {
             ProgramProgress progress(caption);
             // Same pattern for municipalities: store the aggregates, then read back a top-ten
             // ranking.
             return municipalitystatistics::store(
                        t->municipalities,
                        municipalitystatistics::aggregate(t->samples, t->suppliers, progress.callback())) &&
                    !municipalitystatistics::ranked(t->municipalities, 10).isEmpty();
         },
         floor},
    };
}

// What every long operation pays besides its work: the progress window shown
// and repainted at each of its hundred percentages.
harness::Operation progressWindow() {
    return {QStringLiteral("progress window, 0 to 100 %"),
            [] {
                // The {} below leaves this operation without a floor.
                TFStav window(TFStav::Form::Module);
                window.setMaximum(100);
                window.show();
                for (int position = 0; position <= 100; ++position)
                    window.setPosition(position);
                return true;
            },
            {}};
}

} // namespace

QList<harness::Operation> shellOperations(const Exhibition& exhibition) {
    // The list keeps this order: distribution, statistics, backup, progress window, then the
    // registration operations.
    QList<harness::Operation> operations = distribution(exhibition);
    operations.append(statistics(exhibition));
    operations.append(backup(exhibition));
    operations.append(progressWindow());
    operations.append(registration(exhibition));
    operations.append(registrationWindow(exhibition));
    operations.append(preregistrationImport(exhibition));
    return operations;
}

} // namespace benchoperations
