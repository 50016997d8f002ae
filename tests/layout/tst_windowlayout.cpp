// Every window of the system, opened on a realistic exhibition, shows every
// control and text whole and fits the screen. The font size comes from
// KV_LAYOUT_POINTS and the screen from the offscreen platform's configuration
// (see CMakeLists.txt). With KV_LAYOUT_SHOTS set to a directory, each window is
// also saved there as a picture, to be looked at.
#include "layoutfaults.h"

#include "backup/tfobnoveni.h"
#include "backup/tfzalohovani.h"
#include "common/appstate.h"
#include "common/installationcheck.h"
#include "distribution/tfbodo.h"
#include "distribution/tfopravka.h"
#include "exhibitiongenerator.h"
#include "exhibitions/tfnovavyst.h"
#include "exhibitions/tfnovyrok.h"
#include "exhibitions/tfserver.h"
#include "exhibitions/tfserverheslo.h"
#include "filedialogs.h"
#include "judgeschart.h"
#include "labels/tfstitky.h"
#include "machinesettings.h"
#include "maintenance/tfmazvzorek.h"
#include "maintenance/tfvinotypy.h"
#include "maintenance/tfzrusosobu.h"
#include "mainwindow/tfmain.h"
#include "mainwindow/tfnastav.h"
#include "messagerecorder.h"
#include "qttranslation.h"
#include "registration/pendingtable.h"
#include "registration/tfbigview.h"
#include "registration/tfnovevino.h"
#include "registration/tfprihlasky.h"
#include "registration/tfsloupce.h"
#include "registration/tfvzorek.h"
#include "resultcharts.h"
#include "serverinfo.h"
#include "start/tffirst.h"
#include "start/tfheslo.h"
#include "start/tflast.h"
#include "start/tfloader.h"
#include "statistics/tfstatobce.h"
#include "statistics/tfstatosob.h"
#include "statistics/tfstatvina.h"
#include "tablefile.h"
#include "testinstallation.h"
#include "tfdodavar.h"
#include "tfformular.h"
#include "tfgrafy.h"
#include "tfkatalogprn.h"
#include "tflistovac.h"
#include "tfobodovani.h"
#include "tfodrudar.h"
#include "tfpopisnik.h"
#include "tfstatvseob.h"
#include "tfstav.h"
#include "tftiskos.h"
#include "tfview.h"
#include "tfvyber.h"
#include "tfvysledky.h"

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// Title and maker strings, passed unchanged to every window whose argument list takes a title and
// a maker.
const QString title = QStringLiteral("Kvasník™ v3");
const QString maker = QStringLiteral("Kordamex®");

// Where the generated exhibition lives. initTestCase fills it once, and every opener gets it by
// reference. It holds the exhibition's data directory, its texts directory and the wine year the
// generator chose. File names are joined to the directories by plain concatenation (e.dir +
// "popisy.po"), so the directories must end in a separator.
struct Exhibition {
    QString dir;
    QString texts;
    // Stays 0 until initTestCase copies in the generator's year. Openers use it as an appended
    // row's vintage and as the year argument of several windows.
    int wineYear = 0;
};

// Grids that show every field of a table scroll sideways; memos that list
// what grows with the exhibition scroll up and down.
const QHash<QString, layoutfaults::Allowances> allowances{
    {QStringLiteral("FView"), {{QStringLiteral("DBGDB")}, {}}},
    {QStringLiteral("FMazVzorek"), {{QStringLiteral("DBGVzorek")}, {}}},
    {QStringLiteral("FDodavar"), {{QStringLiteral("DBGOsoba")}, {}}},
    {QStringLiteral("FOdrudar"), {{QStringLiteral("DBGVino")}, {}}},
    // Names and the reasons of refused rows are as long as the file has them.
    {QStringLiteral("FVzorek with applications"), {{QStringLiteral("DBGPrihlasky")}, {}}},
    {QStringLiteral("FPrihlasky"), {{QStringLiteral("SGOdmitnute")}, {}}},
    {QStringLiteral("FStatVseob"),
     {{},
      {QStringLiteral("MemoNejB"), QStringLiteral("MemoNejC"), QStringLiteral("MemoNejMl"),
       QStringLiteral("MemoNejSt")}}}};

