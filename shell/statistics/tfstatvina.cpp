/*
 * Builds the wine statistics window. compute() opens Vino.db, Osoba.db and Vzorek.db and has
 * winestatistics::compute read the samples once into statistics_ for the exhibition's wine year.
 * It then writes the counts into the labels and the three best places of the selected category
 * into SGNej. The four category radio buttons only refill SGNej from statistics_. The general
 * report reads the counts back from the labels and the best places from statistics_, while the
 * absolute ranking is read afresh from the tables when it is printed. compute() runs in the
 * constructor and is also handed to focusrefresh::install, and the tables stay open until
 * closeTables().
 */
#include "tfstatvina.h"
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
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Unit text handed to fatal::openTable with each of the three tables.
const QString unit = QStringLiteral("STVINA");

// BTiskVseobClick indexes these titles with the same integer it uses for statistics_.best, so
// their order has to match the order of the categories there.
const std::array<QString, bestCategoryCount> printedTitles{
    QStringLiteral("\tMladá bílá vína :"), QStringLiteral("\tStarší bílá vína :"),
    QStringLiteral("\tMladá červená vína :"), QStringLiteral("\tStarší červená vína :")};

// The label starts empty until compute() sets its number; its colour goes into a style sheet
// together with bold weight.
QLabel* valueLabel(QWidget* parent, const QString& name, const QString& color) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(color));
    return label;
}

// Captions in the first column, values in the second.
QGroupBox* countGroup(QWidget* parent, const QString& title, const QList<std::pair<QString, QLabel*>>& rows) {
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QGridLayout(group);
    // Rows are placed in list order from row 0, so a group with four entries leaves row 4 onward
    // free for a caller to append to.
    for (int row = 0; row < rows.size(); ++row) {
        layout->addWidget(new QLabel(rows.at(row).first, group), row, 0);
        layout->addWidget(rows.at(row).second, row, 1);
    }
    return group;
}

// Returns four cells: label, vintage, formatted points and supplier. The grid puts them in columns
// 1 to 4, and the general report joins them with tabs. winestatistics builds the label as "(" +
// letter + number + ") " + variety name; e.g. letter A and number 12 give "(A12) " followed by the
// name.
QStringList placeCells(const BestPlace& place) {
    return {place.label, QString::number(place.vintage), pointsformat::text(place.points), place.supplier};
}

} // namespace

TFStatVina::TFStatVina(QWidget* parent)
    : StatisticsWindow(QStringLiteral("FStatVina"), QStringLiteral("Statistika : odrůdy vín"), parent) {
    buildControls();
    // setReady() runs only when this first compute() succeeds; the refresh lambda below discards
    // compute()'s result and never calls setReady().
    if (compute())
        setReady();
    focusrefresh::install(this, samples_, [this] { compute(); });
}

