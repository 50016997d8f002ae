/*
 * Runs the modal settings dialog with five tabs: general values, password change, exhibition
 * state, display and judging. loadValues fills the widgets from the application state and the
 * settings file, both at construction and on reset. done calls storeValues once, which writes the
 * values back to the application state and to the settings section of the file, and saves the
 * judging tab's values to the same file. The scale buttons pass each change on to the judging tab,
 * and the state and judging tabs are enabled only for the administrator.
 */
#include "tfnastav.h"

#include "common/appstate.h"
#include "common/loginrules.h"
#include "exhibitionsettings.h"
#include "focusscrollbar.h"
#include "hints.h"
#include "inifile.h"
#include "judgingtab.h"
#include "messages.h"
#include "taborder.h"
#include "windowfit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// These are tab indices in the order the constructor adds the tabs, so changing that order means
// changing them too.
constexpr int stateTab = 2;
constexpr int judgingTab = 4;

template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Password fields accept at most eight characters and hide what is typed.
QLineEdit* passwordField(const char* name, QWidget* parent) {
    auto* field = named(new QLineEdit(parent), name);
    field->setEchoMode(QLineEdit::Password);
    field->setMaxLength(8);
    field->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 35; }"));
    return field;
}

} // namespace

TFNastav::TFNastav(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FNastav"));
    setWindowTitle(QStringLiteral("Nastavení parametrů programu Kvasník™ v3"));
    // The window gets its fixed size when it is shown.
    windowfit::fixOnShow(this, QSize(492, 566));

    // The judging tab is kept in judging_ because the scale buttons and loadValues both reach it
    // through that member.
    PCNastav = named(new QTabWidget(this), "PCNastav");
    PCNastav->addTab(buildGeneralTab(), QStringLiteral("Obecné"));
    PCNastav->addTab(buildPasswordTab(), QStringLiteral("Heslo"));
    PCNastav->addTab(buildStateTab(), QStringLiteral("Stav výstavy"));
    PCNastav->addTab(buildViewTab(), QStringLiteral("Zobrazení"));
    judging_ = new JudgingTab;
    PCNastav->addTab(judging_, QStringLiteral("Bodování"));

    BOK = named(new QPushButton(QStringLiteral("&OK"), this), "BOK");
    // Only OK is a default button, so Enter in a field accepts the dialog rather than pressing
    // Zruš or reset.
    BOK->setDefault(true);
    hints::set(BOK, 9);
    BZrus = named(new QPushButton(QStringLiteral("&Zruš"), this), "BZrus");
    BZrus->setAutoDefault(false);
    hints::set(BZrus, 8);
    BReset = named(new QPushButton(QStringLiteral("&Vrať původní"), this), "BReset");
    BReset->setAutoDefault(false);
    hints::set(BReset, 10);
    connect(BOK, &QPushButton::clicked, this, &TFNastav::BOKClick);
    connect(BZrus, &QPushButton::clicked, this, &TFNastav::BZrusClick);
    connect(BReset, &QPushButton::clicked, this, &TFNastav::BResetClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BOK);
    buttons->addWidget(BZrus);
    buttons->addStretch();
    buttons->addWidget(BReset);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PCNastav);
    layout->addLayout(buttons);
    // The scroll bars are made before the groups that place them.
    taborder::followLayout(this);
    // Values are loaded last, because checking a scale button fires a handler that reads judging_,
    // which is assigned only above.
    loadValues();
}

// Each bar writes its value to the given label as it moves. The connection uses the label as its
// context, so it ends when the label is destroyed.
QScrollBar* TFNastav::scrollBar(const char* name, int minimum, int maximum, int largeStep, QLabel* label) {
    auto* bar = named(new FocusScrollBar(Qt::Horizontal, this), name);
    bar->setRange(minimum, maximum);
    bar->setPageStep(largeStep);
    hints::set(bar, 5);
    connect(bar, &QScrollBar::valueChanged, label, [label](int value) { label->setNum(value); });
    return bar;
}

