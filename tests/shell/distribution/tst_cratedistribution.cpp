/*
 * Drives the crate distribution window TFOpravka and the TFBodo dialog through their widgets, as a
 * user or a hand scanner would. Each test checks the lists and labels on screen and the table
 * numbers written back to the exhibition tables. Before each test, init builds a fresh exhibition
 * with four varieties and six samples in crates 1, 2 and 10, and puts that exhibition's paths and
 * settings into the global app state. Helpers find list items by exact text, double-click them,
 * pick a table in CBStul and type scanned codes. tablesOfSamples reads the Stul of every sample
 * back from Vzorek.db after BOK, BZrus or a print.
 */
#include "common/appstate.h"
#include "distribution/tfbodo.h"
#include "distribution/tfopravka.h"
#include "exhibitionbuilder.h"
#include "exhibitionsettings.h"
#include "inifile.h"
#include "messagerecorder.h"
#include "paths.h"
#include "tablefile.h"
#include "testinstallation.h"
#include "testpostgres.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using Sample = ExhibitionBuilder::Sample;

namespace {

// Expected texts of the fixture crates in LBBedny and LBStul, matched exactly by doubleClick;
// crate1's X is the special mark set in buildFixture, since both its samples are special.
const QString crate1 = QStringLiteral("1 - B|X (vzorků: 2) # R");
const QString crate2 = QStringLiteral("2 - B| (vzorků: 2) # RR");
const QString crate10 = QStringLiteral("10 - B| (vzorků: 2) # MT,RR");

// Texts of all rows in display order, so a QCOMPARE on the result also checks how the list is
// sorted.
QStringList itemsOf(const QListWidget* list) {
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items.append(list->item(row)->text());
    return items;
}

void doubleClick(QListWidget* list, const QString& text) {
    // Exactly one match is required: a missing or doubled crate text records a failure with the
    // text as its message, and QVERIFY2 then returns from this helper only, while the calling test
    // goes on.
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    // Scrolled into view first, because visualItemRect gives viewport coordinates and, with
    // hundreds of crates, an item outside the visible area would not be hit by the click.
    list->scrollToItem(found.first());
    const QPoint at = list->visualItemRect(found.first()).center();
    // A single click comes before the double click, both at the centre of the item's rectangle, so
    // the item is current as it would be after a user's clicks.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Stul of every sample, by sample code.
QMap<int, int> tablesOfSamples(const QString& dir) {
    // The map is keyed by Kod, so one QCOMPARE against a literal map checks every sample at once;
    // a NULL Stul reads as 0 through QVariant::toInt.
    TableFile samples(dir, QStringLiteral("Vzorek.db"));
    QSqlQuery query = samples.prepare(QStringLiteral("SELECT Kod, Stul FROM Vzorek"));
    query.exec();
    QMap<int, int> tables;
    while (query.next())
        tables.insert(query.value(0).toInt(), query.value(1).toInt());
    return tables;
}

} // namespace

// QtTest case class: each private slot runs between init and cleanup, so every case starts from
// the same freshly built exhibition.
class TestCrateDistribution : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstallation> installation_;
    // Set only by the server row of manyCratesAreConfirmedOnEveryBackend; cleanup releases it
    // after the installation.
    std::unique_ptr<TestPostgres> postgres_;
    // Exhibition directory from createExhibition; file names are appended to it directly, so it
    // ends with a separator.
    QString dir_;

