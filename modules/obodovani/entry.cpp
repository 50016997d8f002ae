/*
 * Entry point of the scoring module: converts the caller's UTF-8 strings into the window's
 * settings and runs the window modally only when start succeeds.
 */
#include "entries.h"
#include "tfobodovani.h"

void DLLObodovani(QWidget* app, const char* title, const char* maker, const char* exhibitionDir,
                  const char* textsDir, int32_t wineYear, int32_t scale) {
    TFObodovani window(app, {QString::fromUtf8(title), QString::fromUtf8(maker),
                             QString::fromUtf8(exhibitionDir), QString::fromUtf8(textsDir), wineYear, scale});
    if (window.start())
        window.exec();
}
