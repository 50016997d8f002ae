#pragma once

// The entry functions of the nine module libraries, declared once for the
// caller (the main program) and the callee (each module). The application
// window comes first; texts are NUL-terminated UTF-8 and copied by the module
// at once; numbers are int32_t, flags uint8_t. Each returns when the module's
// window has been closed.

#include <cstdint>

class QWidget;

#define KV_MODULE_ENTRY extern "C" __attribute__((visibility("default")))

KV_MODULE_ENTRY void DLLListovac(QWidget* app, const char* title, const char* maker,
                                 const char* exhibitionDir, const char* textsDir, int32_t wineYear);

KV_MODULE_ENTRY void DLLObodovani(QWidget* app, const char* title, const char* maker,
                                  const char* exhibitionDir, const char* textsDir, int32_t wineYear,
                                  int32_t scale);

KV_MODULE_ENTRY void DLLKatalog(QWidget* app, const char* exhibitionDir, const char* textsDir,
                                int32_t wineYear, int32_t scale);

KV_MODULE_ENTRY void DLLPopisnik(QWidget* app, const char* programDir);

KV_MODULE_ENTRY void DLLDodavar(QWidget* app, const char* exhibitionDir);

KV_MODULE_ENTRY void DLLOdrudar(QWidget* app, const char* exhibitionDir, const char* textsDir,
                                const char* title, const char* maker);

KV_MODULE_ENTRY void DLLTiskovac(QWidget* app, const char* title, const char* maker,
                                 const char* exhibitionDir, const char* textsDir);

KV_MODULE_ENTRY void DLLZamkovac(QWidget* app, const char* exhibitionDir, const char* tableFile,
                                 const char* indexName, int32_t width, int32_t height, uint8_t czech);

KV_MODULE_ENTRY void DLLStatovac(QWidget* app, const char* title, const char* maker,
                                 const char* exhibitionDir, const char* textsDir, const char* wineTypes,
                                 int32_t wineYear, int32_t scale);

// Beside the nine: the published results (book, letters, spreadsheet) of the
// library Vysledky, called from the exhibition menu.
KV_MODULE_ENTRY void DLLVysledky(QWidget* app, const char* exhibitionDir, const char* textsDir,
                                 int32_t wineYear, int32_t scale);
