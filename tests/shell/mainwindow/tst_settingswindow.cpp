/*
 * Tests the exhibition settings window `TFNastav` against a test installation. It checks which
 * controls a new exhibition or an ordinary user gets and how OK, Cancel and Reset move values
 * between the window, the exhibition's ini file and the global app state. `OpenExhibition` creates
 * the exhibition and points app state at it. Each test constructs it before the window, because
 * the window is built from app state. `setting()` reads a key straight from the file's Settings
 * section. Helper lookups abort the run on a missing control instead of dereferencing null.
 */
#include "common/appstate.h"
#include "common/installationcheck.h"
#include "exhibitionsettings.h"
#include "inifile.h"
#include "mainwindow/tfnastav.h"
#include "messagerecorder.h"
#include "testinstallation.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

namespace {

struct OpenExhibition {
    TestInstallation installation;
    // `fresh` marks an exhibition created in this run. `administrator` selects the privileged
    // user.
    OpenExhibition(bool fresh, bool administrator) {
        const QString dir = installation.createExhibition(2009);
        InstallationCheck::run().storeInGlobalState();
        AppState& app = appState();
        app.exhibitionDir = dir;
        app.settingsFile = dir + "Kvasnik.ini";
        // Reads the file into app state, so tests can compare the window, the file and app state.
        app.exhibition = ExhibitionSettings::read(app.settingsFile);
        app.administrator = administrator;
        app.newExhibition = fresh;
    }
    QString setting(const QString& key) const {
        // "(missing)" tells an absent key apart from an empty value, which
        // `emptyMarkIsStoredEmptyAndUsedAsX` relies on.
        return IniFile(appState().settingsFile).readString("Settings", key, "(missing)");
    }
};

template <typename T> T* child(const QWidget& window, const char* name) {
    T* found = window.findChild<T*>(name);
    if (!found)
        qFatal("no control %s", name);
    return found;
}

void click(const QWidget& window, const char* name) {
    QTest::mouseClick(child<QPushButton>(window, name), Qt::LeftButton);
}

} // namespace

class TestSettingsWindow : public QObject {
    Q_OBJECT

private slots:
    void fixedSettingsOnlyForANewExhibition_data() {
        QTest::addColumn<bool>("fresh");
        QTest::newRow("created in this run") << true;
        QTest::newRow("created earlier") << false;
    }
    // Only a fresh exhibition shows the year, bottle and first-special scroll bars and enables the
    // 20 and 100 scales. The 5-point scale stays disabled either way.
    void fixedSettingsOnlyForANewExhibition() {
        QFETCH(bool, fresh);
        OpenExhibition open(fresh, true);
        TFNastav window;
        window.show();
        for (const char* bar : {"SBRok", "SBLahvi", "SBPrirodni"})
            QCOMPARE(child<QScrollBar>(window, bar)->isVisible(), fresh);
        QCOMPARE(child<QRadioButton>(window, "RB20")->isEnabled(), fresh);
        QCOMPARE(child<QRadioButton>(window, "RB100")->isEnabled(), fresh);
        QVERIFY(!child<QRadioButton>(window, "RB5")->isEnabled());
        QVERIFY(child<QRadioButton>(window, "RB20")->isChecked());
        QCOMPARE(child<QLabel>(window, "LRok")->text(), "2008");
        QCOMPARE(child<QLabel>(window, "LLahvi")->text(), "12");
        QCOMPARE(child<QLabel>(window, "LPrirodni")->text(), "1001");
        QCOMPARE(child<QTabWidget>(window, "PCNastav")->currentIndex(), 0);
    }

    void ordinaryUserSeesNoStateOrSpecials() {
        OpenExhibition open(false, false);
        TFNastav window;
        window.show();
        QVERIFY(!child<QGroupBox>(window, "GBNatural")->isVisible());
        // `isVisibleTo` checks that the button is hidden, whether or not its tab is the current
        // one.
        QVERIFY(!child<QPushButton>(window, "BNastavStav")->isVisibleTo(&window));
        QVERIFY(!child<QTabWidget>(window, "PCNastav")->isTabEnabled(2));
        QCOMPARE(child<QLabel>(window, "LKdo")->text(), "Uživatel");
    }

