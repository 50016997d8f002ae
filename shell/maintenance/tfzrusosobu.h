#pragma once

#include "sortedtablemodel.h"
#include "tablefile.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QRadioButton;
class QTableView;

// Marking suppliers as active or inactive; nothing is deleted.
class TFZrusOsobu : public QDialog {
    Q_OBJECT

public:
    explicit TFZrusOsobu(QWidget* parent);
    bool isReady() const { return ready_; }

public slots:
    void ENajdiChange();
    void DBGOsobaCellClick();
    void BNastavClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void showState();

    TableFile suppliers_;
    // Declared after the tables so that it goes before their connections close.
    std::unique_ptr<SortedTableModel> model_;
    QTableView* DBGOsoba = nullptr;
    QLineEdit* ENajdi = nullptr;
    QRadioButton* RBAktivni = nullptr;
    QRadioButton* RBNeaktivni = nullptr;
    bool ready_ = false;
};
