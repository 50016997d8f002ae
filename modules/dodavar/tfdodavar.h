#pragma once

#include "recordeditordialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The supplier editor: the address and municipality of a supplier are
// corrected here; names and codes are only shown.
class TFDodavar : public RecordEditorDialog {
    Q_OBJECT
public:
    TFDodavar(QWidget* owner, const QString& exhibitionDir);

public slots:
    void EPrijmeniChange(const QString& text);
    void BUpravClick();
    void BKonecClick();

protected:
    bool windowShown() override;

private:
    void buildControls();
    void showRecord(int row) override;
    void takeEdits(int row) override;

    const QString exhibitionDir_;
    BoundTable osoba_;

    QTableView* DBGOsoba;
    QLabel* DBLPrijmeni;
    QLabel* DBLJmeno;
    QLabel* DBLKod;
    QLineEdit* DBEAdresa;
    QLineEdit* DBEObec;
    QPushButton* BUprav;
    QLineEdit* EPrijmeni;
    QPushButton* BKonec;
};
