/*
 * Runs the main window: a menu bar over a logo. Each menu item triggers a slot that opens another
 * dialog or calls a module entry with paths and settings taken from the shared application state.
 * The items get object names as they are built. applyAdministrator and applyState later find the
 * items by those names to enable or disable them, so buildMenu must run before either of them. The
 * window keeps a fixed size only in its normal state. Closing goes through done, which shows the
 * farewell window and writes the window and machine settings once.
 */
#include "tfmain.h"

#include "backup/backup.h"
#include "common/appstate.h"
#include "common/installationcheck.h"
#include "common/logopicture.h"
#include "common/moduleentries.h"
#include "common/numberformat.h"
#include "dialogkeys.h"
#include "distribution/distribution.h"
#include "exhibitions/exhibitions.h"
#include "exhibitionsettings.h"
#include "inifile.h"
#include "labels/labels.h"
#include "machinesettings.h"
#include "maintenance/maintenance.h"
#include "mainwindow.h"
#include "menuavailability.h"
#include "messages.h"
#include "printing.h"
#include "registration/registration.h"
#include "start/session.h"
#include "statistics/statistics.h"
#include "tfnastav.h"
#include "windowfit.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QVBoxLayout>

namespace {
// The program title and the maker, passed as text to several module entries.
const QString title = QStringLiteral("Kvasník™ v3");
const QString maker = QStringLiteral("Kordamex®");
// The size the window is fixed to in its normal state.
const QSize drawnSize(600, 500);

// The returned QByteArray is a temporary, so its constData stays valid only until the end of the
// full expression; every caller below uses it inside the module call itself.
QByteArray u8(const QString& text) {
    return text.toUtf8();
}
} // namespace

TFMain::TFMain(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FMain"));
    const AppState& state = appState();
    // The window title shows the wine year plus one.
    setWindowTitle(QStringLiteral("Kvasník™ v3 - Výstava : ") +
                   QString::number(state.exhibition.wineYear + 1));
    // It closes only by its menu or the title bar.
    dialogkeys::closeOnlyThroughButtons(this);
    // A single border: minimisable and maximisable, but not resizable by hand.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    // The menu is built before anything looks up its actions by name.
    MMenu = new QMenuBar(this);
    MMenu->setObjectName(QStringLiteral("MMenu"));
    buildMenu();
    ImageLogo = new LogoPicture(this);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setToolTip(QStringLiteral("Pokračuj výběrem z MENU"));
    // The label is a child of the logo, sits in its top-left corner, and is shown only to the
    // administrator.
    LDemo = new QLabel(QStringLiteral("Administrátor"), ImageLogo);
    LDemo->setObjectName(QStringLiteral("LDemo"));
    LDemo->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    LDemo->move(8, 8);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(MMenu);
    layout->addWidget(ImageLogo);
    windowfit::fix(this, drawnSize);

    // The maximised state is read with "Yes" as the default, so a missing entry opens the window
    // maximised; done writes the entry back.
    const IniFile settings(state.settingsFile);
    if (settings.readString(kvasnikini::programStates, kvasnikini::maximizeWindow, QStringLiteral("Yes")) ==
        QLatin1String("Yes"))
        setWindowState(windowState() | Qt::WindowMaximized);

    // When the pointer is null, the delete does nothing.
    delete appState().splashWindow.data();

    // These lookups dereference the action they find, so every name they use needs an action from
    // buildMenu. The statistics menu itself is then enabled outright, while some of its items
    // still follow the state.
    applyAdministrator();
    findChild<QAction*>(QStringLiteral("Statistika"))->setEnabled(true);
    applyState();
}

void TFMain::changeEvent(QEvent* event) {
    // The base handler runs first, then the size limits follow the new window state.
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        fitToState();
}

// A fixed size would keep the window from being maximised, so the size is only
// fixed in the normal state.
void TFMain::fitToState() {
    // A maximised or full-screen window gets its limits cleared. A minimised window is left as it
    // is, and the fixed size comes back only on return to the normal state.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (!(windowState() & Qt::WindowMinimized)) {
        windowfit::fix(this, drawnSize);
    }
}

