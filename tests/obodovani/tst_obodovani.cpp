/*
 * Exercises the scoring window TFObodovani and the ScoringTables layer against real exhibition
 * tables, once for each backend row, meaning files and a server. Before every test, init builds a
 * fresh exhibition with three varieties and six samples spread over tables 0, 1 and 2. Score
 * sheets are modal, so scoreWithSheet arms a zero-delay timer before pressing "&Oboduj". While the
 * sheet's own event loop runs, that timer reads the sheet, types the points, recomputes and
 * answers the save question. Each test then checks results read straight from Vzorek.db (one per
 * sample) and Hodnoceni.db (one per judge), together with the messages MessageRecorder collected
 * as "caption|text".
 */
#include "codepage.h"
#include "entries.h"
#include "exhibitionbuilder.h"
#include "inifile.h"
#include "messagerecorder.h"
#include "paths.h"
#include "scoringtables.h"
#include "serverexhibition.h"
#include "tablefile.h"
#include "testinstallation.h"
#include "testpostgres.h"
#include "tfformular.h"
#include "tfobodovani.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSqlRecord>
#include <QSysInfo>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Year handed to the window and to rowsForTable. A sample whose vintage differs from it gets its
// vintage shown, for example "[2024]" on the sheet, while a 2025 sample shows none.
constexpr int wineYear = 2025;

// What a score sheet showed, and the points typed into it before it closed.
struct SheetSeen {
    QString caption;
    QStringList headings;
    QStringList rows;   // "mark|description|result"
    QStringList judges; // the judges' cells of each row, "|" between
};

// Opens the sheet with "&Oboduj", records it, types each row's points, computes
// and closes it with the given answer.
SheetSeen scoreWithSheet(TFObodovani& window, MessageRecorder& recorder, const QList<QStringList>& points,
                         messages::Answer answer) {
    // Filled by reference inside the timer lambda. The click below returns only after the lambda
    // has closed the sheet, so seen is complete by the return.
    SheetSeen seen;
    // The timer must be armed before the click, because the click blocks in the sheet's modal
    // loop. That loop is what runs this zero-delay callback.
    QTimer::singleShot(0, [&] {
        // If no TFFormular is modal when the timer fires, nothing is recorded or typed and seen
        // comes back empty.
        auto* sheet = qobject_cast<TFFormular*>(QApplication::activeModalWidget());
        if (!sheet)
            return;
        // Column 0 holds the mark, 1 the description, 2 the result, and every column from 3 on
        // belongs to one judge.
        auto* grid = sheet->findChild<QTableWidget*>(QStringLiteral("SGForm"));
        seen.caption = sheet->windowTitle();
        for (int column = 0; column < grid->columnCount(); ++column)
            seen.headings.append(grid->horizontalHeaderItem(column)->text());
        for (int row = 0; row < grid->rowCount(); ++row)
            seen.rows.append(QStringList{grid->item(row, 0)->text(), grid->item(row, 1)->text(),
                                         grid->item(row, 2)->text()}
                                 .join(QLatin1Char('|')));
        for (int row = 0; row < grid->rowCount(); ++row) {
            QStringList cells;
            for (int column = 3; column < grid->columnCount(); ++column)
                cells.append(grid->item(row, column)->text());
            seen.judges.append(cells.join(QLatin1Char('|')));
        }
        // Points are typed row by row from the top. An empty inner list leaves that row untouched,
        // and rows past points.size() keep their cells. For example, {{"15","18"},{}} fills only
        // row 0, in columns 3 and 4.
        for (int row = 0; row < points.size(); ++row) {
            for (int judge = 0; judge < points.at(row).size(); ++judge)
                grid->item(row, 3 + judge)->setText(points.at(row).at(judge));
        }
        // Recomputes before closing, so the results saved on close come from the points just
        // typed.
        sheet->MIPrepocitejClick();
        // The answer is queued before close because closing raises the "Uložit změny do databáze?"
        // question. Yes saves and No discards, as varietySheetClosedWithoutSaving shows.
        recorder.answer(answer);
        sheet->close();
    });
    window.findChild<QPushButton*>(QStringLiteral("BOboduj"))->click();
    return seen;
}

} // namespace