QWidget* TFNastav::buildGeneralTab() {
    auto* tab = named(new QWidget, "TSObecne");

    auto* general = new QGroupBox(QStringLiteral(" Obecné "), tab);
    LRok = named(new QLabel(general), "LRok");
    // The year runs from 1950 to 2099, and samples per crate from 1 to 40.
    SBRok = scrollBar("SBRok", 1950, 2099, 5, LRok);
    LLahvi = named(new QLabel(general), "LLahvi");
    SBLahvi = scrollBar("SBLahvi", 1, 40, 1, LLahvi);
    auto* generalLayout = new QGridLayout(general);
    generalLayout->addWidget(new QLabel(QStringLiteral("Ročník poslední sklizně")), 0, 0);
    generalLayout->addWidget(LRok, 0, 1);
    generalLayout->addWidget(SBRok, 0, 2);
    generalLayout->addWidget(new QLabel(QStringLiteral("Počet vzorků na přepravku")), 1, 0);
    generalLayout->addWidget(LLahvi, 1, 1);
    generalLayout->addWidget(SBLahvi, 1, 2);
    generalLayout->setColumnStretch(2, 1);

    auto* scale = new QGroupBox(QStringLiteral(" Bodovací systém "), tab);
    RB20 = named(new QRadioButton(QStringLiteral("20-ti bodová stupnice"), scale), "RB20");
    RB100 = named(new QRadioButton(QStringLiteral("100 bodová stupnice"), scale), "RB100");
    RB5 = named(new QRadioButton(QStringLiteral("5-ti bodová stupnice (trestná)"), scale), "RB5");
    auto* scaleLayout = new QVBoxLayout(scale);
    for (QRadioButton* button : {RB20, RB100, RB5}) {
        hints::set(button, 145);
        scaleLayout->addWidget(button);
        // Each toggle passes the currently selected scale to the judging tab, which moves
        // distances still at the old scale's default to the new one's.
        connect(button, &QRadioButton::toggled, this, [this] { judging_->setScale(selectedScale()); });
    }

    auto* autoSave = new QGroupBox(QStringLiteral(" Automatické ukládání "), tab);
    LVzorku = named(new QLabel(autoSave), "LVzorku");
    SBVzorku = scrollBar("SBVzorku", 10, 1000, 10, LVzorku);
    LVzorkuMin = named(new QLabel(autoSave), "LVzorkuMin");
    SBVzorkuMin = scrollBar("SBVzorkuMin", 5, 60, 5, LVzorkuMin);
    auto* autoSaveLayout = new QGridLayout(autoSave);
    autoSaveLayout->addWidget(new QLabel(QStringLiteral("Ukládat automaticky po zaregistrování")), 0, 0);
    autoSaveLayout->addWidget(LVzorku, 0, 1);
    autoSaveLayout->addWidget(new QLabel(QStringLiteral("vzorků")), 0, 2);
    autoSaveLayout->addWidget(SBVzorku, 1, 0, 1, 3);
    autoSaveLayout->addWidget(new QLabel(QStringLiteral("nebo")), 2, 0);
    autoSaveLayout->addWidget(LVzorkuMin, 2, 1);
    autoSaveLayout->addWidget(new QLabel(QStringLiteral("minutách")), 2, 2);
    autoSaveLayout->addWidget(SBVzorkuMin, 3, 0, 1, 3);

    GBNatural = named(new QGroupBox(tab), "GBNatural");
    CBNatural = named(new QCheckBox(QStringLiteral("Oddělovat speciální vína (přírodní, ...)"), GBNatural),
                      "CBNatural");
    LPrirodni = named(new QLabel(GBNatural), "LPrirodni");
    SBPrirodni = scrollBar("SBPrirodni", 1, 5000, 10, LPrirodni);
    ENatural = named(new QLineEdit(GBNatural), "ENatural");
    // The special mark is a single character, and ENaturalChange keeps it upper case.
    ENatural->setMaxLength(1);
    connect(ENatural, &QLineEdit::textEdited, this, &TFNastav::ENaturalChange);
    ESpec = named(new QLineEdit(GBNatural), "ESpec");
    auto* naturalLayout = new QGridLayout(GBNatural);
    naturalLayout->addWidget(CBNatural, 0, 0, 1, 3);
    naturalLayout->addWidget(new QLabel(QStringLiteral("Maximální počet \"nespeciálních\" vzorků")), 1, 0);
    naturalLayout->addWidget(LPrirodni, 1, 1);
    naturalLayout->addWidget(SBPrirodni, 1, 2);
    naturalLayout->addWidget(new QLabel(QStringLiteral("Označení speciálních vzorků")), 2, 0);
    naturalLayout->addWidget(ENatural, 2, 1, 1, 2);
    naturalLayout->addWidget(new QLabel(QStringLiteral("Název speciálních vzorků")), 3, 0);
    naturalLayout->addWidget(ESpec, 3, 1, 1, 2);
    naturalLayout->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(general);
    layout->addWidget(scale);
    layout->addWidget(autoSave);
    layout->addWidget(GBNatural);
    layout->addStretch();
    return tab;
}

