/*
 * Writes a list through a ReportFile opened in the texts directory. It stops with false at the
 * first step that fails: opening, any line, or closing with the shown name.
 */
#include "listingfile.h"

#include "reportfile.h"

bool writeListingFile(const QString& textsDir, const QString& fileName, const QString& programLine,
                      const QStringList& lines, const QString& shownName) {
    ReportFile file(textsDir, fileName, programLine);
    if (!file.open())
        return false;
    for (const QString& line : lines) {
        if (!file.line(line))
            return false;
    }
    return file.close(shownName);
}