// Each private slot runs once per global backend row from initTestCase_data. Every run sits
// between init and cleanup, so every test starts from the exhibition init builds.
class TestObodovani : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanup();
    void listsAndCounts();
    void anEmptyTableIsTableZero();
    void sheetOrderIsCzechWithMissingValuesWhereSqlPutsThem();
    void judgesControls_data();
    void judgesControls();
    void tableSheetSavesEveryRow();
    void threeJudgesNeverLeaveOutExtremes();
    void varietySheetClosedWithoutSaving();
    void failedSaveWritesNothing();
    void emptySampleTable();
    void missingTable_data();
    void missingTable();
    void judgesPointsKeptWithTheResult();
    void aSheetOfManySamplesIsSavedWhole();
    void blindCheckOfATable();
    void exhibitionRuleCombinesAndIsKept();
    void judgeConsistencyListing();

private:
    QMap<QString, double> storedPoints();
    QStringList keptPoints(const QString& columns = "Kod_Vzorku, Stul, Bodovac, Body, Vynechano, Pravidlo");
    TFObodovani* openTable(MessageRecorder& recorder, int tableIndex, int judges);
    // Reads dir, so it is valid only after init has created the exhibition.
    TFObodovani::Arguments arguments() const {
        return {"Kvasník™ v3", "Kordamex®", dir, paths::textsDir(dir), wineYear, 20};
    }

    // Created once in initTestCase and shared by all tests; only the server backend puts tables in
    // it.
    std::unique_ptr<TestPostgres> postgres;
    // Replaced in every init and dropped in cleanup, so each test has its own exhibition under
    // dir.
    std::unique_ptr<TestInstallation> installation;
    QString dir;
};

// Every test on files and on a server.
void TestObodovani::initTestCase_data() {
    TestPostgres::addBackendRows();
}

void TestObodovani::initTestCase() {
    postgres = std::make_unique<TestPostgres>();
    // Stops the whole run with the server's error if the test database could not be prepared.
    QVERIFY2(postgres->lastError().isEmpty(), qPrintable(postgres->lastError()));
}

void TestObodovani::init() {
    QFETCH_GLOBAL(QString, backend);
    installation = std::make_unique<TestInstallation>();
    QVERIFY(installation->isValid());
    dir = installation->createExhibition(wineYear + 1);
    // For the server row, Vzorek.db and Vino.db are created as server tables before the builder
    // fills them. Every later read goes through the same TableFile layer either way.
    if (backend == QLatin1String("server"))
        QVERIFY(serverexhibition::create(*postgres, installation->dataRoot(), dir,
                                         {QStringLiteral("Vzorek.db"), QStringLiteral("Vino.db")}));
    ExhibitionBuilder build(dir);
    // Varieties are cleared first so the lists below hold exactly these three.
    QVERIFY(build.clear("Vino.db"));
    QVERIFY(build.variety("RR", "Ryzlink rýnský", "A", "B", "RR"));
    QVERIFY(build.variety("MT", "Müller Thurgau", "B", "B", "MT"));
    QVERIFY(build.variety("FR", "Frankovka", "C", "Č", "FR"));
    // Table 0 marks a sample not yet given a table, and points default to 0, which counts as
    // unscored.
    const auto sample = [&](int kod, const char* variety, int vintage, const char* letter, int number,
                            int table, double points = 0, const char* note = "") {
        return build.sample(
            {kod, kod, variety, vintage, letter, number, 1, table, points, false, QString::fromUtf8(note)});
    };
    // Table 1 gets A 1, A 2, B 1 and A 4. Table 2 gets A 3, already scored 17.5, and table 0 gets
    // C 1. The expected rows, counts and results in later tests all rest on this layout.
    QVERIFY(sample(1, "RR", 2025, "A", 1, 1));
    QVERIFY(sample(2, "RR", 2024, "A", 2, 1, 0, "pozdní sběr"));
    QVERIFY(sample(3, "MT", 2025, "B", 1, 1));
    QVERIFY(sample(4, "RR", 2025, "A", 3, 2, 17.5));
    QVERIFY(sample(5, "FR", 2025, "C", 1, 0)); // registered after the distribution
    QVERIFY(sample(6, "RR", 2024, "A", 4, 1));
}

void TestObodovani::cleanup() {
    installation.reset();
}