    void stateChangesOnlyByItsButton() {
        OpenExhibition open(false, true);
        TFNastav window;
        window.show();
        // OK alone leaves the state as it was: 0 in app state, written as "1" in the file.
        child<QRadioButton>(window, "RBBodovani")->setChecked(true);
        click(window, "BOK");
        QCOMPARE(appState().exhibition.state, 0);
        QCOMPARE(open.setting("State"), "1");

        TFNastav again;
        again.show();
        child<QRadioButton>(again, "RBBodovani")->setChecked(true);
        // Only this button applies the chosen state: 2 in app state, stored as "3", one more than
        // the app state value.
        click(again, "BNastavStav");
        click(again, "BOK");
        QCOMPARE(appState().exhibition.state, 2);
        QCOMPARE(open.setting("State"), "3");
    }

    void cancelStillStoresWhatIsShown() {
        OpenExhibition open(false, true);
        MessageRecorder recorder;
        TFNastav window;
        window.show();
        child<QScrollBar>(window, "SBVzorku")->setValue(50);
        QCOMPARE(child<QLabel>(window, "LVzorku")->text(), "50");
        // Cancel closes the window but still writes the shown values to both the file and app
        // state.
        click(window, "BZrus");
        QVERIFY(!window.isVisible());
        QCOMPARE(open.setting("AutoSave"), "50");
        QCOMPARE(appState().exhibition.autoSaveSamples, 50);
        QVERIFY(recorder.texts().isEmpty());
    }

    void resetBringsBackTheGlobalState() {
        OpenExhibition open(false, true);
        TFNastav window;
        window.show();
        // Reset reloads controls from app state, discarding the edits made here.
        child<QScrollBar>(window, "SBVzorkuMin")->setValue(45);
        child<QLineEdit>(window, "ESpec")->setText("přírodní");
        click(window, "BReset");
        QCOMPARE(child<QScrollBar>(window, "SBVzorkuMin")->value(), appState().exhibition.autoSaveMinutes);
        QCOMPARE(child<QLineEdit>(window, "ESpec")->text(), QString());
    }

    void emptyMarkIsStoredEmptyAndUsedAsX() {
        OpenExhibition open(false, true);
        TFNastav window;
        window.show();
        child<QLineEdit>(window, "ENatural")->clear();
        click(window, "BOK");
        // The file keeps the empty mark, while app state substitutes 'X'.
        QCOMPARE(open.setting("SpecSgn"), "");
        QCOMPARE(appState().exhibition.specialMark, QChar('X'));
    }

    void markIsUpperCase() {
        OpenExhibition open(false, true);
        TFNastav window;
        window.show();
        auto* mark = child<QLineEdit>(window, "ENatural");
        mark->clear();
        // A lowercase keystroke appears as uppercase.
        QTest::keyClicks(mark, "p");
        QCOMPARE(mark->text(), "P");
    }

    // A value outside a scroll bar's range is stored as its nearest end.
    void outOfRangeValuesAreClamped() {
        OpenExhibition open(false, true);
        IniFile file(appState().settingsFile);
        AppState& app = appState();
        // Each value lies outside its bar's range: 10000 is stored as 5000, 5 as 10, and 90 as 60.
        app.exhibition.firstSpecial = 10000;
        app.exhibition.autoSaveSamples = 5;
        app.exhibition.autoSaveMinutes = 90;
        TFNastav window;
        window.show();
        QCOMPARE(child<QLabel>(window, "LPrirodni")->text(), "5000");
        click(window, "BZrus");
        QCOMPARE(open.setting("First Special"), "5000");
        QCOMPARE(open.setting("AutoSave"), "10");
        QCOMPARE(open.setting("AutoSaveMin"), "60");
    }

    void newScaleMustBeConfirmed() {
        OpenExhibition open(true, true);
        MessageRecorder recorder;
        TFNastav window;
        window.show();
        child<QRadioButton>(window, "RB100")->setChecked(true);
        // Refusing the confirmation keeps the window open, leaves "20" in the file and leaves the
        // exhibition marked new.
        recorder.answer(messages::Answer::No);
        click(window, "BOK");
        QCOMPARE(recorder.texts(), QStringList{"Dotaz|Opravdu použít 100 bodový systém?"});
        QVERIFY(window.isVisible());
        QCOMPARE(open.setting("System"), "20");
        QVERIFY(appState().newExhibition);

        // A second OK stores 100 and clears the new-exhibition flag.
        click(window, "BOK");
        QVERIFY(!window.isVisible());
        QCOMPARE(open.setting("System"), "100");
        QCOMPARE(appState().exhibition.scale, 100);
        QVERIFY(!appState().newExhibition);
    }