    // Crate 2: RR then R, first sample at table 3; crate 10: MT then RR, first
    // sample unplaced; crate 1: special samples at table 5. Variety SV has no samples.
    void buildFixture() {
        installation_ = std::make_unique<TestInstallation>();
        dir_ = installation_->createExhibition(2025);
        AppState& state = appState();
        // The exhibition's paths and settings go into the global app state; the print tests read
        // textsDir back from there to find their output.
        state.exhibitionDir = dir_;
        state.textsDir = paths::textsDir(dir_);
        state.settingsFile = paths::settingsFile(dir_);
        state.exhibition = ExhibitionSettings::read(state.settingsFile);
        // With specials apart, placing crate 1 makes LPrirodni count its two special samples.
        // headerFollowsTheSeparationOfSpecials overrides this flag after init.
        state.exhibition.specialsApart = true;
        state.exhibition.specialName = QStringLiteral("přírodní");
        state.exhibition.specialMark = QLatin1Char('X');

        ExhibitionBuilder builder(dir_);
        // Both tables are emptied so that only the rows below exist; the counts in LBOdrudy depend
        // on that.
        QVERIFY(builder.clear(QStringLiteral("Vzorek.db")));
        QVERIFY(builder.clear(QStringLiteral("Vino.db")));
        QVERIFY(builder.variety("RR", "Ryzlink rýnský", "A", "B", "RR"));
        QVERIFY(builder.variety("R", "Rulandské bílé", "B", "B", "RB"));
        QVERIFY(builder.variety("MT", "Müller Thurgau", "C", "B", "MT"));
        QVERIFY(builder.variety("SV", "Svatovavřinecké", "D", "Č", "SV"));
        // QVERIFY inside the lambda returns from the lambda only; every sample gets supplier 1 and
        // a number equal to its code, and the last argument sets its special flag.
        auto sample = [&](int kod, int crate, const QString& variety, const QString& letter, int table,
                          bool special = false) {
            Sample s{};
            s.kod = kod;
            s.supplier = 1;
            s.variety = variety;
            s.vintage = 2024;
            s.letter = letter;
            s.number = kod;
            s.crate = crate;
            s.table = table;
            s.special = special;
            QVERIFY(builder.sample(s));
        };
        // Samples 1 and 2 share crate 2, samples 3 and 4 share crate 10, and samples 5 and 6 share
        // crate 1; the lower code of each pair is the first sample the fixture comment refers to.
        sample(1, 2, "RR", "A", 3);
        sample(2, 2, "R", "B", 1);
        sample(3, 10, "MT", "C", 0);
        sample(4, 10, "RR", "A", 2);
        sample(5, 1, "R", "B", 5, true);
        sample(6, 1, "R", "B", 5, true);
    }

    std::unique_ptr<TFOpravka> openWindow(bool adjustment, int tables) {
        // The first argument selects an adjustment of the stored placement rather than a new
        // distribution, and the second sets how many tables CBStul offers. The window is shown so
        // that focus, visibility and mouse clicks act on a mapped widget, and the unique_ptr
        // closes it when the test ends.
        auto window = std::make_unique<TFOpravka>(adjustment, tables);
        window->show();
        return window;
    }

    static void chooseTable(TFOpravka& window, int table) {
        // CBStul lists tables from 1, so table n is index n - 1; changing the index makes LBStul
        // show that table's crates, as the tests check.
        window.findChild<QComboBox*>("CBStul")->setCurrentIndex(table - 1);
    }

    // Types a code as a hand scanner does, into the control that has the focus.
    static void scan(TFOpravka& window, const QString& code) {
        // With no focused widget, the keys go to the window itself.
        QWidget* focused = window.focusWidget() ? window.focusWidget() : &window;
        QTest::keyClicks(focused, code);
        // Return ends the code, as a scanner sends it after the characters.
        QTest::keyClick(focused, Qt::Key_Return);
    }

private slots:
    // Runs before every test, so each one starts from the fixture.
    void init() { buildFixture(); }
    void cleanup() {
        installation_.reset();
        postgres_.reset();
    }

    void newDistributionStartsWithEveryCrateUnplaced() {
        MessageRecorder recorder;
        auto window = openWindow(false, 3);
        // In a new distribution no crate starts at a table, whatever Stul its samples hold.
        QVERIFY(window->isReady());
        // Sorted as text: crate 10 before crate 2; RR then R gives RR.
        QCOMPARE(itemsOf(window->findChild<QListWidget*>("LBBedny")), (QStringList{crate1, crate10, crate2}));
        QCOMPARE(window->findChild<QComboBox*>("CBStul")->count(), 3);
        // No table is chosen yet, which is why LBStul is empty and a double-click places nothing.
        QCOMPARE(window->findChild<QComboBox*>("CBStul")->currentIndex(), -1);
        QVERIFY(window->findChild<QListWidget*>("LBStul")->count() == 0);
        // Counts per variety over all samples: R has samples 2, 5 and 6, RR has 1 and 4, MT has 3,
        // and SV is listed with none.
        QCOMPARE(itemsOf(window->findChild<QListWidget*>("LBOdrudy")),
                 (QStringList{"MT - 1 vzorků", "R - 3 vzorků", "RR - 2 vzorků", "SV - 0 vzorků"}));
        QVERIFY(recorder.shown().isEmpty());
    }

