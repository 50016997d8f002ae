/*
 * Drives the wine, supplier and municipality statistics windows through their widgets against one
 * fixture exhibition. It compares grids, labels, saved report files and recorded messages with
 * fixed expectations. Before every test, init rebuilds the installation, points the shared
 * AppState at the new exhibition and swaps the printer for a PDF writer in the texts directory;
 * cleanup undoes both. Windows come from open or factoryOf, and buttons are pressed with real
 * mouse clicks so their handlers run as for a user. The supplier ranking and the points formatting
 * are also checked directly, without a window.
 */
#include "common/appstate.h"
#include "exhibitionbuilder.h"
#include "exhibitionsettings.h"
#include "messagerecorder.h"
#include "paths.h"
#include "printing.h"
#include "statistics/pointsformat.h"
#include "statistics/supplierstatistics.h"
#include "statistics/tfstatobce.h"
#include "statistics/tfstatosob.h"
#include "statistics/tfstatvina.h"
#include "tablefile.h"
#include "testinstallation.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

using Sample = ExhibitionBuilder::Sample;

namespace {

// Expected first line of every saved report; rule is the tab-led line of 128 dashes that follows
// each report heading.
const QString programLine = QStringLiteral("\tTisk z programu Kvasník™ v3 <> Kordamex®");
const QString rule = QStringLiteral("\t") + QString(128, QLatin1Char('-'));

using WindowFactory = std::function<StatisticsWindow*()>;

// Maps a data-row name to a constructor of the matching window; any name other than "vina" or
// "osob", such as "obce", yields the municipality window.
WindowFactory factoryOf(const QString& name) {
    if (name == QLatin1String("vina"))
        return [] { return new TFStatVina; };
    if (name == QLatin1String("osob"))
        return [] { return new TFStatOsob; };
    return [] { return new TFStatObce; };
}

// Joins each grid row after header row 0 into one '|'-separated string, from firstColumn on; every
// cell in that range must hold an item, since item() is dereferenced directly.
QStringList rowsOf(const QTableWidget* grid, int firstColumn = 0) {
    QStringList rows;
    for (int row = 1; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (int column = firstColumn; column < grid->columnCount(); ++column)
            cells.append(grid->item(row, column)->text());
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

} // namespace

class TestShellStatistics : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstallation> installation_;
    // Exhibition directory of the current test, and its texts directory, where reports and
    // print.pdf are written.
    QString dir_;
    QString texts_;

    // Wine year 2024. Suppliers 1 and 3 share their key text; supplier 9 and
    // variety XX do not exist; "brno" and "Brno" differ in case only.
    void buildFixture() {
        // A fresh installation for each test keeps reports and table edits from carrying over into
        // the next test.
        installation_ = std::make_unique<TestInstallation>();
        dir_ = installation_->createExhibition(2025);
        // The windows read their paths and wine year from the global AppState, so it must be
        // filled before any window is built.
        AppState& state = appState();
        state.exhibitionDir = dir_;
        state.textsDir = texts_ = paths::textsDir(dir_);
        state.settingsFile = paths::settingsFile(dir_);
        state.exhibition = ExhibitionSettings::read(state.settingsFile);
        // Every count below rests on wine year 2024, which comes from the settings of an
        // exhibition created for 2025.
        QCOMPARE(state.exhibition.wineYear, 2024);

        ExhibitionBuilder builder(dir_);
        // The three tables are emptied first, so the rows added below are the only data the
        // windows see.
        QVERIFY(builder.clear(QStringLiteral("Vzorek.db")));
        QVERIFY(builder.clear(QStringLiteral("Vino.db")));
        QVERIFY(builder.clear(QStringLiteral("Osoba.db")));
        QVERIFY(builder.variety("RR", "Ryzlink rýnský", "A", "B", "RR"));
        QVERIFY(builder.variety("MT", "Müller Thurgau", "B", "B", "MT"));
        QVERIFY(builder.variety("FR", "Frankovka", "C", "Č", "FR"));
        QVERIFY(builder.supplier(1, "Novák", "Jan", "Hlavní 1", "Brno"));
        QVERIFY(builder.supplier(2, "Dvořák", "Petr", "Polní 2", "Mikulov"));
        QVERIFY(builder.supplier(3, "Novák", "Jan", "Jiná 3", "Brno"));
        QVERIFY(builder.supplier(4, "Svoboda", "Karel", "Dlouhá 4", "brno"));
        QVERIFY(builder.supplier(5, "Černý", "Josef", "Krátká 5", "Mikulov"));
        QVERIFY(builder.supplier(6, "Malý", "Jiří", "Nová 6", "Znojmo"));
        // Value-initialising Sample zeroes every field the lambda leaves unset; each insert is
        // checked with QVERIFY.
        auto sample = [&](int kod, int supplier, const QString& variety, int vintage, const QString& letter,
                          int number, double points, const QString& type, const QString& note = QString()) {
            Sample s{};
            s.kod = kod;
            s.supplier = supplier;
            s.variety = variety;
            s.vintage = vintage;
            s.letter = letter;
            s.number = number;
            s.points = points;
            s.type = type;
            s.note = note;
            QVERIFY(builder.sample(s));
        };
        // Type B gives six whites (codes 1-3, 6, 10, 11) and Č two reds (4, 5), with S and Š one
        // each; the R sample is left out, so 10 of the 11 count. Code 5 scores 0, and code 7
        // points at the missing supplier 9 and variety XX.
        sample(1, 1, "RR", 2024, "A", 1, 18.0, "B");
        sample(2, 1, "RR", 2023, "A", 2, 16.0, "B");
        sample(3, 3, "RR", 2024, "A", 3, 18.0, "B");
        sample(4, 2, "FR", 2024, "C", 1, 17.5, "Č", "barrique");
        sample(5, 2, "FR", 2022, "C", 2, 0, "Č");
        sample(6, 4, "MT", 2025, "B", 1, 15.25, "B");
        sample(7, 9, "XX", 2024, "D", 1, 14.0, "R");
        sample(8, 5, "FR", 2021, "C", 3, 17.0, "S");
        sample(9, 5, "RR", 2024, "A", 4, 12.5, "Š");
        sample(10, 6, "RR", 2020, "A", 5, 16.0, "B");
        sample(11, 6, "RR", 2020, "A", 6, 13.5, "B");
    }

    // Shows the window only when construction left it ready, but returns it either way, so a test
    // can check isReady itself.
    template <class Window> std::unique_ptr<Window> open() {
        auto window = std::make_unique<Window>();
        if (window->isReady())
            window->show();
        return window;
    }

    // Reads a saved report from the texts directory as raw bytes, for comparison with the
    // cp1250-encoded expectations.
    QByteArray report(const QString& fileName) { return testfiles::read(texts_ + fileName); }

    // On the indicator: a radio button takes clicks on its indicator and caption only.
    static void choose(QWidget* window, const char* name) {
        auto* button = window->findChild<QRadioButton*>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    // Finds the push button by object name and clicks its centre, so the click goes through the
    // button's own event handling.
    static void click(QWidget* window, const char* name) {
        QTest::mouseClick(window->findChild<QPushButton*>(name), Qt::LeftButton);
    }

private slots:
    // Runs before every test function and before each of its data rows.
    void init() {
        buildFixture();
        // Printing writes a PDF into the texts directory instead of using a real printer;
        // printerDestinationPrints reads that file back.
        printing::setPrinterFactory([this] { return printing::pdfPrinter(texts_ + "print.pdf"); });
    }
    void cleanup() {
        // Restores the default printer factory before the installation and its files are removed.
        printing::setPrinterFactory({});
        installation_.reset();
    }

    // Whites of 2024 and 2025 (codes 1, 3, 6) count as young and those of 2023 and 2020 (2, 10,
    // 11) as older; reds split into 2024 (code 4) and 2022 (code 5).
    void wineCountsAndBestWines() {
        MessageRecorder recorder;
        auto window = open<TFStatVina>();
        QVERIFY(window->isReady());
        QVERIFY(recorder.shown().isEmpty());
        // The sample of type "R" counts nowhere; the white of 2025 counts as young.
        QStringList counts;
        for (const char* name : {"LBile", "LCervene", "LKorenene", "LSumive", "LCelkem", "LMladeB", "LStareB",
                                 "LMladeC", "LStareC"})
            counts.append(window->findChild<QLabel*>(name)->text());
        QCOMPARE(counts, (QStringList{"6", "2", "1", "1", "10", "3", "3", "1", "1"}));
        // The window opens with saving to a file as its destination.
        QCOMPARE(window->findChild<QRadioButton*>("RBSoubor")->isChecked(), true);

        // Each best-wine grid has a header row and three ranked rows. A category with fewer ranked
        // samples fills the remaining rows with an empty variety, vintage 0 and 0,00 points, as
        // row 3 shows here.
        auto* grid = window->findChild<QTableWidget*>("SGNej");
        QCOMPARE(rowsOf(grid, 0),
                 (QStringList{"1|(A1) Ryzlink rýnský|2024|18,00|Jan Novák , Brno",
                              "2|(A3) Ryzlink rýnský|2024|18,00|Jan Novák , Brno", "3||0|0,00|"}));
        // Header texts sit in row 0, which rowsOf skips.
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("Odrůda"));
        // Equal points: the earlier sample stays ahead; 2025 ranks among the older.
        choose(window.get(), "RBBileS");
        QCOMPARE(rowsOf(grid, 1), (QStringList{"(A2) Ryzlink rýnský|2023|16,00|Jan Novák , Brno",
                                               "(A5) Ryzlink rýnský|2020|16,00|Jiří Malý , Znojmo",
                                               "(B1) Müller Thurgau|2025|15,25|Karel Svoboda , brno"}));
        // Every type but "B" ranks among the reds; unknown variety and supplier stay empty.
        choose(window.get(), "RBCerveneM");
        // The young reds are codes 4, 7 and 9 of 2024, of types Č, R and Š, ranked by their 17,5,
        // 14 and 12,5 points.
        QCOMPARE(rowsOf(grid, 1),
                 (QStringList{"(C1) Frankovka|2024|17,50|Petr Dvořák , Mikulov", "(D1) |2024|14,00|",
                              "(A4) Ryzlink rýnský|2024|12,50|Josef Černý , Mikulov"}));
        // Only code 8 of 2021 fills the older reds. Code 5 of 2022 scores 0 and does not appear,
        // so two empty rows follow.
        choose(window.get(), "RBCerveneS");
        QCOMPARE(rowsOf(grid, 1),
                 (QStringList{"(C3) Frankovka|2021|17,00|Josef Černý , Mikulov", "|0|0,00|", "|0|0,00|"}));

        // A second opening computes afresh to the same figures.
        auto again = open<TFStatVina>();
        QCOMPARE(again->findChild<QLabel*>("LCelkem")->text(), QStringLiteral("10"));
    }

    // The general report repeats the window's labels and its four grids in file form. The ranking
    // report lists every sample, including type R and the unscored one, from 18,00 down to 0,00.
    void wineReports() {
        MessageRecorder recorder;
        auto window = open<TFStatVina>();
        click(window.get(), "BTiskVseob");
        QCOMPARE(report("Vino_Vs.Sta"),
                 testfiles::cp1250Lines({programLine,
                                         "",
                                         "\tVšeobecné informace o vínech :",
                                         "",
                                         rule,
                                         "",
                                         "\tVšeobecné informace :",
                                         "",
                                         "\tPočet vzorků bílých vín :\t6",
                                         "\tPočet vzorků červených vín :\t2",
                                         "\tPočet vzorků kořeněných vín :\t1",
                                         "\tPočet vzorků šumivých vín :\t1",
                                         "\tPočet vzorků všech vín :\t10",
                                         "",
                                         "\tPočet mladých bílých vín :\t3",
                                         "\tPočet starších bílých vín :\t3",
                                         "\tPočet mladých červených vín :\t1",
                                         "\tPočet starších červených vín :\t1",
                                         "",
                                         "\tNejlepší vína :",
                                         "",
                                         "",
                                         "\tMladá bílá vína :",
                                         "\t(A1) Ryzlink rýnský\t2024\t18,00\tJan Novák , Brno",
                                         "\t(A3) Ryzlink rýnský\t2024\t18,00\tJan Novák , Brno",
                                         "\t\t0\t0,00\t",
                                         "",
                                         "\tStarší bílá vína :",
                                         "\t(A2) Ryzlink rýnský\t2023\t16,00\tJan Novák , Brno",
                                         "\t(A5) Ryzlink rýnský\t2020\t16,00\tJiří Malý , Znojmo",
                                         "\t(B1) Müller Thurgau\t2025\t15,25\tKarel Svoboda , brno",
                                         "",
                                         "\tMladá červená vína :",
                                         "\t(C1) Frankovka\t2024\t17,50\tPetr Dvořák , Mikulov",
                                         "\t(D1) \t2024\t14,00\t",
                                         "\t(A4) Ryzlink rýnský\t2024\t12,50\tJosef Černý , Mikulov",
                                         "",
                                         "\tStarší červená vína :",
                                         "\t(C3) Frankovka\t2021\t17,00\tJosef Černý , Mikulov",
                                         "\t\t0\t0,00\t",
                                         "\t\t0\t0,00\t"}));
        click(window.get(), "BTiskNej");
        // Points, then letter and number, all descending; an unknown variety leaves
        // the number and a blank, an unknown supplier nothing.
        QCOMPARE(
            report("Vino_Abs.Sta"),
            testfiles::cp1250Lines({programLine, "", "\tAbsolutní pořadí vzorků :", "", rule, "", "",
                                    "\tA 3 Ryzlink rýnský - ' 24\t18,00\tNovák Jan\tJiná 3, Brno",
                                    "\tA 1 Ryzlink rýnský - ' 24\t18,00\tNovák Jan\tHlavní 1, Brno",
                                    "\tC 1 Frankovka - barrique - ' 24\t17,50\tDvořák Petr\tPolní 2, Mikulov",
                                    "\tC 3 Frankovka - ' 21\t17,00\tČerný Josef\tKrátká 5, Mikulov",
                                    "\tA 5 Ryzlink rýnský - ' 20\t16,00\tMalý Jiří\tNová 6, Znojmo",
                                    "\tA 2 Ryzlink rýnský - ' 23\t16,00\tNovák Jan\tHlavní 1, Brno",
                                    "\tB 1 Müller Thurgau - ' 25\t15,25\tSvoboda Karel\tDlouhá 4, brno",
                                    "\tD 1  - ' 24\t14,00\t",
                                    "\tA 6 Ryzlink rýnský - ' 20\t13,50\tMalý Jiří\tNová 6, Znojmo",
                                    "\tA 4 Ryzlink rýnský - ' 24\t12,50\tČerný Josef\tKrátká 5, Mikulov",
                                    "\tC 2 Frankovka - ' 22\t0,00\tDvořák Petr\tPolní 2, Mikulov"}));
        // Each saved report triggers one information message, which names the file in upper case,
        // e.g. VINO_VS.STA for the file read as Vino_Vs.Sta.
        QCOMPARE(recorder.texts(), (QStringList{"Informace|Uloženo v souboru " + texts_ + "VINO_VS.STA",
                                                "Informace|Uloženo v souboru " + texts_ + "VINO_ABS.STA"}));
    }

    // Supplier rows are keyed on the key text, so codes 1 and 3 merge into one row of three
    // samples averaging (18 + 16 + 18) / 3 = 17,33.
    void supplierGridFollowsTheRanking() {
        MessageRecorder recorder;
        auto window = open<TFStatOsob>();
        QVERIFY(window->isReady());
        auto* grid = window->findChild<QTableWidget*>("SGOsoba");
        QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("Průměr"));
        // Suppliers 1 and 3 share one key; equal counts order by average, then lowest score.
        const QStringList empty(4, QStringLiteral("||"));
        // In the largest ranking, three samples come first. Among the three suppliers with two
        // samples, the 14,75 averages (16 and 13,5; 17 and 12,5) beat 8,75 (17,5 and 0). Of the
        // equal 14,75 pair, the one whose lowest score is 13,5 leads the one at 12,5. There are
        // ten rows in all, the last four empty.
        QCOMPARE(rowsOf(grid), QStringList({"Novák Jan,Brno|3|17,33", "Malý Jiří,Znojmo|2|14,75",
                                            "Černý Josef,Mikulov|2|14,75", "Dvořák Petr,Mikulov|2|8,75",
                                            "Svoboda Karel,brno|1|15,25", "|1|14,00"}) +
                                   empty);
        choose(window.get(), "RBNejlepsi");
        // The best ranking puts average first (17,33, 15,25, 14,75, 14,75, 14,00, 8,75), so the
        // one-sample supplier at 15,25 rises to second; the 14,75 pair keeps its order.
        QCOMPARE(rowsOf(grid), QStringList({"Novák Jan,Brno|3|17,33", "Svoboda Karel,brno|1|15,25",
                                            "Malý Jiří,Znojmo|2|14,75", "Černý Josef,Mikulov|2|14,75",
                                            "|1|14,00", "Dvořák Petr,Mikulov|2|8,75"}) +
                                   empty);
    }

