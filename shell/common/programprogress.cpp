/*
 * Drives the one shared program window from a scoped object.
 */
#include "programprogress.h"

#include "tfstav.h"

ProgramProgress::ProgramProgress(const QString& caption) {
    TFStav* window = TFStav::programWindow();
    window->setWindowTitle(caption);
    window->setMaximum(100);
    window->show();
    window->setPosition(0);
}

ProgramProgress::~ProgramProgress() {
    TFStav::programWindow()->hide();
}

void ProgramProgress::show(int percent) {
    TFStav::programWindow()->setPosition(percent);
}

std::function<void(int)> ProgramProgress::callback() {
    // The lambda captures this, so it must not run after the object is destroyed.
    return [this](int percent) { show(percent); };
}