QWidget* TFNastav::buildPasswordTab() {
    auto* tab = named(new QWidget, "TSHeslo");
    EU = passwordField("EU", tab);
    EU1 = passwordField("EU1", tab);
    EU2 = passwordField("EU2", tab);
    BHeslo = named(new QPushButton(QStringLiteral("Změň heslo"), tab), "BHeslo");
    BHeslo->setAutoDefault(false);
    hints::set(BHeslo, 106);
    connect(BHeslo, &QPushButton::clicked, this, &TFNastav::BHesloClick);
    LKdo = named(new QLabel(tab), "LKdo");

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Jste přihlášen jako :"), LKdo);
    form->addRow(QStringLiteral("Původní heslo"), EU);
    form->addRow(QStringLiteral("Nové heslo"), EU1);
    form->addRow(QStringLiteral("znovu"), EU2);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(form);
    layout->addWidget(BHeslo, 0, Qt::AlignLeft);
    layout->addStretch();
    return tab;
}

QWidget* TFNastav::buildStateTab() {
    auto* tab = named(new QWidget, "TSStav");
    auto* group = new QGroupBox(QStringLiteral(" Stav výstavy "), tab);
    RBPrijem = named(new QRadioButton(QStringLiteral("&Příjem vzorků"), group), "RBPrijem");
    RBPreBodovani =
        named(new QRadioButton(QStringLiteral("Zpracování dat před b&odováním"), group), "RBPreBodovani");
    RBBodovani = named(new QRadioButton(QStringLiteral("&Bodování vzorků"), group), "RBBodovani");
    RBPostBodovani = named(new QRadioButton(QStringLiteral("Zpracování dat po bo&dování vzorků"), group),
                           "RBPostBodovani");
    RBUzavreno = named(new QRadioButton(QStringLiteral("&Ukončená výstava"), group), "RBUzavreno");
    RBUzavreno->setStyleSheet(QStringLiteral("QRadioButton:enabled { color: red; }"));
    auto* groupLayout = new QVBoxLayout(group);
    for (QRadioButton* button : {RBPrijem, RBPreBodovani, RBBodovani, RBPostBodovani, RBUzavreno})
        groupLayout->addWidget(button);
    BNastavStav = named(new QPushButton(QStringLiteral("Změň stav výstavy"), tab), "BNastavStav");
    BNastavStav->setAutoDefault(false);
    connect(BNastavStav, &QPushButton::clicked, this, &TFNastav::BNastavStavClick);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(group);
    layout->addWidget(BNastavStav, 0, Qt::AlignLeft);
    layout->addStretch();
    return tab;
}

QWidget* TFNastav::buildViewTab() {
    auto* tab = named(new QWidget, "TSZobrazeni");
    auto* group = new QGroupBox(QStringLiteral(" Zobrazení informace o vkládaném vzorku vína "), tab);
    RBNormInfo = named(new QRadioButton(QStringLiteral("Standardní zobrazení"), group), "RBNormInfo");
    RBBigInfo = named(new QRadioButton(QStringLiteral("Velké zobrazení"), group), "RBBigInfo");
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(RBNormInfo);
    groupLayout->addWidget(RBBigInfo);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(group);
    layout->addStretch();
    return tab;
}

