#include "entries.h"

KV_MODULE_ENTRY void DLLListovac(QWidget* app, const char* title, const char* maker, const char* exhibitionDir,
                                 const char* textsDir, int32_t wineYear)
{
    (void)app;
    (void)title;
    (void)maker;
    (void)exhibitionDir;
    (void)textsDir;
    (void)wineYear;
}
