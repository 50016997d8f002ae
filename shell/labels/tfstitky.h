#pragma once

#include "labellayout.h"
#include "labelsamples.h"
#include "tablefile.h"

#include <QDialog>

class DestinationSwitch;
class PrinterGroup;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

// Bottle labels of the registered samples (all, a range of codes, or one
// supplier's), on an A4 label sheet or a label printer's roll, printed or
// saved as "Stitky.pdf" in the texts directory. The chosen layout is kept in
// the machine settings for the next time.
class TFStitky : public QDialog {
    Q_OBJECT
public:
    // supplier: a supplier's code to start with his samples chosen, 0 for all.
    TFStitky(QWidget* parent, int supplier = 0);

    // False when the samples' table could not be opened (the fatal error was shown).
    bool opened() const { return opened_; }

    static QString fileName() { return QStringLiteral("Stitky.pdf"); }

private slots:
    void choiceChanged();
    void CBArchChange();
    void showSize();
    void BTiskClick();

private:
    void buildControls();
    void arrange();
    void fillSuppliers(int supplier);
    void showLayout(const LabelLayout& layout);
    void showFields(const LabelLayout& layout);
    LabelLayout chosenLayout() const;
    LabelChoice choice() const;
    bool printLabels(const LabelLayout& layout, const QList<SampleLabel>& labels);
    bool saveLabels(const LabelLayout& layout, const QList<SampleLabel>& labels);

    TableFile samples_;
    bool opened_ = false;

    QRadioButton* RBVse;
    QRadioButton* RBRozsah;
    QSpinBox* EOd;
    QSpinBox* EDo;
    QRadioButton* RBDodavatel;
    QComboBox* CBDodavatel;
    QLabel* LPocet;
    QComboBox* CBArch;
    QSpinBox* ESloupcu;
    QSpinBox* ERadku;
    QDoubleSpinBox* EOkrajHorni;
    QDoubleSpinBox* EOkrajDolni;
    QDoubleSpinBox* EOkrajLevy;
    QDoubleSpinBox* EOkrajPravy;
    QDoubleSpinBox* ESirka;
    QDoubleSpinBox* EVyska;
    QLabel* LRozmer;
    DestinationSwitch* destination_;
    PrinterGroup* printer_;
    QPushButton* BTisk;
    QPushButton* BKonec;
};
