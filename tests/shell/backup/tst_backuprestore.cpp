/*
 * Drives the backup and restore dialogs end to end on a fixture exhibition: it clicks their
 * widgets by object name, then checks the messages the recorder caught, the files written and the
 * bytes left behind. Each test builds its own ShellFixture, usually fills it with registerSamples,
 * backs up into the shared target directory through backUp and restores through restoreFrom.
 * cleanup empties target and resets the space probe after every test and data row, so no test sees
 * another's files. Failures are forced from outside: FileSizeLimit lowers RLIMIT_FSIZE, target
 * loses its write permission, a table is removed, or crashInsideASave kills a helper process
 * mid-save.
 */
#include "../shellfixture.h"
#include "backup/backupfiles.h"
#include "backup/directorylist.h"
#include "backup/tfobnoveni.h"
#include "backup/tfzalohovani.h"
#include "inifile.h"
#include "tablefile.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <QThread>
#include <optional>

#include <csignal>
#include <sys/resource.h>

namespace {

// Tables expected in a standard backup; with Kvasnik.ini and KvasZal2.inf they form the exact file
// list that aStandardBackupRestoresTheDataTables checks.
const QStringList standardFiles{"Vzorek.db", "Osoba.db", "Vino.db", "Typy.db", "Poznamka.db"};
// Tables that only a full backup adds: aFullBackupTakesEveryListedFile expects 5 + 5 + 2 = 12
// files, and the planning label goes from 6 to 11.
const QStringList workFiles{"Bodovani.db", "Katalog.db", "Hodnoty.db", "Obec.db", "Body.db"};

// One supplier with code 1 and five samples with codes 1 to 5, all linked to it. A failing QVERIFY
// here returns only from this helper, not from the calling test.
void registerSamples(ShellFixture& f) {
    QVERIFY(f.builder.supplier(1, QStringLiteral("Novák"), QStringLiteral("Jan"), QStringLiteral("Hlavní 1"),
                               QStringLiteral("Kvasice")));
    // Five rows with highest code 5 are what tableState reports as "5/5/ok" for a clean copy.
    for (int kod = 1; kod <= 5; ++kod) {
        ExhibitionBuilder::Sample sample;
        sample.kod = kod;
        sample.supplier = 1;
        sample.variety = QStringLiteral("MT");
        sample.vintage = 2008;
        sample.letter = QStringLiteral("A");
        sample.number = kod;
        QVERIFY(f.builder.sample(sample));
    }
}

// Whole content of one file, so tests can compare tables byte for byte and catch any change, not
// only changed rows.
QByteArray bytes(const QString& dir, const QString& name) {
    return testfiles::read(paths::resolve(dir, name));
}

// Snapshot of every regular file in dir, hidden ones included, keyed by name; comparing two
// snapshots catches added, removed and changed files alike. Subdirectories are not walked.
QMap<QString, QByteArray> filesOf(const QString& dir) {
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
        files[name] = bytes(dir, name);
    return files;
}

// A second copy of the program killed in the middle of a save, until one kill
// leaves the journal of an unfinished save beside the samples.
bool crashInsideASave(const QString& exhibitionDir) {
    // The helper program must sit beside the test binary.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/kvsavingcopy");
    // exhibitionDir is joined without a separator, so it must already end with one.
    const QString journal = exhibitionDir + QStringLiteral("Vzorek.db-journal");
    for (int attempt = 0; attempt < 60; ++attempt) {
        QProcess copy;
        copy.start(program, {exhibitionDir, QStringLiteral("0"), QStringLiteral("Havárie")});
        if (!copy.waitForStarted())
            return false;
        // The wait runs from 150 ms (attempt % 7 == 0) to 150 + 37 * 6 = 372 ms, so successive
        // kills land at different points of the save.
        QThread::msleep(150 + 37 * (attempt % 7));
        copy.kill();
        copy.waitForFinished();
        // A non-empty journal means the kill came after the save began writing and before it
        // committed; an empty or missing journal means the kill missed, so it tries again.
        if (QFileInfo(journal).size() > 0)
            return true;
    }
    // After 60 misses it gives up, and the caller's QVERIFY fails.
    return false;
}

// What a table file holds when opened on its own: rows, highest code and the
// result of SQLite's check of the file.
QString tableState(const QString& dir) {
    // Opens Vzorek.db straight from dir, so the result reflects only that directory's file and any
    // journal beside it.
    TableFile samples(dir, QStringLiteral("Vzorek.db"));
    // Five samples with codes 1 to 5 in a sound file give "5/5" from the first query and "ok" from
    // the check, joined as "5/5/ok".
    return samples.scalar(QStringLiteral("SELECT COUNT(*) || '/' || MAX(Kod) FROM Vzorek")).toString() + '/' +
           samples.scalar(QStringLiteral("PRAGMA integrity_check")).toString();
}

// Files may grow to `bytes` only while it lives.
struct FileSizeLimit {
    // Saves the current limits, then lowers only the soft limit and keeps the hard limit, so the
    // destructor can raise it again without privileges.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Putting the saved limits back when the object dies confines the limit to the enclosing
    // scope.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous); }
    rlimit previous{};
};

} // namespace