// Maps each mark such as "A 1" to its stored result. value() on an absent mark also gives 0.0, so
// a check for 0.0 cannot tell a missing sample from an unscored one.
QMap<QString, double> TestObodovani::storedPoints() {
    TableFile samples(dir, "Vzorek.db");
    QSqlQuery query = samples.prepare("SELECT Pismeno || ' ' || Cislo, Body FROM Vzorek");
    query.exec();
    QMap<QString, double> points;
    while (query.next())
        points.insert(query.value(0).toString(), query.value(1).toDouble());
    return points;
}

// The given columns are spliced into the SELECT, and rows come ordered by sample code, then judge,
// each joined with "|". A stored 16.0 reads back as "16".
QStringList TestObodovani::keptPoints(const QString& columns) {
    TableFile points(dir, "Hodnoceni.db");
    QSqlQuery query =
        points.prepare(QStringLiteral("SELECT %1 FROM Hodnoceni ORDER BY Kod_Vzorku, Bodovac").arg(columns));
    query.exec();
    QStringList rows;
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values.append(query.value(i).toString());
        rows.append(values.join(QLatin1Char('|')));
    }
    return rows;
}

// If start fails, the window comes back unshown with no table or judge count set. On success it
// shows the given table index and judge count.
TFObodovani* TestObodovani::openTable(MessageRecorder&, int tableIndex, int judges) {
    auto* window = new TFObodovani(nullptr, arguments());
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!window->start())
        return window;
    window->show();
    window->findChild<QComboBox*>("CBStul")->setCurrentIndex(tableIndex);
    window->findChild<QScrollBar*>("SBClovek")->setValue(judges);
    return window;
}

void TestObodovani::listsAndCounts() {
    MessageRecorder recorder;
    TFObodovani window(nullptr, arguments());
    QVERIFY(window.start());
    window.show();
    auto* tables = window.findChild<QComboBox*>("CBStul");
    QStringList items;
    for (int i = 0; i < tables->count(); ++i)
        items.append(tables->itemText(i));
    // Every table number in use is listed, including 0 for unassigned samples, and the first entry
    // is selected.
    QCOMPARE(items, (QStringList{"0", "1", "2"}));
    QCOMPARE(tables->currentText(), QStringLiteral("0"));

    auto* varieties = window.findChild<QComboBox*>("CBOdruda");
    items.clear();
    for (int i = 0; i < varieties->count(); ++i)
        items.append(varieties->itemText(i));
    QCOMPARE(items, (QStringList{"FR - Frankovka", "MT - Müller Thurgau", "RR - Ryzlink rýnský"}));
    QCOMPARE(window.findChild<QTabWidget*>("PCVyber")->currentWidget()->objectName(),
             QStringLiteral("TSStoly"));
    // FR, listed first, has one sample (C 1) and none scored. After the switch to RR at index 2,
    // there are 4 samples (A 1 to A 4), and only A 3, at 17.5, counts as scored.
    QCOMPARE(window.findChild<QLabel*>("LPocetOdrudy")->text(), QStringLiteral("1"));
    QCOMPARE(window.findChild<QLabel*>("LObodOdrudy")->text(), QStringLiteral("0"));
    varieties->setCurrentIndex(2);
    QCOMPARE(window.findChild<QLabel*>("LPocetOdrudy")->text(), QStringLiteral("4"));
    QCOMPARE(window.findChild<QLabel*>("LObodOdrudy")->text(), QStringLiteral("1"));
    QCOMPARE(recorder.texts(), QStringList());
}

void TestObodovani::anEmptyTableIsTableZero() {
    // B 1 had its table cleared through the direct table access.
    QVERIFY(ExhibitionBuilder(dir).exec("Vzorek.db", "UPDATE Vzorek SET Stul = NULL WHERE Kod = 3"));
    MessageRecorder recorder;
    ScoringTables tables;
    QVERIFY(tables.open(dir));
    QCOMPARE(tables.tableNumbers(), (QList<int>{0, 1, 2}));
    QStringList marks;
    for (const SheetRow& row : tables.rowsForTable(0, wineYear))
        marks.append(row.letter + ' ' + QString::number(row.number));
    // C 1 comes before B 1 because the rows go by variety name, and Frankovka sorts before Müller
    // Thurgau.
    QCOMPARE(marks, (QStringList{"C 1", "B 1"}));
}

