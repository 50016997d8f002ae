// One whole competition run as an organiser runs it, through the real windows
// and the module entry functions, one step per test function in order; each
// step checks the tables and the files against what the rules give. The
// whole run is made twice: with the list on files, then with it moved onto a
// database server of the test's own right after it is made; every file the
// second run writes must be the same bytes as the first run's.
#include "../shell/registration/registrationfixture.h"
#include "backup/directorylist.h"
#include "codepage.h"
#include "common/installationcheck.h"
#include "competitionplan.h"
#include "exhibitions/tfnovyrok.h"
#include "exhibitionsettings.h"
#include "inifile.h"
#include "mainwindow/tfmain.h"
#include "mainwindow/tfnastav.h"
#include "messagerecorder.h"
#include "modaldriver.h"
#include "reportwindows.h"
#include "serverinfo.h"
#include "tablefile.h"
#include "testinstallation.h"
#include "testpostgres.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QMap>
#include <QRadioButton>
#include <QScrollBar>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>

#include <memory>

using namespace competitionplan;
using reportwindows::click;
using reportwindows::trigger;

namespace {

// With wineYear 2024 this is 2025, so the exhibition directory becomes DATA.2025/.
const int exhibitionYear = wineYear + 1;

void doubleClick(QListWidget* list, QListWidgetItem* item) {
    // Scrolling first puts the item inside the viewport, so the centre of its visual rectangle is
    // a point that can be clicked.
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    // The item gets a single click and then a double click at the same point.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Every row of a query, its columns joined by "|".
QStringList rows(const QString& dir, const QString& file, const QString& sql) {
    TableFile table(dir, file);
    QSqlQuery query = table.prepare(sql);
    QStringList result;
    // A failed query yields a one-element list that names the SQL, so the QCOMPARE that follows
    // shows which query failed instead of an empty list.
    if (!query.exec())
        return {QStringLiteral("query failed: ") + sql};
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields.append(query.value(i).toString());
        // For example, the row code 1, supplier 1, letter A becomes "1|1|A|..." in the order of
        // the selected columns.
        result.append(fields.join(QLatin1Char('|')));
    }
    return result;
}

QStringList fileLines(const QString& path) {
    // Splitting on CR LF leaves a trailing empty element when the file ends with a line end.
    return codepage::decode(testfiles::read(path)).split(QStringLiteral("\r\n"));
}

bool onServer() {
    // The backend column comes from initTestCase_data, so every test function runs once for each
    // back-end row.
    QFETCH_GLOBAL(QString, backend);
    return backend == QLatin1String("server");
}

// Each back end has a list of its own in the one installation.
QString listName() {
    QFETCH_GLOBAL(QString, backend);
    // For example, the server row uses the list "Vystavy-server".
    return QStringLiteral("Vystavy-") + backend;
}

} // namespace

// Keeps one Run for each back end: init swaps the current run's window, directories and global
// state into the working members, and cleanup stores them back, so each step continues that back
// end's own competition.
class TestWholeCompetition : public QObject {
    Q_OBJECT

    // Qt runs each step for both back ends before the next step, so the
    // competition of the other back end waits parked between its steps.
    struct Run {
        // The main window is owned here only while its run is parked between steps.
        std::unique_ptr<TFMain> main;
        QString dir;
        QString texts;
        // A copy of the global application state, restored into appState() when the run resumes.
        AppState state;
        // Each run backs up into a temporary directory of its own.
        QTemporaryDir backupDir;
    };
    // The index is onServer(): 0 for the run on files, 1 for the run on the server.
    Run runs_[2];

    std::unique_ptr<TestInstallation> installation_;
    std::unique_ptr<TFMain> main_;
    // One plan serves both runs, since the plan is the same for each back end.
    QList<Sample> samples_ = competitionplan::samples();
    QString dir_;
    QString texts_;
    std::unique_ptr<TestPostgres> postgres_;
    // What the run on files wrote, for the run on the server to match.
    QMap<QString, QByteArray> writtenOnFiles_;

    // Every sample but the sixtieth, which deletesTheLastSample removes.
    QList<Sample> registered() const { return samples_.mid(0, samples_.size() - 1); }

