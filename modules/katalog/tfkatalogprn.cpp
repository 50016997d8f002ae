/*
 * The catalogue preparation dialog. openTables opens the four tables, fills the Katalog work table
 * from the other three, and loads the stored settings into the controls. Print builds
 * CatalogueOptions from the controls and hands them to cataloguecommand with a progress window.
 * Save writes CatalogSettings and loads them back. Linked scroll bars keep star ≤ double star and
 * bronze ≤ silver ≤ gold. A key filter keeps the minimum field readable as a decimal.
 */
#include "tfkatalogprn.h"

#include "catalogtable.h"
#include "cataloguecommand.h"
#include "decimaltext.h"
#include "fatal.h"
#include "filedialogs.h"
#include "focusscrollbar.h"
#include "messages.h"
#include "paths.h"
#include "stavprogress.h"
#include "windowfit.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Module name passed with a table number to every fatal error of openTables.
const QString unit = QStringLiteral("KATALOG");
const QString notice = QStringLiteral("Upozornění");

// The star bars run from 0 to 200. showStarLabel turns a position into a score: position / 10 on
// the 20-point scale, position * 0.5 on the 100-point scale.
constexpr int starTop = 200;
constexpr int percentTop = 100;

// Sets the object name, and the tooltip only when a hint is given. It returns the widget with its
// own type so that calls can be nested.
template <typename W> W* named(W* widget, const char* name, const QString& hint = QString()) {
    widget->setObjectName(QLatin1String(name));
    if (!hint.isEmpty())
        widget->setToolTip(hint);
    return widget;
}

QLabel* label(const char* name, const QString& caption) {
    return named(new QLabel(caption), name);
}

QScrollBar* bar(const char* name, int maximum, int position, const QString& hint) {
    auto* scroll = named(new FocusScrollBar(Qt::Horizontal), name, hint);
    scroll->setRange(0, maximum);
    // A page step of 1 makes a click in the trough move one unit, like the arrows.
    scroll->setPageStep(1);
    scroll->setValue(position);
    return scroll;
}

QLineEdit* edit(const char* name, const QString& text, int maxLength, const QString& hint) {
    auto* line = named(new QLineEdit, name, hint);
    // A maxLength of 0 leaves the field without a limit set here.
    if (maxLength > 0)
        line->setMaxLength(maxLength);
    line->setText(text);
    return line;
}

QString count(int samples) {
    return QStringLiteral("(%1 vzorků)").arg(samples);
}

} // namespace

