/*
 * Drives the sample registration window through its widgets, as an operator would, and checks what
 * it shows, which messages it raises and what it writes to the exhibition tables. Each test
 * function starts from a fresh fixture, opens the window either directly or through
 * openRegistrationWindow, types with keyboard::type or keyboard::enter and clicks with QTest.
 * Afterwards it reads the stored rows through the fixture's own queries. A MessageRecorder catches
 * every message box, so a test can compare the texts, kinds and captions shown and script the
 * answers to questions. Tests that expect a modal dialog queue a zero-delay timer before the
 * action that opens it, so the timer fires inside the dialog's event loop and can fill in or close
 * the dialog.
 */
#include "messagerecorder.h"
#include "registration/lookupgrid.h"
#include "registration/tfvzorek.h"
#include "registrationfixture.h"
#include "serverexhibition.h"
#include "testpostgres.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QScrollBar>
#include <QTimer>

#include <memory>

namespace {

// Expected text of the auto-save notice in the recorder's "caption|text" form, as the opening test
// compares it. Its 20 minutes are what the TimerMin interval is checked against.
const QString autoSaveNotice =
    QStringLiteral("Upozornění|Automatické ukládání je nastaveno na 10 vzorků nebo 20 minut.\nJestliže "
                   "vzorek nebude uložen a budou "
                   "zadána nějaká data , automatické ukládání po nastaveném čase se neaktivuje!");

// True only when all three save buttons are enabled. A mixed state fails both this helper and
// saveButtonsDisabled, so the two are not negations of each other.
bool saveButtonsEnabled(QWidget* window) {
    return control<QPushButton>(window, "BVloz")->isEnabled() &&
           control<QPushButton>(window, "BStejny")->isEnabled() &&
           control<QPushButton>(window, "BKonec")->isEnabled();
}

// True only when none of the three save buttons is enabled.
bool saveButtonsDisabled(QWidget* window) {
    return !control<QPushButton>(window, "BVloz")->isEnabled() &&
           !control<QPushButton>(window, "BStejny")->isEnabled() &&
           !control<QPushButton>(window, "BKonec")->isEnabled();
}

// Fills the four supplier fields in window order: surname, first name, address, municipality. The
// list needs at least four entries, because at() asserts on a shorter one.
void enterSupplier(QWidget* window, const QStringList& fields) {
    keyboard::enter(control<QLineEdit>(window, "EPrijmeni"), fields.at(0));
    keyboard::enter(control<QLineEdit>(window, "EJmeno"), fields.at(1));
    keyboard::enter(control<QLineEdit>(window, "EAdresa"), fields.at(2));
    keyboard::enter(control<QLineEdit>(window, "EObec"), fields.at(3));
}

// Scans the rows the grid's model currently holds in the given column and compares their display
// text exactly. Column 1 is where the tests look for surnames and variety names.
bool gridHolds(QWidget* window, const char* grid, int column, const QString& value) {
    QAbstractItemModel* model = control<LookupGrid>(window, grid)->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, column).data().toString() == value)
            return true;
    }
    return false;
}