    // The state is moved in the settings window, opened from the main menu.
    void moveToState(const char* radio, int stored) {
        // The settings window opens modally from the menu, so the watcher is armed before the
        // trigger.
        WhenShown settings(QStringLiteral("FNastav"), [radio](QWidget* window) {
            control<QRadioButton>(window, radio)->setChecked(true);
            click(window, "BNastavStav");
            click(window, "BOK");
        });
        trigger(main_.get(), "NastaveniProgramu");
        QVERIFY(settings.ran());
        // The stored value is read back from the settings file: 2 for preparation, 4 for after
        // scoring.
        QCOMPARE(
            IniFile(appState().settingsFile).readInt(QStringLiteral("Settings"), QStringLiteral("State"), -1),
            stored);
    }

    // The list goes onto the server as the administrator's move puts it there;
    // the password is the one a desk is asked for at login.
    void moveTheListToAServer(const QString& root) {
        // A new server is made by each call; each back-end row calls this once.
        postgres_ = std::make_unique<TestPostgres>();
        QVERIFY2(postgres_->lastError().isEmpty(), qPrintable(postgres_->lastError()));
        QVERIFY2(postgres_->moveToServer(root), qPrintable(postgres_->lastError()));
        QVERIFY(ServerInfo::forExhibition(dir_).isSet());
        // After the move no Vzorek.db file remains in the exhibition directory, yet the table
        // still opens, now from the server.
        QVERIFY(!QFile::exists(dir_ + QStringLiteral("Vzorek.db")));
        QVERIFY(TableFile(dir_, QStringLiteral("Vzorek.db")).isServer());
    }

private slots:
    void initTestCase_data() { TestPostgres::addBackendRows(); }

    void initTestCase() {
        installation_ = std::make_unique<TestInstallation>();
        QVERIFY(installation_->isValid());
        InstallationCheck::run().storeInGlobalState();
        appState().administrator = true;
        for (Run& run : runs_) {
            // The state copied here already holds the installation check and the administrator
            // flag, so both runs start from the same state.
            QVERIFY(run.backupDir.isValid());
            run.state = appState();
        }
    }

    // Each step goes on from where the one before left the competition.
    void init() {
        // onServer() converts to 0 or 1 as the index into runs_.
        Run& run = runs_[onServer()];
        // main_ takes the window over, and run.main stays empty until cleanup hands it back.
        main_ = std::move(run.main);
        dir_ = run.dir;
        texts_ = run.texts;
        appState() = run.state;
        if (main_)
            main_->show();
        const QString step = QString::fromLatin1(QTest::currentTestFunction());
        // Only the first two steps make the main window, so any later step without one fails at
        // once instead of driving nothing.
        if (!main_ && step != QLatin1String("createsAListAndAnExhibition") &&
            step != QLatin1String("setsUpTheNewExhibition"))
            QFAIL("the steps before this one did not open the main window");
    }

    void cleanup() {
        Run& run = runs_[onServer()];
        if (main_)
            main_->hide();
        run.main = std::move(main_);
        run.dir = dir_;
        run.texts = texts_;
        // The state is saved after the step, with whatever it changed, such as the exhibition
        // directory or the last sample code.
        run.state = appState();
    }

