/*
 * Checks the table layer against the installed data and against SQLite itself. One test walks the
 * installation's install.DB list and opens every template it names, checking the template's
 * indexes against tabledefs. Other tests read the starter rows of the templates, open missing and
 * foreign files, and try a unique key. Czech ordering is tested three ways that must agree:
 * czech::less in C++, the CZECH collation inside SQL, and czech::Ranking. RowReader, which reads
 * SQLite directly, is compared value by value with what a QSqlQuery on the same TableFile returns.
 */
#include "czechcollation.h"
#include "paths.h"
#include "rowreader.h"
#include "tabledefs.h"
#include "tablefile.h"
#include "testinstallation.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

class TestTables : public QObject {
    Q_OBJECT

private slots:
    // Every file that install.DB lists must have a definition in tabledefs, exist in the template
    // directory and hold each index that definition names. The Copy column must be 1 for exactly
    // the five tables listed below and 0 for every other table.
    void everyInstalledFileIsATemplateWithItsIndexes() {
        TestInstallation install;
        QVERIFY(install.isValid());
        TableFile list;
        QVERIFY2(list.open(paths::installDataDir(install.programDir()), QStringLiteral("install.DB")),
                 qPrintable(list.errorText()));
        // Ordering by rowid reads the list in the order it was written.
        QSqlQuery rows = list.prepare(QStringLiteral("SELECT File, Copy FROM Install ORDER BY rowid"));
        QVERIFY(rows.exec());
        QStringList files;
        while (rows.next()) {
            const QString file = rows.value(0).toString();
            files.append(file);
            const tabledefs::Table* def = tabledefs::find(file);
            QVERIFY2(def, qPrintable(file));
            TableFile table;
            QVERIFY2(table.open(paths::templateDir(install.programDir()), file),
                     qPrintable(table.errorText()));
            for (const auto& index : def->indexes) {
                // Counting the index by name in sqlite_master proves that it exists in the
                // template file itself, not merely in the definition. Any count other than 1 fails
                // the test.
                QCOMPARE(table
                             .scalar(QStringLiteral(
                                         "SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND name=?"),
                                     {index.name})
                             .toInt(),
                         1);
            }
            const bool master =
                QStringList{"Vzorek.db", "Osoba.db", "Vino.db", "Typy.db", "Poznamka.db"}.contains(file);
            QCOMPARE(rows.value(1).toInt(), master ? 1 : 0);
        }
        QCOMPARE(files.size(), tabledefs::all().size() - 1); // all but Install.db itself
    }

    void templatesHoldTheStarterData() {
        TestInstallation install;
        TableFile types(paths::templateDir(install.programDir()), QStringLiteral("Typy.db"));
        // COLLATE CZECH needs the collation that the TableFile connection provides. In Czech order
        // Č follows B and comes before S, and Š follows S, while plain UTF-8 byte order would give
        // B, S, Č, Š.
        QSqlQuery query =
            types.prepare(QStringLiteral("SELECT Typ_Vina FROM Typy ORDER BY Typ_Vina COLLATE CZECH"));
        QVERIFY(query.exec());
        QStringList codes;
        while (query.next())
            codes.append(query.value(0).toString());
        QCOMPARE(codes, (QStringList{"B", "Č", "S", "Š"}));
        TableFile varieties(paths::templateDir(install.programDir()), QStringLiteral("Vino.db"));
        // At least 25 varieties must ship with the template.
        QVERIFY(varieties.scalar(QStringLiteral("SELECT COUNT(*) FROM Vino")).toInt() >= 25);
        // No variety may exceed the lengths this query checks: 3 for Kod, Pismeno and Typ, 7 for
        // Zkratka and 50 for Odruda.
        QCOMPARE(varieties
                     .scalar(QStringLiteral(
                         "SELECT COUNT(*) FROM Vino WHERE length(Kod) > 3 OR length(Pismeno) > 3 "
                         "OR length(Typ) > 3 OR length(Zkratka) > 7 OR length(Odruda) > 50"))
                     .toInt(),
                 0);
        // COUNT(DISTINCT) skips duplicates and NULLs while COUNT(*) counts every row. The
        // difference is therefore 0 only when every abbreviation is present and unique; two rows
        // sharing one abbreviation give -1.
        QCOMPARE(
            varieties.scalar(QStringLiteral("SELECT COUNT(DISTINCT Zkratka) - COUNT(*) FROM Vino")).toInt(),
            0);
        TableFile suppliers(paths::templateDir(install.programDir()), QStringLiteral("Osoba.db"));
        // The supplier template ships empty.
        QCOMPARE(suppliers.scalar(QStringLiteral("SELECT COUNT(*) FROM Osoba")).toInt(), 0);
    }

