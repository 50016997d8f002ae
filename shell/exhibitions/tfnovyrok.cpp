/*
 * A modal dialog that picks the exhibition year for this run. It can open a year of the current
 * list, create a new year, switch to another list directory, create a new list, or open the server
 * settings. The constructor builds two tab pages and fills them from the global app state: the
 * data root, whether its Data.info exists, and the years found on disk. Page switches made by the
 * code set changingPage_ so that PCSlozkyChange ignores them, and currentPage_ keeps the page to
 * return to when a user switch is refused. Opening or creating a year loads its settings and
 * accepts the dialog, and chooseExhibition reports that acceptance.
 */
#include "tfnovyrok.h"
#include "exhibitions.h"

#include "common/appstate.h"
#include "common/installationcheck.h"
#include "common/moduleentries.h"
#include "datainfo.h"
#include "exhibitionfiles.h"
#include "fatal.h"
#include "filedialogs.h"
#include "focusscrollbar.h"
#include "hints.h"
#include "infovac.h"
#include "messages.h"
#include "paths.h"
#include "serverlogin.h"
#include "tfnovavyst.h"
#include "widgethelpers.h"
#include "windowfit.h"

#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// This placeholder stays in LObec until readDescription runs. PCSlozkyChange and BServerClick
// compare LObec against it to tell whether a list is described, so LObec is the only label that
// test uses.
const QString unknown = QStringLiteral("neznámá");
const QString listStatus = QStringLiteral("Výběr seznamu výstav");
const QString yearStatus = QStringLiteral("Výběr výstavy");
// These tab indexes hold only because buildListPage adds its tab before buildFunctionsPage does.
constexpr int listPage = 0;
constexpr int functionsPage = 1;

// The style is wrapped in a QLabel selector so it applies to this label alone. An empty style
// leaves the stylesheet untouched.
QLabel* namedLabel(const QString& text, const char* name, QWidget* parent, const QString& style = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    if (!style.isEmpty())
        label->setStyleSheet(QStringLiteral("QLabel { %1 }").arg(style));
    return label;
}

// autoDefault is turned off so that Enter does not press whichever button has focus. BOtevri is
// later made the only default. A hint of 0 leaves the button without a hint.
QPushButton* namedButton(const QString& text, const char* name, QWidget* parent, int hint = 0) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    if (hint)
        hints::set(button, hint);
    return button;
}
} // namespace

TFNovyRok::TFNovyRok(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FNovyRok"));
    setWindowTitle(QStringLiteral("Výběr nebo založení nové výstavy"));
    windowfit::fixOnShow(this, QSize(509, 386));
    const AppState& state = appState();

    GBNazev = new QGroupBox(this);
    GBNazev->setObjectName(QStringLiteral("GBNazev"));
    LNazev =
        namedLabel(QStringLiteral("Kvasník™ v3"), "LNazev", GBNazev,
                   QStringLiteral("color: purple; font-style: italic; font-family: 'Times New Roman CE', "
                                  "'Times New Roman', serif; font-size: 27px;"));
    LFirma = namedLabel(QStringLiteral("Kordamex®"), "LFirma", GBNazev);
    auto* title = new QHBoxLayout(GBNazev);
    title->addWidget(LNazev);
    title->addStretch();
    title->addWidget(LFirma, 0, Qt::AlignBottom);

    PCSlozky = new QTabWidget(this);
    PCSlozky->setObjectName(QStringLiteral("PCSlozky"));
    // Both builders must run before the code below, which uses SBRok, LBRoky, BOtevri, LDataDir
    // and BNovy.
    buildListPage();
    buildFunctionsPage();

    Label1 = namedLabel(QStringLiteral("Sestavení :"), "Label1", this);
    // The build label shows the short version of the executable found in the program directory.
    LVerze = namedLabel(binaryFileVersionShort(state.programDir + InstallationCheck::executableName, false),
                        "LVerze", this);
    BVerze = namedButton(QStringLiteral("Verze"), "BVerze", this);
    connect(BVerze, &QPushButton::clicked, this, &TFNovyRok::BVerzeClick);
    PanelText = namedLabel(QString(), "PanelText", this);
    PanelText->setFrameShape(QFrame::StyledPanel);

    auto* build = new QHBoxLayout;
    build->addWidget(Label1);
    build->addWidget(LVerze);
    build->addStretch();
    build->addWidget(BVerze);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GBNazev);
    layout->addWidget(PCSlozky, 1);
    layout->addLayout(build);
    layout->addWidget(PanelText);

    connect(PCSlozky, &QTabWidget::currentChanged, this, &TFNovyRok::PCSlozkyChange);
    // Administrators start on the list page and everyone else on the functions page. showPage also
    // sets the matching status text.
    showPage(state.administrator ? listPage : functionsPage);

    // setRange clamps the scroll bar's value into the year range, and setValue then moves it to
    // the current year, again clamped. If the value did not actually change, valueChanged is not
    // emitted and SBRokChange never sets LRok, so it is set explicitly two lines below.
    SBRok->setRange(paths::firstExhibitionYear, paths::lastExhibitionYear);
    SBRok->setValue(QDate::currentDate().year());
    LRok->setText(QString::number(SBRok->value()));
    // Open stays disabled until a year is clicked, because LBRokyClick is what fills LJinyRok, the
    // text BOtevriClick turns into a year.
    BOtevri->setEnabled(false);
    LBRoky->clear();
    LDataDir->setText(state.dataRoot);

    // With a Data.info present, the functions tab is enabled and the list description is read.
    // Without one, the tab is disabled, and a non-administrator gets a notice and the program is
    // ended with code 1.
    if (QFileInfo::exists(paths::dataInfoFile(state.dataRoot))) {
        enableFunctions(true);
        readDescription();
    } else {
        enableFunctions(false);
        if (!state.administrator) {
            messages::notice(QStringLiteral("Informace"),
                             QStringLiteral("Datové soubory nebyly nalezeny. Program "
                                            "bude ukončen. Kontaktujte "
                                            "Administrátora."));
            fatal::endProgram(1);
            return;
        }
    }
    // Years are scanned in either case. Creating a new year stays an administrator action.
    scanYears();
    BNovy->setEnabled(state.administrator);
}