// Only builds the widgets. The tables are opened by openTables, which the module entry calls
// before exec. Both directories are kept with a trailing separator.
TFKatalogPrn::TFKatalogPrn(const QString& exhibitionDir, const QString& textsDir, int wineYear, int scale,
                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      exhibitionDir_(paths::withSeparator(exhibitionDir)), textsDir_(paths::withSeparator(textsDir)),
      wineYear_(wineYear), scale_(scale) {
    setObjectName(QStringLiteral("FKatalogPrn"));
    setWindowTitle(QStringLiteral("Příprava katalogu"));
    buildControls();
}

void TFKatalogPrn::buildControls() {
    auto* menu = new QMenuBar;
    const std::pair<const char*, QString> items[] = {
        {"Konec", QStringLiteral("&Konec")},
        {"TiskKatalogu", QStringLiteral("&Tisk katalogu do souboru")},
        {"NastavAUloz", QStringLiteral("&Nastav a ulož nastavení")},
        {"PopisyOdrud", QStringLiteral("&Popisy odrůd")}};
    // Parallel to items. Entry i pairs the object name and caption with its slot, so a new command
    // needs an entry in both arrays and a larger loop bound.
    void (TFKatalogPrn::*handlers[])() = {&TFKatalogPrn::KonecClick, &TFKatalogPrn::TiskKataloguClick,
                                          &TFKatalogPrn::NastavAUlozClick, &TFKatalogPrn::PopisyOdrudClick};
    for (int i = 0; i < 4; ++i) {
        QAction* action = menu->addAction(items[i].second);
        action->setObjectName(QLatin1String(items[i].first));
        connect(action, &QAction::triggered, this, handlers[i]);
    }

    EBodyNad = edit("EBodyNad", QString(), 0,
                    QStringLiteral("Vybrat a zadat minimální bodové hodnocení uvedené v katalogu"));
    // Keystrokes in this field pass through eventFilter.
    EBodyNad->installEventFilter(this);
    ENedodan = edit("ENedodan", QStringLiteral("Nedodán"), 8,
                    QStringLiteral("Vybrat a zadat náhradní text uváděný v katalogu"));
    LDes = label("LDes", QStringLiteral("0"));
    // Decimals from 0 to 2, the range decimaltext::fixed takes.
    SBDes =
        bar("SBDes", 2, 0, QStringLiteral("Šipkami nastavit počet desetinných míst u bodového hodnocení"));
    CBTiskRok = named(new QCheckBox(QStringLiteral("Tisknout i aktuální ročník")), "CBTiskRok",
                      QStringLiteral("Stiskem nastavit tisk aktuálního ročníku"));
    CBPopisy = named(new QCheckBox(QStringLiteral("Tisknout popisy odrůd")), "CBPopisy",
                     QStringLiteral("Stiskem nastavit tisk popisů odrůd"));
    // Starts as the no-file text. checkDescriptionsFile compares against this text to tell "none
    // chosen" from "not found".
    LPopisy = label("LPopisy", CatalogSettings::noFile());
    LPopisy->setWordWrap(true);
    CBPrecislovat =
        named(new QCheckBox(QStringLiteral("Přečíslovat katalog (1 ... xxx)")), "CBPrecislovat",
              QStringLiteral("Stiskem nastavit přečíslování katalogu podle vybraného řazení od 1 do "
                             "počtu vzorků"));

    EBodyNad->setFixedWidth(56);
    ENedodan->setFixedWidth(80);
    SBDes->setFixedWidth(56);
    auto* top = new QGridLayout;
    top->addWidget(label("Label2", QStringLiteral("Uvádět pouze vzorky s hodnocením vyšším než")), 0, 0, 1,
                   2);
    top->addWidget(EBodyNad, 0, 2);
    top->addWidget(label("Label3", QStringLiteral("Náhradní text nebodovaných vzorků")), 1, 0, 1, 2);
    top->addWidget(ENedodan, 1, 2);
    top->addWidget(label("Label16", QStringLiteral("Desetinných místa bodového ohodnocení:")), 2, 0);
    top->addWidget(LDes, 2, 1, Qt::AlignRight);
    top->addWidget(SBDes, 2, 2);
    top->setColumnStretch(0, 1);

    PCStar = named(new QTabWidget, "PCStar");
    PCStar->setUsesScrollButtons(false);
    auto* none = named(new QWidget, "TSZadna");
    auto* noneLayout = new QVBoxLayout(none);
    noneLayout->addWidget(label("Label8", QStringLiteral("žádné značení podle obodování")));
    noneLayout->addStretch();
    PCStar->addTab(none, QStringLiteral("žádné značení"));
    // pointsPage and percentPage create the star and percent bars. The connections at the end of
    // buildControls need these calls to come first.
    PCStar->addTab(pointsPage(), QStringLiteral("značení podle bodů"));
    PCStar->addTab(percentPage(), QStringLiteral("podle procent"));

    const QString sortHint = QStringLiteral("Stiskem vybrat řazení katalogu");
    RB1 = named(new QRadioButton(QStringLiteral("speciální+písmeno+odrůda+číslo")), "RB1", sortHint);
    RB2 = named(new QRadioButton(QStringLiteral("obec+jméno+adresa+odrůda")), "RB2", sortHint);
    RB3 = named(new QRadioButton(QStringLiteral("obec+jméno+adresa+body")), "RB3", sortHint);
    RB4 = named(new QRadioButton(QStringLiteral("jméno+obec+adresa+body")), "RB4", sortHint);
    RB1->setChecked(true);
    connect(RB1, &QRadioButton::clicked, this, &TFKatalogPrn::RB1Click);
    connect(RB2, &QRadioButton::clicked, this, &TFKatalogPrn::RB2Click);
    connect(RB3, &QRadioButton::clicked, this, &TFKatalogPrn::RB3Click);
    connect(RB4, &QRadioButton::clicked, this, &TFKatalogPrn::RB4Click);
    // Only shown for order 3 by RB3Click. openTables hides it again after loading settings.
    CBJenStar = named(new QCheckBox(QStringLiteral("tisknout pouze označené")), "CBJenStar",
                      QStringLiteral("Označením tisknout jen nejlépe bodované vzorky"));
    auto* sorting = named(new QGroupBox(QStringLiteral(" Třídění výstupního souboru ")), "GroupBox1");
    auto* sortLayout = new QGridLayout(sorting);
    sortLayout->addWidget(RB1, 0, 0);
    sortLayout->addWidget(RB2, 1, 0);
    sortLayout->addWidget(RB3, 2, 0);
    sortLayout->addWidget(CBJenStar, 2, 1);
    sortLayout->addWidget(RB4, 3, 0);

    GBNastaveni = named(new QGroupBox(QStringLiteral(" Nastavení ")), "GBNastaveni");
    auto* settings = new QVBoxLayout(GBNastaveni);
    settings->setContentsMargins(6, 6, 6, 6);
    settings->setSpacing(4);
    settings->addLayout(top);
    settings->addWidget(CBTiskRok);
    settings->addWidget(CBPopisy);
    settings->addWidget(LPopisy);
    settings->addWidget(CBPrecislovat);
    settings->addWidget(label("Label7", QStringLiteral("Značení vybraných vzorků podle obodování :")));
    settings->addWidget(PCStar);
    settings->addWidget(sorting);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setMenuBar(menu);
    layout->addWidget(GBNastaveni);
    // Wider only where the font would hide a menu command.
    windowfit::fixOnShow(this,
                         QSize(std::max(395, menu->sizeHint().width()), 530 + menu->sizeHint().height()));

    // Connected after all bars are built and their initial values are set, so construction
    // triggers no slot.
    connect(SBDes, &QScrollBar::valueChanged, this, &TFKatalogPrn::SBDesChange);
    connect(SBStar, &QScrollBar::valueChanged, this, &TFKatalogPrn::SBStarChange);
    connect(SBDStar, &QScrollBar::valueChanged, this, &TFKatalogPrn::SBDStarChange);
    connect(SBB, &QScrollBar::valueChanged, this, &TFKatalogPrn::SBBChange);
    connect(SBS, &QScrollBar::valueChanged, this, &TFKatalogPrn::SBSChange);
    connect(SBZ, &QScrollBar::valueChanged, this, &TFKatalogPrn::SBZChange);
}

QWidget* TFKatalogPrn::pointsPage() {
    // Initial texts match positions 185 and 190 on the 20-point scale. loadSettings replaces them.
    LStar = label("LStar", QStringLiteral("18,5"));
    SBStar = bar("SBStar", starTop, 185,
                 QStringLiteral("Šipkami nastavit bodové hodnocení pro označení vzorku hvězdičkou"));
    LPStar = label("LPStar", count(0));
    LDStar = label("LDStar", QStringLiteral("19,0"));
    SBDStar = bar("SBDStar", starTop, 190,
                  QStringLiteral("Šipkami nastavit bodové hodnocení pro označení vzorku dvěmi hvězdičkami"));
    LPDStar = label("LPDStar", count(0));

    auto* page = named(new QWidget, "TSBody");
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->addWidget(label("Label5", QStringLiteral("Označit \" * \" vzorky od")), 0, 0);
    grid->addWidget(LStar, 0, 1);
    grid->addWidget(LPStar, 0, 2);
    grid->addWidget(SBStar, 1, 0, 1, 3);
    grid->addWidget(label("Label6", QStringLiteral("Označit \" ** \" vzorky od")), 2, 0);
    grid->addWidget(LDStar, 2, 1);
    grid->addWidget(LPDStar, 2, 2);
    grid->addWidget(SBDStar, 3, 0, 1, 3);
    grid->setRowStretch(4, 1);
    return page;
}

QWidget* TFKatalogPrn::percentPage() {
    const QString barHint = QStringLiteral("Šipkami vybrat procento označených vzorků");
    const QString markHint = QStringLiteral("Vybrat a zadat znak");
    LB = label("LB", QStringLiteral("100"));
    // Percent bars run from 0 to 100 and start at 100.
    SBB = bar("SBB", percentTop, percentTop, barHint);
    EZnakB = edit("EZnakB", QStringLiteral("*"), 3, markHint);
    LS = label("LS", QStringLiteral("100"));
    SBS = bar("SBS", percentTop, percentTop, barHint);
    EZnakS = edit("EZnakS", QStringLiteral("**"), 3, markHint);
    LZ = label("LZ", QStringLiteral("100"));
    SBZ = bar("SBZ", percentTop, percentTop, barHint);
    EZnakZ = edit("EZnakZ", QStringLiteral("***"), 3, markHint);
    RBCely = named(new QRadioButton(QStringLiteral("v celém katalogu")), "RBCely",
                   QStringLiteral("Stiskem nastavit procentuální značení pro celý katalog"));
    RBOdruda = named(new QRadioButton(QStringLiteral("v odrůdě")), "RBOdruda",
                     QStringLiteral("Stiskem nastavit procentuální značení pro každou odrůdu zvlášť"));
    RBCely->setChecked(true);

    auto* page = named(new QWidget, "TSProcenta");
    auto* grid = new QGridLayout(page);
    const std::tuple<const char*, QString, QLabel*, QScrollBar*, QLineEdit*> rows[] = {
        {"Label10", QStringLiteral("značka 1 (např. BRONZ) od"), LB, SBB, EZnakB},
        {"Label11", QStringLiteral("značka 2 (např. STŘÍBRO) od"), LS, SBS, EZnakS},
        {"Label12", QStringLiteral("značka 3 (např. ZLATO) od"), LZ, SBZ, EZnakZ}};
    int row = 0;
    // Each row holds caption, value label, % sign, bar and mark field. Afterwards row is 3, where
    // the scope radio buttons go.
    for (const auto& [name, caption, value, scroll, mark] : rows) {
        grid->addWidget(label(name, caption), row, 0);
        grid->addWidget(value, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("%")), row, 2);
        grid->addWidget(scroll, row, 3);
        grid->addWidget(mark, row, 4);
        ++row;
    }
    for (QLineEdit* mark : {EZnakB, EZnakS, EZnakZ})
        mark->setFixedWidth(36);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(4);
    grid->setColumnStretch(3, 1);
    auto* scope = new QHBoxLayout;
    scope->addWidget(RBCely);
    scope->addWidget(RBOdruda);
    grid->addLayout(scope, row, 0, 1, 5);
    return page;
}

