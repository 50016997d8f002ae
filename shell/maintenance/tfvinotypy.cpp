/*
 * Edits two exhibition tables in one window: wine types, each a letter (Typ_Vina) with a full
 * name, and a list of notes. Types are changed through a mapper bound to the selected grid row and
 * saved by BAktualizujClick, added by a direct INSERT once the letter is unused, and deleted by
 * double-click. Notes are edited in their grid, and the changes stay in the model until
 * storeNoteEdit writes them. That happens when the current note row changes, before a note is
 * added or deleted, and when the window closes, and a text that already exists is refused.
 */
#include "tfvinotypy.h"
#include "maintenance.h"

#include "common/appstate.h"
#include "common/shellwidgets.h"
#include "dialogkeys.h"
#include "fatal.h"
#include "gridfit.h"
#include "hints.h"
#include "messages.h"
#include "sortedtablemodel.h"

#include <QDataWidgetMapper>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlRecord>
#include <QTableView>

namespace {
const QString caption = QStringLiteral("Úpravy databáze typů vín a poznámek");
const QString verify = QStringLiteral("Ověření");
const QString notice = QStringLiteral("Upozornění");
} // namespace

TFVinoTypy::TFVinoTypy(QWidget* parent) : QDialog(parent) {
    shellwidgets::setUpDialog(this, QStringLiteral("FVinoTypy"), caption, 514, 470, false);
    dialogkeys::closeOnlyThroughButtons(this);
    const QString dir = appState().exhibitionDir;
    // The notes table is opened only after the types table opened; if either fails the constructor
    // returns with ready_ false and no models.
    if (!fatal::openTable(types_, dir, QStringLiteral("typy.db"), QStringLiteral("ETYPY"), 2) ||
        !fatal::openTable(notes_, dir, QStringLiteral("poznamka.db"), QStringLiteral("ETYPY"), 1))
        return;
    // The models exist only from here on; done checks ready_ before touching them.
    typesModel_ = std::make_unique<SortedTableModel>(types_.database(), types_.name());
    typesModel_->setOrder({QStringLiteral("Cely_Nazev")});
    notesModel_ = std::make_unique<SortedTableModel>(notes_.database(), notes_.name());
    notesModel_->setOrder({QStringLiteral("Poznamka")});
    // Stored by the window when the user leaves the row or the window (storeNoteEdit).
    notesModel_->setEditStrategy(QSqlTableModel::OnManualSubmit);
    typesModel_->selectAll();
    notesModel_->selectAll();
    buildControls();
    ready_ = true;
}

