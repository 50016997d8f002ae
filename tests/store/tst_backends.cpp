/*
 * Qt Test cases that run the same table work on two back ends, a file store and a PostgreSQL
 * server started by TestPostgres, and expect the same results. Each data-driven test gets its
 * backend name from TestPostgres::addBackendRows and builds a fresh temporary data root with
 * exhibition(). It then drives TableFile, RowReader and ServerInfo through create, open, query,
 * transaction and close. One server instance is shared by the whole run: initTestCase starts it
 * and remembers the password, and schemas_ gives each server exhibition its own schema. The last
 * slot stops the server, so no server test can run after it.
 */
#include "czechcollation.h"
#include "inifile.h"
#include "paths.h"
#include "rowreader.h"
#include "serverinfo.h"
#include "tablefile.h"
#include "testpostgres.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

// The store over both back ends: what a window or module does with a table
// behaves alike on files and on a server.
class TestBackends : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPostgres> postgres_;
    // Counter behind each server exhibition's schema prefix: Test1, Test2 and so on. It only grows
    // during a run, so two tests never share a schema.
    int schemas_ = 0;

    // Settings for the started instance: the host is its socket directory rather than a network
    // address. Needs postgres_, so it is valid only once initTestCase has run.
    ServerInfo server() const {
        ServerInfo server;
        server.host = postgres_->socketDirectory();
        server.port = TestPostgres::port();
        server.database = TestPostgres::database();
        server.user = TestPostgres::user();
        return server;
    }

    // A data root with the exhibition of 2026; on the server in a schema of
    // its own, so that no test sees another's tables.
    struct Exhibition {
        // Deleted with its contents when the Exhibition is destroyed, so each test's data root
        // disappears with the unique_ptr holding it.
        QTemporaryDir root;
        // Exhibition folder inside root, always ending in a separator.
        QString dir;
    };
    // For "server" it writes the connection settings into the root with a fresh prefix. For any
    // other name nothing is written, and the tables go to files, as isServer() in
    // tablesAreCreatedCheckedAndRemoved confirms.
    std::unique_ptr<Exhibition> exhibition(const QString& backend) {
        auto made = std::make_unique<Exhibition>();
        // A root of /tmp/x gives /tmp/x/DATA.2026/. The year in this folder name becomes the
        // schema suffix, as in mikulov_2026 below.
        made->dir = paths::withSeparator(made->root.path()) + QStringLiteral("DATA.2026/");
        QDir().mkpath(made->dir);
        if (backend == QLatin1String("server")) {
            ServerInfo info = server();
            // Pre-increment, so the first server exhibition gets Test1, which by the rule checked
            // in serverSectionKeepsTheListsOtherKeys yields schema test1_2026.
            info.schemaPrefix = QStringLiteral("Test%1").arg(++schemas_);
            info.write(made->root.path());
        }
        return made;
    }

    // Adds the backend column and one row per back end, so each test whose _data slot delegates
    // here runs once on files and once on the server.
    static void backends() { TestPostgres::addBackendRows(); }

    // Returns the first column of every row as text. On failure it returns a one-element list
    // holding the error text, so a failing QCOMPARE prints the cause instead of an empty list.
    static QStringList column(TableFile& table, const QString& sql) {
        QSqlQuery query = table.prepare(sql);
        if (!query.exec())
            return {table.errorText()};
        QStringList values;
        while (query.next())
            values.append(query.value(0).toString());
        return values;
    }