// With 1 judge no averaging choice is shown. From 3 judges the plain average is offered, and from
// 4 the average without extremes.
void TestObodovani::judgesControls_data() {
    QTest::addColumn<int>("judges");
    QTest::addColumn<bool>("average");
    QTest::addColumn<bool>("withoutExtremes");
    QTest::newRow("1") << 1 << false << false;
    QTest::newRow("3") << 3 << true << false;
    QTest::newRow("4") << 4 << true << true;
    QTest::newRow("10") << 10 << true << true;
}

void TestObodovani::judgesControls() {
    QFETCH(int, judges);
    QFETCH(bool, average);
    QFETCH(bool, withoutExtremes);
    MessageRecorder recorder;
    TFObodovani window(nullptr, arguments());
    QVERIFY(window.start());
    window.show();
    window.findChild<QScrollBar*>("SBClovek")->setValue(judges);
    QCOMPARE(window.findChild<QLabel*>("LClovek")->text(), QString::number(judges));
    QCOMPARE(window.findChild<QLabel*>("LPocitat")->isVisible(), average);
    QCOMPARE(window.findChild<QRadioButton*>("RBPrumer")->isVisible(), average);
    QCOMPARE(window.findChild<QRadioButton*>("RBPrumer")->isEnabled(), average);
    QCOMPARE(window.findChild<QRadioButton*>("RBVazPrumer")->isVisible(), withoutExtremes);
}

void TestObodovani::tableSheetSavesEveryRow() {
    MessageRecorder recorder;
    TFObodovani window(nullptr, arguments());
    QVERIFY(window.start());
    window.show();
    window.findChild<QComboBox*>("CBStul")->setCurrentIndex(1);
    window.findChild<QScrollBar*>("SBClovek")->setValue(4);
    // With four judges, the highest and the lowest points of each row are left out.
    window.findChild<QRadioButton*>("RBVazPrumer")->setChecked(true);
    // B 1 scored, A 1 left empty, A 2 and A 4 scored.
    const SheetSeen seen = scoreWithSheet(
        window, recorder, {{"15", "18", "18", "20"}, {}, {"16", "16", "17", "17"}, {"20", "20", "20", "20"}},
        messages::Answer::Yes);
    // Rows of a table sheet come ordered by variety, vintage and mark, which puts B 1 (Müller
    // Thurgau) first.
    QCOMPARE(seen.caption, QStringLiteral("Bodovací tabulka stolu: 1"));
    QCOMPARE(seen.headings, (QStringList{"Vzorek", "Odrůda - poznámka [ročník]", "Body", "Body 1", "Body 2",
                                         "Body 3", "Body 4"}));
    QCOMPARE(seen.rows,
             (QStringList{"B 1|Müller Thurgau|0,00", "A 1|Ryzlink rýnský|0,00",
                          "A 2|Ryzlink rýnský - pozdní sběr [2024]|0,00", "A 4|Ryzlink rýnský [2024]|0,00"}));
    // B 1: 15, 18, 18, 20 loses 15 and 20, giving 18. A 2: 16, 16, 17, 17 loses one 16 and one 17,
    // giving 16.5. A 1 was left empty and stays 0. A 3 sits on table 2 and keeps 17.5.
    const QMap<QString, double> points = storedPoints();
    QCOMPARE(points.value("B 1"), 18.0);
    QCOMPARE(points.value("A 1"), 0.0);
    QCOMPARE(points.value("A 2"), 16.5);
    QCOMPARE(points.value("A 4"), 20.0);
    QCOMPARE(points.value("A 3"), 17.5);
    QCOMPARE(recorder.texts(), QStringList{"Dotaz|Uložit změny do databáze?"});
}

void TestObodovani::threeJudgesNeverLeaveOutExtremes() {
    MessageRecorder recorder;
    TFObodovani window(nullptr, arguments());
    QVERIFY(window.start());
    window.show();
    window.findChild<QComboBox*>("CBStul")->setCurrentIndex(2);
    window.findChild<QScrollBar*>("SBClovek")->setValue(5);
    window.findChild<QRadioButton*>("RBVazPrumer")->setChecked(true);
    // Dropping to 3 judges hides the extremes option, so the plain average applies even though it
    // was chosen at 5.
    window.findChild<QScrollBar*>("SBClovek")->setValue(3);
    const SheetSeen seen = scoreWithSheet(window, recorder, {{"15", "18", "20"}}, messages::Answer::Yes);
    QCOMPARE(seen.rows, QStringList{"A 3|Ryzlink rýnský|17,50"});
    // (15 + 18 + 20) / 3 = 17.666…, stored rounded to two places as 17.67.
    QCOMPARE(storedPoints().value("A 3"), 17.67);
}

