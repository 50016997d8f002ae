/*
 * Builds the catalogue dialog from the UTF-8 paths and runs it modally only when its tables open.
 */
#include "entries.h"
#include "tfkatalogprn.h"

KV_MODULE_ENTRY void DLLKatalog(QWidget* app, const char* exhibitionDir, const char* textsDir,
                                int32_t wineYear, int32_t scale) {
    TFKatalogPrn window(QString::fromUtf8(exhibitionDir), QString::fromUtf8(textsDir), wineYear, scale, app);
    if (!window.openTables())
        return;
    window.exec();
}