void TFNovyRok::buildListPage() {
    // The page is created without a parent; addTab reparents it into PCSlozky.
    TSVyberDatabazi = new QWidget;
    TSVyberDatabazi->setObjectName(QStringLiteral("TSVyberDatabazi"));
    auto* heading = namedLabel(QStringLiteral("Adresář databází:"), "Label2", TSVyberDatabazi);
    LDataDir =
        namedLabel(QString(), "LDataDir", TSVyberDatabazi, QStringLiteral("text-decoration: underline;"));
    const QString bold = QStringLiteral("font-weight: bold;");
    LObec = namedLabel(unknown, "LObec", TSVyberDatabazi, bold);
    LVystava = namedLabel(unknown, "LVystava", TSVyberDatabazi, bold);
    LPoradatel = namedLabel(QStringLiteral("neznámý"), "LPoradatel", TSVyberDatabazi, bold);

    auto* panel = new QFrame(TSVyberDatabazi);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* description = new QGridLayout(panel);
    description->addWidget(new QLabel(QStringLiteral("Obec:")), 0, 0);
    description->addWidget(LObec, 0, 1);
    description->addWidget(new QLabel(QStringLiteral("Výstava:")), 1, 0);
    description->addWidget(LVystava, 1, 1);
    description->addWidget(new QLabel(QStringLiteral("Pořadatel:")), 2, 0);
    description->addWidget(LPoradatel, 2, 1);
    description->setColumnStretch(1, 1);

    BZmenit = namedButton(QStringLiteral("Změnit"), "BZmenit", TSVyberDatabazi);
    BNova = namedButton(QStringLiteral("Nový"), "BNova", TSVyberDatabazi);
    BEnd = namedButton(QStringLiteral("Konec"), "BEnd", TSVyberDatabazi);
    BServer = namedButton(QStringLiteral("Server ..."), "BServer", TSVyberDatabazi);
    connect(BServer, &QPushButton::clicked, this, &TFNovyRok::BServerClick);
    connect(BZmenit, &QPushButton::clicked, this, &TFNovyRok::BZmenitClick);
    connect(BNova, &QPushButton::clicked, this, &TFNovyRok::BNovaClick);
    connect(BEnd, &QPushButton::clicked, this, &TFNovyRok::BKonecClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BZmenit);
    buttons->addWidget(BNova);
    buttons->addWidget(BServer);
    buttons->addStretch();
    buttons->addWidget(BEnd);
    auto* layout = new QVBoxLayout(TSVyberDatabazi);
    layout->addWidget(heading);
    layout->addWidget(LDataDir);
    layout->addWidget(panel);
    layout->addStretch();
    layout->addLayout(buttons);
    // As the first tab added, this page gets index 0, which is listPage.
    PCSlozky->addTab(TSVyberDatabazi, QStringLiteral("Výběr databází"));
}

