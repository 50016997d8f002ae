/*
 * Tests the general statistics window TFStatVseob over a thirteen-sample exhibition: its figures,
 * memos and supplier box, the collections it stores in Body.db, and the file and HTML reports
 * behind its print buttons. build fills the tables and open constructs and starts the window.
 * start runs the computation and shows its warnings through the MessageRecorder before returning.
 * Reports go to a .Sta file after printToFile selects the file destination. With the printer
 * destination they become HTML pages handed to the viewer opener, which the tests replace. The C
 * entry DLLStatovac and removed tables cover the failure paths.
 */
#include "entries.h"
#include "exhibitionbuilder.h"
#include "messagerecorder.h"
#include "paths.h"
#include "reportlines.h"
#include "testinstallation.h"
#include "tfstatvseob.h"
#include "tfstav.h"
#include "viewer.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using messages::Answer;

namespace {

// Wine year handed to the window; samples of vintage 2025 count as young and every earlier vintage
// as older.
constexpr int wineYear = 2025;
const QString programLine = QStringLiteral("Tisk z programu Kvasník™ v3 <> Kordamex®");
// Warning shown at start with every fixture here; threeTie follows when two suppliers share the
// best average of three.
const QString fewSamples =
    QStringLiteral("Upozornění|Počet vzorků je nízký. Je možné, že nebude nalezena dostatečně "
                   "velká kolekce vzorků.");
const QString threeTie =
    QStringLiteral("Upozornění|Pozor:\r - více dodavetelů s nejlepší kolekcí tří vzorků! (2)");

// Samples of the fixture: code, supplier, variety, vintage, letter, number, points, type, note.
struct Row {
    int kod;
    int supplier;
    const char* variety;
    int vintage;
    const char* letter;
    int number;
    double points;
    const char* type;
    // Empty by default, which leaves the sample's note blank.
    const char* note = "";
};

// Novák has five samples, Svoboda and Dvořák three each (Dvořák ties Novák's
// best three), Malý two. Two white wines share the oldest vintage.
const QList<Row> fixture{
    {1, 1, "RR", 2025, "A", 1, 18.5, "B"}, {2, 1, "RR", 2025, "A", 2, 18.5, "B", "pozdní sběr"},
    {3, 1, "RR", 2025, "A", 3, 17, "B"},   {4, 1, "FR", 2019, "C", 1, 19, "Č"},
    {5, 1, "VZ", 2025, "A", 4, 16, "B"},   {6, 2, "RR", 2019, "A", 5, 18.99, "B"},
    {7, 2, "VZ", 2019, "A", 6, 15, "B"},   {8, 2, "FR", 2024, "C", 2, 17, "Č"},
    {9, 3, "VZ", 2025, "A", 7, 19.5, "B"}, {10, 3, "FR", 2025, "C", 3, 18.5, "Č"},
    {11, 3, "RR", 2024, "A", 8, 18, "B"},  {12, 4, "RR", 2025, "A", 9, 0, "B"},
    {13, 4, "FR", 2020, "C", 4, 14, "Č"},
};

// The first nine lines of every page, with the report's title.
QStringList pageHead(const QString& title) {
    return {"<html>",
            "<head>",
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">",
            "<title>Tiskovy vystup</title>",
            "<link rel=\"stylesheet\" href=\"Print.css\" type=\"text/css\">",
            "</head>",
            "<body>",
            "<h3>" + programLine + "</h3>",
            "<h4>" + title + "</h4>"};
}

// An empty memo gives no lines rather than the single empty string that split would return.
QStringList memoLines(const QPlainTextEdit* memo) {
    return memo->toPlainText().isEmpty() ? QStringList() : memo->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

class TestStatovac : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void unscoredExhibitionOpensSmall();
    void scoredExhibitionFigures();
    void varietyMemos();
    void supplierBox();
    void tieWithoutFiveCollections();
    void collectionsTable();
    void fivePointScaleHidesThreshold();
    void generalInformationFile();
    void generalInformationPage();
    void thresholdFile();
    void thresholdPage();
    void bestWinesFile();
    void emptySampleTable();
    void missingTable_data();
    void missingTable();

private:
    void build(bool scored);
    std::unique_ptr<TFStatVseob> open(int scale = 20);
    void printToFile(TFStatVseob& window, const char* button);
    // Saved files are looked up in the texts directory through paths::resolve.
    QByteArray textFile(const QString& name) const { return testfiles::read(paths::resolve(texts, name)); }

    // Per-test installation with its exhibition and texts directories; init recreates them and
    // cleanup deletes the installation.
    std::unique_ptr<TestInstallation> installation;
    QString dir;
    QString texts;
};

void TestStatovac::init() {
    installation = std::make_unique<TestInstallation>();
    QVERIFY(installation->isValid());
    // The exhibition is created for the year after wineYear.
    dir = installation->createExhibition(wineYear + 1);
    texts = paths::textsDir(dir);
}

void TestStatovac::cleanup() {
    installation.reset();
}

// Varieties are replaced and four suppliers added; a fifth variety is only registered. With scored
// false every sample gets 0 points.
void TestStatovac::build(bool scored) {
    ExhibitionBuilder builder(dir);
    QVERIFY(builder.clear("Vino.db"));
    QVERIFY(builder.variety("RR", "Ryzlink rýnský", "A", "B", "RR"));
    QVERIFY(builder.variety("VZ", "Veltlínské zelené", "A", "B", "VZ"));
    QVERIFY(builder.variety("FR", "Frankovka", "C", "Č", "FR"));
    QVERIFY(builder.variety("MO", "Modrý Portugal", "D", "Č", "MO")); // no samples
    QVERIFY(builder.supplier(1, "Novák", "Jan", "Hlavní 1", "Mikulov"));
    QVERIFY(builder.supplier(2, "Svoboda", "Petr", "Dolní 2", "Valtice"));
    QVERIFY(builder.supplier(3, "Dvořák", "Karel", "Polní 3", "Lednice"));
    QVERIFY(builder.supplier(4, "Malý", "Ivo", "Krátká 4", "Pavlov"));
    for (const Row& row : fixture) {
        QVERIFY(builder.sample({row.kod, row.supplier, row.variety, row.vintage, row.letter, row.number, 1, 1,
                                scored ? row.points : 0, false, QString::fromUtf8(row.note),
                                QString::fromUtf8(row.type)}));
    }
}

// Returns null when start fails, which is how the missing-table tests see a window that never
// opened; otherwise the window is shown.
std::unique_ptr<TFStatVseob> TestStatovac::open(int scale) {
    auto window = std::make_unique<TFStatVseob>(
        nullptr, TFStatVseob::Arguments{"Kvasník™ v3", "Kordamex®", dir, texts, "BČSŠ", wineYear, scale});
    if (!window->start())
        return nullptr;
    window->show();
    return window;
}

// The file destination must be chosen first, because the window opens with the printer selected.
void TestStatovac::printToFile(TFStatVseob& window, const char* button) {
    window.findChild<QRadioButton*>("RBSoubor")->click();
    window.findChild<QPushButton*>(button)->click();
}

// Unscored, the window keeps its small 557 by 310 size with the scoring groups and buttons hidden.
// 13 samples over 4 suppliers give 3,25, and no variety is counted.
void TestStatovac::unscoredExhibitionOpensSmall() {
    build(false);
    MessageRecorder recorder;
    const auto window = open();
    QVERIFY(window);
    QCOMPARE(recorder.texts(), QStringList{fewSamples});
    QCOMPARE(window->height(), 310);
    QCOMPARE(window->width(), 557);
    for (const char* hidden : {"GB4", "GB5", "GB6"})
        QVERIFY(window->findChild<QGroupBox*>(hidden)->isHidden());
    QVERIFY(window->findChild<QPushButton*>("BNad19")->isHidden());
    QVERIFY(window->findChild<QPushButton*>("BNejVina")->isHidden());
    QCOMPARE(window->findChild<QLabel*>("LVystavovatelu")->text(), QStringLiteral("4"));
    QCOMPARE(window->findChild<QLabel*>("LVin")->text(), QStringLiteral("13"));
    QCOMPARE(window->findChild<QLabel*>("LOdrud")->text(), QStringLiteral("0"));
    QCOMPARE(window->findChild<QLabel*>("LVinNaVystavovatele")->text(), QStringLiteral("3,25"));
    // Unscored, the oldest wines are found in the order of the suppliers.
    QCOMPARE(memoLines(window->findChild<QPlainTextEdit*>("MemoNejB")),
             (QStringList{"Svoboda, Petr, Dolní 2, Valtice:", "\tA 5 - Ryzlink rýnský 2019  - 0 bodů",
                          "Svoboda, Petr, Dolní 2, Valtice:", "\tA 6 - Veltlínské zelené 2019  - 0 bodů"}));
}

// Scored, the best-three averages of supplier 1 (19, 18,5, 18,5) and supplier 3 (19,5, 18,5, 18)
// both come to 56/3, which produces the tie warning after the few-samples one.
void TestStatovac::scoredExhibitionFigures() {
    build(true);
    MessageRecorder recorder;
    // No progress window stands over the messages of the computation.
    int progressUnderMessages = 0;
    // Called for each message as it is shown; every visible TFStav top-level window at that moment
    // adds one.
    recorder.observe([&](const messages::Message&) {
        for (QWidget* widget : QApplication::topLevelWidgets())
            progressUnderMessages += qobject_cast<TFStav*>(widget) && widget->isVisible();
    });
    const auto window = open();
    QVERIFY(window);
    QCOMPARE(recorder.texts(), (QStringList{fewSamples, threeTie}));
    QCOMPARE(progressUnderMessages, 0);
    // At least its drawn size; more where the memos need it at the font in use.
    QVERIFY(window->height() >= 600);
    QVERIFY(!window->findChild<QGroupBox*>("GB4")->isHidden());
    QCOMPARE(window->findChild<QLabel*>("LOdrud")->text(), QStringLiteral("3"));
    QCOMPARE(window->findChild<QPushButton*>("BNad19")->text(),
             QStringLiteral("Tisk vín s &obodováním > 19 bodů"));
    // Both whites of the oldest vintage, in the order of their scores.
    QCOMPARE(memoLines(window->findChild<QPlainTextEdit*>("MemoNejB")),
             (QStringList{"Svoboda, Petr, Dolní 2, Valtice:", "\tA 6 - Veltlínské zelené 2019  - 15 bodů",
                          "Svoboda, Petr, Dolní 2, Valtice:", "\tA 5 - Ryzlink rýnský 2019  - 18,99 bodů"}));
    // The oldest red is the single 2019 Frankovka, code 4.
    QCOMPARE(memoLines(window->findChild<QPlainTextEdit*>("MemoNejC")),
             (QStringList{"Novák, Jan, Hlavní 1, Mikulov:", "\tC 1 - Frankovka 2019  - 19 bodů"}));
    QCOMPARE(window->findChild<QRadioButton*>("RBTiskarna")->isChecked(), true);
}

void TestStatovac::varietyMemos() {
    build(true);
    MessageRecorder recorder;
    const auto window = open();
    QVERIFY(window);
    // The box holds only the three varieties that have samples and opens on the first in
    // alphabetical order.
    auto* varieties = window->findChild<QComboBox*>("CBOdruda");
    QCOMPARE(varieties->count(), 3);
    QCOMPARE(varieties->currentText(), QStringLiteral("Frankovka"));
    varieties->setCurrentIndex(1);
    QCOMPARE(varieties->currentText(), QStringLiteral("Ryzlink rýnský"));
    // The two young samples sharing the best score, not the third; another
    // variety of letter A scored higher among the young.
    QCOMPARE(
        memoLines(window->findChild<QPlainTextEdit*>("MemoNejMl")),
        (QStringList{"Novák, Jan, Hlavní 1, Mikulov:", "\tA 2 - Ryzlink rýnský 2025 pozdní sběr - 18,5 bodů",
                     "Novák, Jan, Hlavní 1, Mikulov:", "\tA 1 - Ryzlink rýnský 2025  - 18,5 bodů",
                     "Jiná odrůda je nejlepší ve skupině"}));
    // The older wines include vintage 2024, but code 6 (2019, 18,99) beats code 11 (2024, 18).
    QCOMPARE(memoLines(window->findChild<QPlainTextEdit*>("MemoNejSt")),
             (QStringList{"Svoboda, Petr, Dolní 2, Valtice:", "\tA 5 - Ryzlink rýnský 2019  - 18,99 bodů"}));
}

// The three radio buttons switch the box between the best average of five, the best average of
// three and the largest sample count. Supplier 1 holds all three: (19 + 18,5 + 18,5 + 17 + 16) / 5
// = 17,800, (19 + 18,5 + 18,5) / 3 = 18,667, and 5 samples with the unit in LText.
void TestStatovac::supplierBox() {
    build(true);
    MessageRecorder recorder;
    const auto window = open();
    QVERIFY(window);
    const auto shown = [&] {
        return QStringList{window->findChild<QLabel*>("LJmeno")->text(),
                           window->findChild<QLabel*>("LCislo")->text(),
                           window->findChild<QLabel*>("LText")->text()};
    };
    QCOMPARE(shown(), (QStringList{"Novák, Jan, Hlavní 1, Mikulov", "17,800", ""}));
    window->findChild<QRadioButton*>("RBK2")->click();
    QCOMPARE(shown(), (QStringList{"Novák, Jan, Hlavní 1, Mikulov", "18,667", ""}));
    window->findChild<QRadioButton*>("RBK3")->click();
    QCOMPARE(shown(), (QStringList{"Novák, Jan, Hlavní 1, Mikulov", "5", "vzorků"}));
}

// Supplier 1 keeps codes 1, 2 and 4, averaging 56/3 = 18,67. Supplier 3 keeps codes 9, 10 and 11,
// averaging (19,5 + 18,5 + 17) / 3 = 18,33. The best three no longer tie, but the two share the
// top count of three, which gives the count-tie warning instead.
void TestStatovac::tieWithoutFiveCollections() {
    build(true);
    // Novák and Dvořák keep three samples each, Svoboda two; their best threes differ.
    ExhibitionBuilder builder(dir);
    QVERIFY(builder.exec("Vzorek.db", "DELETE FROM Vzorek WHERE Kod IN (3, 5, 8)"));
    QVERIFY(builder.exec("Vzorek.db", "UPDATE Vzorek SET Body = 17 WHERE Kod = 11"));
    MessageRecorder recorder;
    QVERIFY(open());
    QCOMPARE(recorder.texts(),
             (QStringList{fewSamples,
                          "Upozornění|Pozor:\r - více dodavetelů s maximálním počtem dodaných vzorků! (2)"}));
}

void TestStatovac::collectionsTable() {
    build(true);
    {
        MessageRecorder recorder;
        QVERIFY(open());
    }
    TableFile body(dir, "Body.db");
    // Kod matches the supplier and Pocet its sample count. Kdo1-Kdo5 hold sample codes by falling
    // score, and Body1 and Body5 hold the first and fifth scores. Null fields print as '-'.
    QSqlQuery query = body.prepare("SELECT Kod, Pocet, Kdo1, Kdo2, Kdo3, Kdo4, Kdo5, Body1, Body5 FROM Body");
    QVERIFY(query.exec());
    QStringList rows;
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < 9; ++i)
            fields.append(query.value(i).isNull() ? "-" : query.value(i).toString());
        rows.append(fields.join(' '));
    }
    // Malý with two samples is left out; three samples leave positions 4 and 5 empty.
    QCOMPARE(rows, (QStringList{"1 5 4 1 2 3 5 19 16", "2 3 6 8 7 - - 18.99 -", "3 3 9 10 11 - - 19.5 -"}));
}

