#pragma once

#include "cratetable.h"
#include "tablefile.h"

#include <QDialog>
#include <QHash>
#include <QList>

class DestinationSwitch;
class PrinterGroup;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The distribution of the transport crates among the tasting tables by hand:
// crates move between the unplaced list and the chosen table by double click;
// confirming gives every sample the table of its crate.
class TFOpravka : public QDialog {
    Q_OBJECT
public:
    // Opens the tables and rebuilds the crate table; in an adjustment the
    // crates stand at the tables of their first samples.
    TFOpravka(bool adjustment, int tables, QWidget* parent = nullptr);

    // False when a table could not be opened; the window is then not shown.
    bool isReady() const { return ready_; }

private slots:
    void CBStulChange();
    void LBBednyDblClick();
    void LBStulDblClick();
    void BTiskClick();
    void BTiskniClick();
    void BOKClick();
    void BZrusClick();
    // A sample's code scanned or typed anywhere in the window: its crate is
    // selected among the unplaced crates or at its table.
    void sampleCodeRead(const QString& text);

private:
    void buildControls(int tables);
    bool open(bool adjustment);
    void readCrates(bool adjustment);
    // The chosen table, 0 when none is chosen.
    int chosenTable() const;
    void showTable();
    void addUnplaced(int crate);
    void selectCrate(QListWidget* list, int crate);
    bool writePlacements();
    void reportWriteFailure(const TableFile& table);

    QLabel* LPop;
    QListWidget* LBBedny;
    QComboBox* CBStul;
    QListWidget* LBStul;
    QListWidget* LBObsah;
    QLabel* LCelkem;
    QLabel* LNat;
    QLabel* LPrirodni;
    QListWidget* LBOdrudy;
    QPushButton* BTisk;
    QPushButton* BOK;
    QPushButton* BTiskni;
    QPushButton* BZrus;
    DestinationSwitch* destination_;
    PrinterGroup* printer_;

    TableFile crateTable_;
    TableFile samples_;
    TableFile varieties_;
    QHash<int, Crate> crates_;
    QList<Placement> placements_;
    bool ready_ = false;
};
