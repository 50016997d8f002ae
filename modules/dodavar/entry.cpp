/*
 * Runs the supplier editor for an exhibition directory given as UTF-8.
 */
#include "entries.h"
#include "tfdodavar.h"

void DLLDodavar(QWidget* app, const char* exhibitionDir) {
    moduledialog::run<TFDodavar>(app, QString::fromUtf8(exhibitionDir));
}
