/*
 * Qt Test case that builds a fresh test installation for each test, opens program windows by name
 * and drives them by keyboard only. init creates the exhibition, fills the global application
 * state and adds one supplier with three samples. openWindow reads the exhibition directory from
 * that state, so it works only after init has run. The tests check three things: that Tab reaches
 * each scroll bar right after a given control, that keys move the bar and update the text shown
 * beside it, and that Escape leaves certain windows open. cleanup closes any modal windows still
 * open before the installation is destroyed.
 */
#include "common/appstate.h"
#include "common/installationcheck.h"
#include "distribution/tfbodo.h"
#include "distribution/tfopravka.h"
#include "exhibitionbuilder.h"
#include "exhibitions/tfnovyrok.h"
#include "exhibitionsettings.h"
#include "maintenance/tfmazvzorek.h"
#include "maintenance/tfvinotypy.h"
#include "mainwindow/tfnastav.h"
#include "messagerecorder.h"
#include "paths.h"
#include "registration/tfvzorek.h"
#include "testinstallation.h"
#include "tfkatalogprn.h"
#include "tfobodovani.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

constexpr int exhibitionYear = 2025; // wine year 2024

// The window, shown and active so that keys reach it; null when it did not open.
std::unique_ptr<QDialog> openWindow(const QString& name) {
    // Stays null when the name matches no branch or when the window reports it could not open; the
    // caller must check for null.
    std::unique_ptr<QDialog> window;
    // Read from the global state that init fills, so this must run after init.
    const QString dir = appState().exhibitionDir;
    if (name == "registration") {
        auto registration = std::make_unique<TFVzorek>(nullptr);
        // The window is kept only when opened() succeeds; otherwise the unique_ptr destroys it at
        // the end of this branch and null is returned.
        if (registration->opened())
            window = std::move(registration);
    } else if (name == "settings") {
        window = std::make_unique<TFNastav>();
    } else if (name == "selection") {
        window = std::make_unique<TFNovyRok>();
        // Switches the page control to TSFunkce before the window is shown, because Tab never
        // reaches widgets on a hidden page.
        window->findChild<QTabWidget*>("PCSlozky")->setCurrentWidget(window->findChild<QWidget*>("TSFunkce"));
    } else if (name == "tables") {
        window = std::make_unique<TFBodo>();
    } else if (name == "distribution") {
        auto distribution = std::make_unique<TFOpravka>(false, 2);
        // As with registration, a window that is not ready is destroyed here rather than returned.
        if (distribution->isReady())
            window = std::move(distribution);
    } else if (name == "types") {
        window = std::make_unique<TFVinoTypy>(nullptr);
    } else if (name == "last sample") {
        window = std::make_unique<TFMazVzorek>(nullptr);
    } else if (name == "scoring") {
        auto scoring = std::make_unique<TFObodovani>(
            nullptr, TFObodovani::Arguments{"Kvasník™ v3", "Kordamex®", dir, paths::textsDir(dir),
                                            exhibitionYear - 1, 20});
        if (scoring->start())
            window = std::move(scoring);
    } else if (name.startsWith("catalogue")) {
        auto catalogue =
            std::make_unique<TFKatalogPrn>(dir, paths::textsDir(dir), exhibitionYear - 1, 20, nullptr);
        if (catalogue->openTables()) {
            // The last character of the name picks the page: "catalogue 2" gives digit 2 and
            // selects page index 2 of PCStar.
            catalogue->findChild<QTabWidget*>("PCStar")->setCurrentIndex(name.back().digitValue());
            window = std::move(catalogue);
        }
    }
    // A null window is returned without being shown.
    if (!window)
        return window;
    window->show();
    window->activateWindow();
    // Only a warning is raised; the test goes on, so a window that never became active shows up
    // later as failed focus or key checks.
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("window %s not active", qPrintable(name));
    return window;
}

// Tabs from where the window starts until the control has the focus; the
// control left last, or an empty text when Tab never reached it.
QString tabTo(QWidget* control) {
    QString left;
    // The cap of 60 presses ends the loop when focus cycles without ever reaching the control;
    // left holds the name of the widget each Tab was pressed from.
    for (int presses = 0; presses < 60 && QApplication::focusWidget() != control; ++presses) {
        // When no widget has focus yet, the key goes to the control's top-level window.
        QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : control->window();
        left = from->objectName();
        QTest::keyClick(from, Qt::Key_Tab);
    }
    // If the control already had focus before any press, left is still empty, so this case returns
    // the same empty text as a failure.
    return QApplication::focusWidget() == control ? left : QString();
}

