/*
 * Lets the user distribute transport crates among the tasting tables by hand. open loads three
 * table files, and readCrates rebuilds the crate table from the samples and fills the crate and
 * variety lists. crates_ maps each crate number to its Crate, and placements_ holds the (table,
 * crate) pairs made in this window. LBBedny shows only crates with no placement, and showTable
 * lists the chosen table's placements in LBStul and LBObsah. Double clicks move a crate between
 * the two lists. Printing the state and "V pořádku" first write placements_ to the crate table; "V
 * pořádku" then copies the tables into the samples.
 */
#include "tfopravka.h"

#include "codereader.h"
#include "common/appstate.h"
#include "common/programprogress.h"
#include "common/shelllisting.h"
#include "common/shellwidgets.h"
#include "destinationswitch.h"
#include "dialogkeys.h"
#include "fatal.h"
#include "focusrefresh.h"
#include "hints.h"
#include "messages.h"
#include "printergroup.h"
#include "samplecode.h"
#include "sortedtextlist.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {
// Passed to fatal::openTable with a different number for each of the three tables opened in open.
const QString unit = QStringLiteral("OPRAVKA");

// Without a style the label gets an empty style sheet, which leaves it unstyled.
QLabel* namedLabel(QWidget* parent, const QString& name, const QString& style = QString()) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setStyleSheet(style);
    return label;
}
} // namespace

TFOpravka::TFOpravka(bool adjustment, int tables, QWidget* parent) : QDialog(parent) {
    shellwidgets::setUpDialog(this, QStringLiteral("FOpravka"), QStringLiteral("Roztřídění vzorků ke stolům"),
                              860, 600, false);
    dialogkeys::closeOnlyThroughButtons(this);
    // The controls must exist before open, because readCrates fills LBBedny and LBOdrudy. When
    // open fails, ready_ stays false and openCrateDistribution never shows the window.
    buildControls(tables);
    ready_ = open(adjustment);
    connect(new CodeReader(this), &CodeReader::read, this, &TFOpravka::sampleCodeRead);
}

