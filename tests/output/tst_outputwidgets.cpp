/*
 * Tests the output widgets. DestinationSwitch keeps two radio buttons and two checkable actions in
 * step. PrinterGroup shows the resolution of the printer that the printing factory supplies.
 * TFStav offers a shared program window and a module window, each with a PieGauge, and PieGauge
 * paints a sector. printerGroup installs a factory that captures a local directory by reference,
 * and cleanup clears it after every test so that no later test calls it.
 */
#include "destinationswitch.h"
#include "piegauge.h"
#include "printergroup.h"
#include "printing.h"
#include "tfstav.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

class TestOutputWidgets : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs cleanup after each test function, so the factory is cleared even when a test
    // fails partway through.
    void cleanup() { printing::setPrinterFactory({}); }

    // Triggering an action and clicking a radio button must leave the same state: the mnemonic
    // ampersands are gone from the button texts, the chosen button is drawn red, the other returns
    // to the group's colour, and only the matching action is checked.
    void destinationSwitchMirrorsMenu() {
        QGroupBox group;
        new QVBoxLayout(&group);
        DestinationSwitch destination(&group, report::Destination::Printer);
        QAction tiskarna(QStringLiteral("&Tiskárna"));
        QAction soubor(QStringLiteral("So&ubor"));
        destination.mirror(&tiskarna, &soubor);
        auto* rbTiskarna = group.findChild<QRadioButton*>("RBTiskarna");
        auto* rbSoubor = group.findChild<QRadioButton*>("RBSoubor");
        QVERIFY(rbTiskarna && rbSoubor);
        QCOMPARE(rbTiskarna->text(), QStringLiteral("Tiskárna"));
        QCOMPARE(rbSoubor->text(), QStringLiteral("Soubor"));
        // This is the group's own text colour, which an unchosen button must get back after losing
        // the red.
        const QColor windowText = group.palette().color(QPalette::WindowText);
        QVERIFY(tiskarna.isChecked() && !soubor.isChecked());
        QCOMPARE(rbTiskarna->palette().color(QPalette::WindowText), QColor(Qt::red));

        // The two actions are not in a QActionGroup here, so only the switch can uncheck the
        // printer action when the file action fires.
        soubor.trigger();
        QVERIFY(rbSoubor->isChecked());
        QCOMPARE(rbSoubor->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(rbTiskarna->palette().color(QPalette::WindowText), windowText);
        QVERIFY(!tiskarna.isChecked() && soubor.isChecked());
        QCOMPARE(destination.destination(), report::Destination::File);

        // The group is shown first so the simulated click reaches a visible widget; x = 5 at half
        // the height lands at the left edge of the button.
        group.show();
        QTest::mouseClick(rbTiskarna, Qt::LeftButton, {}, QPoint(5, rbTiskarna->height() / 2));
        QCOMPARE(destination.destination(), report::Destination::Printer);
        QCOMPARE(rbTiskarna->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(rbSoubor->palette().color(QPalette::WindowText), windowText);
        QVERIFY(tiskarna.isChecked() && !soubor.isChecked());
    }

    // The factory yields a PDF printer set to 600 dpi, which the labels must show. A resolution
    // changed later on the current printer must show only after refreshResolution, which also
    // returns it. A factory that yields no printer makes refresh fail and the resolution read 0.
    void printerGroup() {
        QTemporaryDir dir;
        // The lambda holds dir by reference, so it is valid only while this function runs.
        printing::setPrinterFactory([&] {
            auto printer = printing::pdfPrinter(dir.filePath("p.pdf"));
            printer->setResolution(600);
            return printer;
        });
        PrinterGroup group;
        QCOMPARE(group.title(), QStringLiteral(" Tiskárna "));
        QCOMPARE(group.findChild<QLabel*>("LPPIs")->text(), QStringLiteral("PPI"));
        QCOMPARE(group.findChild<QLabel*>("LPPI")->text(), QStringLiteral("600"));
        QVERIFY(group.findChild<QLabel*>("LTiskarna"));

        // The run's printer set to another resolution (as printer setup may do).
        printing::currentPrinter()->setResolution(300);
        QCOMPARE(group.refreshResolution(), 300);
        QCOMPARE(group.findChild<QLabel*>("LPPI")->text(), QStringLiteral("300"));

        printing::setPrinterFactory([] { return nullptr; });
        QVERIFY(!group.refresh());
        QCOMPARE(group.resolution(), 0);
    }

    // Each call to programWindow returns the same window, which starts hidden with a gauge of
    // maximum 100; showing it again drops the earlier position of 40 back to 0.
    void programWindow() {
        TFStav* stav = TFStav::programWindow();
        QCOMPARE(TFStav::programWindow(), stav);
        QVERIFY(stav->isHidden());
        QCOMPARE(stav->windowTitle(), QStringLiteral("Stav akce"));
        auto* gauge = stav->findChild<PieGauge*>("GStav");
        QVERIFY(gauge);
        QCOMPARE(gauge->maximum(), 100);
        stav->setPosition(40);
        stav->hide();
        stav->setWindowTitle(QStringLiteral("Plnění databáze ..."));
        stav->show();
        QCOMPARE(gauge->value(), 0); // showing resets the gauge
        stav->hide();
    }

    void moduleWindowSteps() {
        // The module form names its gauge PBStav. With a maximum of 4, three steps from 0 give
        // position 3 and 3 * 100 / 4 = 75 percent.
        TFStav stav(TFStav::Form::Module);
        stav.setWindowTitle(QStringLiteral("Tisk sestav ke stolům ..."));
        auto* gauge = stav.findChild<PieGauge*>("PBStav");
        QVERIFY(gauge);
        stav.setMaximum(4);
        stav.setPosition(0);
        stav.show();
        for (int i = 0; i < 3; ++i)
            stav.step();
        QCOMPARE(stav.position(), 3);
        QCOMPARE(gauge->percent(), 75);
    }

    // The filled sector grows clockwise from twelve o'clock.
    void gaugePaintsPie() {
        // One quarter of the 100 x 100 gauge is filled. The test expects the second colour only in
        // the top right quadrant, sampled at (75, 25), and the first colour at the bottom right
        // (75, 75) and the top left (25, 25).
        PieGauge gauge;
        gauge.resize(100, 100);
        gauge.setColors(Qt::blue, Qt::yellow);
        gauge.setMaximum(4);
        gauge.setValue(1);
        const QImage image = gauge.grab().toImage();
        QCOMPARE(image.pixelColor(75, 25), QColor(Qt::yellow)); // top right quarter
        QCOMPARE(image.pixelColor(75, 75), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(25, 25), QColor(Qt::blue));
    }
};

QTEST_MAIN(TestOutputWidgets)
#include "tst_outputwidgets.moc"
