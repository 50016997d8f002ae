/*
 * Builds the supplier statistics window. compute() empties Hodnoty.db, aggregates each supplier's
 * samples through supplierstatistics and stores the totals, then fillGrid() shows the ten top
 * records under the ranking picked by the two radio buttons. The radio buttons refill only the
 * grid. The three print buttons read Hodnoty.db again and route the records through
 * printSuppliers, whose file name and heading also follow the ranking choice. compute() runs in
 * the constructor and is also handed to focusrefresh::install, and the tables stay open until
 * closeTables().
 */
#include "tfstatosob.h"
#include "statistics.h"

#include "common/appstate.h"
#include "common/programprogress.h"
#include "common/shelllisting.h"
#include "fatal.h"
#include "focusrefresh.h"
#include "pointsformat.h"
#include "stringgrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Unit text handed to fatal::openTable with each of the three tables.
const QString unit = QStringLiteral("STOSOB");
// Headings of the two whole-list reports; the ranking choice picks one of them, even for the
// report ordered by name.
const QString bySizeHeading = QStringLiteral("\tDodavatelé s dodanými vzorky podle počtu vzorků:");
const QString byQualityHeading =
    QStringLiteral("\tDodavatelé s dodanými vzorky podle průměrného obodování vzorků :");
} // namespace

TFStatOsob::TFStatOsob(QWidget* parent)
    : StatisticsWindow(QStringLiteral("FStatOsob"), QStringLiteral("Statistika : dodavatelé"), parent) {
    buildControls();
    // setReady() runs only when this first compute() succeeds; the refresh lambda below discards
    // compute()'s result and never calls setReady().
    if (compute())
        setReady();
    focusrefresh::install(this, samples_, [this] { compute(); });
}

void TFStatOsob::buildControls() {
    resize(681, 495);
    auto* choice = new QGroupBox(this);
    RBNejvetsi = new QRadioButton(QStringLiteral("největších"), choice);
    RBNejvetsi->setObjectName(QStringLiteral("RBNejvetsi"));
    RBNejlepsi = new QRadioButton(QStringLiteral("nejlepších"), choice);
    RBNejlepsi->setObjectName(QStringLiteral("RBNejlepsi"));
    auto* choiceLayout = new QGridLayout(choice);
    // "Deset" spans both rows of column 0, so each radio button, with its own "dodavatelů" label
    // in column 2, reads as one phrase.
    choiceLayout->addWidget(new QLabel(QStringLiteral("Deset"), choice), 0, 0, 2, 1);
    int row = 0;
    for (QRadioButton* button : {RBNejvetsi, RBNejlepsi}) {
        button->setToolTip(QStringLiteral("Kliknutím označ/odznač volbu"));
        choiceLayout->addWidget(button, row, 1);
        // row++ moves the second button and its label to row 1.
        choiceLayout->addWidget(new QLabel(QStringLiteral("dodavatelů"), choice), row++, 2);
    }
    // Both buttons share the group box as parent, so Qt keeps them exclusive; with "největších"
    // checked, ranking() starts as Largest.
    RBNejvetsi->setChecked(true);

    SGOsoba = stringgrid::create(this, QStringLiteral("SGOsoba"), {380, 64, 64}, 11, 1, 0);

    BTisk10 = new QPushButton(QStringLiteral("&Tisk 10 nej..."), this);
    BTisk10->setObjectName(QStringLiteral("BTisk10"));
    BTiskvse1 = new QPushButton(QStringLiteral("podle &jména"), this);
    BTiskvse1->setObjectName(QStringLiteral("BTiskvse1"));
    BTiskvse2 = new QPushButton(QStringLiteral("podle hodnot"), this);
    BTiskvse2->setObjectName(QStringLiteral("BTiskvse2"));
    for (QPushButton* button : {BTisk10, BTiskvse1, BTiskvse2}) {
        button->setToolTip(QStringLiteral("Kliknutím tiskni"));
        button->setAutoDefault(false);
    }

    auto* ranking = new QVBoxLayout;
    ranking->addWidget(SGOsoba);
    layOutBeside(ranking,
                 {choice, BTisk10, new QLabel(QStringLiteral("Tisknout vše :"), this), BTiskvse1, BTiskvse2});

    connect(RBNejvetsi, &QRadioButton::clicked, this, &TFStatOsob::RBNejvetsiClick);
    connect(RBNejlepsi, &QRadioButton::clicked, this, &TFStatOsob::RBNejlepsiClick);
    connect(BTisk10, &QPushButton::clicked, this, &TFStatOsob::BTisk10Click);
    connect(BTiskvse1, &QPushButton::clicked, this, &TFStatOsob::BTiskvse1Click);
    connect(BTiskvse2, &QPushButton::clicked, this, &TFStatOsob::BTiskvse2Click);
}