bool TFKatalogPrn::openTables() {
    // Closes all four tables whatever failed, and returns false so the entry does not run the
    // dialog.
    const auto fail = [this] {
        DTVzorek.close();
        DTOsoba.close();
        DTVino.close();
        DTKatalog.close();
        return false;
    };
    // Each table has its own number (4 to 1) in the fatal error.
    if (!fatal::openTable(DTKatalog, exhibitionDir_, QStringLiteral("Katalog.db"), unit, 4))
        return fail();
    // A false answer from catalogtable::empty for Katalog stops the dialog with table error 4.
    if (!catalogtable::empty(DTKatalog)) {
        fatal::tableError(unit, 4);
        return fail();
    }
    // Stops at the first table that fails to open.
    if (!fatal::openTable(DTVino, exhibitionDir_, QStringLiteral("Vino.db"), unit, 3) ||
        !fatal::openTable(DTOsoba, exhibitionDir_, QStringLiteral("Osoba.db"), unit, 2) ||
        !fatal::openTable(DTVzorek, exhibitionDir_, QStringLiteral("Vzorek.db"), unit, 1))
        return fail();

    // An empty Vzorek gives a notice and leaves Vzorek closed and Katalog unfilled. The dialog
    // still opens.
    if (DTVzorek.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek"), {}, 0).toInt() == 0) {
        messages::notice(notice, QStringLiteral("Databáze vzorků je prázdná!"));
        DTVzorek.close();
    } else {
        StavProgress progress(this);
        if (!catalogtable::fill(DTKatalog, DTVzorek, DTVino, DTOsoba, progress)) {
            // The progress window is closed before the error message, so the modal gauge is not
            // left over it.
            progress.finish();
            fatal::tableError(unit, 4);
            return fail();
        }
    }
    loadSettings();
    // Hidden after loading because RB1 is still the checked order.
    CBJenStar->hide();
    return true;
}

