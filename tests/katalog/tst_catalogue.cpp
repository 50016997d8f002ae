/*
 * Tests catalogue output on the seven-sample exhibition from catalogfixture.h, built twice: once
 * on files and once with its tables on a Postgres server. initTestCase must run first because it
 * builds both copies and empties and refills each Katalog work table, and every later slot reads
 * those shared tables. The slots then check the work table's rows and the catalogue text for
 * several orders and markings. They also check that the server copy gives the same bytes, that
 * result entries match the catalogue lines, how percent thresholds fall on a fifty-sample table,
 * how decimal scores are rounded, and the questions asked when renumbering. MessageRecorder
 * captures each dialog text as "title|text" and hands out queued answers.
 */
#include "catalogfixture.h"
#include "catalogtable.h"
#include "cataloguecommand.h"
#include "catalogueentries.h"
#include "decimaltext.h"
#include "markthresholds.h"
#include "messagerecorder.h"
#include "progress.h"
#include "renumbering.h"
#include "tablefile.h"

#include <QFile>
#include <QTest>

// Registering the type lets CatalogueOptions serve as a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(CatalogueOptions)

using Percents = std::array<int, 3>;
using Scores = std::array<double, 3>;

namespace {

// Base options for point marking: a star from 18,5, two stars from 19,0, one decimal, and
// "Nedodán" in place of any score below 17. The wine year 2008 hides the vintage '08 unless
// printCurrentVintage is set, which is why only '07 and '06 appear in order 1.
CatalogueOptions byPoints(int order) {
    CatalogueOptions o;
    o.order = order;
    o.marking = CatalogueOptions::Marking::Points;
    o.star = 18.5;
    o.doubleStar = 19.0;
    o.minimum = 17.0;
    o.substitute = QStringLiteral("Nedodán");
    o.decimals = 1;
    o.wineYear = CatalogFixture::wineYear;
    return o;
}

// Starts from byPoints and switches to percent marks with texts *, ** and ***. The minimum drops
// to 0, so C 10's score of 0 prints as 0,0 instead of being replaced by the substitute.
CatalogueOptions byPercent(int order, std::array<int, 3> percents, bool perLetter) {
    CatalogueOptions o = byPoints(order);
    o.marking = CatalogueOptions::Marking::Percent;
    o.percents = percents;
    o.perLetter = perLetter;
    o.markTexts = {QStringLiteral("*"), QStringLiteral("**"), QStringLiteral("***")};
    o.minimum = 0;
    return o;
}

// The caller passes bytes that are already encoded (the tests use cp1250Lines) and they are
// written unchanged. A failed QVERIFY returns from this helper only, so the calling slot keeps
// running.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Slots run in declaration order after initTestCase, sharing the tables it prepares.
class TestCatalogue : public QObject {
    Q_OBJECT

private:
    // The seven-sample exhibition on files. Its texts directory receives every catalogue and
    // renumbering file.
    CatalogFixture fixture_;
    // Katalog.db work table, emptied and then filled from the samples in initTestCase; generation
    // and result-entry tests read it.
    TableFile katalog_;
    // Vzorek.db of the file fixture, the source for the work table, percent thresholds and
    // renumbering.
    TableFile vzorek_;
    // Progress sink passed to every call that reports progress.
    SilentProgress silent_;
    // 50 samples scoring 1 to 50, letters alternating so that each letter
    // group holds 25 of them.
    TestInstallation fiftyInstallation_;
    // Vzorek.db of a separate exhibition with 50 samples, used only by percentThresholds.
    TableFile fifty_;

    // Creates exhibition 2001 and inserts all 50 rows in one transaction. Any failed step returns
    // false before commit.
    bool buildFifty() {
        const QString exhibition = fiftyInstallation_.createExhibition(2001);
        if (!fifty_.open(exhibition, QStringLiteral("Vzorek.db")) || !fifty_.transaction())
            return false;
        for (int i = 1; i <= 50; ++i) {
            // Kod and Cislo are both i, the letter is A for odd i and B for even i, and Body is 51
            // − i. So i = 1 gives A 1 scoring 50, and i = 50 gives B 50 scoring 1; across the
            // whole table the scores run 1 to 50.
            if (!fifty_.exec(
                    QStringLiteral("INSERT INTO Vzorek (Kod, Kod_Osoby, Kod_Vina, Rocnik, Pismeno, Cislo, "
                                   "Body, Prirodni) VALUES (?, 1, 'MT', 2000, ?, ?, ?, 1)"),
                    {i, QLatin1String(i % 2 ? "A" : "B"), i, 51 - i}))
                return false;
        }
        // Nothing counts as built unless the commit succeeds.
        return fifty_.commit();
    }