void TFNovyRok::buildFunctionsPage() {
    TSFunkce = new QWidget;
    TSFunkce->setObjectName(QStringLiteral("TSFunkce"));
    LDBDir = namedLabel(QString(), "LDBDir", TSFunkce, QStringLiteral("color: green; font-weight: bold;"));

    auto* newGroup = new QGroupBox(QStringLiteral(" Nová výstava "), TSFunkce);
    LRok = namedLabel(QString(), "LRok", newGroup);
    // SBRok steps by 5 years per page, and valueChanged keeps LRok and the New button's caption in
    // step with it.
    SBRok = new FocusScrollBar(Qt::Horizontal, newGroup);
    SBRok->setObjectName(QStringLiteral("SBRok"));
    SBRok->setPageStep(5);
    hints::set(SBRok, 5);
    // The connection is made here, before the constructor sets range and value, so that the
    // initial setValue already updates the captions when it changes the value.
    connect(SBRok, &QScrollBar::valueChanged, this, &TFNovyRok::SBRokChange);
    auto* newLayout = new QVBoxLayout(newGroup);
    newLayout->addWidget(LRok, 0, Qt::AlignHCenter);
    newLayout->addWidget(SBRok);
    newLayout->addStretch();

    auto* otherGroup = new QGroupBox(QStringLiteral(" Jiné výstavy "), TSFunkce);
    LJinyRok =
        namedLabel(QString(), "LJinyRok", otherGroup, QStringLiteral("color: red; font-weight: bold;"));
    LBRoky = new QListWidget(otherGroup);
    LBRoky->setObjectName(QStringLiteral("LBRoky"));
    hints::set(LBRoky, 11);
    // A single click only selects a year for opening. A double click goes through the same handler
    // and then opens it.
    connect(LBRoky, &QListWidget::itemClicked, this, &TFNovyRok::LBRokyClick);
    connect(LBRoky, &QListWidget::itemDoubleClicked, this, &TFNovyRok::LBRokyDblClick);
    auto* otherLayout = new QVBoxLayout(otherGroup);
    otherLayout->addWidget(LJinyRok, 0, Qt::AlignHCenter);
    otherLayout->addWidget(LBRoky);

    BNovy = namedButton(QStringLiteral("&Nový"), "BNovy", TSFunkce, 107);
    BOtevri = namedButton(QStringLiteral("&Otevři"), "BOtevri", TSFunkce, 108);
    // Being the default button, Open answers Enter once a year is selected and the button is
    // enabled.
    BOtevri->setDefault(true);
    BKonec = namedButton(QStringLiteral("&Konec"), "BKonec", TSFunkce, 2);
    connect(BNovy, &QPushButton::clicked, this, &TFNovyRok::BNovyClick);
    connect(BOtevri, &QPushButton::clicked, this, &TFNovyRok::BOtevriClick);
    // BKonec here and BEnd on the list page both end the program through BKonecClick.
    connect(BKonec, &QPushButton::clicked, this, &TFNovyRok::BKonecClick);

    auto* groups = new QHBoxLayout;
    groups->addWidget(newGroup);
    groups->addWidget(otherGroup);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BNovy);
    buttons->addWidget(BOtevri);
    buttons->addStretch();
    buttons->addWidget(BKonec);
    auto* layout = new QVBoxLayout(TSFunkce);
    layout->addWidget(LDBDir);
    layout->addLayout(groups, 1);
    layout->addLayout(buttons);
    // As the second tab added, this page gets index 1, which is functionsPage.
    PCSlozky->addTab(TSFunkce, QStringLiteral("Funkce"));
}

// Escape and every other call to reject are swallowed. Code that must close the dialog calls
// QDialog::reject explicitly.
void TFNovyRok::reject() {}

// setCurrentIndex emits currentChanged synchronously. The flag makes PCSlozkyChange return at
// once, so there is no recursion and no check on this switch. currentPage_ is read back from the
// widget, so it matches the tab actually shown.
void TFNovyRok::showPage(int index) {
    changingPage_ = true;
    PCSlozky->setCurrentIndex(index);
    changingPage_ = false;
    currentPage_ = PCSlozky->currentIndex();
    showStatus(currentPage_ == listPage ? listStatus : yearStatus);
}

