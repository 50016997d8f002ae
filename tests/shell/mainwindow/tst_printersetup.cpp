/*
 * Tests printing through a print server the test starts itself, with two queues. A queue picked in
 * the main window's printer setup dialog is stored in machine settings and receives the
 * municipality listing. A remembered queue that the server lacks falls back to the first queue. A
 * job the server refuses is shown as an error with the server's reason and adds no job. With the
 * server stopped, the listing is saved as a PDF and opened. `withoutServerThePrintGoesIntoPdf`
 * stops the shared server, so it depends on running after the other tests, in declaration order.
 */
#include "../shellfixture.h"
#include "machinesettings.h"
#include "mainwindow/tfmain.h"
#include "messagerecorder.h"
#include "pdftext.h"
#include "printing.h"
#include "statistics/tfstatobce.h"
#include "testprintserver.h"
#include "viewer.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <memory>

#include <pwd.h>
#include <unistd.h>

namespace {
// The user the print server sees: the one this test runs as.
QString userName() {
    // An unknown uid gives a null entry, and then the name is empty.
    const passwd* user = getpwuid(getuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : QString();
}
} // namespace

// Printing on a real print server of the test's own with two queues: the
// printer chosen in printer setup is where the pages come out, and a job the
// server will not take is never reported as printed.
class TestPrinterSetup : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPrintServer> server_;
    // Recreated for each test by `buildExhibition` and released in `cleanup`.
    std::unique_ptr<ShellFixture> fixture_;
    // Paths the viewer was asked to open. The opener installed in `init` records them here instead
    // of launching anything.
    QStringList opened_;

    QString texts() const { return appState().textsDir; }

    // Builds three samples: codes 1 and 2 from supplier 1 (Mikulov) and code 3 from supplier 2
    // (Čejkovice). That is why the listing expects "2 Mikulov" before "1 Čejkovice". A failed
    // QVERIFY here returns only from this helper, though the failure is still recorded for the
    // test.
    void buildExhibition() {
        fixture_ = std::make_unique<ShellFixture>();
        ExhibitionBuilder& builder = fixture_->builder;
        QVERIFY(builder.clear("Vzorek.db") && builder.clear("Osoba.db") && builder.clear("Vino.db"));
        QVERIFY(builder.variety("RR", "Ryzlink rýnský", "A", "B", "RR"));
        QVERIFY(builder.supplier(1, "Dvořák", "Petr", "Polní 2", "Mikulov"));
        QVERIFY(builder.supplier(2, "Černý", "Josef", "Krátká 5", "Čejkovice"));
        int code = 0;
        // Codes run 1, 2, 3, and each sample's number equals its code.
        for (int supplier : {1, 1, 2}) {
            ExhibitionBuilder::Sample sample;
            sample.kod = ++code;
            sample.supplier = supplier;
            sample.variety = "RR";
            sample.vintage = 2008;
            sample.letter = "A";
            sample.number = code;
            sample.type = "B";
            QVERIFY(builder.sample(sample));
        }
    }