void TFOpravka::buildControls(int tables) {
    const ExhibitionSettings& settings = appState().exhibition;

    auto* crateGroup = new QGroupBox(QStringLiteral(" Obsah přepravek "), this);
    LPop = namedLabel(crateGroup, QStringLiteral("LPop"));
    LPop->setText(settings.specialsApart
                      ? QStringLiteral("Bedna - Typ vína | Speciální (vz. v bedně) # odrůdy")
                      : QStringLiteral("Bedna - Typ vína | (vz. v bedně) # odrůdy"));
    LBBedny = sortedtextlist::create(crateGroup, QStringLiteral("LBBedny"));
    hints::set(LBBedny, 113);
    auto* crateLayout = new QVBoxLayout(crateGroup);
    crateLayout->addWidget(LPop);
    crateLayout->addWidget(LBBedny);

    auto* tableGroup = new QGroupBox(QStringLiteral(" Obsah stolů "), this);
    CBStul = new QComboBox(tableGroup);
    CBStul->setObjectName(QStringLiteral("CBStul"));
    hints::set(CBStul, 14);
    // Entries are "1" to tables, in order, so a table number is its index plus one; sampleCodeRead
    // relies on this.
    for (int table = 1; table <= tables; ++table)
        CBStul->addItem(QString::number(table));
    // Nothing is chosen at first, so chosenTable gives 0 and no table's crates are shown until the
    // user picks one.
    CBStul->setCurrentIndex(-1);
    LBStul = sortedtextlist::create(tableGroup, QStringLiteral("LBStul"));
    hints::set(LBStul, 114);
    LBObsah = sortedtextlist::create(tableGroup, QStringLiteral("LBObsah"));
    // The content list fills columns top to bottom and re-wraps when resized, so many crates fit
    // without a vertical scroll.
    LBObsah->setFlow(QListView::TopToBottom);
    LBObsah->setWrapping(true);
    LBObsah->setResizeMode(QListView::Adjust);
    hints::set(LBObsah, 115);
    LCelkem = namedLabel(tableGroup, QStringLiteral("LCelkem"), QStringLiteral("font-weight: bold;"));
    LNat = namedLabel(tableGroup, QStringLiteral("LNat"));
    LNat->setText(QStringLiteral("z toho ") + settings.specialName);
    LPrirodni = namedLabel(tableGroup, QStringLiteral("LPrirodni"), QStringLiteral("font-weight: bold;"));
    LNat->setVisible(settings.specialsApart);
    LPrirodni->setVisible(settings.specialsApart);
    auto* tableLayout = new QGridLayout(tableGroup);
    tableLayout->addWidget(new QLabel(QStringLiteral("Stůl číslo :"), tableGroup), 0, 0);
    tableLayout->addWidget(CBStul, 0, 1);
    tableLayout->addWidget(LBStul, 1, 0, 1, 4);
    tableLayout->addWidget(LBObsah, 2, 0, 1, 4);
    tableLayout->addWidget(new QLabel(QStringLiteral("Vzorků u stolu :"), tableGroup), 3, 0);
    tableLayout->addWidget(LCelkem, 3, 1);
    tableLayout->addWidget(LNat, 3, 2);
    tableLayout->addWidget(LPrirodni, 3, 3);

    auto* varietyGroup = new QGroupBox(QStringLiteral(" Počty v odrůdách "), this);
    LBOdrudy = sortedtextlist::create(varietyGroup, QStringLiteral("LBOdrudy"));
    hints::set(LBOdrudy, 116);
    BTisk = shellwidgets::button(varietyGroup, QStringLiteral("BTisk"), QStringLiteral("T&isk"), 117);
    auto* varietyLayout = new QVBoxLayout(varietyGroup);
    varietyLayout->addWidget(LBOdrudy);
    varietyLayout->addWidget(BTisk);

    auto* destinationGroup = new QGroupBox(QStringLiteral(" Směrování výstupu "), this);
    destination_ = new DestinationSwitch(destinationGroup, report::Destination::File);
    hints::set(destination_->soubor(), 119);
    hints::set(destination_->tiskarna(), 120);
    auto* destinationLayout = new QVBoxLayout(destinationGroup);
    destinationLayout->addWidget(destination_->soubor());
    destinationLayout->addWidget(destination_->tiskarna());
    printer_ = new PrinterGroup(this);

    BOK = shellwidgets::button(this, QStringLiteral("BOK"), QStringLiteral("V &pořádku"), 9);
    BOK->setDefault(true);
    BTiskni =
        shellwidgets::button(this, QStringLiteral("BTiskni"), QStringLiteral("&Tiskni atuální stav"), 118);
    BZrus = shellwidgets::button(this, QStringLiteral("BZrus"), QStringLiteral("&Zruš"), 0);

    auto* side = new QVBoxLayout;
    side->addWidget(varietyGroup, 1);
    side->addWidget(destinationGroup);
    side->addWidget(printer_);
    side->addWidget(BOK);
    side->addWidget(BTiskni);
    side->addWidget(BZrus);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(crateGroup, 3);
    layout->addWidget(tableGroup, 3);
    layout->addLayout(side, 2);

    // Every change of the chosen table redraws its contents through showTable.
    connect(CBStul, &QComboBox::currentIndexChanged, this, &TFOpravka::CBStulChange);
    connect(LBBedny, &QListWidget::itemDoubleClicked, this, &TFOpravka::LBBednyDblClick);
    connect(LBStul, &QListWidget::itemDoubleClicked, this, &TFOpravka::LBStulDblClick);
    connect(BTisk, &QPushButton::clicked, this, &TFOpravka::BTiskClick);
    connect(BTiskni, &QPushButton::clicked, this, &TFOpravka::BTiskniClick);
    connect(BOK, &QPushButton::clicked, this, &TFOpravka::BOKClick);
    connect(BZrus, &QPushButton::clicked, this, &TFOpravka::BZrusClick);
}

