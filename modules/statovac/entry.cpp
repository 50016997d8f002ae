#include "entries.h"

void DLLStatovac(QWidget* app, const char* title, const char* maker, const char* exhibitionDir,
                 const char* textsDir, const char* wineTypes, int32_t wineYear, int32_t scale) {
    (void)app;
    (void)title;
    (void)maker;
    (void)exhibitionDir;
    (void)textsDir;
    (void)wineTypes;
    (void)wineYear;
    (void)scale;
}