// Disabling the current page moves to the other one; that is no page change
// of the user's.
void TFNovyRok::enableFunctions(bool enabled) {
    changingPage_ = true;
    PCSlozky->setTabEnabled(functionsPage, enabled);
    changingPage_ = false;
    currentPage_ = PCSlozky->currentIndex();
}

// repaint rather than update paints the text immediately. The progress callbacks of makeExhibition
// and makeTemplateDirectory therefore show while the copying runs.
void TFNovyRok::showStatus(const QString& text) {
    PanelText->setText(text);
    PanelText->repaint();
}

// This handles only switches made by the user. An undescribed list sends the user back to the
// previous page with an error. A non-administrator choosing any tab but functionsPage is moved to
// it, so a click on tab 0 ends on tab 1. Otherwise showPage records the new page and its status.
void TFNovyRok::PCSlozkyChange(int index) {
    if (changingPage_)
        return;
    if (LObec->text() == unknown) {
        showPage(currentPage_);
        messages::error(messages::errorCaption(QStringLiteral("NEWROK"), 4),
                        QStringLiteral("Je třeba vybrat nebo vytvořit nového pořadatele výstavy."));
        return;
    }
    if (!appState().administrator && index != functionsPage) {
        showPage(functionsPage);
        messages::notice(QStringLiteral("Upozornění"),
                         QStringLiteral("Pro změnu výstavy musí být přihlášen Administrátor"));
        return;
    }
    showPage(index);
}

// For example, year 2025 gives LRok "2025" and the caption "&Nový rok 2025", where & marks the
// mnemonic letter.
void TFNovyRok::SBRokChange(int year) {
    LRok->setText(QString::number(year));
    BNovy->setText(QStringLiteral("&Nový rok ") + QString::number(year));
}

// Only a selected item counts. Its text becomes LJinyRok, so item "2024" makes the button read
// "&Otevři rok 2024" and enables it.
void TFNovyRok::LBRokyClick(QListWidgetItem* item) {
    if (!item || !item->isSelected())
        return;
    LJinyRok->setText(item->text());
    BOtevri->setText(QStringLiteral("&Otevři rok ") + item->text());
    BOtevri->setEnabled(true);
}

void TFNovyRok::LBRokyDblClick(QListWidgetItem* item) {
    if (!item || !item->isSelected())
        return;
    LBRokyClick(item);
    BOtevriClick();
}

// The year comes from LJinyRok through toInt, which yields 0 for text that is not a number. The
// directory is checked after selectYear has run.
void TFNovyRok::BOtevriClick() {
    AppState& state = appState();
    state.newExhibition = false;
    exhibitionfiles::selectYear(LJinyRok->text().toInt());
    if (QFileInfo(state.exhibitionDir).isDir()) {
        // A list on a server that cannot be reached leaves the choice open.
        if (!serverlogin::connectList(this, state.dataRoot))
            return;
        exhibitionfiles::loadSettings();
        accept();
        return;
    }
    // The year's directory is gone, so the years are rescanned from disk. Open is disabled because
    // the list was cleared and no year is selected.
    messages::error(messages::errorCaption(QStringLiteral("NEWROK"), 1),
                    QStringLiteral("Data nebyla nalezena! Budu aktualizovat databázi."));
    scanYears();
    BOtevri->setEnabled(false);
}

// The year is the scroll bar's value. A year whose settings file already exists is refused before
// any server connection or copying.
void TFNovyRok::BNovyClick() {
    AppState& state = appState();
    state.newExhibition = true;
    const int year = SBRok->value();
    exhibitionfiles::selectYear(year);
    if (QFileInfo(state.settingsFile).isFile()) {
        messages::error(messages::errorCaption(QStringLiteral("NEWROK"), 2),
                        QStringLiteral("Tato výstava již existuje!"));
        return;
    }
    if (!serverlogin::connectList(this, state.dataRoot))
        return;
    const exhibitionfiles::MadeExhibition made = exhibitionfiles::makeExhibition(
        year, [this](const QString& description) { showStatus(QStringLiteral("Kopíruji ") + description); });
    // ended closes the dialog through the base reject, bypassing the override.
    if (made.ended) {
        QDialog::reject();
        return;
    }
    // A directory failure gives the plain message. Otherwise the tables that failed are listed one
    // per line.
    if (made.directoryFailed) {
        messages::error(messages::errorCaption(QStringLiteral("NEWROK"), 3),
                        QStringLiteral("Při vytváření nové výstavy došlo k chybám!"));
    } else if (!made.failedTables.isEmpty()) {
        messages::error(messages::errorCaption(QStringLiteral("NEWROK"), 3),
                        QStringLiteral("Při vytváření nové výstavy došlo k chybám!\n") +
                            made.failedTables.join(QLatin1Char('\n')));
    }
    if (!made.keptTables.isEmpty()) {
        messages::notice(QStringLiteral("Upozornění"),
                         QStringLiteral("V adresáři výstavy již byly databáze, které zůstaly zachovány: ") +
                             made.keptTables.join(QStringLiteral(", ")));
    }
    // Whether or not errors were reported, the settings are loaded and the dialog accepts.
    exhibitionfiles::loadSettings();
    accept();
}

