/*
 * Qt Test cases for the TFMain main window. They cover which menu actions are enabled for each
 * exhibition state and user, the captions, shortcuts and separator layout, the arguments passed to
 * the module entry points, and the dialogs reached from the menu. OpenExhibition builds a test
 * installation and fills the global appState before TFMain is constructed, since the window reads
 * that state then. Module entries are swapped for recorder lambdas that append one pipe-joined
 * line per call to a shared static list. Modal dialogs are driven from zero-delay timers that fire
 * once the dialog's own event loop runs.
 */
#include "backup/directorylist.h"
#include "common/appstate.h"
#include "common/installationcheck.h"
#include "common/moduleentries.h"
#include "common/numberformat.h"
#include "exhibitionsettings.h"
#include "inifile.h"
#include "machinesettings.h"
#include "mainwindow/tfmain.h"
#include "messagerecorder.h"
#include "testinstallation.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

QStringList& calls() {
    // A function-local static, so the list outlives each call and the captureless recorder lambdas
    // can reach it. It is cleared just before a recorded trigger.
    static QStringList recorded;
    return recorded;
}

QString text(const char* value) {
    // Decodes the UTF-8 strings passed to the entries, so text such as Kvasník™ compares equal to
    // the expected lines.
    return QString::fromUtf8(value);
}

// Recorders in place of the entry functions: each call becomes one line.
ModuleEntries recorders() {
    ModuleEntries entries;
    // Each lambda writes its entry name and then its arguments, with numbers in decimal, joined by
    // '|'; the parent widget is not recorded. For example, with EX/, EX/TEXTY/, year 2008 and
    // scale 100, the catalogue entry yields Katalog|EX/|EX/TEXTY/|2008|100.
    entries.listovac = [](QWidget*, const char* t, const char* m, const char* e, const char* x, int32_t y) {
        calls() << QStringList{"Listovac", text(t), text(m), text(e), text(x), QString::number(y)}.join('|');
    };
    entries.obodovani = [](QWidget*, const char* t, const char* m, const char* e, const char* x, int32_t y,
                           int32_t s) {
        calls() << QStringList{"Obodovani",        text(t),           text(m), text(e), text(x),
                               QString::number(y), QString::number(s)}
                       .join('|');
    };
    entries.katalog = [](QWidget*, const char* e, const char* x, int32_t y, int32_t s) {
        calls() << QStringList{"Katalog", text(e), text(x), QString::number(y), QString::number(s)}.join('|');
    };
    entries.vysledky = [](QWidget*, const char* e, const char* x, int32_t y, int32_t s) {
        calls() << QStringList{"Vysledky", text(e), text(x), QString::number(y), QString::number(s)}.join(
            '|');
    };
    entries.popisnik = [](QWidget*, const char* p) { calls() << "Popisnik|" + text(p); };
    entries.dodavar = [](QWidget*, const char* e) { calls() << "Dodavar|" + text(e); };
    entries.odrudar = [](QWidget*, const char* e, const char* x, const char* t, const char* m) {
        calls() << QStringList{"Odrudar", text(e), text(x), text(t), text(m)}.join('|');
    };
    entries.tiskovac = [](QWidget*, const char* t, const char* m, const char* e, const char* x) {
        calls() << QStringList{"Tiskovac", text(t), text(m), text(e), text(x)}.join('|');
    };
    // The file, the string and the three numbers are recorded in the order they are passed.
    entries.zamkovac = [](QWidget*, const char* e, const char* f, const char* i, int32_t w, int32_t h,
                          uint8_t c) {
        calls() << QStringList{"Zamkovac",         text(e),           text(f), text(i), QString::number(w),
                               QString::number(h), QString::number(c)}
                       .join('|');
    };
    entries.statovac = [](QWidget*, const char* t, const char* m, const char* e, const char* x, const char* w,
                          int32_t y, int32_t s) {
        calls() << QStringList{"Statovac",         text(t),           text(m), text(e), text(x), text(w),
                               QString::number(y), QString::number(s)}
                       .join('|');
    };
    entries.aktovac = [](QWidget*, const char* e, const char* d) {
        calls() << "Aktovac|" + text(e) + '|' + text(d);
    };
    entries.infovac = [](QWidget*, const char* m, const char* a, const char* t, const char* d, const char* w,
                         const char* e, const char* x, uint8_t f) {
        // Author, web address and e-mail are recorded only as the words author, web and mail, or
        // as empty text. This keeps the expected line independent of their exact values.
        calls() << QStringList{"Infovac",
                               text(m),
                               text(a).isEmpty() ? "" : "author",
                               text(t),
                               text(d),
                               text(w).isEmpty() ? "" : "web",
                               text(e).isEmpty() ? "" : "mail",
                               text(x),
                               QString::number(f)}
                       .join('|');
    };
    // The flag is recorded as a number, so true appears as 1.
    entries.verzovac = [](QWidget*, const char* p, uint8_t f) {
        calls() << "Verzovac|" + text(p) + '|' + QString::number(f);
    };
    return entries;
}

