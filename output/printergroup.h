#pragma once

#include "kvoutput_export.h"

#include <QGroupBox>

class QLabel;

// The group " Tiskárna " of the main program's printing windows (white
// background, green text): `LTiskarna` with the current printer's name,
// `LPPI` with its font resolution and `LPPIs` "PPI". Filled when created.
class KVOUTPUT_EXPORT PrinterGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit PrinterGroup(QWidget* parent = nullptr);

    // Reads the printer's name and font resolution again into the labels;
    // false without an installed printer (the labels are then empty).
    bool refresh();
    // Reads the font resolution again into LPPI (at the start of every print)
    // and returns the value it shows.
    int refreshResolution();
    // The value LPPI shows.
    int resolution() const;

private:
    QLabel* name_;
    QLabel* ppi_;
};
