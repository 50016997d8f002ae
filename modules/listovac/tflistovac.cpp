/*
 * Runs the "Informace pro bodování" dialog. The constructor only builds the widgets. The first
 * showEvent opens the variety and sample tables, builds the variety names and the distribution
 * summary, and fills the three drop-downs whose change slots update the counts and lists. The
 * eight output buttons and the matching "&Tisk" menu items share one slot table. Each slot builds
 * a listing or sheet set from the open tables and writes it to the destination chosen by the
 * DestinationSwitch. done() releases the summary and names before closing the tables.
 */
#include "tflistovac.h"

#include "cratelistings.h"
#include "destinationswitch.h"
#include "distributionsummary.h"
#include "fatal.h"
#include "messages.h"
#include "tablecrates.h"
#include "tablesheets.h"
#include "varietylistings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace listovac;

namespace {

// Passed with an error number (1, 2 or 3) to build this module's error captions.
const QString unit = QStringLiteral("LISTOVAC");
const QString chooseHint = QStringLiteral("Vyber ze seznamu");

// The eight outputs, in the order of the buttons and of the menu "&Tisk".
struct Output {
    const char* button;
    const char* buttonCaption;
    const char* menuItem;
    const char* menuCaption;
    void (TFListovac::*slot)();
};

// Both buildOutputsGroup and buildMenu walk this array and connect each entry's slot, so a button
// and its menu item always run the same code.
const Output outputs[] = {
    {"BStoly", "Sestavy ke &stolům", "SestavyKeStolum", "&Sestavy ke stolům", &TFListovac::BStolyClick},
    {"BNalevaci", "Sestavy pro &nalévače", "SestavyProNalevace", "Sestavy pro &nalévače",
     &TFListovac::BNalevaciClick},
    {"BListiny", "&Odrůdy v přepravkách", "OdrudyVPrepravkach", "&Odrůdy v přepravkách",
     &TFListovac::BListinyClick},
    {"BPrepravky", "Obsah &přepravek", "ObsahPrepravek", "Obsah &přepravek", &TFListovac::BPrepravkyClick},
    {"BBedny", "&Rozmístění přepravek", "RozmisteniPrepravek", "&Rozmístění přepravek",
     &TFListovac::BBednyClick},
    {"BPrideleni", "Přiděl&ení přepravek", "PrideleniPrepravek", "Přiděl&ení přepravek",
     &TFListovac::BPrideleniClick},
    {"BBodovaci", "Bo&dovacích listin", "BodovaciListiny", "Bo&dovací listiny", &TFListovac::BBodovaciClick},
    {"BOdrudy", "&Vysvětlivky odrůd", "VysvetlivkyOdrud", "&Vysvětlivky odrůd", &TFListovac::BOdrudyClick},
};

// Labels for counts are bold and red, with a minimum width so numbers don't shift the layout.
QLabel* countLabel(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    label->setMinimumWidth(60);
    return label;
}

QComboBox* dropDown(const char* name) {
    auto* combo = new QComboBox;
    combo->setObjectName(QLatin1String(name));
    combo->setToolTip(chooseHint);
    combo->setMinimumWidth(90);
    return combo;
}

QListWidget* list(const char* name, const QString& hint) {
    auto* list = new QListWidget;
    list->setObjectName(QLatin1String(name));
    list->setToolTip(hint);
    return list;
}

} // namespace

// The window flags keep the title bar, system menu and close button. The size is fixed to the size
// hint once every control exists.
TFListovac::TFListovac(QWidget* owner, ListovacArguments arguments)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      arguments_(std::move(arguments)) {
    setObjectName(QStringLiteral("FListovac"));
    setWindowTitle(QStringLiteral("Informace pro bodování"));
    buildControls();
    setFixedSize(sizeHint());
}

TFListovac::~TFListovac() = default;

// The tables group fills column 0 across two rows. Totals and varieties stack in column 1, and the
// outputs span both columns on row 2.
void TFListovac::buildControls() {
    auto* layout = new QGridLayout(this);
    layout->addWidget(buildTablesGroup(), 0, 0, 2, 1);
    layout->addWidget(buildTotalsGroup(), 0, 1);
    layout->addWidget(buildVarietiesGroup(), 1, 1);
    layout->addWidget(buildOutputsGroup(), 2, 0, 1, 2);
    buildMenu();
}

QWidget* TFListovac::buildTablesGroup() {
    auto* group = new QGroupBox(QStringLiteral(" Informace o bodovacích stolech "));
    auto* layout = new QGridLayout(group);
    CBStul_ = dropDown("CBStul");
    LVzorku_ = countLabel("LVzorku");
    LBOdruda_ = list("LBOdruda", QStringLiteral("Seznam odrůd"));
    LBOdruda_->setMinimumSize(260, 180);
    layout->addWidget(new QLabel(QStringLiteral("Počet vzorků u stolu č. :")), 0, 0);
    layout->addWidget(CBStul_, 0, 1);
    layout->addWidget(LVzorku_, 0, 2);
    layout->addWidget(new QLabel(QStringLiteral("Odrůdy u tohoto stolu :")), 1, 0, 1, 3);
    layout->addWidget(LBOdruda_, 2, 0, 1, 3);
    // currentIndexChanged fires only after FormShow, because fillLists blocks signals while
    // filling.
    connect(CBStul_, &QComboBox::currentIndexChanged, this, &TFListovac::CBStulChange);
    return group;
}

