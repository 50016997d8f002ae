/*
 * Fills one exhibition with generated data by driving the same registration, crate and scoring
 * code the windows use. The templates' varieties are topped up from a built-in list, then every
 * supplier and sample is planned from one seeded Mersenne Twister before anything is written. The
 * plan sets the first special number, is registered through SampleNumbering in batches, and its
 * crates are collected and spread over the tables. Finally every sheet row is scored. makeList
 * must set the program directory and data root in the global state before makeExhibition, which
 * reads the exhibition directory, settings file, wine year, scale and special mark from that
 * state.
 */
#include "exhibitiongenerator.h"

#include "common/appstate.h"
#include "datainfo.h"
#include "distribution/cratetable.h"
#include "exhibitions/exhibitionfiles.h"
#include "exhibitionsettings.h"
#include "inifile.h"
#include "obodovani/scorerules.h"
#include "obodovani/scoringtables.h"
#include "paths.h"
#include "registration/samplenumbering.h"
#include "tablefile.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <random>

namespace exhibitiongenerator {

namespace {

// One extra variety, with its fields in the order of the Vino columns Kod, Odruda, Pismeno, Typ
// and Zkratka that prepareVarieties inserts.
struct VarietyRow {
    QString code;
    QString name;
    QString letter;
    QString type;
    QString abbreviation;
};

// Varieties grown in the region that the templates do not hold; their letters
// follow the templates' last ones.
const QList<VarietyRow>& moreVarieties() {
    // Built once, on the first call. The order matters because prepareVarieties takes rows from
    // the front only until it has as many varieties as wanted.
    static const QList<VarietyRow> rows{
        {QStringLiteral("AU"), QStringLiteral("Aurelius"), QStringLiteral("ZC"), QStringLiteral("B"),
         QStringLiteral("Aurel.")},
        {QStringLiteral("DĚ"), QStringLiteral("Děvín"), QStringLiteral("ZD"), QStringLiteral("B"),
         QStringLiteral("Děvín")},
        {QStringLiteral("KE"), QStringLiteral("Kerner"), QStringLiteral("ZE"), QStringLiteral("B"),
         QStringLiteral("Kerner")},
        {QStringLiteral("MŽ"), QStringLiteral("Muškát žlutý"), QStringLiteral("ZF"), QStringLiteral("S"),
         QStringLiteral("Muš.žl.")},
        {QStringLiteral("SO"), QStringLiteral("Solaris"), QStringLiteral("ZG"), QStringLiteral("B"),
         QStringLiteral("Solaris")},
        {QStringLiteral("MA"), QStringLiteral("Malverina"), QStringLiteral("ZH"), QStringLiteral("B"),
         QStringLiteral("Malver.")},
        {QStringLiteral("MS"), QStringLiteral("Muscaris"), QStringLiteral("ZI"), QStringLiteral("S"),
         QStringLiteral("Muscar.")},
        {QStringLiteral("CC"), QStringLiteral("Cabernet Cortis"), QStringLiteral("ZJ"), QStringLiteral("Č"),
         QStringLiteral("Cab.Co.")},
        {QStringLiteral("RU"), QStringLiteral("Rubinet"), QStringLiteral("ZK"), QStringLiteral("Č"),
         QStringLiteral("Rubinet")},
        {QStringLiteral("AL"), QStringLiteral("Alibernet"), QStringLiteral("ZL"), QStringLiteral("Č"),
         QStringLiteral("Aliber.")},
        {QStringLiteral("AG"), QStringLiteral("Agni"), QStringLiteral("ZM"), QStringLiteral("Č"),
         QStringLiteral("Agni")},
        {QStringLiteral("CF"), QStringLiteral("Cabernet Franc"), QStringLiteral("ZN"), QStringLiteral("Č"),
         QStringLiteral("Cab.Fr.")},
        {QStringLiteral("SY"), QStringLiteral("Syrah"), QStringLiteral("ZO"), QStringLiteral("Č"),
         QStringLiteral("Syrah")},
        {QStringLiteral("LA"), QStringLiteral("Laurot"), QStringLiteral("ZP"), QStringLiteral("Č"),
         QStringLiteral("Laurot")},
        {QStringLiteral("JO"), QStringLiteral("Johanniter"), QStringLiteral("ZQ"), QStringLiteral("B"),
         QStringLiteral("Johann.")},
        {QStringLiteral("NO"), QStringLiteral("Noria"), QStringLiteral("ZR"), QStringLiteral("B"),
         QStringLiteral("Noria")},
        {QStringLiteral("ER"), QStringLiteral("Erilon"), QStringLiteral("ZS"), QStringLiteral("B"),
         QStringLiteral("Erilon")},
        {QStringLiteral("SE"), QStringLiteral("Sevar"), QStringLiteral("ZT"), QStringLiteral("Č"),
         QStringLiteral("Sevar")},
        {QStringLiteral("RE"), QStringLiteral("Regent"), QStringLiteral("ZU"), QStringLiteral("Č"),
         QStringLiteral("Regent")},
        {QStringLiteral("CD"), QStringLiteral("Cabernet Dorsa"), QStringLiteral("ZV"), QStringLiteral("Č"),
         QStringLiteral("Cab.Do.")},
        {QStringLiteral("FA"), QStringLiteral("Fratava"), QStringLiteral("ZW"), QStringLiteral("Č"),
         QStringLiteral("Fratava")},
        {QStringLiteral("VE"), QStringLiteral("Veritas"), QStringLiteral("ZX"), QStringLiteral("B"),
         QStringLiteral("Veritas")},
        {QStringLiteral("GR"), QStringLiteral("Goldriesling"), QStringLiteral("ZY"), QStringLiteral("B"),
         QStringLiteral("Goldr.")},
        {QStringLiteral("BH"), QStringLiteral("Bouvierův hrozen"), QStringLiteral("ZZ"), QStringLiteral("B"),
         QStringLiteral("Bouvier")},
        {QStringLiteral("VŠ"), QStringLiteral("Veltlínské šedé"), QStringLiteral("ŠC"), QStringLiteral("B"),
         QStringLiteral("Veltl.š")},
        {QStringLiteral("SM"), QStringLiteral("Semillon"), QStringLiteral("ŠD"), QStringLiteral("B"),
         QStringLiteral("Semill.")},
        {QStringLiteral("VI"), QStringLiteral("Viognier"), QStringLiteral("ŠE"), QStringLiteral("B"),
         QStringLiteral("Viogn.")},
        {QStringLiteral("BB"), QStringLiteral("Blauburger"), QStringLiteral("ŠF"), QStringLiteral("Č"),
         QStringLiteral("Blaub.")},
        {QStringLiteral("DU"), QStringLiteral("Dunaj"), QStringLiteral("ŠG"), QStringLiteral("Č"),
         QStringLiteral("Dunaj")},
        {QStringLiteral("PV"), QStringLiteral("Perlivé víno"), QStringLiteral("ŠH"), QStringLiteral("Š"),
         QStringLiteral("Perl.v.")},
    };
    return rows;
}

// These name and place lists are only read through Random::pick, so which entry a supplier gets
// depends on each list's length and on the draw order.
const QStringList surnames{
    QStringLiteral("Novák"),    QStringLiteral("Svoboda"),   QStringLiteral("Dvořák"),
    QStringLiteral("Černý"),    QStringLiteral("Procházka"), QStringLiteral("Kučera"),
    QStringLiteral("Veselý"),   QStringLiteral("Horák"),     QStringLiteral("Němec"),
    QStringLiteral("Pokorný"),  QStringLiteral("Marek"),     QStringLiteral("Pospíšil"),
    QStringLiteral("Hájek"),    QStringLiteral("Jelínek"),   QStringLiteral("Král"),
    QStringLiteral("Růžička"),  QStringLiteral("Beneš"),     QStringLiteral("Fiala"),
    QStringLiteral("Sedláček"), QStringLiteral("Doležal"),   QStringLiteral("Zeman"),
    QStringLiteral("Kolář"),    QStringLiteral("Navrátil"),  QStringLiteral("Čermák"),
    QStringLiteral("Vaněk"),    QStringLiteral("Urban"),     QStringLiteral("Blažek"),
    QStringLiteral("Kříž"),     QStringLiteral("Kovář"),     QStringLiteral("Bartoš"),
    QStringLiteral("Vlček"),    QStringLiteral("Polák"),     QStringLiteral("Musil"),
    QStringLiteral("Kopecký"),  QStringLiteral("Šimek"),     QStringLiteral("Konečný"),
    QStringLiteral("Malý"),     QStringLiteral("Holub"),     QStringLiteral("Štěpánek"),
    QStringLiteral("Kadlec"),
};

const QStringList firstNames{
    QStringLiteral("Jan"),       QStringLiteral("Josef"),    QStringLiteral("Petr"),
    QStringLiteral("Pavel"),     QStringLiteral("Jiří"),     QStringLiteral("Martin"),
    QStringLiteral("Tomáš"),     QStringLiteral("Jaroslav"), QStringLiteral("Miroslav"),
    QStringLiteral("Zdeněk"),    QStringLiteral("Václav"),   QStringLiteral("Michal"),
    QStringLiteral("František"), QStringLiteral("Karel"),    QStringLiteral("Milan"),
    QStringLiteral("Vladimír"),  QStringLiteral("Lukáš"),    QStringLiteral("David"),
    QStringLiteral("Stanislav"), QStringLiteral("Ladislav"), QStringLiteral("Antonín"),
    QStringLiteral("Roman"),     QStringLiteral("Radek"),    QStringLiteral("Aleš"),
    QStringLiteral("Libor"),
};

const QStringList streets{
    QStringLiteral("Hlavní"),   QStringLiteral("Sklepní"),    QStringLiteral("Vinařská"),
    QStringLiteral("Polní"),    QStringLiteral("Školní"),     QStringLiteral("Nádražní"),
    QStringLiteral("Zahradní"), QStringLiteral("Krátká"),     QStringLiteral("Dlouhá"),
    QStringLiteral("Kostelní"), QStringLiteral("Sokolská"),   QStringLiteral("Na Výsluní"),
    QStringLiteral("U Sklepů"), QStringLiteral("Masarykova"), QStringLiteral("Brněnská"),
};

const QStringList municipalities{
    QStringLiteral("Velké Pavlovice"),
    QStringLiteral("Valtice"),
    QStringLiteral("Mikulov"),
    QStringLiteral("Hustopeče"),
    QStringLiteral("Čejkovice"),
    QStringLiteral("Kobylí"),
    QStringLiteral("Bořetice"),
    QStringLiteral("Němčičky"),
    QStringLiteral("Vrbice"),
    QStringLiteral("Mutěnice"),
    QStringLiteral("Dolní Kounice"),
    QStringLiteral("Znojmo"),
    QStringLiteral("Šatov"),
    QStringLiteral("Velké Bílovice"),
    QStringLiteral("Rakvice"),
    QStringLiteral("Zaječí"),
    QStringLiteral("Popice"),
    QStringLiteral("Pavlov"),
    QStringLiteral("Perná"),
    QStringLiteral("Bulhary"),
    QStringLiteral("Lednice"),
    QStringLiteral("Moravská Nová Ves"),
    QStringLiteral("Prušánky"),
    QStringLiteral("Dubňany"),
    QStringLiteral("Bzenec"),
    QStringLiteral("Strážnice"),
    QStringLiteral("Polešovice"),
    QStringLiteral("Boršice"),
    QStringLiteral("Kyjov"),
    QStringLiteral("Vacenovice"),
    QStringLiteral("Hovorany"),
    QStringLiteral("Šardice"),
    QStringLiteral("Starý Poddvorov"),
    QStringLiteral("Čejč"),
    QStringLiteral("Klobouky u Brna"),
    QStringLiteral("Morkůvky"),
    QStringLiteral("Brumovice"),
    QStringLiteral("Kurdějov"),
    QStringLiteral("Ivaň"),
    QStringLiteral("Přítluky"),
};

// Every draw goes through below(), so the seed together with the exact sequence of calls fixes
// every generated value.
class Random {
public:
    // Seeded explicitly rather than from a device, so the same seed repeats the same sequence.
    explicit Random(unsigned seed) : engine_(seed) {}
    // 0 .. count - 1
    int below(int count) { return int(engine_() % unsigned(std::max(count, 1))); }
    // True with probability share/1000. For example, 20 is true when below(1000) gives 0 to 19,
    // which is 2 %. A share of 0 or less is never true, and 1000 or more is always true.
    bool permille(int share) { return below(1000) < share; }
    // Returns a reference into the list itself, so the list must outlive the use. The file-scope
    // lists and the caller's noteTexts do.
    const QString& pick(const QStringList& list) { return list.at(below(int(list.size()))); }

private:
    // below() reduces the engine's 32-bit output with a modulo.
    std::mt19937 engine_;
};

// The part of a variety that a planned sample copies: code, letter and wine type.
struct Variety {
    QString code;
    QString letter;
    QString type;
};

// The varieties the samples are drawn from: the templates' first, completed
// by further ones written as the variety editor writes them.
QList<Variety> prepareVarieties(TableFile& vino, int wanted, QString* error) {
    // Template rows come first, so their positions are the low indices that pickVariety favours.
    QList<Variety> varieties;
    // Ordering by rowid keeps the templates' order.
    QSqlQuery rows = vino.prepare(QStringLiteral("SELECT Kod, Pismeno, Typ FROM Vino ORDER BY rowid"));
    // If the query fails, the list starts empty and only the built-in rows are used, up to
    // `wanted`.
    if (rows.exec()) {
        while (rows.next())
            varieties.append({rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString()});
    }
    // Inserts built-in rows until `wanted` is reached or they run out. For example, 35 template
    // rows and wanted = 60 gives 25 inserted rows.
    for (const VarietyRow& row : moreVarieties()) {
        if (varieties.size() >= wanted)
            break;
        // A failed insert returns an empty list with `error` set, and the caller treats an empty
        // list as failure.
        if (!vino.exec(QStringLiteral(
                           "INSERT INTO Vino (Kod, Odruda, Pismeno, Typ, Zkratka) VALUES (?, ?, ?, ?, ?)"),
                       {row.code, row.name, row.letter, row.type, row.abbreviation})) {
            *error = vino.errorText();
            return {};
        }
        varieties.append({row.code, row.letter, row.type});
    }
    // Trims when the templates already hold more than wanted. For example, 70 template rows and
    // wanted = 60 keeps the first 60 and inserts nothing.
    varieties.resize(std::min<qsizetype>(varieties.size(), wanted));
    return varieties;
}

// The popular varieties come first in the templates and get more samples.
int pickVariety(Random& random, int count) {
    // The smaller of two uniform draws favours low indices: P(result ≥ k) = ((count−k)/count)².
    const int first = random.below(count);
    const int second = random.below(count);
    // Half the time the result is also halved, pushing samples further toward the first varieties.
    // For example, with count = 60, draws 40 and 13 give 13, or 6 when halved. The result stays
    // below count.
    return std::min(first, second) / (random.permille(500) ? 1 : 2);
}

// About four samples per supplier, between one and ten.
QList<int> samplesPerSupplier(Random& random, int samples) {
    // Every supplier starts with one sample. With 20000 samples, 5000 suppliers share the
    // remaining 15000.
    const int suppliers = std::max(1, samples / 4);
    QList<int> counts(suppliers, 1);
    // The loop ends because the cap of 10 per supplier leaves room: samples/4 suppliers × 10 is
    // never less than `samples` when there are at least 4 samples, and one supplier holds up to
    // 10.
    for (int left = samples - suppliers; left > 0;) {
        // Picks a supplier uniformly. A full supplier is passed over without using up `left`, and
        // the loop draws again.
        int& count = counts[random.below(suppliers)];
        if (count < 10) {
            ++count;
            --left;
        }
    }
    return counts;
}

// About 8 % of suppliers are wineries with an empty first name. The rest are people, and 10 % of
// them get ",Ing." appended to the first name.
SupplierEntry makeSupplier(Random& random, int index) {
    SupplierEntry supplier;
    const QString surname = random.pick(surnames);
    if (random.permille(80)) {
        supplier.surname = QStringLiteral("Vinařství ") + surname;
        // As an empty entry field gives it: empty, not null.
        supplier.firstName = QStringLiteral("");
    } else {
        supplier.surname = surname;
        supplier.firstName = random.pick(firstNames);
        if (random.permille(100))
            supplier.firstName += QStringLiteral(",Ing.");
    }
    // The house number comes from the index, 1 to 397. For example, index 400 gives 400 % 397 + 1
    // = 4.
    supplier.address = random.pick(streets) + QLatin1Char(' ') + QString::number(1 + index % 397);
    supplier.municipality = random.pick(municipalities);
    return supplier;
}

// Every supplier and sample drawn before anything is registered, so that the
// numbering can be chosen to fit them.
QList<SampleEntry> planSamples(Random& random, const Options& options, const QList<Variety>& varieties,
                               const QStringList& noteTexts, int wineYear) {
    // Samples of one supplier share a copy of its entry. Draws happen in a fixed order: the
    // supplier first, then for each sample the variety, age, note and special flag.
    QList<SampleEntry> plan;
    plan.reserve(options.samples);
    const QList<int> counts = samplesPerSupplier(random, options.samples);
    for (int index = 0; index < counts.size(); ++index) {
        const SupplierEntry supplier = makeSupplier(random, index);
        for (int sample = 0; sample < counts.at(index); ++sample) {
            const Variety& variety = varieties.at(pickVariety(random, int(varieties.size())));
            SampleEntry entry;
            entry.supplier = supplier;
            entry.varietyCode = variety.code;
            entry.letter = variety.letter;
            entry.wineType = variety.type;
            // Age is 0 with 70 % probability, 1 with 18 % (60 % of the rest), and 2 to 9
            // otherwise. For example, wine year 2023 with age 1 gives vintage 2022.
            const int age = random.permille(700) ? 0 : random.permille(600) ? 1 : 2 + random.below(8);
            entry.vintage = wineYear - age;
            // The emptiness check keeps pick() away from an empty list. Otherwise about 30 % of
            // samples get a note.
            if (!noteTexts.isEmpty() && random.permille(300))
                entry.note = random.pick(noteTexts);
            // The default 20 permille marks about 2 % of the samples as special.
            entry.special = random.permille(options.specialPermille);
            plan.append(entry);
        }
    }
    return plan;
}

// The preferred first special number when every letter's ordinary samples
// stay below it; otherwise the next thousand above the largest ordinary
// number, with the preferred number's last three digits (1001 becomes 5001).
int firstSpecialFor(const QList<SampleEntry>& plan, int preferred) {
    // Counts ordinary samples per letter. `largest` is the count of the letter with the most
    // ordinary samples.
    QHash<QString, int> ordinary;
    int largest = 0;
    for (const SampleEntry& entry : plan) {
        if (!entry.special)
            largest = std::max(largest, ++ordinary[entry.letter]);
    }
    // With preferred = 5000: largest 4999 gives 5000, 5000 gives 6000, and 5230 gives (5 + 1) ×
    // 1000 + 0 = 6000. With preferred = 1001 and largest 1200, it gives 2001.
    return largest < preferred ? preferred : (largest / 1000 + 1) * 1000 + preferred % 1000;
}

// Returns an empty string on success, otherwise the first error met.
QString registerSamples(const QString& dir, const Options& options, int wineYear, Random& random) {
    TableFile samples(dir, QStringLiteral("Vzorek.db"));
    TableFile suppliers(dir, QStringLiteral("Osoba.db"));
    TableFile vino(dir, QStringLiteral("Vino.db"));
    TableFile notes(dir, QStringLiteral("Poznamka.db"));
    // Any table that failed to open stops the work with that table's own error text.
    for (const TableFile* table : {&samples, &suppliers, &vino, &notes}) {
        if (!table->isOpen())
            return table->errorText();
    }
    QString error;
    // An empty list must not go on, because pickVariety indexes into it.
    const QList<Variety> varieties = prepareVarieties(vino, options.varieties, &error);
    if (varieties.isEmpty())
        return error.isEmpty() ? QStringLiteral("no varieties") : error;
    QStringList noteTexts;
    // A failed query leaves no note texts, and planned samples then carry no notes.
    QSqlQuery noteRows = notes.prepare(QStringLiteral("SELECT Poznamka FROM Poznamka ORDER BY rowid"));
    if (noteRows.exec()) {
        while (noteRows.next())
            noteTexts.append(noteRows.value(0).toString());
    }

    // The whole plan is drawn first because firstSpecialFor needs every sample. Its result is
    // written to the settings before SampleNumbering is built with it.
    const QList<SampleEntry> plan = planSamples(random, options, varieties, noteTexts, wineYear);
    const int firstSpecial = firstSpecialFor(plan, options.firstSpecial);
    if (!IniFile(paths::settingsFile(dir))
             .writeInt(kvasnikini::settings, kvasnikini::firstSpecial, firstSpecial))
        return QStringLiteral("cannot write the first special number");

    SampleNumbering numbering(samples, suppliers, firstSpecial, options.crateSize);
    // Batches are aligned on multiples of 500 of the sample code, starting from the table's last
    // code.
    int code = numbering.lastSampleCode();
    // The rules commit each sample on its own; batches only spare the disk
    // thousands of flushes while the exhibition is made.
    constexpr int batch = 500;
    for (const SampleEntry& entry : plan) {
        // If codes rise by one from 0, a batch is begun before code 1, committed after code 500
        // and begun again before code 501, and so on.
        if (code % batch == 0 && !numbering.beginBatch())
            return samples.errorText();
        const SampleNumbering::Outcome outcome = numbering.registerSample(entry);
        if (!outcome.sample)
            return outcome.error;
        code = outcome.sample->code;
        if (code % batch == 0 && !numbering.commitBatch())
            return samples.errorText();
    }
    // Commits the last partial batch. When the final code is itself a multiple of 500, that batch
    // was already committed inside the loop.
    if (code % batch != 0 && !numbering.commitBatch())
        return samples.errorText();
    return {};
}

// The crates in the order of their first samples, an even run of them at
// each table, confirmed as the distribution window confirms them.
QString distributeCrates(const QString& dir, const Options& options, const QString& specialMark) {
    // Returns an empty string on success, otherwise the text of what failed.
    TableFile samples(dir, QStringLiteral("Vzorek.db"));
    TableFile crateTable(dir, QStringLiteral("Bodovani.db"));
    if (!samples.isOpen() || !crateTable.isOpen())
        return samples.errorText() + crateTable.errorText();
    const QList<Crate> crates = cratetable::collect(samples, false, specialMark);
    if (!cratetable::store(crateTable, crates))
        return crateTable.errorText();
    // Each table gets a run of crates holding about as many samples as the others.
    int total = 0;
    // `total` is the number of samples in all crates, which each table's share is measured
    // against.
    for (const Crate& crate : crates)
        total += crate.samples;
    QList<Placement> placements;
    int before = 0;
    for (const Crate& crate : crates) {
        // Table = 1 + samples before this crate × tables / total, in 64 bits so the product cannot
        // overflow. For example, total 20000, 100 tables and 4999 samples before gives 1 +
        // 499900/20000 = 25. Because `before` stays below `total`, tables run from 1 to
        // options.tables. With 0 tables, every crate goes to table 1.
        placements.append({1 + int(qint64(before) * options.tables / std::max(total, 1)), crate.number});
        before += crate.samples;
    }
    // The placements are stored in the crate table first, then applied to the samples.
    if (!cratetable::assign(crateTable, placements) || !cratetable::applyToSamples(crateTable, samples))
        return crateTable.errorText() + samples.errorText();
    IniFile settings(paths::settingsFile(dir));
    // The write's result is not checked, so a failure here still returns success.
    settings.writeInt(kvasnikini::settings, kvasnikini::tables, options.tables);
    return {};
}

// The judges of each table give every sample points around its quality; the
// sheet's rules give the result that is stored with the judges' points.
QString scoreSamples(const QString& dir, const Options& options, int wineYear, int scale, Random& random) {
    // Returns an empty string on success, otherwise a message.
    ScoringTables tables;
    if (!tables.open(dir))
        return QStringLiteral("the scoring tables cannot be opened");
    // Each table's rows are scored and saved before the next table is read.
    for (int table : tables.tableNumbers()) {
        QList<SheetRow> rows = tables.rowsForTable(table, wineYear);
        for (SheetRow& row : rows) {
            // In halves of a point: 70 % to 98 % of the scale.
            const int quality = 2 * scale * 7 / 10 + random.below(2 * scale * 28 / 100 + 1);
            QStringList cells;
            for (int judge = 0; judge < options.judges; ++judge) {
                // Each judge deviates by up to one point either way, clamped to the scale. For
                // example, quality 39 plus 2 gives 41, clamped to 40, which is 20 points.
                const int halves = std::clamp(quality + random.below(5) - 2, 0, 2 * scale);
                // Written with a decimal comma, such as "17,5", the form the score-sheet readers
                // parse.
                cells.append(halves % 2 == 0 ? QString::number(halves / 2)
                                             : QString::number(halves / 2) + QStringLiteral(",5"));
            }
            // Combines the judges' cells under the Average rule. Without a result the row gets 0
            // points and keeps its other fields.
            const std::optional<scoring::Combined> result = scoring::combine(cells, scoring::Kind::Average);
            // The result is formatted and read back so the stored points match what the sheet
            // would show.
            row.points = result ? scoring::readResult(scoring::formatPoints(result->value)) : 0;
            if (result) {
                // The judges' points are parsed from the same cells, in judge order.
                for (const QString& cell : cells)
                    row.judges.append(scoring::readPoints(cell).value_or(0));
                row.leftOut = result->leftOut;
                row.rule = static_cast<int>(scoring::Kind::Average);
                row.writePoints = true;
            }
        }
        // Results are stamped "demo" with the current time, so stored timestamps differ between
        // otherwise identical runs. A failed save names the table.
        if (!tables.saveResults(rows, QStringLiteral("demo"), QDateTime::currentDateTime()))
            return QStringLiteral("the results of table %1 cannot be saved").arg(table);
    }
    return {};
}

// The `&&` chain stops at the first failed write and reports false.
bool writeSettings(const QString& settingsFile, const Options& options) {
    IniFile settings(settingsFile);
    // The catalogue's minimum score as an organiser of the 20-point scale sets it.
    return settings.writeInt(kvasnikini::catalog, QStringLiteral("Min"), 140) &&
           settings.writeInt(kvasnikini::settings, kvasnikini::bottles, options.crateSize) &&
           settings.writeString(kvasnikini::settings, kvasnikini::naturalWine, QStringLiteral("true")) &&
           settings.writeString(kvasnikini::settings, kvasnikini::whatSpec, QStringLiteral("přírodní"));
}

} // namespace

// Both paths are stored with a trailing separator before any step. Each step that fails returns a
// message naming the directory involved.
QString makeList(const QString& programDir, const QString& dataRoot, const ListOfExhibitions& list) {
    AppState& state = appState();
    state.programDir = paths::withSeparator(programDir);
    state.dataRoot = paths::withSeparator(dataRoot);
    if (!QDir().mkpath(state.dataRoot))
        return QStringLiteral("cannot make ") + state.dataRoot;
    if (!DataInfo{list.obec, list.nazev, list.spolek}.write(state.dataRoot))
        return QStringLiteral("cannot write Data.info in ") + state.dataRoot;
    if (exhibitionfiles::makeTemplateDirectory({}) != exhibitionfiles::TemplateResult::Done)
        return QStringLiteral("cannot copy the templates of ") + state.programDir;
    return {};
}

// `progress` may be null; the phase lambda then does nothing.
Made makeExhibition(int year, const Options& options, void (*progress)(const QString& phase)) {
    const auto phase = [progress](const QString& text) {
        if (progress)
            progress(text);
    };
    Made made;
    // The year is selected before the exhibition's files are made.
    exhibitionfiles::selectYear(year);
    const exhibitionfiles::MadeExhibition files = exhibitionfiles::makeExhibition(year, {});
    AppState& state = appState();
    // The three failures share one message. writeSettings writes into the settings file that the
    // exhibition files named in the global state.
    if (files.ended || files.directoryFailed || !writeSettings(state.settingsFile, options)) {
        made.error = QStringLiteral("cannot make the exhibition in ") + state.exhibitionDir;
        return made;
    }
    // Called after the settings are written, so it sees them.
    exhibitionfiles::loadSettings();
    made.exhibitionDir = state.exhibitionDir;
    made.textsDir = state.textsDir;
    // The wine year is read only after the settings are loaded.
    made.wineYear = state.exhibition.wineYear;

    // One generator serves both registration and scoring, so the scoring draws continue the
    // registration sequence.
    Random random(options.seed);
    phase(QStringLiteral("registering %1 samples").arg(options.samples));
    made.error = registerSamples(made.exhibitionDir, options, made.wineYear, random);
    // Each phase runs only while `error` is still empty, so the first failure is the one returned.
    if (made.error.isEmpty()) {
        phase(QStringLiteral("distributing the crates to %1 tables").arg(options.tables));
        made.error = distributeCrates(made.exhibitionDir, options, QString(state.exhibition.specialMark));
    }
    if (made.error.isEmpty()) {
        phase(QStringLiteral("scoring"));
        made.error = scoreSamples(made.exhibitionDir, options, made.wineYear, state.exhibition.scale, random);
    }
    if (made.error.isEmpty()) {
        // The exhibition state is written only when every phase succeeded. The settings are then
        // loaded again so the global state holds the new state.
        IniFile(state.settingsFile)
            .writeInt(kvasnikini::settings, kvasnikini::state, exhibitionstate::toFile(3));
        exhibitionfiles::loadSettings();
    }
    return made;
}

} // namespace exhibitiongenerator
