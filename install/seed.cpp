// Generates Support/Data/Install.db and Data.Tmpl/ of a program directory from
// the seed files: one row of Install.db and one template per exhibition file.
#include "codepage.h"
#include "paths.h"
#include "tabledefs.h"
#include "tablefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

// Holds one seed file: the column names from its first line, then each later line split into its
// cells.
struct Seed {
    QStringList header;
    QList<QStringList> rows;
};

// Splits the file on newlines and skips empty lines, so a trailing newline adds no row. Each kept
// line is trimmed and cut at every ';', so "Kod;Nazev" gives the two cells Kod and Nazev. A file
// that cannot be opened yields a Seed with no header and no rows.
Seed readSeed(const QString& path) {
    QFile file(path);
    Seed seed;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return seed;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList cells = lines[i].trimmed().split(QLatin1Char(';'));
        if (i == 0)
            seed.header = cells;
        else
            seed.rows.append(cells);
    }
    return seed;
}

// Builds a single INSERT for the whole seed and runs it once per row inside one transaction,
// binding every cell as a string. A header Kod;Nazev gives INSERT INTO "table" ("Kod","Nazev")
// VALUES (?,?). The first failing row is reported and rolled back, so the table gets either all of
// the seed's rows or none.
bool fill(const QString& dir, const QString& fileName, const Seed& seed) {
    TableFile table;
    if (!table.open(dir, fileName))
        return false;
    QStringList quoted, marks;
    for (const QString& column : seed.header) {
        quoted.append(QLatin1Char('"') + column + QLatin1Char('"'));
        marks.append(QStringLiteral("?"));
    }
    const QString sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                            .arg(table.name(), quoted.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    table.transaction();
    for (const QStringList& row : seed.rows) {
        QVariantList values;
        for (const QString& cell : row)
            values.append(cell);
        if (!table.exec(sql, values)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(fileName), qPrintable(table.errorText()));
            table.rollback();
            return false;
        }
    }
    return table.commit();
}

// Removing the file first makes the new table start empty, so running the tool again does not
// insert the rows twice.
bool recreate(const QString& dir, const QString& fileName) {
    QFile::remove(dir + fileName);
    return TableFile::create(dir, fileName);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kvseed SEED_DIR PROGRAM_DIR\n");
        return 2;
    }
    // Both directories get a trailing separator, so the subpaths below can be joined by plain
    // concatenation.
    const QString seeds = paths::withSeparator(QString::fromLocal8Bit(argv[1]));
    const QString program = paths::withSeparator(QString::fromLocal8Bit(argv[2]));
    const QString installDir = program + QStringLiteral("Support/Data/");
    const QString templates = program + QStringLiteral("Data.Tmpl/");
    QDir().mkpath(installDir);
    // The template directory is emptied first, so a template whose row is gone from install.csv
    // does not survive a new run.
    QDir(templates).removeRecursively();
    QDir().mkpath(templates);

    const Seed install = readSeed(seeds + QStringLiteral("install.csv"));
    if (!recreate(installDir, QStringLiteral("Install.db")) ||
        !fill(installDir, QStringLiteral("Install.db"), install))
        return 1;
    // The first cell of each Install.db row names one exhibition file, and an empty template of
    // that name is created. A row with no cells gives an empty name.
    for (const QStringList& row : install.rows) {
        if (!TableFile::create(templates, row.value(0))) {
            std::fprintf(stderr, "cannot create template %s\n", qPrintable(row.value(0)));
            return 1;
        }
    }
    // These three templates get their contents only after the loop above has created every
    // template, pairing each table with its seed file.
    const QList<std::pair<QString, QString>> contents{
        {QStringLiteral("Typy.db"), QStringLiteral("typy.csv")},
        {QStringLiteral("Vino.db"), QStringLiteral("vino.csv")},
        {QStringLiteral("Poznamka.db"), QStringLiteral("poznamka.csv")}};
    for (const auto& [table, seed] : contents) {
        if (!fill(templates, table, readSeed(seeds + seed)))
            return 1;
    }
    return 0;
}
