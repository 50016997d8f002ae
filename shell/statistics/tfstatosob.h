#pragma once

#include "statisticswindow.h"
#include "supplierstatistics.h"
#include "tablefile.h"

class QPushButton;
class QRadioButton;
class QTableWidget;

// Supplier statistics: the samples of every supplier counted, summed and
// averaged into Hodnoty.db, the ten largest or best suppliers, and the reports.
class TFStatOsob : public StatisticsWindow {
    Q_OBJECT
public:
    // Computes everything; see isReady().
    explicit TFStatOsob(QWidget* parent = nullptr);

private slots:
    void RBNejvetsiClick() { fillGrid(); }
    void RBNejlepsiClick() { fillGrid(); }
    void BTisk10Click();
    void BTiskvse1Click();
    void BTiskvse2Click();

private:
    void buildControls();
    bool compute();
    supplierstatistics::Ranking ranking() const;
    void fillGrid();
    // Prints the records under the heading into baseName + "a.sta" for
    // "největších" or baseName + "b.sta" for "nejlepších".
    void printSuppliers(const QList<SupplierTotals>& records, const QString& baseName,
                        const QString& heading);
    void closeTables() override;

    QRadioButton* RBNejvetsi;
    QRadioButton* RBNejlepsi;
    QTableWidget* SGOsoba;
    QPushButton* BTisk10;
    QPushButton* BTiskvse1;
    QPushButton* BTiskvse2;

    TableFile values_;
    TableFile suppliers_;
    TableFile samples_;
};