    void createsAListAndAnExhibition() {
        MessageRecorder recorder;
        // The selection window is shown without blocking; the new-list dialog opens modally from
        // its BNova button.
        TFNovyRok selection;
        selection.show();
        WhenShown newList(QStringLiteral("FNovaVyst"), [name = listName()](QWidget* dialog) {
            control<QLineEdit>(dialog, "EObec")->setText(QStringLiteral("Velké Pavlovice"));
            control<QLineEdit>(dialog, "EVystava")->setText(QStringLiteral("Výstava vín"));
            control<QLineEdit>(dialog, "EPoradatel")->setText(QStringLiteral("Vinařský spolek"));
            control<QLineEdit>(dialog, "EDir")->setText(name);
            click(dialog, "BVytvor");
        });
        click(&selection, "BNova");
        QVERIFY(newList.ran());
        // The list root lies in the program directory and is named after the back end, so the two
        // runs never share data.
        const QString root = installation_->programDir() + listName() + QLatin1Char('/');
        QCOMPARE(appState().dataRoot, root);
        QCOMPARE(IniFile(root + QStringLiteral("Data.info")).readString("Data", "Nazev", ""),
                 QStringLiteral("Výstava vín"));

        control<QScrollBar>(&selection, "SBRok")->setValue(exhibitionYear);
        // The year is set on the scroll bar before BNovy, which makes the exhibition of that year
        // and accepts the selection.
        click(&selection, "BNovy");
        QCOMPARE(selection.result(), int(QDialog::Accepted));
        QVERIFY(appState().newExhibition);
        dir_ = appState().exhibitionDir;
        texts_ = appState().textsDir;
        QCOMPARE(dir_, root + QStringLiteral("DATA.%1/").arg(exhibitionYear));
        // A new exhibition starts with an empty sample table.
        QCOMPARE(rows(dir_, "Vzorek.db", "SELECT COUNT(*) FROM Vzorek"), QStringList{"0"});
        QVERIFY(QFile::exists(texts_ + QStringLiteral("Print.css")));
        // Only the server run moves the list, right after it is made and before any sample exists.
        if (onServer())
            moveTheListToAServer(root);
    }

    void setsUpTheNewExhibition() {
        MessageRecorder recorder;
        TFNastav settings;
        settings.show();
        // The crate size set here is 6, which the planned crate numbers assume.
        control<QScrollBar>(&settings, "SBLahvi")->setValue(crateSize);
        control<QCheckBox>(&settings, "CBNatural")->setChecked(true);
        control<QLineEdit>(&settings, "ESpec")->setText(QStringLiteral("přírodní"));
        click(&settings, "BOK");
        // The values are read from the settings file, so the check covers what was saved and not
        // only the window's state. The first special number and the wine year are expected to be
        // 1001 and 2024.
        const ExhibitionSettings stored = ExhibitionSettings::read(appState().settingsFile);
        QCOMPARE(stored.bottlesPerCrate, crateSize);
        QVERIFY(stored.specialsApart);
        QCOMPARE(stored.firstSpecial, firstSpecial);
        QCOMPARE(stored.wineYear, wineYear);
        QCOMPARE(stored.state, 0);
        QVERIFY(!appState().newExhibition);

        // From this step on, every step drives this main window.
        main_ = std::make_unique<TFMain>();
        main_->show();
    }