void TFKatalogPrn::loadSettings() {
    const CatalogSettings s = CatalogSettings::read(paths::settingsFile(exhibitionDir_));
    // The minimum is stored in tenths, so 185 shows as "18,5".
    EBodyNad->setText(decimaltext::fixed(s.min / 10.0, 1));
    ENedodan->setText(s.specialText);
    SBDes->setValue(s.decimals);
    CBTiskRok->setChecked(s.printActualYear);
    LPopisy->setText(s.commentsFile);
    CBPopisy->setChecked(s.printVarietyText);
    // On loading, a descriptions file that is not found also clears the print check box.
    checkDescriptionsFile(true);

    // Setting star first may raise the double star, and setting double star may then lower star.
    // With stored 190 and 185, both end at 185.
    SBStar->setValue(s.star);
    SBDStar->setValue(s.doubleStar);
    // Only tab indices 0 to 2 exist.
    PCStar->setCurrentIndex(std::clamp(s.markStar, 0, 2));
    SBB->setValue(s.bronze);
    SBS->setValue(s.silver);
    SBZ->setValue(s.gold);
    // The labels follow the bars even where a position did not change.
    showStarLabel(LStar, SBStar->value());
    showStarLabel(LDStar, SBDStar->value());
    SBBChange();
    SBDesChange();
    // Comes after the star labels are set, because countStars reads the label texts, not the bars.
    countStars();

    EZnakB->setText(s.bronzeMark);
    EZnakS->setText(s.silverMark);
    EZnakZ->setText(s.goldMark);
    (s.allStars ? RBCely : RBOdruda)->setChecked(true);
}

