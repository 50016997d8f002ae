/*
 * Declares a settings dialog whose pages are made by four build methods and placed in one tab
 * widget. loadValues fills the controls and storeValues writes them back. The button slots handle
 * confirming, cancelling, resetting, changing the password and setting the exhibition state. done
 * is overridden so that every way of closing passes through one method.
 */
#pragma once

#include <QDialog>

class JudgingTab;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QWidget;

// The settings of the open exhibition, the exhibition state, the large view
// and the password change. The values shown are stored whenever the window
// closes; only "Vrať původní" brings back those of the global state.
class TFNastav : public QDialog {
    Q_OBJECT
public:
    explicit TFNastav(QWidget* parent = nullptr);

public slots:
    // QDialog's accept and reject both end in done, and closing the window with its frame button
    // calls reject, so this override runs on every way out of the dialog.
    void done(int result) override;

private slots:
    void BOKClick();
    void BZrusClick();
    void BResetClick();
    void BHesloClick();
    void BNastavStavClick();
    void ENaturalChange(const QString& text);

private:
    QWidget* buildGeneralTab();
    QWidget* buildPasswordTab();
    QWidget* buildStateTab();
    QWidget* buildViewTab();
    // Makes a scroll bar named for lookup, ranging over minimum to maximum with the given page
    // step, paired with the label passed in.
    QScrollBar* scrollBar(const char* name, int minimum, int maximum, int largeStep, QLabel* label);
    void loadValues();
    void storeValues();
    int selectedScale() const;

    // Holds the pages returned by buildGeneralTab, buildPasswordTab, buildStateTab and
    // buildViewTab.
    QTabWidget* PCNastav;
    QScrollBar* SBRok;
    QLabel* LRok;
    QScrollBar* SBLahvi;
    QLabel* LLahvi;
    QRadioButton* RB20;
    QRadioButton* RB100;
    QRadioButton* RB5;
    QScrollBar* SBVzorku;
    QLabel* LVzorku;
    QScrollBar* SBVzorkuMin;
    QLabel* LVzorkuMin;
    QGroupBox* GBNatural;
    QCheckBox* CBNatural;
    QScrollBar* SBPrirodni;
    QLabel* LPrirodni;
    QLineEdit* ENatural;
    QLineEdit* ESpec;
    QLineEdit* EU;
    QLineEdit* EU1;
    QLineEdit* EU2;
    QPushButton* BHeslo;
    QLabel* LKdo;
    QRadioButton* RBPrijem;
    QRadioButton* RBPreBodovani;
    QRadioButton* RBBodovani;
    QRadioButton* RBPostBodovani;
    QRadioButton* RBUzavreno;
    QPushButton* BNastavStav;
    QRadioButton* RBNormInfo;
    QRadioButton* RBBigInfo;
    QPushButton* BOK;
    QPushButton* BZrus;
    QPushButton* BReset;
    // Starts null, so code that reaches it before the tab is made must check it first.
    JudgingTab* judging_ = nullptr;
    bool closing_ = false;
};
