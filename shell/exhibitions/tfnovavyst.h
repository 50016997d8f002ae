#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The dialog that creates a new list of exhibitions: a directory inside the
// program directory with its Data.info. Accepted when created; the data root
// of the global state is then the new directory.
class TFNovaVyst : public QDialog {
    Q_OBJECT
public:
    explicit TFNovaVyst(QWidget* parent = nullptr);

private slots:
    void EditChange();
    void BVytvorClick();
    void BZrusClick();

private:
    QLineEdit* EObec;
    QLineEdit* EVystava;
    QLineEdit* EPoradatel;
    QLineEdit* EDir;
    QPushButton* BVytvor;
    QPushButton* BZrus;
};
