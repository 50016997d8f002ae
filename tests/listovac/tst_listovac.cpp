/*
 * Tests the window that summarizes a distributed exhibition by table, wine type and variety, and
 * writes its reports either as text files or as HTML pages handed to a viewer. Each test builds a
 * Fixture, a fresh installation with a small known exhibition, and each test runs once per back
 * end. init sets serverOfRow from the global data row before the test builds its fixture.
 * MessageRecorder captures the messages shown, ViewerScript captures the pages opened, and
 * progressShown reads the progress window's caption at chosen moments. Expected files are compared
 * line by line after conversion with cp1250Lines.
 */
#include "entries.h"
#include "exhibitionbuilder.h"
#include "messagerecorder.h"
#include "serverexhibition.h"
#include "tablefile.h"
#include "testinstallation.h"
#include "testpostgres.h"
#include "tflistovac.h"
#include "tfstav.h"
#include "viewer.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// First line of every report: fileHead puts it after a tab, pageHead wraps it in h3.
const QString programLine = QStringLiteral("Tisk z programu Kvasník™ v3 <> Kordamex®");
// The default element that opens a page's body after its head; list reports pass "<dl>" or a
// paragraph instead.
const QString tableOpening = QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\">");
// Wine year passed to the window; the exhibition itself is created for the following year, 2024.
// In every expected sheet a vintage equal to this year prints as a single space, and any other
// vintage as the year.
constexpr int wineYear = 2023;

// The server of the current row of back ends; none: files.
const TestPostgres* serverOfRow = nullptr;

// A small distributed exhibition: tables 0, 1 and 2; crate 1 with two
// varieties, crate 2 with three, crate 3 spread over two tables and holding a
// code missing from the variety table, crate 4 of special samples without a
// table; notes and several vintages. Variety codes follow Czech order
// (CH after FR), and one variety has no samples.
struct Fixture {
    // Installation the exhibition is created in; its data root also goes to
    // serverexhibition::create when the row runs on a server.
    TestInstallation installation;
    QString exhibitionDir;
    QString textsDir;

    // Builds the exhibition fresh for each test. It is created for 2024. When the row runs on a
    // server, serverexhibition::create gets the data root, the exhibition and the two table names
    // before any table is written. Then the variety table is emptied, five varieties are added and
    // eleven samples are written.
    Fixture() {
        exhibitionDir = installation.createExhibition(wineYear + 1);
        textsDir = exhibitionDir + QStringLiteral("TEXTY/");
        if (serverOfRow)
            QVERIFY(serverexhibition::create(*serverOfRow, installation.dataRoot(), exhibitionDir,
                                             {QStringLiteral("Vzorek.db"), QStringLiteral("Vino.db")}));
        // variety() takes a code, a name, a letter, a type and a fifth value. The legend report
        // shows the letter, the name and that fifth value, so CH is listed as D, Chardonnay, CHA.
        // SG gets no sample and shows up only in the legend.
        ExhibitionBuilder build(exhibitionDir);
        build.clear(QStringLiteral("Vino.db"));
        build.variety(QStringLiteral("RR"), QStringLiteral("Ryzlink rýnský"), QStringLiteral("A"),
                      QStringLiteral("B"), QStringLiteral("RR"));
        build.variety(QStringLiteral("MT"), QStringLiteral("Müller Thurgau"), QStringLiteral("B"),
                      QStringLiteral("B"), QStringLiteral("MT"));
        build.variety(QStringLiteral("FR"), QStringLiteral("Frankovka"), QStringLiteral("C"),
                      QStringLiteral("Č"), QStringLiteral("FR"));
        build.variety(QStringLiteral("CH"), QStringLiteral("Chardonnay"), QStringLiteral("D"),
                      QStringLiteral("B"), QStringLiteral("CHA"));
        build.variety(QStringLiteral("SG"), QStringLiteral("Sauvignon"), QStringLiteral("G"),
                      QStringLiteral("B"), QStringLiteral("SG"));
        // kod, variety, vintage, letter, number, crate, table, note, type
        const struct {
            int kod;
            const char* variety;
            int vintage;
            const char* letter;
            int number;
            int crate;
            int table;
            const char* note;
            const char* type;
        } samples[] = {
            {1, "RR", 2023, "A", 1, 1, 1, "", "B"},          {2, "RR", 2022, "A", 2, 1, 1, "suché", "B"},
            {3, "MT", 2023, "B", 1, 1, 1, "", "B"},          {4, "FR", 2021, "C", 1, 2, 1, "", "Č"},
            {5, "MT", 2022, "B", 2, 2, 1, "polosuché", "B"}, {6, "RR", 2023, "A", 3, 2, 1, "", "B"},
            {7, "CH", 2023, "D", 1, 3, 2, "", "B"},          {8, "CH", 2022, "D", 2, 3, 2, "", "B"},
            {9, "XX", 2020, "E", 1, 3, 1, "", "B"},          {10, "FR", 2023, "C", 1001, 4, 0, "", "Č"},
            {11, "MT", 2019, "B", 1001, 4, 0, "", "B"},
        };
        // kod fills the first two fields. A number above 1000 sets the flag, which here holds only
        // for the two samples of crate 4 on table 0. Any failed write fails the test from inside
        // the constructor.
        for (const auto& row : samples) {
            QVERIFY(
                build.sample({row.kod, row.kod, QString::fromUtf8(row.variety), row.vintage,
                              QString::fromUtf8(row.letter), row.number, row.crate, row.table, 0,
                              row.number > 1000, QString::fromUtf8(row.note), QString::fromUtf8(row.type)}));
        }
    }

