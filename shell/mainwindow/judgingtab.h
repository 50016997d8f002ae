#pragma once

#include "judgingsettings.h"

#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;
class QRadioButton;

// The tab "Bodování" of the settings: how the judges' points of a sample are
// combined and when the score sheet warns that they lie far apart.
class JudgingTab : public QWidget {
    Q_OBJECT
public:
    explicit JudgingTab(QWidget* parent = nullptr);

    void load(const judging::Settings& settings, int scale);
    // A distance left at the scale's default stays unset, so that it follows
    // the scale.
    judging::Settings values() const;
    // Distances still at the old scale's default move to the new one's.
    void setScale(int scale);

private:
    QRadioButton* RBVypocetStul;
    QRadioButton* RBMedian;
    QRadioButton* RBOdlehle;
    QDoubleSpinBox* EOdlehle;
    QCheckBox* CBRozptyl;
    QDoubleSpinBox* ERozptyl;
    int scale_ = 20;
};