    // Each row pairs a print button with the ranking chosen beforehand and lists the expected
    // heading followed by the body lines; supplierReports builds the fixed head around them.
    void supplierReports_data() {
        QTest::addColumn<bool>("best");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("lines");
        const QString size = "\tDodavatelé s dodanými vzorky podle počtu vzorků:";
        const QString quality = "\tDodavatelé s dodanými vzorky podle průměrného obodování vzorků :";
        const QString novak = "\t3\t\t17,33\t\tNovák Jan,Brno";
        const QString maly = "\t2\t\t14,75\t\tMalý Jiří,Znojmo";
        const QString cerny = "\t2\t\t14,75\t\tČerný Josef,Mikulov";
        const QString dvorak = "\t2\t\t8,75\t\tDvořák Petr,Mikulov";
        const QString svoboda = "\t1\t\t15,25\t\tSvoboda Karel,brno";
        const QString nobody = "\t1\t\t14,00\t\t";
        QTest::newRow("ten largest") << false << "BTisk10"
                                     << "Osoba10a.sta"
                                     << QStringList{"\tDeset dodavatelů s nejvíce dodanými vzorky :",
                                                    novak,
                                                    maly,
                                                    cerny,
                                                    dvorak,
                                                    svoboda,
                                                    nobody};
        QTest::newRow("ten best") << true << "BTisk10"
                                  << "Osoba10b.sta"
                                  << QStringList{
                                         "\tDeset dodavatelů s nejlepším průměrným obodováním vzorků :",
                                         novak,
                                         svoboda,
                                         maly,
                                         cerny,
                                         nobody,
                                         dvorak};
        // By name, the empty key comes first and the key beginning with Č sorts before the one
        // beginning with D, so the order is not plain code-point order.
        QTest::newRow("all by name, largest")
            << false << "BTiskvse1"
            << "Osoba_1a.sta" << QStringList{size, nobody, cerny, dvorak, maly, novak, svoboda};
        QTest::newRow("all by name, best")
            << true << "BTiskvse1"
            << "Osoba_1b.sta" << QStringList{quality, nobody, cerny, dvorak, maly, novak, svoboda};
        // By value, the report keeps the same order as the grid for the chosen ranking.
        QTest::newRow("all by value, largest")
            << false << "BTiskvse2"
            << "Osoba_2a.sta" << QStringList{size, novak, maly, cerny, dvorak, svoboda, nobody};
        QTest::newRow("all by value, best")
            << true << "BTiskvse2"
            << "Osoba_2b.sta" << QStringList{quality, novak, svoboda, maly, cerny, nobody, dvorak};
    }
    // The first entry of lines is the report heading; takeFirst removes it, so the rest becomes
    // the body after the fixed column header and rule.
    void supplierReports() {
        QFETCH(bool, best);
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(QStringList, lines);
        MessageRecorder recorder;
        auto window = open<TFStatOsob>();
        if (best)
            choose(window.get(), "RBNejlepsi");
        click(window.get(), qPrintable(button));
        QStringList expected{programLine, "", lines.takeFirst(), "", "\tVzorků\t\tPrůměr\t\tJméno a obec",
                             rule};
        QCOMPARE(report(file), testfiles::cp1250Lines(expected + lines));
        QCOMPARE(recorder.texts(), QStringList{"Informace|Uloženo v souboru " + texts_ + file.toUpper()});
    }

