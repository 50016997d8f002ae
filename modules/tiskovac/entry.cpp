#include "entries.h"

void DLLTiskovac(QWidget* app, const char* title, const char* maker, const char* exhibitionDir,
                 const char* textsDir) {
    (void)app;
    (void)title;
    (void)maker;
    (void)exhibitionDir;
    (void)textsDir;
}