// On a 5-point scale the threshold button is hidden and its menu action disabled, while the
// best-wines button stays.
void TestStatovac::fivePointScaleHidesThreshold() {
    build(true);
    MessageRecorder recorder;
    const auto window = open(5);
    QVERIFY(window);
    QVERIFY(window->findChild<QPushButton*>("BNad19")->isHidden());
    QVERIFY(!window->findChild<QPushButton*>("BNejVina")->isHidden());
    QVERIFY(!window->findChild<QAction*>("TiskNejviceBodovanychVin")->isEnabled());
}

void TestStatovac::generalInformationFile() {
    build(true);
    MessageRecorder recorder;
    const auto window = open();
    QVERIFY(window);
    // Start warnings are cleared first. The two queued answers meet the two questions in order, so
    // the file gets the all-fives section but no all-threes section.
    recorder.clear();
    recorder.answer(Answer::Yes); // all collections of five
    recorder.answer(Answer::No);  // not those of three
    printToFile(*window, "BObecne");
    QCOMPARE(recorder.texts(), (QStringList{"Dotaz|Tisknout všechny dodavatele s kolekcí 5 a více vzorků?",
                                            "Dotaz|Tisknout všechny dodavatele s kolekcí 3 a více vzorků?",
                                            "Informace|Uloženo v souboru " + texts + "Vse-Obecne.Sta"}));
    // Supplier 1's five best in falling score; of the two 18,5 samples, code 1 comes before code
    // 2.
    const QStringList novakFive{
        "\t\t\tC 1 - Frankovka 2019  - 19 bodů", "\t\t\tA 1 - Ryzlink rýnský 2025  - 18,5 bodů",
        "\t\t\tA 2 - Ryzlink rýnský 2025 pozdní sběr - 18,5 bodů",
        "\t\t\tA 3 - Ryzlink rýnský 2025  - 17 bodů", "\t\t\tA 4 - Veltlínské zelené 2025  - 16 bodů"};
    QStringList expected{programLine,
                         "",
                         "\tVšeobecné informace :",
                         "",
                         report::ruleLine(),
                         "",
                         "\tPočet vystavovatelů : 4",
                         "\tPočet Vín : 13",
                         "\tPočet Odrůd : 3",
                         "\tPočet Vín na vystavovatele : 3,25",
                         "",
                         "\tNejstarší vína :",
                         "\t\tBílé : ",
                         "\t\tSvoboda, Petr, Dolní 2, Valtice:",
                         "\t\t\tA 6 - Veltlínské zelené 2019  - 15 bodů",
                         "\t\tSvoboda, Petr, Dolní 2, Valtice:",
                         "\t\t\tA 5 - Ryzlink rýnský 2019  - 18,99 bodů",
                         "",
                         "\t\tČervené : ",
                         "\t\tNovák, Jan, Hlavní 1, Mikulov:",
                         "\t\t\tC 1 - Frankovka 2019  - 19 bodů",
                         "",
                         "\tDodavatel s pěti nejlépe bodovanými vzorky :",
                         "\t\tNovák, Jan, Hlavní 1, Mikulov [průměr 17,80]:"};
    expected << novakFive;
    // Both suppliers tied at 18,67 appear under the best three, each with its own three samples.
    expected << ""
             << ""
             << "\tDodavatel se třemi nejlépe bodovanými vzorky :"
             << "\t\tNovák, Jan, Hlavní 1, Mikulov [průměr 18,67]:" << novakFive.mid(0, 3)
             << "\t\tDvořák, Karel, Polní 3, Lednice [průměr 18,67]:"
             << "\t\t\tA 7 - Veltlínské zelené 2025  - 19,5 bodů"
             << "\t\t\tC 3 - Frankovka 2025  - 18,5 bodů"
             << "\t\t\tA 8 - Ryzlink rýnský 2024  - 18 bodů"
             << ""
             << "\tDodavatel s nejvíce dodanými vzorky :"
             << "\t\t5 vzorků - Novák, Jan, Hlavní 1, Mikulov"
             << ""
             << "\tVšichni dodavatelé s 5-ti vzorky :"
             << "\t\tNovák, Jan, Hlavní 1, Mikulov [průměr 17,80]:" << novakFive << "";
    QCOMPARE(textFile("Vse-Obecne.Sta"), testfiles::cp1250Lines(expected));
}