class TestBackupRestore : public QObject {
    Q_OBJECT

    QTemporaryDir target;

    // Builds a fresh backup window that lives only for this call; results are seen through the
    // recorder and the files written, not through a return value.
    static void backUp(const QString& to, bool full, bool newDirectory) {
        TFZalohovani window(nullptr);
        QVERIFY(window.isReady());
        // Set explicitly either way, so the outcome does not depend on the checkbox's initial
        // state.
        window.findChild<QCheckBox*>(QStringLiteral("CBDir"))->setChecked(newDirectory);
        // Without full no radio button is clicked, so the window's default kind applies; the tests
        // expect it to be the standard backup.
        if (full)
            window.findChild<QRadioButton*>(QStringLiteral("RBVse"))->click();
        window.findChild<DirectoryList*>(QStringLiteral("DirectoryLB"))->setDirectory(to);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("BOK")), Qt::LeftButton);
    }

    // Builds a fresh restore window and presses BObnovit; the questions it asks are answered by
    // whatever the recorder has queued.
    static void restoreFrom(const QString& from) {
        TFObnoveni window(nullptr);
        QVERIFY(window.isReady());
        window.findChild<DirectoryList*>(QStringLiteral("DirectoryLB"))->setDirectory(from);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("BObnovit")), Qt::LeftButton);
    }