using Opener = std::function<std::unique_ptr<QWidget>(const Exhibition&)>;

// Returns nullptr when the window reports it is not ready. everyControlWholeOnScreen turns that
// into the failure "the window did not open" instead of measuring a half-built window. A ready
// window is handed back as a plain QWidget owner.
template <class Window> std::unique_ptr<QWidget> readyOrNothing(std::unique_ptr<Window> window) {
    if (!window->isReady())
        return nullptr;
    return window;
}

// A score sheet of one table of a large exhibition: sixty samples, long names.
QList<SheetRow> sheetRows() {
    // The vintage in each name follows number % 3: number 1 gives 2008 - 1 = 2007, number 2 gives
    // 2006 and number 3 gives 2008. Neighbouring rows therefore differ, while every name stays the
    // same length.
    QList<SheetRow> rows;
    for (int number = 1; number <= 60; ++number)
        rows.append({QStringLiteral("A"), number,
                     QStringLiteral("Ryzlink vlašský - pozdní sběr [%1]").arg(2008 - number % 3), 0});
    return rows;
}

// The judges' points of a table's saved sheet: thirty samples, five judges.
QList<JudgedSample> judgedSamples() {
    // Marks run from "A 101" to "A 130". Every sample carries the same five points (17, 18.5, 16,
    // 17.5, 18) and the same last value 17.6, so only the number of samples and the width of their
    // marks test the chart's room.
    QList<JudgedSample> samples;
    for (int number = 101; number <= 130; ++number)
        samples.append({QStringLiteral("A %1").arg(number), {17, 18.5, 16, 17.5, 18}, 17.6});
    return samples;
}

