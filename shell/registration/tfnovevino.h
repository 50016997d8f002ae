#pragma once

#include "tablefile.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Creates a variety that the registration form does not know yet and hands its
// code, letter and type back.
class TFNoveVino : public QDialog {
    Q_OBJECT
public:
    struct Variety {
        QString code;
        QString letter;
        QString type;
    };

    // `varieties` is the registration window's open Vino.db, so that its grid
    // shows the new record at once.
    TFNoveVino(QWidget* parent, const QString& varietyName, TableFile& varieties,
               const QString& exhibitionDir);

    // False when the wine types could not be opened (the fatal error was shown).
    bool opened() const { return opened_; }
    // The variety written by OK.
    const Variety& created() const { return created_; }

private slots:
    void EKodChange();
    void EZkratkaChange();
    void EPismenoChange();
    void CBETypChange();
    void BOKClick();
    void BZrusClick();

private:
    void buildForm(const QString& varietyName);
    void checkDuplicates();
    void setOkAvailability();

    TableFile& varieties_;
    TableFile types_;
    bool opened_ = false;
    Variety created_;

    QLabel* LVino = nullptr;
    QLineEdit* EZkratka = nullptr;
    QLineEdit* EKod = nullptr;
    QLineEdit* EPismeno = nullptr;
    QComboBox* CBETyp = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BZrus = nullptr;
};
