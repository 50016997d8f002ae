#pragma once

#include "kvui_export.h"

#include <QString>

#include <functional>

class TableFile;

// Ending the program. In production the process ends with a non-zero status;
// a test installs a handler that records the call, and the caller then returns.
namespace fatal {

using Handler = std::function<void(int status)>;
KVUI_EXPORT void setEndHandler(Handler handler);

// Ends the program ("Program bude ukončen!" and the like are shown by the caller).
KVUI_EXPORT void endProgram(int status = 1);

// The message "Cesta k databázím je nesprávná ! ..." with the caption
// "Chyba " + unit + "-" + number, then the end of the program.
KVUI_EXPORT void tableError(const QString& unit, int number);

// Opens a table; when it cannot be opened, the fatal table error. False then,
// and the caller leaves at once.
KVUI_EXPORT bool openTable(TableFile& table, const QString& dir, const QString& fileName, const QString& unit,
                           int number);

} // namespace fatal
