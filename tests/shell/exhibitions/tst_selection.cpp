/*
 * Checks the year selection window TFNovyRok and the new-list dialog TFNovaVyst against an
 * installation built for each test. Each test creates its TestInstallation and calls startAs to
 * run the installation check and set the user's rights in the global app state. It records every
 * message box and drives the window by clicking years, buttons and tabs. Results are read back
 * from the app state, the window's labels and year list, the settings and Data.info files, and
 * table row counts. File dialogs are answered through filedialogs::setHandler, and the modal
 * new-list dialog through a zero-delay timer.
 */
#include "common/appstate.h"
#include "common/installationcheck.h"
#include "datainfo.h"
#include "exhibitionbuilder.h"
#include "exhibitions/tfnovavyst.h"
#include "exhibitions/tfnovyrok.h"
#include "exhibitionsettings.h"
#include "filedialogs.h"
#include "inifile.h"
#include "messagerecorder.h"
#include "tablefile.h"
#include "testinstallation.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {
void startAs(bool administrator) {
    // The check's results go into the global state first, so the rights and newExhibition set
    // after it are not overwritten by it.
    InstallationCheck::run().storeInGlobalState();
    appState().administrator = administrator;
    appState().newExhibition = false;
}

// Year texts of LBRoky in row order.
QStringList items(const TFNovyRok& window) {
    QStringList years;
    auto* list = window.findChild<QListWidget*>("LBRoky");
    for (int i = 0; i < list->count(); ++i)
        years.append(list->item(i)->text());
    return years;
}

void clickYear(TFNovyRok& window, const QString& year) {
    auto* list = window.findChild<QListWidget*>("LBRoky");
    const QList<QListWidgetItem*> found = list->findItems(year, Qt::MatchExactly);
    // A missing year records a failure, and QVERIFY then returns from this helper without
    // clicking.
    QVERIFY(!found.isEmpty());
    const QRect area = list->visualItemRect(found.first());
    // Clicked at the centre of the item's rectangle, in the viewport coordinates that
    // visualItemRect returns.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, area.center());
}

QPushButton* button(const QWidget& window, const char* name) {
    // nullptr when no button has that name.
    return window.findChild<QPushButton*>(name);
}

int rows(const QString& dir, const QString& file) {
    TableFile table(dir, file);
    return table.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table.name(), {}, -1).toInt();
}
} // namespace

// QtTest case class without init or cleanup: each slot builds its own TestInstallation on the
// stack, which is released when the slot returns.
class TestSelection : public QObject {
    Q_OBJECT

private slots:
    void listsOnlyYearsWithASettingsFile() {
        TestInstallation installation;
        installation.createExhibition(1999);
        installation.createExhibition(2008);
        // A data directory with no settings file, which the list must leave out.
        QDir().mkpath(installation.dataRoot() + "DATA.2010");
        startAs(true);
        MessageRecorder recorder;
        TFNovyRok window;
        window.show();
        QCOMPARE(items(window), (QStringList{"1999", "2008"}));
        // The listed years are also kept in the app state, joined by commas.
        QCOMPARE(appState().exhibitionYears, "1999,2008");
        QCOMPARE(window.findChild<QLabel*>("LObec")->text(), "Kvasice");
        QCOMPARE(window.findChild<QLabel*>("LDBDir")->text(), "Kvasice - Výstava vín Kvasice");
        // An administrator starts on the first page, with BOtevri disabled until a year is
        // clicked.
        QCOMPARE(window.findChild<QTabWidget*>("PCSlozky")->currentIndex(), 0);
        QCOMPARE(window.findChild<QLabel*>("PanelText")->text(), "Výběr seznamu výstav");
        QVERIFY(!button(window, "BOtevri")->isEnabled());
        QVERIFY(recorder.texts().isEmpty());
    }