void TFKatalogPrn::checkDescriptionsFile(bool clearCheck) {
    // Any existing file enables the print option. Otherwise the notice appears only for a chosen
    // name, and the label returns to the no-file text.
    if (QFileInfo(paths::resolvePath(LPopisy->text())).isFile()) {
        CBPopisy->setEnabled(true);
        return;
    }
    if (LPopisy->text() != CatalogSettings::noFile())
        messages::notice(notice, QStringLiteral("Soubor s popisy odrůd nebyl nalezen!"));
    if (clearCheck)
        CBPopisy->setChecked(false);
    CBPopisy->setEnabled(false);
    LPopisy->setText(CatalogSettings::noFile());
}

void TFKatalogPrn::showStarLabel(QLabel* label, int position) {
    // Any other scale leaves the label text as it is. Position 185 gives "18,5" on scale 20 and
    // "92,5" on scale 100.
    if (scale_ == 20)
        label->setText(decimaltext::fixed(position / 10.0, 1));
    else if (scale_ == 100)
        label->setText(decimaltext::fixed(position * 0.5, 1));
}

void TFKatalogPrn::countStars() {
    // Counts by the displayed scores, so an unreadable label or a closed Katalog leaves the counts
    // unchanged.
    const std::optional<double> star = decimaltext::read(LStar->text());
    const std::optional<double> doubleStar = decimaltext::read(LDStar->text());
    if (!star || !doubleStar || !DTKatalog.isOpen())
        return;
    const int doubleStars = catalogtable::countAtLeast(DTKatalog, *doubleStar);
    const int stars = catalogtable::countAtLeast(DTKatalog, *star);
    // A negative count leaves both labels as they were.
    if (doubleStars < 0 || stars < 0)
        return;
    LPDStar->setText(count(doubleStars));
    // Single stars are the band between the two thresholds. With 40 samples at or above 18,5 and
    // 12 at or above 19,0, the labels show 28 and 12.
    LPStar->setText(count(stars - doubleStars));
}

