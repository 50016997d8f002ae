/*
 * Module entry point: converts the caller's UTF-8 arguments to QString and runs the supplier print
 * dialog through moduledialog::run.
 */
#include "entries.h"
#include "tftiskos.h"

void DLLTiskovac(QWidget* app, const char* title, const char* maker, const char* exhibitionDir,
                 const char* textsDir) {
    moduledialog::run<TFTiskOs>(app, QString::fromUtf8(title), QString::fromUtf8(maker),
                                QString::fromUtf8(exhibitionDir), QString::fromUtf8(textsDir));
}
