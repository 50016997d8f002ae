/*
 * Builds the municipality statistics window. compute() empties Obec.db and refills it from the
 * samples and their suppliers through municipalitystatistics. It then shows the ten top records in
 * SGObec. The three print buttons read Obec.db back in different orders and pass the records
 * through printMunicipalities to print(), so they depend on compute() having stored them.
 * compute() runs in the constructor and is also handed to focusrefresh::install, and the three
 * tables stay open as members until closeTables().
 */
#include "tfstatobce.h"
#include "statistics.h"

#include "common/appstate.h"
#include "common/programprogress.h"
#include "common/shelllisting.h"
#include "fatal.h"
#include "focusrefresh.h"
#include "stringgrid.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Unit text handed to fatal::openTable with each of the three tables.
const QString unit = QStringLiteral("STOBCE");
// Shared heading of both whole-list reports, which differ only in record order and file name.
const QString allHeading = QStringLiteral("\tObce s dodanými vzorky :");
} // namespace

TFStatObce::TFStatObce(QWidget* parent)
    : StatisticsWindow(QStringLiteral("FStatObce"), QStringLiteral("Statistika : obce"), parent) {
    buildControls();
    // setReady() runs only when this first compute() succeeds; the refresh lambda below discards
    // compute()'s result and never calls setReady().
    if (compute())
        setReady();
    focusrefresh::install(this, samples_, [this] { compute(); });
}

void TFStatObce::buildControls() {
    resize(629, 432);
    SGObec = stringgrid::create(this, QStringLiteral("SGObec"), {67, 323}, 11, 1, 0);
    BTisk10 = new QPushButton(QStringLiteral("&Tisk deseti nejlepších"), this);
    BTisk10->setObjectName(QStringLiteral("BTisk10"));
    BTiskvse1 = new QPushButton(QStringLiteral("&Podle jména"), this);
    BTiskvse1->setObjectName(QStringLiteral("BTiskvse1"));
    BTiskvse2 = new QPushButton(QStringLiteral("Podle &zastoupení"), this);
    BTiskvse2->setObjectName(QStringLiteral("BTiskvse2"));
    for (QPushButton* button : {BTisk10, BTiskvse1, BTiskvse2}) {
        button->setToolTip(QStringLiteral("Kliknutím tiskni"));
        button->setAutoDefault(false);
    }

    auto* gridColumn = new QVBoxLayout;
    gridColumn->addWidget(new QLabel(QStringLiteral("Deset nejlepších obcí :"), this));
    gridColumn->addWidget(SGObec, 1);
    layOutBeside(gridColumn,
                 {BTisk10, new QLabel(QStringLiteral("Tisk všech obcí :"), this), BTiskvse1, BTiskvse2});

    connect(BTisk10, &QPushButton::clicked, this, &TFStatObce::BTisk10Click);
    connect(BTiskvse1, &QPushButton::clicked, this, &TFStatObce::BTiskvse1Click);
    connect(BTiskvse2, &QPushButton::clicked, this, &TFStatObce::BTiskvse2Click);
}

bool TFStatObce::compute() {
    const QString& dir = appState().exhibitionDir;
    // Obec.db is opened and emptied before the source tables, so if Osoba.db or Vzorek.db fails to
    // open or hasSamples fails, Obec.db is left without records.
    if (!fatal::openTable(municipalities_, dir, QStringLiteral("Obec.db"), unit, 3))
        return false;
    municipalities_.exec(QStringLiteral("DELETE FROM Obec"));
    if (!fatal::openTable(suppliers_, dir, QStringLiteral("Osoba.db"), unit, 2) ||
        !fatal::openTable(samples_, dir, QStringLiteral("Vzorek.db"), unit, 1) || !hasSamples(samples_))
        return false;
    {
        // The block ends the progress display's lifetime once the counts are stored, before the
        // grid is filled.
        ProgramProgress progress(QStringLiteral("Prohlížení databáze ..."));
        municipalitystatistics::store(
            municipalities_, municipalitystatistics::aggregate(samples_, suppliers_, progress.callback()));
    }
    // Row 0 is the heading; the ranked records take rows 1 onward, in ranking order.
    stringgrid::setRow(SGObec, 0, {QStringLiteral("Vzorků"), QStringLiteral("Obec")});
    const QList<MunicipalityCount> best = municipalitystatistics::ranked(municipalities_, 10);
    for (int row = 0; row < best.size(); ++row)
        stringgrid::setRow(SGObec, row + 1, {QString::number(best.at(row).samples), best.at(row).name});
    startWithFile();
    return true;
}

void TFStatObce::printMunicipalities(const QList<MunicipalityCount>& records, const QString& fileName,
                                     const QString& heading) {
    using report::Style;
    ShellListing listing;
    listing.add(Style::Heading, heading);
    listing.add(Style::ColumnHeader, {QString(), QStringLiteral("\tVzorků\t\tObec"), report::ruleLine()});
    for (const MunicipalityCount& record : records)
        listing.add(Style::Body, municipalitystatistics::reportLine(record));
    // The file name and its upper-case form go to print(), e.g. Obec10.sta and OBEC10.STA.
    print(listing, fileName, fileName.toUpper());
}

void TFStatObce::BTisk10Click() {
    printMunicipalities(municipalitystatistics::ranked(municipalities_, 10), QStringLiteral("Obec10.sta"),
                        QStringLiteral("\tDeset obcí s nejvíce dodanými vzorky :"));
}

void TFStatObce::BTiskvse1Click() {
    printMunicipalities(municipalitystatistics::byName(municipalities_), QStringLiteral("Obec_1.sta"),
                        allHeading);
}

void TFStatObce::BTiskvse2Click() {
    // Same ranking as the grid, but ranked is called without the count of 10 that BTisk10Click
    // passes.
    printMunicipalities(municipalitystatistics::ranked(municipalities_), QStringLiteral("Obec_2.sta"),
                        allHeading);
}

// Closes the tables in the reverse of the order compute() opens them.
void TFStatObce::closeTables() {
    samples_.close();
    suppliers_.close();
    municipalities_.close();
}

void openMunicipalityStatistics(QWidget* parent) {
    openStatisticsWindow<TFStatObce>(parent);
}