    void placedCratesGiveTheirTableToEverySampleAtConfirmation() {
        MessageRecorder recorder;
        auto window = openWindow(false, 3);
        auto* unplaced = window->findChild<QListWidget*>("LBBedny");
        chooseTable(*window, 2);
        // With table 2 chosen, crate 10 moves there; LBObsah joins its varieties with the sample
        // count, and LCelkem counts 2 samples, none of them special.
        doubleClick(unplaced, crate10);
        QCOMPARE(itemsOf(window->findChild<QListWidget*>("LBStul")), QStringList{crate10});
        QCOMPARE(itemsOf(window->findChild<QListWidget*>("LBObsah")), QStringList{"MT,RR-2x"});
        QCOMPARE(window->findChild<QLabel*>("LCelkem")->text(), QStringLiteral("2"));
        QCOMPARE(window->findChild<QLabel*>("LPrirodni")->text(), QStringLiteral("0"));

        chooseTable(*window, 1);
        // Switching to table 1 shows only that table's crates, while crate 10 stays at table 2.
        QVERIFY(window->findChild<QListWidget*>("LBStul")->count() == 0);
        doubleClick(unplaced, crate1);
        // Both of crate 1's samples are special, so LCelkem and LPrirodni both read 2.
        QCOMPARE(window->findChild<QLabel*>("LCelkem")->text(), QStringLiteral("2"));
        QCOMPARE(window->findChild<QLabel*>("LPrirodni")->text(), QStringLiteral("2"));
        QCOMPARE(itemsOf(unplaced), QStringList{crate2});

        QTest::mouseClick(window->findChild<QPushButton*>("BOK"), Qt::LeftButton);
        // Crate 2 was left unplaced: its samples lose their old tables.
        QCOMPARE(tablesOfSamples(dir_), (QMap<int, int>{{1, 0}, {2, 0}, {3, 2}, {4, 2}, {5, 1}, {6, 1}}));
        QVERIFY(recorder.shown().isEmpty());
    }

    // Sample 1 lies in crate 2 at table 3, sample 3 in the unplaced crate 10,
    // sample 5 in crate 1 at table 5, which the window does not offer.
    void scannedCodeSelectsTheSamplesCrate() {
        // Adjustment mode with three tables: crate 1, at table 5, appears in neither list.
        MessageRecorder recorder;
        auto window = openWindow(true, 3);
        auto* unplaced = window->findChild<QListWidget*>("LBBedny");
        auto* atTable = window->findChild<QListWidget*>("LBStul");
        auto* tables = window->findChild<QComboBox*>("CBStul");
        // Focus is put on LBOdrudy first, so the checks below show that a scan moves focus to the
        // list holding the crate.
        window->findChild<QListWidget*>("LBOdrudy")->setFocus();

        scan(*window, QStringLiteral("KV1"));
        // KV1 switches CBStul to table 3, makes crate 2 current in LBStul and focuses that list.
        QCOMPARE(tables->currentText(), QStringLiteral("3"));
        QCOMPARE(atTable->currentItem()->text(), crate2);
        QCOMPARE(window->focusWidget(), atTable);

        scan(*window, QStringLiteral("KV3"));
        // KV3 finds crate 10 among the unplaced crates, so LBBedny gets the current item and the
        // focus instead.
        QCOMPARE(unplaced->currentItem()->text(), crate10);
        QCOMPARE(window->focusWidget(), unplaced);
        QVERIFY(recorder.shown().isEmpty());

        // A sample at a table beyond CBStul's range and a code with no sample each produce one
        // warning, in scan order.
        scan(*window, QStringLiteral("KV5"));
        scan(*window, QStringLiteral("KV99"));
        QCOMPARE(
            recorder.texts(),
            (QStringList{"Upozornění|Přepravka 1 vzorku KV5 je u stolu 5, který toto rozdělení nenabízí.",
                         "Upozornění|Vzorek s kódem KV99 v rozdělení přepravek není."}));
        // Nothing moved: the crates stay where they were, the list keeps its choice.
        QCOMPARE(itemsOf(unplaced), QStringList{crate10});
        QCOMPARE(unplaced->currentItem()->text(), crate10);
        QCOMPARE(tables->currentText(), QStringLiteral("3"));
        QCOMPARE(itemsOf(atTable), QStringList{crate2});
    }