// With the printer destination, the report becomes Vse-Obecne.htm, handed to a no-op opener. Both
// questions answered No drop the all-suppliers sections, so only the two questions are recorded
// and no saved-file message follows.
void TestStatovac::generalInformationPage() {
    build(true);
    MessageRecorder recorder;
    viewer::setOpener([](const QString&) {});
    const auto window = open();
    QVERIFY(window);
    recorder.clear();
    recorder.answer(Answer::No);
    recorder.answer(Answer::No);
    window->findChild<QPushButton*>("BObecne")->click();
    // The default opener is restored right after the click, so a failing check below cannot leave
    // the stub in place.
    viewer::setOpener({});
    QCOMPARE(recorder.texts().size(), 2);
    const auto row = [](const QString& label, const QString& value) {
        return QStringList{"<tr>", "<td width=\"50%\">" + label + "</td>",
                           "<td width=\"50%\">" + value + "</td>", "</tr>"};
    };
    // Indexes into the eight sample lines: 0 to 4 are supplier 1's five best and 5 to 7 supplier
    // 3's three.
    const auto samples = [](const QList<int>& positions) {
        const QStringList all{"C 1 - Frankovka 2019  - 19 bodů",
                              "A 1 - Ryzlink rýnský 2025  - 18,5 bodů",
                              "A 2 - Ryzlink rýnský 2025 pozdní sběr - 18,5 bodů",
                              "A 3 - Ryzlink rýnský 2025  - 17 bodů",
                              "A 4 - Veltlínské zelené 2025  - 16 bodů",
                              "A 7 - Veltlínské zelené 2025  - 19,5 bodů",
                              "C 3 - Frankovka 2025  - 18,5 bodů",
                              "A 8 - Ryzlink rýnský 2024  - 18 bodů"};
        QStringList lines;
        for (int position : positions)
            lines << "<dd>" + all.at(position) + "</dd>";
        return lines;
    };
    QStringList expected = pageHead("Všeobecné informace :");
    expected << "<br>"
             << "<hr>"
             << "<br>"
             << "<table width=\"100%\" border=\"0\">" << row("Počet vystavovatelů", "4")
             << row("Počet Vín", "13") << row("Počet Odrůd", "3") << row("Počet Vín na vystavovatele", "3,25")
             << "</table>"
             << "<br>"
             << "<p><b>Nejstarší vína :</b></p>"
             << "<dl>"
             << "<dt>Bílé :</dt>"
             << "<dd>Svoboda, Petr, Dolní 2, Valtice:</dd>"
             << "<dd>\tA 6 - Veltlínské zelené 2019  - 15 bodů</dd>"
             << "<dd>Svoboda, Petr, Dolní 2, Valtice:</dd>"
             << "<dd>\tA 5 - Ryzlink rýnský 2019  - 18,99 bodů</dd>"
             << "<dt>Červené :</dt>"
             << "<dd>Novák, Jan, Hlavní 1, Mikulov:</dd>"
             << "<dd>\tC 1 - Frankovka 2019  - 19 bodů</dd>"
             << "</dl>"
             << "<br>"
             << "<p><b>Dodavatel s pěti nejlépe bodovanými vzorky :</b></p>"
             << "<dl>"
             << "<dt>Novák, Jan, Hlavní 1, Mikulov [průměr 17,80]:</dt>" << samples({0, 1, 2, 3, 4})
             << "</dl>"
             << "<br>"
             << "<br>"
             << "<p><b>Dodavatel se třemi nejlépe bodovanými vzorky :</b></p>"
             << "<dl>"
             << "<dt>Novák, Jan, Hlavní 1, Mikulov [průměr 18,67]:</dt>" << samples({0, 1, 2}) << "</dl>"
             << "<dl>"
             << "<dt>Dvořák, Karel, Polní 3, Lednice [průměr 18,67]:</dt>" << samples({5, 6, 7}) << "</dl>"
             << "<br>"
             << "<p><b>Dodavatel s nejvíce dodanými vzorky :</b></p>"
             << "<dl>"
             << "<dt>5 vzorků - Novák, Jan, Hlavní 1, Mikulov</dt>"
             << "</dl>"
             << "</body>"
             << "</html>";
    QCOMPARE(textFile("Vse-Obecne.htm"), testfiles::cp1250Lines(expected));
}