    void registersTheSamplesFromTheKeyboard() {
        MessageRecorder recorder;
        // All sixty samples are typed inside the one registration window, which stays open until
        // BEnd.
        WhenShown registration(QStringLiteral("FVzorek"), [this](QWidget* window) {
            for (const Sample& sample : std::as_const(samples_)) {
                // Activation is restored for each sample, because the new-variety dialog takes it
                // away and typing needs focus.
                activate(window);
                // Only the first sample of a visit types the supplier fields; the others keep them
                // through BStejny.
                if (sample.typedSupplier) {
                    const Supplier& supplier = suppliers().at(sample.supplier);
                    keyboard::enter(control<QLineEdit>(window, "EPrijmeni"), supplier.surname);
                    keyboard::enter(control<QLineEdit>(window, "EJmeno"), supplier.firstName);
                    keyboard::enter(control<QLineEdit>(window, "EAdresa"), supplier.address);
                    keyboard::enter(control<QLineEdit>(window, "EObec"), supplier.municipality);
                    // The first visit brings a new supplier, the second a known one.
                    QCOMPARE(text(window, "LOsoba"), sample.code <= 30
                                                         ? QStringLiteral("Nový")
                                                         : QString::number(sample.supplier + 1));
                }
                // The watcher is armed before the variety is typed, since entering an unknown
                // variety opens the dialog at once.
                WhenShown newVariety(QStringLiteral("FNoveVino"), [](QWidget* dialog) {
                    keyboard::type(control<QLineEdit>(dialog, "EPismeno"), newVarietyLetter);
                    auto* types = control<QComboBox>(dialog, "CBETyp");
                    types->setCurrentIndex(types->findText(QStringLiteral("Bílé")));
                    click(dialog, "BOK");
                });
                keyboard::enter(control<QLineEdit>(window, "EOdruda"), sample.variety);
                // Only code 18 opens the dialog: code 45 has the same new variety, but by then it
                // is known.
                QCOMPARE(newVariety.ran(), sample.code == 18);
                // The vintage is set with the arrows of its scroll bar.
                control<QScrollBar>(window, "SBRok")->setValue(sample.vintage);
                if (sample.special) {
                    auto* special = control<QCheckBox>(window, "CBNatural");
                    special->setFocus(Qt::TabFocusReason);
                    // The special box is toggled with Space after focusing it by Tab, as from the
                    // keyboard.
                    QTest::keyClick(special, Qt::Key_Space);
                }
                if (!sample.note.isEmpty()) {
                    auto* notes = control<QComboBox>(window, "CBPoznamka");
                    notes->setFocus(Qt::TabFocusReason);
                    keyboard::type(notes, sample.note);
                }
                // BStejny saves the sample and keeps the supplier for the next one; BVloz saves it
                // and ends the visit.
                click(window, sample.sameSupplierNext ? "BStejny" : "BVloz");
                // The first failed check stops the loop, and WhenShown then closes the window, so
                // the run does not hang.
                if (QTest::currentTestFailed())
                    return;
            }
            click(window, "BEnd");
        });
        trigger(main_.get(), "RegistraceVzorku");
        QVERIFY(registration.ran());

        QStringList expected;
        for (const Sample& s : std::as_const(samples_)) {
            // Prirodni is stored as 0 for a special sample and 1 for an ordinary one.
            expected.append(QStringList{QString::number(s.code), QString::number(s.supplier + 1), s.letter,
                                        QString::number(s.number), QString::number(s.crate),
                                        QString::number(s.vintage), s.note, s.special ? "0" : "1"}
                                .join(QLatin1Char('|')));
        }
        QCOMPARE(
            rows(dir_, "Vzorek.db",
                 "SELECT Kod, Kod_Osoby, Pismeno, Cislo, CAST(Bedna AS INTEGER), Rocnik, Poznamka, Prirodni "
                 "FROM Vzorek ORDER BY Kod"),
            expected);
        // Ten persons with codes up to 10 show that the second visits found their suppliers and
        // did not add new ones.
        QCOMPARE(rows(dir_, "Osoba.db", "SELECT COUNT(*), MAX(Kod) FROM Osoba"), QStringList{"10|10"});
        // The new variety is stored with the letter typed in the dialog and the type code B.
        QCOMPARE(rows(dir_, "Vino.db", "SELECT Pismeno, Typ FROM Vino WHERE Odruda = 'Solaris'"),
                 QStringList{newVarietyLetter + "|B"});
        QCOMPARE(rows(dir_, "Poznamka.db", "SELECT COUNT(*) FROM Poznamka WHERE Poznamka = 'archivní'"),
                 QStringList{"1"});
        // The last sample code is 60, the size of the plan.
        QCOMPARE(appState().lastSampleCode, int(samples_.size()));
    }

    void deletesTheLastSample() {
        MessageRecorder recorder;
        WhenShown deletion(QStringLiteral("FMazVzorek"), [](QWidget* window) {
            click(window, "BSmaz");
            click(window, "BKonec");
        });
        trigger(main_.get(), "SmazVzorek");
        QVERIFY(deletion.ran());
        // Each recorded message is its title and text joined by "|", in the order they were shown.
        QCOMPARE(recorder.texts(), (QStringList{"Upozornění|Vzorek nebude možno obnovit !",
                                                "Ověření|Chcete opravdu smazat poslední vzorek ?"}));
        // Both the count and the highest code are 59, so it was the last sample that went.
        QCOMPARE(rows(dir_, "Vzorek.db", "SELECT COUNT(*), MAX(Kod) FROM Vzorek"), QStringList{"59|59"});
        QCOMPARE(appState().lastSampleCode, 59);
    }

    void movesToPreparation() { moveToState("RBPreBodovani", 2); }

