/*
 * Copies an exhibition's four master tables into the data root's template directory after the user
 * confirms. Each table is first opened from the exhibition directory as a check. Tables that open
 * and copy go on the success list, and the rest go on the failure list. Both lists are reported,
 * the failures first.
 */
#include "aktovac.h"

#include "exhibitionmove.h"
#include "messages.h"
#include "paths.h"
#include "tablefile.h"

#include <QDir>
#include <QStringList>

namespace {

const QStringList masterTables{QStringLiteral("Osoba.db"), QStringLiteral("Vino.db"),
                               QStringLiteral("Typy.db"), QStringLiteral("Poznamka.db")};

// A valid table only: a damaged file must not replace a good template.
bool isTable(const QString& dir, const QString& fileName) {
    // Only whether open succeeds is used, and the table object is then discarded.
    TableFile table;
    return table.open(dir, fileName);
}

} // namespace

void DLLAktovac(QWidget*, const char* exhibitionDir, const char* dataRoot) {
    // A null pointer counts as an empty path rather than being read.
    const QString exhibition = paths::withSeparator(QString::fromUtf8(exhibitionDir ? exhibitionDir : ""));
    const QString root = paths::withSeparator(QString::fromUtf8(dataRoot ? dataRoot : ""));
    if (!messages::ask(QStringLiteral("Dotaz"),
                       QStringLiteral("Aktualizovat globální databáze?\nDodavatelé, odrůdy vín, typy vín a "
                                      "poznámky této výstavy se zkopírují do šablon, ze kterých se zakládají "
                                      "nové výstavy.")))
        return;

    // The template directory is created beforehand so that the copies have a destination.
    const QString templates = paths::withSeparator(paths::resolvePath(paths::templateDir(root)));
    QDir().mkpath(templates);
    QStringList copied;
    QStringList failed;
    for (const QString& name : masterTables) {
        // An empty text from copyTable counts as success. The && skips the copy when the source
        // does not open, so a file that does not open is never copied over a template.
        const bool ok =
            isTable(exhibition, name) && exhibitionmove::copyTable(exhibition, templates, name).isEmpty();
        (ok ? copied : failed).append(name);
    }
    // A partial update reports both lists: the names that failed here and the ones copied below.
    if (!failed.isEmpty()) {
        messages::error(messages::errorCaption(QStringLiteral("AKTOVAC"), 1),
                        QStringLiteral("Globální databáze se nepodařilo aktualizovat: ") +
                            failed.join(QStringLiteral(", ")));
    }
    if (!copied.isEmpty()) {
        messages::notice(QStringLiteral("Informace"), QStringLiteral("Aktualizovány globální databáze: ") +
                                                          copied.join(QStringLiteral(", ")));
    }
}