QWidget* TFListovac::buildTotalsGroup() {
    auto* group = new QGroupBox(QStringLiteral(" Celkové informace "));
    auto* layout = new QHBoxLayout(group);
    CBVino_ = dropDown("CBVino");
    LVino_ = countLabel("LVino");
    layout->addWidget(new QLabel(QStringLiteral("Počet vzorků :")));
    layout->addWidget(CBVino_);
    layout->addWidget(LVino_);
    layout->addStretch();
    connect(CBVino_, &QComboBox::currentIndexChanged, this, &TFListovac::CBVinoChange);
    return group;
}

QWidget* TFListovac::buildVarietiesGroup() {
    auto* group = new QGroupBox(QStringLiteral("Informace o odrůdách "));
    auto* layout = new QGridLayout(group);
    CBOdruda_ = dropDown("CBOdruda");
    LBStul_ = list("LBStul", QStringLiteral("Seznam stolů"));
    // Four columns: the items flow down and wrap into the next column.
    LBStul_->setFixedSize(240, 110);
    LBStul_->setFlow(QListView::TopToBottom);
    LBStul_->setWrapping(true);
    LBStul_->setUniformItemSizes(true);
    // With the fixed width of 240, each cell is 240/4-2 = 58 px wide and one text line plus 2 px
    // tall, which gives four columns of table numbers.
    LBStul_->setGridSize(QSize(LBStul_->width() / 4 - 2, LBStul_->fontMetrics().height() + 2));
    layout->addWidget(new QLabel(QStringLiteral("Odrůda")), 0, 0);
    layout->addWidget(CBOdruda_, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("je u stolů :")), 1, 0, 1, 2);
    layout->addWidget(LBStul_, 2, 0, 1, 2);
    connect(CBOdruda_, &QComboBox::currentIndexChanged, this, &TFListovac::CBOdrudaChange);
    return group;
}

QWidget* TFListovac::buildOutputsGroup() {
    auto* group = new QGroupBox(QStringLiteral(" Tisky "));
    auto* layout = new QGridLayout(group);
    const QString hint = QStringLiteral("Stiskem tiskni nebo ukládej do souboru");
    int at = 0;
    for (const Output& output : outputs) {
        auto* button = new QPushButton(QString::fromUtf8(output.buttonCaption));
        button->setObjectName(QLatin1String(output.button));
        button->setToolTip(hint);
        // Without autoDefault, pressing Enter in the dialog does not start an output.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, output.slot);
        // Eight buttons at four per row: index 5 goes to row 1, column 1.
        layout->addWidget(button, at / 4, at % 4);
        ++at;
    }
    auto* destinations = new QWidget;
    destinations->setLayout(new QVBoxLayout);
    destination_ = new DestinationSwitch(destinations, report::Destination::Printer);
    destination_->soubor()->setToolTip(QStringLiteral("Stiskem nastav tisk do souboru"));
    destination_->tiskarna()->setToolTip(QStringLiteral("Stiskem nastav tisk na tiskárnu"));
    // The destination controls sit in column 4 beside both button rows.
    layout->addWidget(destinations, 0, 4, 2, 1);
    return group;
}

// This needs the layout from buildControls and destination_ from buildOutputsGroup, so it must run
// last there.
void TFListovac::buildMenu() {
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    QAction* end = bar->addAction(QStringLiteral("&Konec"));
    end->setObjectName(QStringLiteral("Konec"));
    connect(end, &QAction::triggered, this, &QDialog::reject);
    QMenu* print = bar->addMenu(QStringLiteral("&Tisk"));
    print->setObjectName(QStringLiteral("Tisk"));
    for (const Output& output : outputs) {
        QAction* item = print->addAction(QString::fromUtf8(output.menuCaption));
        item->setObjectName(QLatin1String(output.menuItem));
        connect(item, &QAction::triggered, this, output.slot);
    }
    print->addSeparator();
    QAction* printer = print->addAction(QStringLiteral("&Tiskárna"));
    printer->setObjectName(QStringLiteral("Tiskarna"));
    QAction* file = print->addAction(QStringLiteral("So&ubor"));
    file->setObjectName(QStringLiteral("Soubor"));
    destination_->mirror(printer, file);
}

// The tables are opened and the form filled on the first show only. Later shows just pass to
// QDialog.
void TFListovac::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    // The dialog is centred on the available area of its screen, if it has one.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    FormShow();
}

