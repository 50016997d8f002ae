/*
 * Tests the start-up installation check: InstallationCheck::run against installations with one
 * thing broken, startup::showSplash through the TFLoader list window, and TFLoader's own close
 * timer. Each test builds a TestInstallation, alters files or machine settings, and compares the
 * step lines, the "caption|text" messages and the global state.
 */
#include "common/appstate.h"
#include "common/installationcheck.h"
#include "machinesettings.h"
#include "messagerecorder.h"
#include "start/startup.h"
#include "start/tfloader.h"
#include "testinstallation.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace {
// Collects each step's line in step order.
QStringList linesOf(const InstallationCheck& check) {
    QStringList lines;
    for (const InstallationCheck::Step& step : check.steps)
        lines.append(step.line);
    return lines;
}
} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // Each row names a change applied by checkLines, the four expected lines and the expected
    // messages. Missing libraries are listed in a fixed order, not the order they were removed.
    // Without settings all four lines fail, yet only three steps carry a message.
    void checkLines_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("messages");
        const QString registry = QStringLiteral("Programové registry ... OK");
        const QString directory = QStringLiteral("Adresářová struktura ... OK");
        const QString executable = QStringLiteral("Spustitelné soubory ... OK");
        const QString libraries = QStringLiteral("Dynamicky linkované knihovny ... OK");
        QTest::newRow("everything in place")
            << "" << QStringList{registry, directory, executable, libraries} << QStringList{};
        QTest::newRow("Directory without a trailing separator")
            << "no separator" << QStringList{registry, directory, executable, libraries} << QStringList{};
        QTest::newRow("a program directory beyond Windows-1250")
            << "beyond the code page" << QStringList{registry, directory, executable, libraries}
            << QStringList{};
        QTest::newRow("two libraries missing, named in order")
            << "two libraries"
            << QStringList{registry, directory, executable,
                           "Dynamicky linkované knihovny ... CHYBA [libStatovac.so][libKatalog.so]"}
            << QStringList{"Chyba FIRST-4|Nastavení programu není v pořádku!"};
        QTest::newRow("executable missing")
            << "executable" << QStringList{registry, directory, "Spustitelné soubory ... CHYBA", libraries}
            << QStringList{"Chyba FIRST-2|Nastavení programu není v pořádku!"};
        QTest::newRow("no machine settings: every check reports")
            << "no settings"
            << QStringList{"Programové registry ... CHYBA", "Adresářová struktura ... CHYBA",
                           "Spustitelné soubory ... CHYBA",
                           "Dynamicky linkované knihovny ... CHYBA "
                           "[libInfovac.so][libVerzovac.so][libStatovac.so]"
                           "[libZamkovac.so][libListovac.so][libObodovani.so][libKatalog.so][libPopisnik.so]"}
            << QStringList{"Chyba FIRST-3|Program je nutno přeinstalovat.",
                           "Chyba FIRST-2|Nastavení programu není v pořádku!",
                           "Chyba FIRST-4|Nastavení programu není v pořádku!"};
    }
    void checkLines() {
        QFETCH(QString, change);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, messages);
        TestInstallation installation;
        QVERIFY(installation.isValid());
        QString program = installation.programDir();
        // The program directory is moved to a name with characters beyond Windows-1250, and the
        // settings are pointed at the new path; the check must still pass.
        if (change == "beyond the code page") {
            const QString moved = installation.root() + QStringLiteral("Kvasník Año Ø/");
            QVERIFY(QDir().rename(program, moved));
            QVERIFY(machinesettings::setValue(machinesettings::directory, moved));
            program = moved;
        }
        // chopped(1) drops the trailing separator from the stored directory.
        if (change == "no separator")
            machinesettings::setValue(machinesettings::directory, program.chopped(1));
        if (change == "two libraries") {
            QFile::remove(program + "libKatalog.so");
            QFile::remove(program + "libStatovac.so");
        }
        if (change == "executable")
            QFile::remove(program + "KvasnikV3");
        if (change == "no settings")
            QFile::remove(installation.settingsFile());

        const InstallationCheck check = InstallationCheck::run();
        QCOMPARE(linesOf(check), lines);
        QStringList shown;
        for (const InstallationCheck::Step& step : check.steps) {
            // Only steps with a caption produce a shown message.
            if (!step.errorCaption.isEmpty())
                shown.append(step.errorCaption + '|' + step.errorText);
        }
        QCOMPARE(shown, messages);
        // failed() must hold exactly when some message was shown.
        QCOMPARE(check.failed(), !messages.isEmpty());
        // In the "no separator" row the setting lacks the trailing separator, yet program still
        // has it, so the check reports the directory with the separator restored.
        if (messages.isEmpty())
            QCOMPARE(check.programDir, program);
    }

    // The whole start-up check through its windows: the list, the errors, and
    // the end of the program after "Program bude ukončen!".
    void failedCheckEndsTheProgram() {
        TestInstallation installation;
        QFile::remove(installation.programDir() + "libKatalog.so");
        QFile::remove(installation.programDir() + "libStatovac.so");
        MessageRecorder recorder;
        QStringList listed;
        // The zero timer fires inside the modal TFLoader. It keeps the listed lines and closes the
        // window so that showSplash can go on to its messages.
        QTimer::singleShot(0, [&listed] {
            if (auto* loader = qobject_cast<TFLoader*>(QApplication::activeModalWidget())) {
                listed = loader->lines();
                loader->close();
            }
        });
        QVERIFY(!startup::showSplash());
        // value(3) is the library line, or empty if fewer lines were listed.
        QCOMPARE(listed.value(3), "Dynamicky linkované knihovny ... CHYBA [libStatovac.so][libKatalog.so]");
        QCOMPARE(recorder.texts(), (QStringList{"Chyba FIRST-4|Nastavení programu není v pořádku!",
                                                "Chyba|Program bude ukončen!"}));
        QCOMPARE(recorder.endCount(), 1);
        QVERIFY(!appState().splashWindow);
    }

    void passedCheckKeepsTheSplashAndReadsTheSettings() {
        TestInstallation installation;
        // The setting "true" must appear as appState().bigInfo after a passed check.
        machinesettings::setValue(machinesettings::bigInfo, "true");
        MessageRecorder recorder;
        QTimer::singleShot(0, [] { MessageRecorder::closeModalWindows(); });
        QVERIFY(startup::showSplash());
        QVERIFY(recorder.texts().isEmpty());
        QVERIFY(appState().splashWindow);
        QVERIFY(appState().splashWindow->isVisible());
        QCOMPARE(appState().programDir, installation.programDir());
        QCOMPARE(appState().dataRoot, installation.dataRoot());
        QVERIFY(appState().bigInfo);
        // showSplash leaves the splash window in the global state, so the test deletes it itself.
        delete appState().splashWindow.data();
    }

    void loaderClosesByItsTimer() {
        TFLoader loader;
        auto* timer = loader.findChild<QTimer*>("Timer");
        QVERIFY(timer);
        // The real interval is 5000 ms; shortening it to 10 lets QTRY_VERIFY see the window close
        // within its polling time.
        QCOMPARE(timer->interval(), 5000);
        timer->setInterval(10);
        loader.show();
        QTRY_VERIFY(!loader.isVisible());
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
