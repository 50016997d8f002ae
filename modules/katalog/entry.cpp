#include "entries.h"

KV_MODULE_ENTRY void DLLKatalog(QWidget* app, const char* exhibitionDir, const char* textsDir,
                                int32_t wineYear, int32_t scale) {
    (void)app;
    (void)exhibitionDir;
    (void)textsDir;
    (void)wineYear;
    (void)scale;
}