QAction* item(const TFMain& window, const QString& name) {
    // Returns null when the window has no action of that name; menuFollowsStateAndUser checks for
    // this before using the result.
    return window.findChild<QAction*>(name);
}

// An exhibition of 2009 (wine year 2008) opened in the given state.
struct OpenExhibition {
    // Owns the test installation for the lifetime of the case. dir is its exhibition directory,
    // kept for cases that touch files there.
    TestInstallation installation;
    QString dir;
    OpenExhibition(int state, bool administrator) {
        // The installation check fills the global state first. The fields set afterwards override
        // it: the paths, the settings read from Kvasnik.ini, and then the requested state and
        // user, with newExhibition cleared.
        dir = installation.createExhibition(2009);
        InstallationCheck::run().storeInGlobalState();
        AppState& app = appState();
        app.exhibitionDir = dir;
        app.textsDir = dir + "TEXTY/";
        app.settingsFile = dir + "Kvasnik.ini";
        app.exhibition = ExhibitionSettings::read(app.settingsFile);
        app.exhibition.state = state;
        app.administrator = administrator;
        app.newExhibition = false;
    }
};

// Closing the main window shows the farewell window modally; it is closed at once.
void closeFarewellSoon() {
    // A zero-delay timer fires inside the modal loop, where the active modal widget is FLast. Any
    // other modal widget is left open.
    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == "FLast")
            modal->close();
    });
}

} // namespace

class TestMainMenu : public QObject {
    Q_OBJECT

private slots:
    void menuFollowsStateAndUser_data() {
        QTest::addColumn<int>("state");
        // Each of states 0 to 4 gets two rows. The administrator row expects the state's items
        // plus the admin list; the user row expects the state's items alone.
        QTest::addColumn<bool>("administrator");
        QTest::addColumn<QStringList>("available");
        // Items that depend on the state or the user; the rest is always available.
        const QStringList registration{"RegistraceVzorku", "SmazVzorek", "UpravDataDodavatelu",
                                       "UpravDataOdrud", "UpravDataTypu"};
        const QStringList preparation{"PripravaBodovani", "VystupyProBodovani"};
        const QStringList statistics{"StatVseobecne", "StatVina", "StatOsob", "StatObce"};
        const QStringList admin{"SluzbyAdministratora", "ExPristupDataVzorku", "ExPristupDataOsob",
                                "ExPristupDataVin",     "ExPristupDataTypu",   "ExPristupDataPozn",
                                "Aktualizace",          "ObnoveniDat",         "PopisyOdrud",
                                "DatabazovyServer"};
        // Indexed by state: 0 registration; 1 preparation and statistics; 2 both; 3 scoring,
        // catalogue, results and statistics; 4 catalogue, results and statistics. For example,
        // state 3 as user enables ObodovaniVzorku, Katalog, Vysledky and the four statistics
        // items, and nothing else in the governed list.
        const QList<QStringList> byState{registration, preparation + statistics,
                                         registration + preparation + statistics,
                                         QStringList{"ObodovaniVzorku", "Katalog", "Vysledky"} + statistics,
                                         QStringList{"Katalog", "Vysledky"} + statistics};
        for (int state = 0; state < 5; ++state) {
            QTest::addRow("state %d, administrator", state) << state << true << byState[state] + admin;
            QTest::addRow("state %d, user", state) << state << false << byState[state];
        }
    }
    void menuFollowsStateAndUser() {
        QFETCH(int, state);
        QFETCH(bool, administrator);
        QFETCH(QStringList, available);
        OpenExhibition open(state, administrator);
        TFMain window;
        const QStringList governed{
            "RegistraceVzorku",  "SmazVzorek",       "UpravDataDodavatelu",  "UpravDataOdrud",
            "UpravDataTypu",     "PripravaBodovani", "VystupyProBodovani",   "ObodovaniVzorku",
            "Katalog",           "Vysledky",         "StatVseobecne",        "StatVina",
            "StatOsob",          "StatObce",         "SluzbyAdministratora", "ExPristupDataVzorku",
            "ExPristupDataOsob", "ExPristupDataVin", "ExPristupDataTypu",    "ExPristupDataPozn",
            "Aktualizace",       "ObnoveniDat",      "PopisyOdrud",          "DatabazovyServer"};
        // Every governed action must exist and be enabled exactly when it appears in available.
        // Items missing from the list must be disabled.
        for (const QString& name : governed) {
            QVERIFY2(item(window, name), qPrintable(name));
            QVERIFY2(item(window, name)->isEnabled() == available.contains(name), qPrintable(name));
        }
        // These actions are expected enabled in every state and for both users.
        for (const char* always :
             {"NastaveniProgramu", "ZlohovaniDat", "NastaveniTiskarny", "NovePrihlaseni", "Konec",
              "TiskDatabazeOsob", "ZruseniOsob", "OProgramu", "Verzekomponent", "Statistika", "StitkyVzorku"})
            QVERIFY2(item(window, always)->isEnabled(), always);
        // The LDemo label is visible only to the administrator. The title carries the exhibition
        // year 2009.
        QCOMPARE(window.findChild<QLabel*>("LDemo")->isVisibleTo(&window), administrator);
        QCOMPARE(window.windowTitle(), "Kvasník™ v3 - Výstava : 2009");
    }

