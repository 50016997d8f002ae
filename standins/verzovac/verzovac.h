#pragma once

// The versions of the program's components: the program, its libraries, Qt
// and SQLite.

#include <QStringList>

#include <cstdint>

class QWidget;

// Shows the list and returns when its window is closed. programDir is UTF-8;
// showVersion = 1 lists versions, 0 builds.
extern "C" __attribute__((visibility("default"))) void DLLVerzovac(QWidget* app, const char* programDir,
                                                                   uint8_t showVersion);

namespace verzovac {
// One line per component: the program and the libraries found in the program
// directory (sorted by name), then Qt and SQLite, each "name<TAB>version".
__attribute__((visibility("default"))) QStringList componentLines(const QString& programDir,
                                                                  bool showVersion);
} // namespace verzovac
