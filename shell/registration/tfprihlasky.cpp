/*
 * Reads a CSV file of pre-registered bottles, checks every row against the exhibition's varieties,
 * its settings and the rows already pending, and shows the counts and the refused rows before
 * anything is written. Vino.db is opened once in the constructor and stays open for the dialog's
 * life, because every check reads its varieties and the undelivered printout uses the names taken
 * from it. BNacistClick reads the file and hands it to showCheck, which replaces check_ with the
 * checker's result. BZapsatClick appends only check_.newRows to the pending table and then empties
 * check_. The pending table is opened afresh by each method that needs it rather than kept as a
 * member.
 */
#include "tfprihlasky.h"
#include "registration.h"

#include "common/appstate.h"
#include "common/shelllisting.h"
#include "destinationswitch.h"
#include "fatal.h"
#include "filedialogs.h"
#include "gridfit.h"
#include "messages.h"
#include "modalwindow.h"
#include "paths.h"
#include "pendingtable.h"
#include "printergroup.h"
#include "tfsloupce.h"
#include "undelivered.h"
#include "windowfit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Identifies this window in every fatal::openTable call, beside the number that tells its two
// tables apart: 1 for Vino.db and 2 for the pending table.
const QString unit = QStringLiteral("PRIHLASKY");

// Any encoding other than UTF-8 is named Windows-1250, and any separator other than a comma is
// named semicolon; a UTF-8 file split by ';' gives "UTF-8, oddělovač středník".
QString describe(const csv::Table& table) {
    return QStringLiteral("%1, oddělovač %2")
        .arg(table.encoding == csv::Encoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1250"),
             table.separator == QLatin1Char(',') ? QStringLiteral("čárka") : QStringLiteral("středník"));
}

} // namespace