    // Arguments for TFListovac: title and maker strings, the exhibition's two directories and
    // wineYear.
    ListovacArguments arguments() const {
        return {QStringLiteral("Kvasník™ v3"), QStringLiteral("Kordamex®"), exhibitionDir, textsDir,
                wineYear};
    }
};

// The three head lines of every text report: the program line and the title, each after a tab,
// with an empty line between them.
QStringList fileHead(const QString& title) {
    return {QLatin1Char('\t') + programLine, QString(), QLatin1Char('\t') + title};
}

// The head of every HTML page, which declares charset windows-1250. container is the element that
// opens the report's body: a full-width bordered table unless another is given.
QStringList pageHead(const QString& title, const QString& container = tableOpening) {
    return {QStringLiteral("<html>"),
            QStringLiteral("<head>"),
            QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"),
            QStringLiteral("<title>Tiskovy vystup</title>"),
            QStringLiteral("<link rel=\"stylesheet\" href=\"Print.css\" type=\"text/css\">"),
            QStringLiteral("</head>"),
            QStringLiteral("<body>"),
            QStringLiteral("<h3>") + programLine + QStringLiteral("</h3>"),
            QStringLiteral("<h4>") + title + QStringLiteral("</h4>"),
            QStringLiteral("<hr>"),
            container};
}

// Closings for table reports and for definition-list reports.
const QStringList pageEnd{QStringLiteral("</table>"), QStringLiteral("</body>"), QStringLiteral("</html>")};
const QStringList listEnd{QStringLiteral("</dl>"), QStringLiteral("</body>"), QStringLiteral("</html>")};

// Column headings of a sheet page. Pourers get a 30% place column and judges a 10% note column, so
// a pourers' heading row adds up to 10+40+10+30+10 = 100% and a judges' row to 80%.
QStringList sheetHeadings(bool pourers) {
    return {QStringLiteral("<tr><td width=\"10%\" align=\"center\"><b>Vzorek</b></td>"),
            QStringLiteral("<td width=\"40%\"><b>Víno</b></td>"),
            QStringLiteral("<td width=\"10%\" align=\"center\"><b>Ročník</b></td>"),
            pourers ? QStringLiteral("<td width=\"30%\"><b>Umístění</b></td>")
                    : QStringLiteral("<td width=\"10%\"><b>Poznámka</b></td>"),
            QStringLiteral("<td width=\"10%\"><b>Body</b></td></tr>")};
}

// One sheet row. Its fourth cell is always 30% wide, so judges' rows pass "&nbsp;" there even
// though their heading for that column says 10%.
QString sheetRow(const QString& mark, const QString& wine, const QString& vintage, const QString& place) {
    return QStringLiteral("<tr><td width=\"10%\" align=\"center\">") + mark +
           QStringLiteral("</td><td width=\"40%\">") + wine +
           QStringLiteral("</td><td width=\"10%\" align=\"center\">") + vintage +
           QStringLiteral("</td><td width=\"30%\">") + place +
           QStringLiteral("</td><td width=\"10%\">&nbsp;</td></tr>");
}

// One crate line of the tables page. .arg(crate) fills %1, the three-string .arg fills %2 to %4 in
// one pass, and .arg(count) fills %5. For example, crateRow(3, "B", "E", "", 1) gives a crate 3
// row with an empty names cell and "1 vzorků".
QString crateRow(int crate, const QString& type, const QString& letter, const QString& names, int count) {
    return QStringLiteral(
               "<tr><td width=\"22%\">Přepravka: %1</td><td width=\"4%\" align=\"center\">[%2]</td>"
               "<td width=\"4%\" align=\"center\">{%3}</td><td width=\"50%\">%4</td>"
               "<td width=\"20%\">%5 vzorků</td></tr>")
        .arg(crate)
        .arg(type, letter, names)
        .arg(count);
}

// Heads the varieties-in-crates report: a tab-indented line in the file, a paragraph on the page.
const QString cratesNote =
    QStringLiteral("Poznámka : číslo v závorce za přepravkou (P) je počet vzorků v této přepravce.");

// The caption of the progress window on the screen; empty when none is shown.
QString progressShown() {
    // Looks at every top-level widget; if more than one visible TFStav exists, the caption of the
    // last one in the list wins.
    QString caption;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<TFStav*>(widget) && widget->isVisible())
            caption = widget->windowTitle();
    }
    return caption;
}

// Records the pages handed to the viewer and the progress caption shown then.
struct ViewerScript {
    QStringList opened;
    QStringList captions;
    ViewerScript() {
        // Each open records the path and the progress caption at that moment, so a test can tell
        // whether a page opened while progress was still on screen.
        viewer::setOpener([this](const QString& path) {
            opened.append(path);
            captions.append(progressShown());
        });
    }
    ~ViewerScript() { viewer::setOpener({}); }
};