// Called from the constructor and from BResetClick. It overwrites every widget, so a reset drops
// every edit not already applied to the application state.
void TFNastav::loadValues() {
    const AppState& state = appState();
    const ExhibitionSettings& settings = state.exhibition;
    // A value outside a scroll bar's range becomes the nearest end; the label
    // shows what will be stored.
    const auto place = [](QScrollBar* bar, QLabel* label, int value) {
        bar->setValue(value);
        label->setNum(bar->value());
    };
    place(SBRok, LRok, settings.wineYear);

    const bool administrator = state.administrator;
    LKdo->setText(administrator ? QStringLiteral("Administrátor") : QStringLiteral("Uživatel"));
    // Only the administrator gets the state and judging tabs, the state button and the
    // special-wines group.
    PCNastav->setTabEnabled(stateTab, administrator);
    PCNastav->setTabEnabled(judgingTab, administrator);
    BNastavStav->setVisible(administrator);
    GBNatural->setVisible(administrator);

    // The password fields start empty each time, on a reset as well.
    EU->clear();
    EU1->clear();
    EU2->clear();

    CBNatural->setChecked(settings.specialsApart);
    place(SBPrirodni, LPrirodni, settings.firstSpecial);
    ESpec->setText(settings.specialName);
    ENatural->setText(QString(settings.specialMark));
    place(SBLahvi, LLahvi, settings.bottlesPerCrate);

    (settings.scale == 100 ? RB100 : settings.scale == 5 ? RB5 : RB20)->setChecked(true);
    // The judging tab is loaded after the scale button is checked, so the stored settings for that
    // scale replace whatever the toggle handler did.
    judging_->load(judging::Settings::read(state.settingsFile), settings.scale);

    const bool fresh = state.newExhibition;
    // The scale can be chosen only for a new exhibition, and the five-point scale never. For an
    // existing exhibition the year, crate and special-count bars are hidden, while their labels
    // still show the values.
    RB20->setEnabled(fresh);
    RB100->setEnabled(fresh);
    RB5->setEnabled(false);
    SBRok->setVisible(fresh);
    SBLahvi->setVisible(fresh);
    SBPrirodni->setVisible(fresh);

    SBVzorku->setValue(settings.autoSaveSamples);
    SBVzorkuMin->setValue(settings.autoSaveMinutes);
    LVzorku->setNum(settings.autoSaveSamples);
    LVzorkuMin->setNum(settings.autoSaveMinutes);

    const QList<QRadioButton*> states{RBPrijem, RBPreBodovani, RBBodovani, RBPostBodovani, RBUzavreno};
    // A state outside the list falls back to the first button; state 7, for example, checks Příjem
    // vzorků.
    states.value(settings.state, RBPrijem)->setChecked(true);
    (state.bigInfo ? RBBigInfo : RBNormInfo)->setChecked(true);
    // The dialog opens on the first tab, also after a reset.
    PCNastav->setCurrentIndex(0);
}

int TFNastav::selectedScale() const {
    // When no scale button is checked, the scale is 20.
    return RB5->isChecked() ? 5 : RB100->isChecked() ? 100 : 20;
}