    // Records A and B carry the same numbers and C differs. Under Largest the pair comes before C;
    // under Best C leads. In both, the tied pair comes out as B before A, the reverse of the order
    // in which they were stored.
    void suppliersEqualInEveryRankedFieldComeInReverseTableOrder() {
        TableFile values(dir_, QStringLiteral("Hodnoty.db"));
        // Writes the totals straight into Hodnoty.db without any samples, so ranked sees only
        // these three records.
        QVERIFY(supplierstatistics::store(
            values, {{"A", 2, 30, 14, 15}, {"B", 2, 30, 14, 15}, {"C", 1, 15, 15, 15}}));
        auto keys = [](const QList<SupplierTotals>& records) {
            QStringList result;
            for (const SupplierTotals& record : records)
                result.append(record.key);
            return result;
        };
        QCOMPARE(keys(supplierstatistics::ranked(values, supplierstatistics::Ranking::Largest)),
                 (QStringList{"B", "A", "C"}));
        QCOMPARE(keys(supplierstatistics::ranked(values, supplierstatistics::Ranking::Best)),
                 (QStringList{"C", "B", "A"}));
    }

    // 17.125 is exact in binary, so that row tests a true half rounding up to 17,13, and 52/3 =
    // 17.333… is cut to two decimals. 12345.678 keeps five significant digits, 12346, then gains
    // ,00 and a no-break space between the thousands.
    void pointsFormat_data() {
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("text");
        QTest::newRow("decimal comma") << 17.5 << "17,50";
        QTest::newRow("unscored") << 0.0 << "0,00";
        QTest::newRow("average of three") << 52.0 / 3 << "17,33";
        QTest::newRow("half rounds up") << 17.125 << "17,13";
        QTest::newRow("five significant digits") << 12345.678 << QStringLiteral("12\u00A0346,00");
    }
    void pointsFormat() {
        QFETCH(double, points);
        QTEST(pointsformat::text(points), "text");
    }