// Returns the text of the named QLabel or QLineEdit; any other widget, or a missing one, gives a
// "(no name)" text so that the comparison fails with a readable value.
QString shownText(QWidget* window, const QString& name) {
    QWidget* widget = window->findChild<QWidget*>(name);
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    return QStringLiteral("(no %1)").arg(name);
}

} // namespace

// Test slots run by QTest; installation_ holds the installation and exhibition files for the test
// that is running.
class TestWindowKeys : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstallation> installation_;

private slots:
    void init() {
        // Runs before every test function and every data row, so each row starts from a new
        // installation.
        installation_ = std::make_unique<TestInstallation>();
        QVERIFY(installation_->isValid());
        const QString dir = installation_->createExhibition(exhibitionYear);
        // The check's results are stored first, so the assignments that follow override the
        // matching fields of the global state.
        InstallationCheck::run().storeInGlobalState();
        AppState& state = appState();
        state.exhibitionDir = dir;
        state.textsDir = paths::textsDir(dir);
        state.settingsFile = paths::settingsFile(dir);
        state.exhibition = ExhibitionSettings::read(state.settingsFile);
        // The administrator and new-exhibition flags are set before any window is opened, because
        // the windows are built from this state.
        state.administrator = true;
        state.newExhibition = true;
        ExhibitionBuilder builder(dir);
        // One supplier with code 1 and samples 1 to 3; the loop passes kod as the first field and
        // as the sixth field of each sample.
        QVERIFY(builder.supplier(1, "Novák", "Jan", "Hlavní 5", "Kvasice"));
        for (int kod = 1; kod <= 3; ++kod)
            QVERIFY(builder.sample({kod, 1, "MT", 2024, "A", kod, 1, 1, 0, false, QString()}));
    }
    void cleanup() {
        // Modal windows are closed while the installation still exists, and only then is it
        // removed.
        MessageRecorder::closeModalWindows();
        installation_.reset();
    }

    // Each bar is reached by Tab right after the control before it in the
    // window (a group of radio buttons is one stop, the tabs of a page control
    // come before its page), and the keys move it as the mouse would, with the
    // same effect.
    void scrollBarsTakeTheFocusAndMoveByKeys_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shows");
        QTest::addColumn<QString>("shown");
        // Taken from the clock, so "new exhibition year" expects one year past the current year
        // whenever the test is run.
        const int thisYear = QDate::currentDate().year();
        QTest::newRow("vintage by arrows")
            << "registration"
            << "SBRok"
            << "ERocnik" << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Up} << 2021 << "ERocnik"
            << "2021";
        QTest::newRow("vintage, oldest") << "registration"
                                         << "SBRok"
                                         << "ERocnik" << QList<int>{Qt::Key_Home} << 1974 << "ERocnik"
                                         << "1974";
        QTest::newRow("wine year by its large step")
            << "settings"
            << "SBRok"
            << "qt_tabwidget_tabbar" << QList<int>{Qt::Key_PageUp} << 2019 << "LRok"
            << "2019";
        QTest::newRow("samples per crate")
            << "settings"
            << "SBLahvi"
            << "SBRok" << QList<int>{Qt::Key_Right, Qt::Key_Down} << 14 << "LLahvi"
            << "14";
        QTest::newRow("automatic saving, samples")
            << "settings"
            << "SBVzorku"
            << "RB20" << QList<int>{Qt::Key_PageDown} << 20 << "LVzorku"
            << "20";
        QTest::newRow("automatic saving, minutes")
            << "settings"
            << "SBVzorkuMin"
            << "SBVzorku" << QList<int>{Qt::Key_End} << 60 << "LVzorkuMin"
            << "60";
        QTest::newRow("first special number") << "settings"
                                              << "SBPrirodni"
                                              << "CBNatural" << QList<int>{Qt::Key_Home} << 1 << "LPrirodni"
                                              << "1";
        QTest::newRow("new exhibition year") << "selection"
                                             << "SBRok"
                                             << "qt_tabwidget_tabbar" << QList<int>{Qt::Key_Right}
                                             << thisYear + 1 << "LRok" << QString::number(thisYear + 1);
        QTest::newRow("number of tables")
            << "tables"
            << "SBStolu"
            << "RBUprava" << QList<int>{Qt::Key_Right, Qt::Key_Right} << 3 << "LStolu"
            << "3";
        QTest::newRow("judges at the table") << "scoring"
                                             << "SBClovek"
                                             << "CBStul" << QList<int>{Qt::Key_Right} << 4 << "LClovek"
                                             << "4";
        QTest::newRow("catalogue decimals") << "catalogue 0"
                                            << "SBDes"
                                            << "ENedodan" << QList<int>{Qt::Key_Right} << 1 << "LDes"
                                            << "1";
        // One Left press gives 184, which the label shows as 18,4: the bar counts in tenths and is
        // displayed with a decimal comma.
        QTest::newRow("star threshold") << "catalogue 1"
                                        << "SBStar"
                                        << "qt_tabwidget_tabbar" << QList<int>{Qt::Key_Left} << 184 << "LStar"
                                        << "18,4";
        // The expected "after" value qt_tabwidget_tabbar is the tab bar of a page control, which
        // comes before the controls on its page.
        QTest::newRow("bronze percentage") << "catalogue 2"
                                           << "SBB"
                                           << "qt_tabwidget_tabbar" << QList<int>{Qt::Key_Left} << 99 << "LB"
                                           << "99";
        QTest::newRow("gold percentage") << "catalogue 2"
                                         << "SBZ"
                                         << "EZnakS" << QList<int>{Qt::Key_PageUp} << 99 << "LZ"
                                         << "99";
    }
    void scrollBarsTakeTheFocusAndMoveByKeys() {
        QFETCH(QString, window);
        QFETCH(QString, bar);
        QFETCH(QList<int>, keys);
        QFETCH(QString, shows);
        MessageRecorder recorder;
        // The window name is fetched from the row and picks the window to open; the remaining
        // columns are read later by QTEST.
        std::unique_ptr<QDialog> shown = openWindow(window);
        QVERIFY(shown);
        auto* scrollBar = shown->findChild<QScrollBar*>(bar);
        QVERIFY(scrollBar);
        // Compares the name of the last widget focused before the bar with the row's "after"
        // column.
        QTEST(tabTo(scrollBar), "after");
        for (const int key : keys)
            QTest::keyClick(scrollBar, Qt::Key(key));
        QTEST(scrollBar->value(), "value");
        QTEST(shownText(shown.get(), shows), "shown");
    }

    // The number of judges controls which averaging radio buttons are shown: at the maximum
    // RBVazPrumer is visible, at the minimum RBPrumer is hidden.
    void judgesDecideTheKindsOfAverage() {
        MessageRecorder recorder;
        std::unique_ptr<QDialog> window = openWindow("scoring");
        QVERIFY(window);
        auto* judges = window->findChild<QScrollBar*>("SBClovek");
        // A non-empty result proves that Tab reached the bar.
        QVERIFY(!tabTo(judges).isEmpty());
        QTest::keyClick(judges, Qt::Key_End);
        QVERIFY(window->findChild<QWidget*>("RBVazPrumer")->isVisible());
        QTest::keyClick(judges, Qt::Key_Home);
        QVERIFY(!window->findChild<QWidget*>("RBPrumer")->isVisible());
    }

    void windowsClosingThroughTheirButtonsIgnoreEscape_data() {
        QTest::addColumn<QString>("window");
        // Each of these four windows gets its own data row, named after the window.
        for (const char* name : {"registration", "distribution", "types", "last sample"})
            QTest::newRow(name) << name;
    }
    void windowsClosingThroughTheirButtonsIgnoreEscape() {
        QFETCH(QString, window);
        MessageRecorder recorder;
        std::unique_ptr<QDialog> shown = openWindow(window);
        QVERIFY(shown);
        // Escape is sent to the focused widget, or to the dialog itself when nothing has focus,
        // just as a real key press would be routed.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shown.get(),
                        Qt::Key_Escape);
        // The dialog is still shown and its result is still 0, the value it has before any done
        // call.
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->result(), 0);
    }
};

// QTEST_MAIN creates the QApplication and runs the slots of TestWindowKeys.
QTEST_MAIN(TestWindowKeys)
#include "tst_windowkeys.moc"