    void distributesTheCratesToThreeTables() {
        MessageRecorder recorder;
        // Two watchers are armed together: FBodo opens first, and its BTridit opens FOpravka,
        // which the second watcher catches.
        WhenShown choice(QStringLiteral("FBodo"), [](QWidget* window) {
            click(window, "RBZnovu");
            control<QScrollBar>(window, "SBStolu")->setValue(tables);
            click(window, "BTridit");
        });
        WhenShown distribution(QStringLiteral("FOpravka"), [](QWidget* window) {
            auto* unplaced = control<QListWidget>(window, "LBBedny");
            for (int table = 1; table <= tables; ++table) {
                control<QComboBox>(window, "CBStul")->setCurrentIndex(table - 1);
                // Rows are walked from the end, because each double click takes an item out of the
                // list and shifts the rows after it.
                for (int row = unplaced->count() - 1; row >= 0; --row) {
                    // The crate number sits in the item's UserRole data; for example crate 4 goes
                    // to table (3 % 3) + 1 = 1.
                    if (tableOfCrate(unplaced->item(row)->data(Qt::UserRole).toInt()) == table)
                        doubleClick(unplaced, unplaced->item(row));
                }
            }
            // An empty list means every crate was placed on a table.
            QCOMPARE(unplaced->count(), 0);
            click(window, "BOK");
        });
        trigger(main_.get(), "PripravaBodovani");
        QVERIFY(choice.ran());
        QVERIFY(distribution.ran());

        QStringList expected;
        for (const Sample& s : registered())
            expected.append(QStringLiteral("%1|%2").arg(s.code).arg(tableOfCrate(s.crate)));
        QCOMPARE(rows(dir_, "Vzorek.db", "SELECT Kod, CAST(Stul AS INTEGER) FROM Vzorek ORDER BY Kod"),
                 expected);
        // The number of tables is stored in the settings file as well.
        QCOMPARE(IniFile(appState().settingsFile).readInt("Settings", "Degustation tables", 0), tables);
    }

    void writesEveryOutputForScoring() {
        MessageRecorder recorder;
        QVERIFY2(reportwindows::outputsForScoring(main_.get()), qPrintable(recorder.texts().join('\n')));
        // These files must exist after the outputs for scoring.
        for (const char* file : {"Stoly.vys", "Prepravky.vys", "PrepravkyKam.vys", "PrepravkyStul.vys",
                                 "Odrudy.vys", "VinaVysvetl.vys"})
            QVERIFY2(QFile::exists(texts_ + QLatin1String(file)), file);
        // Every sheet for the judges names every sample at its table.
        for (int table = 1; table <= tables; ++table) {
            // Each table has its own Nal sheet and Bod sheet, numbered 1 to 3.
            QVERIFY(QFile::exists(texts_ + QStringLiteral("Nal-%1.vys").arg(table)));
            const QString sheet =
                codepage::decode(testfiles::read(texts_ + QStringLiteral("Bod-%1.vys").arg(table)));
            for (const Sample& s : registered()) {
                // Only samples packed into this table's crates are looked for on its sheet.
                if (tableOfCrate(s.crate) == table)
                    QVERIFY2(sheet.contains(mark(s.letter, s.number)), qPrintable(mark(s.letter, s.number)));
            }
        }
        // Saving announces the full path, which begins with this run's texts directory.
        QVERIFY(recorder.texts().contains(QStringLiteral("Informace|Uloženo v souboru ") + texts_ +
                                          QStringLiteral("Stoly.vys")));
    }

    // The scoring entry, the catalogue and the statistics belong to the state after scoring.
    void movesToScoring() { moveToState("RBPostBodovani", 4); }

