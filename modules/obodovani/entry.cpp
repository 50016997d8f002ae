#include "entries.h"

void DLLObodovani(QWidget* app, const char* title, const char* maker, const char* exhibitionDir,
                  const char* textsDir, int32_t wineYear, int32_t scale) {
    (void)app;
    (void)title;
    (void)maker;
    (void)exhibitionDir;
    (void)textsDir;
    (void)wineYear;
    (void)scale;
}