void TFStatVina::buildControls() {
    resize(784, 486);
    LBile = valueLabel(this, QStringLiteral("LBile"), QStringLiteral("olive"));
    LCervene = valueLabel(this, QStringLiteral("LCervene"), QStringLiteral("maroon"));
    LKorenene = valueLabel(this, QStringLiteral("LKorenene"), QStringLiteral("green"));
    LSumive = valueLabel(this, QStringLiteral("LSumive"), QStringLiteral("teal"));
    LCelkem = valueLabel(this, QStringLiteral("LCelkem"), QStringLiteral("navy"));
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    QGroupBox* counts = countGroup(this, QStringLiteral(" Počet vzorků "),
                                   {{QStringLiteral("Bílé"), LBile},
                                    {QStringLiteral("Červené"), LCervene},
                                    {QStringLiteral("Kořeněné"), LKorenene},
                                    {QStringLiteral("Šumivé"), LSumive}});
    // The cast holds because countGroup always gives its group a QGridLayout. Its four captions
    // fill rows 0 to 3, so the rule and the total go below them, at rows 4 and 5.
    auto* countLayout = static_cast<QGridLayout*>(counts->layout());
    countLayout->addWidget(rule, 4, 0, 1, 2);
    countLayout->addWidget(new QLabel(QStringLiteral("Celkem"), counts), 5, 0);
    countLayout->addWidget(LCelkem, 5, 1);

    LMladeB = valueLabel(this, QStringLiteral("LMladeB"), QStringLiteral("black"));
    LMladeC = valueLabel(this, QStringLiteral("LMladeC"), QStringLiteral("black"));
    LStareB = valueLabel(this, QStringLiteral("LStareB"), QStringLiteral("black"));
    LStareC = valueLabel(this, QStringLiteral("LStareC"), QStringLiteral("black"));
    QGroupBox* ages = countGroup(this, QStringLiteral(" Počet ročníkově "),
                                 {{QStringLiteral("Mladé bílé"), LMladeB},
                                  {QStringLiteral("Mladé červené"), LMladeC},
                                  {QStringLiteral("Starší bílé"), LStareB},
                                  {QStringLiteral("Starší červené"), LStareC}});

    auto* best = new QGroupBox(QStringLiteral(" Nejlepší vína "), this);
    // Every button is made a child of the same group box, which makes the four mutually exclusive
    // in Qt.
    auto radio = [best](const QString& name, const QString& caption) {
        auto* button = new QRadioButton(caption, best);
        button->setObjectName(name);
        button->setToolTip(QStringLiteral("Kliknutím vyber volbu"));
        return button;
    };
    RBBileM = radio(QStringLiteral("RBBileM"), QStringLiteral("Bílé mladé"));
    RBBileS = radio(QStringLiteral("RBBileS"), QStringLiteral("Bílé starší"));
    RBCerveneM = radio(QStringLiteral("RBCerveneM"), QStringLiteral("Červené mladé"));
    RBCerveneS = radio(QStringLiteral("RBCerveneS"), QStringLiteral("Červené starší"));
    // RBBileM starts checked, which matches the YoungWhite fallback in selectedCategory().
    RBBileM->setChecked(true);
    // The five columns hold the place number, variety label, vintage, points and supplier.
    SGNej = stringgrid::create(best, QStringLiteral("SGNej"), {23, 215, 39, 49, 380}, 4, 1, 1);
    auto* radios = new QHBoxLayout;
    for (QRadioButton* button : {RBBileM, RBBileS, RBCerveneM, RBCerveneS})
        radios->addWidget(button);
    auto* bestLayout = new QVBoxLayout(best);
    bestLayout->addLayout(radios);
    bestLayout->addWidget(SGNej);

    BTiskVseob = new QPushButton(QStringLiteral("Tisk &všeobecných informací"), this);
    BTiskVseob->setObjectName(QStringLiteral("BTiskVseob"));
    BTiskNej = new QPushButton(QStringLiteral("&Absolutní pořadí vzorků"), this);
    BTiskNej->setObjectName(QStringLiteral("BTiskNej"));
    for (QPushButton* button : {BTiskVseob, BTiskNej}) {
        button->setToolTip(QStringLiteral("Kliknutím tiskni"));
        button->setAutoDefault(false);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(counts);
    top->addWidget(ages);
    auto* outputs = new QVBoxLayout;
    outputs->addWidget(BTiskVseob);
    outputs->addWidget(BTiskNej);
    outputs->addWidget(destinationGroup());
    outputs->addWidget(printerGroup());
    top->addLayout(outputs);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu());
    layout->addLayout(top);
    // Stretch factor 1 gives the best-wines box the extra height.
    layout->addWidget(best, 1);

    connect(RBBileM, &QRadioButton::clicked, this, &TFStatVina::RBBileMClick);
    connect(RBBileS, &QRadioButton::clicked, this, &TFStatVina::RBBileSClick);
    connect(RBCerveneM, &QRadioButton::clicked, this, &TFStatVina::RBCerveneMClick);
    connect(RBCerveneS, &QRadioButton::clicked, this, &TFStatVina::RBCerveneSClick);
    connect(BTiskVseob, &QPushButton::clicked, this, &TFStatVina::BTiskVseobClick);
    connect(BTiskNej, &QPushButton::clicked, this, &TFStatVina::BTiskNejClick);
}

bool TFStatVina::compute() {
    const QString& dir = appState().exhibitionDir;
    // No table is emptied or written here; all results go into statistics_ in memory.
    if (!fatal::openTable(varieties_, dir, QStringLiteral("Vino.db"), unit, 3) ||
        !fatal::openTable(suppliers_, dir, QStringLiteral("Osoba.db"), unit, 2) ||
        !fatal::openTable(samples_, dir, QStringLiteral("Vzorek.db"), unit, 1) || !hasSamples(samples_))
        return false;
    {
        ProgramProgress progress(QStringLiteral("Prohlížení databáze ..."));
        // A sample counts as young whenever its vintage is at or above wineYear, but it enters a
        // young best-of category only when the vintage equals wineYear. With wineYear 2023, a
        // white of 2024 counts as young white yet competes among the older whites. Any type other
        // than white competes in a red category.
        statistics_ = winestatistics::compute(samples_, varieties_, suppliers_,
                                              appState().exhibition.wineYear, progress.callback());
    }
    stringgrid::setRow(SGNej, 0,
                       {QString(), QStringLiteral("Odrůda"), QStringLiteral("Rok"), QStringLiteral("Body"),
                        QStringLiteral("Dodavatel")});
    // Column 0 of rows 1 to 3 holds the fixed place numbers, and fillGrid() writes only columns 1
    // to 4.
    for (int row = 1; row <= 3; ++row)
        stringgrid::setCell(SGNej, 0, row, QString::number(row));
    startWithFile();
    const WineCounts& counts = statistics_.counts;
    // BTiskVseobClick reads these label texts, so the report shows the figures of the last
    // compute() that reached this point.
    LBile->setNum(counts.white());
    LCervene->setNum(counts.red());
    LKorenene->setNum(counts.spiced);
    LSumive->setNum(counts.sparkling);
    LCelkem->setNum(counts.total());
    LMladeB->setNum(counts.youngWhite);
    LMladeC->setNum(counts.youngRed);
    LStareB->setNum(counts.olderWhite);
    LStareC->setNum(counts.olderRed);
    fillGrid();
    return true;
}

