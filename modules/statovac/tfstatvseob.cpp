/*
 * Drives the general statistics window. The constructor only builds the widgets and the menu.
 * start opens the Vino, Osoba and Vzorek tables, loads them into data_, computes the statistics
 * and fills the labels, memos and variety list. The print buttons and menu items then turn the
 * same figures into reports through StatisticsReports, written as a page or as a file depending on
 * the chosen destination. statistics_ stays null until compute runs, so every handler that reads
 * it checks it first. The tables stay open until closeEvent, which also closes the Body.db scratch
 * table that compute fills with the best collections.
 */
#include "tfstatvseob.h"

#include "czechcollation.h"
#include "destinationswitch.h"
#include "fatal.h"
#include "messages.h"
#include "progress.h"
#include "reportpage.h"
#include "statisticsreports.h"
#include "tfgrafy.h"
#include "windowfit.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace statovac;

namespace {

// Unit name passed to the fatal table helpers together with each table's error code.
const QString unit = QStringLiteral("STATOVAC");
// Window width and two heights: the taller one when the exhibition is scored and the variety,
// criterion and supplier groups are shown, the shorter one when they are hidden.
constexpr int windowWidth = 557;
constexpr int scoredHeight = 600;
constexpr int unscoredHeight = 310;
// Below this many counted samples, compute warns that a large enough collection may not be found.
constexpr int fewSamples = 100;

// Sets the object name from a Latin-1 literal and returns the same pointer, so a widget can be
// created, named and stored in one expression.
template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Read-only text box with an always visible vertical scroll bar, used for the oldest-wine lists
// and the best-in-variety lists.
QPlainTextEdit* memo(const char* name) {
    auto* memo = named(new QPlainTextEdit, name);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // An entry (two lines) whole and the start of the next, in the font's height;
    // at the default font the memos stretch over more.
    const int margins = 2 * (memo->frameWidth() + static_cast<int>(memo->document()->documentMargin()));
    // Three line spacings plus the frame and document margin, taken on both sides, which is why
    // margins carries the factor 2.
    memo->setMinimumHeight(3 * memo->fontMetrics().lineSpacing() + margins);
    return memo;
}

// Wraps a memo in a plain widget with 2-pixel margins so that it can serve as a tab page.
QWidget* page(QWidget* content) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(content);
    return page;
}