    void captionsAndShortcuts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        // Captions keep their & mnemonics. Rows with an empty QKeySequence expect no shortcut at
        // all.
        QTest::newRow("re-login") << "NovePrihlaseni"
                                  << "N&ové přihlášení" << QKeySequence("Ctrl+F11");
        QTest::newRow("end") << "Konec"
                             << "U&konči program" << QKeySequence("Ctrl+X");
        QTest::newRow("registration") << "RegistraceVzorku"
                                      << "Registrace &vzorků ..." << QKeySequence("Ctrl+V");
        QTest::newRow("labels") << "StitkyVzorku"
                                << "Š&títky vzorků ..." << QKeySequence();
        QTest::newRow("pre-registrations") << "PrihlaskyVzorku"
                                           << "Př&ihlášky vzorků ..." << QKeySequence("Ctrl+I");
        QTest::newRow("scoring") << "ObodovaniVzorku"
                                 << "&Obodování vzorků ..." << QKeySequence("Ctrl+O");
        QTest::newRow("catalogue") << "Katalog"
                                   << "&Katalog ..." << QKeySequence("F5");
        QTest::newRow("delete") << "SmazVzorek"
                                << "&Smaž vzorek ..." << QKeySequence("Ctrl+Del");
        QTest::newRow("exclusive") << "ExPristupDataVzorku"
                                   << "&Exkluzivní přístup do databáze Vzorků"
                                   << QKeySequence("Ctrl+Shift+F12");
        QTest::newRow("inactive") << "ZruseniOsob"
                                  << "&Zrušení neaktivnich osob ..." << QKeySequence();
    }
    void captionsAndShortcuts() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        OpenExhibition open(0, true);
        TFMain window;
        QCOMPARE(item(window, name)->text(), caption);
        QCOMPARE(item(window, name)->shortcut(), shortcut);
    }

    void separatorsStandWhereTheyBelong() {
        OpenExhibition open(0, true);
        TFMain window;
        // Lists a menu's actions by object name, with "-" for separators, joined by spaces. Order
        // and separator positions are thus compared as one string.
        const auto layout = [&window](const QString& menu) {
            QStringList entries;
            for (QAction* action : item(window, menu)->menu()->actions())
                entries << (action->isSeparator() ? "-" : action->objectName());
            return entries.join(' ');
        };
        QCOMPARE(layout("Soubor"), "NastaveniProgramu Aktualizace Zalohovani DatabazovyServer - "
                                   "NastaveniTiskarny - NovePrihlaseni - Konec");
        QCOMPARE(layout("BodovaniVin"), "RegistraceVzorku StitkyVzorku PrihlaskyVzorku - PripravaBodovani "
                                        "VystupyProBodovani - ObodovaniVzorku");
        QCOMPARE(layout("VystavaVin"), "Katalog Vysledky - PopisyOdrud");
        QCOMPARE(layout("Databaze"),
                 "SmazVzorek - UpravDatabazi - TiskDatabazeOsob ZruseniOsob - SluzbyAdministratora");
        QCOMPARE(layout("Napoveda"), "OProgramu - Verzekomponent");
    }

    void moduleCommandsPassTheirArguments_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("call");
        // The paths are replaced by EX/, EX/TEXTY/, PROGRAM/ and DATA/ and the scale is set to
        // 100, so these lines are fixed. 2008 is the wine year of the 2009 exhibition.
        QTest::newRow("outputs") << "VystupyProBodovani"
                                 << "Listovac|Kvasník™ v3|Kordamex®|EX/|EX/TEXTY/|2008";
        QTest::newRow("scoring") << "ObodovaniVzorku"
                                 << "Obodovani|Kvasník™ v3|Kordamex®|EX/|EX/TEXTY/|2008|100";
        QTest::newRow("catalogue") << "Katalog"
                                   << "Katalog|EX/|EX/TEXTY/|2008|100";
        QTest::newRow("results") << "Vysledky"
                                 << "Vysledky|EX/|EX/TEXTY/|2008|100";
        QTest::newRow("descriptions") << "PopisyOdrud"
                                      << "Popisnik|PROGRAM/";
        QTest::newRow("suppliers") << "UpravDataDodavatelu"
                                   << "Dodavar|EX/";
        QTest::newRow("varieties") << "UpravDataOdrud"
                                   << "Odrudar|EX/|EX/TEXTY/|Kvasník™ v3|Kordamex®";
        QTest::newRow("supplier print") << "TiskDatabazeOsob"
                                        << "Tiskovac|Kvasník™ v3|Kordamex®|EX/|EX/TEXTY/";
        QTest::newRow("samples exclusive") << "ExPristupDataVzorku"
                                           << "Zamkovac|EX/|Vzorek.db||600|600|1";
        QTest::newRow("suppliers exclusive") << "ExPristupDataOsob"
                                             << "Zamkovac|EX/|Osoba.db||600|600|1";
        QTest::newRow("varieties exclusive") << "ExPristupDataVin"
                                             << "Zamkovac|EX/|Vino.db||500|600|1";
        QTest::newRow("types exclusive") << "ExPristupDataTypu"
                                         << "Zamkovac|EX/|Typy.db||165|170|1";
        QTest::newRow("notes exclusive") << "ExPristupDataPozn"
                                         << "Zamkovac|EX/|Poznamka.db||165|600|1";
        QTest::newRow("general statistics") << "StatVseobecne"
                                            << "Statovac|Kvasník™ v3|Kordamex®|EX/|EX/TEXTY/|BČSŠ|2008|100";
        QTest::newRow("update") << "Aktualizace"
                                << "Aktovac|EX/|DATA/";
        QTest::newRow("about")
            << "OProgramu"
            << "Infovac|Kordamex®|author|Kvasník™ v3|21.2.2009|web|mail|PROGRAM/KvasnikV3|1";
        QTest::newRow("versions") << "Verzekomponent"
                                  << "Verzovac|PROGRAM/|1";
    }
    void moduleCommandsPassTheirArguments() {
        QFETCH(QString, name);
        QFETCH(QString, call);
        // Every state and the administrator, so that each item is available.
        for (int state : {0, 1, 3}) {
            // Across states 0, 1 and 3 with the administrator, every listed command is enabled in
            // at least one state. The first state that enables the item is used, and the case
            // returns after it.
            OpenExhibition open(state, true);
            AppState& app = appState();
            // The scale is set before the window is built. The paths are overwritten only
            // afterwards, so construction still sees the real exhibition directory.
            app.exhibition.scale = 100;
            TFMain window;
            // If the item is disabled in this state, try the next one; if no state enables it, the
            // case fails below.
            if (!item(window, name)->isEnabled())
                continue;
            app.exhibitionDir = "EX/";
            app.textsDir = "EX/TEXTY/";
            app.programDir = "PROGRAM/";
            app.dataRoot = "DATA/";
            // The real entries are restored right after the trigger, before QCOMPARE can return
            // early, so later cases never run with the recorders.
            const ModuleEntries saved = moduleEntries();
            moduleEntries() = recorders();
            calls().clear();
            item(window, name)->trigger();
            moduleEntries() = saved;
            // Exactly one entry call is expected, with exactly these arguments.
            QCOMPARE(calls(), QStringList{call});
            return;
        }
        QFAIL("the command is never available");
    }

    void reloginAsUserTakesTheAdministratorItems() {
        OpenExhibition open(0, true);
        MessageRecorder recorder;
        TFMain window;
        window.show();
        // The timer fires once the FHeslo login dialog runs modally. The case picks CBUser index
        // 1, which it expects to be the plain user, and confirms.
        QTimer::singleShot(0, [] {
            QWidget* login = QApplication::activeModalWidget();
            QVERIFY(login && login->objectName() == "FHeslo");
            login->findChild<QComboBox*>("CBUser")->setCurrentIndex(1);
            QTest::mouseClick(login->findChild<QPushButton*>("BOK"), Qt::LeftButton);
        });
        item(window, "NovePrihlaseni")->trigger();
        // After re-login the admin items are disabled, registration stays enabled as state 0
        // allows, and LDemo is hidden.
        QCOMPARE(recorder.texts(), QStringList{"Upozornění|Přihlášen je UŽIVATEL"});
        QVERIFY(!item(window, "SluzbyAdministratora")->isEnabled());
        QVERIFY(!item(window, "Aktualizace")->isEnabled());
        QVERIFY(item(window, "RegistraceVzorku")->isEnabled());
        QVERIFY(!window.findChild<QLabel*>("LDemo")->isVisible());
    }

    void stateChangedInSettingsIsFollowedAtOnce() {
        OpenExhibition open(0, true);
        MessageRecorder recorder;
        TFMain window;
        window.show();
        QTimer::singleShot(0, [] {
            QWidget* settings = QApplication::activeModalWidget();
            QVERIFY(settings && settings->objectName() == "FNastav");
            // In FNastav, RBUzavreno with BNastavStav sets the closed state. TFMain reads it as 4
            // once the dialog returns, without being reopened.
            settings->findChild<QRadioButton*>("RBUzavreno")->setChecked(true);
            QTest::mouseClick(settings->findChild<QPushButton*>("BNastavStav"), Qt::LeftButton);
            QTest::mouseClick(settings->findChild<QPushButton*>("BOK"), Qt::LeftButton);
        });
        item(window, "NastaveniProgramu")->trigger();
        // State 4 keeps Katalog enabled and disables registration and scoring.
        QCOMPARE(appState().exhibition.state, 4);
        QVERIFY(item(window, "Katalog")->isEnabled());
        QVERIFY(!item(window, "RegistraceVzorku")->isEnabled());
        QVERIFY(!item(window, "ObodovaniVzorku")->isEnabled());
    }

    void restoreRereadsTheSettings() {
        OpenExhibition open(3, true);
        const QString settingsFile = open.dir + "Kvasnik.ini";
        // The live settings store state 3 through exhibitionstate::toFile, the same conversion the
        // final check uses. The backup copy below gets state 0.
        IniFile(settingsFile).writeInt("Settings", "State", exhibitionstate::toFile(3));
        // A backup made while the samples were still being received.
        const QString backup = open.installation.root() + "zaloha/";
        QVERIFY(QDir().mkpath(backup));
        // The five table files and Kvasnik.ini are copied, and KvasZal2.inf is written with Plná
        // záloha set to 0.
        for (const char* name : {"Vzorek.db", "Osoba.db", "Vino.db", "Typy.db", "Poznamka.db", "Kvasnik.ini"})
            QVERIFY(QFile::copy(open.dir + name, backup + name));
        IniFile(backup + "Kvasnik.ini").writeInt("Settings", "State", exhibitionstate::toFile(0));
        IniFile(backup + "KvasZal2.inf").writeInt("Informace", "Plná záloha", 0);
        MessageRecorder recorder;
        TFMain window;
        window.show();
        // Before the restore, state 3 enables scoring and disables registration.
        QVERIFY(item(window, "ObodovaniVzorku")->isEnabled());
        QVERIFY(!item(window, "RegistraceVzorku")->isEnabled());
        QTimer::singleShot(0, [backup] {
            QWidget* restore = QApplication::activeModalWidget();
            QVERIFY(restore && restore->objectName() == "FObnoveni");
            // Points the restore dialog at the backup directory and starts the restore. The dialog
            // is then closed, which returns control to the trigger call.
            restore->findChild<DirectoryList*>("DirectoryLB")->setDirectory(backup);
            QTest::mouseClick(restore->findChild<QPushButton*>("BObnovit"), Qt::LeftButton);
            restore->close();
        });
        item(window, "ObnoveniDat")->trigger();
        QCOMPARE(recorder.texts().last(), "Informace|Záloha obnovena z " + backup);
        // The restore rereads the settings, so state 0 from the backup takes effect and the menu
        // switches from scoring to registration.
        QCOMPARE(appState().exhibition.state, 0);
        QVERIFY(item(window, "RegistraceVzorku")->isEnabled());
        QVERIFY(!item(window, "ObodovaniVzorku")->isEnabled());
        // Leaving the settings window keeps the restored state.
        QTimer::singleShot(0, [] {
            QWidget* settings = QApplication::activeModalWidget();
            QVERIFY(settings && settings->objectName() == "FNastav");
            QTest::mouseClick(settings->findChild<QPushButton*>("BOK"), Qt::LeftButton);
        });
        item(window, "NastaveniProgramu")->trigger();
        // Confirming FNastav writes the state back to the live file. It must be state 0, not the 3
        // written before the restore.
        QCOMPARE(IniFile(settingsFile).readInt("Settings", "State", -1), exhibitionstate::toFile(0));
    }

    void maximizeSetting_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("maximized");
        // A missing entry counts as maximized; only a stored No gives a normal window.
        QTest::newRow("missing") << "" << true;
        QTest::newRow("Yes") << "Yes" << true;
        QTest::newRow("No") << "No" << false;
    }
    void maximizeSetting() {
        QFETCH(QString, stored);
        QFETCH(bool, maximized);
        OpenExhibition open(0, true);
        const QString file = appState().settingsFile;
        // The settings file is deleted first, so the missing row starts with no Maximize Window
        // entry at all.
        QFile::remove(file);
        if (!stored.isEmpty())
            IniFile(file).writeString("Program states", "Maximize Window", stored);
        TFMain window;
        QCOMPARE(window.isMaximized(), maximized);
    }

    void closingWritesWindowStateAndMachineSettings() {
        OpenExhibition open(0, true);
        appState().bigInfo = true;
        appState().dataRoot = open.installation.root() + "jiny/";
        // The system decimal separator is saved before switching to a decimal comma, so the case
        // can check that closing restores it.
        const QString systemSeparator = QLocale().decimalPoint();
        numberformat::useDecimalComma();
        QCOMPARE(QLocale().toString(1.5), "1,5");
        TFMain window;
        // The window is in the normal state when it closes, so the stored Maximize Window value
        // must be No.
        window.showNormal();
        window.setWindowState(Qt::WindowNoState);
        closeFarewellSoon();
        window.findChild<QAction*>("Konec")->trigger();
        QVERIFY(!window.isVisible());
        QCOMPARE(IniFile(appState().settingsFile).readString("Program states", "Maximize Window", ""), "No");
        // Closing writes the data root and bigInfo from appState to the machine settings.
        QCOMPARE(machinesettings::value(machinesettings::dataDir), open.installation.root() + "jiny/");
        QVERIFY(machinesettings::boolValue(machinesettings::bigInfo, false));
        QCOMPARE(QLocale().decimalPoint(), systemSeparator);
    }

    void splashIsFreedWithTheMainWindow() {
        OpenExhibition open(0, true);
        auto* splash = new QWidget;
        appState().splashWindow = splash;
        TFMain window;
        // Constructing TFMain takes the splash out of appState and leaves the pointer null.
        QVERIFY(!appState().splashWindow);
    }
};

QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
