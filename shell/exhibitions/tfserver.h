#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
struct ServerInfo;

// Where a list of exhibitions keeps its tables: in files beside its settings,
// or on a database server that several desks share. The administrator names
// the server, tries the connection and moves the list's exhibitions there or
// back; the list's Data.info records the server, never its password.
class TFServer : public QDialog {
    Q_OBJECT
public:
    explicit TFServer(QWidget* parent = nullptr);

private slots:
    void BTestClick();
    void BNaServerClick();
    void BUlozitClick();
    void BDoSouboruClick();

private:
    void showPlace();
    void showStatus(const QString& text);
    // The server of the fields; false (and the error shown) when they are incomplete.
    bool typedServer(ServerInfo* server);

    QString dataRoot_;
    QLabel* LDataDir;
    QLabel* LStav;
    QLineEdit* EServer;
    QLineEdit* EPort;
    QLineEdit* EDatabaze;
    QLineEdit* EUzivatel;
    QLineEdit* ESchema;
    QPushButton* BTest;
    QPushButton* BNaServer;
    QPushButton* BUlozit;
    QPushButton* BDoSouboru;
    QPushButton* BZavrit;
    QLabel* PanelText;
};