    void storesTheKeysInTheirOrder() {
        OpenExhibition open(true, true);
        MessageRecorder recorder;
        TFNastav window;
        window.show();
        child<QScrollBar>(window, "SBRok")->setValue(2010);
        child<QScrollBar>(window, "SBLahvi")->setValue(6);
        child<QCheckBox>(window, "CBNatural")->setChecked(true);
        click(window, "BOK");
        // Compares the exact key order, not just the set of keys. "Degustation tables" is written
        // as "1" although the test never touches it.
        QCOMPARE(IniFile(appState().settingsFile).keys("Settings"),
                 (QStringList{"Wine year", "Bottles in transport box", "Degustation tables", "State",
                              "First Special", "NaturalWine", "WhatSpec", "SpecSgn", "System", "AutoSave",
                              "AutoSaveMin"}));
        QCOMPARE(open.setting("Wine year"), "2010");
        QCOMPARE(open.setting("Bottles in transport box"), "6");
        QCOMPARE(open.setting("Degustation tables"), "1");
        QCOMPARE(open.setting("NaturalWine"), "true");
        QCOMPARE(appState().exhibition.bottlesPerCrate, 6);
        QVERIFY(appState().exhibition.specialsApart);
    }

    // Left as it is, the tab writes nothing: the file keeps its bytes.
    void judgingDefaultsLeaveTheFileAlone() {
        OpenExhibition open(false, true);
        MessageRecorder recorder;
        {
            // The block destroys the window before the file is read, so anything written on close
            // is included.
            TFNastav window;
            window.show();
            click(window, "BOK");
        }
        QFile file(appState().settingsFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("Judging"));
    }

    void judgingRuleAndDistancesStored() {
        OpenExhibition open(true, true);
        MessageRecorder recorder;
        TFNastav window;
        window.show();
        QVERIFY(!child<QDoubleSpinBox>(window, "EOdlehle")->isEnabled());
        // Shown with a decimal comma. With the scale left at 20, the defaults are 1,40 and 2,00.
        QCOMPARE(child<QDoubleSpinBox>(window, "EOdlehle")->text(), "1,40");
        QCOMPARE(child<QDoubleSpinBox>(window, "ERozptyl")->text(), "2,00");
        // The distances left at their defaults follow a new scale.
        child<QRadioButton>(window, "RB100")->setChecked(true);
        // The untouched default follows the scale: 1,40 becomes 7,00 when the scale goes from 20
        // to 100.
        QCOMPARE(child<QDoubleSpinBox>(window, "EOdlehle")->text(), "7,00");
        child<QRadioButton>(window, "RBOdlehle")->setChecked(true);
        child<QCheckBox>(window, "CBRozptyl")->setChecked(true);
        child<QDoubleSpinBox>(window, "ERozptyl")->setValue(8.5);
        click(window, "BOK");
        const IniFile file(appState().settingsFile);
        QCOMPARE(file.keys("Judging"), (QStringList{"Combination", "Spread warning", "Spread"}));
        // The outlier rule is stored as "2", and the spread keeps its comma ("8,5").
        QCOMPARE(file.readString("Judging", "Combination", ""), "2");
        QCOMPARE(file.readString("Judging", "Spread", ""), "8,5");

        // A window that is never shown already reads the stored rule and distances.
        TFNastav again;
        QVERIFY(child<QRadioButton>(again, "RBOdlehle")->isChecked());
        QCOMPARE(child<QDoubleSpinBox>(again, "EOdlehle")->text(), "7,00");
        QCOMPARE(child<QDoubleSpinBox>(again, "ERozptyl")->text(), "8,50");
    }

    void ordinaryUserCannotChangeTheJudging() {
        OpenExhibition open(false, false);
        TFNastav window;
        // Tab 4 is the judging tab, disabled for a non-administrator.
        auto* tabs = child<QTabWidget>(window, "PCNastav");
        QCOMPARE(tabs->tabText(4), "Bodování");
        QVERIFY(!tabs->isTabEnabled(4));
    }
};

QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
