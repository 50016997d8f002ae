/*
 * Module entry point: builds the results window from the UTF-8 arguments and runs it modally until
 * it closes.
 */
#include "entries.h"
#include "tfvysledky.h"

KV_MODULE_ENTRY void DLLVysledky(QWidget* app, const char* exhibitionDir, const char* textsDir,
                                 int32_t wineYear, int32_t scale) {
    TFVysledky window(QString::fromUtf8(exhibitionDir), QString::fromUtf8(textsDir), wineYear, scale, app);
    window.exec();
}