    // Chooses the queue in "Nastavení tiskárny ..." of the main window and confirms it.
    static void chooseInPrinterSetup(const QString& queue) {
        TFMain main;
        main.show();
        // The timer fires inside the event loop of the modal dialog that `trigger()` opens, so the
        // lambda finds that dialog as the active modal widget.
        QTimer::singleShot(0, [queue] {
            QWidget* dialog = QApplication::activeModalWidget();
            // A failed check leaves no dialog open to hang the run.
            const auto closeLeftOpen = qScopeGuard([dialog] {
                if (dialog && dialog->isVisible())
                    dialog->close();
            });
            QVERIFY(dialog && dialog->objectName() == "PrinterSetupDialog1");
            auto* printers = dialog->findChild<QComboBox*>("printers");
            QVERIFY(printers && printers->findText(queue) >= 0);
            printers->setCurrentIndex(printers->findText(queue));
            // Clicking OK goes through the dialog's own accept path, which is what stores the
            // choice checked later in machine settings.
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
        main.findChild<QAction*>("NastaveniTiskarny")->trigger();
        main.hide();
    }

    // The ten municipalities with the most samples, printed from their window.
    static void printMunicipalities() {
        TFStatObce window;
        QVERIFY(window.isReady());
        window.show();
        auto* printer = window.findChild<QRadioButton*>("RBTiskarna");
        // Clicks 6 pixels from the left edge at mid height, near the radio indicator, rather than
        // at the button's centre.
        QTest::mouseClick(printer, Qt::LeftButton, {}, QPoint(6, printer->height() / 2));
        QTest::mouseClick(window.findChild<QPushButton*>("BTisk10"), Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        server_ = std::make_unique<TestPrintServer>();
        // One server serves all tests. Its startup error, if any, becomes the failure message.
        QVERIFY2(server_->lastError().isEmpty(), qPrintable(server_->lastError()));
    }
    void init() {
        buildExhibition();
        // Clearing the preferred printer keeps one test's queue from carrying into the next.
        printing::setPreferredPrinter(QString());
        opened_.clear();
        viewer::setOpener([this](const QString& path) { opened_ << path; });
    }
    void cleanup() {
        // An empty opener undoes the recording opener installed in `init`.
        viewer::setOpener({});
        fixture_.reset();
    }

    void listingComesOutOfTheQueueChosenInPrinterSetup() {
        MessageRecorder recorder;
        // Chooses the second queue, not the default first one, so output appearing there proves
        // the choice took effect.
        chooseInPrinterSetup(TestPrintServer::secondQueue());
        QCOMPARE(machinesettings::value(machinesettings::printer), TestPrintServer::secondQueue());

        printMunicipalities();
        QCOMPARE(recorder.texts(), QStringList{"Informace|Vytištěno na tiskárně."});
        QVERIFY(server_->waitForOutput(TestPrintServer::secondQueue()));
        QVERIFY(!QFile::exists(server_->output(TestPrintServer::firstQueue())));
        QStringList lines;
        // `-layout` keeps each table row on one line. `simplified()` then turns a row such as "2
        // Mikulov" into "2 Mikulov" and drops lines holding only whitespace.
        for (const QString& line : pdftext::read(server_->output(TestPrintServer::secondQueue()), {"-layout"})
                                       .split('\n', Qt::SkipEmptyParts)) {
            if (!line.simplified().isEmpty())
                lines << line.simplified();
        }
        // Six lines cover the header plus the five expected fragments. On failure, the extracted
        // text is printed.
        QVERIFY2(lines.size() >= 6, qPrintable(lines.join('\n')));
        QCOMPARE(lines.first(), "Tisk z programu Kvasník™ v3 <> Kordamex®");
        QVERIFY(pdftext::inOrder(lines.join('\n'), {"Deset obcí s nejvíce dodanými vzorky :", "Vzorků Obec",
                                                    "-----", "2 Mikulov", "1 Čejkovice"}));
    }

    void printerRememberedFromTheLastRun_data() {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("current");
        QTest::newRow("chosen queue") << TestPrintServer::secondQueue() << TestPrintServer::secondQueue();
        // A queue name the server does not have.
        QTest::newRow("queue gone: the default") << "Kvasnik-Zrusena" << TestPrintServer::firstQueue();
        QTest::newRow("none: the default") << QString() << TestPrintServer::firstQueue();
    }
    void printerRememberedFromTheLastRun() {
        QFETCH(QString, remembered);
        printing::setPreferredPrinter(remembered);
        // QTEST compares against this row's "current" column.
        QTEST(printing::printerName(), "current");
        TFStatObce window;
        QTEST(window.findChild<QLabel*>("LTiskarna")->text(), "current");
    }

    void refusedJobIsReportedWithTheServersReason_data() {
        QTest::addColumn<QStringList>("refuse");
        QTest::addColumn<QStringList>("allow");
        QTest::addColumn<QStringList>("refusal");
        // Each row holds a command that makes the queue refuse, the command that undoes it, and
        // two fragments the error text must contain.
        const QString queue = TestPrintServer::secondQueue();
        QTest::newRow("queue rejects jobs")
            << QStringList{"cupsreject", "-r", "Výměna tonerů", queue} << QStringList{"cupsaccept", queue}
            << QStringList{"tiskárna nepřijímá tiskové úlohy", "Výměna tonerů"};
        QTest::newRow("queue stopped")
            << QStringList{"cupsdisable", "-r", "Zaseknutý papír", queue} << QStringList{"cupsenable", queue}
            << QStringList{"tiskárna je zastavena", "Zaseknutý papír"};
        // The queue says it accepts jobs; only the submission is refused.
        QTest::newRow("server refuses the job")
            << QStringList{"lpadmin", "-p", queue, "-u", "deny:" + userName()}
            << QStringList{"lpadmin", "-p", queue, "-u", "allow:all"}
            << QStringList{"tiskový server úlohu odmítl", "Not allowed to print"};
    }
    void refusedJobIsReportedWithTheServersReason() {
        QFETCH(QStringList, refuse);
        QFETCH(QStringList, allow);
        QFETCH(QStringList, refusal);
        const QString queue = TestPrintServer::secondQueue();
        printing::setPreferredPrinter(queue);
        // Removes any earlier output so a stale file cannot satisfy the wait below.
        QFile::remove(server_->output(queue));
        const int jobs = server_->jobCount(queue);
        // The first element is the program and the rest are its arguments.
        QVERIFY2(server_->command(refuse.first(), refuse.mid(1)), qPrintable(server_->lastError()));

        MessageRecorder recorder;
        printMunicipalities();
        // Re-allowing before any check means a failing check cannot leave the queue refusing jobs
        // for later tests.
        QVERIFY2(server_->command(allow.first(), allow.mid(1)), qPrintable(server_->lastError()));

        QCOMPARE(recorder.shown().size(), 1);
        QCOMPARE(recorder.shown().first().caption, "Chyba");
        QCOMPARE(recorder.shown().first().kind, messages::Kind::Error);
        const QString text = recorder.shown().first().text;
        QVERIFY2(text.startsWith("Na tiskárně " + queue + " nelze tisknout : " + refusal.first()),
                 qPrintable(text));
        QVERIFY2(text.contains(refusal.last()), qPrintable(text));
        // The refused submission must not have added a job.
        QCOMPARE(server_->jobCount(queue), jobs);
        QVERIFY(!server_->waitForOutput(queue, 300));
        // A refused job must not fall back to the PDF viewer either.
        QVERIFY(opened_.isEmpty());
    }

    // Last: it stops the server.
    void withoutServerThePrintGoesIntoPdf() {
        // Stopping the server leaves no printers, so printing falls back to a PDF.
        server_->stop();
        MessageRecorder recorder;
        printMunicipalities();
        const QString pdf = texts() + "Obec10.pdf";
        // Expects a warning first, then an information message naming the saved file.
        QCOMPARE(recorder.texts(),
                 (QStringList{"Upozornění|Je třeba nainstalovat alespoň jednu tiskárnu!",
                              "Informace|Není nainstalována žádná tiskárna. Tisk uložen v souboru " + pdf}));
        QCOMPARE(opened_, QStringList{pdf});
        QVERIFY(pdftext::inOrder(pdftext::read(pdf), {"Tisk z programu", "Mikulov"}));
    }
};

QTEST_MAIN(TestPrinterSetup)
#include "tst_printersetup.moc"