private slots:
    // A server that fails to start fails the run here, with its own message. The password is
    // stored under the settings server() gives, so the connections made later with those settings
    // log in without asking.
    void initTestCase() {
        postgres_ = std::make_unique<TestPostgres>();
        QVERIFY2(postgres_->lastError().isEmpty(), qPrintable(postgres_->lastError()));
        serverpassword::remember(server(), TestPostgres::password());
    }

    // The server settings share the data info file with other sections, and with unknown keys in
    // their own section. Writing must keep Server/Pozn and removing must keep Data/Obec.
    void serverSectionKeepsTheListsOtherKeys() {
        QTemporaryDir root;
        IniFile info(paths::dataInfoFile(root.path()));
        info.writeSection(QStringLiteral("Data"), {{QStringLiteral("Obec"), QStringLiteral("Mikulov")}});
        info.writeString(QStringLiteral("Server"), QStringLiteral("Pozn"), QStringLiteral("sklep"));
        // A Server section holding only Pozn does not count as set.
        QVERIFY(!ServerInfo::read(root.path()).isSet());
        ServerInfo written = server();
        written.port = 5433;
        written.schemaPrefix = QStringLiteral("Mikulov");
        QVERIFY(written.write(root.path()));
        // forExhibition is given an exhibition folder and reads the settings from its root; the
        // folder need not exist for this.
        const ServerInfo read = ServerInfo::forExhibition(root.path() + QStringLiteral("/DATA.2026/"));
        QVERIFY(read.isSet());
        QCOMPARE(read.host, written.host);
        QCOMPARE(read.port, 5433);
        // The prefix is lowercased and joined to the folder's year: Mikulov with DATA.2026 gives
        // mikulov_2026.
        QCOMPARE(read.schemaOf(root.path() + QStringLiteral("/DATA.2026/")), QStringLiteral("mikulov_2026"));
        QCOMPARE(info.readString(QStringLiteral("Server"), QStringLiteral("Pozn"), {}),
                 QStringLiteral("sklep"));
        // The templates beside the exhibitions are no exhibition: files always.
        QVERIFY(!ServerInfo::forExhibition(root.path() + QStringLiteral("/Data.Tmpl/")).isSet());
        // remove takes out the Server section; the Data section written before must survive it.
        QVERIFY(ServerInfo::remove(root.path()));
        QVERIFY(!ServerInfo::read(root.path()).isSet());
        QCOMPARE(info.readString(QStringLiteral("Data"), QStringLiteral("Obec"), {}),
                 QStringLiteral("Mikulov"));
    }

    // User nikdo has no remembered password. check fails with a text starting "Server " and sets
    // the flag. The known user gets an empty string, and the flag is written false again, so check
    // sets it on success too.
    void loginTellsAMissingPassword() {
        ServerInfo other = server();
        other.user = QStringLiteral("nikdo");
        bool needsPassword = false;
        const QString problem = serverstore::check(other, &needsPassword);
        QVERIFY(problem.startsWith(QStringLiteral("Server ")));
        QVERIFY(needsPassword);
        QCOMPARE(serverstore::check(server(), &needsPassword), QString());
        QVERIFY(!needsPassword);
    }

    void tablesAreCreatedCheckedAndRemoved_data() { backends(); }
    void tablesAreCreatedCheckedAndRemoved() {
        QFETCH(QString, backend);
        const auto store = exhibition(backend);
        TableFile table;
        // Opening a table that was never created fails with a message; it does not create the
        // table.
        QVERIFY(!table.open(store->dir, QStringLiteral("Vzorek.db")));
        QVERIFY(!table.errorText().isEmpty());
        QVERIFY(!TableFile::exists(store->dir, QStringLiteral("Vzorek.db")));
        QVERIFY(TableFile::create(store->dir, QStringLiteral("Vzorek.db")));
        // create refuses an existing table, while createMissing accepts one. Names are
        // case-insensitive on both stores: vzorek.DB and Vzorek.db name one table.
        QVERIFY(!TableFile::create(store->dir, QStringLiteral("Vzorek.db")));
        QVERIFY(TableFile::createMissing(store->dir, QStringLiteral("vzorek.DB")));
        QVERIFY(TableFile::exists(store->dir, QStringLiteral("vzorek.db")));
        QVERIFY2(table.open(store->dir, QStringLiteral("Vzorek.db")), qPrintable(table.errorText()));
        QCOMPARE(table.isServer(), backend == QLatin1String("server"));
        // Index names match case-insensitively as well.
        QVERIFY(table.hasIndex(QStringLiteral("IPismCislo")));
        QVERIFY(table.hasIndex(QStringLiteral("ipismcislo")));
        QVERIFY(!table.hasIndex(QStringLiteral("INic")));
        // A letter and number designate one sample only, on either store.
        QVERIFY(table.exec(QStringLiteral("INSERT INTO Vzorek (Kod, Pismeno, Cislo) VALUES (?, ?, ?)"),
                           {1, QStringLiteral("Č"), 1}));
        // Same letter Č and number 1 as the row before, so the unique index rejects it. busy()
        // stays false: a constraint failure is not reported as a lock conflict.
        QVERIFY(!table.exec(QStringLiteral("INSERT INTO Vzorek (Kod, Pismeno, Cislo) VALUES (?, ?, ?)"),
                            {2, QStringLiteral("Č"), 1}));
        QVERIFY(!table.busy());
        // A table without one of its named indexes is not the table.
        QVERIFY(table.exec(table.isServer() ? QStringLiteral("DROP INDEX vzorek_istul")
                                            : QStringLiteral("DROP INDEX IStul")));
        // The index was dropped under its server name (table and index lowercased and joined) or
        // its file name. Reopening checks the table's named indexes and names the missing one in
        // Czech.
        table.close();
        QVERIFY(!table.open(store->dir, QStringLiteral("Vzorek.db")));
        QCOMPARE(table.errorText(), QStringLiteral("index IStul tabulky Vzorek chybí"));
        QVERIFY(TableFile::remove(store->dir, QStringLiteral("Vzorek.db")));
        QVERIFY(!TableFile::exists(store->dir, QStringLiteral("Vzorek.db")));
    }

    // A table rewritten whole drops its indexes and makes them again in the
    // same transaction; a failure in between leaves them as they were.
    void indexesAreRebuiltInOneTransaction_data() { backends(); }
    // Index drops must be undone by rollback on both stores. After commit, a fresh open passes its
    // index checks, which shows createIndexes made again the indexes open looks for.
    void indexesAreRebuiltInOneTransaction() {
        QFETCH(QString, backend);
        const auto store = exhibition(backend);
        QVERIFY(TableFile::create(store->dir, QStringLiteral("Katalog.db")));
        TableFile table(store->dir, QStringLiteral("Katalog.db"));
        QVERIFY(table.transaction());
        QVERIFY2(table.dropIndexes(), qPrintable(table.errorText()));
        QVERIFY(!table.hasIndex(QStringLiteral("IObecJmenoAdresaBody")));
        // rollback reports nothing; the hasIndex check after it is the proof.
        table.rollback();
        QVERIFY(table.hasIndex(QStringLiteral("IObecJmenoAdresaBody")));
        QVERIFY(table.transaction());
        QVERIFY(table.dropIndexes());
        QVERIFY(
            table.exec(QStringLiteral("INSERT INTO Katalog (Obec) VALUES (?)"), {QStringLiteral("Mikulov")}));
        QVERIFY2(table.createIndexes(), qPrintable(table.errorText()));
        QVERIFY(table.commit());
        TableFile again;
        QVERIFY2(again.open(store->dir, QStringLiteral("Katalog.db")), qPrintable(again.errorText()));
    }

    void valuesComeBackAsTheyWereWritten_data() { backends(); }
    // 17.25 is exact in binary floating point, so comparing the double read back does not depend
    // on rounding.
    void valuesComeBackAsTheyWereWritten() {
        QFETCH(QString, backend);
        const auto store = exhibition(backend);
        QVERIFY(TableFile::create(store->dir, QStringLiteral("Katalog.db")));
        TableFile table(store->dir, QStringLiteral("Katalog.db"));
        // replaceRows takes column names and rows whose values follow that order. A row of invalid
        // QVariants writes NULL into each column.
        QVERIFY(
            table.replaceRows({QStringLiteral("PisCis"), QStringLiteral("Body"), QStringLiteral("Prirodni")},
                              {{QStringLiteral("Ž 12"), 17.25, 1}, {QVariant(), QVariant(), QVariant()}}));
        QSqlQuery rows =
            table.prepare(QStringLiteral("SELECT PisCis, Body, Prirodni FROM Katalog ORDER BY rowid"));
        QVERIFY(rows.exec());
        QVERIFY(rows.next());
        QCOMPARE(rows.value(0).toString(), QStringLiteral("Ž 12"));
        QCOMPARE(rows.value(1).toDouble(), 17.25);
        QCOMPARE(rows.value(2).toLongLong(), 1);
        QVERIFY(rows.next());
        QVERIFY(rows.value(0).isNull() && rows.value(1).isNull() && rows.value(2).isNull());
        // A query read row by row while other statements run on the table.
        QSqlQuery walk = table.prepare(QStringLiteral("SELECT Body FROM Katalog ORDER BY rowid"));
        QVERIFY(walk.exec());
        int walked = 0;
        while (walk.next()) {
            QVERIFY(table.exec(QStringLiteral("UPDATE Katalog SET Stul = ?"), {++walked}));
        }
        QCOMPARE(walked, 2);
        // A failed fill keeps the old rows.
        QVERIFY(!table.replaceRows({QStringLiteral("PisCis"), QStringLiteral("Nic")},
                                   {{QStringLiteral("A 1"), 1}}));
        // Nic is no column of Katalog, so the fill fails and the two rows written earlier are
        // still there.
        QCOMPARE(table.scalar(QStringLiteral("SELECT COUNT(*) FROM Katalog")).toInt(), 2);
    }

    // A long read gives the values a query gives, on either store.
    void rowReaderGivesTheTablesValues_data() { backends(); }
    void rowReaderGivesTheTablesValues() {
        QFETCH(QString, backend);
        const auto store = exhibition(backend);
        QVERIFY(TableFile::create(store->dir, QStringLiteral("Katalog.db")));
        TableFile table(store->dir, QStringLiteral("Katalog.db"));
        QVERIFY(
            table.replaceRows({QStringLiteral("PisCis"), QStringLiteral("Body"), QStringLiteral("Prirodni")},
                              {{QStringLiteral("Ž 12"), 17.25, 1},
                               {QStringLiteral("A 3"), 14.0, 0},
                               {QStringLiteral("B 1"), 19.5, 1},
                               {QVariant(), QVariant(), QVariant()}}));
        // Keeps rows whose Body is NULL or below the bound 18.0: 17.25 and 14.0 pass, 19.5 is
        // dropped, and the NULL row passes.
        RowReader rows(
            table,
            QStringLiteral("SELECT PisCis, Body, Prirodni FROM Katalog WHERE Body IS NULL OR Body < ? "
                           "ORDER BY rowid"),
            {18.0});
        QStringList read;
        // Per row the text, integer and real readers are compared. Text of 14.0 is "14", and NULL
        // gives empty text and 0 from integer and real. Only isNull tells NULL from empty text.
        while (rows.next()) {
            read.append(QStringList{rows.text(0), rows.text(1), rows.text(2),
                                    QString::number(rows.integer(2)), QString::number(rows.real(1)),
                                    rows.isNull(0) ? QStringLiteral("NULL") : "-"}
                            .join(QLatin1Char('|')));
        }
        QVERIFY(rows.ok());
        QCOMPARE(read, (QStringList{"Ž 12|17.25|1|1|17.25|-", "A 3|14|0|0|14|-", "|||0|0|NULL"}));
        // A query naming a missing column: next fails at once, and ok() tells that failure from an
        // empty result.
        RowReader missing(table, QStringLiteral("SELECT Nic FROM Katalog"));
        QVERIFY(!missing.next());
        QVERIFY(!missing.ok());
        // Compared case-insensitively, since the server may report the column name lowercased.
        QVERIFY(missing.errorText().contains(QStringLiteral("nic"), Qt::CaseInsensitive));
    }

    // rowid is the order of insertion, and an integer key where the table has
    // one, as SQLite has it.
    void rowidKeepsSQLitesMeaning_data() { backends(); }
    // Vino gets no integer key here, so rowid is insertion order: RR, AA, MM.
    void rowidKeepsSQLitesMeaning() {
        QFETCH(QString, backend);
        const auto store = exhibition(backend);
        QVERIFY(TableFile::create(store->dir, QStringLiteral("Vino.db")));
        QVERIFY(TableFile::create(store->dir, QStringLiteral("Osoba.db")));
        TableFile varieties(store->dir, QStringLiteral("Vino.db"));
        for (const char* code : {"RR", "AA", "MM"})
            QVERIFY(varieties.exec(QStringLiteral("INSERT INTO Vino (Kod) VALUES (?)"),
                                   {QString::fromLatin1(code)}));
        QCOMPARE(column(varieties, QStringLiteral("SELECT Kod FROM Vino ORDER BY rowid")),
                 (QStringList{"RR", "AA", "MM"}));
        // Osoba's Kod acts as its integer key, so rowid follows Kod: 7, 2, 5 inserted come back as
        // 2, 5, 7.
        TableFile suppliers(store->dir, QStringLiteral("Osoba.db"));
        for (int code : {7, 2, 5})
            QVERIFY(suppliers.exec(QStringLiteral("INSERT INTO Osoba (Kod) VALUES (?)"), {code}));
        QCOMPARE(column(suppliers, QStringLiteral("SELECT Kod FROM Osoba ORDER BY rowid")),
                 (QStringList{"2", "5", "7"}));
    }

    // The server's collation CZECH orders as the program's Czech order.
    void czechOrderIsTheSame_data() { backends(); }
    // The list mixes case, diacritics, ch, digits, spaces, hyphen, apostrophe and the empty
    // string. Sorting it with czech::less gives the order that COLLATE CZECH must match, element
    // by element, on each store.
    void czechOrderIsTheSame() {
        QFETCH(QString, backend);
        const auto store = exhibition(backend);
        QVERIFY(TableFile::create(store->dir, QStringLiteral("Obec.db")));
        TableFile table(store->dir, QStringLiteral("Obec.db"));
        QStringList texts{"chata",
                          "Chata",
                          "CHATA",
                          "hrad",
                          "Hrad",
                          "cibule",
                          "čaj",
                          "Čaj",
                          "cukr",
                          "dům",
                          "Dům",
                          "dum",
                          "ďábel",
                          "e",
                          "é",
                          "ě",
                          "Ěžek",
                          "10",
                          "9",
                          "2a",
                          "a b",
                          "ab",
                          "a-b",
                          "ř",
                          "r",
                          "ra",
                          "řa",
                          "s",
                          "š",
                          "z",
                          "ž",
                          "Ž",
                          "Á",
                          "a",
                          "á",
                          "ch",
                          "cz",
                          "h",
                          "i",
                          "chůze",
                          "Chrudim",
                          "Hustopeče",
                          "Ivančice",
                          "Mikulov",
                          "Šatov",
                          "Žatec",
                          "Ústí",
                          "Úvaly",
                          "Uherský Brod",
                          "Velké Pavlovice",
                          "velké pavlovice",
                          "Valtice",
                          "",
                          "o'Neil",
                          "Ondřej",
                          "Ó",
                          "ó",
                          "ů",
                          "ú",
                          "u",
                          "Ň",
                          "n",
                          "ň",
                          "Ťok",
                          "tok"};
        QList<QVariantList> rows;
        for (const QString& text : std::as_const(texts))
            rows.append({text});
        QVERIFY(table.replaceRows({QStringLiteral("Obec")}, rows));
        // Sorted only after the rows are written, so the rows lie in the table in another order
        // than the one expected.
        std::sort(texts.begin(), texts.end(), czech::less);
        // The count that follows finds one chata, though Chata and CHATA are in the table too. The
        // collation shapes only ORDER BY; = compares exact text.
        QCOMPARE(column(table, QStringLiteral("SELECT Obec FROM Obec ORDER BY Obec COLLATE CZECH")), texts);
        // Equality and the indexes keep the exact bytes.
        QCOMPARE(
            table
                .scalar(QStringLiteral("SELECT COUNT(*) FROM Obec WHERE Obec = ?"), {QStringLiteral("chata")})
                .toInt(),
            1);
    }

    // Attached tables are named through the store: one join on either.
    void attachedTablesJoin_data() { backends(); }
    // Vino.db was never created, so attaching it fails. table("os", "Osoba") gives the name for
    // the attached table in this store's SQL, so the join text is built the same way on both.
    void attachedTablesJoin() {
        QFETCH(QString, backend);
        const auto store = exhibition(backend);
        QVERIFY(TableFile::create(store->dir, QStringLiteral("Vzorek.db")));
        QVERIFY(TableFile::create(store->dir, QStringLiteral("Osoba.db")));
        {
            TableFile suppliers(store->dir, QStringLiteral("Osoba.db"));
            QVERIFY(suppliers.exec(QStringLiteral("INSERT INTO Osoba (Kod, Prijmeni) VALUES (?, ?)"),
                                   {3, QStringLiteral("Šťastný")}));
        }
        TableFile samples(store->dir, QStringLiteral("Vzorek.db"));
        QVERIFY(samples.exec(QStringLiteral("INSERT INTO Vzorek (Kod, Kod_Osoby) VALUES (?, ?)"), {1, 3}));
        QVERIFY(!samples.attach(store->dir, QStringLiteral("Vino.db"), QStringLiteral("vi")));
        QVERIFY2(samples.attach(store->dir, QStringLiteral("Osoba.db"), QStringLiteral("os")),
                 qPrintable(samples.errorText()));
        QVERIFY(samples.isAttached(QStringLiteral("os")));
        const QString join =
            QStringLiteral("SELECT o.Prijmeni FROM Vzorek v JOIN %1 o ON o.Kod = v.Kod_Osoby")
                .arg(samples.table(QStringLiteral("os"), QStringLiteral("Osoba")));
        // Kod_Osoby 3 of sample 1 matches supplier 3.
        QCOMPARE(column(samples, join), QStringList{"Šťastný"});
        // One transaction over both tables: both change or neither.
        QVERIFY(samples.beginImmediate());
        // beginImmediate covers the attached table as well as Vzorek. The rollback undoes both
        // inserts, so the join still finds only Šťastný.
        QVERIFY(samples.exec(QStringLiteral("INSERT INTO %1 (Kod, Prijmeni) VALUES (?, ?)")
                                 .arg(samples.table(QStringLiteral("os"), QStringLiteral("Osoba"))),
                             {4, QStringLiteral("Nový")}));
        QVERIFY(samples.exec(QStringLiteral("INSERT INTO Vzorek (Kod, Kod_Osoby) VALUES (?, ?)"), {2, 4}));
        samples.rollback();
        QCOMPARE(column(samples, join), QStringList{"Šťastný"});
        // After detach the alias is no longer known.
        QVERIFY(samples.detach(QStringLiteral("os")));
        QVERIFY(!samples.isAttached(QStringLiteral("os")));
    }

    // Writers wait for each other and give up as busy; readers go on.
    void aSecondWriterWaitsAndIsBusy_data() { backends(); }
    // first holds an uncommitted insert in a write transaction. second still reads 0 rows, but its
    // beginWrite fails with busy() set. After first commits, second can write and sees the row.
    void aSecondWriterWaitsAndIsBusy() {
        QFETCH(QString, backend);
        const auto store = exhibition(backend);
        QVERIFY(TableFile::create(store->dir, QStringLiteral("Vzorek.db")));
        TableFile first(store->dir, QStringLiteral("Vzorek.db"));
        TableFile second(store->dir, QStringLiteral("Vzorek.db"));
        QVERIFY(first.beginWrite());
        QVERIFY(first.exec(QStringLiteral("INSERT INTO Vzorek (Kod) VALUES (?)"), {1}));
        QCOMPARE(second.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek")).toInt(), 0);
        QVERIFY(!second.beginWrite());
        QVERIFY(second.busy());
        QVERIFY(first.commit());
        QVERIFY(second.beginWrite());
        QCOMPARE(second.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek")).toInt(), 1);
        QVERIFY(second.commit());
    }

    // A table closed on a server leaves its connection for the next table
    // opened, but nothing of its own: a transaction left open (a lock held,
    // a failed statement) ends with the table, and settings are as new.
    void aClosedServerTableLeavesNothingToTheNext_data() {
        QTest::addColumn<QString>("left");
        QTest::newRow("lock held") << QStringLiteral("lock");
        QTest::newRow("failed statement") << QStringLiteral("failure");
        QTest::newRow("setting changed") << QStringLiteral("setting");
        QTest::newRow("nothing") << QString();
    }
    // In each case first is destroyed at the closing brace with that state left over, and other
    // and next must not inherit it.
    void aClosedServerTableLeavesNothingToTheNext() {
        QFETCH(QString, left);
        const auto store = exhibition(QStringLiteral("server"));
        QVERIFY(TableFile::create(store->dir, QStringLiteral("Typy.db")));
        TableFile other(store->dir, QStringLiteral("Typy.db"));
        // A short lock_timeout makes other fail quickly if a lock were left behind, rather than
        // waiting.
        QVERIFY(other.exec(QStringLiteral("SET lock_timeout = '300ms'")));
        {
            TableFile first(store->dir, QStringLiteral("Typy.db"));
            if (left == QLatin1String("lock")) {
                QVERIFY(first.beginWrite());
                QVERIFY(first.exec(QStringLiteral("INSERT INTO Typy (Typ_Vina) VALUES (?)"),
                                   {QStringLiteral("X")}));
            } else if (left == QLatin1String("failure")) {
                QVERIFY(first.transaction());
                // The failed insert inside the transaction leaves the server transaction aborted
                // on that connection.
                QVERIFY(!first.exec(QStringLiteral("INSERT INTO Typy (Nic) VALUES (?)"), {1}));
            } else if (left == QLatin1String("setting")) {
                // Both settings would break later use of the connection: a 1ms timeout, and a
                // search_path where Typy is not found unqualified.
                QVERIFY(first.exec(QStringLiteral("SET lock_timeout = '1ms'")));
                QVERIFY(first.exec(QStringLiteral("SET search_path = pg_catalog")));
            }
        }
        // Another station writes at once: no lock is left behind.
        QVERIFY(other.beginWrite());
        QVERIFY(other.exec(QStringLiteral("INSERT INTO Typy (Typ_Vina) VALUES (?)"), {QStringLiteral("B")}));
        QVERIFY(other.commit());
        TableFile next(store->dir, QStringLiteral("Typy.db"));
        // Only B: the X of the lock case was never committed and ended with its table.
        QCOMPARE(column(next, QStringLiteral("SELECT Typ_Vina FROM Typy")), QStringList{QStringLiteral("B")});
        // 5s is the value a newly opened table has, so the 1ms of the setting case was undone.
        QCOMPARE(next.scalar(QStringLiteral("SHOW lock_timeout")).toString(), QStringLiteral("5s"));
        QVERIFY(next.beginWrite());
        QVERIFY(next.exec(QStringLiteral("DELETE FROM Typy")));
        QVERIFY(next.commit());
    }

    // Last: it stops the server under an open table.
    void aLostServerIsAnErrorNotACrash() {
        const auto store = exhibition(QStringLiteral("server"));
        QVERIFY(TableFile::create(store->dir, QStringLiteral("Typy.db")));
        TableFile table(store->dir, QStringLiteral("Typy.db"));
        QVERIFY(table.isOpen());
        // The server is not restarted afterwards, which is why this slot is declared last.
        postgres_->stop();
        // Every later call must fail with a message: exec, exists, and open on a new table.
        QVERIFY(!table.exec(QStringLiteral("INSERT INTO Typy (Typ_Vina) VALUES (?)"), {QStringLiteral("B")}));
        QVERIFY2(
            table.errorText().startsWith(QStringLiteral("Spojení s databázovým serverem bylo přerušeno.")),
            qPrintable(table.errorText()));
        QVERIFY(!table.exec(QStringLiteral("DELETE FROM Typy")));
        QVERIFY(!TableFile::exists(store->dir, QStringLiteral("Typy.db")));
        TableFile again;
        QVERIFY(!again.open(store->dir, QStringLiteral("Typy.db")));
        QVERIFY(again.errorText().startsWith(QStringLiteral("Nelze se spojit s databázovým serverem")));
    }
};

// The test needs no GUI application. Because the class is declared in this .cpp, its moc output is
// included below.
QTEST_GUILESS_MAIN(TestBackends)
#include "tst_backends.moc"
