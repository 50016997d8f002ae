#pragma once

#include "recordeditordialog.h"
#include "tablefile.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The variety editor: a variety's letter and wine type are changed here, a
// variety is found by its code, and the list is written to "Vina.txt".
class TFOdrudar : public RecordEditorDialog {
    Q_OBJECT
public:
    TFOdrudar(QWidget* owner, const QString& exhibitionDir, const QString& textsDir, const QString& title,
              const QString& maker);
    ~TFOdrudar() override;

public slots:
    void CBTypExit();
    void BUpravClick();
    void EKodChange(const QString& text);
    void BTiskClick();
    void BKonecClick();

    void done(int result) override;

protected:
    bool windowShown() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void fillTypes();
    void showRecord(int row) override;
    void takeEdits(int row) override;

    const QString exhibitionDir_;
    const QString textsDir_;
    const QString title_;
    const QString maker_;
    QString programLine_;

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
