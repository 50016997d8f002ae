/*
 * Provides the base of the statistics dialogs. The constructor builds the Konec menu, the
 * destination switch set to file and the printer group, and subclasses add their own controls,
 * usually through layOutBeside. Subclasses compute while they are constructed, mark success with
 * setReady and use hasSamples, startWithFile and print. Every way of ending the dialog passes
 * through done, which calls the subclass's closeTables.
 */
#include "statisticswindow.h"

#include "common/appstate.h"
#include "common/shelllisting.h"
#include "destinationswitch.h"
#include "messages.h"
#include "printergroup.h"
#include "tablefile.h"
#include "taborder.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QRadioButton>
#include <QVBoxLayout>

StatisticsWindow::StatisticsWindow(const QString& objectName, const QString& caption, QWidget* parent)
    : QDialog(parent) {
    setObjectName(objectName);
    setWindowTitle(caption);
    // CustomizeWindowHint with only the title, system menu and close hints leaves out the minimize
    // and maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    menu_ = new QMenuBar(this);
    QAction* konec = menu_->addAction(QStringLiteral("&Konec"));
    konec->setObjectName(QStringLiteral("Konec"));
    // close on a dialog rejects it, which goes through done and so closes the tables.
    connect(konec, &QAction::triggered, this, &QDialog::close);

    destinationGroup_ = new QGroupBox(this);
    destination_ = new DestinationSwitch(destinationGroup_, report::Destination::File);
    auto* destinationLayout = new QVBoxLayout(destinationGroup_);
    destinationLayout->addWidget(destination_->tiskarna());
    destinationLayout->addWidget(destination_->soubor());
    printer_ = new PrinterGroup(this);
    // A missing printer is only reported; the window is still built, with the file destination.
    if (!printer_->refresh())
        messages::error(QStringLiteral("Upozornění"),
                        QStringLiteral("Je třeba nainstalovat alespoň jednu tiskárnu!"));
}

// The destination and the printer group are made before the window's own
// controls but read after them: Tab follows the window as it reads, and the
// focus starts at its first control, not at "Tiskárna".
void StatisticsWindow::showEvent(QShowEvent* event) {
    const QList<QWidget*> controls = taborder::followLayout(this);
    // Focus is set only when nothing has it yet, so any focus a subclass gave before showing is
    // kept.
    if (!focusWidget() && !controls.isEmpty())
        controls.first()->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

QMenuBar* StatisticsWindow::menu() const {
    return menu_;
}

QWidget* StatisticsWindow::printerGroup() const {
    return printer_;
}

void StatisticsWindow::done(int result) {
    // Tables are closed before the base done, so they are released whether accept, reject or close
    // ended the window.
    closeTables();
    QDialog::done(result);
}

bool StatisticsWindow::hasSamples(TableFile& samples) {
    if (samples.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek"), {}, 0).toLongLong() > 0)
        return true;
    messages::notice(QStringLiteral("Informace"), QStringLiteral("Databáze vzorků je prázdná !"));
    // The table is closed here because openStatisticsWindow deletes a window that is not ready
    // without running it, so done never runs for it.
    samples.close();
    return false;
}

void StatisticsWindow::startWithFile() {
    destination_->setDestination(report::Destination::File);
}

void StatisticsWindow::print(const ShellListing& listing, const QString& fileName, const QString& shownName) {
    // The resolution is read again just before each print rather than once at construction.
    const int resolution = printer_->refreshResolution();
    listing.print(destination_->destination(), appState().textsDir, fileName, shownName, resolution);
}

void StatisticsWindow::layOutBeside(QLayout* ranking, const QList<QWidget*>& controls) {
    auto* side = new QVBoxLayout;
    for (QWidget* control : controls)
        side->addWidget(control);
    side->addWidget(destinationGroup());
    side->addWidget(printerGroup());
    side->addStretch();
    // Passing this as parent makes it the window's layout, so call this once, on a window that has
    // no layout yet.
    auto* layout = new QHBoxLayout(this);
    layout->setMenuBar(menu());
    layout->addLayout(ranking, 1);
    layout->addLayout(side);
}