// Every window the check opens, paired with the opener that builds it on the test exhibition. The
// name becomes the data row's name and the key into allowances, so renaming an entry silently
// drops its allowances. An opener returns nullptr when its window could not be prepared.
const QList<std::pair<const char*, Opener>>& windows() {
    // A function-local static: it is built on the first call and kept for the whole run. The index
    // that everyControlWholeOnScreen_data stores in each row therefore still points at the same
    // entry when the test function reads it.
    static const QList<std::pair<const char*, Opener>> table{
        {"FLoader",
         [](const Exhibition&) {
             // The loader gets one line per step of a real installation check, so its list holds
             // the texts such a check produces.
             auto window = std::make_unique<TFLoader>();
             for (const InstallationCheck::Step& step : InstallationCheck::run().steps)
                 window->addLine(step.line);
             return window;
         }},
        {"FFirst", [](const Exhibition&) { return std::make_unique<TFFirst>(); }},
        {"FHeslo", [](const Exhibition&) { return std::make_unique<TFHeslo>(); }},
        {"FLast", [](const Exhibition&) { return std::make_unique<TFLast>(); }},
        {"FNovyRok", [](const Exhibition&) { return std::make_unique<TFNovyRok>(); }},
        {"FNovaVyst", [](const Exhibition&) { return std::make_unique<TFNovaVyst>(); }},
        {"FServer", [](const Exhibition&) { return std::make_unique<TFServer>(); }},
        {"FServerHeslo",
         [](const Exhibition&) {
             // Long host, database and user values, so the password window shows texts as wide as
             // those of a real connection.
             ServerInfo server;
             server.host = QStringLiteral("/var/run/postgresql");
             server.database = QStringLiteral("kvasnik_vystavy");
             server.user = QStringLiteral("prijem_stanice_2");
             return std::make_unique<TFServerHeslo>(server);
         }},
        {"FMain", [](const Exhibition&) { return std::make_unique<TFMain>(); }},
        {"FNastav", [](const Exhibition&) { return std::make_unique<TFNastav>(); }},
        {"FVzorek", [](const Exhibition&) { return std::make_unique<TFVzorek>(nullptr); }},
        {"FVzorek with applications",
         [](const Exhibition& e) -> std::unique_ptr<QWidget> {
             // Prihlasky.db is created in the exhibition directory when absent. If it cannot be
             // created there is nothing to show, so the opener returns nullptr.
             if (!TableFile::createMissing(e.dir, QStringLiteral("Prihlasky.db")))
                 return nullptr;
             TableFile pending(e.dir, QStringLiteral("Prihlasky.db"));
             preregistration::PendingRow row;
             row.supplier = {QStringLiteral("Zemědělské družstvo vinařů"), QStringLiteral("Jan,Ing."),
                             QStringLiteral("Hlavní 1234"), QStringLiteral("Velké Pavlovice")};
             row.varietyCode = QStringLiteral("RV");
             row.vintage = e.wineYear;
             // Two identical rows are appended, with a long supplier name and address and the
             // exhibition's wine year as vintage.
             preregistration::append(pending, {row, row});
             auto window = std::make_unique<TFVzorek>(nullptr);
             // Types "Zem", the first letters of the appended supplier's name, into EPrihlaska, so
             // the window is measured in the state that typed text leaves it in.
             QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("EPrihlaska")),
                              QStringLiteral("Zem"));
             return window;
         }},
        {"FPrihlasky",
         [](const Exhibition& e) -> std::unique_ptr<QWidget> {
             // A one-row CSV in the exhibition directory, written as UTF-8 with CRLF line ends. A
             // failed open, or a failed write reported as a negative count, makes the opener
             // return nullptr.
             const QString path = e.dir + QStringLiteral("prihlasky.csv");
             QFile file(path);
             if (!file.open(QIODevice::WriteOnly) ||
                 file.write(QStringLiteral("Příjmení;Jméno;Adresa;Obec;Odrůda;Ročník\r\n"
                                           "Zemědělské družstvo vinařů;;Hlavní 1234;Velké Pavlovice;"
                                           "Ryzlink vlašsky;1950\r\n")
                                .toUtf8()) < 0)
                 return nullptr;
             file.close();
             // The file dialog handler answers every request with the CSV's path, so the click on
             // BNacist loads the file without a dialog. The handler is cleared right after the
             // click so later windows don't get this path.
             filedialogs::setHandler([path](const filedialogs::Request&) { return path; });
             auto window = std::make_unique<TFPrihlasky>(nullptr);
             window->findChild<QPushButton*>(QStringLiteral("BNacist"))->click();
             filedialogs::setHandler({});
             return window;
         }},
        {"FSloupce",
         [](const Exhibition&) {
             // Three long column names, given together with the mapping guessMapping derives from
             // them.
             const QStringList header{QStringLiteral("Příjmení a jméno pěstitele"), QStringLiteral("Ulice"),
                                      QStringLiteral("Odrůda vína podle přihlášky")};
             return std::make_unique<TFSloupce>(nullptr, header, preregistration::guessMapping(header));
         }},
        {"FNoveVino",
         [](const Exhibition& e) -> std::unique_ptr<QWidget> {
             // Static, so the table outlives this lambda for the rest of the run. The isOpen check
             // makes the open happen only on the first call.
             static TableFile varieties;
             if (!varieties.isOpen() && !varieties.open(e.dir, QStringLiteral("Vino.db")))
                 return nullptr;
             return std::make_unique<TFNoveVino>(nullptr, QStringLiteral("Svatovavřinecké"), varieties,
                                                 e.dir);
         }},
        {"FBigView",
         [](const Exhibition&) {
             // Eight values of one sample, including a long supplier name, passed as the list to
             // show.
             return std::make_unique<TFBigView>(
                 nullptr, QStringList{QStringLiteral("Jaroslav"),
                                      QStringLiteral("Zemědělské družstvo vinařů Velkopavlovicka"),
                                      QStringLiteral("Hlavní 1234"), QStringLiteral("Velké Pavlovice"),
                                      QStringLiteral("Ryzlink vlašský"), QStringLiteral("2008"),
                                      QStringLiteral("pozdní sběr"), QStringLiteral("A 123")});
         }},
        {"FStitky",
         [](const Exhibition&) -> std::unique_ptr<QWidget> {
             // When opened() reports false the opener returns nullptr, and the test fails with
             // "the window did not open".
             auto window = std::make_unique<TFStitky>(nullptr);
             if (!window->opened())
                 return nullptr;
             return window;
         }},
        {"FBodo", [](const Exhibition&) { return std::make_unique<TFBodo>(); }},
        {"FOpravka", [](const Exhibition&) { return readyOrNothing(std::make_unique<TFOpravka>(true, 5)); }},
        {"FStatVina", [](const Exhibition&) { return readyOrNothing(std::make_unique<TFStatVina>()); }},
        {"FStatOsob", [](const Exhibition&) { return readyOrNothing(std::make_unique<TFStatOsob>()); }},
        {"FStatObce", [](const Exhibition&) { return readyOrNothing(std::make_unique<TFStatObce>()); }},
        {"FMazVzorek",
         [](const Exhibition&) { return readyOrNothing(std::make_unique<TFMazVzorek>(nullptr)); }},
        {"FVinoTypy",
         [](const Exhibition&) { return readyOrNothing(std::make_unique<TFVinoTypy>(nullptr)); }},
        {"FZrusOsobu",
         [](const Exhibition&) { return readyOrNothing(std::make_unique<TFZrusOsobu>(nullptr)); }},
        {"FZalohovani",
         [](const Exhibition&) { return readyOrNothing(std::make_unique<TFZalohovani>(nullptr)); }},
        {"FObnoveni",
         [](const Exhibition&) { return readyOrNothing(std::make_unique<TFObnoveni>(nullptr)); }},
        {"FStav", [](const Exhibition&) { return std::make_unique<TFStav>(TFStav::Form::MainProgram); }},
        {"FStavModule", [](const Exhibition&) { return std::make_unique<TFStav>(TFStav::Form::Module); }},
        {"FListovac",
         [](const Exhibition& e) {
             // The arguments carry the shared title and maker and the test exhibition's
             // directories and year.
             return std::make_unique<TFListovac>(nullptr,
                                                 ListovacArguments{title, maker, e.dir, e.texts, e.wineYear});
         }},
        {"FObodovani",
         [](const Exhibition& e) -> std::unique_ptr<QWidget> {
             // start() must succeed before the window is measured; a false result becomes nullptr.
             auto window = std::make_unique<TFObodovani>(
                 nullptr, TFObodovani::Arguments{title, maker, e.dir, e.texts, e.wineYear, 20});
             if (!window->start())
                 return nullptr;
             return window;
         }},
        {"FFormular",
         [](const Exhibition&) {
             // Sixty rows from sheetRows on a sheet for table 1, so the form has to fit many long
             // names.
             return std::make_unique<TFFormular>(nullptr, 20, QStringLiteral("Stůl č. 1"), 5,
                                                 scoring::Kind::AverageWithoutExtremes, sheetRows());
         }},
        {"FKatalogPrn",
         [](const Exhibition& e) -> std::unique_ptr<QWidget> {
             // openTables() must succeed, or the opener returns nullptr.
             auto window = std::make_unique<TFKatalogPrn>(e.dir, e.texts, e.wineYear, 20);
             if (!window->openTables())
                 return nullptr;
             return window;
         }},
        {"FStatVseob",
         [](const Exhibition& e) -> std::unique_ptr<QWidget> {
             // Its four memos MemoNejB, MemoNejC, MemoNejMl and MemoNejSt may scroll up and down,
             // as allowances records for FStatVseob.
             auto window = std::make_unique<TFStatVseob>(
                 nullptr, TFStatVseob::Arguments{title, maker, e.dir, e.texts, QStringLiteral("BČSŠ"),
                                                 e.wineYear, 20});
             if (!window->start())
                 return nullptr;
             return window;
         }},
        {"FVyber", [](const Exhibition&) { return std::make_unique<TFVyber>(); }},
        {"FGrafy",
         [](const Exhibition& e) -> std::unique_ptr<QWidget> {
             // Like FObodovani, a failed start() yields nullptr.
             auto window = std::make_unique<TFGrafy>(e.dir, e.wineYear, 20);
             if (!window->start())
                 return nullptr;
             return window;
         }},
        {"FGrafBodu",
         [](const Exhibition&) {
             // The chart of the thirty judged samples from judgedSamples, for table 1.
             return std::make_unique<TFGrafBodu>(nullptr, QStringLiteral("Stůl č. 1"), judgedSamples(), 5,
                                                 20);
         }},
        {"FVysledky",
         [](const Exhibition& e) { return std::make_unique<TFVysledky>(e.dir, e.texts, e.wineYear, 20); }},
        {"FPopisnik",
         [](const Exhibition& e) {
             // The descriptions file path lies in the exhibition directory; two entries with long
             // texts are given.
             return std::make_unique<TFPopisnik>(
                 e.dir + QStringLiteral("popisy.po"),
                 QList<descriptionsfile::Entry>{
                     {QStringLiteral("RV"),
                      QStringLiteral("Ryzlink vlašský: svěží víno s jemnou kyselinkou")},
                     {QStringLiteral("SV"), QStringLiteral("Svatovavřinecké: plné červené víno")}});
         }},
        {"FOdrudar",
         [](const Exhibition& e) {
             return std::make_unique<TFOdrudar>(nullptr, e.dir, e.texts, title, maker);
         }},
        {"FDodavar", [](const Exhibition& e) { return std::make_unique<TFDodavar>(nullptr, e.dir); }},
        {"FTiskOs",
         [](const Exhibition& e) {
             return std::make_unique<TFTiskOs>(nullptr, title, maker, e.dir, e.texts);
         }},
        {"FView",
         [](const Exhibition& e) -> std::unique_ptr<QWidget> {
             // Czech texts are switched on before the table opens. The 600 by 600 size is set only
             // after Osoba.db has opened, and a failed open returns nullptr.
             auto window = std::make_unique<TFView>(nullptr);
             window->setCzechTexts(true);
             if (!window->openTable(e.dir, QStringLiteral("Osoba.db"), QString()))
                 return nullptr;
             window->setWindowHeight(600);
             window->setWindowWidth(600);
             return window;
         }},
    };
    return table;
}

} // namespace

