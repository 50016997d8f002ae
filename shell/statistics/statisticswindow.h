#pragma once

#include "reportlines.h"

#include <QCoreApplication>
#include <QDialog>

class DestinationSwitch;
class PrinterGroup;
class QLayout;
class QMenuBar;
class ShellListing;
class TableFile;

// What the statistics windows of wines, suppliers and municipalities share:
// a menu bar "&Konec", the destination switch starting at "Soubor", the
// printer group with its warning when no printer is installed, the check for
// an empty sample table and the printing of a listing.
class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    // False when the computation did not run (a table missing, no samples):
    // the window is then not shown.
    bool isReady() const { return ready_; }

    void done(int result) override;

protected:
    StatisticsWindow(const QString& objectName, const QString& caption, QWidget* parent);

    // The group with RBTiskarna and RBSoubor, and the printer group, for the
    // window's own layout.
    QWidget* destinationGroup() const { return destinationGroup_; }
    QWidget* printerGroup() const;
    QMenuBar* menu() const;
    // The ranking windows' layout: the ranking on the left; on the right the
    // controls given, then the destination and the printer group.
    void layOutBeside(QLayout* ranking, const QList<QWidget*>& controls);

    // False, after the message "Databáze vzorků je prázdná !" and closing the
    // table, when there are no samples.
    bool hasSamples(TableFile& samples);
    void setReady() { ready_ = true; }
    // Back to "Soubor" once the computation is done.
    void startWithFile();
    // Refreshes LPPI and prints the listing or writes it to the file.
    void print(const ShellListing& listing, const QString& fileName, const QString& shownName);

    virtual void closeTables() = 0;

    void showEvent(QShowEvent* event) override;

private:
    QWidget* destinationGroup_;
    DestinationSwitch* destination_;
    PrinterGroup* printer_;
    QMenuBar* menu_;
    bool ready_ = false;
};

// Creates the window, which computes while it is created, and shows it
// modally. The window stays with the application until the program ends.
template <class Window> void openStatisticsWindow(QWidget* parent) {
    auto* window = new Window(parent);
    if (!window->isReady()) {
        delete window;
        return;
    }
    if (!parent)
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);
    window->exec();
}
