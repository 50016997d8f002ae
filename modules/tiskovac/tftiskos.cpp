/*
 * A dialog that writes the supplier list to a text file. The constructor builds the menu, the
 * order radio buttons, the range check boxes and the save button. windowShown makes the program
 * line and opens osoba.db. BTiskClick turns the current choices into a SupplierList and writes its
 * lines. done closes the table before the dialog ends, and the program line made when the window
 * shows is reused for every save.
 */
#include "tftiskos.h"

#include "destinationswitch.h"
#include "fatal.h"
#include "listingfile.h"
#include "masterwidgets.h"
#include "reportlines.h"
#include "supplierlist.h"
#include "windowfit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The client area's fixed size in pixels; the window grows by the menu bar's height.
constexpr int clientWidth = 445;
constexpr int clientHeight = 206;
} // namespace

TFTiskOs::TFTiskOs(QWidget* owner, const QString& title, const QString& maker, const QString& exhibitionDir,
                   const QString& textsDir)
    : FixedModuleDialog(owner, clientWidth, clientHeight), title_(title), maker_(maker),
      exhibitionDir_(exhibitionDir), textsDir_(textsDir) {
    setObjectName(QStringLiteral("FTiskOs"));
    setWindowTitle(QStringLiteral("Tisk databáze dodavatelů vín"));
    setWindowFlag(Qt::WindowSystemMenuHint);
    setWindowFlag(Qt::WindowCloseButtonHint);
    buildControls();
    // The menu bar lies above the client area.
    windowfit::fixOnShow(this, QSize(clientWidth, clientHeight + menu_->sizeHint().height()));
}

void TFTiskOs::buildControls() {
    menu_ = new QMenuBar(this);
    Konec = menu_->addAction(QStringLiteral("&Konec"));
    Konec->setObjectName(QStringLiteral("Konec"));
    QMenu* tisk = menu_->addMenu(QStringLiteral("Tisk"));
    tisk->setObjectName(QStringLiteral("Tisk"));
    Tiskarna = tisk->addAction(QStringLiteral("Tiskárna"));
    Tiskarna->setObjectName(QStringLiteral("Tiskarna"));
    Soubor = tisk->addAction(QStringLiteral("Soubor"));
    Soubor->setObjectName(QStringLiteral("Soubor"));

    auto* order = new QGroupBox(QStringLiteral(" Setřídit podle ... "), this);
    const QString orderHint = QStringLiteral("Označením vyber řazení databáze");
    RBPrijmeni = new QRadioButton(QStringLiteral("Příjmení a jména"), order);
    RBPrijmeni->setObjectName(QStringLiteral("RBPrijmeni"));
    RBPrijmeni->setToolTip(orderHint);
    // Sorting by name is the default; both radio buttons share the group box, so checking one
    // clears the other.
    RBPrijmeni->setChecked(true);
    RBOsoba = new QRadioButton(QStringLiteral("Obce, příjmení a jména"), order);
    RBOsoba->setObjectName(QStringLiteral("RBOsoba"));
    RBOsoba->setToolTip(orderHint);
    auto* orderLayout = new QVBoxLayout(order);
    orderLayout->addWidget(RBPrijmeni);
    orderLayout->addWidget(RBOsoba);

    const QString rangeHint = QStringLiteral("Označením určit rozsah tisku");
    CBAktivni = new QCheckBox(QStringLiteral("Tisknout jen aktivní dodavatele"), this);
    CBAktivni->setObjectName(QStringLiteral("CBAktivni"));
    CBAktivni->setToolTip(rangeHint);
    CBCislo = new QCheckBox(QStringLiteral("Tisknout pořadové číslo v databázi"), this);
    CBCislo->setObjectName(QStringLiteral("CBCislo"));
    CBCislo->setToolTip(rangeHint);

    BTisk =
        masterwidgets::button(this, QStringLiteral("BTisk"), QStringLiteral("&Tisk databáze osob do souboru"),
                              QStringLiteral("Stiskem ulož do souboru"));

    auto* destinations = new QWidget(this);
    destinations->setLayout(new QHBoxLayout);
    destinations->layout()->setContentsMargins(0, 0, 0, 0);
    // The switch starts on the printer; mirror is given the Tisk menu's Tiskárna and Soubor
    // actions.
    destination_ = new DestinationSwitch(destinations, report::Destination::Printer);
    destination_->tiskarna()->setToolTip(QStringLiteral("Kliknutím vyber tisk na tiskárně"));
    destination_->soubor()->setToolTip(QStringLiteral("Kliknutím vyber tisk do souboru"));
    destination_->mirror(Tiskarna, Soubor);

    auto* range = new QVBoxLayout;
    range->addWidget(CBAktivni);
    range->addWidget(CBCislo);
    range->addStretch();
    range->addWidget(destinations);
    auto* upper = new QHBoxLayout;
    upper->addWidget(order);
    upper->addLayout(range);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu_);
    layout->addLayout(upper);
    layout->addWidget(BTisk);

    connect(Konec, &QAction::triggered, this, &TFTiskOs::KonecClick);
    connect(BTisk, &QPushButton::clicked, this, &TFTiskOs::BTiskClick);
}

bool TFTiskOs::windowShown() {
    // Made before the table opens, so the program line is ready for every later save.
    programLine_ = report::programLine(title_, maker_);
    // Returns what fatal::openTable returns for osoba.db in the exhibition directory; BTiskClick
    // checks isOpen itself, so a closed table only makes saving do nothing.
    return fatal::openTable(osoba_, exhibitionDir_, QStringLiteral("osoba.db"), QStringLiteral("TISKOVAC"),
                            1);
}

// The destination only marks the choice: the list always goes to the file.
void TFTiskOs::BTiskClick() {
    // Without an open table there is nothing to list, so the click does nothing.
    if (!osoba_.isOpen())
        return;
    // Example: choosing Obce and ticking both boxes gives Osoba2.dtb, with only the suppliers
    // whose Aktivni is nonzero, each line starting with its code.
    const SupplierList list(
        {RBPrijmeni->isChecked() ? SupplierList::Order::Name : SupplierList::Order::Municipality,
         CBAktivni->isChecked(), CBCislo->isChecked()});
    // Writes the list into the texts directory; shownName gives the upper-case name the message
    // shows, such as OSOBA2.DTB.
    writeListingFile(textsDir_, list.fileName(), programLine_, list.lines(osoba_), list.shownName());
}

void TFTiskOs::KonecClick() {
    accept();
}

void TFTiskOs::done(int result) {
    // Closing here covers every way the dialog ends, whether Konec, the close button or Escape,
    // since each passes through done.
    osoba_.close();
    FixedModuleDialog::done(result);
}