// Runs the layout check against every window in windows(). It also runs checkSeesCutLists, which
// proves on small, purpose-built windows that the check reports each kind of fault.
class TestWindowLayout : public QObject {
    Q_OBJECT

private slots:
    // A positive KV_LAYOUT_POINTS sets the application font's point size.
    // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, which keeps
    // the default font. The font is set before any window is built, so every window inherits it.
    void initTestCase() {
        const int points = qEnvironmentVariableIntValue("KV_LAYOUT_POINTS");
        QFont font = QApplication::font();
        if (points > 0)
            font.setPointSize(points);
        QApplication::setFont(font);
        // Installing the Czech translation must succeed before anything is measured.
        QVERIFY(qttranslation::installCzech());
        QVERIFY(installation_.isValid());
        // The list of exhibitions is made under the installation's Vystavy directory. makeList
        // returns an empty string on success and otherwise the error text, which QCOMPARE then
        // prints.
        const QString dataRoot = installation_.root() + QStringLiteral("/Vystavy/");
        QCOMPARE(exhibitiongenerator::makeList(installation_.programDir(), dataRoot,
                                               {QStringLiteral("Velké Pavlovice"),
                                                QStringLiteral("Výstava vín Velké Pavlovice"),
                                                QStringLiteral("Vinařský spolek Velké Pavlovice")}),
                 QString());
        // A large exhibition: 300 samples over 5 tables and 30 varieties, with special samples
        // numbered from 1001, for the year 2009. A non-empty error fails the whole test case.
        exhibitiongenerator::Options options;
        options.samples = 300;
        options.tables = 5;
        options.varieties = 30;
        options.firstSpecial = 1001;
        const exhibitiongenerator::Made made = exhibitiongenerator::makeExhibition(2009, options);
        QCOMPARE(made.error, QString());
        exhibition_ = {made.exhibitionDir, made.textsDir, made.wineYear};
        // Every following test opens its windows in the administrator state.
        appState().administrator = true;
        // Logs the font size, device pixel ratio and screen size, so each run's log tells which
        // configuration its faults belong to.
        qInfo("%d pt, device pixel ratio %g, screen %dx%d", QApplication::font().pointSize(),
              QApplication::primaryScreen()->devicePixelRatio(),
              QApplication::primaryScreen()->size().width(), QApplication::primaryScreen()->size().height());
    }