// Label using its own font made bold, for the figures shown beside their captions.
QLabel* valueLabel(const char* name) {
    auto* label = named(new QLabel, name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

// Nothing is read here; start does that. buildMenu runs after buildOutputGroup because it uses
// destination_, which that group creates. It also runs after the window layout exists, because it
// puts the menu bar into that layout.
TFStatVseob::TFStatVseob(QWidget* owner, Arguments arguments)
    : QDialog(owner), arguments_(std::move(arguments)) {
    setObjectName(QStringLiteral("FStatVseob"));
    setWindowTitle(QStringLiteral("Statistika : všeobecné informace"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* top = new QHBoxLayout;
    top->addWidget(buildVariousGroup(), 1);
    top->addWidget(buildOutputGroup(), 1);
    auto* suppliers = new QHBoxLayout;
    suppliers->addWidget(buildCriterionGroup(), 1);
    suppliers->addWidget(buildSupplierGroup(), 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buildOldestGroup(), 1);
    layout->addWidget(buildVarietyGroup(), 2);
    layout->addLayout(suppliers);
    buildMenu();
    // Fixed at the scored height until start knows whether the exhibition is scored.
    windowfit::fix(this, QSize(windowWidth, scoredHeight));
}

TFStatVseob::~TFStatVseob() = default;

void TFStatVseob::GrafyClick() {
    // The chart window is modal and lives only for this call; it reads the catalogue itself from
    // the same directory, year and scale.
    TFGrafy charts(arguments_.exhibitionDir, arguments_.wineYear, arguments_.scale, this);
    if (charts.start())
        charts.exec();
}

void TFStatVseob::buildMenu() {
    auto* menu = new QMenuBar(this);
    QAction* close = named(menu->addAction(QStringLiteral("&Konec")), "Konec1");
    connect(close, &QAction::triggered, this, &TFStatVseob::Konec1Click);
    QMenu* print = named(menu->addMenu(QStringLiteral("&Tisk")), "isk1");
    QAction* general =
        named(print->addAction(QStringLiteral("Tisk &obecných informací")), "TiskObecnychInformaci");
    thresholdItem_ =
        named(print->addAction(QStringLiteral("Tisk &nejvíce bodovaných vín")), "TiskNejviceBodovanychVin");
    QAction* best =
        named(print->addAction(QStringLiteral("Tisk nejlepších &vín v odrůdě")), "TiskNejlepsichVinVOdrude");
    named(print->addSeparator(), "N1");
    QAction* printer = named(print->addAction(QStringLiteral("Tiskárna")), "Tiskarna");
    QAction* file = named(print->addAction(QStringLiteral("Soubor")), "Soubor");
    connect(general, &QAction::triggered, this, &TFStatVseob::BObecneClick);
    connect(thresholdItem_, &QAction::triggered, this, &TFStatVseob::BNad19Click);
    connect(best, &QAction::triggered, this, &TFStatVseob::BNejVinaClick);
    // The Tiskárna and Soubor menu items are handed to the destination switch alongside its own
    // buttons.
    destination_->mirror(printer, file);
    QAction* charts = named(menu->addAction(QStringLiteral("&Grafy ...")), "Grafy");
    connect(charts, &QAction::triggered, this, &TFStatVseob::GrafyClick);
    layout()->setMenuBar(menu);
}

QGroupBox* TFStatVseob::buildVariousGroup() {
    auto* group = named(new QGroupBox(QStringLiteral(" Různé ")), "GroupBox2");
    LVystavovatelu = valueLabel("LVystavovatelu");
    LVin = valueLabel("LVin");
    LOdrud = valueLabel("LOdrud");
    LVinNaVystavovatele = valueLabel("LVinNaVystavovatele");
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("Vystavovatelů :")), 0, 0);
    grid->addWidget(LVystavovatelu, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Vzorků vín :")), 1, 0);
    grid->addWidget(LVin, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Odrůd :")), 2, 0);
    grid->addWidget(LOdrud, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Průměrně dodaných vzorků\nna vystavovatele :")), 3, 0);
    grid->addWidget(LVinNaVystavovatele, 3, 1);
    return group;
}

QGroupBox* TFStatVseob::buildOutputGroup() {
    // The buttons are kept as members because compute and showFigures later hide BNad19 and
    // BNejVina and retitle BNad19.
    GroupBox5 = named(new QGroupBox, "GroupBox5");
    BObecne = named(new QPushButton(QStringLiteral("&Tisk obecných informací")), "BObecne");
    BNad19 = named(new QPushButton(QStringLiteral("Tisk vín s &obodováním > 19 bodů")), "BNad19");
    BNejVina = named(new QPushButton(QStringLiteral("Tisk &nejlepších vín v odrůdě")), "BNejVina");
    for (QPushButton* button : {BObecne, BNad19, BNejVina})
        button->setToolTip(QStringLiteral("Kliknutím tiskni"));
    connect(BObecne, &QPushButton::clicked, this, &TFStatVseob::BObecneClick);
    connect(BNad19, &QPushButton::clicked, this, &TFStatVseob::BNad19Click);
    connect(BNejVina, &QPushButton::clicked, this, &TFStatVseob::BNejVinaClick);

    auto* destinations = new QWidget;
    auto* pair = new QHBoxLayout(destinations);
    pair->setContentsMargins(0, 0, 0, 0);
    // Printer is the initial destination, and showFigures sets it back to Printer at each start.
    destination_ = new DestinationSwitch(destinations, report::Destination::Printer);
    destination_->tiskarna()->setToolTip(QStringLiteral("Kliknutím vyber tisk na tiskárně"));
    destination_->soubor()->setToolTip(QStringLiteral("Kliknutím vyber tisk do souboru"));

    auto* layout = new QVBoxLayout(GroupBox5);
    layout->addWidget(BObecne);
    layout->addWidget(BNad19);
    layout->addWidget(BNejVina);
    layout->addWidget(destinations);
    return GroupBox5;
}

QGroupBox* TFStatVseob::buildOldestGroup() {
    auto* group = named(new QGroupBox(QStringLiteral(" Nejstarší vína ")), "GB7");
    PCNejstarsi = named(new QTabWidget, "PCNejstarsi");
    PCNejstarsi->setToolTip(QStringLiteral("Kliknutím vyber typ vína"));
    MemoNejB = memo("MemoNejB");
    MemoNejC = memo("MemoNejC");
    PCNejstarsi->addTab(page(MemoNejB), QStringLiteral("Nejstarší víno bílé"));
    PCNejstarsi->addTab(page(MemoNejC), QStringLiteral("Nejstarší víno červené"));
    (new QVBoxLayout(group))->addWidget(PCNejstarsi);
    return group;
}

QGroupBox* TFStatVseob::buildVarietyGroup() {
    GB4 = named(new QGroupBox(QStringLiteral(" Nejlepší vzorek v odrůdě")), "GB4");
    CBOdruda = named(new QComboBox, "CBOdruda");
    CBOdruda->setToolTip(QStringLiteral("Šipkou vyber odrůdu"));
    // Changing the variety refills the young and older memos; showFigures blocks this signal while
    // it reloads the list.
    connect(CBOdruda, &QComboBox::currentIndexChanged, this, &TFStatVseob::CBOdrudaChange);
    PCOdruda = named(new QTabWidget, "PCOdruda");
    PCOdruda->setToolTip(QStringLiteral("Kliknutím vyber stáří vína"));
    MemoNejMl = memo("MemoNejMl");
    MemoNejSt = memo("MemoNejSt");
    PCOdruda->addTab(page(MemoNejMl), QStringLiteral("Mladé"));
    PCOdruda->addTab(page(MemoNejSt), QStringLiteral("Starší"));
    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("Odrůda")));
    choice->addWidget(CBOdruda, 1);
    auto* layout = new QVBoxLayout(GB4);
    layout->addLayout(choice);
    layout->addWidget(PCOdruda);
    return GB4;
}

QGroupBox* TFStatVseob::buildCriterionGroup() {
    GB5 = named(new QGroupBox(QStringLiteral(" Výběr kritéria dodavatele ")), "GB5");
    RBK1 = named(new QRadioButton(QStringLiteral("5 nejvíce hodnocených vzorků")), "RBK1");
    RBK2 = named(new QRadioButton(QStringLiteral("3 nejvíce hodnocené vzorky")), "RBK2");
    RBK3 = named(new QRadioButton(QStringLiteral("Dodavatel s nejvíce dodanými vzorky")), "RBK3");
    // Checked before the toggle handlers are connected, so no handler fires here; showFigures
    // calls showSupplier itself.
    RBK1->setChecked(true);
    auto* layout = new QVBoxLayout(GB5);
    for (QRadioButton* button : {RBK1, RBK2, RBK3}) {
        button->setToolTip(QStringLiteral("Kliknutím zobraz"));
        layout->addWidget(button);
    }
    // Chosen by mouse or by arrow keys alike.
    const auto onChoice = [this](QRadioButton* button, void (TFStatVseob::*handler)()) {
        // Only the button being switched on calls its handler, so one choice gives one update
        // rather than a second one for the button being switched off.
        connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked)
                (this->*handler)();
        });
    };
    onChoice(RBK1, &TFStatVseob::RBK1Click);
    onChoice(RBK2, &TFStatVseob::RBK2Click);
    onChoice(RBK3, &TFStatVseob::RBK3Click);
    return GB5;
}

