#pragma once

#include "municipalitystatistics.h"
#include "statisticswindow.h"
#include "tablefile.h"

class QPushButton;
class QTableWidget;

// Municipality statistics: the samples counted per municipality of their
// suppliers into Obec.db, the ten best-represented, and the reports.
class TFStatObce : public StatisticsWindow {
    Q_OBJECT
public:
    // Computes everything; see isReady().
    explicit TFStatObce(QWidget* parent = nullptr);

private slots:
    void BTisk10Click();
    void BTiskvse1Click();
    void BTiskvse2Click();

private:
    void buildControls();
    bool compute();
    void printMunicipalities(const QList<MunicipalityCount>& records, const QString& fileName,
                             const QString& heading);
    void closeTables() override;

    QTableWidget* SGObec;
    QPushButton* BTisk10;
    QPushButton* BTiskvse1;
    QPushButton* BTiskvse2;

    TableFile municipalities_;
    TableFile suppliers_;
    TableFile samples_;
};
