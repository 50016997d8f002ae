#pragma once

#include "kvoutput_export.h"

#include <QDialog>
#include <QElapsedTimer>

class PieGauge;

// The progress window: a pie gauge under a caption that names the work
// (e.g. "Tisk sestav ke stolům ..."). No border icons, centred on the screen,
// never takes input.
//
// Main program: one hidden window for the whole run (programWindow()),
// caption "Stav akce", navy with a yellow panel holding the gauge `GStav`
// (0 to 100 %); showing it resets the gauge to 0.
// Modules: a new window per output with the gauge `PBStav`; set the caption
// and the maximum, show it, call step() before each step, delete it after.
class KVOUTPUT_EXPORT TFStav : public QDialog {
    Q_OBJECT
public:
    enum class Form { MainProgram, Module };

    explicit TFStav(Form form, QWidget* parent = nullptr);

    // The main program's window, created hidden on the first call.
    static TFStav* programWindow();

    PieGauge* gauge() const { return gauge_; }

    void setMaximum(int maximum);
    // Sets the position and lets pending events through so that it repaints
    // (at most every 40 ms between the first and the last percent).
    void setPosition(int position);
    // Advances the position by one and lets pending events through.
    void step();
    int position() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Form form_;
    PieGauge* gauge_;
    QElapsedTimer sincePump_;
};