QGroupBox* TFStatVseob::buildSupplierGroup() {
    GB6 = named(new QGroupBox, "GB6");
    LJmeno = named(new QLabel, "LJmeno");
    LJmeno->setWordWrap(true);
    LCislo = valueLabel("LCislo");
    LCislo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LText = named(new QLabel, "LText");
    auto* value = new QHBoxLayout;
    value->addWidget(LCislo, 1);
    value->addWidget(LText, 1);
    auto* layout = new QVBoxLayout(GB6);
    layout->addWidget(LJmeno);
    layout->addLayout(value);
    return GB6;
}

// Opens the three tables in order, each with its own error code (4, 3, 2). The && chain stops at
// the first failure, and closeTables then closes all of them.
bool TFStatVseob::openTables() {
    if (fatal::openTable(varieties_, arguments_.exhibitionDir, QStringLiteral("Vino.db"), unit, 4) &&
        fatal::openTable(suppliers_, arguments_.exhibitionDir, QStringLiteral("Osoba.db"), unit, 3) &&
        fatal::openTable(samples_, arguments_.exhibitionDir, QStringLiteral("Vzorek.db"), unit, 2))
        return true;
    closeTables();
    return false;
}

// Closes the tables in reverse order of opening, Body.db first. Called on every failing path of
// start and from closeEvent.
void TFStatVseob::closeTables() {
    body_.close();
    samples_.close();
    suppliers_.close();
    varieties_.close();
}