    void adjustmentPlacesCratesAtTheTablesOfTheirFirstSamples() {
        MessageRecorder recorder;
        auto window = openWindow(true, 3);
        auto* unplaced = window->findChild<QListWidget*>("LBBedny");
        auto* atTable = window->findChild<QListWidget*>("LBStul");
        // Crate 1 stands at table 5, beyond the tables offered: placed but not shown.
        QCOMPARE(itemsOf(unplaced), QStringList{crate10});
        // Choosing table 3 shows crate 2, which was placed there from its first sample's table.
        chooseTable(*window, 3);
        QCOMPARE(itemsOf(atTable), QStringList{crate2});

        // Double-clicking in LBStul takes the crate back; LBBedny keeps its text order, so crate
        // 10 stays ahead of crate 2.
        doubleClick(atTable, crate2);
        QCOMPARE(itemsOf(unplaced), (QStringList{crate10, crate2}));
        QVERIFY(atTable->count() == 0);
        QCOMPARE(window->findChild<QLabel*>("LCelkem")->text(), QStringLiteral("0"));

        QTest::mouseClick(window->findChild<QPushButton*>("BOK"), Qt::LeftButton);
        // Taken back and left unplaced, crate 2 keeps the table it came with.
        QCOMPARE(tablesOfSamples(dir_), (QMap<int, int>{{1, 3}, {2, 3}, {3, 0}, {4, 0}, {5, 5}, {6, 5}}));
    }

    void doubleClickWithoutAChosenTablePlacesNothing() {
        auto window = openWindow(false, 3);
        auto* unplaced = window->findChild<QListWidget*>("LBBedny");
        // CBStul is still at index -1, so the double-click is ignored and all three crates stay in
        // LBBedny.
        doubleClick(unplaced, crate2);
        QCOMPARE(unplaced->count(), 3);
    }

    void cancelWritesNoSample() {
        auto window = openWindow(false, 3);
        chooseTable(*window, 1);
        doubleClick(window->findChild<QListWidget*>("LBBedny"), crate2);
        // BZrus rejects the dialog after a placement, and every sample keeps the Stul the fixture
        // gave it.
        QTest::mouseClick(window->findChild<QPushButton*>("BZrus"), Qt::LeftButton);
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QCOMPARE(tablesOfSamples(dir_), (QMap<int, int>{{1, 3}, {2, 1}, {3, 0}, {4, 2}, {5, 5}, {6, 5}}));
    }

    void headerFollowsTheSeparationOfSpecials_data() {
        QTest::addColumn<bool>("apart");
        QTest::addColumn<QString>("header");
        QTest::newRow("apart") << true << "Bedna - Typ vína | Speciální (vz. v bedně) # odrůdy";
        QTest::newRow("together") << false << "Bedna - Typ vína | (vz. v bedně) # odrůdy";
    }
    void headerFollowsTheSeparationOfSpecials() {
        QFETCH(bool, apart);
        // Overrides the fixture's value before the window is opened.
        appState().exhibition.specialsApart = apart;
        auto window = openWindow(false, 1);
        // QTEST compares with the header column of the current row; LNat and LPrirodni are visible
        // only when specials are apart, yet LNat carries the special name either way.
        QTEST(window->findChild<QLabel*>("LPop")->text(), "header");
        QCOMPARE(window->findChild<QLabel*>("LNat")->isVisible(), apart);
        QCOMPARE(window->findChild<QLabel*>("LPrirodni")->isVisible(), apart);
        QCOMPARE(window->findChild<QLabel*>("LNat")->text(), QStringLiteral("z toho přírodní"));
    }

