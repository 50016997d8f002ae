/*
 * Runs the sample registration window. A supplier and a variety are typed or picked from two
 * grids, a vintage and a note are added, and each save hands the entry to numbering_, which
 * registers the sample with its number and crate. Most checking happens when a field is left:
 * eventFilter's focus-out handling calls fieldLeft, which tidies the text, looks up or creates the
 * variety, asks about new notes and, through validateForm, enables or disables the three save
 * buttons together. Every save path first leaves the focused field and then goes through
 * saveSample, which can also mark a pending pre-registration as brought and count toward an
 * automatic save. The automatic save closes and reopens the four tables, either after a number of
 * saved samples or when TimerMin runs out while the form is empty.
 */
#include "tfvzorek.h"
#include "registration.h"

#include "autosave.h"
#include "common/appstate.h"
#include "czechcollation.h"
#include "dialogkeys.h"
#include "entrytext.h"
#include "fatal.h"
#include "focusrefresh.h"
#include "labels/labels.h"
#include "lookupgrid.h"
#include "messages.h"
#include "modalwindow.h"
#include "pendingpanel.h"
#include "samplenumbering.h"
#include "tfbigview.h"
#include "tfnovevino.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>

namespace {

const QString unit = QStringLiteral("INVZOREK");
const QString notSet = QStringLiteral("?");

} // namespace