void TFVinoTypy::buildControls() {
    using namespace shellwidgets;
    auto* layout = new QGridLayout(this);

    DBGTypy = grid(this, QStringLiteral("DBGTypy"), hints::text(134));
    DBGTypy->setModel(typesModel_.get());
    DBGTypy->selectRow(0);
    gridfit::fitColumns(DBGTypy);
    gridfit::showRows(DBGTypy, typesModel_->rowCount());
    connect(DBGTypy, &QTableView::doubleClicked, this, &TFVinoTypy::DBGTypyDblClick);
    layout->addWidget(DBGTypy, 0, 0, 1, 2);

    auto* fix = new QGroupBox(QStringLiteral(" Oprav typ "), this);
    auto* fixLayout = new QGridLayout(fix);
    DBETyp = edit(fix, QStringLiteral("DBETyp"), 3, 3);
    DBENazev = edit(fix, QStringLiteral("DBENazev"), 10, 3);
    fixLayout->addWidget(new QLabel(QStringLiteral("Typ vína"), fix), 0, 0);
    fixLayout->addWidget(DBETyp, 0, 1);
    fixLayout->addWidget(new QLabel(QStringLiteral("Celý název"), fix), 1, 0);
    fixLayout->addWidget(DBENazev, 1, 1);
    auto* update = button(fix, QStringLiteral("BAktualizuj"), QStringLiteral("&Aktualizuj"), 15);
    connect(update, &QPushButton::clicked, this, &TFVinoTypy::BAktualizujClick);
    fixLayout->addWidget(update, 2, 1);
    layout->addWidget(fix, 1, 0);

    mapper_ = new QDataWidgetMapper(this);
    mapper_->setModel(typesModel_.get());
    // With manual submit, text typed in DBETyp and DBENazev stays in the fields until
    // BAktualizujClick submits it; moving to another row shows that row's stored values again.
    mapper_->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    mapper_->addMapping(DBETyp, typesModel_->record().indexOf(QStringLiteral("Typ_Vina")));
    mapper_->addMapping(DBENazev, typesModel_->record().indexOf(QStringLiteral("Cely_Nazev")));
    mapper_->toFirst();
    connect(DBGTypy->selectionModel(), &QItemSelectionModel::currentRowChanged, mapper_,
            [this](const QModelIndex& current) { mapper_->setCurrentIndex(current.row()); });

    auto* add = new QGroupBox(QStringLiteral(" Přidej typ "), this);
    auto* addLayout = new QGridLayout(add);
    ETyp = edit(add, QStringLiteral("ETyp"), 3, 3);
    ENazev = edit(add, QStringLiteral("ENazev"), 10, 3);
    addLayout->addWidget(new QLabel(QStringLiteral("Typ vína"), add), 0, 0);
    addLayout->addWidget(ETyp, 0, 1);
    addLayout->addWidget(new QLabel(QStringLiteral("Celý název"), add), 1, 0);
    addLayout->addWidget(ENazev, 1, 1);
    BNovy = button(add, QStringLiteral("BNovy"), QStringLiteral("&Nový"), 139);
    // Enabled by updateNewTypeButton only when both the letter and the name are filled.
    BNovy->setEnabled(false);
    addLayout->addWidget(BNovy, 2, 1);
    connect(ETyp, &QLineEdit::editingFinished, this, &TFVinoTypy::ETypExit);
    connect(ENazev, &QLineEdit::editingFinished, this, &TFVinoTypy::ENazevExit);
    connect(BNovy, &QPushButton::clicked, this, &TFVinoTypy::BNovyClick);
    layout->addWidget(add, 1, 1);

    DBGPozn = grid(this, QStringLiteral("DBGPozn"), hints::text(133));
    // Notes are edited by typing, not by double-click, because a double-click deletes the note.
    DBGPozn->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    DBGPozn->setModel(notesModel_.get());
    gridfit::fitColumns(DBGPozn);
    DBGPozn->selectRow(0);
    connect(DBGPozn, &QTableView::doubleClicked, this, &TFVinoTypy::DBGPoznDblClick);
    // Storing reselects the rows, which must not happen while the grid is still moving.
    connect(DBGPozn->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { QMetaObject::invokeMethod(this, &TFVinoTypy::storeNoteEdit, Qt::QueuedConnection); });
    layout->addWidget(DBGPozn, 2, 0, 2, 1);

    auto* note = new QGroupBox(QStringLiteral(" Přidej poznámku "), this);
    auto* noteLayout = new QGridLayout(note);
    EPozn = edit(note, QStringLiteral("EPozn"), 20, 3);
    BPridej = button(note, QStringLiteral("BPridej"), QStringLiteral("&Přidej poznámku"), 140);
    // EPoznChange enables it once the field has text, so this button never adds an empty note.
    BPridej->setEnabled(false);
    noteLayout->addWidget(EPozn, 0, 0);
    noteLayout->addWidget(BPridej, 1, 0);
    connect(EPozn, &QLineEdit::textChanged, this, &TFVinoTypy::EPoznChange);
    connect(BPridej, &QPushButton::clicked, this, &TFVinoTypy::BPridejClick);
    layout->addWidget(note, 2, 1);

    layout->addWidget(
        infoGroup(this,
                  {QStringLiteral("Poznámka bude zapsána do seznamu a bude dále dostupná v programu.")}),
        3, 1);

    auto* close = button(this, QStringLiteral("BKonec"), QStringLiteral("&Konec"), 13);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &TFVinoTypy::BKonecClick);
    layout->addWidget(close, 4, 1);
}