void TFKatalogPrn::SBStarChange() {
    showStarLabel(LStar, SBStar->value());
    // Pushing the double star up runs SBDStarChange. That handler then finds star not above double
    // star, so the chain stops after one round.
    if (SBDStar->value() < SBStar->value())
        SBDStar->setValue(SBStar->value());
    countStars();
}

void TFKatalogPrn::SBDStarChange() {
    showStarLabel(LDStar, SBDStar->value());
    if (SBStar->value() > SBDStar->value())
        SBStar->setValue(SBDStar->value());
    countStars();
}

void TFKatalogPrn::SBBChange() {
    LB->setText(QString::number(SBB->value()));
    // Raising silver runs SBSChange, which may raise gold in turn, so one move keeps all three
    // ordered.
    if (SBS->value() < SBB->value())
        SBS->setValue(SBB->value());
}

void TFKatalogPrn::SBSChange() {
    LS->setText(QString::number(SBS->value()));
    if (SBZ->value() < SBS->value())
        SBZ->setValue(SBS->value());
    // Silver sits in the middle and may push gold up or bronze down.
    if (SBB->value() > SBS->value())
        SBB->setValue(SBS->value());
}

void TFKatalogPrn::SBZChange() {
    LZ->setText(QString::number(SBZ->value()));
    if (SBS->value() > SBZ->value())
        SBS->setValue(SBZ->value());
}

void TFKatalogPrn::SBDesChange() {
    LDes->setText(QString::number(SBDes->value()));
}

void TFKatalogPrn::RB1Click() {
    CBJenStar->hide();
}

void TFKatalogPrn::RB2Click() {
    CBJenStar->hide();
}

void TFKatalogPrn::RB3Click() {
    CBJenStar->show();
}

void TFKatalogPrn::RB4Click() {
    CBJenStar->hide();
}

// Returns the catalogueorder numbers 1 to 4, with the first order as the fallback.
int TFKatalogPrn::order() const {
    if (RB2->isChecked())
        return 2;
    if (RB3->isChecked())
        return 3;
    if (RB4->isChecked())
        return 4;
    return 1;
}

// Shows the error itself. Callers only need to stop on an empty result.
std::optional<double> TFKatalogPrn::minimum() const {
    const std::optional<double> value = decimaltext::read(EBodyNad->text());
    if (!value)
        messages::error(QStringLiteral("Chyba"),
                        QStringLiteral("Minimální bodové hodnocení \"") + EBodyNad->text() +
                            QStringLiteral("\" není číslo! Zadejte například 40,5."));
    return value;
}

std::optional<CatalogueOptions> TFKatalogPrn::options() const {
    const std::optional<double> least = minimum();
    if (!least)
        return std::nullopt;
    CatalogueOptions o;
    o.order = order();
    // The marking is cast from the tab index, so the tab order has to match the values of Marking.
    o.marking = CatalogueOptions::Marking(PCStar->currentIndex());
    // An unreadable label gives a threshold of 0.
    o.star = decimaltext::read(LStar->text()).value_or(0);
    o.doubleStar = decimaltext::read(LDStar->text()).value_or(0);
    o.percents = {SBB->value(), SBS->value(), SBZ->value()};
    o.markTexts = {EZnakB->text(), EZnakS->text(), EZnakZ->text()};
    o.perLetter = RBOdruda->isChecked();
    o.minimum = *least;
    o.substitute = ENedodan->text();
    o.decimals = SBDes->value();
    o.printCurrentVintage = CBTiskRok->isChecked();
    const QString descriptions = paths::resolvePath(LPopisy->text());
    // The file is passed only while the box is checked and the resolved path is a file at print
    // time.
    if (CBPopisy->isChecked() && QFileInfo(descriptions).isFile())
        o.descriptionsFile = descriptions;
    // The check state is passed whatever order is chosen, also while the box is hidden.
    o.onlyMarked = CBJenStar->isChecked();
    o.wineYear = wineYear_;
    return o;
}

