#pragma once

#include "sortedtablemodel.h"
#include "tablefile.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QTableView;

// Deletion of the last registered sample while it is not scored.
class TFMazVzorek : public QDialog {
    Q_OBJECT

public:
    explicit TFMazVzorek(QWidget* parent);
    bool isReady() const { return ready_; }

public slots:
    void ECisloExit();
    void BSmazClick();
    void BKonecClick();

private:
    void buildControls();

    TableFile samples_;
    // Declared after the tables so that it goes before their connections close.
    std::unique_ptr<SortedTableModel> model_;
    QTableView* DBGVzorek = nullptr;
    QLineEdit* ECislo = nullptr;
    bool ready_ = false;
};

// The number at the start of a typed text: digits up to the first other character, 0 when none.
int leadingNumber(const QString& text);