void TFVinoTypy::BAktualizujClick() {
    // The mapper's row is the row being edited; -1 means there is none, for example in an empty
    // table.
    const int row = mapper_->currentIndex();
    if (row < 0)
        return;
    mapper_->submit();
    // The mapper wrote only into the model's cache. submitAll sends it to the database, and on
    // failure revertAll drops the pending change so the grid shows the stored values.
    if (!typesModel_->submitAll()) {
        typesModel_->revertAll();
        messages::error(QStringLiteral("Chyba"),
                        QStringLiteral("Typ vína nebyl uložen: ") + typesModel_->lastError().text());
    }
    // Rows are sorted by Cely_Nazev, so a renamed type can move. It is found again by the letter
    // in DBETyp, or the first row is used when that letter is not found.
    typesModel_->selectAll();
    const int moved = typesModel_->findRow(QStringLiteral("Typ_Vina"), DBETyp->text());
    DBGTypy->selectRow(moved < 0 ? 0 : moved);
    mapper_->setCurrentIndex(moved < 0 ? 0 : moved);
}

void TFVinoTypy::updateNewTypeButton() {
    BNovy->setEnabled(!ETyp->text().isEmpty() && !ENazev->text().isEmpty());
}

void TFVinoTypy::ETypExit() {
    // A letter already present among the types is cleared after the notice, and the call below
    // then disables BNovy.
    if (!ETyp->text().isEmpty() && typesModel_->findRow(QStringLiteral("Typ_Vina"), ETyp->text()) >= 0) {
        messages::notice(notice, QStringLiteral("Zadané písmeno již u některého vína existuje!"));
        ETyp->clear();
    }
    DBGTypy->selectRow(0);
    updateNewTypeButton();
}

void TFVinoTypy::ENazevExit() {
    updateNewTypeButton();
}

void TFVinoTypy::BNovyClick() {
    // The letter is checked again here: a click can come without leaving the field.
    ETypExit();
    // A disabled button here means the letter was just cleared as a duplicate or a field is empty.
    if (!BNovy->isEnabled())
        return;
    // The row is inserted straight into the table and the model is read again afterwards; the
    // fields are cleared whether or not the insert worked.
    if (!types_.exec(QStringLiteral("INSERT INTO Typy (Typ_Vina, Cely_Nazev) VALUES (?, ?)"),
                     {ETyp->text(), ENazev->text()}))
        messages::error(QStringLiteral("Chyba"),
                        QStringLiteral("Typ vína nebyl uložen: ") + types_.errorText());
    typesModel_->selectAll();
    ETyp->clear();
    ENazev->clear();
    BNovy->setEnabled(false);
}

void TFVinoTypy::DBGTypyDblClick() {
    const int row = DBGTypy->currentIndex().row();
    if (row < 0 || !messages::ask(verify, QStringLiteral("Chcete opravdu zrušit tento typ vína ?")))
        return;
    // The removal is submitted at once and the list read again, and then the first row is
    // selected.
    typesModel_->removeRow(row);
    typesModel_->submitAll();
    typesModel_->selectAll();
    DBGTypy->selectRow(0);
}

void TFVinoTypy::EPoznChange() {
    BPridej->setEnabled(!EPozn->text().isEmpty());
}