void TFKatalogPrn::KonecClick() {
    close();
}

void TFKatalogPrn::TiskKataloguClick() {
    const std::optional<CatalogueOptions> setup = options();
    if (!setup)
        return;
    StavProgress progress(this);
    // An empty path means no catalogue was written. Renumbering is offered only after a write,
    // using the same progress window.
    const QString written =
        cataloguecommand::writeCatalogue(DTKatalog, DTVzorek, *setup, textsDir_, progress);
    if (written.isEmpty())
        return;
    cataloguecommand::offerRenumbering(setup->order, CBPrecislovat->isChecked(), written, DTVzorek, progress);
}

void TFKatalogPrn::NastavAUlozClick() {
    const std::optional<double> least = minimum();
    if (!least)
        return;
    CatalogSettings s;
    // Stored in tenths, half to even: 18,25 gives 182, which reloads as "18,2".
    s.min = decimaltext::tenths(*least);
    s.decimals = SBDes->value();
    s.specialText = ENedodan->text();
    s.printActualYear = CBTiskRok->isChecked();
    s.printVarietyText = CBPopisy->isChecked();
    s.commentsFile = LPopisy->text();
    s.markStar = PCStar->currentIndex();
    s.star = SBStar->value();
    s.doubleStar = SBDStar->value();
    s.bronze = SBB->value();
    s.silver = SBS->value();
    s.gold = SBZ->value();
    s.bronzeMark = EZnakB->text();
    s.silverMark = EZnakS->text();
    s.goldMark = EZnakZ->text();
    s.allStars = RBCely->isChecked();
    const QString file = paths::settingsFile(exhibitionDir_);
    // On failure the message names the file, and the controls are not reloaded.
    if (!s.write(file)) {
        messages::error(QStringLiteral("Chyba"),
                        QStringLiteral("Nastavení nelze uložit do souboru ") + file + QLatin1Char('!'));
        return;
    }
    messages::notice(QStringLiteral("Informace"), QStringLiteral("Nastavení uloženo."));
    // Reloading makes the controls show the stored form, such as the minimum rounded to tenths.
    loadSettings();
}

void TFKatalogPrn::PopisyOdrudClick() {
    const QString chosen = filedialogs::openFile(this, QStringLiteral("Výběr souboru s popisem odrůd"),
                                                 exhibitionDir_, QStringLiteral("Popisy odrůd (*.po)"));
    // A cancelled dialog keeps the label. With false, a missing file disables the box but keeps
    // its check state.
    if (!chosen.isEmpty())
        LPopisy->setText(QFileInfo(chosen).absoluteFilePath());
    checkDescriptionsFile(false);
}

bool TFKatalogPrn::acceptsMinimumKey(const QString& typed) const {
    // The caller passes only printable text, so the first character exists. The key is tested as
    // if appended to the end of the text. "18" plus a comma gives "18," and is accepted, "18,5"
    // plus a comma is refused, and a sign is always refused.
    const QChar key = typed.at(0);
    if (!key.isDigit() && key != decimaltext::separator)
        return false;
    return decimaltext::read(EBodyNad->text() + key).has_value();
}

bool TFKatalogPrn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EBodyNad && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys that type no character (arrows, Delete, Home, Tab, Enter ...) and
        // Backspace pass, so that Tab leaves the field.
        if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete || key->text().isEmpty() ||
            !key->text().at(0).isPrint())
            return false;
        // Returning true swallows the key, so a refused character never reaches the field.
        return !acceptsMinimumKey(key->text());
    }
    // Events of other objects, and non-key events, take the default path.
    return QDialog::eventFilter(watched, event);
}