// Finds a child of type T by object name; nullptr when none has that name.
template <typename T> T* child(QWidget& window, const char* name) {
    return window.findChild<T*>(QLatin1String(name));
}

// Item texts in display order, for comparing a list with a QStringList.
QStringList items(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// Combo texts in display order, as for the list above.
QStringList items(const QComboBox* combo) {
    QStringList texts;
    for (int row = 0; row < combo->count(); ++row)
        texts.append(combo->itemText(row));
    return texts;
}

} // namespace

// Each test function runs once per back end row, on files and on a server.
class TestListovac : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPostgres> postgres_;

private slots:
    // Every test on files and on a server.
    void initTestCase_data() { TestPostgres::addBackendRows(); }
    // One server helper for the whole run; a non-empty lastError stops the test case before any
    // row runs.
    void initTestCase() {
        postgres_ = std::make_unique<TestPostgres>();
        QVERIFY2(postgres_->lastError().isEmpty(), qPrintable(postgres_->lastError()));
    }
    // Sets serverOfRow before each test, so the Fixture built inside the test knows whether to set
    // the exhibition up on the server.
    void init() {
        QFETCH_GLOBAL(QString, backend);
        serverOfRow = backend == QLatin1String("server") ? postgres_.get() : nullptr;
    }
    void summariesOfTheDistribution();
    void anEmptyTableIsTableZero();
    void emptySampleTableClosesTheWindow();
    void missingTableEndsTheProgram_data();
    void missingTableEndsTheProgram();
    void menuChoosesTheDestination();
    void textFiles_data();
    void textFiles();
    void sheetsAsTextFiles_data();
    void sheetsAsTextFiles();
    void unwritableSheetEndsWithoutSuccess();
    void pages_data();
    void pages();
};

// Checks the summaries shown for the fixture plus one sample on table 10. Tables are 0, 1, 2 and
// 10; types are B and Č. Varieties appear in Czech order FR, CH, MT, RR, XX, without SG, which has
// no sample.
void TestListovac::summariesOfTheDistribution() {
    Fixture fixture;
    // Table 10 shows the numeric order of CBStul and the text order of LBStul.
    QVERIFY(ExhibitionBuilder(fixture.exhibitionDir)
                .sample({12, 7, "CH", 2023, "D", 3, 5, 10, 0, false, QString(), "B"}));
    MessageRecorder recorder;
    TFListovac window(nullptr, fixture.arguments());
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Informace pro bodování"));
    QVERIFY(recorder.shown().isEmpty());

    auto* tables = child<QComboBox>(window, "CBStul");
    auto* types = child<QComboBox>(window, "CBVino");
    auto* varieties = child<QComboBox>(window, "CBOdruda");
    auto* tablesOfVariety = child<QListWidget>(window, "LBStul");
    QCOMPARE(items(tables), QStringList({"0", "1", "2", "10"}));
    QCOMPARE(items(types), QStringList({"B", "Č"}));
    QCOMPARE(items(varieties), QStringList({"FR", "CH", "MT", "RR", "XX"}));

    // The first item of each list is chosen with its summary.
    QCOMPARE(child<QLabel>(window, "LVzorku")->text(), QStringLiteral("2"));
    QCOMPARE(items(child<QListWidget>(window, "LBOdruda")),
             QStringList({"FR - Frankovka", "MT - Müller Thurgau"}));
    // Type B counts ten samples: kods 1 to 3, 5 to 9, 11 and the added 12. Type Č has kods 4 and
    // 10.
    QCOMPARE(child<QLabel>(window, "LVino")->text(), QStringLiteral("10"));
    // FR, the first variety, has kod 10 on table 0 and kod 4 on table 1.
    QCOMPARE(items(tablesOfVariety), QStringList({"0", "1"}));

    // Table 1 holds kods 1 to 6 and 9, seven samples.
    tables->setCurrentIndex(1);
    QCOMPARE(child<QLabel>(window, "LVzorku")->text(), QStringLiteral("7"));
    // A code missing from the variety table shows with an empty name.
    QCOMPARE(items(child<QListWidget>(window, "LBOdruda")),
             QStringList({"FR - Frankovka", "MT - Müller Thurgau", "RR - Ryzlink rýnský", "XX - "}));
    QCOMPARE(items(tablesOfVariety), QStringList({"0", "1"}));

    // CH lies on table 2 (kods 7 and 8) and table 10 (kod 12). The list sorts as text, "10" before
    // "2", and the table's count stays 7.
    varieties->setCurrentIndex(1);
    QCOMPARE(items(tablesOfVariety), QStringList({"10", "2"}));
    QCOMPARE(child<QLabel>(window, "LVzorku")->text(), QStringLiteral("7"));

    // Type Č: kods 4 and 10.
    types->setCurrentIndex(1);
    QCOMPARE(child<QLabel>(window, "LVino")->text(), QStringLiteral("2"));
    // The printer is the default destination.
    QVERIFY(child<QRadioButton>(window, "RBTiskarna")->isChecked());
}

