// The registration window with bottles applied for beforehand: the desk finds
// the supplier's bottles, the form takes each in turn, and one key saves it
// through the same save as a typed sample.
#include "tfvzorek.h"

#include "common/appstate.h"
#include "messages.h"
#include "pendingpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

void TFVzorek::buildPending() {
    pendingPanel_ = new PendingPanel;
    connect(pendingPanel_, &PendingPanel::chosen, this, &TFVzorek::takePending);
    connect(pendingPanel_->confirmButton(), &QPushButton::clicked, this, &TFVzorek::BPrevzitClick);
    auto* confirm = new QShortcut(QKeySequence(Qt::Key_F9), this);
    connect(confirm, &QShortcut::activated, this, &TFVzorek::BPrevzitClick);
    auto* search = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(search, &QShortcut::activated, this, [this] {
        if (!pendingPanel_->isVisible())
            return;
        pendingPanel_->searchField()->setFocus(Qt::ShortcutFocusReason);
        pendingPanel_->searchField()->selectAll();
    });
}

void TFVzorek::loadPending() {
    pendingPanel_->load(appState().exhibitionDir, preregistration::varietyNames(varieties_));
    if (pendingPanel_->hasPending())
        pendingPanel_->searchField()->setFocus(Qt::OtherFocusReason);
}

// The form as the desk would type the bottle; the supplier is looked up and
// the save buttons follow as after typing.
void TFVzorek::takePending(const preregistration::PendingRow& row) {
    clearForm();
    EPrijmeni->setText(row.supplier.surname);
    EJmeno->setText(row.supplier.firstName);
    EAdresa->setText(row.supplier.address);
    EObec->setText(row.supplier.municipality);
    QSqlQuery variety =
        varieties_.prepare(QStringLiteral("SELECT Odruda, Pismeno, Typ FROM Vino WHERE Kod = ?"));
    variety.addBindValue(row.varietyCode);
    const bool varietyKnown = variety.exec() && variety.next();
    if (varietyKnown) {
        EOdruda->setText(variety.value(0).toString());
        chooseVariety(row.varietyCode, variety.value(1).toString(), variety.value(2).toString());
    } else {
        EOdruda->setText(row.varietyCode); // deleted since the import: to be chosen again
    }
    SBRok->setValue(row.vintage);
    ERocnik->setText(QString::number(row.vintage));
    CBPoznamka->setEditText(row.note);
    CBNatural->setChecked(row.special && appState().exhibition.specialsApart);
    pendingCode_ = row.code;
    pendingPanel_->setCurrent(row);
    validateForm();
    searchGrids();
    if (!varietyKnown) {
        // Without a variety the bottle cannot be saved; the desk chooses one first.
        messages::notice(QStringLiteral("Upozornění"),
                         QStringLiteral("Odrůda „%1“ přihlášky %2 není v seznamu odrůd. Zvolte odrůdu.")
                             .arg(row.varietyCode)
                             .arg(row.code));
        EOdruda->setFocus(Qt::OtherFocusReason);
        EOdruda->selectAll();
        return;
    }
    pendingPanel_->confirmButton()->setFocus(Qt::OtherFocusReason);
}

void TFVzorek::BPrevzitClick() {
    if (pendingCode_ == 0 || !pendingPanel_->current())
        return;
    const SupplierEntry supplier = pendingPanel_->current()->supplier;
    // The note joins the list of notes as a typed one does when it is left.
    if (!CBPoznamka->currentText().isEmpty() && focusWidget() != CBPoznamka)
        noteLeft(nullptr);
    if (!saveSample())
        return;
    if (const std::optional<preregistration::PendingRow> next = pendingPanel_->nextOf(supplier)) {
        takePending(*next);
        return;
    }
    pendingPanel_->searchField()->setFocus(Qt::OtherFocusReason);
    pendingPanel_->searchField()->clear();
    clearForm();
}