// The threshold is 19 on the 20-point scale: codes 9 (19,5) and 4 (19) are listed in falling
// score.
void TestStatovac::thresholdFile() {
    build(true);
    MessageRecorder recorder;
    const auto window = open();
    QVERIFY(window);
    recorder.clear();
    printToFile(*window, "BNad19");
    QCOMPARE(recorder.texts(), QStringList{"Informace|Uloženo v souboru " + texts + "Vse-Od19.Sta"});
    // 19,00 is listed, 18,99 is not.
    QCOMPARE(
        textFile("Vse-Od19.Sta"),
        testfiles::cp1250Lines({"\t" + programLine, "", "\tVzorky s obodováním vyšším než 19,00 včetně :", "",
                                report::ruleLine(), "",
                                "\tA 7\tVeltlínské zelené\t\t'25\t19,50\tDvořák\tKarel\tPolní 3\tLednice",
                                "\tC 1\tFrankovka\t\t'19\t19,00\tNovák\tJan\tHlavní 1\tMikulov"}));
}

// On a 100-point scale the threshold becomes 90 and no sample reaches it, so the page holds only
// the column headers. The page path goes to the opener, and no message is shown.
void TestStatovac::thresholdPage() {
    build(true);
    MessageRecorder recorder;
    QStringList opened;
    viewer::setOpener([&opened](const QString& path) { opened.append(path); });
    const auto window = open(100);
    QVERIFY(window);
    recorder.clear();
    window->findChild<QPushButton*>("BNad19")->click();
    viewer::setOpener({});
    QCOMPARE(recorder.texts(), QStringList());
    QCOMPARE(opened, QStringList{texts + "Vse-Od90.htm"});
    QCOMPARE(textFile("Vse-Od90.htm"),
             testfiles::cp1250Lines(
                 pageHead("Vzorky s obodováním vyšším než 90,00 včetně :") << QStringList{
                     "<br>", "<hr>", "<br>", "<table width=\"100%\" border=\"1\" cellspacing=\"0\">", "<tr>",
                     "<td><b>Příjmení / Název</b></td>", "<td><b>Jméno</b></td>", "<td><b>Adresa</b></td>",
                     "<td><b>Obec</b></td>", "<td><b>Odrůda</b></td>", "<td><b>Ročník</b></td>",
                     "<td><b>Poznámka</b></td>", "<td><b>Kód</b></td>", "<td><b>Body</b></td>", "</tr>",
                     "</table>", "</body>", "</html>"}));
}