QMenu* TFMain::addMenu(QMenu* parent, const QString& caption, const QString& name) {
    // A null parent puts the menu straight on the menu bar. The name goes on the menu's action,
    // which is what the name lookups find.
    QMenu* menu = parent ? parent->addMenu(caption) : MMenu->addMenu(caption);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* TFMain::addItem(QMenu* menu, const QString& caption, const QString& name, void (TFMain::*handler)(),
                         const QKeySequence& shortcut) {
    // The default empty key sequence leaves an item without a shortcut.
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // The handler is a member slot of this window, so each item calls straight into one of the
    // slots below.
    connect(action, &QAction::triggered, this, handler);
    return action;
}

// The object names given here are the keys in menuavailability. A name listed there without a
// matching action here would leave findChild returning null where its result is dereferenced.
void TFMain::buildMenu() {
    QMenu* file = addMenu(nullptr, QStringLiteral("&Soubor"), QStringLiteral("Soubor"));
    addItem(file, QStringLiteral("&Nastavení programu ..."), QStringLiteral("NastaveniProgramu"),
            &TFMain::NastaveniProgramuClick);
    addItem(file, QStringLiteral("&Aktualizace globálních databází ..."), QStringLiteral("Aktualizace"),
            &TFMain::AktualizaceClick);
    QMenu* backup = addMenu(file, QStringLiteral("&Zálohování"), QStringLiteral("Zalohovani"));
    addItem(backup, QStringLiteral("&Zálohování dat"), QStringLiteral("ZlohovaniDat"),
            &TFMain::ZlohovaniDatClick);
    addItem(backup, QStringLiteral("&Obnovení ze zálohy"), QStringLiteral("ObnoveniDat"),
            &TFMain::ObnoveniDatClick);
    addItem(file, QStringLiteral("&Databázový server ..."), QStringLiteral("DatabazovyServer"),
            &TFMain::DatabazovyServerClick);
    file->addSeparator();
    addItem(file, QStringLiteral("Nastavení &tiskárny ..."), QStringLiteral("NastaveniTiskarny"),
            &TFMain::NastaveniTiskarnyClick);
    file->addSeparator();
    addItem(file, QStringLiteral("N&ové přihlášení"), QStringLiteral("NovePrihlaseni"),
            &TFMain::NovePrihlaseniClick, QKeySequence(Qt::CTRL | Qt::Key_F11));
    file->addSeparator();
    addItem(file, QStringLiteral("U&konči program"), QStringLiteral("Konec"), &TFMain::KonecClick,
            QKeySequence(Qt::CTRL | Qt::Key_X));

    QMenu* scoring = addMenu(nullptr, QStringLiteral("&Bodování vín"), QStringLiteral("BodovaniVin"));
    addItem(scoring, QStringLiteral("Registrace &vzorků ..."), QStringLiteral("RegistraceVzorku"),
            &TFMain::RegistraceVzorkuClick, QKeySequence(Qt::CTRL | Qt::Key_V));
    addItem(scoring, QStringLiteral("Š&títky vzorků ..."), QStringLiteral("StitkyVzorku"),
            &TFMain::StitkyVzorkuClick);
    addItem(scoring, QStringLiteral("Př&ihlášky vzorků ..."), QStringLiteral("PrihlaskyVzorku"),
            &TFMain::PrihlaskyVzorkuClick, QKeySequence(Qt::CTRL | Qt::Key_I));
    scoring->addSeparator();
    addItem(scoring, QStringLiteral("&Příprava vzorků k bodování ..."), QStringLiteral("PripravaBodovani"),
            &TFMain::PripravaBodovaniClick, QKeySequence(Qt::CTRL | Qt::Key_P));
    addItem(scoring, QStringLiteral("V&ýstupy pro bodování ..."), QStringLiteral("VystupyProBodovani"),
            &TFMain::VystupyProBodovaniClick, QKeySequence(Qt::CTRL | Qt::Key_Y));
    scoring->addSeparator();
    addItem(scoring, QStringLiteral("&Obodování vzorků ..."), QStringLiteral("ObodovaniVzorku"),
            &TFMain::ObodovaniVzorkuClick, QKeySequence(Qt::CTRL | Qt::Key_O));

    QMenu* exhibition = addMenu(nullptr, QStringLiteral("&Výstava vín"), QStringLiteral("VystavaVin"));
    addItem(exhibition, QStringLiteral("&Katalog ..."), QStringLiteral("Katalog"), &TFMain::KatalogClick,
            QKeySequence(Qt::Key_F5));
    addItem(exhibition, QStringLiteral("&Výsledky soutěže ..."), QStringLiteral("Vysledky"),
            &TFMain::VysledkyClick);
    exhibition->addSeparator();
    addItem(exhibition, QStringLiteral("&Popisy odrůd"), QStringLiteral("PopisyOdrud"),
            &TFMain::PopisyOdrudClick);

    QMenu* data = addMenu(nullptr, QStringLiteral("&Databáze"), QStringLiteral("Databaze"));
    addItem(data, QStringLiteral("&Smaž vzorek ..."), QStringLiteral("SmazVzorek"), &TFMain::SmazVzorekClick,
            QKeySequence(Qt::CTRL | Qt::Key_Delete));
    data->addSeparator();
    QMenu* edit = addMenu(data, QStringLiteral("&Uprav databázi"), QStringLiteral("UpravDatabazi"));
    addItem(edit, QStringLiteral("&Dodavatelů vína"), QStringLiteral("UpravDataDodavatelu"),
            &TFMain::UpravDataDodavateluClick);
    addItem(edit, QStringLiteral("Odrůd &vín"), QStringLiteral("UpravDataOdrud"),
            &TFMain::UpravDataOdrudClick);
    addItem(edit, QStringLiteral("&Typů vín a poznámek"), QStringLiteral("UpravDataTypu"),
            &TFMain::UpravDataTypuClick);
    data->addSeparator();
    addItem(data, QStringLiteral("&Tisk databáze dodavatelů vín ..."), QStringLiteral("TiskDatabazeOsob"),
            &TFMain::TiskDatabazeOsobClick);
    addItem(data, QStringLiteral("&Zrušení neaktivnich osob ..."), QStringLiteral("ZruseniOsob"),
            &TFMain::ZruseniOsobClick);
    data->addSeparator();
    // This submenu's action is itself on the administrator list, so the whole submenu is disabled
    // for other users.
    QMenu* admin =
        addMenu(data, QStringLiteral("Služby &administrátora"), QStringLiteral("SluzbyAdministratora"));
    addItem(admin, QStringLiteral("&Exkluzivní přístup do databáze Vzorků"),
            QStringLiteral("ExPristupDataVzorku"), &TFMain::ExPristupDataVzorkuClick,
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
    addItem(admin, QStringLiteral("Exkluzivní přístup do databáze dodavatelů"),
            QStringLiteral("ExPristupDataOsob"), &TFMain::ExPristupDataOsobClick);
    addItem(admin, QStringLiteral("Exkluzivní přístup do databáze odrůd vín"),
            QStringLiteral("ExPristupDataVin"), &TFMain::ExPristupDataVinClick);
    addItem(admin, QStringLiteral("Exkluzivní přístup do databáze typů vín"),
            QStringLiteral("ExPristupDataTypu"), &TFMain::ExPristupDataTypuClick);
    addItem(admin, QStringLiteral("Exkluzivní přístup do databáze poznámek"),
            QStringLiteral("ExPristupDataPozn"), &TFMain::ExPristupDataPoznClick);

    QMenu* statistics = addMenu(nullptr, QStringLiteral("S&tatistika"), QStringLiteral("Statistika"));
    addItem(statistics, QStringLiteral("&Všeobecné ..."), QStringLiteral("StatVseobecne"),
            &TFMain::StatVseobecneClick);
    addItem(statistics, QStringLiteral("&Vína ..."), QStringLiteral("StatVina"), &TFMain::StatVinaClick);
    addItem(statistics, QStringLiteral("&Dodavatelé ..."), QStringLiteral("StatOsob"),
            &TFMain::StatOsobClick);
    addItem(statistics, QStringLiteral("&Obce ..."), QStringLiteral("StatObce"), &TFMain::StatObceClick);

    QMenu* help = addMenu(nullptr, QStringLiteral("&Nápověda"), QStringLiteral("Napoveda"));
    addItem(help, QStringLiteral("&O programu ..."), QStringLiteral("OProgramu"), &TFMain::OProgramuClick);
    help->addSeparator();
    addItem(help, QStringLiteral("&Verze komponent ..."), QStringLiteral("Verzekomponent"),
            &TFMain::VerzekomponentClick);
}

// Items on the administrator list are enabled only for the administrator, and the red label is
// shown only then.
void TFMain::applyAdministrator() {
    const bool administrator = appState().administrator;
    for (const QString& name : menuavailability::administratorItems())
        findChild<QAction*>(name)->setEnabled(administrator);
    LDemo->setVisible(administrator);
}

// Each state item is enabled according to the table for the current state; items not on the list
// keep whatever state they had.
void TFMain::applyState() {
    const int state = appState().exhibition.state;
    for (const QString& name : menuavailability::stateItems())
        findChild<QAction*>(name)->setEnabled(menuavailability::availableInState(name, state));
}

void TFMain::done(int result) {
    // The flag makes a second close, such as the menu followed by the title bar, do nothing, so
    // the farewell and the writes happen once.
    if (closing_)
        return;
    closing_ = true;
    showFarewell(this);

    const AppState& state = appState();
    IniFile settings(state.settingsFile);
    // A minimised window is stored as "Yes" as well, so the next start opens it maximised.
    settings.writeString(kvasnikini::programStates, kvasnikini::maximizeWindow,
                         isMaximized() || isMinimized() ? QStringLiteral("Yes") : QStringLiteral("No"));
    machinesettings::setValue(machinesettings::dataDir, state.dataRoot);
    machinesettings::setBoolValue(machinesettings::bigInfo, state.bigInfo);
    numberformat::restoreSystemSeparator();
    // The base done runs last, after the settings are written.
    QDialog::done(result);
}

void TFMain::NastaveniProgramuClick() {
    openSettings(this);
    // The settings dialog can change the exhibition state, so item availability is refreshed
    // afterwards.
    applyState();
}

void TFMain::AktualizaceClick() {
    const AppState& state = appState();
    // Both directories go to the module as UTF-8 C strings.
    moduleEntries().aktovac(this, u8(state.exhibitionDir).constData(), u8(state.dataRoot).constData());
}

void TFMain::ZlohovaniDatClick() {
    openBackup(this);
}

void TFMain::ObnoveniDatClick() {
    openRestore(this);
    // Restoring data can bring back another exhibition state, so availability is refreshed.
    applyState();
}

void TFMain::DatabazovyServerClick() {
    openServerSettings(this);
}

// The dialog works on the run's current printer itself, so the printer and
// the page set-up chosen stay for every print; the choice is remembered for
// the next start.
void TFMain::NastaveniTiskarnyClick() {
    QPrinter* printer = printing::currentPrinter();
    if (!printer) {
        messages::notice(QStringLiteral("Upozornění"), QStringLiteral("Není nainstalována žádná tiskárna."));
        return;
    }
    QPrintDialog PrinterSetupDialog1(printer, this);
    PrinterSetupDialog1.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    // Only a printer that printing::isServerQueue accepts is remembered; a cancelled dialog or any
    // other printer leaves the stored choice as it was.
    if (PrinterSetupDialog1.exec() != QDialog::Accepted || !printing::isServerQueue(*printer))
        return;
    printing::setPreferredPrinter(printer->printerName());
    machinesettings::setValue(machinesettings::printer, printer->printerName());
}

void TFMain::NovePrihlaseniClick() {
    // The flag is set before the new login. The administrator items are refreshed afterwards
    // because the new login may have other rights.
    appState().relogin = true;
    loginAgain(this);
    applyAdministrator();
}

void TFMain::KonecClick() {
    // close ends in done, which stores the settings.
    close();
}

void TFMain::RegistraceVzorkuClick() {
    openSampleRegistration(this);
}

void TFMain::StitkyVzorkuClick() {
    openSampleLabels(this);
}

void TFMain::PrihlaskyVzorkuClick() {
    openPreregistrations(this);
}

void TFMain::PripravaBodovaniClick() {
    openCrateDistribution(this);
}

void TFMain::VystupyProBodovaniClick() {
    const AppState& state = appState();
    moduleEntries().listovac(this, u8(title).constData(), u8(maker).constData(),
                             u8(state.exhibitionDir).constData(), u8(state.textsDir).constData(),
                             state.exhibition.wineYear);
}

void TFMain::ObodovaniVzorkuClick() {
    const AppState& state = appState();
    // Unlike the outputs entry, the scoring entry also receives the exhibition's point scale.
    moduleEntries().obodovani(this, u8(title).constData(), u8(maker).constData(),
                              u8(state.exhibitionDir).constData(), u8(state.textsDir).constData(),
                              state.exhibition.wineYear, state.exhibition.scale);
}

void TFMain::KatalogClick() {
    const AppState& state = appState();
    // The catalogue and the results receive the same directories, wine year and scale.
    moduleEntries().katalog(this, u8(state.exhibitionDir).constData(), u8(state.textsDir).constData(),
                            state.exhibition.wineYear, state.exhibition.scale);
}

void TFMain::VysledkyClick() {
    const AppState& state = appState();
    moduleEntries().vysledky(this, u8(state.exhibitionDir).constData(), u8(state.textsDir).constData(),
                             state.exhibition.wineYear, state.exhibition.scale);
}

void TFMain::PopisyOdrudClick() {
    moduleEntries().popisnik(this, u8(appState().programDir).constData());
}

void TFMain::SmazVzorekClick() {
    openDeleteLastSample(this);
}

void TFMain::UpravDataDodavateluClick() {
    moduleEntries().dodavar(this, u8(appState().exhibitionDir).constData());
}

void TFMain::UpravDataOdrudClick() {
    const AppState& state = appState();
    moduleEntries().odrudar(this, u8(state.exhibitionDir).constData(), u8(state.textsDir).constData(),
                            u8(title).constData(), u8(maker).constData());
}

void TFMain::UpravDataTypuClick() {
    openWineTypesAndNotes(this);
}

void TFMain::TiskDatabazeOsobClick() {
    const AppState& state = appState();
    moduleEntries().tiskovac(this, u8(title).constData(), u8(maker).constData(),
                             u8(state.exhibitionDir).constData(), u8(state.textsDir).constData());
}

void TFMain::ZruseniOsobClick() {
    openInactiveSuppliers(this);
}

// Opens the module on one table file of the exhibition directory, with a window of the given width
// and height.
void TFMain::exclusiveAccess(const QString& tableFile, int width, int height) {
    moduleEntries().zamkovac(this, u8(appState().exhibitionDir).constData(), u8(tableFile).constData(), "",
                             width, height, 1);
}

void TFMain::ExPristupDataVzorkuClick() {
    // Each table has its own window size; the sample and supplier tables get the largest.
    exclusiveAccess(QStringLiteral("Vzorek.db"), 600, 600);
}

void TFMain::ExPristupDataOsobClick() {
    exclusiveAccess(QStringLiteral("Osoba.db"), 600, 600);
}

void TFMain::ExPristupDataVinClick() {
    exclusiveAccess(QStringLiteral("Vino.db"), 500, 600);
}

void TFMain::ExPristupDataTypuClick() {
    exclusiveAccess(QStringLiteral("Typy.db"), 165, 170);
}

void TFMain::ExPristupDataPoznClick() {
    exclusiveAccess(QStringLiteral("Poznamka.db"), 165, 600);
}

void TFMain::StatVseobecneClick() {
    const AppState& state = appState();
    moduleEntries().statovac(this, u8(title).constData(), u8(maker).constData(),
                             u8(state.exhibitionDir).constData(), u8(state.textsDir).constData(),
                             u8(QStringLiteral("BČSŠ")).constData(), state.exhibition.wineYear,
                             state.exhibition.scale);
}

void TFMain::StatVinaClick() {
    openWineStatistics(this);
}

void TFMain::StatOsobClick() {
    openSupplierStatistics(this);
}

void TFMain::StatObceClick() {
    openMunicipalityStatistics(this);
}

void TFMain::OProgramuClick() {
    // The executable's path is built by joining the program directory and the installation's
    // executable name.
    const QString executable = appState().programDir + InstallationCheck::executableName;
    moduleEntries().infovac(this, u8(maker).constData(),
                            u8(QStringLiteral("Vývojový tým Kvasník")).constData(), u8(title).constData(),
                            "21.2.2009", "https://kvasnik.example.org", "podpora@kvasnik.example.org",
                            u8(executable).constData(), 1);
}

void TFMain::VerzekomponentClick() {
    moduleEntries().verzovac(this, u8(appState().programDir).constData(), 1);
}

// Both windows are local and modal, so each function returns only after its dialog has closed.
void openSettings(QWidget* parent) {
    TFNastav settings(parent);
    settings.exec();
}

void runMainWindow() {
    TFMain main;
    // The main window has no parent, so it opens as a top-level window.
    main.exec();
}
