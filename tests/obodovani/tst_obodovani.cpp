#include "entries.h"
#include "exhibitionbuilder.h"
#include "messagerecorder.h"
#include "paths.h"
#include "scoringtables.h"
#include "tablefile.h"
#include "testinstallation.h"
#include "tfformular.h"
#include "tfobodovani.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

constexpr int wineYear = 2025;

// What a score sheet showed, and the points typed into it before it closed.
struct SheetSeen {
    QString caption;
    QStringList headings;
    QStringList rows; // "mark|description|result"
};

// Opens the sheet with "&Oboduj", records it, types each row's points, computes
// and closes it with the given answer.
SheetSeen scoreWithSheet(TFObodovani& window, MessageRecorder& recorder, const QList<QStringList>& points,
                         messages::Answer answer) {
    SheetSeen seen;
    QTimer::singleShot(0, [&] {
        auto* sheet = qobject_cast<TFFormular*>(QApplication::activeModalWidget());
        if (!sheet)
            return;
        auto* grid = sheet->findChild<QTableWidget*>(QStringLiteral("SGForm"));
        seen.caption = sheet->windowTitle();
        for (int column = 0; column < grid->columnCount(); ++column)
            seen.headings.append(grid->horizontalHeaderItem(column)->text());
        for (int row = 0; row < grid->rowCount(); ++row)
            seen.rows.append(QStringList{grid->item(row, 0)->text(), grid->item(row, 1)->text(),
                                         grid->item(row, 2)->text()}
                                 .join(QLatin1Char('|')));
        for (int row = 0; row < points.size(); ++row) {
            for (int judge = 0; judge < points.at(row).size(); ++judge)
                grid->item(row, 3 + judge)->setText(points.at(row).at(judge));
        }
        sheet->MIPrepocitejClick();
        recorder.answer(answer);
        sheet->close();
    });
    window.findChild<QPushButton*>(QStringLiteral("BOboduj"))->click();
    return seen;
}

} // namespace

class TestObodovani : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listsAndCounts();
    void anEmptyTableIsTableZero();
    void judgesControls_data();
    void judgesControls();
    void tableSheetSavesEveryRow();
    void threeJudgesNeverLeaveOutExtremes();
    void varietySheetClosedWithoutSaving();
    void failedSaveWritesNothing();
    void emptySampleTable();
    void missingTable_data();
    void missingTable();

private:
    QMap<QString, double> storedPoints();
    TFObodovani::Arguments arguments() const {
        return {"Kvasník™ v3", "Kordamex®", dir, paths::textsDir(dir), wineYear, 20};
    }

    std::unique_ptr<TestInstallation> installation;
    QString dir;
};

void TestObodovani::init() {
    installation = std::make_unique<TestInstallation>();
    QVERIFY(installation->isValid());
    dir = installation->createExhibition(wineYear + 1);
    ExhibitionBuilder build(dir);
    QVERIFY(build.clear("Vino.db"));
    QVERIFY(build.variety("RR", "Ryzlink rýnský", "A", "B", "RR"));
    QVERIFY(build.variety("MT", "Müller Thurgau", "B", "B", "MT"));
    QVERIFY(build.variety("FR", "Frankovka", "C", "Č", "FR"));
    const auto sample = [&](int kod, const char* variety, int vintage, const char* letter, int number,
                            int table, double points = 0, const char* note = "") {
        return build.sample(
            {kod, kod, variety, vintage, letter, number, 1, table, points, false, QString::fromUtf8(note)});
    };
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

QMap<QString, double> TestObodovani::storedPoints() {
    TableFile samples(dir, "Vzorek.db");
    QSqlQuery query = samples.prepare("SELECT Pismeno || ' ' || Cislo, Body FROM Vzorek");
    query.exec();
    QMap<QString, double> points;
    while (query.next())
        points.insert(query.value(0).toString(), query.value(1).toDouble());
    return points;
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
    QCOMPARE(items, (QStringList{"0", "1", "2"}));
    QCOMPARE(tables->currentText(), QStringLiteral("0"));

    auto* varieties = window.findChild<QComboBox*>("CBOdruda");
    items.clear();
    for (int i = 0; i < varieties->count(); ++i)
        items.append(varieties->itemText(i));
    QCOMPARE(items, (QStringList{"FR - Frankovka", "MT - Müller Thurgau", "RR - Ryzlink rýnský"}));
    QCOMPARE(window.findChild<QTabWidget*>("PCVyber")->currentWidget()->objectName(),
             QStringLiteral("TSStoly"));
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
    QCOMPARE(marks, (QStringList{"C 1", "B 1"}));
}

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
    window.findChild<QRadioButton*>("RBVazPrumer")->setChecked(true);
    // B 1 scored, A 1 left empty, A 2 and A 4 scored.
    const SheetSeen seen = scoreWithSheet(
        window, recorder, {{"15", "18", "18", "20"}, {}, {"16", "16", "17", "17"}, {"20", "20", "20", "20"}},
        messages::Answer::Yes);
    QCOMPARE(seen.caption, QStringLiteral("Bodovací tabulka stolu: 1"));
    QCOMPARE(seen.headings, (QStringList{"Vzorek", "Odrůda - poznámka [ročník]", "Body", "Body 1", "Body 2",
                                         "Body 3", "Body 4"}));
    QCOMPARE(seen.rows,
             (QStringList{"B 1|Müller Thurgau|0,00", "A 1|Ryzlink rýnský|0,00",
                          "A 2|Ryzlink rýnský - pozdní sběr [2024]|0,00", "A 4|Ryzlink rýnský [2024]|0,00"}));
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
    window.findChild<QScrollBar*>("SBClovek")->setValue(3);
    const SheetSeen seen = scoreWithSheet(window, recorder, {{"15", "18", "20"}}, messages::Answer::Yes);
    QCOMPARE(seen.rows, QStringList{"A 3|Ryzlink rýnský|17,50"});
    QCOMPARE(storedPoints().value("A 3"), 17.67);
}