// Sample 11's table is set to NULL directly in the table file; it must still count as table 0.
void TestListovac::anEmptyTableIsTableZero() {
    Fixture fixture;
    // A table cleared through the direct table access; the other sample of table 0 keeps its 0.
    QVERIFY(ExhibitionBuilder(fixture.exhibitionDir)
                .exec(QStringLiteral("Vzorek.db"),
                      QStringLiteral("UPDATE Vzorek SET Stul = NULL WHERE Kod = 11")));
    MessageRecorder recorder;
    TFListovac window(nullptr, fixture.arguments());
    window.show();
    // No extra table appears for the NULL, and table 0 still counts kods 10 and 11.
    QCOMPARE(items(child<QComboBox>(window, "CBStul")), QStringList({"0", "1", "2"}));
    QCOMPARE(child<QLabel>(window, "LVzorku")->text(), QStringLiteral("2"));
    QCOMPARE(items(child<QListWidget>(window, "LBOdruda")),
             QStringList({"FR - Frankovka", "MT - Müller Thurgau"}));
    child<QComboBox>(window, "CBOdruda")->setCurrentText(QStringLiteral("MT"));
    // MT (kods 3, 5 and 11) lies on tables 1 and 0.
    QCOMPARE(items(child<QListWidget>(window, "LBStul")), QStringList({"0", "1"}));

    // File output plus the judges' button writes Bod-0.vys, which lists the NULL-table sample
    // beside the one whose table is 0. C 1001 has the wine year 2023 as vintage, so its vintage
    // prints as a space.
    QTest::mouseClick(child<QRadioButton>(window, "RBSoubor"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(window, "BBodovaci"), Qt::LeftButton);
    QCOMPARE(testfiles::read(fixture.textsDir + "Bod-0.vys"),
             testfiles::cp1250Lines(fileHead(QStringLiteral("Sestava pro bodovače - stůl č. : 0")) +
                                    QStringList{"\tC 1001\tFrankovka\t ", "\tB 1001\tMüller Thurgau\t2019"}));
}

// With no samples, the entry point shows error LISTOVAC-1 and returns without counting a program
// end.
void TestListovac::emptySampleTableClosesTheWindow() {
    Fixture fixture;
    QVERIFY(ExhibitionBuilder(fixture.exhibitionDir).clear(QStringLiteral("Vzorek.db")));
    MessageRecorder recorder;
    // If a modal window stays open, the timer closes it after five seconds, so the call cannot
    // hold the test.
    QTimer::singleShot(5000, [] { MessageRecorder::closeModalWindows(); });
    // The byte arrays keep the UTF-8 texts alive while the entry point receives pointers into them
    // via constData().
    const QByteArray dir = fixture.exhibitionDir.toUtf8();
    const QByteArray texts = fixture.textsDir.toUtf8();
    DLLListovac(nullptr, "Kvasník™ v3", "Kordamex®", dir.constData(), texts.constData(), wineYear);
    QCOMPARE(recorder.texts(), QStringList({"Chyba LISTOVAC-1|Databáze vzorků je prázdná !"}));
    // The message is of kind Error.
    QCOMPARE(recorder.shown().first().kind, messages::Kind::Error);
    QCOMPARE(recorder.endCount(), 0);
}

// Each missing table file has its own error caption.
void TestListovac::missingTableEndsTheProgram_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("caption");
    QTest::newRow("varieties") << "Vino.db"
                               << "Chyba LISTOVAC-2";
    QTest::newRow("samples") << "Vzorek.db"
                             << "Chyba LISTOVAC-3";
}

// The table file is removed before the window opens. The window shows the caption with the path
// text and counts one program end, where the empty sample table of emptySampleTableClosesTheWindow
// counts none.
void TestListovac::missingTableEndsTheProgram() {
    QFETCH(QString, file);
    QFETCH(QString, caption);
    Fixture fixture;
    QVERIFY(TableFile::remove(fixture.exhibitionDir, file));
    MessageRecorder recorder;
    TFListovac window(nullptr, fixture.arguments());
    window.show();
    QCOMPARE(recorder.texts(),
             QStringList({caption + QStringLiteral("|Cesta k databázím je nesprávná ! "
                                                   "Inicializační soubor je možná porušen nebo "
                                                   "neexistuje !")}));
    QCOMPARE(recorder.endCount(), 1);
}

// The menu items mirror the destination radio buttons: triggering Soubor checks RBSoubor and
// unchecks Tiskarna. SestavyKeStolum then writes Stoly.vys and says where. Konec hides the window.
void TestListovac::menuChoosesTheDestination() {
    Fixture fixture;
    MessageRecorder recorder;
    TFListovac window(nullptr, fixture.arguments());
    window.show();
    auto* printerItem = child<QAction>(window, "Tiskarna");
    QVERIFY(printerItem->isChecked());
    child<QAction>(window, "Soubor")->trigger();
    QVERIFY(child<QRadioButton>(window, "RBSoubor")->isChecked());
    QVERIFY(!printerItem->isChecked());

    child<QAction>(window, "SestavyKeStolum")->trigger();
    QVERIFY(QFile::exists(fixture.textsDir + QStringLiteral("Stoly.vys")));
    QCOMPARE(recorder.texts(),
             QStringList({QStringLiteral("Informace|Uloženo v souboru ") + fixture.textsDir + "Stoly.vys"}));
    child<QAction>(window, "Konec")->trigger();
    QVERIFY(!window.isVisible());
}