    void opensAnExistingYear() {
        TestInstallation installation;
        installation.createExhibition(1999);
        startAs(false);
        MessageRecorder recorder;
        TFNovyRok window;
        window.show();
        // A plain user can open a year: the click fills LJinyRok and the button caption, where &
        // marks the shortcut letter.
        clickYear(window, "1999");
        QCOMPARE(window.findChild<QLabel*>("LJinyRok")->text(), "1999");
        QCOMPARE(button(window, "BOtevri")->text(), "&Otevři rok 1999");
        QTest::mouseClick(button(window, "BOtevri"), Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        // Accepting points the app state at the year's directory and its texts directory; the wine
        // year is one less than the exhibition year, and newExhibition stays false.
        QCOMPARE(appState().exhibitionDir, installation.dataRoot() + "DATA.1999/");
        QCOMPARE(appState().textsDir, installation.dataRoot() + "DATA.1999/TEXTY/");
        QCOMPARE(appState().exhibition.wineYear, 1998);
        QCOMPARE(appState().exhibition.state, 0);
        QVERIFY(!appState().newExhibition);
        QVERIFY(recorder.texts().isEmpty());
    }

    // The year whose directory went away is no longer listed, also when it
    // was the only one.
    void removedYearIsRescanned_data() {
        QTest::addColumn<QStringList>("years");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("one of two") << QStringList{"1999", "2008"} << QStringList{"1999"};
        QTest::newRow("the only one") << QStringList{"2008"} << QStringList{};
    }
    void removedYearIsRescanned() {
        QFETCH(QStringList, years);
        QFETCH(QStringList, left);
        TestInstallation installation;
        for (const QString& year : years)
            installation.createExhibition(year.toInt());
        startAs(true);
        MessageRecorder recorder;
        TFNovyRok window;
        window.show();
        // The administrator moves to the second page before picking the year.
        window.findChild<QTabWidget*>("PCSlozky")->setCurrentIndex(1);
        clickYear(window, "2008");
        // The year's directory disappears between the click and BOtevri, so opening finds no data.
        QVERIFY(QDir(installation.dataRoot() + "DATA.2008").removeRecursively());
        QTest::mouseClick(button(window, "BOtevri"), Qt::LeftButton);
        // After one error the list is scanned again without that year, BOtevri is disabled and the
        // window stays open; if no year is left, the list is empty.
        QCOMPARE(recorder.texts(),
                 QStringList{"Chyba NEWROK-1|Data nebyla nalezena! Budu aktualizovat databázi."});
        QCOMPARE(items(window), left);
        QVERIFY(!button(window, "BOtevri")->isEnabled());
        QVERIFY(window.isVisible());
    }

    void createsAnExhibition() {
        TestInstallation installation;
        startAs(true);
        MessageRecorder recorder;
        TFNovyRok window;
        window.show();
        // The scroll bar picks the new year, which appears in LRok and in the BNovy caption.
        window.findChild<QScrollBar*>("SBRok")->setValue(2009);
        QCOMPARE(button(window, "BNovy")->text(), "&Nový rok 2009");
        QCOMPARE(window.findChild<QLabel*>("LRok")->text(), "2009");
        QTest::mouseClick(button(window, "BNovy"), Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(recorder.texts().isEmpty());

        const QString exhibition = installation.dataRoot() + "DATA.2009/";
        // The new exhibition goes under the data root as DATA.<year>/ with a Texty/ texts
        // directory and is flagged as new; its wine year, one below, is in both the app state and
        // Kvasnik.ini.
        QCOMPARE(appState().exhibitionDir, exhibition);
        QCOMPARE(appState().textsDir, exhibition + "Texty/");
        QVERIFY(appState().newExhibition);
        QCOMPARE(appState().exhibition.wineYear, 2008);
        QCOMPARE(IniFile(exhibition + "Kvasnik.ini").readString("Settings", "Wine year", ""), "2008");
        // The style sheet and all six tables are created, and Vino.db already has rows, so it is
        // filled rather than empty.
        QVERIFY(QFile::exists(exhibition + "Texty/Print.css"));
        for (const char* table :
             {"Vzorek.db", "Osoba.db", "Vino.db", "Typy.db", "Poznamka.db", "Bodovani.db"})
            QVERIFY2(TableFile(exhibition, table).isOpen(), table);
        QVERIFY(rows(exhibition, "Vino.db") > 0);
        // PanelText keeps the text of the last step shown during creation.
        QCOMPARE(window.findChild<QLabel*>("PanelText")->text(),
                 "Kopíruji pracovní tabulka celkové statistiky");
    }

    void existingExhibitionIsNotCreatedAgain() {
        TestInstallation installation;
        // The year already exists, with one supplier row.
        const QString exhibition = installation.createExhibition(2009);
        ExhibitionBuilder(exhibition).supplier(1, "Novák", "Jan", "Hlavní 1", "Kvasice");
        startAs(true);
        MessageRecorder recorder;
        TFNovyRok window;
        window.show();
        window.findChild<QScrollBar*>("SBRok")->setValue(2009);
        QTest::mouseClick(button(window, "BNovy"), Qt::LeftButton);
        // BNovy refuses with NEWROK-2, the window stays open and Osoba.db keeps its single row, so
        // nothing was overwritten.
        QCOMPARE(recorder.texts(), QStringList{"Chyba NEWROK-2|Tato výstava již existuje!"});
        QVERIFY(window.isVisible());
        QCOMPARE(rows(exhibition, "Osoba.db"), 1);
    }

    // Tables left in a directory without its settings file are kept, and the
    // organiser is told so; the missing ones come from the templates.
    void tablesWithoutSettingsFileAreKept() {
        TestInstallation installation;
        const QString exhibition = installation.createExhibition(2011);
        ExhibitionBuilder builder(exhibition);
        builder.supplier(1, "Novák", "Jan", "Hlavní 1", "Kvasice");
        ExhibitionBuilder::Sample sample{};
        sample.kod = 1;
        sample.supplier = 1;
        sample.variety = "RR";
        sample.vintage = 2010;
        sample.letter = "A";
        sample.number = 1;
        // One sample and one supplier give Vzorek.db and Osoba.db a row each, which must survive.
        QVERIFY(builder.sample(sample));
        // Removing Kvasnik.ini hides the year from the list, and removing Typy.db leaves a table
        // to be restored.
        QFile::remove(exhibition + "Kvasnik.ini");
        QFile::remove(exhibition + "Typy.db");
        startAs(true);
        MessageRecorder recorder;
        TFNovyRok window;
        window.show();
        // No year is listed, because listing requires the settings file.
        QCOMPARE(items(window), QStringList{});
        window.findChild<QScrollBar*>("SBRok")->setValue(2011);
        QTest::mouseClick(button(window, "BNovy"), Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        // The warning names the tables found in the directory; Typy.db, which was removed, is not
        // among them.
        QCOMPARE(
            recorder.texts(),
            QStringList{"Upozornění|V adresáři výstavy již byly databáze, které zůstaly zachovány: "
                        "Vzorek.db, Osoba.db, Vino.db, Poznamka.db, Bodovani.db, Katalog.db, Hodnoty.db, "
                        "Obec.db, Body.db"});
        // The kept tables keep their rows, Typy.db is filled again and a new Kvasnik.ini is
        // written.
        QCOMPARE(rows(exhibition, "Vzorek.db"), 1);
        QCOMPARE(rows(exhibition, "Osoba.db"), 1);
        QVERIFY(rows(exhibition, "Typy.db") > 0);
        QVERIFY(QFile::exists(exhibition + "Kvasnik.ini"));
    }

    void ordinaryUserStaysOnFunctions() {
        TestInstallation installation;
        installation.createExhibition(2008);
        startAs(false);
        MessageRecorder recorder;
        TFNovyRok window;
        window.show();
        auto* pages = window.findChild<QTabWidget*>("PCSlozky");
        // A plain user starts on the second page, with BNovy disabled.
        QCOMPARE(pages->currentIndex(), 1);
        QCOMPARE(window.findChild<QLabel*>("PanelText")->text(), "Výběr výstavy");
        QVERIFY(!button(window, "BNovy")->isEnabled());
        // A request for the first page is turned back to the second page, with one warning.
        pages->setCurrentIndex(0);
        QCOMPARE(pages->currentIndex(), 1);
        QCOMPARE(recorder.texts(),
                 QStringList{"Upozornění|Pro změnu výstavy musí být přihlášen Administrátor"});
    }

    void ordinaryUserWithoutAListEndsTheProgram() {
        TestInstallation installation;
        QFile::remove(installation.dataRoot() + "Data.info");
        startAs(false);
        MessageRecorder recorder;
        // Constructing the window is enough: it shows the message and ends the program once,
        // without ever being shown.
        TFNovyRok window;
        QCOMPARE(recorder.texts(),
                 QStringList{"Informace|Datové soubory nebyly nalezeny. Program bude ukončen. "
                             "Kontaktujte Administrátora."});
        QCOMPARE(recorder.endCount(), 1);
    }

    void undescribedListKeepsTheFirstPage() {
        TestInstallation installation;
        // The old file is removed first, so the new one holds only the Nazev key.
        QFile::remove(installation.dataRoot() + "Data.info");
        IniFile(installation.dataRoot() + "Data.info").writeString("Data", "Nazev", "Bez obce");
        startAs(true);
        MessageRecorder recorder;
        TFNovyRok window;
        window.show();
        auto* pages = window.findChild<QTabWidget*>("PCSlozky");
        // Leaving the first page is refused with NEWROK-4 while Data.info holds nothing beyond
        // Nazev.
        pages->setCurrentIndex(1);
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(recorder.texts(),
                 QStringList{"Chyba NEWROK-4|Je třeba vybrat nebo vytvořit nového pořadatele výstavy."});
    }

    void choosesAnotherList() {
        TestInstallation installation;
        // A second list outside the data root, with one year that has a settings file and its own
        // Data.info.
        const QString other = installation.root() + "jinde/";
        QDir().mkpath(other + "DATA.2005");
        IniFile(other + "DATA.2005/Kvasnik.ini").writeString("Settings", "Wine year", "2004");
        DataInfo{"Bzenec", "Bzenecká výstava", "Spolek Bzenec"}.write(other);
        startAs(true);
        MessageRecorder recorder;
        filedialogs::Request asked{};
        // The handler answers the file dialog: it records the request and returns the other list's
        // Data.info.
        filedialogs::setHandler([&other, &asked](const filedialogs::Request& request) {
            asked = request;
            return other + "Data.info";
        });
        TFNovyRok window;
        window.show();
        QTest::mouseClick(button(window, "BZmenit"), Qt::LeftButton);
        // Cleared right after the click, because the lambda holds references to locals of this
        // test.
        filedialogs::setHandler({});
        // The dialog starts in the data root with the name of the list file filled in.
        QCOMPARE(asked.directory, installation.dataRoot());
        QCOMPARE(asked.fileName, "Data.info");
        // The data root switches to the chosen file's directory, the labels follow its Data.info
        // and the year list is scanned again.
        QCOMPARE(appState().dataRoot, other);
        QCOMPARE(window.findChild<QLabel*>("LDataDir")->text(), other);
        QCOMPARE(window.findChild<QLabel*>("LObec")->text(), "Bzenec");
        QCOMPARE(items(window), QStringList{"2005"});
    }

    void createsANewList() {
        TestInstallation installation;
        startAs(true);
        MessageRecorder recorder;
        TFNovyRok window;
        window.show();
        // BNova opens FNovaVyst modally and the click blocks in that dialog's event loop. This
        // zero-delay timer fires inside the loop, fills EObec and EDir and presses BVytvor;
        // QVERIFY here returns only from the lambda.
        QTimer::singleShot(0, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog && dialog->objectName() == "FNovaVyst");
            auto* obec = dialog->findChild<QLineEdit*>("EObec");
            obec->setText("Mutěnice");
            dialog->findChild<QLineEdit*>("EDir")->setText("Mutenice");
            QTest::mouseClick(dialog->findChild<QPushButton*>("BVytvor"), Qt::LeftButton);
        });
        QTest::mouseClick(button(window, "BNova"), Qt::LeftButton);
        // The new list lives under the program directory, in the folder typed into EDir, and LObec
        // shows the text from EObec.
        const QString root = installation.programDir() + "Mutenice/";
        QCOMPARE(appState().dataRoot, root);
        QCOMPARE(window.findChild<QLabel*>("LObec")->text(), "Mutěnice");
        // EPoradatel was left at its initial text, and that is what Data.info stores.
        QCOMPARE(DataInfo::read(root).spolek, "Nový pořadatel");
        QVERIFY(TableFile(root + "Data.Tmpl/", "Vino.db").isOpen());
        // Data.Tmpl receives ten template files, Vino.db among them.
        QCOMPARE(QDir(root + "Data.Tmpl").entryList(QDir::Files).size(), 10);
        QCOMPARE(window.findChild<QLabel*>("PanelText")->text(), "Výběr seznamu výstav");
        QVERIFY(recorder.texts().isEmpty());
    }

    void newListNeedsOnePlainNewName_data() {
        QTest::addColumn<QString>("name");
        // The rejected names climb upwards, contain a separator, consist only of dots or match an
        // existing directory in any letter case.
        QTest::newRow("path upwards") << "../venku";
        QTest::newRow("sub-directory") << "a/b";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("existing directory") << "Support";
        QTest::newRow("existing in another case") << "SUPPORT";
    }
    void newListNeedsOnePlainNewName() {
        QFETCH(QString, name);
        TestInstallation installation;
        startAs(true);
        const QString rootBefore = appState().dataRoot;
        MessageRecorder recorder;
        TFNovaVyst dialog;
        dialog.show();
        auto* directory = dialog.findChild<QLineEdit*>("EDir");
        directory->setText(name);
        QTest::mouseClick(dialog.findChild<QPushButton*>("BVytvor"), Qt::LeftButton);
        QCOMPARE(recorder.texts(),
                 QStringList{"Chyba|Adresář není možno vytvořit!\nPravděpodbně byly použity "
                             "nepovolené znaky, nebo adresář již existuje."});
        // EDir is cleared, the dialog stays open, the data root is unchanged and no directory
        // named by the upward path appears in the installation root.
        QVERIFY(directory->text().isEmpty());
        QVERIFY(dialog.isVisible());
        QCOMPARE(appState().dataRoot, rootBefore);
        QVERIFY(!QFile::exists(installation.root() + "venku"));
    }

    void newListButtonFollowsTheFields() {
        // Never shown: the button's enabled state follows the fields as soon as they change.
        TFNovaVyst dialog;
        auto* create = dialog.findChild<QPushButton*>("BVytvor");
        QVERIFY(create->isEnabled());
        auto* obec = dialog.findChild<QLineEdit*>("EObec");
        // One EObec text disables BVytvor and another enables it again; an empty EPoradatel
        // disables it.
        obec->setText("neznámá");
        QVERIFY(!create->isEnabled());
        obec->setText("Kvasice");
        QVERIFY(create->isEnabled());
        dialog.findChild<QLineEdit*>("EPoradatel")->clear();
        QVERIFY(!create->isEnabled());
    }
};

QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
