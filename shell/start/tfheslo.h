#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The login window. At start it is the application's main window and the run
// of the program happens inside its successful login; from the main menu it
// is opened again modally to change the user (re-login).
class TFHeslo : public QDialog {
    Q_OBJECT
public:
    explicit TFHeslo(QWidget* parent = nullptr);

private slots:
    void BOKClick();
    void BKonecClick();

private:
    // Exhibition selection, the settings of a new exhibition, the main window.
    void runProgram();
    void noticeWhoIsLoggedIn();

    QLabel* Label2;
    QComboBox* CBUser;
    QLabel* Label1;
    QLineEdit* EHeslo;
    QPushButton* BOK;
    QPushButton* BKonec;
};
