#include "entries.h"

void DLLDodavar(QWidget* app, const char* exhibitionDir) {
    (void)app;
    (void)exhibitionDir;
}