// Expected text of each report from the fixture. Crate 3 appears under table 1 with letter E and
// no names, because XX is missing from the variety table. It appears again under table 2 as
// Chardonnay. The crate places list sends crate 3 to table 2, although it also has a sample on
// table 1.
void TestListovac::textFiles_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("tables")
        << "BStoly"
        << "Stoly.vys"
        << fileHead("Sestavy ke stolům :") +
               QStringList{
                   "",
                   "\tStůl číslo : 0",
                   "\t\tPřepravka: 4\t[Č]\t{C}\tMüller Thurgau, Frankovka\t2 vzorků",
                   "",
                   "\tStůl číslo : 1",
                   "\t\tPřepravka: 1\t[B]\t{B}\tRyzlink rýnský, Müller Thurgau\t3 vzorků",
                   "\t\tPřepravka: 2\t[Č]\t{C}\tRyzlink rýnský, Müller Thurgau, Frankovka\t3 "
                   "vzorků",
                   "\t\tPřepravka: 3\t[B]\t{E}\t\t1 vzorků",
                   "",
                   "\tStůl číslo : 2",
                   "\t\tPřepravka: 3\t[B]\t{D}\tChardonnay\t2 vzorků",
               };
    QTest::newRow("crate contents") << "BPrepravky"
                                    << "Prepravky.vys"
                                    << fileHead("Obsahy přepravek :") +
                                           QStringList{
                                               "",
                                               "\tPřepravka č. : 1 (3 vzorků)",
                                               "\t\tOdrůda : Ryzlink rýnský {RR} : 2 vzorků",
                                               "\t\tOdrůda : Müller Thurgau {MT} : 1 vzorků",
                                               "",
                                               "\tPřepravka č. : 2 (3 vzorků)",
                                               "\t\tOdrůda : Ryzlink rýnský {RR} : 1 vzorků",
                                               "\t\tOdrůda : Müller Thurgau {MT} : 1 vzorků",
                                               "\t\tOdrůda : Frankovka {FR} : 1 vzorků",
                                               "",
                                               "\tPřepravka č. : 3 (3 vzorků)",
                                               "\t\tOdrůda : Chardonnay {CH} : 2 vzorků",
                                               "\t\tOdrůda :  {XX} : 1 vzorků",
                                               "",
                                               "\tPřepravka č. : 4 (2 vzorků)",
                                               "\t\tOdrůda : Müller Thurgau {MT} : 1 vzorků",
                                               "\t\tOdrůda : Frankovka {FR} : 1 vzorků",
                                           };
    QTest::newRow("crate places") << "BBedny"
                                  << "PrepravkyKam.vys"
                                  << fileHead("Rozdělení přepravek ke stolům :") +
                                         QStringList{
                                             "",
                                             "\tPřepravka číslo : \t1\t ke stolu číslo : \t1",
                                             "\tPřepravka číslo : \t2\t ke stolu číslo : \t1",
                                             "\tPřepravka číslo : \t3\t ke stolu číslo : \t2",
                                             "\tPřepravka číslo : \t4\t ke stolu číslo : \t0",
                                         };
    QTest::newRow("crates of tables") << "BPrideleni"
                                      << "PrepravkyStul.vys"
                                      << fileHead("Rozdělení přepravek ke stolům pro rozmísťování :") +
                                             QStringList{
                                                 "",
                                                 "\tStůl č.: 0\tpřepravky: 4",
                                                 "\tStůl č.: 1\tpřepravky: 1, 2, 3",
                                                 "\tStůl č.: 2\tpřepravky: 3",
                                             };
    // Varieties run FR, CH, MT, RR, XX, each with its letter and total. The line below each lists
    // crates and their counts; MT, for example, has one sample in each of crates 1, 2 and 4.
    QTest::newRow("varieties in crates")
        << "BListiny"
        << "Odrudy.vys"
        << fileHead("Odrůdy v přepravkách :") + QStringList{
                                                    "",
                                                    "\t" + cratesNote,
                                                    "",
                                                    "\tC - FR - Frankovka <> Celkem 2 vzorků",
                                                    "\t\tP-2 (1); P-4 (1)",
                                                    "",
                                                    "\tD - CH - Chardonnay <> Celkem 2 vzorků",
                                                    "\t\tP-3 (2)",
                                                    "",
                                                    "\tB - MT - Müller Thurgau <> Celkem 3 vzorků",
                                                    "\t\tP-1 (1); P-2 (1); P-4 (1)",
                                                    "",
                                                    "\tA - RR - Ryzlink rýnský <> Celkem 3 vzorků",
                                                    "\t\tP-1 (2); P-2 (1)",
                                                    "",
                                                    "\tE - XX -  <> Celkem 1 vzorků",
                                                    "\t\tP-3 (1)",
                                                    "",
                                                };
    // The legend lists all five varieties, SG included although it has no sample, with letter,
    // name and the fifth value given to variety().
    QTest::newRow("variety legend") << "BOdrudy"
                                    << "VinaVysvetl.vys"
                                    << fileHead("Vysvětlivky odrůd vín :") + QStringList{
                                                                                 "",
                                                                                 "\tZnačka\tNázev\tZkratka",
                                                                                 "",
                                                                                 "\tC\tFrankovka\tFR",
                                                                                 "\tD\tChardonnay\tCHA",
                                                                                 "\tB\tMüller Thurgau\tMT",
                                                                                 "\tA\tRyzlink rýnský\tRR",
                                                                                 "\tG\tSauvignon\tSG",
                                                                             };
}