void TFVinoTypy::BPridejClick() {
    // A pending grid edit goes to the table before this note is added and the list read again.
    storeNoteEdit();
    const QString text = EPozn->text();
    // A text already in the list is not inserted again and no message is shown; the field is
    // cleared in both cases.
    if (notes_.scalar(QStringLiteral("SELECT COUNT(*) FROM Poznamka WHERE Poznamka = ?"), {text}).toInt() ==
        0) {
        if (!notes_.exec(QStringLiteral("INSERT INTO Poznamka (Poznamka) VALUES (?)"), {text}))
            messages::error(QStringLiteral("Chyba"),
                            QStringLiteral("Poznámka nebyla uložena: ") + notes_.errorText());
        notesModel_->selectAll();
    }
    BPridej->setEnabled(false);
    EPozn->clear();
}

void TFVinoTypy::DBGPoznDblClick() {
    const int row = DBGPozn->currentIndex().row();
    if (row < 0)
        return;
    // A refused or failed store returns before the questions, so nothing is deleted then.
    if (!storeNoteEdit())
        return;
    messages::notice(notice, QStringLiteral("Poznámku nebude možno obnovit!"));
    if (!messages::ask(verify, QStringLiteral("Chcete opravdu smazat vybranou poznámku?")))
        return;
    notesModel_->removeRow(row);
    notesModel_->submitAll();
    notesModel_->selectAll();
    DBGPozn->selectRow(0);
}

void TFVinoTypy::BKonecClick() {
    close();
}

void TFVinoTypy::done(int result) {
    // Every way of closing passes through done, so an unstored note edit is written first, and the
    // window stays open if it is refused. ready_ guards a window whose tables did not open and
    // whose models were never made.
    if (ready_ && !storeNoteEdit())
        return;
    QDialog::done(result);
}

void TFVinoTypy::takeOpenNoteEditor() {
    const QModelIndex cell = DBGPozn->currentIndex();
    // An open cell editor has not yet passed its text to the model; writing it into the current
    // cell lets isDirty below see the change.
    for (QLineEdit* editor : DBGPozn->viewport()->findChildren<QLineEdit*>()) {
        if (editor->isVisible() && cell.isValid())
            DBGPozn->itemDelegate()->setModelData(editor, notesModel_.get(), cell);
    }
}

bool TFVinoTypy::storeNoteEdit() {
    takeOpenNoteEditor();
    if (!notesModel_->isDirty())
        return true;
    const QString field = QStringLiteral("Poznamka");
    const int current = DBGPozn->currentIndex().row();
    // The current row's text is read after the editor's text was taken in, so the edited text is
    // what gets looked for after the reload.
    const QString stay = current < 0 ? QString() : notesModel_->value(current, field).toString();
    QString refused;
    // Every changed row is checked against the stored notes, and when several clash the last one
    // is named. Changing a note to a text already stored gives a count of 1, so all pending
    // changes are reverted and false is returned.
    for (int row = 0; row < notesModel_->rowCount(); ++row) {
        const QString text = notesModel_->value(row, field).toString();
        if (notesModel_->isDirty(notesModel_->index(row, 0)) &&
            notes_.scalar(QStringLiteral("SELECT COUNT(*) FROM Poznamka WHERE Poznamka = ?"), {text})
                    .toInt() > 0)
            refused = text;
    }
    if (!refused.isNull()) {
        notesModel_->revertAll();
        messages::error(QStringLiteral("Chyba"),
                        QStringLiteral("Poznámka '%1' již existuje (porušení klíče) ! "
                                       "Změna nebyla uložena.")
                            .arg(refused));
        return false;
    }
    // Any other database error also reverts every pending change, so the grid shows the stored
    // texts again.
    if (!notesModel_->submitAll()) {
        const QString error = notesModel_->lastError().text();
        notesModel_->revertAll();
        messages::error(QStringLiteral("Chyba"), QStringLiteral("Poznámka nebyla uložena: ") + error);
        return false;
    }
    // The rows were read again: back to the note the user was on.
    const int row = notesModel_->findRow(field, stay);
    DBGPozn->selectRow(row < 0 ? 0 : row);
    return true;
}

void openWineTypesAndNotes(QWidget* parent) {
    TFVinoTypy window(parent);
    if (window.isReady())
        window.exec();
}
