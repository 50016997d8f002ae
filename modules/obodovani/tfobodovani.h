#pragma once

#include "judgeschart.h"
#include "judgingsettings.h"
#include "scorerules.h"
#include "scoringtables.h"
#include "tfformular.h"

#include <QDialog>

class DestinationSwitch;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QWidget;

// Choice of a tasting table (with its number of judges and the kind of
// average) or of a variety, whose score sheet "&Oboduj" opens; the results of
// a sheet closed with saving go into Body of its samples.
class TFObodovani : public QDialog {
    Q_OBJECT
public:
    struct Arguments {
        QString title;
        QString maker;
        QString exhibitionDir;
        QString textsDir;
        int wineYear = 0;
        int scale = 20;
    };

    TFObodovani(QWidget* owner, Arguments arguments);

    // Opens the tables and fills the lists. False when the window is not to
    // be shown: a table that cannot be opened (the program ends) or no samples.
    bool start();

public slots:
    void BObodujClick();
    void Button1Click();
    void BGrafClick();
    void SBClovekChange(int judges);
    void CBOdrudaChange(int index);
    void BShodaClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fillChoices();
    QWidget* buildTablesPage();
    QWidget* buildVarietiesPage();
    QWidget* buildPicturePanel();
    QWidget* buildConsistencyGroup();
    void scoreSheet(const QString& caption, int judges, scoring::Kind kind, const QList<SheetRow>& rows,
                    bool blindCheck);
    // The rule of the exhibition's settings, or the average chosen here.
    scoring::Kind tableKind(int judges) const;
    TFFormular::Options sheetOptions(bool blindCheck) const;

    Arguments arguments_;
    ScoringTables tables_;
    judging::Settings judging_;

    QTabWidget* PCVyber;
    QComboBox* CBStul;
    QScrollBar* SBClovek;
    QLabel* LClovek;
    QLabel* LPocitat;
    QRadioButton* RBPrumer;
    QRadioButton* RBVazPrumer;
    QLabel* LPravidlo;
    QCheckBox* CBKontrola;
    QComboBox* CBOdruda;
    QLabel* LPocetOdrudy;
    QLabel* LObodOdrudy;
    QPushButton* BOboduj;
    QWidget* GBShoda;
    QPushButton* BShoda;
    DestinationSwitch* destination_;
    QPushButton* BGraf;

    // The last saved score sheet, for its chart.
    QString savedCaption_;
    int savedJudges_ = 0;
    QList<JudgedSample> savedSamples_;
};