// Order matters: names need the variety table, and the summary needs both the samples and the
// names. names_ is set only after both tables open, which is what write and writeSheets test.
void TFListovac::FormShow() {
    if (!openTables()) {
        closeLater();
        return;
    }
    names_ = std::make_unique<VarietyNames>(varieties_);
    summary_ = std::make_unique<DistributionSummary>(samples_, *names_);
    // An empty sample table is reported as error 1 and the dialog closes without filling the
    // lists.
    if (!summary_->hasSamples()) {
        messages::error(messages::errorCaption(unit, 1), QStringLiteral("Databáze vzorků je prázdná !"));
        closeLater();
        return;
    }
    fillLists();
    // Each showing starts with printer output.
    destination_->setDestination(report::Destination::Printer);
    // The program line is built once here and reused for every output through target().
    programLine_ = report::programLine(arguments_.title, arguments_.maker);
}

// The summary is reset before the names because it was built with *names_. Both go before the
// tables they read are closed.
void TFListovac::done(int result) {
    summary_.reset();
    names_.reset();
    samples_.close();
    varieties_.close();
    QDialog::done(result);
}

// The variety table is error 2 and the sample table error 3. If the samples fail, the varieties
// are closed again, so either both tables stay open or neither does.
bool TFListovac::openTables() {
    if (!fatal::openTable(varieties_, arguments_.exhibitionDir, QStringLiteral("vino.db"), unit, 2))
        return false;
    if (fatal::openTable(samples_, arguments_.exhibitionDir, QStringLiteral("vzorek.db"), unit, 3))
        return true;
    varieties_.close();
    return false;
}

// Closing from inside the showing would leave exec() waiting; the event
// loop closes the window as soon as it runs.
void TFListovac::closeLater() {
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

// The blockers stop the change slots from firing on every addItem. Each slot is then called once,
// explicitly, after the first items are selected.
void TFListovac::fillLists() {
    const QSignalBlocker blockTables(CBStul_);
    const QSignalBlocker blockTypes(CBVino_);
    const QSignalBlocker blockVarieties(CBOdruda_);
    CBVino_->addItems(summary_->wineTypes());
    for (int table : summary_->tables())
        CBStul_->addItem(QString::number(table), table);
    CBOdruda_->addItems(summary_->varietyCodes());
    for (QComboBox* combo : {CBVino_, CBStul_, CBOdruda_})
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    CBVinoChange();
    CBStulChange();
    CBOdrudaChange();
}

// The guard on summary_ keeps the slots harmless before FormShow has built it.
void TFListovac::CBVinoChange() {
    if (summary_ && CBVino_->currentIndex() >= 0)
        LVino_->setText(QString::number(summary_->samplesOfType(CBVino_->currentText())));
}

void TFListovac::CBStulChange() {
    if (!summary_ || CBStul_->currentIndex() < 0)
        return;
    const int table = CBStul_->currentData().toInt();
    // The list is cleared before adding, so it shows only the selected table's varieties.
    LBOdruda_->clear();
    LBOdruda_->addItems(summary_->varietiesAtTable(table));
    LVzorku_->setText(QString::number(summary_->samplesAtTable(table)));
}

void TFListovac::CBOdrudaChange() {
    if (!summary_ || CBOdruda_->currentIndex() < 0)
        return;
    LBStul_->clear();
    LBStul_->addItems(summary_->tablesOfVariety(CBOdruda_->currentText()));
}

// Every output gets the current destination, the texts directory, the program line and this dialog
// as its parent.
OutputTarget TFListovac::target() {
    return {destination_->destination(), arguments_.textsDir, programLine_, this};
}

// The factory is invoked only when names_ exists, so no listing is built without open tables.
void TFListovac::write(const std::function<std::unique_ptr<Listing>()>& make) {
    if (names_)
        writeListing(target(), *make());
}

// The sheets are built on the stack because TableSheets cannot be copied. `judges` picks the kind.
void TFListovac::writeSheets(bool judges) {
    if (!names_)
        return;
    const TableSheets sheets(judges ? TableSheets::Kind::Judges : TableSheets::Kind::Pourers, samples_,
                             *names_, arguments_.wineYear);
    listovac::writeSheets(target(), sheets);
}

void TFListovac::BStolyClick() {
    write([this] { return std::make_unique<TableCratesListing>(samples_, *names_); });
}

void TFListovac::BNalevaciClick() {
    writeSheets(false);
}

void TFListovac::BBodovaciClick() {
    writeSheets(true);
}

void TFListovac::BPrepravkyClick() {
    write([this] { return std::make_unique<CrateContentsListing>(samples_, *names_); });
}

void TFListovac::BBednyClick() {
    write([this] { return std::make_unique<CratePlacesListing>(samples_); });
}

void TFListovac::BPrideleniClick() {
    write([this] { return std::make_unique<TableCrateListListing>(samples_); });
}

void TFListovac::BListinyClick() {
    write([this] { return std::make_unique<VarietyCratesListing>(samples_, *names_); });
}

// The legend reads only the variety table; no sample data is needed.
void TFListovac::BOdrudyClick() {
    write([this] { return std::make_unique<VarietyLegendListing>(varieties_); });
}