// Must succeed before the window is shown; on false the tables have been closed again.
bool TFStatVseob::start() {
    if (!openTables())
        return false;
    // An empty sample table ends start with a notice rather than an error.
    if (samples_.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek"), {}, 0).toInt() == 0) {
        messages::notice(QStringLiteral("Informace"), QStringLiteral("Databáze vzorků je prázdná !"));
        closeTables();
        return false;
    }
    if (!data_.load(samples_, suppliers_, varieties_)) {
        closeTables();
        // The tables are closed before the fatal report, which uses error code 2, the code the
        // sample table opens with.
        fatal::tableError(unit, 2);
        return false;
    }
    if (!compute())
        return false;
    showFigures();
    // Sized once the figures are in: they may need more than the drawn size.
    windowfit::fix(this, QSize(windowWidth, statistics_->scored() ? scoredHeight : unscoredHeight));
    // Built once here and reused as the program line of every report.
    programLine_ = report::programLine(arguments_.title, arguments_.maker);
    return true;
}

bool TFStatVseob::compute() {
    // The first and second characters of wineTypes are passed as two separate one-letter strings;
    // a shorter wineTypes gives empty strings for the missing ones.
    statistics_ = std::make_unique<GeneralStatistics>(
        data_, arguments_.wineYear, arguments_.wineTypes.mid(0, 1), arguments_.wineTypes.mid(1, 1));
    // A single progress serves the sample count, the best wines and the collections, and is ended
    // after the collections.
    Progress progress(this);
    statistics_->countSamples(progress.sink());
    // A low count only warns and the computation goes on; the progress is ended before the notice
    // appears.
    if (statistics_->sampleCount() < fewSamples) {
        progress.end();
        messages::notice(
            QStringLiteral("Upozornění"),
            QStringLiteral("Počet vzorků je nízký. Je možné, že nebude nalezena dostatečně velká "
                           "kolekce vzorků."));
    }
    const bool scored = statistics_->scored();
    // In an unscored exhibition, the best-in-variety, criterion and supplier groups are hidden
    // along with the two scored report buttons, leaving only the general report button.
    for (QWidget* widget : std::initializer_list<QWidget*>{GB4, GB5, GB6, BNad19, BNejVina})
        widget->setVisible(scored);

    statistics_->findBestWines(progress.sink());
    // Body.db is a scratch table: emptied and refilled at every opening.
    if (!fatal::openTable(body_, arguments_.exhibitionDir, QStringLiteral("Body.db"), unit, 1)) {
        closeTables();
        return false;
    }
    statistics_->findCollections(progress.sink());
    progress.end();
    // A failed write of the collections only shows an error; the window still opens with its
    // figures.
    if (!writeCollections(body_, statistics_->collections())) {
        messages::error(QStringLiteral("Chyba"),
                        QStringLiteral("Databázi nejlepších kolekcí Body.db se nepodařilo "
                                       "naplnit !"));
    }
    // A non-empty tie warning from the statistics is shown as a notice.
    const QString ties = statistics_->tieWarning();
    if (!ties.isEmpty())
        messages::notice(QStringLiteral("Upozornění"), ties);
    return true;
}

void TFStatVseob::showFigures() {
    destination_->setDestination(report::Destination::Printer);
    PCNejstarsi->setCurrentIndex(0);
    PCOdruda->setCurrentIndex(0);
    LVystavovatelu->setText(QString::number(statistics_->exhibitors()));
    LVin->setText(QString::number(statistics_->sampleCount()));
    LOdrud->setText(QString::number(statistics_->varietyCount()));
    // Average samples per exhibitor to two decimals; for example, 240 samples over 96 exhibitors
    // gives 2.5.
    LVinNaVystavovatele->setText(
        texts::fixed(static_cast<double>(statistics_->sampleCount()) / statistics_->exhibitors(), 2));

    // On the 5-point scale the threshold button is hidden and the menu item disabled, and
    // BNad19Click also returns at once.
    BNad19->setVisible(statistics_->scored() && arguments_.scale != 5);
    // The 5-point scale has no threshold, so its report is not offered at all.
    thresholdItem_->setEnabled(arguments_.scale != 5);
    // Scale 100 gets the 90-point caption, and any other scale gets the 19-point one.
    BNad19->setText(arguments_.scale == 100 ? QStringLiteral("Tisk vín s &obodováním > 90 bodů")
                                            : QStringLiteral("Tisk vín s &obodováním > 19 bodů"));

    // Only varieties used by at least one sample are listed, by name, and sorted in Czech order.
    QSet<QString> used;
    for (const Sample& sample : data_.samples())
        used.insert(sample.variety);
    QStringList names;
    for (const Variety& variety : data_.varieties()) {
        if (used.contains(variety.kod))
            names.append(variety.name);
    }
    std::sort(names.begin(), names.end(), czech::less);
    {
        // Signals are blocked while the list is refilled, so clear and addItems do not call
        // CBOdrudaChange for each change; it is called once below with the final index.
        const QSignalBlocker quiet(CBOdruda);
        CBOdruda->clear();
        CBOdruda->addItems(names);
        CBOdruda->setCurrentIndex(names.isEmpty() ? -1 : 0);
    }
    fillOldestMemos();
    CBOdrudaChange(CBOdruda->currentIndex());
    showSupplier();
}