// numbering_ gets the table members before they are opened; it is used only after openTables
// succeeds in the body.
TFVzorek::TFVzorek(QWidget* parent)
    : QDialog(parent), numbering_(samples_, suppliers_, appState().exhibition.firstSpecial,
                                  appState().exhibition.bottlesPerCrate) {
    setObjectName(QStringLiteral("FVzorek"));
    setWindowTitle(QStringLiteral("Registrace vzorků"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(792, 573);
    dialogkeys::closeOnlyThroughButtons(this);
    buildEntry();
    buildLookup();
    buildPending();
    arrangeWindow();

    AppState& state = appState();
    TimerMin = new QTimer(this);
    TimerMin->setObjectName(QStringLiteral("TimerMin"));
    // Minutes below 1 become 1, so a zero or negative setting never gives a zero interval; 5
    // minutes gives 300000 ms.
    TimerMin->setInterval(std::max(1, state.exhibition.autoSaveMinutes) * 60000);
    connect(TimerMin, &QTimer::timeout, this, &TFVzorek::TimerMinTimer);
    state.timerSavePending = false;

    const QString specialName = state.exhibition.specialName;
    CBNatural->setText(specialName + QStringLiteral(" ?"));
    GBNatural->setTitle(QLatin1Char(' ') + specialName + QLatin1Char(' '));

    // On failure opened_ stays false and the timer never starts; openSampleRegistration then does
    // not show the window.
    if (!openTables(0))
        return;
    opened_ = true;
    focusrefresh::install(this, samples_, [this] { readOtherDesksChanges(); });
    // Taken from the samples already saved; clearForm shows it plus one as the next sample code.
    state.lastSampleCode = numbering_.lastSampleCode();
    // The special-sample checkbox and its group are shown only when the exhibition keeps specials
    // apart.
    CBNatural->setVisible(state.exhibition.specialsApart);
    GBNatural->setVisible(state.exhibition.specialsApart);
    fillNotes();
    clearForm();
    // BStejny stays the Enter button until a grid pick or the note sets another.
    setDefaultButton(BStejny);
    state.registrationWindow = this;
    TimerMin->start();
    greet();
    loadPending();
}

// The destructor body runs before the TableFile members are destroyed, so the grids release their
// tables first.
TFVzorek::~TFVzorek() {
    DBGOsoba->release();
    DBGVino->release();
}

// ---- tables -------------------------------------------------------------------

// Opens the four tables; `failureNumber` 0 reports each by its own number.
bool TFVzorek::openTables(int failureNumber) {
    const QString dir = appState().exhibitionDir;
    // With failureNumber 5, as from automaticSave, every table reports 5; with 0 they report 1 to
    // 4 in the order they are opened.
    const auto number = [failureNumber](int own) { return failureNumber ? failureNumber : own; };
    // Opening stops at the first failure; tables already opened stay open and the grids are not
    // reloaded.
    if (!fatal::openTable(samples_, dir, QStringLiteral("Vzorek.db"), unit, number(1)) ||
        !fatal::openTable(notes_, dir, QStringLiteral("Poznamka.db"), unit, number(2)) ||
        !fatal::openTable(suppliers_, dir, QStringLiteral("Osoba.db"), unit, number(3)) ||
        !fatal::openTable(varieties_, dir, QStringLiteral("Vino.db"), unit, number(4)))
        return false;
    // The grids are reloaded after every opening, since automaticSave released them before closing
    // the tables.
    loadSuppliers();
    loadVarieties();
    return true;
}

void TFVzorek::loadSuppliers() {
    // Ordered by surname, then first name; with Aktivni checked only rows with Aktivni = 1 are
    // listed.
    DBGOsoba->load(suppliers_, {QStringLiteral("Prijmeni"), QStringLiteral("Jmeno")},
                   CBAktivni->isChecked() ? QStringLiteral("Aktivni = 1") : QString());
}

void TFVzorek::loadVarieties() {
    // Ordered by code until the first keystroke in the variety field switches varietiesByName_ on,
    // and by name after that.
    DBGVino->load(varieties_, {varietiesByName_ ? QStringLiteral("Odruda") : QStringLiteral("Kod")});
}

// Suppliers, varieties and notes that other desks added meanwhile; the grids
// stay on their records and the typed note stays.
void TFVzorek::readOtherDesksChanges() {
    DBGOsoba->reload(QStringLiteral("Kod"));
    DBGVino->reload(QStringLiteral("Kod"));
    // The typed note is kept before clear() would wipe the edit text and is restored once the list
    // is refilled.
    const QString note = CBPoznamka->currentText();
    CBPoznamka->clear();
    fillNotes();
    CBPoznamka->setEditText(note);
}

void TFVzorek::fillNotes() {
    // Czech order, the same order noteLeft keeps when it inserts a new note; a failed query adds
    // nothing.
    QSqlQuery query =
        notes_.prepare(QStringLiteral("SELECT Poznamka FROM Poznamka ORDER BY Poznamka COLLATE CZECH"));
    if (!query.exec())
        return;
    while (query.next())
        CBPoznamka->addItem(query.value(0).toString());
}

void TFVzorek::greet() {
    const AppState& state = appState();
    // Already scored samples are warned about first, as an error; the autosave notice always
    // follows.
    const int scored = numbering_.scoredCount();
    if (scored > 0)
        messages::error(QStringLiteral("Upozornění"),
                        QStringLiteral("Pozor! %1 vzorků je již obodováno!").arg(scored));
    messages::notice(
        QStringLiteral("Upozornění"),
        QStringLiteral("Automatické ukládání je nastaveno na %1 vzorků nebo %2 minut.\n"
                       "Jestliže vzorek nebude uložen a budou zadána nějaká data , automatické ukládání "
                       "po nastaveném čase se neaktivuje!")
            .arg(state.exhibition.autoSaveSamples)
            .arg(state.exhibition.autoSaveMinutes));
}

// ---- the form -----------------------------------------------------------------

void TFVzorek::clearForm() {
    // LVzorek shows lastSampleCode + 1, e.g. 141 after sample 140; all three save buttons stay
    // disabled until validateForm finds the entry complete.
    LPismeno->setText(notSet);
    LCislo->setText(notSet);
    LBox->setText(notSet);
    LNatural->clear();
    CBNatural->setChecked(false);
    for (QLineEdit* field : {EPrijmeni, EJmeno, EAdresa, EObec, EOdruda})
        field->clear();
    CBPoznamka->setEditText(QString());
    for (QLabel* label : {LVino, LPismVino, LTypVino, LOsoba})
        label->clear();
    LVzorek->setText(QString::number(appState().lastSampleCode + 1));
    for (QPushButton* button : {BVloz, BStejny, BKonec})
        button->setEnabled(false);
    // Unlinks the form from any pre-registration, so the next saved sample is not marked as
    // brought.
    pendingCode_ = 0;
    pendingPanel_->setCurrent(std::nullopt);
    const int wineYear = appState().exhibition.wineYear;
    // For a wine year Y the scroll bar runs from Y − 50 to Y and starts at Y.
    SBRok->setRange(wineYear - 50, wineYear);
    SBRok->setValue(wineYear);
    ERocnik->setText(QString::number(wineYear));
}

// Saving needs surname, address, municipality, variety name, vintage and a chosen variety code;
// first name and note are optional.
void TFVzorek::validateForm() {
    const SupplierEntry supplier{EPrijmeni->text(), EJmeno->text(), EAdresa->text(), EObec->text()};
    const std::optional<int> known = numbering_.findSupplier(supplier, CBAktivni->isChecked());
    // A supplier the numbering does not find is shown as new; saveSample reloads the supplier grid
    // when the numbering reports it appended one.
    LOsoba->setText(known ? QString::number(*known) : QStringLiteral("Nový"));

    if (EOdruda->text().isEmpty()) {
        LVino->clear();
        LPismVino->clear();
        LTypVino->clear();
    }
    const bool complete = !EPrijmeni->text().isEmpty() && !EAdresa->text().isEmpty() &&
                          !EObec->text().isEmpty() && !EOdruda->text().isEmpty() &&
                          !ERocnik->text().isEmpty() && !LVino->text().isEmpty();
    for (QPushButton* button : {BVloz, BStejny, BKonec})
        button->setEnabled(complete);
    // The letter waits for a chosen variety; the crate and the special mark are cleared until the
    // next save shows them.
    LPismeno->setText(LVino->text().isEmpty() ? notSet : LPismVino->text());
    LBox->setText(notSet);
    LNatural->clear();
}

void TFVzorek::searchGrids() {
    DBGVino->moveTo(QStringLiteral("Odruda"), EOdruda->text());
    DBGOsoba->moveTo(QStringLiteral("Prijmeni"), EPrijmeni->text());
}

void TFVzorek::setDefaultButton(QPushButton* button) {
    button->setDefault(true);
}

// Used by the timer: any text typed, the vintage aside, postpones the automatic save.
bool TFVzorek::entryEmpty() const {
    return EPrijmeni->text().isEmpty() && EJmeno->text().isEmpty() && EAdresa->text().isEmpty() &&
           EObec->text().isEmpty() && EOdruda->text().isEmpty() && CBPoznamka->currentText().isEmpty();
}

// ---- leaving a field ----------------------------------------------------------

bool TFVzorek::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == ERocnik) {
        // Digits (two at most) and control keys only.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys with text below a space, such as Backspace, pass. A printable key is swallowed
        // unless it is a digit and at most one digit stays beside it: with "24" and nothing
        // selected 2 − 0 = 2 blocks a third digit, with "24" all selected 2 − 2 = 0 lets it
        // replace them.
        if (!text.isEmpty() && text.at(0) >= QLatin1Char(' ')) {
            const bool digit = text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9');
            return !digit || ERocnik->text().size() - ERocnik->selectedText().size() >= 2;
        }
        return false;
    }
    if (event->type() == QEvent::FocusIn && watched == CBPoznamka) {
        // Enter in the note ends the entry without saving.
        setDefaultButton(BEnd);
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        // Leaving the note makes BVloz the Enter button again.
        if (watched == CBPoznamka)
            setDefaultButton(BVloz);
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Another window or a drop-down list taking the focus is no leaving of
        // the field; a field whose entry is being discarded is not checked.
        if (!discarding_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            fieldLeft(static_cast<QWidget*>(watched), QApplication::focusWidget());
    }
    // Apart from the blocked key presses, every event goes on to the base filter.
    return QDialog::eventFilter(watched, event);
}

// Any watched field other than the variety, the vintage and the note is treated as a supplier line
// edit.
void TFVzorek::fieldLeft(QWidget* field, QWidget* next) {
    if (field == EOdruda)
        varietyLeft(next);
    else if (field == ERocnik)
        vintageLeft();
    else if (field == CBPoznamka)
        noteLeft(next);
    else
        supplierFieldLeft(static_cast<QLineEdit*>(field));
}

void TFVzorek::supplierFieldLeft(QLineEdit* field) {
    // Trailing blanks go first, so the other tidying and the lookup see the trimmed text.
    field->setText(entrytext::withoutTrailingBlanks(field->text()));
    if (field == EJmeno)
        field->setText(entrytext::joinedAtComma(field->text()));
    // A non-empty address overwrites the municipality with the one derived from it.
    if (field == EAdresa && !field->text().isEmpty())
        EObec->setText(entrytext::municipalityOf(field->text()));
    validateForm();
    DBGOsoba->moveTo(QStringLiteral("Prijmeni"), EPrijmeni->text());
}

// Looks the typed name up in Vino, where the lowest code wins if several rows share the name. An
// unknown name clears the chosen variety and offers TFNoveVino, which writes to the same open
// varieties table; cancelling it sends the focus back to the name.
void TFVzorek::varietyLeft(QWidget* next) {
    EOdruda->setText(entrytext::withoutTrailingBlanks(EOdruda->text()));
    if (next == DBGVino)
        return; // the variety is about to be picked from the grid
    const QString name = EOdruda->text();
    if (!name.isEmpty()) {
        QSqlQuery query = varieties_.prepare(
            QStringLiteral("SELECT Kod, Pismeno, Typ FROM Vino WHERE Odruda = ? ORDER BY Kod LIMIT 1"));
        query.addBindValue(name);
        if (query.exec() && query.next()) {
            chooseVariety(query.value(0).toString(), query.value(1).toString(), query.value(2).toString());
        } else {
            // A variety chosen before must not stay behind a name it does not bear.
            chooseVariety(QString(), QString(), QString());
            TFNoveVino dialog(this, name, varieties_, appState().exhibitionDir);
            // A dialog that failed to open is treated like a cancelled one.
            if (dialog.opened() && modalwindow::exec(dialog) == QDialog::Accepted) {
                chooseVariety(dialog.created().code, dialog.created().letter, dialog.created().type);
                loadVarieties();
            } else {
                EOdruda->setFocus(Qt::OtherFocusReason); // the name is to be mended
            }
        }
    }
    // Runs also for an empty name, so clearing the name disables saving.
    validateForm();
    searchGrids();
}

void TFVzorek::vintageLeft() {
    // Two typed digits never make a vintage: the wine year stands in for them,
    // and another vintage is set with the scroll bar.
    ERocnik->setText(entrytext::vintageAfterEntry(ERocnik->text(), appState().exhibition.wineYear));
    SBRok->setValue(ERocnik->text().toInt()); // the arrows go on from the vintage shown
    validateForm();
}

// Trims the note, asks before adding a note that is not in the list, stores a confirmed new note
// in Poznamka, inserts it at its Czech place, and then saves when the focus moved on to an enabled
// save button.
void TFVzorek::noteLeft(QWidget* next) {
    QString note = entrytext::withoutTrailingBlanks(CBPoznamka->currentText());
    CBPoznamka->setEditText(note);
    validateForm();
    // The list check is exact and case sensitive, so "Suché" and "suché" count as different notes.
    if (!note.isEmpty() && CBPoznamka->findText(note, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        if (!messages::ask(QStringLiteral("Dotaz"),
                           QStringLiteral("Poznámka bude přidána do seznamu. Chcete ji opravdu přidat?"))) {
            note.clear();
            CBPoznamka->setEditText(note);
        }
    }
    // A note already in the table, e.g. added by another desk after the list was filled, is
    // neither inserted again nor added to the list here.
    if (!note.isEmpty() &&
        !notes_.scalar(QStringLiteral("SELECT 1 FROM Poznamka WHERE Poznamka = ?"), {note}).isValid() &&
        notes_.exec(QStringLiteral("INSERT INTO Poznamka (Poznamka) VALUES (?)"), {note})) {
        int at = 0;
        // Linear scan to the first item not before the note in Czech order keeps the list in the
        // order fillNotes loads it.
        while (at < CBPoznamka->count() && czech::less(CBPoznamka->itemText(at), note))
            ++at;
        CBPoznamka->insertItem(at, note);
        CBPoznamka->setEditText(note);
    }
    searchGrids();
    // Tabbing to a save button saves at once; a click or an accelerator leaves
    // the focus here and leaves the note itself before it saves.
    if (!next || !next->isEnabled())
        return;
    if (next == BVloz)
        BVlozClick();
    else if (next == BStejny)
        BStejnyClick();
    else if (next == BKonec)
        BKonecClick();
}

void TFVzorek::chooseVariety(const QString& code, const QString& letter, const QString& type) {
    // An empty code marks no chosen variety, which validateForm treats as an incomplete entry.
    LVino->setText(code);
    LPismVino->setText(letter);
    LTypVino->setText(type);
}

// Every way of saving (a click, Enter, an accelerator, a tab from the note)
// leaves the field that has the focus first, note question included, so that
// the saved sample is the one the form shows.
void TFVzorek::leaveFocusedField() {
    // Only the seven entry fields are left; with the focus on a button or a grid nothing is
    // checked again.
    QWidget* field = focusWidget();
    for (QWidget* entryField :
         {static_cast<QWidget*>(EPrijmeni), static_cast<QWidget*>(EJmeno), static_cast<QWidget*>(EAdresa),
          static_cast<QWidget*>(EObec), static_cast<QWidget*>(EOdruda), static_cast<QWidget*>(ERocnik),
          static_cast<QWidget*>(CBPoznamka)}) {
        if (field == entryField)
            fieldLeft(field, nullptr);
    }
}

// ---- typing and picking -------------------------------------------------------

void TFVzorek::EPrijmeniChange() {
    DBGOsoba->moveTo(QStringLiteral("Prijmeni"), EPrijmeni->text());
}

// The first keystroke switches the variety grid to name order, once, for the rest of the window.
void TFVzorek::EOdrudaChange() {
    if (!varietiesByName_) {
        varietiesByName_ = true;
        loadVarieties();
    }
    DBGVino->moveTo(QStringLiteral("Odruda"), EOdruda->text());
}

void TFVzorek::SBRokChange(int year) {
    // Each scroll bar step rewrites the vintage field; vintageLeft in turn sets the bar from the
    // field.
    ERocnik->setText(QString::number(year));
}

void TFVzorek::CBAktivniClick() {
    loadSuppliers();
}

void TFVzorek::DBGOsobaDblClick() {
    // A double click with no current record does nothing.
    if (!DBGOsoba->currentIndex().isValid())
        return;
    EPrijmeni->setText(DBGOsoba->field(QStringLiteral("Prijmeni")));
    EJmeno->setText(DBGOsoba->field(QStringLiteral("Jmeno")));
    EAdresa->setText(DBGOsoba->field(QStringLiteral("Adresa")));
    EObec->setText(DBGOsoba->field(QStringLiteral("Obec")));
    // Taken from the grid; validateForm then recomputes it from the four supplier fields.
    LOsoba->setText(DBGOsoba->field(QStringLiteral("Kod")));
    validateForm();
    setDefaultButton(BVloz);
}

void TFVzorek::DBGVinoDblClick() {
    if (!DBGVino->currentIndex().isValid())
        return;
    EOdruda->setText(DBGVino->field(QStringLiteral("Odruda")));
    chooseVariety(DBGVino->field(QStringLiteral("Kod")), DBGVino->field(QStringLiteral("Pismeno")),
                  DBGVino->field(QStringLiteral("Typ")));
    validateForm();
    LPismeno->setText(LPismVino->text());
    LCislo->setText(notSet);
    setDefaultButton(BVloz);
}

// ---- buttons ------------------------------------------------------------------

// After a save the focus goes where the next sample starts; it moves before
// the form is cleared, so that leaving the field sees the sample just saved.
void TFVzorek::BVlozClick() {
    if (!saveSample())
        return;
    EPrijmeni->setFocus(Qt::OtherFocusReason);
    clearForm();
}

void TFVzorek::BStejnyClick() {
    // The saved entry keeps the supplier, which is written back after clearing so the next sample
    // starts at the variety.
    const std::optional<SampleEntry> saved = saveSample();
    if (!saved)
        return;
    EOdruda->setFocus(Qt::OtherFocusReason);
    clearForm();
    EPrijmeni->setText(saved->supplier.surname);
    EJmeno->setText(saved->supplier.firstName);
    EAdresa->setText(saved->supplier.address);
    EObec->setText(saved->supplier.municipality);
}

void TFVzorek::BKonecClick() {
    // The window closes only after a successful save.
    if (!saveSample())
        return;
    accept();
}

void TFVzorek::BZrusitClick() {
    {
        // discarding_ is true only while the focus moves, so the field being left is not tidied,
        // looked up or asked about; it is back to false before the form is cleared.
        const QScopedValueRollback discarding(discarding_, true);
        EPrijmeni->setFocus(Qt::OtherFocusReason);
    }
    clearForm();
}

void TFVzorek::BEndClick() {
    clearForm();
    reject();
}

void TFVzorek::BStitkyClick() {
    // Labels go to the supplier of the last sample saved in this window, or else to the supplier
    // of the highest-coded sample in the table.
    const int supplier =
        lastSupplier_
            ? lastSupplier_
            : samples_.scalar(QStringLiteral("SELECT Kod_Osoby FROM Vzorek ORDER BY Kod DESC LIMIT 1"), {}, 0)
                  .toInt();
    openSupplierLabels(this, supplier);
}

void TFVzorek::done(int result) {
    // Every way of closing, accept or reject, passes here and stops the timer, so no automatic
    // save runs after the window ends.
    TimerMin->stop();
    QDialog::done(result);
}

// ---- saving -------------------------------------------------------------------

SampleEntry TFVzorek::entry() const {
    SampleEntry sample;
    sample.supplier = {EPrijmeni->text(), EJmeno->text(), EAdresa->text(), EObec->text()};
    sample.activeSuppliersOnly = CBAktivni->isChecked();
    sample.varietyCode = LVino->text();
    sample.letter = LPismVino->text();
    sample.wineType = LTypVino->text();
    // Normalized the same way vintageLeft does, so a vintage field not yet left still gives the
    // value it would show.
    sample.vintage = entrytext::vintageAfterEntry(ERocnik->text(), appState().exhibition.wineYear).toInt();
    sample.note = CBPoznamka->currentText();
    sample.special = CBNatural->isChecked();
    sample.pendingCode = pendingCode_;
    return sample;
}

std::optional<SampleEntry> TFVzorek::saveSample() {
    // Leaving the field may look up or create the variety and change the buttons, so the check
    // below must come after it.
    leaveFocusedField();
    // BVloz shares its enabled state with the other save buttons, so disabled means an incomplete
    // entry.
    if (!BVloz->isEnabled())
        return std::nullopt;
    AppState& state = appState();
    const SampleEntry sample = entry();
    const SampleNumbering::Outcome outcome = numbering_.registerSample(sample);
    if (!outcome.sample) {
        messages::error(QStringLiteral("Chyba"), outcome.error);
        return std::nullopt;
    }
    // Another copy of the program may have saved samples in between.
    state.lastSampleCode = outcome.sample->code;
    // Remembered for the labels BStitkyClick prints.
    lastSupplier_ = outcome.sample->supplierCode;
    if (outcome.sample->supplierAppended)
        loadSuppliers();
    // A sample linked to a pre-registration marks it as brought in the pending panel.
    if (sample.pendingCode != 0)
        pendingPanel_->brought(sample.pendingCode);
    showSaved(outcome.sample->number, outcome.sample->crate);
    // When countSample reports that enough samples were saved, the automatic save runs and the
    // timer starts again from zero.
    if (autosave::countSample(state)) {
        automaticSave();
        state.autoSaveCounter = 0;
        TimerMin->start();
    }
    state.timerSavePending = false;
    // Returns the entry as saved, which BStejnyClick copies back into the form.
    return sample;
}

void TFVzorek::showSaved(int number, int crate) {
    const AppState& state = appState();
    // Read from the checkbox as it stands, before the caller clears the form.
    const bool special = CBNatural->isChecked();
    LCislo->setText(QString::number(number));
    LBox->setText(QString::number(crate));
    LNatural->setText(special ? QString(state.exhibition.specialMark) : QString());
    // With bigInfo set, the large view replaces the short notice.
    if (state.bigInfo) {
        TFBigView view(this, {EJmeno->text(), EPrijmeni->text(), EAdresa->text(), EObec->text(),
                              EOdruda->text(), ERocnik->text(), CBPoznamka->currentText(), LPismeno->text(),
                              LCislo->text(), LBox->text()});
        modalwindow::exec(view);
        return;
    }
    // With letter B, number 12 and crate 3 it shows "Vzorek : B12" and "Bedna  : 3".
    messages::notice(QStringLiteral("Informace"),
                     QStringLiteral("Vzorek registrován.\n\n  Vzorek : %1%2\n  Bedna  : %3")
                         .arg(LPismVino->text())
                         .arg(number)
                         .arg(crate));
}

// Every change is committed as it is made; closing and reopening the tables
// also proves that they are still there.
void TFVzorek::automaticSave() {
    // The grids let go before the tables close, and openTables reloads them; any failure reports
    // as number 5.
    DBGOsoba->release();
    DBGVino->release();
    for (TableFile* table : {&samples_, &notes_, &suppliers_, &varieties_})
        table->close();
    // When reopening fails the log line is not written.
    if (!openTables(5))
        return;
    const AppState& state = appState();
    const QString error =
        autosave::appendToLog(state.programDir, autosave::logLine(QDateTime::currentDateTime(), state));
    if (!error.isEmpty())
        messages::error(QStringLiteral("Chyba"),
                        QStringLiteral("Historii ukládání dat nelze zapsat!\n%1").arg(error));
    TimerMin->stop();
}

void TFVzorek::TimerMinTimer() {
    AppState& state = appState();
    autosave::timerRanOut(state);
    // While the form holds typed text the timer stays stopped; then only a save that reaches the
    // sample count starts it again.
    TimerMin->stop();
    if (!entryEmpty())
        return; // the save follows the next saved sample
    automaticSave();
    state.autoSaveCounter = 0;
    TimerMin->start();
}

void openSampleRegistration(QWidget* parent) {
    // The dialog runs modally only when all four tables opened.
    TFVzorek window(parent);
    if (window.opened())
        window.exec();
}