    void openingNeverCreatesAFile() {
        QTemporaryDir dir;
        TableFile table;
        // By default SQLite creates a missing database when it opens one. Here open() must fail
        // instead, give a reason, and leave the directory without the file.
        QVERIFY(!table.open(dir.path(), QStringLiteral("Vzorek.db")));
        QVERIFY(!table.errorText().isEmpty());
        QVERIFY(!QFileInfo::exists(dir.path() + QStringLiteral("/Vzorek.db")));
    }

    void aForeignFileIsNotATable() {
        QTemporaryDir dir;
        QFile text(dir.path() + QStringLiteral("/Vzorek.db"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        // Plain text is written under a table's file name, so the name alone cannot make the file
        // a table.
        text.write("not a table\r\n");
        text.close();
        TableFile table;
        QVERIFY(!table.open(dir.path(), QStringLiteral("Vzorek.db")));
        // A table of another name in the file is foreign as well.
        QVERIFY(TableFile::create(dir.path(), QStringLiteral("Osoba.db")));
        QVERIFY(
            QFile::rename(dir.path() + QStringLiteral("/Osoba.db"), dir.path() + QStringLiteral("/Vino.db")));
        QVERIFY(!table.open(dir.path(), QStringLiteral("Vino.db")));
    }

    void letterAndNumberAreUnique() {
        QTemporaryDir dir;
        QVERIFY(TableFile::create(dir.path(), QStringLiteral("Vzorek.db")));
        // The table is opened under a lowercase name, and the test expects that name to reach the
        // table created as Vzorek.db.
        TableFile samples(dir.path(), QStringLiteral("vzorek.db"));
        const QString insert = QStringLiteral("INSERT INTO Vzorek (Kod, Pismeno, Cislo) VALUES (?, ?, ?)");
        // Kod differs in every row, so only the (Pismeno, Cislo) pair can make the third insert
        // fail. Letter A with number 1 is already taken, while B with 1 is not; exec() reports the
        // rejected row by returning false.
        QVERIFY(samples.exec(insert, {1, "A", 1}));
        QVERIFY(samples.exec(insert, {2, "B", 1}));
        QVERIFY(!samples.exec(insert, {3, "A", 1}));
    }

    void textOrdersAsCzech() {
        QStringList words{"Chardonnay", "Hibernal", "Cabernet", "Čabernet",
                          "ryzlink",    "Ryzlink",  "Řízek",    "Zweigelt"};
        // Czech rules apply here: C before Č, H before Ch because Ch sorts as one letter after H,
        // lower case before upper case for the same word, and R before Ř.
        std::sort(words.begin(), words.end(), czech::less);
        QCOMPARE(words, (QStringList{"Cabernet", "Čabernet", "Hibernal", "Chardonnay", "ryzlink", "Ryzlink",
                                     "Řízek", "Zweigelt"}));
        QTemporaryDir dir;
        QVERIFY(TableFile::create(dir.path(), QStringLiteral("Poznamka.db")));
        TableFile notes(dir.path(), QStringLiteral("Poznamka.db"));
        // The rows go in already sorted, but byte order would put Chardonnay before Hibernal and
        // Řízek after Zweigelt. A match below therefore comes from the collation, not from the
        // insertion order.
        for (const QString& word : words)
            QVERIFY(notes.exec(QStringLiteral("INSERT INTO Poznamka VALUES (?)"), {word}));
        QSqlQuery query =
            notes.prepare(QStringLiteral("SELECT Poznamka FROM Poznamka ORDER BY Poznamka COLLATE CZECH"));
        QVERIFY(query.exec());
        QStringList ordered;
        while (query.next())
            ordered.append(query.value(0).toString());
        QCOMPARE(ordered, words);
    }

    void rankingOrdersAsTheCollation() {
        const QStringList texts{"Ryzlink",  "",      "ryzlink", "Čabernet", "Hibernal", "Chardonnay",
                                "Cabernet", "Řízek", "ryzlink", " Ryzlink", "Zweigelt"};
        // add() hands back one id per text before any rank exists, so rank() must run before
        // rankOf() is asked.
        czech::Ranking ranking;
        QList<int> ids;
        for (const QString& text : texts)
            ids.append(ranking.add(text));
        ranking.rank();
        QStringList ranked(texts.size());
        // Each text is stored at its rank, so equal texts land in one slot and the ranks must run
        // densely from 0.
        for (qsizetype i = 0; i < texts.size(); ++i)
            ranked[ranking.rankOf(ids[i])] = texts[i];
        QStringList sorted = texts;
        std::sort(sorted.begin(), sorted.end(), czech::less);
        // Only "ryzlink" occurs twice, so the 11 texts give 10 distinct ones, and the ranked list
        // is cut to those 10 before comparing. This also checks that the empty text and the text
        // with a leading blank are ranked in collation order.
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        ranked.resize(sorted.size());
        QCOMPARE(ranked, sorted);
    }

    // A row read straight from SQLite gives each value as the Qt driver does.
    void rowReaderReadsAsTheQtDriver_data() {
        QTest::addColumn<QString>("value");
        // The literals cover NULL, negative and positive integers, reals with and without a
        // fraction, and texts including digits followed by letters, Czech letters and the empty
        // text. A blob and a large integer are covered as well.
        for (const char* value : {"NULL", "12", "-7", "18.5", "14.0", "'abc'", "'12abc'", "'Řízek'", "''",
                                  "x'C5996F'", "9007199254740993"})
            QTest::newRow(value) << QString::fromUtf8(value);
    }
    void rowReaderReadsAsTheQtDriver() {
        QFETCH(QString, value);
        QTemporaryDir dir;
        QVERIFY(TableFile::create(dir.path(), QStringLiteral("Poznamka.db")));
        TableFile table(dir.path(), QStringLiteral("Poznamka.db"));
        // Putting one literal in four columns lets each accessor convert the same stored value on
        // its own.
        const QString sql = QStringLiteral("SELECT %1, %1, %1, %1").arg(value);
        QSqlQuery query = table.prepare(sql);
        QVERIFY(query.exec() && query.next());
        RowReader reader(table, sql);
        QVERIFY(reader.next());
        QCOMPARE(reader.text(0), query.value(0).toString());
        QCOMPARE(reader.integer(1), query.value(1).toLongLong());
        QCOMPARE(reader.real(2), query.value(2).toDouble());
        QCOMPARE(reader.isNull(3), query.value(3).isNull());
        // There is only one row. The false next() after it marks the end of the rows, and ok()
        // stays true, which tells the end apart from a failure.
        QVERIFY(!reader.next());
        QVERIFY(reader.ok());
    }

    void rowReaderBindsValuesAndReportsFailure() {
        QTemporaryDir dir;
        QVERIFY(TableFile::create(dir.path(), QStringLiteral("Poznamka.db")));
        TableFile table(dir.path(), QStringLiteral("Poznamka.db"));
        for (const QString& word :
             {QStringLiteral("Řízek"), QStringLiteral("Ryzlink"), QStringLiteral("Šardice")})
            QVERIFY(table.exec(QStringLiteral("INSERT INTO Poznamka VALUES (?)"), {word}));
        // Values bind by position: 2.5 goes to the first placeholder and the text to the second.
        // Ryzlink is therefore left out, and 2.5 comes back as the text "2.5".
        RowReader rows(table,
                       QStringLiteral("SELECT Poznamka, ? FROM Poznamka WHERE Poznamka <> ? ORDER BY rowid"),
                       {2.5, QStringLiteral("Ryzlink")});
        QStringList read;
        while (rows.next())
            read.append(rows.text(0) + QLatin1Char('/') + rows.text(1));
        QVERIFY(rows.ok());
        QCOMPARE(read, (QStringList{"Řízek/2.5", "Šardice/2.5"}));

        RowReader missing(table, QStringLiteral("SELECT * FROM Chybi"));
        // A failing statement makes next() return false just as the end of rows does. Only ok()
        // and errorText(), which names the missing table, tell the two apart.
        QVERIFY(!missing.next());
        QVERIFY(!missing.ok());
        QVERIFY(missing.errorText().contains(QStringLiteral("Chybi")));
    }
};

QTEST_GUILESS_MAIN(TestTables)
#include "tst_tables.moc"
