#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
struct ServerInfo;

// Asks the password of the user of a database server when the user's password
// file gives none. The password is kept in this run's memory only.
class TFServerHeslo : public QDialog {
    Q_OBJECT
public:
    TFServerHeslo(const ServerInfo& server, QWidget* parent = nullptr);
    QString password() const;

private slots:
    void BOKClick();

private:
    QLabel* LServer;
    QLineEdit* EHeslo;
    QPushButton* BOK;
    QPushButton* BZrus;
};
