/*
 * Module entry point for the statistics window: it hands the host's UTF-8 strings and numbers to
 * the window, which is shown modally only when start() succeeds.
 */
#include "entries.h"
#include "tfstatvseob.h"

void DLLStatovac(QWidget* app, const char* title, const char* maker, const char* exhibitionDir,
                 const char* textsDir, const char* wineTypes, int32_t wineYear, int32_t scale) {
    TFStatVseob window(app,
                       {QString::fromUtf8(title), QString::fromUtf8(maker), QString::fromUtf8(exhibitionDir),
                        QString::fromUtf8(textsDir), QString::fromUtf8(wineTypes), wineYear, scale});
    if (window.start())
        window.exec();
}
