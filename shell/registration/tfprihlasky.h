#pragma once

#include "preregistration.h"
#include "tablefile.h"

#include <QDialog>
#include <QHash>

class DestinationSwitch;
class PrinterGroup;
class QLabel;
class QPushButton;
class QTableWidget;

// Pre-registrations of the exhibition: a file of applications read and
// checked, its refused rows shown with the reason before anything is written,
// the accepted bottles written into the pending table at once; and the list
// of the bottles not brought ("nedodáno") printed or saved.
class TFPrihlasky : public QDialog {
    Q_OBJECT
public:
    explicit TFPrihlasky(QWidget* parent);

    bool opened() const { return opened_; }

private slots:
    void BNacistClick();
    void BZapsatClick();
    void BTiskClick();

private:
    void build();
    void showCheck(const QString& path, const csv::Table& table);
    void showUndelivered();
    QList<preregistration::PendingRow> notBrought() const;

    TableFile varieties_;
    QHash<QString, QString> varietyNames_;
    preregistration::CheckResult check_;
    bool opened_ = false;

    QPushButton* BNacist = nullptr;
    QLabel* LSoubor = nullptr;
    QLabel* LVysledek = nullptr;
    QTableWidget* SGOdmitnute = nullptr;
    QPushButton* BZapsat = nullptr;
    QLabel* LNedodano = nullptr;
    DestinationSwitch* destination_ = nullptr;
    PrinterGroup* printer_ = nullptr;
    QPushButton* BTisk = nullptr;
};
