/*
 * Reads the catalogue file through the code page decoder and splits it into lines. It replaces the
 * first field of each sample line with a running counter and collects old-to-new pairs under a
 * header line. It then writes the two derived files next to the original.
 */
#include "renumbering.h"

#include "codepage.h"
#include "messages.h"
#include "progress.h"
#include "reportmessages.h"
#include "textwriter.h"

#include <QFile>
#include <QStringList>

namespace renumbering {

namespace {

QString base(const QString& catalogueFile) {
    // "Katalog.TXT" gives "Katalog". A name without ".txt" is kept whole, so "kat.csv" gives
    // "kat.csv-P.txt".
    return catalogueFile.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ? catalogueFile.chopped(4)
                                                                              : catalogueFile;
}

bool readLines(const QString& path, QStringList& lines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        messages::error(QStringLiteral("Chyba"), QStringLiteral("Soubor ") + path +
                                                     QStringLiteral(" nelze přečíst : ") +
                                                     file.errorString());
        return false;
    }
    QString text = codepage::decode(file.readAll());
    // CRLF is folded first so that no line keeps a trailing carriage return. The empty piece after
    // a final newline is dropped, so no extra blank line is written.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return true;
}

bool writeLines(const QString& path, const QStringList& lines) {
    const QString error = textfile::write(path, lines);
    if (error.isEmpty())
        return true;
    report::reportCreateError(path, error);
    return false;
}

} // namespace

QString renumberedPath(const QString& catalogueFile) {
    return base(catalogueFile) + QStringLiteral("-P.txt");
}

QString conversionPath(const QString& catalogueFile) {
    return base(catalogueFile) + QStringLiteral("-X.txt");
}

bool renumber(const QString& catalogueFile, int range, Progress& progress) {
    QStringList lines;
    if (!readLines(catalogueFile, lines))
        return false;
    progress.start(QStringLiteral("Přečíslování vzorků ..."), range);
    QStringList renumbered;
    renumbered.reserve(lines.size());
    QStringList conversion{QStringLiteral("Převod z\tDo")};
    int counter = 0;
    for (const QString& line : lines) {
        // Steps once per line read. range comes from the caller and need not equal the line count.
        progress.step();
        // Lines with fewer than two TABs are copied unchanged and do not advance the counter.
        if (line.count(QLatin1Char('\t')) < 2) {
            renumbered.append(line);
            continue;
        }
        ++counter;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // Only the text before the first TAB is replaced. For example, "A12\tRyzlink\t18,5" as the
        // third sample line becomes "3\tRyzlink\t18,5", and the conversion table gets "A12\t3".
        renumbered.append(QString::number(counter) + line.mid(tab));
        conversion.append(line.left(tab) + QLatin1Char('\t') + QString::number(counter));
    }
    // The conversion file is only written after the renumbered file was written without error.
    return writeLines(renumberedPath(catalogueFile), renumbered) &&
           writeLines(conversionPath(catalogueFile), conversion);
}

} // namespace renumbering