    // Writes the catalogue from the file tables into the fixture's texts directory and returns the
    // path of the written file.
    QString write(const CatalogueOptions& options) {
        return cataloguecommand::writeCatalogue(katalog_, vzorek_, options, fixture_.texts, silent_);
    }

    // The same exhibition with its tables on a server.
    TestPostgres postgres_;
    // A second installation whose four tables are created on the server, with the same data as
    // fixture_.
    CatalogFixture serverFixture_;
    TableFile serverKatalog_;
    TableFile serverVzorek_;

private slots:
    // Both copies follow the same steps: build the exhibition, open Katalog and Vzorek, empty
    // Katalog, then fill it. Emptying before filling keeps the work table limited to this
    // fixture's seven rows.
    void initTestCase() {
        QVERIFY(fixture_.build());
        // Vino and Osoba stay local to this slot because only the fill needs them, to look up
        // variety names and supplier details.
        TableFile vino(fixture_.exhibition, QStringLiteral("Vino.db"));
        TableFile osoba(fixture_.exhibition, QStringLiteral("Osoba.db"));
        QVERIFY(katalog_.open(fixture_.exhibition, QStringLiteral("Katalog.db")));
        QVERIFY(vzorek_.open(fixture_.exhibition, QStringLiteral("Vzorek.db")));
        QVERIFY(catalogtable::empty(katalog_));
        QVERIFY(catalogtable::fill(katalog_, vzorek_, vino, osoba, silent_));
        QVERIFY(buildFifty());

        QVERIFY2(postgres_.lastError().isEmpty(), qPrintable(postgres_.lastError()));
        QVERIFY(serverFixture_.build(&postgres_));
        TableFile serverVino(serverFixture_.exhibition, QStringLiteral("Vino.db"));
        TableFile serverOsoba(serverFixture_.exhibition, QStringLiteral("Osoba.db"));
        QVERIFY(serverKatalog_.open(serverFixture_.exhibition, QStringLiteral("Katalog.db")));
        // Confirms the server copy really reads through the server rather than from files.
        QVERIFY(serverKatalog_.isServer());
        QVERIFY(serverVzorek_.open(serverFixture_.exhibition, QStringLiteral("Vzorek.db")));
        QVERIFY(catalogtable::empty(serverKatalog_));
        QVERIFY(catalogtable::fill(serverKatalog_, serverVzorek_, serverVino, serverOsoba, silent_));
    }

    // Reads every field in rowid order, which matches sample insertion order. The checks cover:
    // Body kept unrounded (18.45), Rocnik shortened to 'YY, Prirodni 0 for the special A 1001, and
    // PisCis as "letter number".
    void workTableHoldsOneRecordPerSample() {
        QSqlQuery query = katalog_.prepare(QStringLiteral(
            "SELECT PisCis, Pismeno, Cislo, Kod_Vina, Odruda, Jmeno, Adresa, Obec, Body, Poznamka, "
            "Rocnik, Prirodni, Stul FROM Katalog ORDER BY rowid"));
        QVERIFY(query.exec());
        QStringList rows;
        while (query.next()) {
            QStringList fields;
            // Thirteen matches the number of columns in the SELECT.
            for (int i = 0; i < 13; ++i)
                fields.append(query.value(i).toString());
            rows.append(fields.join(QLatin1Char('|')));
        }
        QCOMPARE(rows,
                 (QStringList{"A 1|A|1|MT|Müller Thurgau|Novák Jan|Kvasice 12|Kvasice|18.5|suché|'08|1|1",
                              "A 2|A|2|MT|Müller Thurgau|Černý Petr|Hlavní 5|Zlín|17.25||'07|1|1",
                              "C 1|C|1|RR|Ryzlink rýnský|Novák Jan|Kvasice 12|Kvasice|19||'08|1|2",
                              "C 10|C|10|RR|Ryzlink rýnský|Dvořák Karel|Kroměříž|Kroměříž|0||'06|1|2",
                              "C 2|C|2|RR|Ryzlink rýnský|Černý Petr|Hlavní 5|Zlín|18.45||'08|1|2",
                              "A 1001|A|1001|MT|Müller Thurgau|Dvořák Karel|Kroměříž|Kroměříž|18||'08|0|3",
                              // Neither the variety nor the supplier exists: empty looked-up fields.
                              "A 3|A|3|XX|||||16||'08|1|0"}));
    }

