#pragma once

// The update of the global databases: after a confirmation the exhibition's
// master tables (suppliers, varieties, wine types, notes) are copied into the
// data root's template directory, so that the next exhibition created there
// starts from this one's suppliers and varieties. Paths are UTF-8 and end
// with a separator.

class QWidget;

extern "C" __attribute__((visibility("default"))) void DLLAktovac(QWidget* app, const char* exhibitionDir,
                                                                  const char* dataRoot);