void TestObodovani::varietySheetClosedWithoutSaving() {
    MessageRecorder recorder;
    TFObodovani window(nullptr, arguments());
    QVERIFY(window.start());
    window.show();
    // Tab 1 picks samples by variety instead of by table.
    window.findChild<QTabWidget*>("PCVyber")->setCurrentIndex(1);
    window.findChild<QComboBox*>("CBOdruda")->setCurrentIndex(2);
    const SheetSeen seen = scoreWithSheet(window, recorder, {{"19"}, {"18"}}, messages::Answer::No);
    QCOMPARE(seen.caption, QStringLiteral("Bodovací tabulka odrůdy: RR - Ryzlink rýnský"));
    QCOMPARE(seen.headings, (QStringList{"Vzorek", "Odrůda - poznámka [ročník]", "Body", "Body 1"}));
    // The variety sheet lists every RR sample whatever its table, here in mark order A 1 to A 4,
    // and shows A 3's existing 17,50.
    QCOMPARE(seen.rows,
             (QStringList{"A 1|Ryzlink rýnský|0,00", "A 2|Ryzlink rýnský - pozdní sběr [2024]|0,00",
                          "A 3|Ryzlink rýnský|17,50", "A 4|Ryzlink rýnský [2024]|0,00"}));
    // Answering No leaves both results as they were before the sheet opened.
    QCOMPARE(storedPoints().value("A 1"), 0.0);
    QCOMPARE(storedPoints().value("A 3"), 17.5);
}