    // The measures of the check itself, each on a window that has the fault.
    void checkSeesCutLists_data() {
        // kind picks the control to build. memoScrolls puts the memo into scrollingMemos.
        // behindTab places the control on a tab page that is not current. fault is a piece of text
        // the report must contain, or empty when no fault may be reported.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("memoScrolls");
        QTest::addColumn<bool>("behindTab");
        QTest::addColumn<QString>("fault");
        QTest::newRow("combo list narrower than an item")
            << "combo" << false << false << "lists \"Svatovavřinecké";
        QTest::newRow("memo line wrapped") << "wrapping" << false << false << "wraps \"Zemědělské";
        QTest::newRow("memo line scrolled sideways")
            << "sideways" << false << false << "scrolls its lines sideways";
        QTest::newRow("memo lines out of view") << "tall" << false << false << "hides lines";
        // The same thirty-line memo as the row above, now allowed to scroll, must report nothing.
        QTest::newRow("list memo scrolls, lines whole") << "tall" << true << false << "";
        QTest::newRow("memo on a page behind a tab") << "wrapping" << false << true << "wraps \"Zemědělské";
        QTest::newRow("chart with its names crowded")
            << "chart" << false << false << "gives each of its 30 names";
        QTest::newRow("chart with its columns narrower than their labels")
            << "columns" << false << false << "cuts a label to \"";
    }