BestCategory TFStatVina::selectedCategory() const {
    // The buttons are tested from last to first, and YoungWhite is returned when none of the other
    // three is checked.
    if (RBCerveneS->isChecked())
        return BestCategory::OlderRed;
    if (RBCerveneM->isChecked())
        return BestCategory::YoungRed;
    if (RBBileS->isChecked())
        return BestCategory::OlderWhite;
    return BestCategory::YoungWhite;
}

void TFStatVina::fillGrid() {
    const BestTable& places = statistics_.bestOf(selectedCategory());
    // Exactly three places are written. A place that no sample filled comes from a default
    // BestPlace, so it still overwrites the row shown for the previous category.
    for (int place = 0; place < 3; ++place) {
        const QStringList cells = placeCells(places[place]);
        for (int column = 0; column < cells.size(); ++column)
            stringgrid::setCell(SGNej, column + 1, place + 1, cells.at(column));
    }
}

void TFStatVina::BTiskVseobClick() {
    using report::Style;
    const QString tab = QStringLiteral("\t");
    ShellListing listing;
    listing.add(Style::Heading, QStringLiteral("\tVšeobecné informace o vínech :"));
    listing.add(Style::ColumnHeader,
                {QString(), report::ruleLine(), QString(), QStringLiteral("\tVšeobecné informace :")});
    // Each label text follows a tab, and the empty strings give blank lines between the groups.
    listing.add(Style::Body,
                {QString(), QStringLiteral("\tPočet vzorků bílých vín :\t") + LBile->text(),
                 QStringLiteral("\tPočet vzorků červených vín :\t") + LCervene->text(),
                 QStringLiteral("\tPočet vzorků kořeněných vín :\t") + LKorenene->text(),
                 QStringLiteral("\tPočet vzorků šumivých vín :\t") + LSumive->text(),
                 QStringLiteral("\tPočet vzorků všech vín :\t") + LCelkem->text(), QString(),
                 QStringLiteral("\tPočet mladých bílých vín :\t") + LMladeB->text(),
                 QStringLiteral("\tPočet starších bílých vín :\t") + LStareB->text(),
                 QStringLiteral("\tPočet mladých červených vín :\t") + LMladeC->text(),
                 QStringLiteral("\tPočet starších červených vín :\t") + LStareC->text(), QString()});
    listing.add(Style::ColumnHeader, QStringLiteral("\tNejlepší vína :"));
    listing.add(Style::Body);
    // Categories are printed in index order, each after a blank line and under its title from
    // printedTitles.
    for (int category = 0; category < bestCategoryCount; ++category) {
        listing.add(Style::Body);
        listing.add(Style::ColumnHeader, printedTitles[category]);
        for (const BestPlace& place : statistics_.best[category])
            listing.add(Style::Body, tab + placeCells(place).join(tab));
    }
    // The file name goes to print() together with its upper-case form.
    print(listing, QStringLiteral("Vino_Vs.Sta"), QStringLiteral("VINO_VS.STA"));
}

void TFStatVina::BTiskNejClick() {
    using report::Style;
    ShellListing listing;
    listing.add(Style::Heading, QStringLiteral("\tAbsolutní pořadí vzorků :"));
    listing.add(Style::ColumnHeader, {QString(), report::ruleLine(), QString()});
    listing.add(Style::Body);
    // The ranking is built from the tables at print time, not from statistics_. Lines come best
    // points first with unscored samples last, then by letter in Czech order and by number, both
    // descending.
    listing.add(Style::Body, winestatistics::rankingLines(samples_, varieties_, suppliers_));
    print(listing, QStringLiteral("Vino_Abs.Sta"), QStringLiteral("VINO_ABS.STA"));
}

// Closes the tables in the reverse of the order compute() opens them.
void TFStatVina::closeTables() {
    samples_.close();
    suppliers_.close();
    varieties_.close();
}

void openWineStatistics(QWidget* parent) {
    openStatisticsWindow<TFStatVina>(parent);
}
