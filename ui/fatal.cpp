/*
 * Holds one process-wide end handler. endProgram() calls the handler and returns when one is set,
 * and exits otherwise. tableError() shows the table message and then ends, and openTable() calls
 * it when a table does not open.
 */
#include "fatal.h"

#include "messages.h"
#include "tablefile.h"

#include <cstdlib>

namespace fatal {

namespace {
// Built on first use and empty until setEndHandler(). Setting an empty handler brings back
// std::exit.
Handler& handler() {
    static Handler current;
    return current;
}
} // namespace

void setEndHandler(Handler next) {
    handler() = std::move(next);
}

void endProgram(int status) {
    if (handler()) {
        handler()(status);
        return;
    }
    std::exit(status);
}

void tableError(const QString& unit, int number) {
    messages::error(
        messages::errorCaption(unit, number),
        QStringLiteral("Cesta k databázím je nesprávná ! Inicializační soubor je možná porušen nebo "
                       "neexistuje !"));
    endProgram(1);
}

bool openTable(TableFile& table, const QString& dir, const QString& fileName, const QString& unit,
               int number) {
    if (table.open(dir, fileName))
        return true;
    tableError(unit, number);
    return false;
}

} // namespace fatal