bool TFStatOsob::compute() {
    const QString& dir = appState().exhibitionDir;
    if (!fatal::openTable(values_, dir, QStringLiteral("Hodnoty.db"), unit, 3))
        return false;
    // Hodnoty.db is emptied before the source tables are opened, so a failed open or a failed
    // hasSamples leaves it without records.
    values_.exec(QStringLiteral("DELETE FROM Hodnoty"));
    if (!fatal::openTable(suppliers_, dir, QStringLiteral("Osoba.db"), unit, 2) ||
        !fatal::openTable(samples_, dir, QStringLiteral("Vzorek.db"), unit, 1) || !hasSamples(samples_))
        return false;
    {
        // The block ends the progress display's lifetime once the totals are stored, before the
        // grid is filled.
        ProgramProgress progress(QStringLiteral("Prohlížení databáze ..."));
        supplierstatistics::store(values_,
                                  supplierstatistics::aggregate(samples_, suppliers_, progress.callback()));
    }
    stringgrid::setRow(SGOsoba, 0,
                       {QStringLiteral("Jméno"), QStringLiteral("Vzorků"), QStringLiteral("Průměr")});
    fillGrid();
    startWithFile();
    return true;
}

supplierstatistics::Ranking TFStatOsob::ranking() const {
    // Only RBNejlepsi is tested, so any state in which it is unchecked counts as Largest.
    return RBNejlepsi->isChecked() ? supplierstatistics::Ranking::Best : supplierstatistics::Ranking::Largest;
}

void TFStatOsob::fillGrid() {
    const QList<SupplierTotals> records = supplierstatistics::ranked(values_, ranking(), 10);
    // All ten rows are written on every call. Rows beyond the records are blanked, so switching
    // the ranking or recomputing with fewer suppliers leaves no stale rows.
    for (int row = 1; row <= 10; ++row) {
        if (row > records.size()) {
            stringgrid::setRow(SGOsoba, row, {QString(), QString(), QString()});
            continue;
        }
        const SupplierTotals& record = records.at(row - 1);
        // The average is computed here as sum / samples, not taken from the stored average field;
        // e.g. a sum of 85.5 over 5 samples gives 17.1, formatted by pointsformat.
        stringgrid::setRow(
            SGOsoba, row,
            {record.key, QString::number(record.samples), pointsformat::text(record.sum / record.samples)});
    }
}

void TFStatOsob::printSuppliers(const QList<SupplierTotals>& records, const QString& baseName,
                                const QString& heading) {
    using report::Style;
    // For example, baseName "Osoba10" gives Osoba10a.sta under "největších" and Osoba10b.sta under
    // "nejlepších"; print() also gets the upper-case form, OSOBA10A.STA.
    const QString fileName =
        baseName + (ranking() == supplierstatistics::Ranking::Largest ? QStringLiteral("a.sta")
                                                                      : QStringLiteral("b.sta"));
    ShellListing listing;
    listing.add(Style::Heading, heading);
    listing.add(Style::ColumnHeader,
                {QString(), QStringLiteral("\tVzorků\t\tPrůměr\t\tJméno a obec"), report::ruleLine()});
    for (const SupplierTotals& record : records)
        listing.add(Style::Body, supplierstatistics::reportLine(record));
    print(listing, fileName, fileName.toUpper());
}

void TFStatOsob::BTisk10Click() {
    // The heading follows the same ranking that orders the records.
    const bool bySize = ranking() == supplierstatistics::Ranking::Largest;
    printSuppliers(supplierstatistics::ranked(values_, ranking(), 10), QStringLiteral("Osoba10"),
                   bySize ? QStringLiteral("\tDeset dodavatelů s nejvíce dodanými vzorky :")
                          : QStringLiteral("\tDeset dodavatelů s nejlepším průměrným obodováním vzorků :"));
}

void TFStatOsob::BTiskvse1Click() {
    // The order by name does not depend on the ranking choice; file and heading do.
    printSuppliers(supplierstatistics::byName(values_), QStringLiteral("Osoba_1"),
                   ranking() == supplierstatistics::Ranking::Largest ? bySizeHeading : byQualityHeading);
}

void TFStatOsob::BTiskvse2Click() {
    // The limit stays at its default of 0, so every record is printed, in ranking order.
    printSuppliers(supplierstatistics::ranked(values_, ranking()), QStringLiteral("Osoba_2"),
                   ranking() == supplierstatistics::Ranking::Largest ? bySizeHeading : byQualityHeading);
}

// Closes the tables in the reverse of the order compute() opens them.
void TFStatOsob::closeTables() {
    samples_.close();
    suppliers_.close();
    values_.close();
}

void openSupplierStatistics(QWidget* parent) {
    openStatisticsWindow<TFStatOsob>(parent);
}
