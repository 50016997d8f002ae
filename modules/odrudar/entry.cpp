/*
 * Exported entry point that converts the caller's UTF-8 C strings to QString and runs the variety
 * editor dialog through moduledialog::run.
 */
#include "entries.h"
#include "tfodrudar.h"

void DLLOdrudar(QWidget* app, const char* exhibitionDir, const char* textsDir, const char* title,
                const char* maker) {
    moduledialog::run<TFOdrudar>(app, QString::fromUtf8(exhibitionDir), QString::fromUtf8(textsDir),
                                 QString::fromUtf8(title), QString::fromUtf8(maker));
}