    // Each row pairs options with the lines expected after the two head lines.
    void generation_data() {
        QTest::addColumn<CatalogueOptions>("options");
        QTest::addColumn<QStringList>("lines");

        // Ordinary wines first, special ones after with a heading of their own;
        // numbers in numeric order (C 2 before C 10); the first record has no
        // variety and so no heading, and no municipality, which no address
        // holds; 18,45 prints as 18,5 but gets no star.
        CatalogueOptions first = byPoints(1);
        // The address column shows "Zlín,Hlavní 5" for Černý but only "Kvasice 12" for Novák,
        // whose street already names his municipality. A 3, with neither street nor municipality,
        // prints a lone comma.
        QTest::newRow("order 1, stars, minimum 17")
            << first
            << QStringList{"A 3\t\t,\tXX\t\t\tNedodán\t0",
                           "",
                           "",
                           "A\tMüller Thurgau",
                           "",
                           "A 1\tNovák Jan\tKvasice 12\tMT\tsuché\t\t18,5*\t1",
                           "A 2\tČerný Petr\tZlín,Hlavní 5\tMT\t\t'07\t17,3\t1",
                           "",
                           "",
                           "C\tRyzlink rýnský",
                           "",
                           "C 1\tNovák Jan\tKvasice 12\tRR\t\t\t19,0**\t2",
                           "C 2\tČerný Petr\tZlín,Hlavní 5\tRR\t\t\t18,5\t2",
                           "C 10\tDvořák Karel\tKroměříž\tRR\t\t'06\tNedodán\t2",
                           "",
                           "",
                           "A\tMüller Thurgau",
                           "",
                           "A 1001\tDvořák Karel\tKroměříž\tMT\t\t\t18,0\t3"};

        // Order 2 puts municipality headings in place of variety headings. Its address column
        // shows "č.p. 12" for Kvasice 12 and nothing for Kroměříž. With no decimals, 18,5 prints
        // as 19, 18,45 as 18 and 17,25 as 17.
        CatalogueOptions second = byPoints(2);
        second.marking = CatalogueOptions::Marking::None;
        second.decimals = 0;
        second.minimum = 0;
        second.printCurrentVintage = true;
        QTest::newRow("order 2, no marks, whole points, every vintage")
            << second
            << QStringList{"A 3\t\t\tXX\t\t'08\t16\t0",
                           "",
                           "",
                           "Kroměříž",
                           "",
                           "A 1001\tDvořák Karel\t\tMT\t\t'08\t18\t3",
                           "C 10\tDvořák Karel\t\tRR\t\t'06\t0\t2",
                           "",
                           "",
                           "Kvasice",
                           "",
                           "A 1\tNovák Jan\tč.p. 12\tMT\tsuché\t'08\t19\t1",
                           "C 1\tNovák Jan\tč.p. 12\tRR\t\t'08\t19\t2",
                           "",
                           "",
                           "Zlín",
                           "",
                           "A 2\tČerný Petr\tHlavní 5\tMT\t\t'07\t17\t1",
                           "C 2\tČerný Petr\tHlavní 5\tRR\t\t'08\t18\t2"};

        // 7 samples: 50 % is the 4th lowest (3,5 to even), 70 % the 5th, 90 % the 6th.
        CatalogueOptions third = byPercent(3, {50, 70, 90}, false);
        // Sorted scores are 0, 16, 17,25, 18, 18,45, 18,5 and 19, which makes B from 18, S from
        // 18,45 and G from 18,5. Only marked samples are listed, so A 3, A 2 and C 10 drop out
        // while every heading stays.
        third.markTexts = {QStringLiteral("B"), QStringLiteral("S"), QStringLiteral("G")};
        third.decimals = 2;
        third.onlyMarked = true;
        QTest::newRow("order 3, percent marks, only marked")
            << third
            << QStringList{"",
                           "",
                           "Kroměříž",
                           "",
                           "A 1001\tDvořák Karel\t\tMT\t\t\t18,00B\t3",
                           "",
                           "",
                           "Kvasice",
                           "",
                           "A 1\tNovák Jan\tč.p. 12\tMT\tsuché\t\t18,50G\t1",
                           "C 1\tNovák Jan\tč.p. 12\tRR\t\t\t19,00G\t2",
                           "",
                           "",
                           "Zlín",
                           "",
                           "C 2\tČerný Petr\tHlavní 5\tRR\t\t\t18,45S\t2"};

        // Letter A: 16, 17,25, 18, 18,5; letter C: 0, 18,45, 19. The first
        // record comes before any heading, so no letter's thresholds apply
        // yet: 0 for every mark. Each pass starts without thresholds.
        QTest::newRow("order 1, percent marks per letter, taken at the heading")
            << byPercent(1, {50, 75, 100}, true)
            << QStringList{"A 3\t\t,\tXX\t\t\t16,0***\t0",
                           "",
                           "",
                           "A\tMüller Thurgau",
                           "",
                           "A 1\tNovák Jan\tKvasice 12\tMT\tsuché\t\t18,5***\t1",
                           "A 2\tČerný Petr\tZlín,Hlavní 5\tMT\t\t'07\t17,3*\t1",
                           "",
                           "",
                           "C\tRyzlink rýnský",
                           "",
                           "C 1\tNovák Jan\tKvasice 12\tRR\t\t\t19,0***\t2",
                           "C 2\tČerný Petr\tZlín,Hlavní 5\tRR\t\t\t18,5**\t2",
                           "C 10\tDvořák Karel\tKroměříž\tRR\t\t'06\t0,0\t2",
                           "",
                           "",
                           "A\tMüller Thurgau",
                           "",
                           "A 1001\tDvořák Karel\tKroměříž\tMT\t\t\t18,0**\t3"};

        // Only A 1 and C 1 reach the star; Kroměříž and Zlín keep their headings.
        CatalogueOptions onlyStars = byPoints(3);
        // C 2's 18,45 gets no star even though it prints as 18,5: the star compares the unrounded
        // score.
        onlyStars.onlyMarked = true;
        QTest::newRow("order 3, only marked, municipalities without a marked sample")
            << onlyStars
            << QStringList{"",
                           "",
                           "Kroměříž",
                           "",
                           "",
                           "",
                           "Kvasice",
                           "",
                           "A 1\tNovák Jan\tč.p. 12\tMT\tsuché\t\t18,5*\t1",
                           "C 1\tNovák Jan\tč.p. 12\tRR\t\t\t19,0**\t2",
                           "",
                           "",
                           "Zlín",
                           ""};

        // With marking None nothing counts as marked, yet every sample is printed. In this row the
        // samples under each municipality run by rising score.
        CatalogueOptions onlyMarkedNoMarks = byPoints(3);
        onlyMarkedNoMarks.marking = CatalogueOptions::Marking::None;
        onlyMarkedNoMarks.minimum = 0;
        onlyMarkedNoMarks.onlyMarked = true;
        QTest::newRow("order 3, only marked without marking prints all")
            << onlyMarkedNoMarks
            << QStringList{"A 3\t\t\tXX\t\t\t16,0\t0",
                           "",
                           "",
                           "Kroměříž",
                           "",
                           "C 10\tDvořák Karel\t\tRR\t\t'06\t0,0\t2",
                           "A 1001\tDvořák Karel\t\tMT\t\t\t18,0\t3",
                           "",
                           "",
                           "Kvasice",
                           "",
                           "A 1\tNovák Jan\tč.p. 12\tMT\tsuché\t\t18,5\t1",
                           "C 1\tNovák Jan\tč.p. 12\tRR\t\t\t19,0\t2",
                           "",
                           "",
                           "Zlín",
                           "",
                           "A 2\tČerný Petr\tHlavní 5\tMT\t\t'07\t17,3\t1",
                           "C 2\tČerný Petr\tHlavní 5\tRR\t\t\t18,5\t2"};

        // Letter A: 16, 17,25, 18, 18,5; letter C: 0, 18,45, 19.
        QTest::newRow("order 4, percent marks per letter")
            << byPercent(4, {50, 75, 100}, true)
            << QStringList{"A 3\t\t,\tXX\t\t\t16,0\t0",
                           "A 2\tČerný Petr\tZlín,Hlavní 5\tMT\t\t'07\t17,3*\t1",
                           "C 2\tČerný Petr\tZlín,Hlavní 5\tRR\t\t\t18,5**\t2",
                           "C 10\tDvořák Karel\tKroměříž\tRR\t\t'06\t0,0\t2",
                           "A 1001\tDvořák Karel\tKroměříž\tMT\t\t\t18,0**\t3",
                           "A 1\tNovák Jan\tKvasice 12\tMT\tsuché\t\t18,5***\t1",
                           "C 1\tNovák Jan\tKvasice 12\tRR\t\t\t19,0***\t2"};

        // Zero percents put every threshold at 0, so every score would earn all three marks. The
        // minimum of 19,5 lies above every score, however, so each one becomes "---" and no mark
        // is shown.
        CatalogueOptions allBelow = byPercent(4, {0, 0, 0}, false);
        allBelow.minimum = 19.5;
        allBelow.substitute = QStringLiteral("---");
        QTest::newRow("order 4, every score below the minimum")
            << allBelow
            << QStringList{"A 3\t\t,\tXX\t\t\t---\t0",
                           "A 2\tČerný Petr\tZlín,Hlavní 5\tMT\t\t'07\t---\t1",
                           "C 2\tČerný Petr\tZlín,Hlavní 5\tRR\t\t\t---\t2",
                           "C 10\tDvořák Karel\tKroměříž\tRR\t\t'06\t---\t2",
                           "A 1001\tDvořák Karel\tKroměříž\tMT\t\t\t---\t3",
                           "A 1\tNovák Jan\tKvasice 12\tMT\tsuché\t\t---\t1",
                           "C 1\tNovák Jan\tKvasice 12\tRR\t\t\t---\t2"};
    }
    // Each row checks three things: the file name Katalog<order>.txt in the texts directory, its
    // cp1250 content, and exactly one information message naming that file.
    void generation() {
        QFETCH(CatalogueOptions, options);
        QFETCH(QStringList, lines);
        MessageRecorder recorder;
        const QString path = write(options);
        QCOMPARE(path, fixture_.texts + QStringLiteral("Katalog%1.txt").arg(options.order));
        QCOMPARE(testfiles::read(path), testfiles::cp1250Lines(catalogueHead() + lines));
        QCOMPARE(recorder.texts(),
                 QStringList{QStringLiteral("Informace|Katalog byl uložen do souboru ") + fixture_.texts +
                             QStringLiteral("Katalog%1.txt. Další úpravy provádějte například v "
                                            "programu Microsoft Excel.")
                                 .arg(options.order)});
    }