    // Builds a window holding one control sized to break a rule, shows it, and checks the report
    // against the expected piece.
    void checkSeesCutLists() {
        QFETCH(QString, kind);
        QFETCH(bool, memoScrolls);
        QFETCH(bool, behindTab);
        QFETCH(QString, fault);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        const QString longLine = QStringLiteral("Zemědělské družstvo vinařů Velkopavlovicka, Hlavní 1234");
        // The unique_ptr owns the style because setStyle does not pass ownership to the combo box.
        std::unique_ptr<QStyle> listStyle(QStyleFactory::create(QStringLiteral("Windows")));
        QWidget* content = nullptr;
        if (kind == QLatin1String("combo")) {
            // A style whose list is as wide as its box.
            auto* combo = new QComboBox;
            combo->setObjectName(QStringLiteral("CBOdruda"));
            combo->setStyle(listStyle.get());
            combo->addItems({QStringLiteral("A"), QStringLiteral("Svatovavřinecké")});
            // Fixed to the width of eight capital M's, which the expected fault shows is narrower
            // than "Svatovavřinecké". A list drawn only as wide as its box therefore cannot hold
            // that item.
            combo->setFixedWidth(combo->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMM")));
            content = combo;
        } else if (kind == QLatin1String("chart")) {
            QList<statovac::GroupCount> varieties;
            // Thirty categories of 12 samples each, with names of 17 or 18 characters, in a fixed
            // 500 by 300 view. That leaves too little room for the names.
            for (int variety = 1; variety <= 30; ++variety)
                varieties.append({QStringLiteral("Ryzlink vlašský %1").arg(variety), 12, {}});
            auto* chart = new QChartView(statovac::resultcharts::varieties(varieties, {}));
            chart->setFixedSize(500, 300);
            content = chart;
        } else if (kind == QLatin1String("columns")) {
            QList<statovac::PointsBin> bins;
            // Fifteen bins, with half running from 26 to 40, give values 13.0 to 20.0 in steps of
            // 0.5 and counts 26 to 40. The view is only as wide as fifteen "13,5" labels side by
            // side, and axes and margins take part of that, so each column is narrower than its
            // label.
            for (int half = 26; half <= 40; ++half)
                bins.append({half / 2.0, half});
            auto* chart = new QChartView(statovac::resultcharts::points(bins));
            chart->setFixedSize(15 * chart->fontMetrics().horizontalAdvance(QStringLiteral("13,5")), 300);
            content = chart;
        } else {
            // Half the long line's width and six lines high. In the default wrap mode the long
            // line breaks; NoWrap makes it scroll sideways; and thirty lines of "Řádek" overflow
            // the six visible ones.
            auto* memo = new QPlainTextEdit;
            memo->setObjectName(QStringLiteral("Memo"));
            if (kind == QLatin1String("sideways"))
                memo->setLineWrapMode(QPlainTextEdit::NoWrap);
            memo->setPlainText(kind == QLatin1String("tall") ? QStringLiteral("Řádek\n").repeated(30)
                                                             : longLine);
            memo->setFixedSize(memo->fontMetrics().horizontalAdvance(longLine) / 2,
                               6 * memo->fontMetrics().lineSpacing());
            content = memo;
        }
        // The control goes on the second tab, so it is never shown while the check runs; the row
        // expects the wrapped line to be found all the same.
        if (behindTab) {
            auto* tabs = new QTabWidget;
            tabs->addTab(new QWidget, QStringLiteral("První"));
            tabs->addTab(content, QStringLiteral("Druhá"));
            layout->addWidget(tabs);
        } else {
            layout->addWidget(content);
        }
        // Waiting for exposure gives every control its final geometry before it is measured.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        layoutfaults::Allowances allowances;
        if (memoScrolls)
            allowances.scrollingMemos << QStringLiteral("Memo");
        // Faults are joined into one text, so a row finds its piece anywhere in the report and
        // prints the whole report when it fails.
        const QString faults = layoutfaults::find(&window, allowances).join(QLatin1Char('\n'));
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
        else
            QVERIFY2(faults.contains(fault), qPrintable(faults));
    }

    // One row per entry of windows(), named after it; the row stores only the index into
    // windows().
    void everyControlWholeOnScreen_data() {
        QTest::addColumn<int>("index");
        for (qsizetype i = 0; i < windows().size(); ++i)
            QTest::newRow(windows()[i].first) << int(i);
    }

    // Opens the window on the test exhibition and shows it, then lets pending events run for 20
    // ms. It optionally saves a picture, then checks the window with that window's allowances.
    void everyControlWholeOnScreen() {
        QFETCH(int, index);
        const auto& [name, open] = windows()[index];
        std::unique_ptr<QWidget> window = open(exhibition_);
        QVERIFY2(window, "the window did not open");
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(20);
        // Pictures are named by window, font size and device pixel ratio, for example
        // "FMain-10pt-1x.png" at 10 points and ratio 1.
        if (const QString shots = qEnvironmentVariable("KV_LAYOUT_SHOTS"); !shots.isEmpty())
            window->grab().save(QDir(shots).filePath(QStringLiteral("%1-%2pt-%3x.png")
                                                         .arg(QString::fromLatin1(name))
                                                         .arg(QApplication::font().pointSize())
                                                         .arg(window->devicePixelRatioF())));
        // value() gives empty Allowances for windows not in the hash, so those windows get no
        // exceptions.
        const QStringList faults =
            layoutfaults::find(window.get(), allowances.value(QString::fromLatin1(name)));
        // The window is hidden before the verdict because a failed QVERIFY2 returns at once.
        window->hide();
        // The leading newline puts the first fault on its own line under the failure message.
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }

private:
    // Installation the test exhibition is generated in; initTestCase checks that it is valid and
    // uses its root and program directory.
    TestInstallation installation_;
    // Lives as long as the test object, so it is in place while every window is opened and
    // measured.
    MessageRecorder recorder_;
    // Filled by initTestCase and handed to every opener.
    Exhibition exhibition_;
};

QTEST_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