// The tables open in order, and the first failure stops the rest; readCrates needs all three. The
// refresh lambda captures the same adjustment flag, so later rereads place new crates the same
// way.
bool TFOpravka::open(bool adjustment) {
    const QString& dir = appState().exhibitionDir;
    if (!fatal::openTable(crateTable_, dir, QStringLiteral("Bodovani.db"), unit, 1) ||
        !fatal::openTable(samples_, dir, QStringLiteral("Vzorek.db"), unit, 2) ||
        !fatal::openTable(varieties_, dir, QStringLiteral("Vino.db"), unit, 3))
        return false;
    readCrates(adjustment);
    destination_->setDestination(report::Destination::File);
    focusrefresh::install(this, samples_, [this, adjustment] {
        readCrates(adjustment);
        showTable();
    });
    return true;
}

// The crates as the samples give them; a crate placed in this window stays
// where it was put, and the unplaced list stays on its crate. In an
// adjustment a crate new to the window stands at the table of its first sample.
void TFOpravka::readCrates(bool adjustment) {
    // Collecting and storing run together under one progress window. A failed store is reported,
    // but the lists below are still filled from the collected crates.
    QList<Crate> crates;
    const bool stored =
        ProgramProgress::run(QStringLiteral("Plnění databáze ..."), [&](const auto& progress) {
            crates = cratetable::collect(samples_, adjustment, QString(appState().exhibition.specialMark),
                                         progress);
            return cratetable::store(crateTable_, crates);
        });
    if (!stored)
        reportWriteFailure(crateTable_);

    // The selected crate's number is remembered so the selection can be restored after the list is
    // rebuilt.
    const QListWidgetItem* current = LBBedny->currentItem();
    const QVariant currentCrate = current ? current->data(Qt::UserRole) : QVariant();
    QSet<int> placed;
    for (const Placement& placement : std::as_const(placements_))
        placed.insert(placement.crate);
    // Holds the crates of the previous read. On the first read it is empty, and crates_ is
    // refilled from scratch.
    const QHash<int, Crate> known = std::exchange(crates_, {});
    LBBedny->clear();
    for (const Crate& crate : std::as_const(crates)) {
        crates_.insert(crate.number, crate);
        // Crates already placed in this window stay at their table and are not listed as unplaced
        // again.
        if (!placed.contains(crate.number))
            sortedtextlist::add(LBBedny, cratetable::crateLine(crate), crate.number);
    }
    // A crate that carries a table and was not known before is placed there. On the first read
    // that places every crate with a table. Example: crate 7 at table 3 gives placement {3, 7}. If
    // the user later moves crate 7 back, a refresh leaves it unplaced, because 7 is now in known.
    if (adjustment) {
        // The row advances only when nothing was removed, since takeItem moves the next item into
        // the same row.
        for (int row = 0; row < LBBedny->count();) {
            const int number = LBBedny->item(row)->data(Qt::UserRole).toInt();
            const int table = crates_.value(number).table;
            if (table != 0 && !known.contains(number)) {
                placements_.append({table, number});
                delete LBBedny->takeItem(row);
            } else {
                ++row;
            }
        }
    }
    // Selects the row whose stored crate number matches the remembered one. When no item was
    // selected, the invalid variant skips the loop.
    for (int row = 0; currentCrate.isValid() && row < LBBedny->count(); ++row) {
        if (LBBedny->item(row)->data(Qt::UserRole) == currentCrate)
            LBBedny->setCurrentRow(row);
    }

    // Variety counts are rebuilt on every read, so a refresh also updates them.
    LBOdrudy->clear();
    ProgramProgress progress(QStringLiteral("Plnění databáze ..."));
    for (const QString& item : cratetable::varietyCounts(varieties_, samples_, progress.callback()))
        sortedtextlist::add(LBOdrudy, item);
}