void TFNastav::storeValues() {
    AppState& state = appState();
    ExhibitionSettings& settings = state.exhibition;
    // Every widget is read, hidden ones included, so a hidden bar stores the value loadValues
    // placed in it.
    settings.wineYear = SBRok->value();
    settings.bottlesPerCrate = SBLahvi->value();
    settings.autoSaveSamples = SBVzorku->value();
    settings.autoSaveMinutes = SBVzorkuMin->value();
    settings.firstSpecial = SBPrirodni->value();
    settings.specialsApart = CBNatural->isChecked();
    settings.specialName = ESpec->text();
    // The application state gets the mark converted by kvasnikini::specialMarkOf, while the file
    // gets the field's text as typed.
    settings.specialMark = kvasnikini::specialMarkOf(ENatural->text());
    state.bigInfo = RBBigInfo->isChecked();

    namespace ini = kvasnikini;
    IniFile file(state.settingsFile);
    // The state written is the one in the application state, which only BNastavStavClick changes;
    // a state button that is selected but not applied is not stored.
    const QList<std::pair<QString, QString>> values{
        {ini::wineYear, QString::number(settings.wineYear)},
        {ini::bottles, QString::number(settings.bottlesPerCrate)},
        {ini::state, QString::number(exhibitionstate::toFile(settings.state))},
        {ini::firstSpecial, QString::number(settings.firstSpecial)},
        {ini::naturalWine, settings.specialsApart ? QStringLiteral("true") : QStringLiteral("false")},
        {ini::whatSpec, ESpec->text()},
        {ini::specSgn, ENatural->text()},
        {ini::autoSave, QString::number(settings.autoSaveSamples)},
        {ini::autoSaveMin, QString::number(settings.autoSaveMinutes)},
        {ini::system, QString::number(selectedScale())}};
    // Each pair is written under its key in the settings section.
    for (const auto& [key, value] : values)
        file.writeString(ini::settings, key, value);
    // The scale reaches the application state only after it has been written to the file.
    settings.scale = selectedScale();
    // The judging settings go to the same file, and values leaves out distances still at the
    // scale's default.
    judging_->values().write(state.settingsFile);
}

void TFNastav::done(int result) {
    if (closing_)
        return;
    closing_ = true;
    // accept and reject both end here, so storing follows either of them, and the flag keeps it to
    // a single time.
    storeValues();
    QDialog::done(result);
}

void TFNastav::BOKClick() {
    AppState& state = appState();
    // A new exhibition must confirm the chosen scale; declining keeps the dialog open so the scale
    // can still be changed.
    if (state.newExhibition) {
        const QString question = RB5->isChecked() ? QStringLiteral("Opravdu použít 5-ti bodový systém?")
                                 : RB100->isChecked() ? QStringLiteral("Opravdu použít 100 bodový systém?")
                                                      : QStringLiteral("Opravdu použít 20-ti bodový systém?");
        if (!messages::ask(QStringLiteral("Dotaz"), question))
            return;
    }
    // With the flag cleared, the scale buttons are disabled the next time the dialog opens.
    state.newExhibition = false;
    accept();
}

void TFNastav::BZrusClick() {
    reject();
}

void TFNastav::BResetClick() {
    // Reloads from the application state and the settings file; a state already applied by
    // BNastavStavClick stays applied.
    loadValues();
}

void TFNastav::BNastavStavClick() {
    const QList<QRadioButton*> states{RBPrijem, RBPreBodovani, RBBodovani, RBPostBodovani, RBUzavreno};
    // The index of the checked button becomes the state at once, without waiting for OK; with no
    // button checked the state stays as it was.
    for (int i = 0; i < states.size(); ++i) {
        if (states.at(i)->isChecked())
            appState().exhibition.state = i;
    }
}

void TFNastav::ENaturalChange(const QString& text) {
    // textEdited fires only for edits made by the user, so the setText here does not call this
    // slot again.
    const QString upper = text.toUpper();
    if (upper != text)
        ENatural->setText(upper);
}

void TFNastav::BHesloClick() {
    // Each failure clears only the fields concerned: the current password when it is wrong, the
    // two new ones when they differ. A storage failure keeps all three.
    const loginrules::Change change =
        loginrules::changePassword(appState().administrator, EU->text(), EU1->text(), EU2->text());
    switch (change) {
    case loginrules::Change::WrongCurrent:
        messages::error(QStringLiteral("Chyba NASTAV-2"), QStringLiteral("Nesprávné původní heslo!"));
        EU->clear();
        break;
    case loginrules::Change::Mismatch:
        messages::error(QStringLiteral("Chyba NASTAV-1"), QStringLiteral("Hesla nesouhlasí!"));
        EU1->clear();
        EU2->clear();
        break;
    case loginrules::Change::NotStored:
        messages::error(QStringLiteral("Chyba"), QStringLiteral("Heslo se nepodařilo uložit!"));
        break;
    case loginrules::Change::Changed:
        messages::notice(QStringLiteral("Upozornění"), QStringLiteral("Heslo změněno"));
        break;
    }
}