// The list's Data.info fills the three labels. The functions page shows "obec - nazev", so once
// this has run LObec no longer holds the placeholder unless the file itself says so.
void TFNovyRok::readDescription() {
    const DataInfo info = DataInfo::read(appState().dataRoot);
    LObec->setText(info.obec);
    LVystava->setText(info.nazev);
    LPoradatel->setText(info.spolek);
    LDBDir->setText(info.obec + QStringLiteral(" - ") + info.nazev);
}

void TFNovyRok::showDataRoot() {
    LDataDir->setText(appState().dataRoot);
    const bool described = QFileInfo::exists(paths::dataInfoFile(appState().dataRoot));
    enableFunctions(described);
    if (described)
        readDescription();
}

void TFNovyRok::scanYears() {
    AppState& state = appState();
    // The scanned years are also kept in the app state, not only in the list box.
    state.exhibitionYears = exhibitionfiles::scanYears(state.dataRoot);
    // Emptied first, so that a year no longer there is not left in the list.
    LBRoky->clear();
    widgets::fillListBox(LBRoky, state.exhibitionYears, 4);
}

// The picked Data.info file's directory, with a trailing separator, becomes the data root. When
// the file dialog is cancelled, the picked path is empty and the root is kept. The labels and
// years are still refreshed either way.
void TFNovyRok::BZmenitClick() {
    AppState& state = appState();
    const QString picked =
        filedialogs::openFile(this, QStringLiteral("Otevřít"), state.dataRoot,
                              QStringLiteral("Datový adresář (Data.info)"), QStringLiteral("Data.info"));
    if (!picked.isEmpty())
        state.dataRoot = paths::withSeparator(QFileInfo(picked).absolutePath());
    showDataRoot();
    scanYears();
}

// An accepted TFNovaVyst has already made its directory the data root, so the refresh below shows
// the new list.
void TFNovyRok::BNovaClick() {
    TFNovaVyst dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    LBRoky->clear();
    showDataRoot();
    scanYears();
    BNovy->setEnabled(appState().administrator);

    // The template copy runs after the refresh and reports each item through the status line.
    // Ended closes the dialog through the base reject.
    const exhibitionfiles::TemplateResult result = exhibitionfiles::makeTemplateDirectory(
        [this](const QString& description) { showStatus(QStringLiteral("Kopíruji ") + description); });
    if (result == exhibitionfiles::TemplateResult::Ended) {
        QDialog::reject();
        return;
    }
    if (result == exhibitionfiles::TemplateResult::DirectoryFailed) {
        messages::error(messages::errorCaption(QStringLiteral("NEWROK"), 32),
                        QStringLiteral("Při vytváření nového seznamu výstav došlo k chybám!"));
    }
    showStatus(listStatus);
}

// Only a described list can name its server.
void TFNovyRok::BServerClick() {
    if (LObec->text() == unknown) {
        messages::error(messages::errorCaption(QStringLiteral("NEWROK"), 4),
                        QStringLiteral("Je třeba vybrat nebo vytvořit nového pořadatele výstavy."));
        return;
    }
    openServerSettings(this);
}

// The base reject is called because the override would do nothing.
void TFNovyRok::BKonecClick() {
    fatal::endProgram(0);
    QDialog::reject();
}

void TFNovyRok::BVerzeClick() {
    // The UTF-8 buffer is a temporary that lives only until the end of this call.
    moduleEntries().verzovac(this, appState().programDir.toUtf8().constData(), 1);
}

// The result is true only when BOtevriClick or BNovyClick has accepted the dialog.
bool chooseExhibition() {
    TFNovyRok selection;
    return selection.exec() == QDialog::Accepted;
}
