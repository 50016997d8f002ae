#pragma once

#include "statisticswindow.h"
#include "tablefile.h"
#include "winestatistics.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

// Wine statistics: samples counted by type and age, the three best wines of
// four categories, the general report and the absolute ranking of all samples.
class TFStatVina : public StatisticsWindow {
    Q_OBJECT
public:
    // Computes everything; see isReady().
    explicit TFStatVina(QWidget* parent = nullptr);

private slots:
    void RBBileMClick() { fillGrid(); }
    void RBBileSClick() { fillGrid(); }
    void RBCerveneMClick() { fillGrid(); }
    void RBCerveneSClick() { fillGrid(); }
    void BTiskVseobClick();
    void BTiskNejClick();

private:
    void buildControls();
    bool compute();
    BestCategory selectedCategory() const;
    void fillGrid();
    void closeTables() override;

    QLabel* LBile;
    QLabel* LCervene;
    QLabel* LKorenene;
    QLabel* LSumive;
    QLabel* LCelkem;
    QLabel* LMladeB;
    QLabel* LMladeC;
    QLabel* LStareB;
    QLabel* LStareC;
    QRadioButton* RBBileM;
    QRadioButton* RBBileS;
    QRadioButton* RBCerveneM;
    QRadioButton* RBCerveneS;
    QTableWidget* SGNej;
    QPushButton* BTiskVseob;
    QPushButton* BTiskNej;

    TableFile varieties_;
    TableFile suppliers_;
    TableFile samples_;
    WineStatistics statistics_;
};