    // Every order and marking writes the same bytes from a server as from files.
    void aServerWritesTheSameCatalogue_data() { generation_data(); }
    // Only the options column is used. The catalogue is written from files first, then from the
    // server into the server exhibition's own texts directory, and the bytes are compared.
    void aServerWritesTheSameCatalogue() {
        QFETCH(CatalogueOptions, options);
        MessageRecorder recorder;
        const QByteArray onFiles = testfiles::read(write(options));
        const QString path = cataloguecommand::writeCatalogue(serverKatalog_, serverVzorek_, options,
                                                              serverFixture_.texts, silent_);
        QCOMPARE(path, serverFixture_.texts + QStringLiteral("Katalog%1.txt").arg(options.order));
        QCOMPARE(testfiles::read(path), onFiles);
    }

    // The published results take the catalogue of order 1 from one read of the
    // samples, without the work table: every line the same as the catalogue
    // writes from the refilled table, each with its sample's codes, on files
    // and on a server.
    void resultEntriesAreTheCatalogueLines_data() {
        // Each back end gets three rows: point stars, percents per letter, and percents of the
        // whole catalogue.
        QTest::addColumn<bool>("onServer");
        QTest::addColumn<CatalogueOptions>("options");
        for (const bool onServer : {false, true}) {
            const char* backEnd = onServer ? "server" : "files";
            QTest::addRow("%s, stars, minimum 17", backEnd) << onServer << byPoints(1);
            QTest::addRow("%s, percent marks per letter", backEnd)
                << onServer << byPercent(1, {60, 30, 15}, true);
            QTest::addRow("%s, percent marks of the whole catalogue", backEnd)
                << onServer << byPercent(1, {60, 30, 15}, false);
        }
    }
    // Builds the same thresholds the catalogue uses and collects the generator's sample lines. It
    // then compares them with entries read straight from the exhibition, and checks each entry's
    // sample code, supplier code and special flag.
    void resultEntriesAreTheCatalogueLines() {
        QFETCH(bool, onServer);
        QFETCH(CatalogueOptions, options);
        TableFile& katalog = onServer ? serverKatalog_ : katalog_;
        TableFile& vzorek = onServer ? serverVzorek_ : vzorek_;
        const QString exhibition = onServer ? serverFixture_.exhibition : fixture_.exhibition;
        const MarkThresholds thresholds =
            options.perLetter ? MarkThresholds::perLetter(vzorek, options.percents, silent_)
                              : MarkThresholds::wholeCatalogue(vzorek, options.percents, silent_);
        QStringList fromTable;
        CatalogueGenerator generator(katalog, options, thresholds);
        QVERIFY(generator.write(
            [&fromTable](const QString& line) {
                // A sample line has eight fields and so seven tabs; headings have one tab and
                // blank lines none, so only sample lines are kept.
                if (line.count(QLatin1Char('\t')) == 7)
                    fromTable.append(line);
                return true;
            },
            silent_));

        const std::optional<QList<CatalogueEntry>> entries =
            catalogueentries::read(exhibition, options, silent_);
        QVERIFY(entries);
        QStringList fromEntries;
        QStringList codes;
        for (const CatalogueEntry& e : *entries) {
            fromEntries.append(QStringList{e.number, e.supplier, e.address, e.varietyCode, e.note, e.vintage,
                                           e.scoreText, QString::number(e.table)}
                                   .join(QLatin1Char('\t')));
            // Renders entries as "number:sample code:supplier code", adding " special" where set.
            // A 3 keeps supplier code 99 even though no such supplier exists.
            codes.append(QStringLiteral("%1:%2:%3%4")
                             .arg(e.number)
                             .arg(e.sample)
                             .arg(e.supplierCode)
                             .arg(e.special ? QStringLiteral(" special") : QString()));
        }
        QCOMPARE(fromEntries, fromTable);
        QCOMPARE(codes, (QStringList{"A 3:7:99", "A 1:1:1", "A 2:2:2", "C 1:3:1", "C 2:5:2", "C 10:4:3",
                                     "A 1001:6:3 special"}));
    }