// A double click is the second click at the same place.
void doubleClickCurrentRow(LookupGrid* grid) {
    // The centre of the current row's visual rectangle, so both clicks land on the row the grid
    // already points at.
    const QPoint at = grid->visualRect(grid->currentIndex()).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

// Qt Test runs each private slot as a test. Data-driven ones run once per row of their _data twin,
// and init runs before every run, so no state carries over between them.
class TestRegistrationWindow : public QObject {
    Q_OBJECT

    RegistrationFixture fixture_;

private slots:
    // Rebuilds the fixture's exhibition and application state, and fails the current run if that
    // cannot be done.
    void init() { QVERIFY(fixture_.setUp()); }

    // A stored sample that already has points must raise an error when the window opens, followed
    // by the auto-save information. The window's starting state is checked as well.
    void openingWarnsOfScoredSamplesAndShowsAutoSave() {
        // The builder writes straight into the exhibition tables before the window is constructed,
        // so the window reads this sample while it opens.
        ExhibitionBuilder builder(fixture_.dir);
        ExhibitionBuilder::Sample scored{};
        scored.kod = 4;
        scored.supplier = 1;
        scored.variety = "MT";
        scored.vintage = 2024;
        scored.letter = "A";
        scored.number = 1;
        scored.points = 17.5;
        QVERIFY(builder.sample(scored));
        // The recorder is created before the window so that it catches the messages raised in the
        // constructor.
        MessageRecorder recorder;
        TFVzorek window(nullptr);
        QVERIFY(window.opened());
        // The count in the warning is 1 because exactly one sample carries points.
        QCOMPARE(recorder.texts(),
                 QStringList({"Upozornění|Pozor! 1 vzorků je již obodováno!", autoSaveNotice}));
        QCOMPARE(recorder.shown().first().kind, messages::Kind::Error);
        QCOMPARE(recorder.shown().last().kind, messages::Kind::Information);
        QCOMPARE(window.windowTitle(), QStringLiteral("Registrace vzorků"));
        // The only stored sample has code 4, so the next sample shown is 5.
        QCOMPARE(text(&window, "LVzorek"), QStringLiteral("5"));
        // Letter, number and crate are still unknown before a variety is chosen, so each label
        // shows one question mark.
        QCOMPARE(text(&window, "LPismeno") + text(&window, "LCislo") + text(&window, "LBox"),
                 QStringLiteral("???"));
        QCOMPARE(text(&window, "ERocnik"), QStringLiteral("2024"));
        // BStejny is the default button at the start, which is why Enter in the vintage saves with
        // the same supplier later on.
        QVERIFY(control<QPushButton>(&window, "BStejny")->isDefault());
        // The save buttons stay disabled until a supplier and a variety are entered.
        QVERIFY(saveButtonsDisabled(&window));
        QVERIFY(control<QTimer>(&window, "TimerMin")->isActive());
        // 20 minutes in milliseconds: 20 × 60000 = 1,200,000.
        QCOMPARE(control<QTimer>(&window, "TimerMin")->interval(), 20 * 60000);
        // The special-sample check box stays hidden unless the exhibition keeps special samples
        // apart, as specialSampleSavedAndClosed sets it up.
        QVERIFY(control<QCheckBox>(&window, "CBNatural")->isHidden());
    }

    // On a server another desk's new supplier and note show when the window is
    // active again; the grid stays on its supplier and the typed note stays.
    void aServerWindowShowsOtherDesksChangesWhenActiveAgain() {
        // Needs a working test database server. lastError is shown as the failure text if the
        // connection could not be made.
        TestPostgres postgres;
        QVERIFY2(postgres.lastError().isEmpty(), qPrintable(postgres.lastError()));
        // Puts the exhibition's four tables on the server, so that the builder's later writes act
        // as a second desk writing to the same data.
        QVERIFY(serverexhibition::create(postgres, fixture_.installation.dataRoot(), fixture_.dir,
                                         {"Vzorek.db", "Osoba.db", "Vino.db", "Poznamka.db"}));
        ExhibitionBuilder builder(fixture_.dir);
        QVERIFY(builder.supplier(1, "Novák", "Jan", "Hlavní 5", "Kvasice"));
        QVERIFY(builder.supplier(2, "Malý", "Petr", "Nová 2", "Bořetice"));
        QVERIFY(builder.variety("MT", "Müller Thurgau", "A", "B", "Müller"));
        MessageRecorder recorder;
        TFVzorek window(nullptr);
        QVERIFY(window.opened());
        // Shown so that the window-activation events below reach a visible window.
        window.show();
        auto* grid = control<LookupGrid>(&window, "DBGOsoba");
        // The grid is placed on the first supplier, and the note is typed but not saved. The
        // refresh must keep both.
        QVERIFY(grid->moveTo("Prijmeni", "Novák"));
        auto* notes = control<QComboBox>(&window, "CBPoznamka");
        notes->setEditText("suché");

        // These writes happen after the window loaded its data, so the window does not see them
        // until it refreshes.
        QVERIFY(builder.supplier(3, "Adámek", "Jan", "Horní 6", "Bzenec"));
        QVERIFY(builder.exec("Poznamka.db", "INSERT INTO Poznamka (Poznamka) VALUES (?)", {"barrique"}));
        // Proves that the new supplier is not yet in the grid, so the check after activation shows
        // that the refresh came from that event.
        QVERIFY(!gridHolds(&window, "DBGOsoba", 1, "Adámek"));
        // Events sent with sendEvent are handled before the call returns, so the window has
        // refreshed by the next check.
        QEvent away(QEvent::WindowDeactivate);
        QApplication::sendEvent(&window, &away);
        QEvent back(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &back);
        QVERIFY(gridHolds(&window, "DBGOsoba", 1, "Adámek"));
        // The grid keeps its position on supplier 1, even though the new supplier sorts ahead of
        // it.
        QCOMPARE(grid->field("Kod"), QStringLiteral("1"));
        QVERIFY(notes->findText("barrique") >= 0);
        // The note list was reloaded, yet the text typed into the combo box is still there.
        QCOMPARE(notes->currentText(), QStringLiteral("suché"));
    }

    // One row per exhibition table. Removing the file makes opening fail with that table's own
    // error caption.
    void missingTableIsFatal_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");
        QTest::newRow("samples") << "Vzorek.db"
                                 << "Chyba INVZOREK-1";
        QTest::newRow("notes") << "Poznamka.db"
                               << "Chyba INVZOREK-2";
        QTest::newRow("suppliers") << "Osoba.db"
                                   << "Chyba INVZOREK-3";
        QTest::newRow("varieties") << "Vino.db"
                                   << "Chyba INVZOREK-4";
    }
    void missingTableIsFatal() {
        QFETCH(QString, file);
        // The file is removed before the window opens, and the test fails at once if the file
        // could not be deleted.
        QVERIFY(QFile::remove(paths::resolve(fixture_.dir, file)));
        MessageRecorder recorder;
        TFVzorek window(nullptr);
        // Exactly one message is shown, with the caption from the row, and exactly one request to
        // end is recorded.
        QVERIFY(!window.opened());
        QCOMPARE(recorder.shown().size(), 1);
        QTEST(recorder.shown().first().caption, "caption");
        QCOMPARE(recorder.endCount(), 1);
    }

    // The supplier code label shows the stored code only when all four fields match a supplier
    // exactly, case included. Otherwise it shows "Nový". An inactive supplier is found only when
    // inactive suppliers are shown as well.
    void supplierLookup_data() {
        QTest::addColumn<QStringList>("supplier");
        QTest::addColumn<bool>("activeOnly");
        QTest::addColumn<QString>("code");
        QTest::newRow("typed exactly") << QStringList{"Novák", "Jan", "Hlavní 5", "Kvasice"} << true << "1";
        QTest::newRow("one letter different")
            << QStringList{"Novák", "Jan", "Hlavní 5", "Kvasic"} << true << "Nový";
        // Only the case of the surname's first letter differs from the stored supplier, and that
        // is enough to make it a new supplier.
        QTest::newRow("case counts") << QStringList{"novák", "Jan", "Hlavní 5", "Kvasice"} << true << "Nový";
        QTest::newRow("inactive, active only")
            << QStringList{"Malý", "Petr", "Nová 2", "Bořetice"} << true << "Nový";
        QTest::newRow("inactive, all shown")
            << QStringList{"Malý", "Petr", "Nová 2", "Bořetice"} << false << "2";
    }
    // The rows name supplier 2 as inactive, and the grid is checked to hold that surname only when
    // all suppliers are listed.
    void supplierLookup() {
        QFETCH(QStringList, supplier);
        QFETCH(bool, activeOnly);
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        // CBAktivni starts checked, so one click on it lists inactive suppliers too.
        if (!activeOnly)
            QTest::mouseClick(control<QCheckBox>(window.get(), "CBAktivni"), Qt::LeftButton);
        QCOMPARE(gridHolds(window.get(), "DBGOsoba", 1, "Malý"), !activeOnly);
        enterSupplier(window.get(), supplier);
        // LOsoba is read after the last field was left, which is when the match is decided.
        QTEST(text(window.get(), "LOsoba"), "code");
    }

    // Each row types into one field, leaves it, and reads either that field or another one. When
    // the address is left, the municipality is filled from it.
    void fieldCleanUpOnLeaving_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        // From "Nám. Míru 5" the trailing house number is dropped and "Nám. Míru" goes into the
        // municipality.
        QTest::newRow("municipality after the house number") << "EAdresa"
                                                             << "Nám. Míru 5"
                                                             << "EObec"
                                                             << "Nám. Míru";
        // Only the text after the last blank goes, so "Hlavní 12, 691 05" becomes "Hlavní 12,
        // 691". The other digits and the comma stay.
        QTest::newRow("removal stops at the first blank") << "EAdresa"
                                                          << "Hlavní 12, 691 05"
                                                          << "EObec"
                                                          << "Hlavní 12, 691";
        // An address made of one number leaves nothing, so the municipality ends up empty.
        QTest::newRow("address of digits only") << "EAdresa"
                                                << "123"
                                                << "EObec"
                                                << "";
        // Blanks on both sides of a comma are removed: "Jan , Ing." becomes "Jan,Ing.".
        QTest::newRow("blanks at the comma") << "EJmeno"
                                             << "Jan , Ing."
                                             << "EJmeno"
                                             << "Jan,Ing.";
        QTest::newRow("trailing blanks") << "EPrijmeni"
                                         << "Novák   "
                                         << "EPrijmeni"
                                         << "Novák";
        // The typed "98" is not kept. On leaving, the field shows the four-digit year 2024 again.
        QTest::newRow("typed vintage gives the wine year") << "ERocnik"
                                                           << "98"
                                                           << "ERocnik"
                                                           << "2024";
    }
    void fieldCleanUpOnLeaving() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        // qPrintable turns the field name from the row into the char pointer that control takes.
        keyboard::enter(control<QWidget>(window.get(), qPrintable(field)), typed);
        QTEST(text(window.get(), qPrintable(result)), "expected");
    }

    // The vintage field takes two digits at most and no letters. The scroll bar next to it writes
    // a full year into it.
    void vintageTakesTwoDigitsOnlyAndTheScrollBarSetsIt() {
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        auto* vintage = control<QLineEdit>(window.get(), "ERocnik");
        vintage->setFocus(Qt::TabFocusReason);
        // Ctrl+A selects the field's text, so the typing below replaces it.
        QTest::keyClick(vintage, Qt::Key_A, Qt::ControlModifier);
        // "9" is taken, "x" is refused as a letter, "8" is taken, and "7" is refused as a third
        // digit, which leaves "98".
        keyboard::type(vintage, "9x87");
        QCOMPARE(vintage->text(), QStringLiteral("98"));
        auto* scrollBar = control<QScrollBar>(window.get(), "SBRok");
        // The scroll bar covers the years 1974 to 2024, and setting it to 2019 writes that year
        // into the field.
        QCOMPARE(scrollBar->minimum(), 1974);
        QCOMPARE(scrollBar->maximum(), 2024);
        scrollBar->setValue(2019);
        QCOMPARE(vintage->text(), QStringLiteral("2019"));
    }

    // A typed note that is not yet in the list raises a question. Yes keeps it and stores it in
    // the note table. No clears it. Blanks only, or a note already in the list, raise no question.
    void noteQuestion_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("stored");
        QTest::newRow("new note kept") << "archivní" << true << true << "archivní" << 1;
        QTest::newRow("new note refused") << "archivní" << false << true << "" << 0;
        // Blanks only are treated as no note: there is no question, the text is cleared and
        // nothing is stored.
        QTest::newRow("blanks only") << "   " << true << false << "" << 0;
        // A note that is already in the list is kept without a question, and the table still holds
        // it only once.
        QTest::newRow("note from the list") << "suché" << true << false << "suché" << 1;
    }
    void noteQuestion() {
        QFETCH(QString, typed);
        QFETCH(bool, yes);
        QFETCH(bool, asked);
        QFETCH(QString, note);
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        // Clears the opening messages, so that only the note question can appear in the texts.
        recorder.clear();
        // The scripted answer is given to every question that follows.
        recorder.answer(yes ? messages::Answer::Yes : messages::Answer::No);
        auto* notes = control<QComboBox>(window.get(), "CBPoznamka");
        notes->setFocus(Qt::TabFocusReason);
        // While the note has focus, BEnd is the default button, so Enter there ends. Once the
        // field is left, BVloz becomes the default again.
        QVERIFY(control<QPushButton>(window.get(), "BEnd")->isDefault());
        keyboard::type(notes, typed);
        // Back to the vintage, so that no button takes the focus and the default with it.
        QTest::keyClick(notes, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(
            recorder.texts().contains("Dotaz|Poznámka bude přidána do seznamu. Chcete ji opravdu přidat?"),
            asked);
        // Expected texts per row: the new note, "archivní" after Yes, empty after No or for
        // blanks, and "suché" from the list.
        QCOMPARE(notes->currentText(), note);
        QVERIFY(control<QPushButton>(window.get(), "BVloz")->isDefault());
        // When the note was cleared, the typed text is searched for instead, to prove it reached
        // neither the table nor the list.
        const QString stored = note.isEmpty() ? typed : note;
        QTEST(fixture_.value("Poznamka.db", "SELECT COUNT(*) FROM Poznamka WHERE Poznamka = ?", {stored})
                  .toInt(),
              "stored");
        // The combo box lists the note exactly when it was kept.
        QCOMPARE(notes->findText(stored) >= 0, !note.isEmpty());
    }

    // Return in the note field ends the window as rejected, even though the sample is complete.
    // Nothing is saved, and the auto-save timer is stopped.
    void enterInTheNoteEndsWithoutSaving() {
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        enterSupplier(window.get(), {"Novák", "Jan", "Hlavní 5", "Kvasice"});
        keyboard::enter(control<QLineEdit>(window.get(), "EOdruda"), "Frankovka");
        QVERIFY(saveButtonsEnabled(window.get()));
        auto* notes = control<QComboBox>(window.get(), "CBPoznamka");
        notes->setFocus(Qt::TabFocusReason);
        // Return goes to BEnd, the default button while the note has focus.
        QTest::keyClick(notes, Qt::Key_Return);
        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QCOMPARE(fixture_.count("Vzorek.db"), 0);
        QVERIFY(!control<QTimer>(window.get(), "TimerMin")->isActive());
    }

    // The whole sample is entered from the keyboard for a new supplier. Leaving the note field
    // saves it. The checks then cover the notice, the stored rows and the window's reset for the
    // next sample.
    void sampleSavedFromTheKeyboard() {
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        // Clears the opening messages, so that the registration notice is the only text left.
        recorder.clear();
        enterSupplier(window.get(), {"Dvořák", "Karel", "Polní 7", "Kvasice"});
        // No stored supplier matches these fields, so the supplier is new.
        QCOMPARE(text(window.get(), "LOsoba"), QStringLiteral("Nový"));
        keyboard::enter(control<QLineEdit>(window.get(), "EOdruda"), "Müller Thurgau");
        // Entering a known variety fills its letter, code and type labels.
        QCOMPARE(text(window.get(), "LPismVino") + "-" + text(window.get(), "LVino") +
                     text(window.get(), "LTypVino"),
                 QStringLiteral("A-MTB"));
        QVERIFY(saveButtonsEnabled(window.get()));
        // Tab from the note to the save button saves at once.
        keyboard::enter(control<QComboBox>(window.get(), "CBPoznamka"), "suché");
        // The notice gives sample A1 in crate 1, the first sample under letter A.
        QCOMPARE(recorder.texts(),
                 QStringList{"Informace|Vzorek registrován.\n\n  Vzorek : A1\n  Bedna  : 1"});
        // Joined columns of the one stored sample. Code 1, supplier 3 and variety MT are followed
        // by the vintage, the note, letter A, type B and number 1, then points, crate, table and
        // the last flag.
        QCOMPARE(fixture_
                     .value("Vzorek.db",
                            "SELECT Kod || '|' || Kod_Osoby || '|' || Kod_Vina || '|' || Rocnik || "
                            "'|' || Poznamka || '|' || Pismeno || '|' || Typ_Vina || '|' || Cislo "
                            "|| '|' || Body || '|' || Bedna || '|' || Stul || '|' || Prirodni "
                            "FROM Vzorek")
                     .toString(),
                 QStringLiteral("1|3|MT|2024|suché|A|B|1|0.0|1|0|1"));
        QCOMPARE(fixture_
                     .value("Osoba.db", "SELECT Prijmeni || Jmeno || Adresa || Obec || Aktivni FROM Osoba "
                                        "WHERE Kod = 3")
                     .toString(),
                 QStringLiteral("DvořákKarelPolní 7Kvasice1"));
        // After the save, the window offers the next sample code and the grid contains the newly
        // stored supplier.
        QCOMPARE(text(window.get(), "LVzorek"), QStringLiteral("2"));
        QVERIFY(gridHolds(window.get(), "DBGOsoba", 1, "Dvořák"));
        // The entry starts again from the surname, with the fields empty and the save buttons
        // disabled.
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(window.get(), "EPrijmeni"));
        QCOMPARE(text(window.get(), "EPrijmeni") + text(window.get(), "EOdruda") +
                     text(window.get(), "CBPoznamka"),
                 QString());
        QVERIFY(saveButtonsDisabled(window.get()));
        // Each save records the code of the last saved sample and adds one to the auto-save
        // counter.
        QCOMPARE(appState().lastSampleCode, 1);
        QCOMPARE(appState().autoSaveCounter, 1);
    }

    // Its values take the room of their longest form from the start, so the
    // window does not grow under the operator's hands.
    void windowKeepsItsSizeWhileASampleIsTyped() {
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        // The size is taken right after opening, before any value fills the labels.
        const QSize opened = window->size();
        enterSupplier(window.get(), {"Dvořák", "Karel", "Polní 7", "Kvasice"});
        keyboard::enter(control<QLineEdit>(window.get(), "EOdruda"), "Müller Thurgau");
        // Gives pending layout and resize events time to run before the size is compared.
        QTest::qWait(20);
        QCOMPARE(window->size(), opened);
    }

    // With special samples kept apart, the check box carries the special name and mark. Checking
    // it, then saving with BKonec, stores a number that differs from the A1 of an ordinary save
    // and closes the window as accepted.
    void specialSampleSavedAndClosed() {
        AppState& state = appState();
        // The exhibition settings are changed before the window opens, because the window reads
        // them when it is built.
        state.exhibition.specialsApart = true;
        state.exhibition.specialName = "přírodní";
        state.exhibition.specialMark = QLatin1Char('P');
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        auto* special = control<QCheckBox>(window.get(), "CBNatural");
        QVERIFY(special->isVisible());
        // The name from the settings appears in the check box text with " ?" added and in the
        // group title with a blank on each side.
        QCOMPARE(special->text(), QStringLiteral("přírodní ?"));
        QCOMPARE(control<QGroupBox>(window.get(), "GBNatural")->title(), QStringLiteral(" přírodní "));
        enterSupplier(window.get(), {"Novák", "Jan", "Hlavní 5", "Kvasice"});
        keyboard::enter(control<QLineEdit>(window.get(), "EOdruda"), "Müller Thurgau");
        special->setFocus(Qt::TabFocusReason);
        // Space toggles the focused check box.
        QTest::keyClick(special, Qt::Key_Space);
        QVERIFY(special->isChecked());
        QTest::mouseClick(control<QPushButton>(window.get(), "BKonec"), Qt::LeftButton);
        // The last message is the registration notice, so earlier messages do not matter here.
        QCOMPARE(recorder.texts().last(),
                 QStringLiteral("Informace|Vzorek registrován.\n\n  Vzorek : A1002\n  Bedna  : 1"));
        QCOMPARE(fixture_.value("Vzorek.db", "SELECT Cislo || '|' || Prirodni FROM Vzorek").toString(),
                 QStringLiteral("1002|0"));
        // The mark, number and crate labels keep the saved sample's values after the save.
        QCOMPARE(text(window.get(), "LNatural") + text(window.get(), "LCislo") + text(window.get(), "LBox"),
                 QStringLiteral("P10021"));
        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QCOMPARE(appState().lastSampleCode, 1);
    }

    // While the information notice is up, a separate connection must already see the sample. This
    // proves the save is committed before the notice appears.
    void sampleIsCommittedBeforeItsNotice() {
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        enterSupplier(window.get(), {"Novák", "Jan", "Hlavní 5", "Kvasice"});
        keyboard::enter(control<QLineEdit>(window.get(), "EOdruda"), "Frankovka");
        int onDiskAtNotice = -1;
        // Replaces the recorder's handler for this test. Every message is answered with Ok, and
        // only the notice triggers the count.
        messages::setHandler([this, &onDiskAtNotice](const messages::Message& message) {
            if (message.caption == "Informace")
                onDiskAtNotice = fixture_.count("Vzorek.db"); // read through a connection of its own
            return messages::Answer::Ok;
        });
        QTest::mouseClick(control<QPushButton>(window.get(), "BVloz"), Qt::LeftButton);
        // The count stays -1 if no notice was shown at all.
        QCOMPARE(onDiskAtNotice, 1);
    }

    // Every way of saving from the note field asks about a new note before the
    // sample is saved, and saves it once.
    void everySavePathAsksFirstAndSavesOnce_data() {
        // 5 ways × 3 notes gives 15 rows. Each row adds a flag for whether that way also closes
        // the window.
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("closes");
        const QString fresh = QStringLiteral("archivní");
        // Alt with the last letter of each way presses that accelerator. The click and Enter ways
        // go through BVloz.
        for (const QString way : {"click", "enter", "alt+v", "alt+d", "alt+a"}) {
            // Of the five ways, only alt+a closes the window after the save.
            const bool closes = way == "alt+a";
            QTest::addRow("%s, new note kept", qPrintable(way)) << way << fresh << true << closes;
            QTest::addRow("%s, new note refused", qPrintable(way)) << way << fresh << false << closes;
            QTest::addRow("%s, note of the list", qPrintable(way))
                << way << QStringLiteral("suché") << true << closes;
        }
    }
    // Whatever the way, a new note is asked about before the sample is stored. The sample, and a
    // kept note, are each stored exactly once.
    void everySavePathAsksFirstAndSavesOnce() {
        QFETCH(QString, way);
        QFETCH(QString, note);
        QFETCH(bool, yes);
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        enterSupplier(window.get(), {"Novák", "Jan", "Hlavní 5", "Kvasice"});
        keyboard::enter(control<QLineEdit>(window.get(), "EOdruda"), "Müller Thurgau");
        auto* notes = control<QComboBox>(window.get(), "CBPoznamka");
        notes->setFocus(Qt::TabFocusReason);
        // Typed without leaving the field, so leaving it cannot raise the question ahead of the
        // save action.
        keyboard::type(notes, note);

        QStringList shown;
        int savedAtQuestion = -1;
        // Records every caption. At the question, it also counts the stored samples, which shows
        // whether the save had already happened.
        messages::setHandler([&](const messages::Message& message) {
            shown.append(message.caption);
            if (message.kind != messages::Kind::Question)
                return messages::Answer::Ok;
            savedAtQuestion = fixture_.count("Vzorek.db");
            return yes ? messages::Answer::Yes : messages::Answer::No;
        });
        if (way == "click") {
            QTest::mouseClick(control<QPushButton>(window.get(), "BVloz"), Qt::LeftButton);
        } else if (way == "enter") {
            // Enter in the note ends without saving; back in the vintage it saves.
            QTest::keyClick(notes, Qt::Key_Tab, Qt::ShiftModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            // The last letter of the way, upper-cased, gives the key. For "alt+v", 'V' is code
            // 0x56, which is Qt::Key_V.
            QTest::keyClick(notes, Qt::Key(way.back().toUpper().unicode()), Qt::AltModifier);
        }
        // Waits until the notice appears. The extra wait leaves room for a second save to show a
        // second notice.
        QTRY_COMPARE(shown.count("Informace"), 1); // an accelerator clicks after its animation
        QTest::qWait(150);

        // "suché" is the only note already in the list. Any other note is new and needs the
        // question.
        const bool fresh = note != "suché";
        // A note is kept when the answer was Yes or when it was in the list already.
        const bool kept = yes || !fresh;
        QCOMPARE(shown, fresh ? QStringList({"Dotaz", "Informace"}) : QStringList({"Informace"}));
        // Zero samples stored at the question proves the question came before the save.
        if (fresh)
            QCOMPARE(savedAtQuestion, 0);
        // The sample is stored once, with or without the note, and the note table holds a kept
        // note once.
        QCOMPARE(fixture_.count("Vzorek.db"), 1);
        QCOMPARE(fixture_.value("Vzorek.db", "SELECT Poznamka FROM Vzorek").toString(),
                 kept ? note : QString());
        QCOMPARE(
            fixture_.value("Poznamka.db", "SELECT COUNT(*) FROM Poznamka WHERE Poznamka = ?", {note}).toInt(),
            kept ? 1 : 0);
        // Only the alt+a rows expect a closed window.
        QTEST(!window->isVisible(), "closes");
        QCOMPARE(appState().lastSampleCode, 1);
    }

    // Vintage and note are set with keys alone: Tab, PageUp and Right on the scroll bar, then
    // typing. Tab out of the note saves after the new note's question.
    void sampleWithAnyVintageAndNewNoteFromTheKeyboardAlone() {
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        recorder.clear();
        // Yes is given in advance, so the new note is kept when asked.
        recorder.answer(messages::Answer::Yes);
        enterSupplier(window.get(), {"Novák", "Jan", "Hlavní 5", "Kvasice"});
        keyboard::enter(control<QLineEdit>(window.get(), "EOdruda"), "Müller Thurgau");
        // Leaving the variety puts the focus in the vintage field, and Tab moves it to the scroll
        // bar.
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(window.get(), "ERocnik"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* vintage = control<QScrollBar>(window.get(), "SBRok");
        QCOMPARE(QApplication::focusWidget(), vintage);
        // Together the two keys move the year from 2024 to 2015.
        QTest::keyClick(vintage, Qt::Key_PageUp);
        QTest::keyClick(vintage, Qt::Key_Right);
        QCOMPARE(text(window.get(), "ERocnik"), QStringLiteral("2015"));
        QTest::keyClick(vintage, Qt::Key_Tab);
        auto* notes = control<QComboBox>(window.get(), "CBPoznamka");
        QCOMPARE(QApplication::focusWidget(), notes);
        keyboard::type(notes, "archivní");
        // The question must come first among the messages, before the registration notice.
        QTest::keyClick(notes, Qt::Key_Tab); // on to "Vlož a další", which saves at once
        QCOMPARE(recorder.texts().first(),
                 QStringLiteral("Dotaz|Poznámka bude přidána do seznamu. Chcete ji opravdu přidat?"));
        QCOMPARE(fixture_.value("Vzorek.db", "SELECT Rocnik || '|' || Poznamka FROM Vzorek").toString(),
                 QStringLiteral("2015|archivní"));
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(window.get(), "EPrijmeni"));
        // After the save, the vintage field is back at 2024 for the next sample.
        QCOMPARE(text(window.get(), "ERocnik"), QStringLiteral("2024"));
    }

    // Saving with the same supplier keeps the four supplier fields and clears the variety. The
    // supplier code comes back only after the variety is entered again.
    void sameSupplierKeepsTheSupplierFields() {
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        enterSupplier(window.get(), {"Novák", "Jan", "Hlavní 5", "Kvasice"});
        keyboard::enter(control<QLineEdit>(window.get(), "EOdruda"), "Frankovka");
        // Enter in the vintage presses the default button "the same supplier".
        QTest::keyClick(control<QLineEdit>(window.get(), "ERocnik"), Qt::Key_Return);
        // The stored sample belongs to supplier 1, whose fields were typed exactly.
        QCOMPARE(fixture_.count("Vzorek.db"), 1);
        QCOMPARE(fixture_.value("Vzorek.db", "SELECT Kod_Osoby FROM Vzorek").toInt(), 1);
        QStringList supplier;
        for (const char* field : {"EPrijmeni", "EJmeno", "EAdresa", "EObec"})
            supplier.append(text(window.get(), field));
        QCOMPARE(supplier, QStringList({"Novák", "Jan", "Hlavní 5", "Kvasice"}));
        // The supplier code label is empty until the next variety is entered.
        QCOMPARE(text(window.get(), "LOsoba"), QString());
        QCOMPARE(text(window.get(), "EOdruda"), QString());
        // The focus goes straight to the variety field, ready for the next sample.
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(window.get(), "EOdruda"));
        keyboard::enter(control<QLineEdit>(window.get(), "EOdruda"), "Frankovka");
        QCOMPARE(text(window.get(), "LOsoba"), QStringLiteral("1"));
    }

    // Typing a surname moves the supplier grid to it, and a double click fills the fields from
    // that row. The same works for varieties, after which a save is possible.
    void pickingFromTheGrids() {
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        auto* suppliers = control<LookupGrid>(window.get(), "DBGOsoba");
        keyboard::type(control<QLineEdit>(window.get(), "EPrijmeni"), "Novák");
        // Typing alone, without leaving the field, already moves the grid.
        QCOMPARE(suppliers->field("Prijmeni"), QStringLiteral("Novák"));
        // The double click fills the address and the supplier code from the picked row and makes
        // BVloz the default button.
        doubleClickCurrentRow(suppliers);
        QCOMPARE(text(window.get(), "EAdresa") + "|" + text(window.get(), "LOsoba"),
                 QStringLiteral("Hlavní 5|1"));
        QVERIFY(control<QPushButton>(window.get(), "BVloz")->isDefault());

        auto* varieties = control<LookupGrid>(window.get(), "DBGVino");
        keyboard::type(control<QLineEdit>(window.get(), "EOdruda"), "Pálava");
        QCOMPARE(varieties->field("Odruda"), QStringLiteral("Pálava"));
        doubleClickCurrentRow(varieties);
        // The variety code "PAL" is shown from the picked row. The number stays unknown.
        QCOMPARE(text(window.get(), "LVino") + text(window.get(), "LPismeno") + text(window.get(), "LCislo"),
                 QStringLiteral("PAL?"));
        QVERIFY(saveButtonsEnabled(window.get()));
    }

    // Typing a surname puts the supplier grid on its first supplier of that
    // surname, stays where it is for a surname no one has, and finds a supplier
    // appended by a save.
    void supplierGridFollowsTheTypedSurname() {
        // Two suppliers share a surname. They are stored with Bohumil first, but Adam comes first
        // in the grid's order.
        ExhibitionBuilder builder(fixture_.dir);
        QVERIFY(builder.supplier(3, "Dvořák", "Bohumil", "Polní 1", "Kvasice"));
        QVERIFY(builder.supplier(4, "Dvořák", "Adam", "Polní 2", "Kvasice"));
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        auto* suppliers = control<LookupGrid>(window.get(), "DBGOsoba");
        auto* surname = control<QLineEdit>(window.get(), "EPrijmeni");
        keyboard::type(surname, "Dvořák");
        // The grid stops on the first supplier of that surname in grid order.
        QCOMPARE(suppliers->field("Prijmeni") + " " + suppliers->field("Jmeno"),
                 QStringLiteral("Dvořák Adam"));
        // With "ová" added, the surname becomes one that no supplier has, and the grid stays on
        // the same row.
        keyboard::type(surname, "ová");
        QCOMPARE(suppliers->field("Jmeno"), QStringLiteral("Adam"));

        enterSupplier(window.get(), {"Zelený", "Jan", "Polní 3", "Kvasice"});
        keyboard::enter(control<QLineEdit>(window.get(), "EOdruda"), "Frankovka");
        QTest::keyClick(control<QLineEdit>(window.get(), "ERocnik"), Qt::Key_Return);
        QCOMPARE(fixture_.count("Vzorek.db"), 1);
        surname->setFocus(Qt::TabFocusReason);
        QTest::keyClick(surname, Qt::Key_A, Qt::ControlModifier);
        keyboard::type(surname, "Zelený");
        // Suppliers 1 to 4 exist, so the new supplier saved above gets code 5, and the grid finds
        // it among its rows.
        QCOMPARE(suppliers->field("Prijmeni") + " " + suppliers->field("Kod"), QStringLiteral("Zelený 5"));
    }

    // The suppliers stand by surname and first name in Czech order, a missing
    // surname first, and namesakes in the order they were stored.
    void supplierGridInCzechOrder() {
        // The table is emptied, so that only these eight suppliers are in the grid.
        ExhibitionBuilder builder(fixture_.dir);
        QVERIFY(builder.clear("Osoba.db"));
        QVERIFY(builder.supplier(1, "Horák", "Jan", "Polní 1", "Kvasice"));
        QVERIFY(builder.supplier(2, "Chalupa", "Jan", "Polní 2", "Kvasice"));
        QVERIFY(builder.supplier(3, "Čech", "Jan", "Polní 3", "Kvasice"));
        QVERIFY(builder.supplier(4, "Cibulka", "Jan", "Polní 4", "Kvasice"));
        QVERIFY(builder.supplier(5, "dvořák", "Adam", "Polní 5", "Kvasice"));
        QVERIFY(builder.supplier(6, "Dvořák", "Adam", "Polní 6", "Kvasice"));
        QVERIFY(builder.supplier(7, "Cibulka", "Jan", "Polní 7", "Kvasice"));
        // The surname is set to NULL after the insert, and such a row sorts first, shown as an
        // empty surname.
        QVERIFY(builder.supplier(8, "Bez příjmení", "Jan", "Polní 8", "Kvasice"));
        QVERIFY(builder.exec("Osoba.db", "UPDATE Osoba SET Prijmeni = NULL WHERE Kod = 8"));
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        QAbstractItemModel* model = control<LookupGrid>(window.get(), "DBGOsoba")->model();
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown.append(model->index(row, 1).data().toString() + " " +
                         model->index(row, 3).data().toString());
        // The expected order shows the Czech rules: "Ch" after "H", "Č" after "C", and the two
        // equal Cibulka rows in the order 4, then 7.
        QCOMPARE(shown,
                 QStringList({" Polní 8", "Cibulka Polní 4", "Cibulka Polní 7", "Čech Polní 3",
                              "dvořák Polní 5", "Dvořák Polní 6", "Horák Polní 1", "Chalupa Polní 2"}));
    }

    // An unknown variety opens the new-variety dialog with proposed values. Confirming it hands
    // the new variety back to the window.
    void newVarietyIsHandedBack() {
        // The variety is deleted, so that entering its name opens the dialog.
        QVERIFY(ExhibitionBuilder(fixture_.dir)
                    .exec("Vino.db", "DELETE FROM Vino WHERE Odruda = 'Ryzlink rýnský'"));
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        enterSupplier(window.get(), {"Novák", "Jan", "Hlavní 5", "Kvasice"});
        QStringList proposals;
        // The zero-delay timer runs only once the event loop is running, and by then the dialog is
        // modal. If no such dialog is active, the lambda does nothing and the checks below fail.
        QTimer::singleShot(0, [&proposals] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || dialog->objectName() != "FNoveVino")
                return;
            proposals << text(dialog, "LVino") << text(dialog, "EKod") << text(dialog, "EZkratka");
            keyboard::type(control<QLineEdit>(dialog, "EPismeno"), "C");
            control<QComboBox>(dialog, "CBETyp")
                ->setCurrentIndex(control<QComboBox>(dialog, "CBETyp")->findText("Bílé"));
            QTest::mouseClick(control<QPushButton>(dialog, "BOK"), Qt::LeftButton);
        });
        keyboard::enter(control<QLineEdit>(window.get(), "EOdruda"), "Ryzlink rýnský");
        // Proposals: the full name, the first three letters as the code and the first seven
        // letters plus a dot as the abbreviation.
        QCOMPARE(proposals, QStringList({"Ryzlink rýnský", "Ryz", "Ryzlin."}));
        // The letter typed in the dialog and the type picked there come back to the window's
        // labels.
        QCOMPARE(text(window.get(), "LPismVino") + "-" + text(window.get(), "LVino") +
                     text(window.get(), "LTypVino"),
                 QStringLiteral("C-RyzB"));
        QVERIFY(gridHolds(window.get(), "DBGVino", 1, "Ryzlink rýnský"));
        QVERIFY(saveButtonsEnabled(window.get()));
        // The entry goes on where Tab was going when the dialog came up.
        QTRY_COMPARE(QApplication::focusWidget(), control<QLineEdit>(window.get(), "ERocnik"));
    }

    // Cancelling the new-variety dialog clears the chosen variety, disables saving and returns the
    // focus to the variety field.
    void cancelledNewVarietyLeavesTheVarietyUnchosen() {
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        enterSupplier(window.get(), {"Novák", "Jan", "Hlavní 5", "Kvasice"});
        keyboard::enter(control<QLineEdit>(window.get(), "EOdruda"), "Frankovka");
        QVERIFY(saveButtonsEnabled(window.get()));
        bool shown = false;
        // The flag stays false if the dialog never comes up, and the test then fails on it.
        QTimer::singleShot(0, [&shown] {
            QWidget* dialog = QApplication::activeModalWidget();
            shown = dialog && dialog->objectName() == "FNoveVino";
            if (shown)
                QTest::mouseClick(control<QPushButton>(dialog, "BZrus"), Qt::LeftButton);
        });
        // The name differs from the stored variety, so leaving the field opens the dialog.
        keyboard::enter(control<QLineEdit>(window.get(), "EOdruda"), "Frankovka modrá");
        QVERIFY(shown);
        // The earlier variety's label is cleared too, not only the new name's.
        QCOMPARE(text(window.get(), "LVino"), QString());
        QVERIFY(saveButtonsDisabled(window.get()));
        // Back in the variety, whose name is to be mended.
        QTRY_COMPARE(QApplication::focusWidget(), control<QLineEdit>(window.get(), "EOdruda"));
    }

    // With bigInfo set, the saved sample is shown in a separate modal view instead of a message
    // box. The labels and layout of that view are checked.
    void largeViewShowsTheSavedSample() {
        // Set before the window opens, like the exhibition settings.
        appState().bigInfo = true;
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        recorder.clear();
        enterSupplier(window.get(), {"Novák", "Jan", "Hlavní 5", "Kvasice"});
        keyboard::enter(control<QLineEdit>(window.get(), "EOdruda"), "Müller Thurgau");
        control<QComboBox>(window.get(), "CBPoznamka")->setEditText("suché");
        QStringList shown;
        bool sameLine = false;
        bool crateBesideCaption = false;
        // Reads the view's labels in a fixed order, checks two layout facts, then closes the view
        // so that the save can finish.
        QTimer::singleShot(0, [&] {
            QWidget* view = QApplication::activeModalWidget();
            if (!view || view->objectName() != "FBigView")
                return;
            for (const char* name : {"LJm", "LPr", "LAd", "LOb", "LOd", "LRo", "LPo", "LPi", "LCi", "LBe"})
                shown.append(text(view, name));
            // Vintage and note must share a parent and a y coordinate, which puts them on one row.
            QWidget* vintage = control<QLabel>(view, "LRo");
            sameLine = vintage->parentWidget() == control<QLabel>(view, "LPo")->parentWidget() &&
                       vintage->y() == control<QLabel>(view, "LPo")->y();
            QWidget* crate = control<QLabel>(view, "LBe");
            // Looks for the crate caption at the same height as the crate label, among its sibling
            // labels.
            for (QLabel* label : crate->parentWidget()->findChildren<QLabel*>())
                crateBesideCaption |= label->text() == "Přepravka:" && label->y() == crate->y();
            QTest::mouseClick(control<QPushButton>(view, "BClose"), Qt::LeftButton);
        });
        QTest::mouseClick(control<QPushButton>(window.get(), "BVloz"), Qt::LeftButton);
        QCOMPARE(shown, QStringList({"Jan", "Novák", "Hlavní 5", "Kvasice", "Müller Thurgau", "2024", "suché",
                                     "A", "1", "1"}));
        QVERIFY(sameLine);
        QVERIFY(crateBesideCaption);
        // No message box appears, because the large view takes the notice's place.
        QCOMPARE(recorder.shown().size(), 0);
    }

    // With firstSpecial set to 1 and a sample already numbered 1 under letter A, the ordinary
    // series has no free number. The save fails with an error naming the letter, and the entry is
    // left as it was.
    void fullOrdinarySeriesKeepsTheEntry() {
        // Changed before the window opens, so the window uses it when numbering.
        appState().exhibition.firstSpecial = 1;
        ExhibitionBuilder builder(fixture_.dir);
        ExhibitionBuilder::Sample first{};
        first.kod = 1;
        first.supplier = 1;
        first.variety = "MT";
        first.vintage = 2024;
        first.letter = "A";
        first.number = 1;
        QVERIFY(builder.sample(first));
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        recorder.clear();
        enterSupplier(window.get(), {"Novák", "Jan", "Hlavní 5", "Kvasice"});
        keyboard::enter(control<QLineEdit>(window.get(), "EOdruda"), "Müller Thurgau");
        // The click raises exactly one error and stores nothing new, so the table still holds the
        // one sample.
        QTest::mouseClick(control<QPushButton>(window.get(), "BVloz"), Qt::LeftButton);
        QCOMPARE(recorder.shown().size(), 1);
        QCOMPARE(recorder.shown().first().kind, messages::Kind::Error);
        QVERIFY(recorder.shown().first().text.contains("písmene A"));
        QCOMPARE(fixture_.count("Vzorek.db"), 1);
        QCOMPARE(text(window.get(), "EOdruda"), QStringLiteral("Müller Thurgau"));
        // The next sample code and the typed variety are kept, and the failed save does not count
        // towards auto-save.
        QCOMPARE(text(window.get(), "LVzorek"), QStringLiteral("2"));
        QCOMPARE(appState().autoSaveCounter, 0);
    }
};

// Creates the QApplication and runs every private slot of the class as tests.
QTEST_MAIN(TestRegistrationWindow)
#include "tst_registrationwindow.moc"