// Writes one report to a file and compares it with the expected lines after cp1250Lines converts
// them.
void TestListovac::textFiles() {
    QFETCH(QString, button);
    QFETCH(QString, file);
    QFETCH(QStringList, lines);
    Fixture fixture;
    MessageRecorder recorder;
    QStringList progressUnderMessages;
    // At every message shown, the observer notes the progress caption on screen at that moment.
    recorder.observe([&](const messages::Message&) { progressUnderMessages << progressShown(); });
    TFListovac window(nullptr, fixture.arguments());
    window.show();
    QTest::mouseClick(child<QRadioButton>(window, "RBSoubor"), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(testfiles::read(fixture.textsDir + file), testfiles::cp1250Lines(lines));
    QCOMPARE(recorder.texts(),
             QStringList({QStringLiteral("Informace|Uloženo v souboru ") + fixture.textsDir + file}));
    // The progress window is gone before the closing message.
    QCOMPARE(progressUnderMessages, QStringList{QString()});
}

// Expected sheets, one list index per table number. Within a table, rows run by variety FR, MT,
// RR, XX, and within a variety newest vintage first: A 1 and A 3 (2023) come before A 2 (2022). A
// note follows the name after " - ", and the pourers' sheets add each sample's crate.
void TestListovac::sheetsAsTextFiles_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QList<QStringList>>("sheets");

    const QString pour = QStringLiteral("Sestava pro nalévače - stůl č. : ");
    QTest::newRow("pourers")
        << "BNalevaci"
        << "Nal-"
        << QList<QStringList>{
               fileHead(pour + "0") + QStringList{"\tC 1001\tFrankovka\t \tPřepravka : 4",
                                                  "\tB 1001\tMüller Thurgau\t2019\tPřepravka : 4"},
               fileHead(pour + "1") +
                   QStringList{
                       "\tC 1\tFrankovka\t2021\tPřepravka : 2", "\tB 1\tMüller Thurgau\t \tPřepravka : 1",
                       "\tB 2\tMüller Thurgau - polosuché\t2022\tPřepravka : 2",
                       "\tA 1\tRyzlink rýnský\t \tPřepravka : 1", "\tA 3\tRyzlink rýnský\t \tPřepravka : 2",
                       "\tA 2\tRyzlink rýnský - suché\t2022\tPřepravka : 1", "\tE 1\t\t2020\tPřepravka : 3"},
               fileHead(pour + "2") + QStringList{"\tD 1\tChardonnay\t \tPřepravka : 3",
                                                  "\tD 2\tChardonnay\t2022\tPřepravka : 3"},
           };
    const QString judge = QStringLiteral("Sestava pro bodovače - stůl č. : ");
    QTest::newRow("judges")
        << "BBodovaci"
        << "Bod-"
        << QList<QStringList>{
               fileHead(judge + "0") +
                   QStringList{"\tC 1001\tFrankovka\t ", "\tB 1001\tMüller Thurgau\t2019"},
               fileHead(judge + "1") + QStringList{"\tC 1\tFrankovka\t2021", "\tB 1\tMüller Thurgau\t ",
                                                   "\tB 2\tMüller Thurgau - polosuché\t2022",
                                                   "\tA 1\tRyzlink rýnský\t ", "\tA 3\tRyzlink rýnský\t ",
                                                   "\tA 2\tRyzlink rýnský - suché\t2022", "\tE 1\t\t2020"},
               fileHead(judge + "2") + QStringList{"\tD 1\tChardonnay\t ", "\tD 2\tChardonnay\t2022"},
           };
}