    void percentThresholds_data() {
        QTest::addColumn<Percents>("percents");
        QTest::addColumn<Scores>("thresholds");
        // A percent of 0 gives position 0, and position 0 means a threshold of 0.
        QTest::newRow("all at 0: nobody is excluded") << std::array{0, 0, 0} << std::array{0.0, 0.0, 0.0};
        QTest::newRow("all at 100: the highest score")
            << std::array{100, 100, 100} << std::array{50.0, 50.0, 50.0};
        // 85 % of 50 is 42,5, which rounds to the even 42. The 42nd lowest of the scores 1 to 50
        // is 42.
        QTest::newRow("85 % is the 42nd (42,5 to even)")
            << std::array{85, 85, 85} << std::array{42.0, 42.0, 42.0};
        QTest::newRow("1 % is the 0th, 3 % the 2nd (1,5 to even)")
            << std::array{1, 3, 5} << std::array{0.0, 2.0, 2.0};
    }
    // The whole-catalogue thresholds come back the same when asked for letter A. Because the whole
    // table holds scores 1 to 50, position p maps to the score p.
    void percentThresholds() {
        QFETCH(Percents, percents);
        QFETCH(Scores, thresholds);
        TableFile& vzorek = fifty_;
        const MarkThresholds whole = MarkThresholds::wholeCatalogue(vzorek, percents, silent_);
        QCOMPARE(whole.forLetter(QStringLiteral("A")), thresholds);

        // Per letter: 25 samples of letter B score 1, 3, ..., 49.
        const MarkThresholds perLetter = MarkThresholds::perLetter(vzorek, percents, silent_);
        Scores letterB{};
        for (int k = 0; k < 3; ++k) {
            // The k-th lowest score of letter B is 2k − 1, so a 50 % position of 12 (12,5 rounded
            // to even) means 23. Position 0 stays at a threshold of 0.
            const int at = MarkThresholds::position(25, percents[k]);
            letterB[k] = at == 0 ? 0.0 : 2.0 * at - 1;
        }
        QCOMPARE(perLetter.forLetter(QStringLiteral("B")), letterB);
        // A letter with no samples gets zero for every mark.
        QCOMPARE(perLetter.forLetter(QStringLiteral("Z")), (Scores{0.0, 0.0, 0.0}));
    }

