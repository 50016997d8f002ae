/*
 * Tests the automatic save: the reason text of a log line, the counter raise when the timer runs
 * out, the creation and appending of the log file, and whole runs of the registration window.
 * Those runs cover the save on the eleventh sample, a TimerMin tick on an empty or a filled form,
 * and an unwritable log. Every test starts from the fixture's setUp, which deletes the log and
 * resets appState.
 */
#include "messagerecorder.h"
#include "registration/autosave.h"
#include "registration/tfvzorek.h"
#include "registrationfixture.h"

#include <QDir>
#include <QLocale>
#include <QTimer>

#include <memory>

namespace {

// These are the four lines appendToLog writes ahead of the first entry when it creates the log.
const QStringList logHead{"======================================", "======  Historie ukladani dat  =======",
                          "======================================", ""};

// The lines of the save log as written (Windows-1250, CR LF).
QStringList logLines(const QString& path) {
    // Each byte becomes one character, so letters outside ASCII are not decoded properly; the
    // header and the reason endings compared here are ASCII only.
    QStringList lines = QString::fromLatin1(testfiles::read(path)).split(QStringLiteral("\r\n"));
    // The CR LF after the last line leaves an empty final piece, which is dropped so the line
    // counts match.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestAutoSave : public QObject {
    Q_OBJECT

    RegistrationFixture fixture_;

    // The supplier stays after "the same supplier", so each further sample is a
    // variety and Enter.
    static void registerSample(QWidget* window) {
        // Only a fresh form has an empty EPrijmeni, so the supplier is typed once and kept for
        // later samples.
        if (text(window, "EPrijmeni").isEmpty()) {
            keyboard::enter(control<QLineEdit>(window, "EPrijmeni"), "Novák");
            keyboard::enter(control<QLineEdit>(window, "EJmeno"), "Jan");
            keyboard::enter(control<QLineEdit>(window, "EAdresa"), "Hlavní 5");
            keyboard::enter(control<QLineEdit>(window, "EObec"), "Kvasice");
        }
        keyboard::enter(control<QLineEdit>(window, "EOdruda"), "Frankovka");
        // Return in ERocnik is what registers the sample.
        QTest::keyClick(control<QLineEdit>(window, "ERocnik"), Qt::Key_Return);
    }

private slots:
    void init() { QVERIFY(fixture_.setUp()); }

    void logLineReason_data() {
        QTest::addColumn<bool>("pending");
        QTest::addColumn<int>("counter");
        QTest::addColumn<QString>("reason");
        // In the delayed case the shown count is the counter minus 10, the raise timerRanOut adds:
        // 13 gives "(3 vzorku)".
        QTest::newRow("by count") << false << 11 << " : Ulozeni po poctu vzorku (20 minut)";
        QTest::newRow("after the delay") << true << 13 << " : Ulozeni po casove prodleve (3 vzorku)";
    }
    void logLineReason() {
        QFETCH(bool, pending);
        QFETCH(int, counter);
        QFETCH(QString, reason);
        AppState& state = appState();
        state.timerSavePending = pending;
        state.autoSaveCounter = counter;
        const QDateTime at(QDate(2025, 3, 7), QTime(9, 5, 4));
        const QString line = autosave::logLine(at, state);
        QVERIFY2(line.endsWith(reason), qPrintable(line));
        // The date part follows the system locale's short format, so the expectation is built the
        // same way.
        QVERIFY(line.startsWith(QLocale::system().toString(at.date(), QLocale::ShortFormat) + " - "));
        // Whether the hour has a leading zero depends on the locale, so both forms are accepted.
        QVERIFY(line.contains("09:05:04") || line.contains("9:05:04"));
    }

    void timerRaisesTheCounterPastTheThreshold_data() {
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("raised");
        QTest::newRow("nothing registered") << 0 << 10;
        QTest::newRow("some registered") << 4 << 14;
        // At the threshold too, or the log would count 1 instead of 11 after the next sample.
        QTest::newRow("at the threshold") << 10 << 20;
    }
    void timerRaisesTheCounterPastTheThreshold() {
        QFETCH(int, counter);
        AppState& state = appState();
        state.autoSaveCounter = counter;
        autosave::timerRanOut(state);
        // QTEST compares against the "raised" column; each row expects the counter plus 10.
        QTEST(state.autoSaveCounter, "raised");
        QVERIFY(state.timerSavePending);
    }

    void logIsCreatedWithItsHeadThenAppended() {
        // An empty returned string means the append succeeded.
        QVERIFY(autosave::appendToLog(fixture_.installation.programDir(), "první").isEmpty());
        QVERIFY(autosave::appendToLog(fixture_.installation.programDir(), "druhá").isEmpty());
        // The whole file is compared byte for byte with the head and both entries, encoded as
        // Windows-1250 lines.
        QCOMPARE(testfiles::read(fixture_.logPath()),
                 testfiles::cp1250Lines(logHead + QStringList{"první", "druhá"}));
    }

    void automaticSaveAtTheEleventhSample() {
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        for (int sample = 1; sample <= 10; ++sample)
            registerSample(window.get());
        QCOMPARE(fixture_.count("Vzorek.db"), 10);
        // Ten samples stay under the threshold, so no log file exists yet.
        QVERIFY(!QFile::exists(fixture_.logPath()));
        registerSample(window.get());
        QCOMPARE(fixture_.count("Vzorek.db"), 11);
        const QStringList lines = logLines(fixture_.logPath());
        // The eleventh sample saves, so the log holds the four head lines plus one entry.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.mid(0, 4), logHead);
        QVERIFY2(lines.last().endsWith(" : Ulozeni po poctu vzorku (20 minut)"), qPrintable(lines.last()));
        QCOMPARE(appState().autoSaveCounter, 0);
        // After the save the counter is back at 0 and the minute timer is running again.
        QVERIFY(control<QTimer>(window.get(), "TimerMin")->isActive());
        // The grids work on the reopened tables.
        registerSample(window.get());
        QCOMPARE(fixture_.count("Vzorek.db"), 12);
    }

    void timerTickWithAnEmptyFormSavesAtOnce() {
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        // The slot is called directly, as if the timer had fired. With nothing typed, the save
        // happens at once and reports 0 samples.
        QMetaObject::invokeMethod(window.get(), "TimerMinTimer");
        const QStringList lines = logLines(fixture_.logPath());
        QCOMPARE(lines.size(), 5);
        QVERIFY2(lines.last().endsWith(" : Ulozeni po casove prodleve (0 vzorku)"), qPrintable(lines.last()));
        QCOMPARE(appState().autoSaveCounter, 0);
        QVERIFY(control<QTimer>(window.get(), "TimerMin")->isActive());
    }

    void timerTickDuringTypingSavesAfterTheNextSample() {
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        registerSample(window.get());
        // The kept supplier leaves the form non-empty, so the tick only marks the save pending and
        // stops the timer. The counter goes from 1 to 11, and the next sample makes it 12, logged
        // as "(2 vzorku)".
        QMetaObject::invokeMethod(window.get(), "TimerMinTimer");
        QVERIFY(!QFile::exists(fixture_.logPath()));
        QVERIFY(!control<QTimer>(window.get(), "TimerMin")->isActive());
        QVERIFY(appState().timerSavePending);
        registerSample(window.get());
        const QStringList lines = logLines(fixture_.logPath());
        QCOMPARE(lines.size(), 5);
        QVERIFY2(lines.last().endsWith(" : Ulozeni po casove prodleve (2 vzorku)"), qPrintable(lines.last()));
        QVERIFY(!appState().timerSavePending);
        QVERIFY(control<QTimer>(window.get(), "TimerMin")->isActive());
    }

    void unwritableLogIsReportedAndRegistrationGoesOn() {
        // A directory at the log's path makes the append fail.
        QVERIFY(QDir().mkpath(fixture_.logPath())); // a directory where the log should be
        MessageRecorder recorder;
        auto window = openRegistrationWindow();
        // Messages shown while the window opened are cleared, so only the tick's message is
        // counted.
        recorder.clear();
        QMetaObject::invokeMethod(window.get(), "TimerMinTimer");
        QCOMPARE(recorder.shown().size(), 1);
        QCOMPARE(recorder.shown().first().kind, messages::Kind::Error);
        QVERIFY(recorder.shown().first().text.startsWith("Historii ukládání dat nelze zapsat!"));
        QVERIFY(window->isVisible());
        registerSample(window.get());
        // The failed log write does not block saving: the sample still reaches the table.
        QCOMPARE(fixture_.count("Vzorek.db"), 1);
    }
};

QTEST_MAIN(TestAutoSave)
#include "tst_autosave.moc"
