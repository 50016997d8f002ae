#pragma once

#include "kvoutput_export.h"
#include "reportlines.h"

#include <QObject>
#include <QPointer>

class QAction;
class QRadioButton;
class QWidget;

// The destination pair of every window that prints: radio buttons
// `RBTiskarna` "Tiskárna" and `RBSoubor` "Soubor", created inside the given
// container (the window's own group). The caption of the selected button is
// red, the other's in the window-text colour. Optional menu items mirror the
// buttons: choosing an item selects its button, selecting a button ticks its
// item and clears the other.
class KVOUTPUT_EXPORT DestinationSwitch : public QObject {
    Q_OBJECT
public:
    DestinationSwitch(QWidget* container, report::Destination start);

    QRadioButton* tiskarna() const { return tiskarna_; }
    QRadioButton* soubor() const { return soubor_; }

    // Makes both actions checkable and mirrors them ("&Tiskárna", "So&ubor").
    void mirror(QAction* tiskarnaItem, QAction* souborItem);

    // Read from the state of RBTiskarna.
    report::Destination destination() const;
    void setDestination(report::Destination destination);

signals:
    void changed(report::Destination destination);

private:
    void show(report::Destination destination);

    QRadioButton* tiskarna_;
    QRadioButton* soubor_;
    QPointer<QAction> tiskarnaItem_;
    QPointer<QAction> souborItem_;
};
