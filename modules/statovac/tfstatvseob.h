#pragma once

#include "exhibitiondata.h"
#include "generalstatistics.h"
#include "reportfile.h"
#include "tablefile.h"

#include <QDialog>

#include <memory>

class DestinationSwitch;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace statovac {
class Progress;
class StatisticsReports;
} // namespace statovac

// The general statistics of the exhibition: exhibitors, samples, varieties,
// the oldest wines, the best samples of every variety and the best supplier
// collections, computed when the window opens, and their three reports.
class TFStatVseob : public QDialog {
    Q_OBJECT
public:
    struct Arguments {
        QString title;
        QString maker;
        QString exhibitionDir;
        QString textsDir;
        QString wineTypes; // white, red, spiced, sparkling
        int wineYear = 0;
        int scale = 20;
    };

    TFStatVseob(QWidget* owner, Arguments arguments);
    ~TFStatVseob() override;

    // Opens the tables and computes every figure. False when the window is
    // not to be shown: a table that cannot be opened (the program ends) or
    // no samples.
    bool start();

public slots:
    void Konec1Click();
    void BObecneClick();
    void BNad19Click();
    void BNejVinaClick();
    void CBOdrudaChange(int index);
    void RBK1Click();
    void RBK2Click();
    void RBK3Click();
    void GrafyClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    QGroupBox* buildVariousGroup();
    QGroupBox* buildOutputGroup();
    QGroupBox* buildOldestGroup();
    QGroupBox* buildVarietyGroup();
    QGroupBox* buildCriterionGroup();
    QGroupBox* buildSupplierGroup();

    bool openTables();
    void closeTables();
    bool compute();
    void showFigures();
    void fillOldestMemos();
    void showSupplier();
    int threshold() const;
    QString supplierLine(const statovac::Sample& sample) const;
    statovac::StatisticsReports reports() const;
    bool writeReport(const QString& title, const QString& pageName, const QString& fileName,
                     const QString& shownName, ReportFile::Head head, const QStringList& lines);

    Arguments arguments_;
    QString programLine_;
    TableFile varieties_;
    TableFile suppliers_;
    TableFile samples_;
    TableFile body_;
    statovac::ExhibitionData data_;
    std::unique_ptr<statovac::GeneralStatistics> statistics_;
    QStringList oldestWhite_;
    QStringList oldestRed_;

    DestinationSwitch* destination_ = nullptr;
    QAction* thresholdItem_ = nullptr;
    QLabel* LVystavovatelu;
    QLabel* LVin;
    QLabel* LOdrud;
    QLabel* LVinNaVystavovatele;
    QPushButton* BObecne;
    QPushButton* BNad19;
    QPushButton* BNejVina;
    QGroupBox* GroupBox5;
    QTabWidget* PCNejstarsi;
    QPlainTextEdit* MemoNejB;
    QPlainTextEdit* MemoNejC;
    QGroupBox* GB4;
    QComboBox* CBOdruda;
    QTabWidget* PCOdruda;
    QPlainTextEdit* MemoNejMl;
    QPlainTextEdit* MemoNejSt;
    QGroupBox* GB5;
    QRadioButton* RBK1;
    QRadioButton* RBK2;
    QRadioButton* RBK3;
    QGroupBox* GB6;
    QLabel* LJmeno;
    QLabel* LCislo;
    QLabel* LText;
};
