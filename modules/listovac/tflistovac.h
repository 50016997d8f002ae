#pragma once

#include "listingoutput.h"
#include "tablefile.h"

#include <QDialog>

#include <functional>
#include <memory>

class DestinationSwitch;
class QComboBox;
class QLabel;
class QListWidget;

namespace listovac {
class DistributionSummary;
class VarietyNames;
class Listing;
} // namespace listovac

// What the main program passes to the module.
struct ListovacArguments {
    QString title;
    QString maker;
    QString exhibitionDir; // ends with a separator
    QString textsDir;      // ends with a separator
    int wineYear = 0;
};

// "Informace pro bodování": summaries of the crate distribution and the eight
// outputs for the tasting.
class TFListovac : public QDialog {
    Q_OBJECT
public:
    TFListovac(QWidget* owner, ListovacArguments arguments);
    ~TFListovac() override;

public slots:
    void CBStulChange();
    void CBVinoChange();
    void CBOdrudaChange();

    void BStolyClick();
    void BNalevaciClick();
    void BBodovaciClick();
    void BPrepravkyClick();
    void BBednyClick();
    void BPrideleniClick();
    void BListinyClick();
    void BOdrudyClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    QWidget* buildTablesGroup();
    QWidget* buildTotalsGroup();
    QWidget* buildVarietiesGroup();
    QWidget* buildOutputsGroup();
    void buildMenu();

    void FormShow();
    bool openTables();
    void fillLists();
    void closeLater();

    listovac::OutputTarget target();
    // Builds and writes an output once the tables are open.
    void write(const std::function<std::unique_ptr<listovac::Listing>()>& make);
    void writeSheets(bool judges);

    ListovacArguments arguments_;
    QString programLine_;
    bool shown_ = false;
    TableFile varieties_;
    TableFile samples_;
    std::unique_ptr<listovac::VarietyNames> names_;
    std::unique_ptr<listovac::DistributionSummary> summary_;

    QComboBox* CBStul_ = nullptr;
    QLabel* LVzorku_ = nullptr;
    QListWidget* LBOdruda_ = nullptr;
    QComboBox* CBVino_ = nullptr;
    QLabel* LVino_ = nullptr;
    QComboBox* CBOdruda_ = nullptr;
    QListWidget* LBStul_ = nullptr;
    DestinationSwitch* destination_ = nullptr;
};
