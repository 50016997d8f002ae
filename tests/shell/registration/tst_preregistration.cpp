/*
 * Tests pre-registration. TFPrihlasky reads a CSV file supplied through the filedialogs handler,
 * names its encoding and separator, lists refused rows with their reasons, and writes accepted
 * bottles to Prihlasky.db only when BZapsat is clicked. TFSloupce maps unfamiliar column names,
 * and the registration window turns pending rows into samples with a search and F9.
 * SampleNumbering refuses a bottle that has already been taken, and preregistration::append skips
 * rows it already holds. Expectations compare pipe-joined row strings produced by pendingRows and
 * allRows.
 */
#include "codepage.h"
#include "filedialogs.h"
#include "messagerecorder.h"
#include "registration/pendingtable.h"
#include "registration/samplenumbering.h"
#include "registration/tfprihlasky.h"
#include "registration/tfsloupce.h"
#include "registrationfixture.h"

#include <QApplication>
#include <QScrollBar>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const QString header = QStringLiteral("Příjmení;Jméno;Adresa;Obec;Odrůda;Ročník;Poznámka");

QByteArray utf8(const QStringList& lines) {
    // Lines are separated by CR LF and the last one is terminated as well.
    return lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

// The pending table, a row a line: code, the supplier, the bottle, its place among identical ones, the
// sample.
QStringList pendingRows(const QString& dir) {
    QStringList rows;
    // Until something is written there is no file, and the result is an empty list.
    if (!paths::fileExists(dir, QStringLiteral("Prihlasky.db")))
        return rows;
    TableFile pending(dir, QStringLiteral("Prihlasky.db"));
    QSqlQuery query = pending.prepare(QStringLiteral(
        "SELECT Kod, Prijmeni, Jmeno, Adresa, Obec, Kod_Vina, Rocnik, Poznamka, Prirodni, Poradi, Kod_Vzorku "
        "FROM Prihlasky ORDER BY Kod"));
    query.exec();
    while (query.next()) {
        QStringList fields;
        // The 11 columns match the select list. A row reads like "1|Novák|...|1|1|0", where the
        // last field is Kod_Vzorku, 0 while the bottle has not been brought.
        for (int column = 0; column < 11; ++column)
            fields << query.value(column).toString();
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList allRows(const QString& dir, const QString& file, const QString& table) {
    TableFile tableFile(dir, file);
    // SELECT * takes every column in table order, so two runs can be compared row for row.
    QSqlQuery query = tableFile.prepare(QStringLiteral("SELECT * FROM %1 ORDER BY Kod").arg(table));
    query.exec();
    QStringList rows;
    while (query.next()) {
        QStringList fields;
        for (int column = 0; column < query.record().count(); ++column)
            fields << query.value(column).toString();
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList refusals(QWidget* window) {
    auto* grid = control<QTableWidget>(window, "SGOdmitnute");
    QStringList rows;
    for (int row = 0; row < grid->rowCount(); ++row)
        rows << grid->item(row, 0)->text() + QLatin1Char('|') + grid->item(row, 3)->text();
    return rows;
}

} // namespace

class TestPreregistration : public QObject {
    Q_OBJECT

    RegistrationFixture fixture_;
    // The files are written into a temporary directory that is removed with the test object.
    QTemporaryDir files_;
    // The counter gives each written file a new name: prihlasky1.csv, prihlasky2.csv, and so on.
    int fileCount_ = 0;

    // The file as the user picks it in the open dialog.
    QString writeFile(const QByteArray& bytes) {
        const QString path = files_.filePath(QStringLiteral("prihlasky%1.csv").arg(++fileCount_));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qWarning("cannot write %s", qPrintable(path));
        // The handler answers every open request with this path, so no dialog appears. cleanup
        // resets it after each test.
        filedialogs::setHandler([path](const filedialogs::Request&) { return path; });
        return path;
    }

    // Reads the file in the pre-registration window and writes what it accepted.
    void importFile(const QByteArray& bytes) {
        writeFile(bytes);
        TFPrihlasky window(nullptr);
        QTest::mouseClick(control<QPushButton>(&window, "BNacist"), Qt::LeftButton);
        // The file is loaded and then written, with no checks in between.
        QTest::mouseClick(control<QPushButton>(&window, "BZapsat"), Qt::LeftButton);
    }

    static const QByteArray& fourBottles() {
        // There are four bottles: two different wines for Novák and two identical ones for Dvořák,
        // which get Poradi 1 and 2.
        static const QByteArray bytes =
            utf8({header, "Novák;Jan;Hlavní 5;Kvasice;Müller Thurgau;2023;pozdní sběr",
                  "Novák;Jan;Hlavní 5;Kvasice;Ryzlink rýnský;2024;",
                  "Dvořák;Petr;Sklepní 12;Bořetice;MT;2022;", "Dvořák;Petr;Sklepní 12;Bořetice;MT;2022;"});
        return bytes;
    }

private slots:
    void init() {
        QVERIFY(fixture_.setUp());
        // The print of undelivered bottles goes to textsDir.
        appState().textsDir = paths::textsDir(fixture_.dir);
        // Without this removal, earlier tests' rows would remain and codes would not start at 1.
        QFile::remove(fixture_.dir + "Prihlasky.db"); // the exhibition is made once for the whole test
    }
    void cleanup() { filedialogs::setHandler({}); }

    void importChecksEveryRowBeforeWriting_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("described");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("written");
        const QStringList plain{header, "Novák;Jan;Hlavní 5;Kvasice;Müller Thurgau;2023;pozdní sběr",
                                "  Dvořák ;Petr;Sklepní 12;;RR;;"};
        // "  Dvořák " is trimmed, and the empty town is taken from the address as "Sklepní". The
        // empty vintage becomes 2024, "Müller Thurgau" is stored as MT and RR stays RR.
        const QStringList plainWritten{"1|Novák|Jan|Hlavní 5|Kvasice|MT|2023|pozdní sběr|1|1|0",
                                       "2|Dvořák|Petr|Sklepní 12|Sklepní|RR|2024||1|1|0"};
        QTest::newRow("UTF-8, semicolons")
            << utf8(plain) << "UTF-8, oddělovač středník" << QStringList() << plainWritten;
        QTest::newRow("UTF-8 with byte order mark, commas")
            << QByteArray("\xEF\xBB\xBF") + utf8(QStringList(plain).replaceInStrings(";", ","))
            << "UTF-8, oddělovač čárka" << QStringList() << plainWritten;
        QTest::newRow("Windows-1250, commas, LF")
            << codepage::encode(QStringList(plain).replaceInStrings(";", ",").join("\n") + "\n")
            << "Windows-1250, oddělovač čárka" << QStringList() << plainWritten;
        // Doubled quotes become one and a quoted comma stays in its field. The CR LF inside
        // "suché\r\nvíno" becomes a space, and "Jan , Ing." is stored as "Jan,Ing.".
        QTest::newRow("quoted separators, quotes and line breaks")
            << utf8({"Příjmení,Jméno,Adresa,Obec,Odrůda,Ročník,Poznámka",
                     "\"Vinařství \"\"U Lípy\"\"\",,\"Dlouhá 7, "
                     "Věstonice\",Věstonice,Chardonnay,2022,\"suché\r\nvíno\"",
                     "Novák,\"Jan , Ing.\",Hlavní 5,Kvasice,Chardonnay,2022,\"a;b\""})
            << "UTF-8, oddělovač čárka" << QStringList()
            << QStringList{"1|Vinařství \"U Lípy\"||Dlouhá 7, Věstonice|Věstonice|CH|2022|suché víno|1|1|0",
                           "2|Novák|Jan,Ing.|Hlavní 5|Kvasice|CH|2022|a;b|1|1|0"};
        QTest::newRow("refused rows with their reasons")
            << utf8({header + ";Speciální", "Novák;Jan;Hlavní 5;Kvasice;Ryzlink rynsky;2023;;",
                     "Novák;Jan;Hlavní 5;Kvasice;Chardonnay;1960;;", ";;;;Chardonnay;2023;;",
                     "Novák;Jan;Hlavní 5;Kvasice;Bílé nic;2023;;",
                     "Novák;Jan;Hlavní 5;Kvasice;Chardonnay;20x3;;",
                     "Novák;Jan;Hlavní 5;Kvasice;Chardonnay;2023;;ano",
                     "Novák;Jan;Hlavní 5;Kvasice;CH;2023;;ne"})
            << "UTF-8, oddělovač středník"
            << QStringList{"2|neznámá odrůda „Ryzlink rynsky“, možná „Ryzlink rýnský“",
                           "3|ročník 1960 je mimo rozsah 1974 až 2024",
                           "4|chybí příjmení dodavatele; chybí adresa dodavatele",
                           "5|neznámá odrůda „Bílé nic“",
                           "6|ročník „20x3“ není rok",
                           "7|výstava nerozlišuje speciální vzorky"}
            << QStringList{"1|Novák|Jan|Hlavní 5|Kvasice|CH|2023||1|1|0"};
        // Two identical lines are two bottles; they differ only in the Poradi column, 1 and 2.
        QTest::newRow("identical bottles are two bottles")
            << utf8({header, "Novák;Jan;Hlavní 5;Kvasice;MT;2023;", "Novák;Jan;Hlavní 5;Kvasice;MT;2023;"})
            << "UTF-8, oddělovač středník" << QStringList()
            << QStringList{"1|Novák|Jan|Hlavní 5|Kvasice|MT|2023||1|1|0",
                           "2|Novák|Jan|Hlavní 5|Kvasice|MT|2023||1|2|0"};
    }
    void importChecksEveryRowBeforeWriting() {
        QFETCH(QByteArray, file);
        QFETCH(QString, described);
        QFETCH(QStringList, refused);
        QFETCH(QStringList, written);
        const QString path = writeFile(file);
        MessageRecorder recorder;
        TFPrihlasky window(nullptr);
        QVERIFY(window.opened());
        QTest::mouseClick(control<QPushButton>(&window, "BNacist"), Qt::LeftButton);
        // LSoubor shows the file name followed by the detected encoding and separator.
        QCOMPARE(text(&window, "LSoubor"),
                 QStringLiteral("%1 (%2)").arg(QFileInfo(path).fileName(), described));
        QCOMPARE(refusals(&window), refused);
        QVERIFY(pendingRows(fixture_.dir).isEmpty()); // nothing is written before the user says so
        QVERIFY(control<QPushButton>(&window, "BZapsat")->isEnabled());
        QTest::mouseClick(control<QPushButton>(&window, "BZapsat"), Qt::LeftButton);
        QCOMPARE(pendingRows(fixture_.dir), written);
        QCOMPARE(recorder.texts().last(),
                 QStringLiteral("Informace|Zapsáno přihlášek : %1").arg(written.size()));
        QVERIFY(text(&window, "LNedodano").startsWith(QStringLiteral("Nedodáno : %1 ").arg(written.size())));
    }

    // A file read again adds nothing; a bottle added to it later is added alone.
    void aSecondImportAddsNothingTwice() {
        MessageRecorder recorder;
        const QStringList two{header, "Novák;Jan;Hlavní 5;Kvasice;MT;2023;",
                              "Novák;Jan;Hlavní 5;Kvasice;MT;2023;"};
        importFile(utf8(two));
        const QStringList first = pendingRows(fixture_.dir);
        QCOMPARE(first.size(), 2);

        writeFile(utf8(two));
        recorder.clear();
        TFPrihlasky window(nullptr);
        QTest::mouseClick(control<QPushButton>(&window, "BNacist"), Qt::LeftButton);
        // Both rows are accepted but none is new, so BZapsat stays disabled and the table is
        // unchanged.
        QCOMPARE(text(&window, "LVysledek"), "Řádků : 2, přijato : 2, z toho nových : 0, odmítnuto : 0");
        QVERIFY(!control<QPushButton>(&window, "BZapsat")->isEnabled());
        QVERIFY(recorder.texts().contains(
            "Informace|Všechny přijaté řádky souboru již byly načteny dříve. Nic nového k zapsání."));
        QCOMPARE(pendingRows(fixture_.dir), first);

        // With a third identical line only that line is new, so it gets code 3 and Poradi 3.
        importFile(utf8(QStringList(two) << "Novák;Jan;Hlavní 5;Kvasice;MT;2023;"));
        QCOMPARE(pendingRows(fixture_.dir),
                 first + QStringList{"3|Novák|Jan|Hlavní 5|Kvasice|MT|2023||1|3|0"});
    }

    // Other column names: the user maps them from the keyboard; a required
    // item left out is named.
    void otherColumnNamesAreMappedByTheUser() {
        // The header uses other names and has no note column, which is why the mapping dialog
        // opens.
        writeFile(utf8({"Surname;Name;Street;Town;Wine;Year", "Novák;Jan;Hlavní 5;Kvasice;MT;2023"}));
        MessageRecorder recorder;
        TFPrihlasky window(nullptr);
        bool shown = false;
        // The click at the end of this test opens the mapping dialog modally, and this single-shot
        // runs inside that dialog's event loop. A failed QVERIFY here returns only from the
        // lambda, which is why shown is checked afterwards.
        QTimer::singleShot(0, [&] {
            auto* mapping = qobject_cast<TFSloupce*>(QApplication::activeModalWidget());
            QVERIFY(mapping);
            shown = true;
            // The first list starts at "(není)"; confirming it as is shows an error and the dialog
            // stays open.
            QCOMPARE(control<QComboBox>(mapping, "CBPrijmeni")->currentText(), "(není)");
            QTest::keyClick(mapping->focusWidget(), Qt::Key_Return);
            QCOMPARE(recorder.texts().last(), "Chyba|Vyberte sloupec souboru pro údaj „Příjmení“!");
            // Each list one item further than the one before it: column 1, 2, ...
            for (int column = 1; column <= 6; ++column) {
                // In the list for column k, Down is pressed k times. The first list gets one press
                // for Surname, the sixth gets six for Year, and the note stays unmapped.
                for (int step = 0; step < column; ++step)
                    QTest::keyClick(mapping->focusWidget(), Qt::Key_Down);
                QTest::keyClick(mapping->focusWidget(), Qt::Key_Tab);
            }
            QTest::keyClick(mapping->focusWidget(), Qt::Key_Return);
        });
        QTest::mouseClick(control<QPushButton>(&window, "BNacist"), Qt::LeftButton);
        QVERIFY(shown);
        QTest::mouseClick(control<QPushButton>(&window, "BZapsat"), Qt::LeftButton);
        QCOMPARE(pendingRows(fixture_.dir), QStringList{"1|Novák|Jan|Hlavní 5|Kvasice|MT|2023||1|1|0"});
    }

    // The desk finds the supplier by name or scans a code, and confirms bottle
    // after bottle with F9: the samples, suppliers and crates are those the
    // same bottles typed by hand give.
    void bottlesFromPendingRowsAreSavedAsTyped() {
        // With two bottles per crate, the four bottles fill two crates.
        appState().exhibition.bottlesPerCrate = 2;
        const QStringList tables{"Vzorek.db", "Osoba.db", "Poznamka.db"};
        QHash<QString, QByteArray> before;
        // The raw bytes are kept so that both passes start from the same tables.
        for (const QString& table : tables)
            before.insert(table, testfiles::read(fixture_.dir + table));
        MessageRecorder recorder;
        importFile(fourBottles());
        {
            auto window = openRegistrationWindow();
            QLineEdit* search = control<QLineEdit>(window.get(), "EPrihlaska");
            QVERIFY(control<QWidget>(window.get(), "GBPrihlasky")->isVisible());
            QCOMPARE(QApplication::focusWidget(), search);
            // "nova", without the diacritic, finds Novák.
            keyboard::type(search, "nova");
            QTest::keyClick(search, Qt::Key_Return);
            QCOMPARE(text(window.get(), "EPrijmeni") + "|" + text(window.get(), "EOdruda") + "|" +
                         text(window.get(), "ERocnik") + "|" + text(window.get(), "CBPoznamka"),
                     "Novák|Müller Thurgau|2023|pozdní sběr");
            // Novák is supplier 1 from the fixture; the Dvořák bottle found later shows "Nový".
            QCOMPARE(text(window.get(), "LOsoba"), "1");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
            // F9 saves the bottle and loads the same supplier's next pending one.
            QCOMPARE(text(window.get(), "EOdruda"), "Ryzlink rýnský"); // the supplier's next bottle
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
            // After the supplier's last bottle the form is cleared and focus returns to the search
            // field.
            QCOMPARE(QApplication::focusWidget(), search);
            QVERIFY(text(window.get(), "EPrijmeni").isEmpty());
            keyboard::type(search, "1"); // scanned, brought already
            QTest::keyClick(search, Qt::Key_Return);
            QCOMPARE(recorder.texts().last(), "Upozornění|Nedodaná přihláška „1“ nebyla nalezena.");
            // Backspace removes the "1", so the search holds only the "3" typed next.
            QTest::keyClick(search, Qt::Key_Backspace);
            keyboard::type(search, "3"); // scanned
            QTest::keyClick(search, Qt::Key_Return);
            QCOMPARE(text(window.get(), "LOsoba"), "Nový");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
            QVERIFY(text(window.get(), "EPrijmeni").isEmpty());
            QTest::mouseClick(control<QPushButton>(window.get(), "BEnd"), Qt::LeftButton);
        }
        // "|0 " matches only rows that are followed by a join space, so the last row is checked
        // separately; there it shows sample 4.
        QCOMPARE(pendingRows(fixture_.dir).join(' ').count("|0 "), 0);
        QCOMPARE(pendingRows(fixture_.dir).last(), "4|Dvořák|Petr|Sklepní 12|Bořetice|MT|2022||1|2|4");
        const QStringList samples = allRows(fixture_.dir, "Vzorek.db", "Vzorek");
        const QStringList suppliers = allRows(fixture_.dir, "Osoba.db", "Osoba");
        QCOMPARE(samples.size(), 4);

        for (const QString& table : tables) {
            QFile file(fixture_.dir + table);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before.value(table)) > 0);
        }
        // Without Prihlasky.db the pending-bottles group is hidden, so the same bottles are typed
        // in by hand.
        QVERIFY(QFile::remove(fixture_.dir + "Prihlasky.db"));
        {
            auto window = openRegistrationWindow();
            QVERIFY(!control<QWidget>(window.get(), "GBPrihlasky")->isVisible());
            const auto typeBottle = [&window](const QStringList& supplier, const QString& variety,
                                              int vintage, const QString& note) {
                for (const auto& [name, value] :
                     {std::pair{"EPrijmeni", supplier.at(0)}, std::pair{"EJmeno", supplier.at(1)},
                      std::pair{"EAdresa", supplier.at(2)}, std::pair{"EObec", supplier.at(3)},
                      std::pair{"EOdruda", variety}})
                    keyboard::enter(control<QLineEdit>(window.get(), name), value);
                // The vintage is set on the SBRok scroll bar.
                control<QScrollBar>(window.get(), "SBRok")->setValue(vintage);
                keyboard::enter(control<QComboBox>(window.get(), "CBPoznamka"), note);
                QTest::mouseClick(control<QPushButton>(window.get(), "BVloz"), Qt::LeftButton);
            };
            const QStringList novak{"Novák", "Jan", "Hlavní 5", "Kvasice"};
            const QStringList dvorak{"Dvořák", "Petr", "Sklepní 12", "Bořetice"};
            typeBottle(novak, "Müller Thurgau", 2023, "pozdní sběr");
            typeBottle(novak, "Ryzlink rýnský", 2024, "");
            typeBottle(dvorak, "Müller Thurgau", 2022, "");
            typeBottle(dvorak, "Müller Thurgau", 2022, "");
            QTest::mouseClick(control<QPushButton>(window.get(), "BEnd"), Qt::LeftButton);
        }
        // Identical rows in the same order show that the pending path and the typed path produce
        // the same samples and suppliers.
        QCOMPARE(allRows(fixture_.dir, "Vzorek.db", "Vzorek"), samples);
        QCOMPARE(allRows(fixture_.dir, "Osoba.db", "Osoba"), suppliers);
    }

    // A variety deleted after the import is chosen again before the bottle is taken.
    void aBottleOfADeletedVarietyAsksForOne() {
        MessageRecorder recorder;
        importFile(utf8({header, "Dvořák;Petr;Sklepní 12;Bořetice;Ryzlink rýnský;2022;"}));
        TableFile varieties(fixture_.dir, "Vino.db");
        const QString code =
            varieties.scalar("SELECT Kod FROM Vino WHERE Odruda = ?", {"Ryzlink rýnský"}).toString();
        // The variety's code is read by its name first, so the warning can be checked with that
        // code.
        QVERIFY(varieties.exec("DELETE FROM Vino WHERE Kod = ?", {code}));
        varieties.close();
        auto window = openRegistrationWindow();
        QLineEdit* search = control<QLineEdit>(window.get(), "EPrihlaska");
        keyboard::type(search, "dvo");
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(recorder.texts().last(),
                 "Upozornění|Odrůda „" + code + "“ přihlášky 1 není v seznamu odrůd. Zvolte odrůdu.");
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(window.get(), "EOdruda"));
        // No sample is saved until a variety is chosen.
        QCOMPARE(fixture_.count("Vzorek.db"), 0);
        keyboard::type(QApplication::focusWidget(), "Müller Thurgau");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QCOMPARE(fixture_.count("Vzorek.db"), 1);
        // Field 10 is Kod_Vzorku; the bottle now points at sample 1.
        QCOMPARE(pendingRows(fixture_.dir).first().section('|', 10), "1");
        QTest::mouseClick(control<QPushButton>(window.get(), "BEnd"), Qt::LeftButton);
    }

    // A bottle is marked brought in its sample's own transaction: a bottle
    // another desk took already is no sample here either.
    void aBottleBroughtIsOneSample_data() {
        QTest::addColumn<int>("broughtAs");
        QTest::addColumn<QString>("error");
        QTest::newRow("pending") << 0 << QString();
        QTest::newRow("taken by another desk")
            << 7 << "Přihláška 1 již byla převzata jako vzorek 7. Vzorek nebyl uložen.";
    }
    void aBottleBroughtIsOneSample() {
        QFETCH(int, broughtAs);
        QFETCH(QString, error);
        MessageRecorder recorder;
        importFile(utf8({header, "Dvořák;Petr;Sklepní 12;Bořetice;MT;2022;"}));
        TableFile pending(fixture_.dir, "Prihlasky.db");
        // A value of 0 leaves the bottle pending; 7 marks it as taken by sample 7.
        QVERIFY(pending.exec("UPDATE Prihlasky SET Kod_Vzorku = ?", {broughtAs}));
        pending.close();
        TableFile samples(fixture_.dir, "Vzorek.db");
        TableFile suppliers(fixture_.dir, "Osoba.db");
        SampleNumbering numbering(samples, suppliers, 1001, 12);
        SampleEntry entry;
        entry.supplier = {"Dvořák", "Petr", "Sklepní 12", "Bořetice"};
        entry.varietyCode = "MT";
        entry.letter = "A";
        entry.wineType = "B";
        entry.vintage = 2022;
        entry.pendingCode = 1;
        const SampleNumbering::Outcome outcome = numbering.registerSample(entry);
        QCOMPARE(outcome.error, error);
        QCOMPARE(outcome.sample.has_value(), error.isEmpty());
        QCOMPARE(fixture_.count("Vzorek.db"), error.isEmpty() ? 1 : 0);
        // The fixture holds 2 suppliers. Saving adds Dvořák for 3, while the refusal leaves 2, so
        // the new supplier is not kept when the sample fails.
        QCOMPARE(fixture_.count("Osoba.db"), error.isEmpty() ? 3 : 2);
        // On success Kod_Vzorku becomes the new sample 1; on refusal it keeps 7.
        QCOMPARE(pendingRows(fixture_.dir).first().section('|', 10),
                 QString::number(error.isEmpty() ? 1 : broughtAs));
    }

    void undeliveredBottlesAreListed() {
        MessageRecorder recorder;
        importFile(fourBottles());
        {
            auto window = openRegistrationWindow();
            keyboard::type(control<QLineEdit>(window.get(), "EPrihlaska"), "1");
            QTest::keyClick(control<QLineEdit>(window.get(), "EPrihlaska"), Qt::Key_Return);
            // Only bottle 1 is saved, leaving 3 bottles from 2 suppliers.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
            QTest::mouseClick(control<QPushButton>(window.get(), "BEnd"), Qt::LeftButton);
        }
        TFPrihlasky window(nullptr);
        QCOMPARE(text(&window, "LNedodano"), "Nedodáno : 3 (dodavatelů : 2)");
        QTest::mouseClick(control<QPushButton>(&window, "BTisk"), Qt::LeftButton);
        const QString texts = appState().textsDir;
        // Suppliers are printed Dvořák before Novák, each followed by its bottles by code.
        QCOMPARE(testfiles::read(texts + "Nedodano.Pri"),
                 testfiles::cp1250Lines({"\tTisk z programu Kvasník™ v3 <> Kordamex®", "",
                                         "\tNedodáno - přihlášené vzorky, které nebyly přivezeny :", "",
                                         "\tKód\tOdrůda\t\t\tRočník\tPoznámka", "\t" + QString(128, '-'),
                                         "\tDvořák Petr, Sklepní 12, Bořetice",
                                         "\t3\tMüller Thurgau\t\t\t2022", "\t4\tMüller Thurgau\t\t\t2022",
                                         "\tNovák Jan, Hlavní 5, Kvasice", "\t2\tRyzlink rýnský\t\t\t2024",
                                         "\t" + QString(128, '-'), "\tNedodáno : 3 (dodavatelů : 2)"}));
        QCOMPARE(recorder.texts().last(), "Informace|Uloženo v souboru " + texts + "NEDODANO.PRI");
    }

    // Many bottles are written a hundred a statement; a bottle another import
    // wrote meanwhile is left out and the codes still follow the file's order
    // without a gap.
    void bottlesWrittenMeanwhileAreLeftOut() {
        QList<preregistration::PendingRow> bottles;
        // Each of the 250 rows has its own supplier name and address.
        for (int i = 1; i <= 250; ++i) {
            preregistration::PendingRow row;
            row.supplier = {QStringLiteral("Pěstitel %1").arg(i), QStringLiteral("Jan"),
                            QStringLiteral("Hlavní %1").arg(i), QStringLiteral("Kvasice")};
            row.varietyCode = QStringLiteral("MT");
            row.vintage = 2023;
            row.note = QStringLiteral("suché");
            bottles.append(row);
        }
        QVERIFY(TableFile::create(fixture_.dir, preregistration::pendingFile()));
        TableFile pending(fixture_.dir, preregistration::pendingFile());
        // Bottles 150 and 5 are written first and get codes 1 and 2.
        QCOMPARE(preregistration::append(pending, {bottles.at(149), bottles.at(4)}), 2);
        // The two rows already present are skipped, so 248 of the 250 are written.
        QCOMPARE(preregistration::append(pending, bottles), 248);

        QStringList expected{"1|Pěstitel 150", "2|Pěstitel 5"};
        int code = 2;
        // The remaining codes follow the input order: i = 1 gives 3, i = 4 gives 6, i = 6 gives 7,
        // and i = 250 gives 250.
        for (int i = 1; i <= 250; ++i) {
            if (i != 5 && i != 150)
                expected.append(QStringLiteral("%1|Pěstitel %2").arg(++code).arg(i));
        }
        QStringList written;
        for (const QString& row : pendingRows(fixture_.dir))
            written.append(row.section(QLatin1Char('|'), 0, 1));
        QCOMPARE(written, expected);
    }
};

QTEST_MAIN(TestPreregistration)
#include "tst_preregistration.moc"