// Each variety heading is followed by its best young and older wines. Two young samples tied at
// 18,5 both appear, code 2 with its note ahead of code 1.
void TestStatovac::bestWinesFile() {
    build(true);
    MessageRecorder recorder;
    const auto window = open();
    QVERIFY(window);
    recorder.clear();
    printToFile(*window, "BNejVina");
    QCOMPARE(recorder.texts(), QStringList{"Informace|Uloženo v souboru " + texts + "Vse-Odr.STA"});
    QCOMPARE(textFile("Vse-Odr.Sta"),
             testfiles::cp1250Lines(
                 {"\t" + programLine, "", "\tNejlepší vína v odrůdě :", "", report::ruleLine(), "",
                  "\tFrankovka", "\tMladé: C 3 - ' 25 - Dvořák, Karel, Polní 3, Lednice - 18,50",
                  "\tStarší: C 1 - ' 19 - Novák, Jan, Hlavní 1, Mikulov - 19,00", "\tRyzlink rýnský",
                  "\tMladé: A 2 : pozdní sběr - ' 25 - Novák, Jan, Hlavní 1, Mikulov - 18,50",
                  "\tMladé: A 1 - ' 25 - Novák, Jan, Hlavní 1, Mikulov - 18,50",
                  "\tStarší: A 5 - ' 19 - Svoboda, Petr, Dolní 2, Valtice - 18,99", "\tVeltlínské zelené",
                  "\tMladé: A 7 - ' 25 - Dvořák, Karel, Polní 3, Lednice - 19,50",
                  "\tStarší: A 6 - ' 19 - Svoboda, Petr, Dolní 2, Valtice - 15,00"}));
}

