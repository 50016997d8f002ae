#include "entries.h"

void DLLZamkovac(QWidget* app, const char* exhibitionDir, const char* tableFile, const char* indexName,
                 int32_t width, int32_t height, uint8_t czech) {
    (void)app;
    (void)exhibitionDir;
    (void)tableFile;
    (void)indexName;
    (void)width;
    (void)height;
    (void)czech;
}