// The supplier's text followed by a colon, the first of the two lines each listed sample takes in
// a memo.
QString TFStatVseob::supplierLine(const Sample& sample) const {
    return texts::supplier(data_.supplier(sample.supplier)) + QLatin1Char(':');
}

// Entries whose points equal the oldestWhite or oldestRed marker are the oldest wines. Each one
// adds a supplier line and a tab-indented sample line to its list. Both lists are kept in members
// because reports passes them on to the general report.
void TFStatVseob::fillOldestMemos() {
    oldestWhite_.clear();
    oldestRed_.clear();
    for (const BestEntry& entry : statistics_->bestWines()) {
        if (entry.points != oldestWhite && entry.points != oldestRed)
            continue;
        const Sample& sample = data_.sample(entry.sample);
        QStringList& lines = entry.points == oldestWhite ? oldestWhite_ : oldestRed_;
        lines << supplierLine(sample)
              << QLatin1Char('\t') + texts::sample(sample, data_.variety(sample.variety).name);
    }
    MemoNejB->setPlainText(oldestWhite_.join(QLatin1Char('\n')));
    MemoNejC->setPlainText(oldestRed_.join(QLatin1Char('\n')));
}

// Both memos are cleared first, so an index of -1, a missing statistics_ or a name not found
// leaves them empty.
void TFStatVseob::CBOdrudaChange(int index) {
    MemoNejMl->clear();
    MemoNejSt->clear();
    if (index < 0 || !statistics_)
        return;
    const QString name = CBOdruda->itemText(index);
    const auto variety = std::find_if(data_.varieties().cbegin(), data_.varieties().cend(),
                                      [&name](const Variety& v) { return v.name == name; });
    if (variety == data_.varieties().cend())
        return;
    double youngBest = 0;
    double olderBest = 0;
    // Only entries of this variety with positive points are listed. The last entry listed for each
    // age leaves its points as that age's best.
    for (const BestEntry& entry : statistics_->bestWines()) {
        if (entry.points <= 0 || entry.variety != variety->kod)
            continue;
        const Sample& sample = data_.sample(entry.sample);
        QPlainTextEdit* memo = entry.young ? MemoNejMl : MemoNejSt;
        memo->appendPlainText(supplierLine(sample));
        memo->appendPlainText(QLatin1Char('\t') + texts::sample(sample, name));
        (entry.young ? youngBest : olderBest) = entry.points;
    }
    // A sample of another variety of the same letter group scored higher.
    bool youngBeaten = false;
    bool olderBeaten = false;
    // Only strictly higher points count, so the variety's own entries never mark it as beaten.
    // When an age lists no sample, its best stays 0 and any positive score in the group counts.
    for (const BestEntry& entry : statistics_->bestWines()) {
        if (entry.letter != variety->letter)
            continue;
        if (entry.young)
            youngBeaten = youngBeaten || entry.points > youngBest;
        else
            olderBeaten = olderBeaten || entry.points > olderBest;
    }
    const QString beaten = QStringLiteral("Jiná odrůda je nejlepší ve skupině");
    if (youngBeaten)
        MemoNejMl->appendPlainText(beaten);
    if (olderBeaten)
        MemoNejSt->appendPlainText(beaten);
}

// Shows the supplier for the checked criterion: RBK1 the best five, RBK2 the best three, otherwise
// the supplier with the most samples.
void TFStatVseob::showSupplier() {
    if (!statistics_)
        return;
    const BestSupplier& best = RBK1->isChecked()   ? statistics_->bestFive()
                               : RBK2->isChecked() ? statistics_->bestThree()
                                                   : statistics_->mostSamples();
    LJmeno->setText(texts::supplier(data_.supplier(best.supplier)));
    if (RBK3->isChecked()) {
        // For the most samples, the value is shown as a whole number followed by "vzorků".
        LCislo->setText(QString::number(static_cast<int>(best.value)));
        LText->setText(QStringLiteral("vzorků"));
    } else {
        // For five or three, the value is divided by 5 or 3 and shown with three decimals; for
        // example, 92.5 with RBK1 gives 18.500.
        LCislo->setText(texts::fixed(best.value / (RBK1->isChecked() ? 5 : 3), 3));
        LText->clear();
    }
}