void TestObodovani::varietySheetClosedWithoutSaving() {
    MessageRecorder recorder;
    TFObodovani window(nullptr, arguments());
    QVERIFY(window.start());
    window.show();
    window.findChild<QTabWidget*>("PCVyber")->setCurrentIndex(1);
    window.findChild<QComboBox*>("CBOdruda")->setCurrentIndex(2);
    const SheetSeen seen = scoreWithSheet(window, recorder, {{"19"}, {"18"}}, messages::Answer::No);
    QCOMPARE(seen.caption, QStringLiteral("Bodovací tabulka odrůdy: RR - Ryzlink rýnský"));
    QCOMPARE(seen.headings, (QStringList{"Vzorek", "Odrůda - poznámka [ročník]", "Body", "Body 1"}));
    QCOMPARE(seen.rows,
             (QStringList{"A 1|Ryzlink rýnský|0,00", "A 2|Ryzlink rýnský - pozdní sběr [2024]|0,00",
                          "A 3|Ryzlink rýnský|17,50", "A 4|Ryzlink rýnský [2024]|0,00"}));
    QCOMPARE(storedPoints().value("A 1"), 0.0);
    QCOMPARE(storedPoints().value("A 3"), 17.5);
}

void TestObodovani::failedSaveWritesNothing() {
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
    const QMap<QString, double> points = storedPoints();
    QCOMPARE(points.value("B 1"), 0.0);
    QCOMPARE(points.value("A 1"), 0.0);
}

void TestObodovani::emptySampleTable() {
    QVERIFY(ExhibitionBuilder(dir).clear("Vzorek.db"));
    MessageRecorder recorder;
    const QByteArray exhibition = dir.toUtf8();
    DLLObodovani(nullptr, "Kvasník™ v3", "Kordamex®", exhibition.constData(), "", wineYear, 20);
    QCOMPARE(recorder.texts(), QStringList{"Chyba OBODOV-1|Databáze vzorků je prázdná !"});
    QCOMPARE(recorder.endCount(), 0);
}

void TestObodovani::missingTable_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("caption");
    QTest::newRow("varieties") << "Vino.db"
                               << "Chyba OBODOV-5";
    QTest::newRow("samples") << "Vzorek.db"
                             << "Chyba OBODOV-3";
}

void TestObodovani::missingTable() {
    QFETCH(QString, file);
    QFETCH(QString, caption);
    QVERIFY(QDir(dir).remove(file));
    MessageRecorder recorder;
    TFObodovani window(nullptr, arguments());
    QVERIFY(!window.start());
    QCOMPARE(recorder.texts(),
             QStringList{caption + "|Cesta k databázím je nesprávná ! Inicializační soubor je "
                                   "možná porušen nebo neexistuje !"});
    QCOMPARE(recorder.endCount(), 1);
}

QTEST_MAIN(TestObodovani)
#include "tst_obodovani.moc"
