#include "entries.h"

KV_MODULE_ENTRY void DLLPopisnik(QWidget* app, const char* programDir) {
    (void)app;
    (void)programDir;
}