int TFOpravka::chosenTable() const {
    // Reads the table number from the entry's text. With no entry chosen (index -1) it gives 0.
    return CBStul->currentIndex() < 0 ? 0 : CBStul->currentText().toInt();
}

// Each placement at the chosen table adds the crate's line to LBStul and a "varieties-countx" line
// to LBObsah. For example, varieties "RR" with 5 samples gives "RR-5x". The total counts the
// samples of all these crates, and the special total counts those whose specialMark is not empty.
void TFOpravka::showTable() {
    LBStul->clear();
    LBObsah->clear();
    const int table = chosenTable();
    int total = 0;
    int specialTotal = 0;
    if (table != 0) {
        for (const Placement& placement : std::as_const(placements_)) {
            if (placement.table != table)
                continue;
            const Crate crate = crates_.value(placement.crate);
            sortedtextlist::add(LBStul, cratetable::crateLine(crate), crate.number);
            sortedtextlist::add(LBObsah, crate.varieties + QLatin1Char('-') + QString::number(crate.samples) +
                                             QLatin1Char('x'));
            total += crate.samples;
            if (!crate.specialMark.isEmpty())
                specialTotal += crate.samples;
        }
    }
    LCelkem->setText(QString::number(total));
    LPrirodni->setText(QString::number(specialTotal));
}

void TFOpravka::CBStulChange() {
    showTable();
}

void TFOpravka::LBBednyDblClick() {
    const int table = chosenTable();
    // With no table chosen there is nowhere to place the crate, so the table list is cleared and
    // nothing moves.
    if (table == 0) {
        LBStul->clear();
        return;
    }
    QListWidgetItem* item = LBBedny->currentItem();
    // Only a crate that is both current and selected is moved, so a double click that leaves no
    // selection does nothing.
    if (!item || !item->isSelected())
        return;
    // The placement is recorded before the item is deleted, because the item's data is needed for
    // it.
    placements_.append({table, item->data(Qt::UserRole).toInt()});
    delete LBBedny->takeItem(LBBedny->row(item));
    showTable();
}

void TFOpravka::LBStulDblClick() {
    QListWidgetItem* item = LBStul->currentItem();
    if (chosenTable() == 0 || !item || !item->isSelected())
        return;
    const int crate = item->data(Qt::UserRole).toInt();
    // Goes back into the sorted unplaced list. Only the first placement with this crate number is
    // removed.
    addUnplaced(crate);
    for (qsizetype i = 0; i < placements_.size(); ++i) {
        if (placements_.at(i).crate == crate) {
            placements_.removeAt(i);
            break;
        }
    }
    showTable();
}

void TFOpravka::addUnplaced(int crate) {
    sortedtextlist::add(LBBedny, cratetable::crateLine(crates_.value(crate)), crate);
}

void TFOpravka::sampleCodeRead(const QString& text) {
    // An unparsable code skips the query, and the invalid result leads to the not-found message.
    const std::optional<int> code = samplecode::parse(text);
    const QVariant found =
        code ? samples_.scalar(QStringLiteral("SELECT Bedna FROM Vzorek WHERE Kod = ?"), {*code})
             : QVariant();
    // A sample registered since the window opened may lie in a crate it does not show.
    if (!found.isValid() || !crates_.contains(found.toInt())) {
        samplecode::reportNotFound(text, QStringLiteral("v rozdělení přepravek"));
        return;
    }
    const int crate = found.toInt();
    const auto placed =
        std::find_if(placements_.cbegin(), placements_.cend(),
                     [crate](const Placement& placement) { return placement.crate == crate; });
    // An unplaced crate is selected in the unplaced list. Otherwise the chosen table is switched
    // to its table.
    if (placed == placements_.cend()) {
        selectCrate(LBBedny, crate);
        return;
    }
    // An adjustment can take from the samples a table above the number offered. For example, a
    // crate at table 5 with 3 tables cannot be shown, so only a notice is given.
    if (placed->table > CBStul->count()) {
        messages::notice(
            QStringLiteral("Upozornění"),
            QStringLiteral("Přepravka %1 vzorku %2 je u stolu %3, který toto rozdělení nenabízí.")
                .arg(crate)
                .arg(samplecode::text(*code))
                .arg(placed->table));
        return;
    }
    // Changing the index triggers showTable, which rebuilds LBStul; the crate is selected only
    // after that. If the table is already chosen, no signal fires, but LBStul already lists the
    // crate.
    CBStul->setCurrentIndex(placed->table - 1);
    selectCrate(LBStul, crate);
}