private slots:
    // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with EFBIG ("File too large") and does
    // not kill the test process; the limit rows of the tests expect that text.
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }

    // Runs after each test and data row: the fake space probe from planningFollowsKindAndRoom must
    // not leak, and recreating target gives the next backup an empty directory under the same
    // path.
    void cleanup() {
        backupfiles::setSpaceProbe({});
        QDir(target.path()).removeRecursively();
        QDir().mkpath(target.path());
    }

    void aStandardBackupRestoresTheDataTables() {
        ShellFixture f;
        registerSamples(f);
        // Left by a backup interrupted before.
        QFile stray(target.path() + QStringLiteral("/Vzorek.db.kvpart"));
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.close();
        backUp(target.path(), false, false);
        // Messages quote the directory with a trailing separator, so every expected text is built
        // from this form.
        const QString backup = paths::withSeparator(target.path());
        QCOMPARE(f.recorder.texts(), QStringList{"Informace|Záloha provedena do " + backup});
        QStringList expected = standardFiles;
        expected << "Kvasnik.ini"
                 << "KvasZal2.inf";
        expected.sort();
        QStringList present = QDir(backup).entryList(QDir::Files);
        present.sort();
        QCOMPARE(present, expected);
        const backupfiles::Description description = backupfiles::readDescription(backup);
        QVERIFY(!description.full);
        // The description keeps the date as the system locale's short date string, not in a fixed
        // format.
        QCOMPARE(description.date, QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));

        // Bytes taken before the damage, to prove that the restore brings back the exact files.
        QMap<QString, QByteArray> saved;
        for (const QString& name : standardFiles + QStringList{"Kvasnik.ini"})
            saved[name] = bytes(f.exhibitionDir, name);
        // Damage: a sample deleted, a supplier changed, the settings rewritten.
        QVERIFY(
            f.builder.exec(QStringLiteral("Vzorek.db"), QStringLiteral("DELETE FROM Vzorek WHERE Kod > 2")));
        QVERIFY(
            f.builder.exec(QStringLiteral("Osoba.db"), QStringLiteral("UPDATE Osoba SET Prijmeni = 'X'")));
        // With the settings file removed, the restore must recreate missing files as well as
        // overwrite existing ones.
        QFile::remove(f.exhibitionDir + QStringLiteral("Kvasnik.ini"));
        // Katalog.db is not in a standard backup, so the restore must leave it exactly as it is
        // now.
        const QByteArray workTable = bytes(f.exhibitionDir, QStringLiteral("Katalog.db"));

        f.recorder.clear();
        restoreFrom(backup);
        // Two questions and then the success notice: both questions were passed, and nothing else
        // was reported.
        QCOMPARE(f.recorder.texts(),
                 (QStringList{"Dotaz|Chcete opravdu obnovit data ze zálohy ?",
                              "Ověření|Smazat aktuální data ?", "Informace|Záloha obnovena z " + backup}));
        for (auto it = saved.cbegin(); it != saved.cend(); ++it)
            QVERIFY2(bytes(f.exhibitionDir, it.key()) == it.value(), qPrintable(it.key()));
        QCOMPARE(bytes(f.exhibitionDir, QStringLiteral("Katalog.db")), workTable);
        // No partial file may be left in the exhibition after a successful restore.
        QVERIFY(QDir(f.exhibitionDir).entryList({"*.kvpart"}, QDir::Files).isEmpty());
    }

    // A copy of the program killed inside a save leaves a journal that only
    // SQLite may settle: a backup copies the tables at their last commit, and
    // a restore leaves no journal that could be played into the restored file.
    void aCrashInsideASaveIsNeitherBackedUpNorPlayedIntoARestore() {
        ShellFixture f;
        registerSamples(f);
        QTemporaryDir before;
        backUp(before.path(), false, false);
        const QString clean = tableState(before.path());
        // The backup made before any crash is the reference state: five rows, highest code 5,
        // sound file.
        QCOMPARE(clean, QStringLiteral("5/5/ok"));

        // From here on a journal of an uncommitted save lies beside Vzorek.db in the exhibition.
        QVERIFY(crashInsideASave(f.exhibitionDir));
        backUp(target.path(), false, false);
        QCOMPARE(f.recorder.texts().last(),
                 "Informace|Záloha provedena do " + paths::withSeparator(target.path()));
        // The journal itself must not be copied; otherwise opening the backup would play it back.
        QVERIFY(!QFileInfo::exists(target.path() + QStringLiteral("/Vzorek.db-journal")));
        const QString backedUp = tableState(target.path());
        QVERIFY(backedUp.endsWith(QStringLiteral("/ok")));
        // Opening the exhibition's file lets SQLite settle the journal first, so both sides show
        // the last committed state.
        QCOMPARE(backedUp, tableState(f.exhibitionDir));

        // A second crash before the restore, so that a fresh journal lies beside the file about to
        // be replaced.
        QVERIFY(crashInsideASave(f.exhibitionDir));
        f.recorder.clear();
        restoreFrom(before.path());
        QCOMPARE(f.recorder.texts().last(),
                 "Informace|Záloha obnovena z " + paths::withSeparator(before.path()));
        // Neither a journal nor a partial file may remain, since a leftover journal would be
        // applied to the restored file the next time it is opened.
        QVERIFY(QDir(f.exhibitionDir).entryList({"*-journal", "*.kvpart"}, QDir::Files).isEmpty());
        QCOMPARE(bytes(f.exhibitionDir, QStringLiteral("Vzorek.db")),
                 bytes(before.path(), QStringLiteral("Vzorek.db")));
        // The restored table reads back exactly as the clean backup did.
        QCOMPARE(tableState(f.exhibitionDir), clean);
    }

    // A backup that cannot be completed replaces nothing of the backup it
    // would overwrite and says which file failed and why.
    void aFailedBackupLeavesTheOldOne_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("reason");
        QTest::newRow("file-size limit") << "limit"
                                         << "Vzorek.db: File too large";
        QTest::newRow("a file missing") << "missing"
                                        << "Typy.db: v adresáři výstavy neexistuje";
        QTest::newRow("read-only target") << "read-only"
                                          << "Permission denied";
    }
    void aFailedBackupLeavesTheOldOne() {
        QFETCH(QString, failure);
        QFETCH(QString, reason);
        ShellFixture f;
        // The old backup is taken before any samples exist, so a backup that went through would
        // differ from it and the comparison at the end would fail.
        backUp(target.path(), false, false);
        const QMap<QString, QByteArray> old = filesOf(target.path());
        registerSamples(f);
        f.recorder.clear();
        if (failure == "missing")
            QVERIFY(QFile::remove(f.exhibitionDir + QStringLiteral("Typy.db")));
        if (failure == "read-only") {
            // Only read and execute are left on target, so nothing can be created inside it.
            QFile::setPermissions(target.path(), QFile::ReadOwner | QFile::ExeOwner);
            QFile probe(target.path() + QStringLiteral("/probe"));
            // Some users, such as root, can still write; the permission is restored before
            // skipping so that cleanup can remove the directory.
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QFile::setPermissions(target.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QSKIP("this user writes into read-only directories");
            }
        }
        {
            // Held in an optional so the limit applies only in the limit row, and only around
            // backUp; it is lifted before the results are read.
            std::optional<FileSizeLimit> limit;
            if (failure == "limit")
                limit.emplace(32 * 1024);
            backUp(target.path(), false, false);
        }
        // Write permission comes back so that later reads and cleanup's removal can work.
        QFile::setPermissions(target.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString backup = paths::withSeparator(target.path());
        const QString last = f.recorder.texts().last();
        // The error puts the fixed text first, then a newline, then the reason checked on the next
        // line.
        QVERIFY2(last.startsWith("Chyba ZAL_IN-5|Záloha do adresáře " + backup +
                                 " nebyla provedena! Předchozí soubory v adresáři zůstaly beze změny.\n"),
                 qPrintable(last));
        QVERIFY2(last.contains(reason), qPrintable(last));
        // Every old file is still there, unchanged, and no new file was added.
        QCOMPARE(filesOf(target.path()), old);
    }

    // A restore that cannot be completed changes no file of the exhibition,
    // says why, and never ends with the notice of success.
    void aFailedRestoreChangesNothing() {
        ShellFixture f;
        registerSamples(f);
        backUp(target.path(), false, false);
        QVERIFY(
            f.builder.exec(QStringLiteral("Vzorek.db"), QStringLiteral("DELETE FROM Vzorek WHERE Kod > 2")));
        // Snapshot taken after the delete, so it differs from the backup and any file restored
        // would show up.
        const QMap<QString, QByteArray> current = filesOf(f.exhibitionDir);
        f.recorder.clear();
        {
            // The 32 KiB limit stops the restore from writing the full Vzorek.db.
            FileSizeLimit limit(32 * 1024);
            restoreFrom(target.path());
        }
        // Two questions and the error make three messages, so the success notice never follows the
        // error.
        QCOMPARE(f.recorder.texts().size(), 3);
        QCOMPARE(f.recorder.texts().last(), "Chyba ZAL_OUT-4|Obnovení ze zálohy " +
                                                paths::withSeparator(target.path()) +
                                                " nebylo provedeno! Data výstavy zůstala beze změny.\n"
                                                "Vzorek.db: File too large");
        // Every exhibition file keeps its bytes, and no partial file was left behind.
        QCOMPARE(filesOf(f.exhibitionDir), current);
    }

    void aFullBackupTakesEveryListedFile() {
        ShellFixture f;
        registerSamples(f);
        backUp(target.path(), true, false);
        // 5 standard + 5 work tables + Kvasnik.ini + KvasZal2.inf = 12.
        QCOMPARE(QDir(target.path()).entryList(QDir::Files).size(),
                 standardFiles.size() + workFiles.size() + 2);
        QVERIFY(backupfiles::readDescription(target.path()).full);
    }

    // Two backups into new subdirectories: the second finds Zaloha.2009-1 already there and takes
    // the next number.
    void newSubdirectoriesAreNumbered() {
        ShellFixture f;
        backUp(target.path(), false, true);
        backUp(target.path(), false, true);
        QVERIFY(backupfiles::hasDescription(target.path() + QStringLiteral("/Zaloha.2009-1")));
        QVERIFY(backupfiles::hasDescription(target.path() + QStringLiteral("/Zaloha.2009-2")));
        // Every message is an information notice, so numbering asked no question and raised no
        // error.
        for (const messages::Message& message : f.recorder.shown())
            QCOMPARE(message.caption, QStringLiteral("Informace"));
    }

    void declinedOverwriteKeepsTheOldBackup() {
        ShellFixture f;
        backUp(target.path(), false, false);
        // The description of the first backup, compared byte for byte after the declined
        // overwrite.
        const QByteArray description = bytes(target.path(), backupfiles::descriptionFile);
        registerSamples(f);
        const QByteArray before = bytes(target.path(), QStringLiteral("Vzorek.db"));
        f.recorder.clear();
        // Queues No as the answer to the overwrite question.
        f.recorder.answer(messages::Answer::No);
        // A full backup over the existing one, with samples added since, so any file it wrote
        // would show as changed.
        backUp(target.path(), true, false);
        QCOMPARE(f.recorder.texts(), (QStringList{"Dotaz|Záloha již existuje! Chcete ji přepsat?",
                                                  "Upozornění|Záloha nebyla provedena."}));
        QCOMPARE(bytes(target.path(), QStringLiteral("Vzorek.db")), before);
        QCOMPARE(bytes(target.path(), backupfiles::descriptionFile), description);
    }

    void planningFollowsKindAndRoom() {
        ShellFixture f;
        // The fake probe replaces the real space check, so the result does not depend on the
        // machine's disk; cleanup removes it again.
        backupfiles::setSpaceProbe([](const QString&) { return backupfiles::Space{100, 1000}; });
        TFZalohovani window(nullptr);
        window.findChild<DirectoryList*>(QStringLiteral("DirectoryLB"))->setDirectory(target.path());
        auto* left = window.findChild<QLabel*>(QStringLiteral("LZbytek"));
        // Six for a standard backup: the five standardFiles plus Kvasnik.ini; the full kind adds
        // the five workFiles for 11.
        QCOMPARE(left->text(), QStringLiteral("Zbývá zkopírovat 6 souborů z 6"));
        window.findChild<QRadioButton*>(QStringLiteral("RBVse"))->click();
        QCOMPARE(left->text(), QStringLiteral("Zbývá zkopírovat 11 souborů z 11"));
        // Either value of the fake Space is under a megabyte, so the free space rounds to "0,00
        // MB".
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("LFree"))->text(), QStringLiteral("0,00 MB"));
        // Too little room: the warning is shown and BOK is disabled, and the last check proves
        // nothing was copied while planning.
        QVERIFY(!window.findChild<QLabel*>(QStringLiteral("LPozor"))->isHidden());
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("BOK"))->isEnabled());
        QVERIFY(QDir(target.path()).entryList(QDir::Files).isEmpty());
    }

    // Worked cases: 1572864 = 1.5 * 1048576 gives "1,50 MB"; 9999.97 MB rounds to 10000.0, which
    // would be six digits, so it shows "10000 MB"; 512345.6 MB keeps five significant digits as
    // "512350 MB".
    void sizesKeepFiveSignificantDigits_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("shown");
        constexpr qint64 mega = 1024 * 1024;
        QTest::newRow("nothing") << qint64(0) << "0,00 MB";
        QTest::newRow("small") << qint64(1572864) << "1,50 MB";
        // The product is a double that the cast truncates to whole bytes.
        QTest::newRow("three whole digits") << qint64(123.456 * mega) << "123,46 MB";
        QTest::newRow("four whole digits") << qint64(1234.5678 * mega) << "1234,6 MB";
        QTest::newRow("rounding adds a digit") << qint64(9999.97 * mega) << "10000 MB";
        // 5 * 1024 MB = 5368709120 bytes, more than 32 bits can hold, so megabytes must not narrow
        // its argument.
        QTest::newRow("beyond 32 bits") << 5LL * 1024 * mega << "5120,0 MB";
        QTest::newRow("five whole digits") << qint64(12345.67 * mega) << "12346 MB";
        QTest::newRow("six whole digits") << qint64(512345.6 * mega) << "512350 MB";
    }
    void sizesKeepFiveSignificantDigits() {
        QFETCH(qint64, bytes);
        // QTEST compares the result with the "shown" column of the current row.
        QTEST(backupfiles::megabytes(bytes), "shown");
    }

    // The test runs in a Czech locale (see CMakeLists.txt): short date "dd.MM.yy", long time "H:mm:ss".
    void descriptionUsesTheSystemsDateAndTime() {
        // Written straight through backupfiles with a fixed moment, so the expected text does not
        // depend on the clock.
        QVERIFY(
            backupfiles::writeDescription(target.path(), true, QDateTime(QDate(2025, 3, 7), QTime(9, 5, 4))));
        // The file is compared in CP1250 bytes: section header, date, time, and 1 for the full
        // flag passed above.
        QCOMPARE(bytes(target.path(), backupfiles::descriptionFile),
                 testfiles::cp1250Lines(
                     {"[Informace]", "Datum zálohy=07.03.25", "Čas zálohy=9:05:04", "Plná záloha=1"}));
        const backupfiles::Description description = backupfiles::readDescription(target.path());
        // Reading back returns the stored strings unchanged, not reparsed dates.
        QCOMPARE(description.date, QStringLiteral("07.03.25"));
        QCOMPARE(description.time, QStringLiteral("9:05:04"));
    }

    void anExistingDirectoryWithoutDescriptionIsNotTakenOver() {
        ShellFixture f;
        // The name the first numbered backup would take, filled with a file but given no
        // description.
        const QString foreign = target.path() + QStringLiteral("/Zaloha.2009-1/");
        QVERIFY(QDir().mkpath(foreign));
        QFile other(foreign + QStringLiteral("Vzorek.db"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("someone else's file");
        other.close();
        backUp(target.path(), false, true);
        // Exactly one message, an error, so the backup neither took over the directory nor moved
        // on to another name.
        QCOMPARE(f.recorder.shown().size(), 1);
        QCOMPARE(f.recorder.shown().first().caption, QStringLiteral("Chyba"));
        QVERIFY2(f.recorder.shown().first().text.startsWith(
                     QStringLiteral("Adresář ") + paths::withSeparator(target.path()) +
                     QStringLiteral("Zaloha.2009-1 není možno vytvořit! ")),
                 qPrintable(f.recorder.texts().join('\n')));
        // The foreign file keeps its name and content, and no second subdirectory was made
        // instead.
        QCOMPARE(QDir(foreign).entryList(QDir::Files), QStringList{"Vzorek.db"});
        QCOMPARE(bytes(foreign, QStringLiteral("Vzorek.db")), QByteArray("someone else's file"));
        QCOMPARE(QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"Zaloha.2009-1"});
    }

    void restoreTakesOnlyTheFilesOfItsKind() {
        ShellFixture f;
        registerSamples(f);
        backUp(target.path(), false, false);
        // A work table lying in a standard backup is not restored.
        QFile::copy(f.exhibitionDir + QStringLiteral("Katalog.db"),
                    target.path() + QStringLiteral("/Katalog.db"));
        // A table missing from the backup must be reported, and the rest still restored.
        QFile::remove(target.path() + QStringLiteral("/Osoba.db"));
        // The description section is rewritten with only a time; the window then shows 1.1.1900 as
        // the date and the standard kind.
        IniFile(target.path() + QStringLiteral("/KvasZal2.inf"))
            .writeSection(QStringLiteral("Informace"),
                          {{QStringLiteral("Čas zálohy"), QStringLiteral("10:00:00")}});
        TFObnoveni window(nullptr);
        window.findChild<DirectoryList*>(QStringLiteral("DirectoryLB"))->setDirectory(target.path());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("LDate"))->text(), QStringLiteral("1.1.1900"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("LTyp"))->text(),
                 QStringLiteral("Standardní záloha"));
        // Vzorek, Vino, Typy, Poznamka, Katalog and Kvasnik.ini
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("LSoub"))->text(),
                 QStringLiteral("Zbývá zkopírovat 6 souborů z 6"));
        // Katalog.db is changed after its copy was put in the backup, so if the restore took it,
        // the bytes would go back to the old ones.
        const QByteArray katalog = bytes(f.exhibitionDir, QStringLiteral("Katalog.db"));
        QVERIFY(f.builder.exec(QStringLiteral("Katalog.db"),
                               QStringLiteral("INSERT INTO Katalog (PisCis) VALUES ('A 1')")));
        const QByteArray changedKatalog = bytes(f.exhibitionDir, QStringLiteral("Katalog.db"));
        QVERIFY(changedKatalog != katalog);
        f.recorder.clear();
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("BObnovit")), Qt::LeftButton);
        const QString backup = paths::withSeparator(target.path());
        // The missing Osoba.db raises an error partway through, yet the restore goes on and ends
        // with the success notice.
        QVERIFY(f.recorder.texts().contains(
            QStringLiteral("Chyba ZAL_OUT-2|Soubor ") + backup +
            QStringLiteral("Osoba.db neexistuje! Obnovení ze zálohy nebude kompletní.")));
        QCOMPARE(f.recorder.texts().last(), QStringLiteral("Informace|Záloha obnovena z ") + backup);
        // The work table kept its later change, so the copy in the standard backup was ignored.
        QCOMPARE(bytes(f.exhibitionDir, QStringLiteral("Katalog.db")), changedKatalog);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("LSoub"))->text(),
                 QStringLiteral("Zbývá zkopírovat 1 souborů z 6"));
    }

    // noAt is the index of the question answered No; expected lists every message up to and
    // including any cancellation notice.
    void restoreQuestions_data() {
        QTest::addColumn<int>("noAt");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no to the first") << 0 << QStringList{"Dotaz|Chcete opravdu obnovit data ze zálohy ?"};
        QTest::newRow("no to the second")
            << 1
            << QStringList{"Dotaz|Chcete opravdu obnovit data ze zálohy ?", "Ověření|Smazat aktuální data ?",
                           "Upozornění|Obnovení ze zálohy bylo zrušeno"};
    }
    void restoreQuestions() {
        QFETCH(int, noAt);
        ShellFixture f;
        backUp(target.path(), false, false);
        registerSamples(f);
        const QByteArray current = bytes(f.exhibitionDir, QStringLiteral("Vzorek.db"));
        f.recorder.clear();
        // Answers are used in order: for row 1 the first question gets Yes and the second No; for
        // row 0 the first gets No.
        if (noAt == 1)
            f.recorder.answer(messages::Answer::Yes);
        f.recorder.answer(messages::Answer::No);
        restoreFrom(target.path());
        QTEST(f.recorder.texts(), "expected");
        // Whichever question is declined, Vzorek.db keeps the samples added after the backup.
        QCOMPARE(bytes(f.exhibitionDir, QStringLiteral("Vzorek.db")), current);
    }

    // The tables added beside Install.db (the judges' points, the bottles
    // applied for) travel with a standard backup once the exhibition has them;
    // a backup from before them takes them away again.
    void addedTablesGoWithTheBackup_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("row");
        QTest::newRow("judges' points")
            << "Hodnoceni.db"
            << "INSERT INTO Hodnoceni (Kod_Vzorku, Bodovac, Body) VALUES (1, 1, 17)";
        QTest::newRow("pre-registrations")
            << "Prihlasky.db"
            << "INSERT INTO Prihlasky (Kod, Prijmeni, Kod_Vina, Rocnik, Prirodni, Poradi, Kod_Vzorku) "
               "VALUES (1, 'Novák', 'MT', 2008, 1, 1, 0)";
    }
    void addedTablesGoWithTheBackup() {
        QFETCH(QString, file);
        QFETCH(QString, row);
        ShellFixture f;
        registerSamples(f);
        backUp(target.path(), false, true); // Zaloha.2009-1: without the table
        // The table file exists only from this point on, so the first backup does not have it.
        QVERIFY(TableFile::create(f.exhibitionDir, file));
        QVERIFY(f.builder.exec(file, row));
        const QByteArray added = bytes(f.exhibitionDir, file);
        f.recorder.clear();
        backUp(target.path(), false, true); // Zaloha.2009-2
        // One message, the success notice, so the new table caused no error.
        QCOMPARE(f.recorder.texts().size(), 1);
        const QString withTable = target.path() + QStringLiteral("/Zaloha.2009-2/");
        QCOMPARE(bytes(withTable, file), added);

        // chopped(3) drops ".db", giving the table name, for example "Hodnoceni.db" gives
        // "Hodnoceni".
        QVERIFY(f.builder.exec(file, QStringLiteral("DELETE FROM %1").arg(file.chopped(3))));
        restoreFrom(withTable);
        // Restoring from the backup that has the table brings its row back.
        QCOMPARE(bytes(f.exhibitionDir, file), added);
        restoreFrom(target.path() + QStringLiteral("/Zaloha.2009-1/"));
        // A backup made before the table existed removes the table from the exhibition.
        QVERIFY(!QFileInfo::exists(f.exhibitionDir + file));
        // Neither the restore nor the removal reported an error.
        QVERIFY(!f.recorder.texts().join(QLatin1Char('\n')).contains(QStringLiteral("Chyba")));
    }

    // A directory with no description cannot be restored: the button stays disabled and there are
    // no files to count.
    void aDirectoryWithoutDescriptionCannotBeRestored() {
        ShellFixture f;
        TFObnoveni window(nullptr);
        window.findChild<DirectoryList*>(QStringLiteral("DirectoryLB"))->setDirectory(target.path());
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("BObnovit"))->isEnabled());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("LTyp"))->text(),
                 QStringLiteral("Záloha neexistuje"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("LSoub"))->text(),
                 QStringLiteral("Zbývá zkopírovat 0 souborů z 0"));
    }
};

// QTEST_MAIN builds a main that runs every private slot; the .moc include is needed because the
// QObject class is declared in this source file.
QTEST_MAIN(TestBackupRestore)
#include "tst_backuprestore.moc"
