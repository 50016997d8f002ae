#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

// Chooses between a new distribution of the crates and an adjustment of the
// current one, and sets the number of tasting tables of a new one.
class TFBodo : public QDialog {
    Q_OBJECT
public:
    explicit TFBodo(QWidget* parent = nullptr);

    // What "&OK" chose; valid after the dialog was accepted.
    bool adjustment() const { return adjustment_; }
    int tables() const { return tables_; }

private slots:
    void RBZnovuClick();
    void SBStoluChange(int value);
    void BTriditClick();
    void BZrusClick();

private:
    QRadioButton* RBUprava;
    QRadioButton* RBZnovu;
    QGroupBox* GBZnovu;
    QScrollBar* SBStolu;
    QLabel* LStolu;
    QPushButton* BTridit;
    QPushButton* BZrus;

    int storedTables_ = 1;
    bool adjustment_ = false;
    int tables_ = 1;
};