// Calling the C entry directly with an empty sample table shows one information message and
// returns without requesting a program end.
void TestStatovac::emptySampleTable() {
    MessageRecorder recorder;
    QVERIFY(ExhibitionBuilder(dir).clear("Vzorek.db"));
    const QByteArray exhibition = dir.toUtf8();
    const QByteArray textsDir = texts.toUtf8();
    DLLStatovac(nullptr, "Kvasník™ v3", "Kordamex®", exhibition.constData(), textsDir.constData(), "BČSŠ",
                wineYear, 20);
    QCOMPARE(recorder.texts(), QStringList{"Informace|Databáze vzorků je prázdná !"});
    QCOMPARE(recorder.endCount(), 0);
}

// Each removed table gives its own STATOVAC error code. Body.db is needed only after the
// computation has shown the few-samples warning, so that warning comes first in its row.
void TestStatovac::missingTable_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("messages");
    const QString fatal =
        "|Cesta k databázím je nesprávná ! Inicializační soubor je možná porušen nebo neexistuje !";
    QTest::newRow("collections") << "Body.db" << QStringList{fewSamples, "Chyba STATOVAC-1" + fatal};
    QTest::newRow("samples") << "Vzorek.db" << QStringList{"Chyba STATOVAC-2" + fatal};
    QTest::newRow("suppliers") << "Osoba.db" << QStringList{"Chyba STATOVAC-3" + fatal};
    QTest::newRow("varieties") << "Vino.db" << QStringList{"Chyba STATOVAC-4" + fatal};
}

// Every removed table makes start fail, so open returns null, and exactly one program end is
// requested.
void TestStatovac::missingTable() {
    QFETCH(QString, file);
    QFETCH(QStringList, messages);
    build(true);
    QVERIFY(QDir(dir).remove(file));
    MessageRecorder recorder;
    QVERIFY(!open());
    QCOMPARE(recorder.texts(), messages);
    QCOMPARE(recorder.endCount(), 1);
}

QTEST_MAIN(TestStatovac)
#include "tst_statovac.moc"
