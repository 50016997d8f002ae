/*
 * Builds and drives the supplier editor: a grid over the supplier table above, and below it the
 * selected supplier's name and code as labels, with edits for the address and municipality.
 * windowShown opens osoba.db and only then binds the grid. The showRecord and takeEdits overrides
 * copy a row into the fields and write the two edits back. The Aktualizuj button stores the
 * current record, and typing a surname jumps to its first match.
 */
#include "tfdodavar.h"

#include "fatal.h"
#include "masterwidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QString editHint = QStringLiteral("Označ a zadávej");
// These column names are used both to show and to take the edits, so the two always address the
// same fields.
const QString adresa = QStringLiteral("Adresa");
const QString obec = QStringLiteral("Obec");
} // namespace

TFDodavar::TFDodavar(QWidget* owner, const QString& exhibitionDir)
    : RecordEditorDialog(owner, 792, 429), exhibitionDir_(exhibitionDir) {
    setObjectName(QStringLiteral("FDodavar"));
    buildControls();
}

void TFDodavar::buildControls() {
    using namespace masterwidgets;
    DBGOsoba = browseGrid(this, QStringLiteral("DBGOsoba"), QStringLiteral("Databáze dodavatelů"));

    auto* oprava = new QGroupBox(QStringLiteral(" Oprava "), this);
    DBLPrijmeni = label(oprava, QString(), QStringLiteral("DBLPrijmeni"));
    DBLJmeno = label(oprava, QString(), QStringLiteral("DBLJmeno"));
    DBLKod = label(oprava, QString(), QStringLiteral("DBLKod"));
    DBEAdresa = edit(oprava, QStringLiteral("DBEAdresa"), 50, editHint);
    DBEObec = edit(oprava, QStringLiteral("DBEObec"), 25, editHint);
    BUprav = button(oprava, QStringLiteral("BUprav"), QStringLiteral("&Aktualizuj"),
                    QStringLiteral("Stiskem aktualizuj"));
    auto* opravaLayout = new QGridLayout(oprava);
    opravaLayout->addWidget(label(oprava, QStringLiteral("Příjmení :")), 0, 0);
    opravaLayout->addWidget(DBLPrijmeni, 0, 1);
    opravaLayout->addWidget(label(oprava, QStringLiteral("Kód :")), 0, 2);
    opravaLayout->addWidget(DBLKod, 0, 3);
    opravaLayout->addWidget(label(oprava, QStringLiteral("Jméno :")), 1, 0);
    // The first name spans columns 1 to 3, the full width of the group.
    opravaLayout->addWidget(DBLJmeno, 1, 1, 1, 3);
    opravaLayout->addWidget(label(oprava, QStringLiteral("Adresa :")), 2, 0);
    opravaLayout->addWidget(DBEAdresa, 2, 1, 1, 3);
    opravaLayout->addWidget(label(oprava, QStringLiteral("Obec :")), 3, 0);
    // Obec spans only columns 1 and 2, leaving column 3 for the update button at its right.
    opravaLayout->addWidget(DBEObec, 3, 1, 1, 2);
    opravaLayout->addWidget(BUprav, 3, 3, Qt::AlignRight);
    // Only column 1 stretches, so the caption columns 0 and 2 keep their natural width.
    opravaLayout->setColumnStretch(1, 1);

    auto* jdiNa = new QGroupBox(QStringLiteral(" Jdi na ... "), this);
    EPrijmeni = edit(jdiNa, QStringLiteral("EPrijmeni"), 0, editHint);
    auto* jdiNaLayout = new QHBoxLayout(jdiNa);
    jdiNaLayout->addWidget(label(jdiNa, QStringLiteral("Příjmení")));
    jdiNaLayout->addWidget(EPrijmeni, 1);

    BKonec =
        button(this, QStringLiteral("BKonec"), QStringLiteral("&Konec"), QStringLiteral("Stiskem ukonči"));
    BKonec->setDefault(true);

    auto* right = new QVBoxLayout;
    right->addWidget(jdiNa);
    // Tells the user that new suppliers are not created in this window.
    right->addWidget(
        informationGroup(this, {QStringLiteral("Nový dodavatel se vytvoří při registraci vzorků.")}));
    right->addWidget(BKonec, 0, Qt::AlignRight);
    auto* lower = new QHBoxLayout;
    // The correction group takes three parts of the width to the right column's two.
    lower->addWidget(oprava, 3);
    lower->addLayout(right, 2);
    auto* layout = new QVBoxLayout(this);
    // The grid gets stretch 1, so it takes all the spare height.
    layout->addWidget(DBGOsoba, 1);
    layout->addLayout(lower);

    // textChanged fires on every keystroke, so the grid follows the surname as it is typed.
    connect(EPrijmeni, &QLineEdit::textChanged, this, &TFDodavar::EPrijmeniChange);
    connect(BUprav, &QPushButton::clicked, this, &TFDodavar::BUpravClick);
    connect(BKonec, &QPushButton::clicked, this, &TFDodavar::BKonecClick);
}

// If the table cannot be opened, the error is reported under DODAVAR with code 1 and false is
// returned before any binding. The grid is bound only to an opened table.
bool TFDodavar::windowShown() {
    setWindowTitle(QStringLiteral("Úpravy databáze dodavatelů"));
    if (!osoba_.open(exhibitionDir_, QStringLiteral("osoba.db"),
                     {QStringLiteral("Prijmeni"), QStringLiteral("Jmeno")})) {
        fatal::tableError(QStringLiteral("DODAVAR"), 1);
        return false;
    }
    bind(DBGOsoba, &osoba_);
    return true;
}

void TFDodavar::showRecord(int row) {
    // A negative row means there is no current record, so all five fields are cleared.
    auto field = [&](const QString& name) {
        return row < 0 ? QString() : model()->value(row, name).toString();
    };
    DBLPrijmeni->setText(field(QStringLiteral("Prijmeni")));
    DBLJmeno->setText(field(QStringLiteral("Jmeno")));
    DBLKod->setText(field(QStringLiteral("Kod")));
    DBEAdresa->setText(field(adresa));
    DBEObec->setText(field(obec));
}

// Only the address and municipality are written back. The name and code labels never reach the
// record.
void TFDodavar::takeEdits(int row) {
    setIfChanged(row, adresa, DBEAdresa->text());
    setIfChanged(row, obec, DBEObec->text());
}

void TFDodavar::EPrijmeniChange(const QString& text) {
    goToFirst(QStringLiteral("Prijmeni"), text);
}

void TFDodavar::BUpravClick() {
    storeCurrent();
}

// Konec closes the dialog with an accepted result.
void TFDodavar::BKonecClick() {
    accept();
}
