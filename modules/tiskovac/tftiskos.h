#pragma once

#include "moduledialog.h"
#include "tablefile.h"

class DestinationSwitch;
class QAction;
class QCheckBox;
class QMenuBar;
class QPushButton;
class QRadioButton;

// The supplier print: the supplier list, sorted by name or by municipality,
// written to a text file in the texts directory.
class TFTiskOs : public FixedModuleDialog {
    Q_OBJECT
public:
    TFTiskOs(QWidget* owner, const QString& title, const QString& maker, const QString& exhibitionDir,
             const QString& textsDir);

public slots:
    void BTiskClick();
    void KonecClick();
    void done(int result) override;

protected:
    bool windowShown() override;

private:
    void buildControls();

    const QString title_;
    const QString maker_;
    const QString exhibitionDir_;
    const QString textsDir_;
    QString programLine_;
    TableFile osoba_;

    QMenuBar* menu_;
    QAction* Konec;
    QAction* Tiskarna;
    QAction* Soubor;
    QRadioButton* RBPrijmeni;
    QRadioButton* RBOsoba;
    QCheckBox* CBAktivni;
    QCheckBox* CBCislo;
    QPushButton* BTisk;
    DestinationSwitch* destination_;
};