// Table 1's sheet exists beforehand as 4000 bytes of x; the comparison shows the new content
// replaced it entirely, with nothing left over.
void TestListovac::sheetsAsTextFiles() {
    QFETCH(QString, button);
    QFETCH(QString, prefix);
    QFETCH(QList<QStringList>, sheets);
    Fixture fixture;
    // An older sheet of the same name is replaced.
    QFile older(fixture.textsDir + prefix + "1.vys");
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write(QByteArray(4000, 'x'));
    older.close();

    MessageRecorder recorder;
    QStringList progressUnderMessages;
    recorder.observe([&](const messages::Message&) { progressUnderMessages << progressShown(); });
    TFListovac window(nullptr, fixture.arguments());
    window.show();
    QTest::mouseClick(child<QRadioButton>(window, "RBSoubor"), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
    // The only message, the closing one, comes after the progress window is gone.
    QCOMPARE(progressUnderMessages, QStringList{QString()});
    // Files 0, 1 and 2 are compared, sheets.size() being the number of tables.
    for (int table = 0; table < sheets.size(); ++table) {
        const QString file = fixture.textsDir + prefix + QString::number(table) + ".vys";
        QCOMPARE(testfiles::read(file), testfiles::cp1250Lines(sheets.at(table)));
    }
    // The closing message names the files by pattern, with xxx in place of the table number.
    QCOMPARE(recorder.texts(), QStringList({QStringLiteral("Informace|Uloženo do souborů ") +
                                            fixture.textsDir + prefix + "xxx.vys"}));
}

// A directory named Nal-1.vys makes table 1's sheet impossible to write. One error names it, and
// table 2's sheet is never written, so output stops at the failing table.
void TestListovac::unwritableSheetEndsWithoutSuccess() {
    Fixture fixture;
    QVERIFY(QDir().mkdir(fixture.textsDir + "Nal-1.vys"));
    MessageRecorder recorder;
    TFListovac window(nullptr, fixture.arguments());
    window.show();
    QTest::mouseClick(child<QRadioButton>(window, "RBSoubor"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(window, "BNalevaci"), Qt::LeftButton);
    QCOMPARE(recorder.shown().size(), 1);
    QCOMPARE(recorder.shown().first().kind, messages::Kind::Error);
    QVERIFY(recorder.shown().first().text.contains("Nal-1.vys"));
    QVERIFY(!QFile::exists(fixture.textsDir + "Nal-2.vys"));
}

// Expected results per button when output goes to the default printer destination. Each row gives
// the page file, the progress caption seen while output runs (none for the legend), how many pages
// open, and the page's lines. Sheets open three pages, one per table 0 to 2, and the row checks
// one of them.
void TestListovac::pages_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("opened");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("tables") << "BStoly"
                            << "Stoly-vys.htm"
                            << "Tisk sestav ke stolům ..." << 1
                            << pageHead("Sestavy ke stolům :") +
                                   QStringList{
                                       "<tr><td><b>Stůl číslo : 0</b></td></tr>",
                                       crateRow(4, "Č", "C", "Müller Thurgau, Frankovka", 2),
                                       "<tr><td><b>Stůl číslo : 1</b></td></tr>",
                                       crateRow(1, "B", "B", "Ryzlink rýnský, Müller Thurgau", 3),
                                       crateRow(2, "Č", "C", "Ryzlink rýnský, Müller Thurgau, Frankovka", 3),
                                       crateRow(3, "B", "E", "", 1),
                                       "<tr><td><b>Stůl číslo : 2</b></td></tr>",
                                       crateRow(3, "B", "D", "Chardonnay", 2),
                                   } +
                                   pageEnd;
    QTest::newRow("pourers") << "BNalevaci"
                             << "Nal-2-vys.htm"
                             << "Tisk sestav pro nalévače ..." << 3
                             << pageHead("Sestava pro nalévače - stůl č. : 2") + sheetHeadings(true) +
                                    QStringList{sheetRow("D 1", "Chardonnay", " ", "Přepravka : 3"),
                                                sheetRow("D 2", "Chardonnay", "2022", "Přepravka : 3")} +
                                    pageEnd;
    QTest::newRow("judges") << "BBodovaci"
                            << "Bod-1-vys.htm"
                            << "Tisk sestav pro bodovače ..." << 3
                            << pageHead("Sestava pro bodovače - stůl č. : 1") + sheetHeadings(false) +
                                   QStringList{
                                       sheetRow("C 1", "Frankovka", "2021", "&nbsp;"),
                                       sheetRow("B 1", "Müller Thurgau", " ", "&nbsp;"),
                                       sheetRow("B 2", "Müller Thurgau - polosuché", "2022", "&nbsp;"),
                                       sheetRow("A 1", "Ryzlink rýnský", " ", "&nbsp;"),
                                       sheetRow("A 3", "Ryzlink rýnský", " ", "&nbsp;"),
                                       sheetRow("A 2", "Ryzlink rýnský - suché", "2022", "&nbsp;"),
                                       sheetRow("E 1", "", "2020", "&nbsp;")} +
                                   pageEnd;
    QTest::newRow("crate contents") << "BPrepravky"
                                    << "Prepravky-vys.htm"
                                    << "Tisk obsahu přepravek ..." << 1
                                    << pageHead("Obsahy přepravek :", "<dl>") +
                                           QStringList{
                                               "<dt>Přepravka č. : 1 (3 vzorků)</dt>",
                                               "<dd>Odrůda : Ryzlink rýnský {RR} : 2 vzorků</dd>",
                                               "<dd>Odrůda : Müller Thurgau {MT} : 1 vzorků</dd>",
                                               "<dt>Přepravka č. : 2 (3 vzorků)</dt>",
                                               "<dd>Odrůda : Ryzlink rýnský {RR} : 1 vzorků</dd>",
                                               "<dd>Odrůda : Müller Thurgau {MT} : 1 vzorků</dd>",
                                               "<dd>Odrůda : Frankovka {FR} : 1 vzorků</dd>",
                                               "<dt>Přepravka č. : 3 (3 vzorků)</dt>",
                                               "<dd>Odrůda : Chardonnay {CH} : 2 vzorků</dd>",
                                               "<dd>Odrůda :  {XX} : 1 vzorků</dd>",
                                               "<dt>Přepravka č. : 4 (2 vzorků)</dt>",
                                               "<dd>Odrůda : Müller Thurgau {MT} : 1 vzorků</dd>",
                                               "<dd>Odrůda : Frankovka {FR} : 1 vzorků</dd>",
                                           } +
                                           listEnd;
    QTest::newRow("crate places")
        << "BBedny"
        << "PrepravkyKam-vys.htm"
        << "Tisk rozmístění přepravek ke stolům ..." << 1
        << pageHead("Rozdělení přepravek ke stolům :") +
               QStringList{
                   "<tr><td>Přepravka číslo : 1</td><td>ke stolu číslo : 1</td></tr>",
                   "<tr><td>Přepravka číslo : 2</td><td>ke stolu číslo : 1</td></tr>",
                   "<tr><td>Přepravka číslo : 3</td><td>ke stolu číslo : 2</td></tr>",
                   "<tr><td>Přepravka číslo : 4</td><td>ke stolu číslo : 0</td></tr>",
               } +
               pageEnd;
    QTest::newRow("crates of tables") << "BPrideleni"
                                      << "PrepravkyStul-vys.htm"
                                      << "Tisk rozmístění přepravek ke stolům ..." << 1
                                      << pageHead("Rozdělení přepravek ke stolům pro rozmísťování :") +
                                             QStringList{
                                                 "<tr><td>Stůl č.: 0</td><td>přepravky: 4</td></tr>",
                                                 "<tr><td>Stůl č.: 1</td><td>přepravky: 1, 2, 3</td></tr>",
                                                 "<tr><td>Stůl č.: 2</td><td>přepravky: 3</td></tr>",
                                             } +
                                             pageEnd;
    QStringList varietiesHead = pageHead("Odrůdy v přepravkách :", "<p>" + cratesNote + "</p>");
    varietiesHead << "<dl>";
    QTest::newRow("varieties in crates") << "BListiny"
                                         << "Odrudy-vys.htm"
                                         << "Tisk rozdělení odrůd v přepravkách ..." << 1
                                         << varietiesHead +
                                                QStringList{
                                                    "<dt>C - FR - Frankovka <> Celkem 2 vzorků</dt>",
                                                    "<dd>\t\tP-2 (1); P-4 (1)</dd>",
                                                    "<dt>D - CH - Chardonnay <> Celkem 2 vzorků</dt>",
                                                    "<dd>\t\tP-3 (2)</dd>",
                                                    "<dt>B - MT - Müller Thurgau <> Celkem 3 vzorků</dt>",
                                                    "<dd>\t\tP-1 (1); P-2 (1); P-4 (1)</dd>",
                                                    "<dt>A - RR - Ryzlink rýnský <> Celkem 3 vzorků</dt>",
                                                    "<dd>\t\tP-1 (2); P-2 (1)</dd>",
                                                    "<dt>E - XX -  <> Celkem 1 vzorků</dt>",
                                                    "<dd>\t\tP-3 (1)</dd>",
                                                } +
                                                listEnd;
    QTest::newRow("variety legend")
        << "BOdrudy"
        << "VinaVysvetl-vys.htm"
        << "" << 1
        << pageHead("Vysvětlivky odrůd vín :") +
               QStringList{
                   "<tr><td><b>Značka</b></td><td><b>Název</b></td><td><b>Zkratka</b></td></tr>",
                   "<tr><td>C</td><td>Frankovka</td><td>FR</td></tr>",
                   "<tr><td>D</td><td>Chardonnay</td><td>CHA</td></tr>",
                   "<tr><td>B</td><td>Müller Thurgau</td><td>MT</td></tr>",
                   "<tr><td>A</td><td>Ryzlink rýnský</td><td>RR</td></tr>",
                   "<tr><td>G</td><td>Sauvignon</td><td>SG</td></tr>",
               } +
               pageEnd;
}

// Clicks a button with the destination left at the printer, so the report becomes an HTML page
// opened in the viewer.
void TestListovac::pages() {
    QFETCH(QString, button);
    QFETCH(QString, page);
    QFETCH(QString, caption);
    QFETCH(int, opened);
    QFETCH(QStringList, lines);
    Fixture fixture;
    MessageRecorder recorder;
    ViewerScript viewerScript;
    TFListovac window(nullptr, fixture.arguments());
    window.show();
    // The progress window repaints while the output runs; the captions seen then.
    QStringList captions;
    // A zero-interval timer fires whenever the event loop runs during the output, collecting each
    // distinct progress caption. It sees a caption only while the output lets events run.
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&captions] {
        const QString shown = progressShown();
        if (!shown.isEmpty() && !captions.contains(shown))
            captions << shown;
    });
    watch.start(0);
    QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
    watch.stop();
    const QString path = fixture.textsDir + page;
    QCOMPARE(testfiles::read(path), testfiles::cp1250Lines(lines));
    // The checked page is among those opened.
    QVERIFY(viewerScript.opened.contains(path));
    QCOMPARE(captions, caption.isEmpty() ? QStringList() : QStringList{caption});
    // Sheets open one page per table as each is done; a single page opens
    // after the progress window is gone.
    QCOMPARE(viewerScript.opened.size(), opened);
    // Sheet pages open while progress is still shown, so the last open records the caption; a
    // single page opens after the progress window is gone.
    QCOMPARE(viewerScript.captions.last(), opened > 1 ? caption : QString());
    // Page output shows no message.
    QVERIFY(recorder.shown().isEmpty());
}

QTEST_MAIN(TestListovac)
#include "tst_listovac.moc"
