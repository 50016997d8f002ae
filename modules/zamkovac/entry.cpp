/*
 * Opens the table in a modal TFView, setting the language first because openTable's errors use it;
 * on failure the window never appears.
 */
#include "entries.h"
#include "tfview.h"

void DLLZamkovac(QWidget* app, const char* exhibitionDir, const char* tableFile, const char* indexName,
                 int32_t width, int32_t height, uint8_t czech) {
    TFView window(app);
    window.setCzechTexts(czech != 0);
    if (!window.openTable(QString::fromUtf8(exhibitionDir), QString::fromUtf8(tableFile),
                          QString::fromUtf8(indexName)))
        return;
    window.setWindowHeight(height);
    window.setWindowWidth(width);
    window.exec();
}