    // Counts every sample by municipality text, type R included: Mikulov 4 (codes 4, 5, 8, 9),
    // Brno 3 (codes 1, 2, 3), Znojmo 2, brno 1 and the empty text of supplier 9 1. Five empty rows
    // fill the grid to ten.
    void municipalityGridRanksByCountThenLaterName() {
        MessageRecorder recorder;
        auto window = open<TFStatObce>();
        QVERIFY(window->isReady());
        auto* grid = window->findChild<QTableWidget*>("SGObec");
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Vzorků"));
        // "brno" and "Brno" are two municipalities; with one sample each, "brno"
        // and the empty text of the unknown supplier order by name, later first.
        QCOMPARE(rowsOf(grid), QStringList({"4|Mikulov", "3|Brno", "2|Znojmo", "1|brno", "1|"}) +
                                   QStringList(5, QStringLiteral("|")));
    }

    void municipalityReports_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("lines");
        const QString all = "\tObce s dodanými vzorky :";
        QTest::newRow("ten") << "BTisk10"
                             << "Obec10.sta"
                             << QStringList{"\tDeset obcí s nejvíce dodanými vzorky :",
                                            "\t4\t\tMikulov",
                                            "\t3\t\tBrno",
                                            "\t2\t\tZnojmo",
                                            "\t1\t\tbrno",
                                            "\t1\t\t"};
        // By name, the empty text leads and brno precedes Brno.
        QTest::newRow("by name") << "BTiskvse1"
                                 << "Obec_1.sta"
                                 << QStringList{all,           "\t1\t\t",        "\t1\t\tbrno",
                                                "\t3\t\tBrno", "\t4\t\tMikulov", "\t2\t\tZnojmo"};
        // By representation, the report matches the order of the ten-row report.
        QTest::newRow("by representation")
            << "BTiskvse2"
            << "Obec_2.sta"
            << QStringList{all, "\t4\t\tMikulov", "\t3\t\tBrno", "\t2\t\tZnojmo", "\t1\t\tbrno", "\t1\t\t"};
    }
    void municipalityReports() {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(QStringList, lines);
        MessageRecorder recorder;
        auto window = open<TFStatObce>();
        click(window.get(), qPrintable(button));
        QStringList expected{programLine, "", lines.takeFirst(), "", "\tVzorků\t\tObec", rule};
        QCOMPARE(report(file), testfiles::cp1250Lines(expected + lines));
        QCOMPARE(recorder.texts(), QStringList{"Informace|Uloženo v souboru " + texts_ + file.toUpper()});
    }

    // Choosing the printer sends the report to the PDF factory set in init, so no .sta file is
    // written. The pdftotext tool must be on the path to turn the PDF back into text, and the test
    // waits up to 30 seconds for it.
    void printerDestinationPrints() {
        MessageRecorder recorder;
        auto window = open<TFStatObce>();
        choose(window.get(), "RBTiskarna");
        click(window.get(), "BTisk10");
        QCOMPARE(recorder.texts(), QStringList{"Informace|Vytištěno na tiskárně."});
        QVERIFY(!QFile::exists(texts_ + "Obec10.sta"));
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", texts_ + "print.pdf", "-"});
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        // Only fragments are checked, since text layout extracted from a PDF can vary; on failure
        // the whole extracted text is printed.
        QVERIFY2(text.contains("Tisk z programu Kvasník™ v3 <> Kordamex®"), qPrintable(text));
        QVERIFY2(text.contains("Deset obcí s nejvíce dodanými vzorky :"), qPrintable(text));
        QVERIFY2(text.contains("Mikulov"), qPrintable(text));
    }

    // A factory returning a null printer counts as no printer installed: the window still becomes
    // ready, and one warning is shown with error kind.
    void withoutPrinterTheWindowWarnsAndStillOpens() {
        printing::setPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
        MessageRecorder recorder;
        auto window = open<TFStatVina>();
        QVERIFY(window->isReady());
        QCOMPARE(recorder.texts(), QStringList{"Upozornění|Je třeba nainstalovat alespoň jednu tiskárnu!"});
        QCOMPARE(recorder.shown().first().kind, messages::Kind::Error);
    }

    // The destination group is made first but read after the window's own
    // controls; a group of radio buttons is one stop, and Tab leaves a grid.
    void focusStartsAtTheFirstControlAndTabReadsOn_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("wines") << "vina" << QStringList{"BTiskVseob", "BTiskNej", "RBTiskarna", "RBBileM"};
        // The supplier list stops after two stops: one Tab from the grid lands on the RBNejvetsi
        // radio button.
        QTest::newRow("suppliers") << "osob" << QStringList{"SGOsoba", "RBNejvetsi"};
        QTest::newRow("municipalities")
            << "obce" << QStringList{"SGObec", "BTisk10", "BTiskvse1", "BTiskvse2", "RBTiskarna", "SGObec"};
    }
    // The window must be active before focusWidget reports the first control. Each Tab press then
    // moves focus one stop, and the municipality row shows the order wrapping back to the grid
    // after the destination group.
    void focusStartsAtTheFirstControlAndTabReadsOn() {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        MessageRecorder recorder;
        std::unique_ptr<StatisticsWindow> shown(factoryOf(window)());
        QVERIFY(shown->isReady());
        shown->show();
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));
        QStringList visited{QApplication::focusWidget()->objectName()};
        while (visited.size() < order.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(visited, order);
    }

    void emptySampleTableOpensNoWindow_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("wines") << "vina";
        QTest::newRow("suppliers") << "osob";
        QTest::newRow("municipalities") << "obce";
    }
    // Clearing the sample table after the fixture makes every window stop during construction with
    // an information message, without ending the program.
    void emptySampleTableOpensNoWindow() {
        QFETCH(QString, window);
        QVERIFY(ExhibitionBuilder(dir_).clear(QStringLiteral("Vzorek.db")));
        MessageRecorder recorder;
        std::unique_ptr<StatisticsWindow> opened(factoryOf(window)());
        QVERIFY(!opened->isReady());
        QCOMPARE(recorder.texts(), QStringList{"Informace|Databáze vzorků je prázdná !"});
    }

    void missingTableEndsTheProgram_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");
        QTest::newRow("wines, samples") << "vina"
                                        << "Vzorek.db"
                                        << "Chyba STVINA-1";
        QTest::newRow("wines, suppliers") << "vina"
                                          << "Osoba.db"
                                          << "Chyba STVINA-2";
        QTest::newRow("wines, varieties") << "vina"
                                          << "Vino.db"
                                          << "Chyba STVINA-3";
        QTest::newRow("suppliers, samples") << "osob"
                                            << "Vzorek.db"
                                            << "Chyba STOSOB-1";
        QTest::newRow("suppliers, suppliers") << "osob"
                                              << "Osoba.db"
                                              << "Chyba STOSOB-2";
        QTest::newRow("suppliers, values") << "osob"
                                           << "Hodnoty.db"
                                           << "Chyba STOSOB-3";
        QTest::newRow("municipalities, samples") << "obce"
                                                 << "Vzorek.db"
                                                 << "Chyba STOBCE-1";
        QTest::newRow("municipalities, suppliers") << "obce"
                                                   << "Osoba.db"
                                                   << "Chyba STOBCE-2";
        QTest::newRow("municipalities, counts") << "obce"
                                                << "Obec.db"
                                                << "Chyba STOBCE-3";
    }
    // Removing one table file makes the constructor end the program: the recorder counts one end
    // request, and the first message's caption names the window and the failing table.
    void missingTableEndsTheProgram() {
        QFETCH(QString, window);
        QFETCH(QString, file);
        // The remove must succeed, so each data row checks that the fixture really created that
        // table.
        QVERIFY(QFile::remove(dir_ + file));
        MessageRecorder recorder;
        std::unique_ptr<StatisticsWindow> opened(factoryOf(window)());
        QVERIFY(!opened->isReady());
        QCOMPARE(recorder.endCount(), 1);
        QTEST(recorder.shown().first().caption, "caption");
    }
};

QTEST_MAIN(TestShellStatistics)
#include "tst_shellstatistics.moc"
