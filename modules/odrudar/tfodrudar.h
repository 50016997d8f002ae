#pragma once

#include "boundtable.h"
#include "moduledialog.h"
#include "tablefile.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The variety editor: a variety's letter and wine type are changed here, a
// variety is found by its code, and the list is written to "Vina.txt".
class TFOdrudar : public FixedModuleDialog {
    Q_OBJECT
public:
    TFOdrudar(QWidget* owner, const QString& exhibitionDir, const QString& textsDir, const QString& title,
              const QString& maker);

public slots:
    void CBTypExit();
    void BUpravClick();
    void EKodChange(const QString& text);
    void BTiskClick();
    void BKonecClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void done(int result) override;

private:
    void buildControls();
    bool openTables();
    void fillTypes();
    void varietyChanged(const QModelIndex& current, const QModelIndex& previous);
    void showVariety(int row);
    // Stores the letter typed for the variety and its pending type.
    void storeVariety(int row);

    const QString exhibitionDir_;
    const QString textsDir_;
    const QString title_;
    const QString maker_;
    QString programLine_;
    bool shown_ = false;

    BoundTable vino_;
    TableFile typy_;

    QTableView* DBGVino;
    QLabel* DBLKod;
    QLabel* DBLOdruda;
    QLineEdit* DBEPismeno;
    QLabel* DBTZkratka;
    QLabel* DBLTyp;
    QComboBox* CBTyp;
    QPushButton* BUprav;
    QLineEdit* EKod;
    QPushButton* BTisk;
    QPushButton* BKonec;
};