    void entersThePointsOfEveryTable() {
        MessageRecorder recorder;
        int sheets = 0;
        // sheets is captured by reference because it counts across the nested sheet windows.
        WhenShown scoring(QStringLiteral("FObodovani"), [&sheets](QWidget* window) {
            auto* tableList = control<QComboBox>(window, "CBStul");
            QCOMPARE(tableList->count(), tables);
            for (int index = 0; index < tableList->count(); ++index) {
                tableList->setCurrentIndex(index);
                control<QScrollBar>(window, "SBClovek")->setValue(3);
                // A fresh sheet watcher is armed for each table, before BOboduj opens that table's
                // sheet.
                WhenShown sheet(QStringLiteral("FFormular"), [&sheets](QWidget* form) {
                    auto* grid = control<QTableWidget>(form, "SGForm");
                    for (int row = 0; row < grid->rowCount(); ++row) {
                        // Column 0 holds the sample's mark, and the three points go into columns
                        // 3, 4 and 5.
                        const QStringList points = judgesPoints(grid->item(row, 0)->text());
                        for (int judge = 0; judge < points.size(); ++judge)
                            grid->item(row, 3 + judge)->setText(points.at(judge));
                    }
                    // The sheet is recalculated before it is closed; closing is what raises the
                    // save question counted below.
                    trigger(form, "MIPrepocitej");
                    trigger(form, "MIKonec");
                    ++sheets;
                });
                click(window, "BOboduj");
            }
            click(window, "Button1");
        });
        trigger(main_.get(), "ObodovaniVzorku");
        QVERIFY2(scoring.ran(), qPrintable(recorder.texts().join('\n')));
        QCOMPARE(sheets, tables);
        // One save question for each table shows that each sheet went through its save.
        QCOMPARE(recorder.texts().count(QStringLiteral("Dotaz|Uložit změny do databáze?")), tables);

        QStringList expected;
        for (const Sample& s : registered())
            expected.append(
                QStringLiteral("%1|%2").arg(s.code).arg(expectedResult(mark(s.letter, s.number))));
        QCOMPARE(rows(dir_, "Vzorek.db", "SELECT Kod, Body FROM Vzorek ORDER BY Kod"), expected);
    }

    void writesTheCatalogueInAllFourOrders() {
        MessageRecorder recorder;
        QVERIFY2(reportwindows::catalogue(main_.get()), qPrintable(recorder.texts().join('\n')));
        // All 59 registered samples are in the catalogue, since every planned result is at least
        // 14, above the 10,0 limit.
        QCOMPARE(rows(dir_, "Katalog.db", "SELECT COUNT(*) FROM Katalog"), QStringList{"59"});
        for (int order = 1; order <= 4; ++order)
            QVERIFY(QFile::exists(texts_ + QStringLiteral("Katalog%1.txt").arg(order)));
        for (const char* file : {"Katalog1-P.txt", "Katalog1-X.txt", "Katalog2-P.txt", "Katalog2-X.txt"})
            QVERIFY2(QFile::exists(texts_ + QLatin1String(file)), file);
        // Orders 3 and 4 are not renumbered, so they have no -P file.
        QVERIFY(!QFile::exists(texts_ + QStringLiteral("Katalog3-P.txt")));

        // By points: "**" from 19, "*" from 18.5.
        int twoStars = 0;
        for (const Sample& s : registered())
            twoStars += expectedResult(mark(s.letter, s.number)) >= 19 ? 1 : 0;
        const QStringList lines = fileLines(texts_ + QStringLiteral("Katalog1.txt"));
        QCOMPARE(
            int(std::count_if(lines.begin(), lines.end(),
                              [](const QString& line) { return line.contains(QStringLiteral("**\t")); })),
            twoStars);
        // The -P file of order 1 has as many lines as the main catalogue file.
        QCOMPARE(fileLines(texts_ + QStringLiteral("Katalog1-P.txt")).size(), lines.size());
    }

    void opensTheGeneralStatistics() {
        MessageRecorder recorder;
        QVERIFY2(reportwindows::generalStatistics(main_.get()), qPrintable(recorder.texts().join('\n')));
        QVERIFY(QFile::exists(texts_ + QStringLiteral("Vse-Obecne.Sta")));
        QVERIFY(QFile::exists(texts_ + QStringLiteral("Vse-Odr.Sta")));
        // Every supplier brought at least three samples: one collection each.
        QCOMPARE(rows(dir_, "Body.db", "SELECT COUNT(*) FROM Body"), QStringList{"10"});
    }

