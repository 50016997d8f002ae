/*
 * Declares a supplier dialog that owns the suppliers table, shows it through a sorted model in a
 * table view, and pairs a search field with two radio buttons for the active and inactive states.
 */
#pragma once

#include "tablefile.h"

#include <QDialog>

class SortedTableModel;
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

    // The dialog owns its table file by value; the model and widgets are pointers that stay null
    // until set.
    TableFile suppliers_;
    SortedTableModel* model_ = nullptr;
    QTableView* DBGOsoba = nullptr;
    QLineEdit* ENajdi = nullptr;
    QRadioButton* RBAktivni = nullptr;
    QRadioButton* RBNeaktivni = nullptr;
    bool ready_ = false;
};

void openInactiveSuppliers(QWidget* parent);
