/*
 * Times the import of pre-registrations. A semicolon-separated file of applications is generated
 * from the exhibition's varieties, once, on the first import. Each run recreates an empty pending
 * table, parses the file, checks it against the varieties, the special-wine settings and the
 * table's identities, and appends the accepted rows. The floor only reads and splits the same
 * file. Preregistrations holds the paths and the written flag, and the work, the floor and the
 * cleanup share it.
 */
#include "benchoperations.h"
#include "common/appstate.h"
#include "csvtext.h"
#include "registration/pendingtable.h"
#include "registration/preregistration.h"
#include "tablefile.h"

#include <QFile>

#include <memory>

namespace benchoperations {

namespace {

// A file of as many applications as the exhibition has samples, about four
// bottles a grower, every variety by name, and the pending table it fills.
struct Preregistrations {
    explicit Preregistrations(const Exhibition& exhibition)
        : dir(exhibition.exhibitionDir), file(exhibition.workDir + QStringLiteral("prihlasky.csv")),
          samples(exhibition.samples), wineYear(exhibition.wineYear) {}

    bool write() {
        TableFile varieties(dir, QStringLiteral("Vino.db"));
        const QList<preregistration::Variety> known = preregistration::readVarieties(varieties);
        QByteArray bytes = QStringLiteral("Příjmení;Jméno;Adresa;Obec;Odrůda;Ročník;Poznámka\r\n").toUtf8();
        for (int row = 0; row < samples; ++row) {
            // Four rows per grower, e.g. row 1205 gives grower 301, "Vinná 2", "Obec 1", the
            // variety at 1205 % size, and vintage wineYear − 0; since 1205 % 3 is 2, that row has
            // no note.
            const int grower = row / 4;
            bytes += QStringLiteral("Přihlášený %1;Jan;Vinná %2;Obec %3;%4;%5;%6\r\n")
                         .arg(grower)
                         .arg(grower % 300 + 1)
                         .arg(grower % 150)
                         .arg(known.at(row % known.size()).name)
                         .arg(wineYear - row % 5)
                         .arg(row % 3 == 0 ? QStringLiteral("\"suché; výběr\"") : QString())
                         .toUtf8();
        }
        QFile out(file);
        // Succeeds only when the file opens and the whole buffer is written.
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    }

    bool import() {
        // The file is written on the first call only, and the flag records it. The pending table
        // is then removed and created empty, so every run appends the full set of rows.
        if ((!written && !(written = write())) || !TableFile::remove(dir, preregistration::pendingFile()) ||
            !TableFile::create(dir, preregistration::pendingFile()))
            return false;
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        const csv::Table table = csv::read(in.readAll());
        TableFile varieties(dir, QStringLiteral("Vino.db"));
        TableFile pending(dir, preregistration::pendingFile());
        const ExhibitionSettings& settings = appState().exhibition;
        const preregistration::Checker checker(
            preregistration::readVarieties(varieties),
            {wineYear, settings.specialsApart, QString(settings.specialMark), settings.specialName},
            preregistration::identities(pending));
        const preregistration::CheckResult result =
            checker.check(table, preregistration::guessMapping(table.header));
        // Success requires that no row is refused and that exactly one row is appended per sample.
        return result.refused.isEmpty() && preregistration::append(pending, result.newRows) == samples;
    }

    // The floor: the same file read, decoded and split into fields.
    void bareRead() const {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return;
        qsizetype fields = 0;
        // Splits on CRLF; the empty piece after the last line break still counts as one field.
        for (const QString& line : QString::fromUtf8(in.readAll()).split(QStringLiteral("\r\n")))
            fields += line.split(QLatin1Char(';')).size();
        // The volatile store keeps the count, so the splitting cannot be optimised away.
        volatile qsizetype kept = fields;
        (void)kept;
    }

    QString dir;
    QString file;
    int samples;
    int wineYear;
    bool written = false;
};

} // namespace

QList<harness::Operation> preregistrationImport(const Exhibition& exhibition) {
    auto state = std::make_shared<Preregistrations>(exhibition);
    // Ensures the pending table exists before the first run removes and recreates it.
    TableFile::createMissing(state->dir, preregistration::pendingFile());
    harness::Operation import{QStringLiteral("pre-registrations import"), [state] { return state->import(); },
                              [state] { state->bareRead(); }, 3};
    import.cleanup = [state] { TableFile::remove(state->dir, preregistration::pendingFile());
};
return {import};
} // namespace benchoperations

} // namespace benchoperations