    void missingTableEndsTheProgram_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");
        QTest::newRow("crates") << "Bodovani.db"
                                << "Chyba OPRAVKA-1";
        QTest::newRow("samples") << "Vzorek.db"
                                 << "Chyba OPRAVKA-2";
        QTest::newRow("varieties") << "Vino.db"
                                   << "Chyba OPRAVKA-3";
    }
    void missingTableEndsTheProgram() {
        QFETCH(QString, file);
        // QFile::remove succeeds only if the file existed, which confirms that the name is right.
        QVERIFY(QFile::remove(dir_ + file));
        MessageRecorder recorder;
        // Built on the stack and never shown: the missing table is detected during construction,
        // which records one program end and one error whose caption number follows the data rows.
        TFOpravka window(false, 1);
        QVERIFY(!window.isReady());
        QCOMPARE(recorder.endCount(), 1);
        QTEST(recorder.shown().first().caption, "caption");
    }

    void anyNumberOfCratesIsDistributed() {
        ExhibitionBuilder builder(dir_);
        QVERIFY(builder.clear(QStringLiteral("Vzorek.db")));
        // Replaces the fixture's samples with 700, each alone in crate i and at no table, so
        // LBBedny must list 700 crates.
        QVERIFY(builder.exec(
            QStringLiteral("Vzorek.db"),
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 700) "
                           "INSERT INTO Vzorek (Kod, Kod_Osoby, Kod_Vina, Rocnik, Poznamka, Pismeno, "
                           "Typ_Vina, Cislo, Body, Bedna, Stul, Prirodni) "
                           "SELECT i, 1, 'RR', 2024, '', 'A', 'B', i, 0, i, 0, 1 FROM n")));
        auto window = openWindow(false, 2);
        auto* unplaced = window->findChild<QListWidget*>("LBBedny");
        QCOMPARE(unplaced->count(), 700);
        chooseTable(*window, 2);
        // Sorted as text, crate 700 sits between crates 70 and 701 rather than at the end, so
        // doubleClick has to scroll to it.
        doubleClick(unplaced, QStringLiteral("700 - B| (vzorků: 1) # RR"));
        QTest::mouseClick(window->findChild<QPushButton*>("BOK"), Qt::LeftButton);
        const QMap<int, int> tables = tablesOfSamples(dir_);
        QCOMPARE(tables.value(700), 2);
        // Neighbour 699 keeps 0, which shows that only the chosen crate was placed.
        QCOMPARE(tables.value(699), 0);
    }

    // Adds the backend column with one row per storage backend; only the server row gets special
    // treatment below.
    void manyCratesAreConfirmedOnEveryBackend_data() { TestPostgres::addBackendRows(); }
    // More crates than one statement carries: crate i holds samples 2i - 1
    // and 2i, which lie at some table before (crates 1 to 25 at the table
    // they are placed at, one sample at none); crates 1 to 150 are placed,
    // the others lose their tables.
    void manyCratesAreConfirmedOnEveryBackend() {
        QFETCH(QString, backend);
        constexpr int crates = 250;
        constexpr int placed = 150;
        ExhibitionBuilder builder(dir_);
        QVERIFY(builder.clear(QStringLiteral("Vzorek.db")));
        // Samples 1 to 500 fill crates 1 to 250 in pairs, since (i + 1) / 2 gives crate 1 for
        // samples 1 and 2. Samples 1 to 50 start at table 1 and sample 499 at NULL. The rest start
        // at i % 4 + 1; for example, sample 101 starts at table 2.
        QVERIFY(builder.exec(
            QStringLiteral("Vzorek.db"),
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO Vzorek (Kod, Kod_Osoby, Kod_Vina, Rocnik, Poznamka, Pismeno, "
                           "Typ_Vina, Cislo, Body, Bedna, Stul, Prirodni) "
                           "SELECT i, 1, 'RR', 2024, '', 'A', 'B', i, 0, (i + 1) / 2, "
                           "CASE WHEN i <= 50 THEN 1 WHEN i = %2 THEN NULL ELSE i % 4 + 1 END, 1 FROM n")
                .arg(2 * crates)
                .arg(2 * crates - 1)));
        // The server row moves the exhibition's data to a PostgreSQL server before the window
        // opens, so the same steps run against it; lastError explains a failed move.
        if (backend == QLatin1String("server")) {
            postgres_ = std::make_unique<TestPostgres>();
            QVERIFY2(postgres_->moveToServer(installation_->dataRoot()), qPrintable(postgres_->lastError()));
        }
        MessageRecorder recorder;
        auto window = openWindow(false, 3);
        auto* unplaced = window->findChild<QListWidget*>("LBBedny");
        QCOMPARE(unplaced->count(), crates);
        QMap<int, int> expected;
        for (int crate = 1; crate <= crates; ++crate) {
            // Crates 1 to 50 go to table 1, 51 to 100 to table 2 and 101 to 150 to table 3; for
            // example, crate 75 gives 74 / 50 + 1 = 2. Later crates stay unplaced and expect 0.
            const int table = crate <= placed ? (crate - 1) / 50 + 1 : 0;
            if (table > 0) {
                chooseTable(*window, table);
                doubleClick(unplaced, QStringLiteral("%1 - B| (vzorků: 2) # RR").arg(crate));
            }
            // Both samples of a crate expect that crate's table.
            expected.insert(2 * crate - 1, table);
            expected.insert(2 * crate, table);
        }
        // 100 crates remain unplaced.
        QCOMPARE(unplaced->count(), crates - placed);
        QTest::mouseClick(window->findChild<QPushButton*>("BOK"), Qt::LeftButton);
        QVERIFY(recorder.shown().isEmpty());
        QCOMPARE(tablesOfSamples(dir_), expected);

        // Bodovani must also hold the placements; rows are read in rowid order into a map keyed by
        // Bedna, so a later row for the same crate replaces an earlier one.
        TableFile crateTable(dir_, QStringLiteral("Bodovani.db"));
        QSqlQuery rows =
            crateTable.prepare(QStringLiteral("SELECT Bedna, Stul FROM Bodovani ORDER BY rowid"));
        QVERIFY(rows.exec());
        QMap<int, int> tableOfCrate;
        while (rows.next())
            tableOfCrate.insert(rows.value(0).toInt(), rows.value(1).toInt());
        // All 250 crates appear, and each one's Stul equals the table expected for its second
        // sample, which is the crate's table.
        QCOMPARE(tableOfCrate.size(), crates);
        for (auto it = tableOfCrate.cbegin(); it != tableOfCrate.cend(); ++it)
            QCOMPARE(it.value(), expected.value(2 * it.key()));
    }

    void distributionPrintListsEveryCrateByTableThenCrate() {
        MessageRecorder recorder;
        auto window = openWindow(false, 3);
        chooseTable(*window, 2);
        doubleClick(window->findChild<QListWidget*>("LBBedny"), crate10);
        QTest::mouseClick(window->findChild<QPushButton*>("BTiskni"), Qt::LeftButton);
        const QString texts = appState().textsDir;
        // Stoly.Opr is sorted by table, then crate, with unplaced crates at table 0. The letter
        // column holds the letter of each crate's lower-coded sample: B for sample 5, A for sample
        // 1, C for sample 3.
        QCOMPARE(testfiles::read(texts + "Stoly.Opr"),
                 testfiles::cp1250Lines({"\tTisk z programu Kvasník™ v3 <> Kordamex®", "",
                                         "\tStůl\tPřepravka\tTyp vína\tPismeno", "\t" + QString(128, '-'),
                                         "\t0\t1\t\tB\t\tB", "\t0\t2\t\tB\t\tA", "\t2\t10\t\tB\t\tC"}));
        QCOMPARE(recorder.texts(), QStringList{"Informace|Uloženo v souboru " + texts + "STOLY.OPR"});
        // The print wrote the placements into the crate table but not into the samples.
        QCOMPARE(tablesOfSamples(dir_).value(3), 0);
    }

    void varietyCountPrintListsTheItemsInListOrder() {
        MessageRecorder recorder;
        auto window = openWindow(false, 3);
        // BTisk writes LBOdrudy's rows, each after a tab and in list order, to PocOdr.Opr in the
        // texts directory.
        QTest::mouseClick(window->findChild<QPushButton*>("BTisk"), Qt::LeftButton);
        const QString texts = appState().textsDir;
        QCOMPARE(testfiles::read(texts + "PocOdr.Opr"),
                 testfiles::cp1250Lines({"\tTisk z programu Kvasník™ v3 <> Kordamex®", "",
                                         "\tPočty vzorků jednotlivých odrůd", "\t" + QString(128, '-'),
                                         "\tMT - 1 vzorků", "\tR - 3 vzorků", "\tRR - 2 vzorků",
                                         "\tSV - 0 vzorků"}));
        QCOMPARE(recorder.texts(), QStringList{"Informace|Uloženo v souboru " + texts + "POCODR.OPR"});
    }

    void dialogKeepsTheStoredTablesInAnAdjustment_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("adjustment");
        QTest::addColumn<int>("scrolled");
        QTest::addColumn<int>("tables");
        QTest::addColumn<QString>("storedAfter");
        // A new distribution takes the scroll bar value and stores it. An adjustment keeps the
        // stored count, and tables() keeps it within 1 to 100 while the stored 250 stays as
        // written.
        QTest::newRow("new writes") << "4" << false << 7 << 7 << "7";
        QTest::newRow("adjustment ignores the bar") << "4" << true << 7 << 4 << "4";
        QTest::newRow("adjustment within 1 to 100") << "250" << true << 7 << 100 << "250";
    }
    void dialogKeepsTheStoredTablesInAnAdjustment() {
        QFETCH(QString, stored);
        QFETCH(bool, adjustment);
        QFETCH(int, scrolled);
        IniFile ini(appState().settingsFile);
        // Written before TFBodo is built, so the dialog starts from this stored count.
        QVERIFY(ini.writeString("Settings", "Degustation tables", stored));
        TFBodo dialog;
        dialog.show();
        auto* znovu = dialog.findChild<QRadioButton*>("RBZnovu");
        // A new distribution is the default choice, with GBZnovu shown.
        QVERIFY(znovu->isChecked());
        QVERIFY(dialog.findChild<QGroupBox*>("GBZnovu")->isVisible());
        dialog.findChild<QScrollBar*>("SBStolu")->setValue(scrolled);
        // LStolu follows the scroll bar.
        QCOMPARE(dialog.findChild<QLabel*>("LStolu")->text(), QString::number(scrolled));
        if (adjustment) {
            auto* uprava = dialog.findChild<QRadioButton*>("RBUprava");
            // On the indicator: a radio button takes clicks on its indicator and caption only.
            QTest::mouseClick(uprava, Qt::LeftButton, {}, QPoint(6, uprava->height() / 2));
            QVERIFY(dialog.findChild<QRadioButton*>("RBUprava")->isChecked());
            QVERIFY(!znovu->isChecked());
            // Choosing RBUprava hides GBZnovu.
            QVERIFY(!dialog.findChild<QGroupBox*>("GBZnovu")->isVisible());
        }
        // BTridit accepts the dialog; adjustment() and tables() report the choice, and the
        // settings file shows what was stored.
        QTest::mouseClick(dialog.findChild<QPushButton*>("BTridit"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.adjustment(), adjustment);
        QTEST(dialog.tables(), "tables");
        QTEST(ini.readString("Settings", "Degustation tables", ""), "storedAfter");
    }
};

QTEST_MAIN(TestCrateDistribution)
#include "tst_cratedistribution.moc"