TFPrihlasky::TFPrihlasky(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FPrihlasky"));
    setWindowTitle(QStringLiteral("Přihlášky vzorků"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The widgets are built before any table is opened, so every widget pointer is set even when
    // the constructor returns early below.
    build();
    // On failure opened_ stays false and openPreregistrations never shows the window.
    if (!fatal::openTable(varieties_, appState().exhibitionDir, QStringLiteral("Vino.db"), unit, 1))
        return;
    // Names are read once here and reused by every printout; a variety added to Vino.db while this
    // window is open does not appear in them.
    varietyNames_ = preregistration::varietyNames(varieties_);
    opened_ = true;
    // The count of bottles not brought is shown at once, before any file is read.
    showUndelivered();
    // A missing printer only warns; the window still opens and the destination switch starts on
    // file output.
    if (!printer_->refresh())
        messages::error(QStringLiteral("Upozornění"),
                        QStringLiteral("Je třeba nainstalovat alespoň jednu tiskárnu!"));
    windowfit::open(this, QSize(640, 480));
    // Focus starts on reading a file, the first step in this window.
    BNacist->setFocus(Qt::OtherFocusReason);
}

void TFPrihlasky::build() {
    auto* menu = new QMenuBar(this);
    QAction* konec = menu->addAction(QStringLiteral("&Konec"));
    konec->setObjectName(QStringLiteral("Konec"));
    connect(konec, &QAction::triggered, this, &QDialog::close);

    auto* reading = new QGroupBox(QStringLiteral(" Načtení přihlášek ze souboru CSV "));
    BNacist = new QPushButton(QStringLiteral("&Načíst soubor ..."));
    BNacist->setObjectName(QStringLiteral("BNacist"));
    LSoubor = new QLabel;
    LSoubor->setObjectName(QStringLiteral("LSoubor"));
    LSoubor->setWordWrap(true);
    LVysledek = new QLabel;
    LVysledek->setObjectName(QStringLiteral("LVysledek"));
    // Four columns, matching the four texts showCheck puts in each refused row: row number,
    // supplier, variety and reason.
    SGOdmitnute = new QTableWidget(0, 4);
    SGOdmitnute->setObjectName(QStringLiteral("SGOdmitnute"));
    SGOdmitnute->setHorizontalHeaderLabels({QStringLiteral("Řádek"), QStringLiteral("Dodavatel"),
                                            QStringLiteral("Odrůda"), QStringLiteral("Důvod")});
    SGOdmitnute->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGOdmitnute->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGOdmitnute->verticalHeader()->hide();
    SGOdmitnute->horizontalHeader()->setStretchLastSection(true);
    // Fitted here for the empty grid and again in showCheck once it holds rows.
    gridfit::fitColumns(SGOdmitnute, gridfit::Width::Scroll);
    gridfit::showRows(SGOdmitnute, 5);
    BZapsat = new QPushButton(QStringLiteral("&Zapsat přijaté přihlášky"));
    BZapsat->setObjectName(QStringLiteral("BZapsat"));
    // Enabled only by a check that found new rows, and disabled again after they are written.
    BZapsat->setEnabled(false);
    auto* readingLayout = new QVBoxLayout(reading);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(BNacist);
    fileRow->addWidget(LSoubor, 1);
    readingLayout->addLayout(fileRow);
    readingLayout->addWidget(LVysledek);
    readingLayout->addWidget(new QLabel(QStringLiteral("Odmítnuté řádky (nebudou zapsány) :")));
    readingLayout->addWidget(SGOdmitnute, 1);
    readingLayout->addWidget(BZapsat, 0, Qt::AlignRight);

    auto* undelivered = new QGroupBox(QStringLiteral(" Nedodáno "));
    LNedodano = new QLabel;
    LNedodano->setObjectName(QStringLiteral("LNedodano"));
    auto* destinationGroup = new QGroupBox;
    // Reports go to a file unless the user switches to the printer.
    destination_ = new DestinationSwitch(destinationGroup, report::Destination::File);
    auto* destinationLayout = new QHBoxLayout(destinationGroup);
    destinationLayout->addWidget(destination_->soubor());
    destinationLayout->addWidget(destination_->tiskarna());
    printer_ = new PrinterGroup(this);
    BTisk = new QPushButton(QStringLiteral("&Tisk nedodaných"));
    BTisk->setObjectName(QStringLiteral("BTisk"));
    auto* undeliveredLayout = new QHBoxLayout(undelivered);
    auto* countColumn = new QVBoxLayout;
    countColumn->addWidget(LNedodano);
    countColumn->addWidget(destinationGroup);
    countColumn->addWidget(BTisk);
    undeliveredLayout->addLayout(countColumn, 1);
    undeliveredLayout->addWidget(printer_);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    // Stretch factor 1 gives any extra height to the reading group and its grid of refused rows.
    layout->addWidget(reading, 1);
    layout->addWidget(undelivered);

    connect(BNacist, &QPushButton::clicked, this, &TFPrihlasky::BNacistClick);
    connect(BZapsat, &QPushButton::clicked, this, &TFPrihlasky::BZapsatClick);
    connect(BTisk, &QPushButton::clicked, this, &TFPrihlasky::BTiskClick);
}

// Returns an empty list both when the pending table does not exist yet and when it fails to open,
// so callers cannot tell those cases apart.
QList<preregistration::PendingRow> TFPrihlasky::notBrought() const {
    const QString dir = appState().exhibitionDir;
    // A missing pending table is no error here; BZapsatClick creates it when rows are first
    // written.
    if (!TableFile::exists(dir, preregistration::pendingFile()))
        return {};
    TableFile pending;
    if (!fatal::openTable(pending, dir, preregistration::pendingFile(), unit, 2))
        return {};
    return preregistration::notBrought(pending);
}

void TFPrihlasky::showUndelivered() {
    LNedodano->setText(preregistration::undeliveredCount(notBrought()));
}

// A cancelled dialog, an unreadable file or a file with no rows under its header returns early and
// leaves the previous check_, grid and button as they were.
void TFPrihlasky::BNacistClick() {
    const QString path =
        filedialogs::openFile(this, QStringLiteral("Načíst přihlášky"), QDir::homePath(),
                              QStringLiteral("Přihlášky CSV (*.csv *.txt);;Všechny soubory (*)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        messages::error(QStringLiteral("Chyba"),
                        QStringLiteral("Soubor %1 nelze přečíst! %2").arg(path, file.errorString()));
        return;
    }
    // The whole file is read into memory; csv::read works out the encoding and separator, which
    // describe later shows.
    const csv::Table table = csv::read(file.readAll());
    if (table.rows.isEmpty()) {
        messages::error(
            QStringLiteral("Chyba"),
            QStringLiteral("Soubor %1 neobsahuje pod řádkem se záhlavím žádné přihlášky.").arg(path));
        return;
    }
    showCheck(path, table);
}

// check_ is replaced only after the checker runs, so a cancelled column dialog or a pending table
// that fails to open keeps the earlier check and its Zapsat button.
void TFPrihlasky::showCheck(const QString& path, const csv::Table& table) {
    preregistration::Mapping mapping = preregistration::guessMapping(table.header);
    // The column dialog appears only when the guessed mapping needs confirming; otherwise the
    // guess is used as it is.
    if (preregistration::needsConfirming(table.header, mapping)) {
        TFSloupce window(this, table.header, mapping);
        // Cancelling the dialog drops the file without checking it.
        if (modalwindow::exec(window) != QDialog::Accepted)
            return;
        mapping = window.mapping();
    }
    // Stays empty when no pending table exists, so then no row of the file counts as read before.
    QSet<QString> existing;
    const QString dir = appState().exhibitionDir;
    if (TableFile::exists(dir, preregistration::pendingFile())) {
        TableFile pending;
        if (!fatal::openTable(pending, dir, preregistration::pendingFile(), unit, 2))
            return;
        existing = preregistration::identities(pending);
    }
    const ExhibitionSettings& settings = appState().exhibition;
    // The checker gets the current varieties, the wine year, whether specials are kept apart, the
    // special mark as a string and the special's name, plus the identities already pending.
    const preregistration::Checker checker(
        preregistration::readVarieties(varieties_),
        {settings.wineYear, settings.specialsApart, QString(settings.specialMark), settings.specialName},
        existing);
    // BZapsatClick writes newRows only, the accepted rows not among the identities already
    // pending.
    check_ = checker.check(table, mapping);

    LSoubor->setText(QStringLiteral("%1 (%2)").arg(QFileInfo(path).fileName(), describe(table)));
    LVysledek->setText(QStringLiteral("Řádků : %1, přijato : %2, z toho nových : %3, odmítnuto : %4")
                           .arg(table.rows.size())
                           .arg(check_.accepted.size())
                           .arg(check_.newRows.size())
                           .arg(check_.refused.size()));
    // The row count is set first so every setItem below lands inside the grid; a check with no
    // refusals empties it.
    SGOdmitnute->setRowCount(static_cast<int>(check_.refused.size()));
    for (int at = 0; at < check_.refused.size(); ++at) {
        const preregistration::Refusal& refusal = check_.refused.at(at);
        const QStringList texts{QString::number(refusal.rowNumber), refusal.supplier, refusal.variety,
                                refusal.reason};
        for (int column = 0; column < texts.size(); ++column)
            SGOdmitnute->setItem(at, column, new QTableWidgetItem(texts.at(column)));
    }
    gridfit::fitColumns(SGOdmitnute, gridfit::Width::Scroll);
    // A file whose accepted rows were all read before leaves the button off and says so below.
    BZapsat->setEnabled(!check_.newRows.isEmpty());
    if (check_.newRows.isEmpty() && !check_.accepted.isEmpty())
        messages::notice(QStringLiteral("Informace"),
                         QStringLiteral("Všechny přijaté řádky souboru již byly načteny dříve. Nic nového "
                                        "k zapsání."));
    (BZapsat->isEnabled() ? BZapsat : BNacist)->setFocus(Qt::OtherFocusReason);
}

// A negative count from append means the write failed; check_ and the enabled button are then kept
// so the user can try again.
void TFPrihlasky::BZapsatClick() {
    const QString dir = appState().exhibitionDir;
    TableFile pending;
    // open runs only after createMissing succeeded; either failure reports the resolved path and
    // the table's error text.
    if (!TableFile::createMissing(dir, preregistration::pendingFile()) ||
        !pending.open(dir, preregistration::pendingFile())) {
        messages::error(QStringLiteral("Chyba"),
                        QStringLiteral("Tabulku přihlášek %1 nelze vytvořit ani otevřít! %2")
                            .arg(paths::resolve(dir, preregistration::pendingFile()), pending.errorText()));
        return;
    }
    const int added = preregistration::append(pending, check_.newRows);
    if (added < 0) {
        messages::error(QStringLiteral("Chyba"),
                        QStringLiteral("Přihlášky nebyly zapsány! %1").arg(pending.errorText()));
        return;
    }
    pending.close();
    // Emptying the check and disabling the button keep the same rows from being appended twice.
    check_ = {};
    BZapsat->setEnabled(false);
    // The count shown now includes the rows just written.
    showUndelivered();
    messages::notice(QStringLiteral("Informace"), QStringLiteral("Zapsáno přihlášek : %1").arg(added));
    BNacist->setFocus(Qt::OtherFocusReason);
}

void TFPrihlasky::BTiskClick() {
    ShellListing listing;
    // Pending rows are read fresh from the table, while the variety names are the ones read when
    // the window opened.
    preregistration::addUndelivered(listing, notBrought(), varietyNames_, appState().exhibition.specialMark);
    listing.print(destination_->destination(), appState().textsDir, QStringLiteral("Nedodano.Pri"),
                  QStringLiteral("NEDODANO.PRI"), printer_->refreshResolution());
}

// The dialog runs modally only when the constructor managed to open Vino.db.
void openPreregistrations(QWidget* parent) {
    TFPrihlasky window(parent);
    if (window.opened())
        window.exec();
}
