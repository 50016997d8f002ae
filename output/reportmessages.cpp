/*
 * Composes the messages that end a listing and passes them to the messages module. Success notices
 * go out under the caption held in information, and failures under the caption held in error. Each
 * text joins a fixed phrase with the caller's path, printer name, reason or system error text.
 */
#include "reportmessages.h"

#include "messages.h"

namespace report {

namespace {
const QString information = QStringLiteral("Informace");
const QString error = QStringLiteral("Chyba");
} // namespace

void announceSavedFile(const QString& path) {
    messages::notice(information, QStringLiteral("Uloženo v souboru ") + path);
}

void announceSavedFiles(const QString& directory, const QString& pattern) {
    // Directory and pattern are joined directly, so any separator between them must already end
    // directory.
    messages::notice(information, QStringLiteral("Uloženo do souborů ") + directory + pattern);
}

void announcePrinted() {
    messages::notice(information, QStringLiteral("Vytištěno na tiskárně."));
}

void announcePrintedToPdf(const QString& path) {
    messages::notice(information,
                     QStringLiteral("Není nainstalována žádná tiskárna. Tisk uložen v souboru ") + path);
}

void reportCreateError(const QString& path, const QString& systemError) {
    messages::error(error,
                    QStringLiteral("Soubor ") + path + QStringLiteral(" nelze vytvořit : ") + systemError);
}

void reportWriteError(const QString& path, const QString& systemError) {
    messages::error(error, QStringLiteral("Do souboru ") + path + QStringLiteral(" nelze zapisovat : ") +
                               systemError);
}

void reportPrintError(const QString& printerName, const QString& reason) {
    messages::error(error, QStringLiteral("Na tiskárně ") + printerName +
                               QStringLiteral(" nelze tisknout : ") + reason);
}

} // namespace report
