/*
 * Edits the wine variety table. A browse grid bound to vino.db shows the varieties, and the
 * correction box below edits the current record's letter and replaces its wine type with one
 * picked by its full name from typy.db. windowShown opens vino.db first and then typy.db, and
 * fills the type list; done() closes typy.db. A type is applied when focus leaves the type box,
 * through the event filter, while takeEdits copies only the letter. EKod jumps to the first
 * matching code as it is typed, and BTisk writes the variety listing to a file in the texts
 * directory.
 */
#include "tfodrudar.h"

#include "fatal.h"
#include "listingfile.h"
#include "masterwidgets.h"
#include "reportlines.h"
#include "varietylist.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The module name passed with each table-error code to fatal::tableError.
const QString unit = QStringLiteral("ODRUDAR");
const QString typeHint = QStringLiteral("Označ a zadávej");
} // namespace

TFOdrudar::TFOdrudar(QWidget* owner, const QString& exhibitionDir, const QString& textsDir,
                     const QString& title, const QString& maker)
    : RecordEditorDialog(owner, 591, 470), exhibitionDir_(exhibitionDir), textsDir_(textsDir), title_(title),
      maker_(maker) {
    setObjectName(QStringLiteral("FOdrudar"));
    buildControls();
}

// The type box must not be applied while the window is taken apart.
TFOdrudar::~TFOdrudar() {
    CBTyp->removeEventFilter(this);
    CBTyp->lineEdit()->removeEventFilter(this);
}

void TFOdrudar::buildControls() {
    using namespace masterwidgets;
    DBGVino = browseGrid(this, QStringLiteral("DBGVino"), QStringLiteral("Databáze odrůd vín"));

    auto* oprava = new QGroupBox(QStringLiteral(" Oprava "), this);
    DBLKod = label(oprava, QString(), QStringLiteral("DBLKod"));
    DBLOdruda = label(oprava, QString(), QStringLiteral("DBLOdruda"));
    DBEPismeno = edit(oprava, QStringLiteral("DBEPismeno"), 3, typeHint);
    DBTZkratka = label(oprava, QString(), QStringLiteral("DBTZkratka"));
    DBLTyp = label(oprava, QString(), QStringLiteral("DBLTyp"));
    CBTyp = new QComboBox(oprava);
    CBTyp->setObjectName(QStringLiteral("CBTyp"));
    // Editable without inserting: typed text is never added to the list, and CBTypExit accepts it
    // only when it matches a full name in Typy.
    CBTyp->setEditable(true);
    CBTyp->setInsertPolicy(QComboBox::NoInsert);
    CBTyp->lineEdit()->setMaxLength(10);
    CBTyp->setMaxVisibleItems(10);
    CBTyp->setToolTip(QStringLiteral("Označ a vyber ze seznamu"));
    // The filter is installed on both the combo box and its line edit, because typing puts the
    // focus in the line edit.
    CBTyp->installEventFilter(this);
    CBTyp->lineEdit()->installEventFilter(this);
    BUprav = button(oprava, QStringLiteral("BUprav"), QStringLiteral("&Aktualizuj"),
                    QStringLiteral("Stiskem aktualizuj"));

    auto* letterRow = new QHBoxLayout;
    letterRow->addWidget(DBEPismeno);
    letterRow->addWidget(label(oprava, QStringLiteral("(")));
    letterRow->addWidget(DBTZkratka);
    letterRow->addWidget(label(oprava, QStringLiteral(")")));
    letterRow->addStretch();
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(DBLTyp);
    typeRow->addWidget(label(oprava, QStringLiteral("zaměnit za :")));
    typeRow->addWidget(CBTyp, 1);
    auto* opravaLayout = new QGridLayout(oprava);
    opravaLayout->addWidget(label(oprava, QStringLiteral("Kód :")), 0, 0);
    opravaLayout->addWidget(DBLKod, 0, 1);
    opravaLayout->addWidget(label(oprava, QStringLiteral("Odrůda :")), 1, 0);
    opravaLayout->addWidget(DBLOdruda, 1, 1);
    opravaLayout->addWidget(label(oprava, QStringLiteral("Písmeno :")), 2, 0);
    opravaLayout->addLayout(letterRow, 2, 1);
    opravaLayout->addWidget(label(oprava, QStringLiteral("Typ vína :")), 3, 0);
    opravaLayout->addLayout(typeRow, 3, 1);
    opravaLayout->addWidget(BUprav, 4, 1, Qt::AlignRight);

    auto* jdiNa = new QGroupBox(QStringLiteral(" Jdi na ... "), this);
    EKod = edit(jdiNa, QStringLiteral("EKod"), 3, typeHint);
    auto* jdiNaLayout = new QHBoxLayout(jdiNa);
    jdiNaLayout->addWidget(label(jdiNa, QStringLiteral("Kód vína")));
    jdiNaLayout->addWidget(EKod);

    BTisk = button(this, QStringLiteral("BTisk"), QStringLiteral("&Tisk databáze vín do souboru"),
                   QStringLiteral("Stiskem tiskni databázi odrůd vín"));
    BKonec =
        button(this, QStringLiteral("BKonec"), QStringLiteral("&Konec"), QStringLiteral("Stiskem ukonči"));
    BKonec->setDefault(true);

    QGroupBox* informace = informationGroup(
        this,
        {QStringLiteral("1. U vzorků registrovaných před změnami v databázi vín se tyto změny neprojeví !"),
         QStringLiteral("2. Nové víno se přidá do databáze při registraci vzorků.")});

    auto* right = new QVBoxLayout;
    right->addWidget(jdiNa);
    right->addWidget(BTisk);
    right->addWidget(BKonec);
    right->addStretch();
    auto* lower = new QHBoxLayout;
    lower->addWidget(oprava, 3);
    lower->addLayout(right, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGVino, 1);
    layout->addLayout(lower);
    layout->addWidget(informace);

    connect(BUprav, &QPushButton::clicked, this, &TFOdrudar::BUpravClick);
    connect(EKod, &QLineEdit::textChanged, this, &TFOdrudar::EKodChange);
    connect(BTisk, &QPushButton::clicked, this, &TFOdrudar::BTiskClick);
    connect(BKonec, &QPushButton::clicked, this, &TFOdrudar::BKonecClick);
}