void TestObodovani::failedSaveWritesNothing() {
    QFETCH_GLOBAL(QString, backend);
    if (backend == QLatin1String("server"))
        QSKIP("the refusing trigger is SQLite's");
    // The last row of the sheet cannot be written.
    QVERIFY(ExhibitionBuilder(dir).exec("Vzorek.db",
                                        "CREATE TRIGGER refuse BEFORE UPDATE ON Vzorek WHEN NEW.Pismeno "
                                        "= 'A' AND NEW.Cislo = 4 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    MessageRecorder recorder;
    TFObodovani window(nullptr, arguments());
    QVERIFY(window.start());
    window.show();
    window.findChild<QComboBox*>("CBStul")->setCurrentIndex(1);
    window.findChild<QScrollBar*>("SBClovek")->setValue(1);
    scoreWithSheet(window, recorder, {{"18"}, {"17"}, {"16"}, {"15"}}, messages::Answer::Yes);
    QCOMPARE(recorder.texts(),
             (QStringList{"Dotaz|Uložit změny do databáze?",
                          "Chyba|Body se nepodařilo uložit do databáze ! Žádný výsledek nebyl zapsán."}));
    // B 1 and A 1 come earlier on the sheet than the refused A 4, yet they stay 0. The whole save
    // is undone when any row fails.
    const QMap<QString, double> points = storedPoints();
    QCOMPARE(points.value("B 1"), 0.0);
    QCOMPARE(points.value("A 1"), 0.0);
    QCOMPARE(keptPoints(), QStringList()); // one transaction with the results
}

void TestObodovani::sheetOrderIsCzechWithMissingValuesWhereSqlPutsThem() {
    ExhibitionBuilder build(dir);
    // Letter "ch" tests Czech collation, where ch sorts after H.
    QVERIFY(build.sample({7, 7, "RR", 2025, "ch", 1, 1, 1, 0, false, QString()}));
    QVERIFY(build.sample({8, 8, "RR", 2025, "H", 1, 1, 1, 0, false, QString()}));
    QVERIFY(build.sample({9, 9, "RR", 2025, "Č", 1, 1, 1, 0, false, QString()}));
    // A sample without a variety comes first, one without a vintage last of its variety.
    QVERIFY(build.exec("Vzorek.db", "UPDATE Vzorek SET Kod_Vina = NULL WHERE Kod = 9"));
    QVERIFY(build.exec("Vzorek.db", "UPDATE Vzorek SET Rocnik = NULL WHERE Kod = 6"));
    MessageRecorder recorder;
    ScoringTables tables;
    QVERIFY(tables.open(dir));
    QStringList marks;
    for (const SheetRow& row : tables.rowsForTable(1, wineYear))
        marks.append(row.mark());
    // Č 1 has no variety and comes first, then B 1 (Müller Thurgau). The Ryzlink rows follow with
    // vintage 2025 in Czech letter order (A, H, ch), then A 2 (2024), then A 4, whose vintage is
    // NULL.
    QCOMPARE(marks, (QStringList{"Č 1", "B 1", "A 1", "H 1", "ch 1", "A 2", "A 4"}));
}

void TestObodovani::emptySampleTable() {
    QVERIFY(ExhibitionBuilder(dir).clear("Vzorek.db"));
    MessageRecorder recorder;
    const QByteArray exhibition = dir.toUtf8();
    // Calls the plain entry point with C strings. The emptied sample table must stop it with
    // OBODOV-1 before any window shows.
    DLLObodovani(nullptr, "Kvasník™ v3", "Kordamex®", exhibition.constData(), "", wineYear, 20);
    QCOMPARE(recorder.texts(), QStringList{"Chyba OBODOV-1|Databáze vzorků je prázdná !"});
    // The end count stays 0 here, while missingTable expects 1 after a failed start.
    QCOMPARE(recorder.endCount(), 0);
}

void TestObodovani::missingTable_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("caption");
    // Each removed table file gives its own error number with the same path message.
    QTest::newRow("varieties") << "Vino.db"
                               << "Chyba OBODOV-5";
    QTest::newRow("samples") << "Vzorek.db"
                             << "Chyba OBODOV-3";
}

void TestObodovani::missingTable() {
    QFETCH(QString, file);
    QFETCH(QString, caption);
    QVERIFY(TableFile::remove(dir, file));
    MessageRecorder recorder;
    TFObodovani window(nullptr, arguments());
    QVERIFY(!window.start());
    QCOMPARE(recorder.texts(),
             QStringList{caption + "|Cesta k databázím je nesprávná ! Inicializační soubor je "
                                   "možná porušen nebo neexistuje !"});
    QCOMPARE(recorder.endCount(), 1);
}

// Table 1 shows B 1 (Kod 3), A 1 (Kod 1), A 2 (Kod 2), A 4 (Kod 6).
// More samples than one statement carries, saved twice: every result and
// every judge's points once, the second save in place of the first.
void TestObodovani::aSheetOfManySamplesIsSavedWhole() {
    // Samples D 1 to D 230 go on table 3 with codes 101 to 330. The table is saved twice through
    // ScoringTables, with no window.
    constexpr int samples = 230;
    ExhibitionBuilder build(dir);
    for (int i = 1; i <= samples; ++i)
        QVERIFY(build.sample({100 + i, 1, "RR", 2025, "D", i, 1, 3, 0, false, QString()}));
    ScoringTables tables;
    QVERIFY(tables.open(dir));
    for (int round = 1; round <= 2; ++round) {
        QList<SheetRow> rows = tables.rowsForTable(3, wineYear);
        QCOMPARE(rows.size(), samples);
        QStringList expectedPoints;
        for (SheetRow& row : rows) {
            // For number 5 in round 2, the result is 10 + 5 + 0.5 = 15.5 and the judges give 15.5
            // and 17.5.
            row.points = 10 + row.number % 8 + round / 4.0;
            row.judges = {row.points, row.points + round};
            row.leftOut = {false, false};
            // Every third sample keeps the points it had.
            row.writePoints = round == 1 || row.number % 3 != 0;
        }
        // Every row's result is compared below, including rows with writePoints false, so
        // writePoints governs only the judges' points kept in Hodnoceni.
        QVERIFY(tables.saveResults(rows, QStringLiteral("stanice"), QDateTime::currentDateTime()));
        const QMap<QString, double> stored = storedPoints();
        for (const SheetRow& row : rows)
            QCOMPARE(stored.value(row.mark()), row.points);
        for (int number = 1; number <= samples; ++number) {
            // In round 2 every third sample keeps its round-1 judges' points. For number 6 these
            // are 16.25 and 17.25, while its result becomes 16.5.
            const int savedIn = round == 2 && number % 3 != 0 ? 2 : 1;
            const double points = 10 + number % 8 + savedIn / 4.0;
            expectedPoints << QStringLiteral("%1|1|%2").arg(100 + number).arg(points)
                           << QStringLiteral("%1|2|%2").arg(100 + number).arg(points + savedIn);
        }
        QCOMPARE(keptPoints(QStringLiteral("Kod_Vzorku, Bodovac, Body")), expectedPoints);
    }
}

void TestObodovani::judgesPointsKeptWithTheResult() {
    QVERIFY(!TableFile::exists(dir, "Hodnoceni.db")); // an exhibition from before
    MessageRecorder recorder;
    std::unique_ptr<TFObodovani> window(openTable(recorder, 1, 3));
    // Starting the window creates Hodnoceni.db when the exhibition lacks it.
    QVERIFY(TableFile::exists(dir, "Hodnoceni.db"));
    scoreWithSheet(*window, recorder, {{"17", "18", "18"}, {"16", "16", "17"}}, messages::Answer::Yes);
    // Rows read code|table|judge|points|left out|rule. Kod 1 is A 1 with 16, 16, 17, and Kod 3 is
    // B 1 with 17, 18, 18.
    QCOMPARE(keptPoints(), (QStringList{"1|1|1|16|0|1", "1|1|2|16|0|1", "1|1|3|17|0|1", "3|1|1|17|0|1",
                                        "3|1|2|18|0|1", "3|1|3|18|0|1"}));
    const QStringList stations = keptPoints("Stanice");
    QCOMPARE(QSet<QString>(stations.begin(), stations.end()), QSet<QString>{QSysInfo::machineHostName()});
    // (17 + 18 + 18) / 3 = 17.67.
    QCOMPARE(storedPoints().value("B 1"), 17.67);

    // Opened again, the sheet shows the kept points; a correction of one cell
    // rewrites that sample alone.
    QVERIFY(ExhibitionBuilder(dir).exec("Hodnoceni.db", "UPDATE Hodnoceni SET Kdy = 'earlier'"));
    const SheetSeen seen = scoreWithSheet(*window, recorder, {{"17", "18", "17"}}, messages::Answer::Yes);
    // The kept points come back into the judges' cells. A 2 and A 4 have none and stay empty.
    QCOMPARE(seen.judges, (QStringList{"17|18|18", "16|16|17", "||", "||"}));
    // B 1 becomes (17 + 18 + 17) / 3 = 17.33, and A 1 is recomputed from its kept 16, 16, 17 as
    // 16.33.
    QCOMPARE(storedPoints().value("B 1"), 17.33);
    QCOMPARE(storedPoints().value("A 1"), 16.33);
    // Only B 1's rows (Kod 3) lose the earlier mark, because A 1's kept points were rewritten
    // unchanged or not at all.
    QCOMPARE(keptPoints("Kod_Vzorku, Bodovac, Body, CASE WHEN Kdy = 'earlier' THEN 1 ELSE 0 END"),
             (QStringList{"1|1|16|1", "1|2|16|1", "1|3|17|1", "3|1|17|0", "3|2|18|0", "3|3|17|0"}));

    // Fewer judges than were kept: the sheet starts empty, as it always did.
    window->findChild<QScrollBar*>("SBClovek")->setValue(2);
    // With 2 judges against 3 kept, no kept points are loaded and every cell starts empty.
    QCOMPARE(scoreWithSheet(*window, recorder, {}, messages::Answer::No).judges,
             (QStringList{"|", "|", "|", "|"}));
}

void TestObodovani::blindCheckOfATable() {
    MessageRecorder recorder;
    std::unique_ptr<TFObodovani> window(openTable(recorder, 1, 3));
    scoreWithSheet(*window, recorder, {{"17", "18", "18"}}, messages::Answer::Yes);
    // The check mode hides the kept points so the table can be scored again blind.
    window->findChild<QCheckBox*>("CBKontrola")->setChecked(true);
    recorder.clear();
    const SheetSeen seen = scoreWithSheet(*window, recorder, {{"17", "18", "18"}}, messages::Answer::Yes);
    QCOMPARE(seen.caption, QStringLiteral("Bodovací tabulka stolu: 1 (kontrolní zadání)"));
    // B 1 has three kept points, yet its cells open empty.
    QCOMPARE(seen.judges.value(0), QStringLiteral("||"));
    QCOMPARE(recorder.texts(), QStringList{"Dotaz|Uložit změny do databáze?"});
    const QStringList checked = keptPoints("CASE WHEN Overeno <> '' THEN 1 ELSE 0 END");
    // Only B 1 was scored, so its three kept rows are the ones marked as checked.
    QCOMPARE(checked, (QStringList{"1", "1", "1"}));
}

void TestObodovani::exhibitionRuleCombinesAndIsKept() {
    // The exhibition's own combination setting overrides the choice in the window.
    IniFile(paths::settingsFile(dir)).writeSection("Judging", {{"Combination", "2"}});
    MessageRecorder recorder;
    std::unique_ptr<TFObodovani> window(openTable(recorder, 1, 4));
    // The window hides its own choice and names the exhibition rule instead.
    QVERIFY(!window->findChild<QRadioButton*>("RBVazPrumer")->isVisible());
    QCOMPARE(window->findChild<QLabel*>("LPravidlo")->text(),
             QStringLiteral("průměr bez odlehlých hodnot (podle nastavení výstavy)"));
    scoreWithSheet(*window, recorder, {{"17", "17", "18", "12"}}, messages::Answer::Yes);
    // From 17, 17, 18, 12 only the outlying 12 is left out, not the high 18, so (17 + 17 + 18) / 3
    // = 17.33.
    QCOMPARE(storedPoints().value("B 1"), 17.33);
    QCOMPARE(keptPoints("Bodovac, Vynechano, Pravidlo"), (QStringList{"1|0|4", "2|0|4", "3|0|4", "4|1|4"}));
}

void TestObodovani::judgeConsistencyListing() {
    MessageRecorder recorder;
    std::unique_ptr<TFObodovani> window(openTable(recorder, 1, 3));
    // With no judges' points kept yet, the listing only reports that and writes nothing.
    window->findChild<QPushButton*>("BShoda")->click();
    QCOMPARE(recorder.texts(),
             QStringList{"Informace|Body jednotlivých bodovačů zatím nejsou uloženy u žádného vzorku."});
    // B 1: 16,33 from 15, 17, 17; A 1: 15,33 from 14, 16, 16; A 2: 17,67 from
    // 16, 18, 19. Judge 1 lies 1,33, 1,33 and 1,67 below: -1,44 on average,
    // spread 0,16; every judge ranks the three samples as the table does.
    scoreWithSheet(*window, recorder, {{"15", "17", "17"}, {"14", "16", "16"}, {"16", "18", "19"}},
                   messages::Answer::Yes);
    recorder.clear();
    // The file option sends the listing to Bodovaci.Sta in the texts folder instead of a window.
    window->findChild<QRadioButton*>("RBSoubor")->click();
    window->findChild<QPushButton*>("BShoda")->click();
    const QString texts = paths::textsDir(dir);
    QCOMPARE(recorder.texts(), QStringList{"Informace|Uloženo v souboru " + texts + "Bodovaci.Sta"});
    QFile file(texts + "Bodovaci.Sta");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is stored in the application's code page with CRLF line ends, so it is decoded and
    // split on "\r\n".
    const QStringList lines = codepage::decode(file.readAll()).split("\r\n");
    QCOMPARE(lines.mid(2, 4),
             (QStringList{"\tShoda bodovačů se stolem", "", "\tBodovači, kteří se od svého stolu odlišují:",
                          "\tStůl 1, bodovač 1: průměrná odchylka -1,44, shoda v pořadí 1,00"}));
    // The spread is the population deviation over 3 samples. For judge 3, the deviations 0.67,
    // 0.67 and 1.33 have a mean of +0.89 and a spread of 0.31.
    QCOMPARE(lines.mid(9, 3),
             (QStringList{"\t1\t1\t3\t-1,44\t0,16\t0\t1,00", "\t1\t2\t3\t+0,56\t0,16\t0\t1,00",
                          "\t1\t3\t3\t+0,89\t0,31\t0\t1,00"}));
}

// Creates the QApplication that the widgets and modal sheets need, then runs the test slots.
QTEST_MAIN(TestObodovani)
#include "tst_obodovani.moc"