// Selects, scrolls to and focuses the first item holding the crate number. With no match, the list
// is left as it was.
void TFOpravka::selectCrate(QListWidget* list, int crate) {
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        if (item->data(Qt::UserRole).toInt() != crate)
            continue;
        list->setCurrentItem(item);
        list->scrollToItem(item);
        list->setFocus(Qt::OtherFocusReason);
        return;
    }
}

// Failure is reported here and returned, so the callers neither print nor close on a crate table
// that was not written.
bool TFOpravka::writePlacements() {
    const bool written = ProgramProgress::run(
        QStringLiteral("Rozmístění přepravek ke stolům ..."),
        [this](const auto& progress) { return cratetable::assign(crateTable_, placements_, progress); });
    if (!written)
        reportWriteFailure(crateTable_);
    return written;
}

void TFOpravka::reportWriteFailure(const TableFile& table) {
    messages::error(
        QStringLiteral("Chyba"),
        QStringLiteral("Do databáze %1 nelze zapisovat ! %2").arg(table.path(), table.errorText()));
}

// The placements are written first because the listing reads the distribution back from the crate
// table, not from the window.
void TFOpravka::BTiskniClick() {
    if (!writePlacements())
        return;
    ShellListing listing;
    listing.add(report::Style::ColumnHeader, QStringLiteral("\tStůl\tPřepravka\tTyp vína\tPismeno"));
    listing.add(report::Style::ColumnHeader, report::ruleLine());
    listing.add(report::Style::Body, cratetable::distributionLines(crateTable_));
    listing.print(destination_->destination(), appState().textsDir, QStringLiteral("Stoly.Opr"),
                  QStringLiteral("STOLY.OPR"), printer_->refreshResolution());
}

// Prints the variety counts exactly as the list shows them, each line prefixed with a tab. It
// needs no write.
void TFOpravka::BTiskClick() {
    ShellListing listing;
    listing.add(report::Style::ColumnHeader, QStringLiteral("\tPočty vzorků jednotlivých odrůd"));
    listing.add(report::Style::ColumnHeader, report::ruleLine());
    for (int row = 0; row < LBOdrudy->count(); ++row)
        listing.add(report::Style::Body, QLatin1Char('\t') + LBOdrudy->item(row)->text());
    listing.print(destination_->destination(), appState().textsDir, QStringLiteral("PocOdr.Opr"),
                  QStringLiteral("POCODR.OPR"), printer_->refreshResolution());
}

void TFOpravka::BOKClick() {
    // If the placements cannot be written, the window stays open so nothing is lost.
    if (!writePlacements())
        return;
    // The window is hidden while the samples are updated. Even when that update fails, the error
    // is reported and the dialog is still accepted.
    hide();
    const bool applied =
        ProgramProgress::run(QStringLiteral("Rozmístění vzorků ke stolům ..."), [this](const auto& progress) {
            return cratetable::applyToSamples(crateTable_, samples_, progress);
        });
    if (!applied)
        reportWriteFailure(samples_);
    accept();
}

void TFOpravka::BZrusClick() {
    reject();
}