    // The statistics of wines, suppliers and municipalities, each report written to its file.
    void opensTheShellStatistics_data() {
        QTest::addColumn<int>("window");
        // One row per statistics window, named after the window's object name and carrying its
        // index.
        for (qsizetype i = 0; i < reportwindows::shellStatistics().size(); ++i)
            QTest::newRow(qPrintable(reportwindows::shellStatistics().at(i).window)) << int(i);
    }
    void opensTheShellStatistics() {
        QFETCH(int, window);
        const reportwindows::StatisticsWindow& statistics = reportwindows::shellStatistics().at(window);
        MessageRecorder recorder;
        QVERIFY2(reportwindows::statistics(main_.get(), statistics), qPrintable(recorder.texts().join('\n')));
        // Each button of the window must announce exactly one file saved in this run's texts
        // directory.
        QCOMPARE(recorder.texts().filter(QStringLiteral("Informace|Uloženo v souboru ") + texts_).size(),
                 statistics.buttons.size());
    }

    void writesTheSameFilesOnBothBackEnds() {
        const QMap<QString, QByteArray> written = reportwindows::filesIn(texts_);
        QVERIFY(written.contains(QStringLiteral("Katalog4.txt")));
        // The run on files stores what it wrote and the server run compares against it, so the
        // files row must run before the server row.
        if (!onServer()) {
            writtenOnFiles_ = written;
            return;
        }
        QCOMPARE(written.keys(), writtenOnFiles_.keys());
        for (auto file = written.cbegin(); file != written.cend(); ++file)
            QVERIFY2(file.value() == writtenOnFiles_.value(file.key()), qPrintable(file.key()));
    }

    void backsUpDamagesAndRestores() {
        // All rows are taken before the backup, to compare against after the restore.
        const QStringList before = rows(dir_, "Vzorek.db", "SELECT * FROM Vzorek ORDER BY Kod");
        // withSeparator is needed because the backup path is joined directly with the subdirectory
        // name.
        const QString backup = paths::withSeparator(runs_[onServer()].backupDir.path());
        {
            MessageRecorder recorder;
            WhenShown window(QStringLiteral("FZalohovani"), [backup](QWidget* w) {
                click(w, "RBVse");
                control<DirectoryList>(w, "DirectoryLB")->setDirectory(backup);
                click(w, "BOK");
            });
            trigger(main_.get(), "ZlohovaniDat");
            QVERIFY(window.ran());
            // A numbered sub-directory is made for the backup unless the organiser says otherwise.
            QVERIFY2(recorder.texts().contains(QStringLiteral("Informace|Záloha provedena do ") + backup +
                                               QStringLiteral("Zaloha.%1-1/").arg(exhibitionYear)),
                     qPrintable(recorder.texts().join('\n')));
        }
        // The backup made here is the first one of 2025, so it goes into Zaloha.2025-1/.
        const QString made = backup + QStringLiteral("Zaloha.%1-1/").arg(exhibitionYear);
        QVERIFY(QFile::exists(made + QStringLiteral("KvasZal2.inf")));

        // On a server the table is lost instead: there is no file to damage.
        if (onServer()) {
            // On the server, dropping the table stands in for damage.
            QVERIFY(TableFile::remove(dir_, QStringLiteral("Vzorek.db")));
        } else {
            QFile damaged(paths::resolve(dir_, QStringLiteral("Vzorek.db")));
            QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Writing a few plain bytes over the table file leaves something that cannot be opened
            // as a table.
            damaged.write("poškozeno");
            damaged.close();
        }
        // Either way the table must no longer open before the restore.
        QVERIFY(!TableFile(dir_, QStringLiteral("Vzorek.db")).isOpen());

        MessageRecorder recorder;
        WhenShown window(QStringLiteral("FObnoveni"), [made](QWidget* w) {
            control<DirectoryList>(w, "DirectoryLB")->setDirectory(made);
            click(w, "BObnovit");
        });
        trigger(main_.get(), "ObnoveniDat");
        QVERIFY(window.ran());
        // The restore must bring back every row exactly as it was before the backup.
        QCOMPARE(rows(dir_, "Vzorek.db", "SELECT * FROM Vzorek ORDER BY Kod"), before);
    }

    void cleanupTestCase() {
        // The main windows are destroyed before the installation and the server they work on.
        for (Run& run : runs_)
            run.main.reset();
        installation_.reset();
        postgres_.reset();
    }
};

QTEST_MAIN(TestWholeCompetition)
#include "tst_wholecompetition.moc"
