/*
 * Entry point: converts the caller's UTF-8 strings and wine year into TFListovac settings and runs
 * the window modally.
 */
#include "entries.h"
#include "paths.h"
#include "tflistovac.h"

void DLLListovac(QWidget* app, const char* title, const char* maker, const char* exhibitionDir,
                 const char* textsDir, int32_t wineYear) {
    TFListovac window(app, {QString::fromUtf8(title), QString::fromUtf8(maker),
                            QString::fromUtf8(exhibitionDir), QString::fromUtf8(textsDir), wineYear});
    window.exec();
}