bool TFOdrudar::windowShown() {
    setWindowTitle(QStringLiteral("Úpravy databáze odrůd vín"));
    programLine_ = report::programLine(title_, maker_);
    // The variety table is opened with Kod as its key. Error code 2 marks a failure of vino.db and
    // code 1 a failure of typy.db; either one stops the window.
    if (!vino_.open(exhibitionDir_, QStringLiteral("vino.db"), {QStringLiteral("Kod")})) {
        fatal::tableError(unit, 2);
        return false;
    }
    bind(DBGVino, &vino_);
    if (!typy_.open(exhibitionDir_, QStringLiteral("typy.db"))) {
        fatal::tableError(unit, 1);
        return false;
    }
    fillTypes();
    return true;
}

void TFOdrudar::fillTypes() {
    QSqlQuery query =
        typy_.prepare(QStringLiteral("SELECT Cely_Nazev FROM Typy ORDER BY Cely_Nazev COLLATE CZECH, rowid"));
    query.exec();
    while (query.next())
        CBTyp->addItem(query.value(0).toString());
    // No item is current, so the box starts empty instead of showing the first type.
    CBTyp->setCurrentIndex(-1);
}

bool TFOdrudar::eventFilter(QObject* watched, QEvent* event) {
    // A focus-out counts as leaving the type box only when it is not caused by the box's own popup
    // and the new focus widget is neither the box nor one of its children, such as its line edit.
    // The event is always passed on to the base filter.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
        !CBTyp->isAncestorOf(QWidget::focusWidget()) && QWidget::focusWidget() != CBTyp)
        CBTypExit();
    return FixedModuleDialog::eventFilter(watched, event);
}

void TFOdrudar::CBTypExit() {
    const int row = currentRow();
    // Needs typy.db open and a current record; otherwise the typed text is left as it is.
    if (!typy_.isOpen() || row < 0)
        return;
    // Names are compared exactly; of equal names the last one in the list counts.
    QSqlQuery query = typy_.prepare(QStringLiteral(
        "SELECT Typ_Vina FROM Typy WHERE Cely_Nazev = ? ORDER BY Cely_Nazev COLLATE CZECH, rowid"));
    query.addBindValue(CBTyp->currentText());
    query.exec();
    QVariant letter;
    // Every matching row is read and each one overwrites the letter. Example: two rows both named
    // X, with letters A and then B in rowid order, give B.
    while (query.next())
        letter = query.value(0);
    // No name matched, so the box is cleared and the record's type stays unchanged.
    if (letter.isNull()) {
        CBTyp->setCurrentIndex(-1);
        CBTyp->setEditText(QString());
        return;
    }
    // The letter is written straight into the model's Typ field and shown in DBLTyp, without
    // waiting for the record to be stored.
    model()->setValue(row, QStringLiteral("Typ"), letter.toString());
    DBLTyp->setText(letter.toString());
}

void TFOdrudar::showRecord(int row) {
    auto field = [&](const char* name) {
        // With no current record (row < 0), every label and the letter edit are cleared.
        return row < 0 ? QString() : model()->value(row, QLatin1String(name)).toString();
    };
    DBLKod->setText(field("Kod"));
    DBLOdruda->setText(field("Odruda"));
    DBEPismeno->setText(field("Pismeno"));
    DBTZkratka->setText(field("Zkratka"));
    DBLTyp->setText(field("Typ"));
    // A replacement type chosen for one variety is not carried over to the next.
    CBTyp->setCurrentIndex(-1);
    CBTyp->setEditText(QString());
}

void TFOdrudar::takeEdits(int row) {
    // Only the letter comes from an edit field; the type has already been written to the model by
    // CBTypExit.
    setIfChanged(row, QStringLiteral("Pismeno"), DBEPismeno->text());
}

void TFOdrudar::BUpravClick() {
    storeCurrent();
}

void TFOdrudar::EKodChange(const QString& text) {
    // Runs on every keystroke, moving to the first record whose Kod matches the text typed so far.
    goToFirst(QStringLiteral("Kod"), text);
}

void TFOdrudar::BTiskClick() {
    // Does nothing when the grid was never bound, as happens when windowShown failed to open
    // vino.db.
    if (!isBound())
        return;
    // Pending edits are stored first, and then the listing is built from the table's file. After a
    // successful write, the grid returns to the first row if there is one.
    storeCurrent();
    if (writeListingFile(textsDir_, varietylist::fileName, programLine_, varietylist::lines(vino_.file())) &&
        model()->rowCount() > 0)
        goToRow(0);
}

void TFOdrudar::BKonecClick() {
    accept();
}

void TFOdrudar::done(int result) {
    RecordEditorDialog::done(result);
    // Once typy.db is closed, CBTypExit returns at its isOpen test for any later focus-out of the
    // type box.
    typy_.close();
}