    void scoreText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // Scores print with a decimal comma, and a half rounds away from zero: 18,5 with no
        // decimals gives 19.
        QTest::newRow("half away from zero") << 18.5 << 0 << "19";
        // The stored double 18.45 lies just below 18,45, yet the expected text is 18,5, so
        // rounding must follow the decimal digits.
        QTest::newRow("a decimal half that binary misses") << 18.45 << 1 << "18,5";
        QTest::newRow("below half") << 17.249 << 1 << "17,2";
        // Rounding 99,96 carries through every digit and adds a new one in front.
        QTest::newRow("carry into the units") << 99.96 << 1 << "100,0";
        QTest::newRow("padded") << 19.0 << 2 << "19,00";
        // 1234,567 keeps five significant digits, 1234,6, and is then padded to two decimals.
        QTest::newRow("five significant digits at most") << 1234.567 << 2 << "1234,60";
    }
    void scoreText() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QTEST(decimaltext::fixed(value, decimals), "text");
    }

    // The descriptions file maps the lowercase variety code mt to a text. That text is printed
    // right under each Müller Thurgau heading, taking the place of the blank line that would
    // follow it.
    void descriptionsAndRenumberingOfOrderOne() {
        const QString descriptions = fixture_.exhibition + QStringLiteral("Odrudy.po");
        // A description holding two TABs reads as a sample line when renumbering.
        writeBytes(descriptions, testfiles::cp1250Lines({"[Popisy]", "mt=Aromatické\tsuché\tvíno"}));
        CatalogueOptions options = byPoints(1);
        options.descriptionsFile = descriptions;
        MessageRecorder recorder;
        const QString path = write(options);
        // Drops the "saved" message from write, so only the renumbering messages are compared.
        recorder.clear();
        // With no answers queued, both questions go ahead, as the final information message shows.
        cataloguecommand::offerRenumbering(1, true, path, vzorek_, silent_);
        const QString base = fixture_.texts + QStringLiteral("Katalog1");
        QCOMPARE(recorder.texts(),
                 (QStringList{"Ověření|Opravdu chcete provést přečíslování vzorků?",
                              "Dotaz|Přečíslovat soubor tříděný podle \"speciální+písmeno+odrůda+číslo\"?",
                              "Informace|Přečíslovaná data jsou uložena v souboru\n\"" + base +
                                  "-P.txt\"\na převodní tabulka v souboru\n\"" + base + "-X.txt\"."}));
        // Renumbering replaces each first field with 1, 2, 3 and so on in file order, starting
        // with A 3 as 1, and leaves headings and blank lines unchanged.
        QCOMPARE(
            testfiles::read(base + QStringLiteral("-P.txt")),
            testfiles::cp1250Lines(
                catalogueHead() +
                QStringList{"1\t\t,\tXX\t\t\tNedodán\t0", "", "", "A\tMüller Thurgau", "2\tsuché\tvíno",
                            "3\tNovák Jan\tKvasice 12\tMT\tsuché\t\t18,5*\t1",
                            "4\tČerný Petr\tZlín,Hlavní 5\tMT\t\t'07\t17,3\t1", "", "", "C\tRyzlink rýnský",
                            "", "5\tNovák Jan\tKvasice 12\tRR\t\t\t19,0**\t2",
                            "6\tČerný Petr\tZlín,Hlavní 5\tRR\t\t\t18,5\t2",
                            "7\tDvořák Karel\tKroměříž\tRR\t\t'06\tNedodán\t2", "", "", "A\tMüller Thurgau",
                            "8\tsuché\tvíno", "9\tDvořák Karel\tKroměříž\tMT\t\t\t18,0\t3"}));
        // The conversion table maps each old first field to its new number, in the same order.
        QCOMPARE(testfiles::read(base + QStringLiteral("-X.txt")),
                 testfiles::cp1250Lines({"Převod z\tDo", "A 3\t1", "Aromatické\t2", "A 1\t3", "A 2\t4",
                                         "C 1\t5", "C 2\t6", "C 10\t7", "Aromatické\t8", "A 1001\t9"}));
    }

    void renumberingQuestions_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("wanted");
        QTest::addColumn<QList<messages::Answer>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("renumbered");
        const QString notSupported =
            QStringLiteral("Informace|Pro tento katalog přečíslování není podporováno!");
        const QString sure = QStringLiteral("Ověření|Opravdu chcete provést přečíslování vzorků?");
        // Orders 3 and 4 only report that renumbering is not supported, even when it was not
        // wanted.
        QTest::newRow("order 3") << 3 << true << QList<messages::Answer>{} << QStringList{notSupported}
                                 << false;
        QTest::newRow("order 4, not wanted")
            << 4 << false << QList<messages::Answer>{} << QStringList{notSupported} << false;
        // Order 2, when renumbering is not wanted, shows no message at all.
        QTest::newRow("order 2, not wanted")
            << 2 << false << QList<messages::Answer>{} << QStringList{} << false;
        // A No to the confirmation stops before the second question is asked.
        QTest::newRow("order 2, first question No")
            << 2 << true << QList<messages::Answer>{messages::Answer::No} << QStringList{sure} << false;
        QTest::newRow("order 2, second question No")
            << 2 << true << QList<messages::Answer>{messages::Answer::Yes, messages::Answer::No}
            << QStringList{sure, "Dotaz|Přečíslovat soubor tříděný podle \"obec+jméno+adresa+odrůda\"?"}
            << false;
    }
    void renumberingQuestions() {
        QFETCH(int, order);
        QFETCH(bool, wanted);
        QFETCH(QList<messages::Answer>, answers);
        const QString path = fixture_.texts + QStringLiteral("Katalog%1.txt").arg(order);
        // Writes a one-line catalogue so that the file to renumber exists.
        writeBytes(path, testfiles::cp1250Lines({"A 1\tx\ty"}));
        const QString renumbered = renumbering::renumberedPath(path);
        // Removing any earlier renumbered file means its presence afterwards can only come from
        // this call.
        QFile::remove(renumbered);
        MessageRecorder recorder;
        // Queued answers are handed out in order, one per question.
        for (messages::Answer answer : answers)
            recorder.answer(answer);
        cataloguecommand::offerRenumbering(order, wanted, path, vzorek_, silent_);
        QTEST(recorder.texts(), "messages");
        QTEST(QFile::exists(renumbered), "renumbered");
    }

    // After the confirmation, a file that does not exist ends the offer without the second
    // question, an error message or any output.
    void renumberingOfAFileGoneMissingAsksOnce() {
        MessageRecorder recorder;
        cataloguecommand::offerRenumbering(1, true, fixture_.texts + QStringLiteral("Nic.txt"), vzorek_,
                                           silent_);
        QCOMPARE(recorder.texts(), QStringList{"Ověření|Opravdu chcete provést přečíslování vzorků?"});
    }
};

// QTEST_MAIN builds main, which runs initTestCase first and then each slot with every row of its
// data.
QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