void TFStatVseob::RBK1Click() {
    showSupplier();
}
void TFStatVseob::RBK2Click() {
    showSupplier();
}
void TFStatVseob::RBK3Click() {
    showSupplier();
}

// The label texts are taken as shown, so the general report repeats exactly what the window
// displays.
StatisticsReports TFStatVseob::reports() const {
    return StatisticsReports(data_, *statistics_,
                             {LVystavovatelu->text(), LVin->text(), LOdrud->text(),
                              LVinNaVystavovatele->text(), oldestWhite_, oldestRed_});
}

// For the printer, the lines go into a page saved as pageName in textsDir. For a file, fileName is
// written with the given head and closed with shownName. Returns false at the first line that
// fails.
bool TFStatVseob::writeReport(const QString& title, const QString& pageName, const QString& fileName,
                              const QString& shownName, ReportFile::Head head, const QStringList& lines) {
    if (destination_->destination() == report::Destination::Printer) {
        ReportPage page(programLine_, title);
        for (const QString& line : lines)
            page.line(line);
        return page.save(arguments_.textsDir, pageName);
    }
    ReportFile file(arguments_.textsDir, fileName, programLine_, head);
    if (!file.open())
        return false;
    for (const QString& line : lines) {
        if (!file.line(line))
            return false;
    }
    return file.close(shownName);
}

// Builds the general report, then offers 5 and then 3. For each one the user accepts, every
// supplier with a collection of that size or more is appended, under its own progress sized by
// collectionCount.
void TFStatVseob::BObecneClick() {
    if (!statistics_)
        return;
    const report::Destination destination = destination_->destination();
    const StatisticsReports statistics = reports();
    QStringList lines = statistics.general(destination);
    for (int n : {5, 3}) {
        if (!messages::ask(QStringLiteral("Dotaz"),
                           QStringLiteral("Tisknout všechny dodavatele s kolekcí %1 a více vzorků?").arg(n)))
            continue;
        Progress progress(this);
        progress.begin(QStringLiteral("Tisk dodavetelů s kolekcí %1 a více vzorků ...").arg(n),
                       statistics.collectionCount(n));
        // The callback advances the progress once per supplier listed.
        lines += statistics.allCollections(destination, n, [&progress] { progress.step(); });
    }
    writeReport(QStringLiteral("Všeobecné informace :"), QStringLiteral("Vse-Obecne.htm"),
                QStringLiteral("Vse-Obecne.Sta"), QString(), ReportFile::Head::Plain, lines);
}

// 19 on the 20-point scale, 90 on any other scale.
int TFStatVseob::threshold() const {
    return arguments_.scale == 20 ? 19 : 90;
}

void TFStatVseob::BNad19Click() {
    if (!statistics_ || arguments_.scale == 5)
        return;
    // Named Vse-Od19 on the 20-point scale and Vse-Od90 otherwise, with .htm for a page or .Sta
    // for a file.
    const QString name = arguments_.scale == 20 ? QStringLiteral("Vse-Od19") : QStringLiteral("Vse-Od90");
    writeReport(StatisticsReports::thresholdTitle(threshold()), name + QStringLiteral(".htm"),
                name + QStringLiteral(".Sta"), QString(), ReportFile::Head::Tabbed,
                reports().threshold(destination_->destination(), threshold()));
}

void TFStatVseob::BNejVinaClick() {
    if (!statistics_)
        return;
    // Only this report passes a shown name, Vse-Odr.STA, to the file's close.
    writeReport(QStringLiteral("Nejlepší vína v odrůdě :"), QStringLiteral("Vse-Odr.htm"),
                QStringLiteral("Vse-Odr.Sta"), QStringLiteral("Vse-Odr.STA"), ReportFile::Head::Tabbed,
                reports().bestWines(destination_->destination()));
}

void TFStatVseob::Konec1Click() {
    close();
}

// Any way of closing the window, from the menu or the title bar, closes the tables first.
void TFStatVseob::closeEvent(QCloseEvent* event) {
    closeTables();
    QDialog::closeEvent(event);
}
