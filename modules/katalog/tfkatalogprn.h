#pragma once

#include "catalogsettings.h"
#include "cataloguegenerator.h"
#include "tablefile.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QTabWidget;

// The catalogue window: the catalogue settings of the exhibition, the live
// counts of starred samples, and the command that writes the catalogue file.
class TFKatalogPrn : public QDialog {
    Q_OBJECT
public:
    TFKatalogPrn(const QString& exhibitionDir, const QString& textsDir, int wineYear, int scale,
                 QWidget* parent = nullptr);

    // Opens the four tables and rebuilds the catalogue table, then loads the
    // settings. False when a table cannot be opened (the program then ends).
    bool openTables();

    // The catalogue as the controls set it up now; nothing when the minimum
    // score does not read as a number (after the message).
    std::optional<CatalogueOptions> options() const;

private slots:
    void KonecClick();
    void TiskKataloguClick();
    void NastavAUlozClick();
    void PopisyOdrudClick();
    void SBStarChange();
    void SBDStarChange();
    void SBBChange();
    void SBSChange();
    void SBZChange();
    void SBDesChange();
    void RB1Click();
    void RB2Click();
    void RB3Click();
    void RB4Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* pointsPage();
    QWidget* percentPage();
    void loadSettings();
    std::optional<double> minimum() const;
    void showStarLabel(QLabel* label, int position);
    void countStars();
    // Enables printing of descriptions while LPopisy names an existing file;
    // otherwise warns (unless no file was chosen), disables it and resets the
    // label. `clearCheck` also clears the check box.
    void checkDescriptionsFile(bool clearCheck);
    int order() const;
    bool acceptsMinimumKey(const QString& typed) const;

    QString exhibitionDir_;
    QString textsDir_;
    int wineYear_;
    int scale_;

    TableFile DTKatalog;
    TableFile DTVino;
    TableFile DTOsoba;
    TableFile DTVzorek;

    QGroupBox* GBNastaveni;
    QLineEdit* EBodyNad;
    QLineEdit* ENedodan;
    QLabel* LDes;
    QScrollBar* SBDes;
    QCheckBox* CBTiskRok;
    QCheckBox* CBPopisy;
    QLabel* LPopisy;
    QCheckBox* CBPrecislovat;
    QTabWidget* PCStar;
    QLabel* LStar;
    QScrollBar* SBStar;
    QLabel* LPStar;
    QLabel* LDStar;
    QScrollBar* SBDStar;
    QLabel* LPDStar;
    QLabel* LB;
    QScrollBar* SBB;
    QLineEdit* EZnakB;
    QLabel* LS;
    QScrollBar* SBS;
    QLineEdit* EZnakS;
    QLabel* LZ;
    QScrollBar* SBZ;
    QLineEdit* EZnakZ;
    QRadioButton* RBCely;
    QRadioButton* RBOdruda;
    QRadioButton* RB1;
    QRadioButton* RB2;
    QRadioButton* RB3;
    QRadioButton* RB4;
    QCheckBox* CBJenStar;
};
