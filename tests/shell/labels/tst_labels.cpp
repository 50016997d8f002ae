/*
 * Checks the label window's output: the geometry of sheet and roll layouts, the text and QR codes
 * of saved labels, refusals, opening from the registration window, and printing through a test
 * print server. Before each test a fresh 26-sample exhibition of year 2025 is built and the file
 * viewer is replaced with a no-op. Saved labels go to Stitky.pdf in the texts directory, which
 * pdftext reads for text. decodedCodes renders pages with pdftoppm and decodes each cut-out label
 * with zbarimg. After each test, cleanup resets the printer factory and viewer before the fixture
 * is destroyed.
 */
#include "../shellfixture.h"
#include "labels/labellayout.h"
#include "labels/tfstitky.h"
#include "machinesettings.h"
#include "paths.h"
#include "pdftext.h"
#include "printing.h"
#include "registration/tfvzorek.h"
#include "testprintserver.h"
#include "viewer.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using Sample = ExhibitionBuilder::Sample;

// Lets LabelLayout be a QTest data column and go inside std::optional comparisons printed by
// QCOMPARE.
Q_DECLARE_METATYPE(LabelLayout)

namespace {

// The code that zbarimg reads from each of the first `count` labels of the
// PDF, in their order: each page rendered as a printer would (pdftoppm),
// each label cut out as a hand scanner sees it, one at a time.
QStringList decodedCodes(const QString& pdf, const LabelLayout& layout, int count) {
    // Label i lies on page i / perPage, at slot i % perPage. On a 3 × 8 sheet, label 25 is on the
    // second page in slot 1. Layout rectangles are in millimetres, so the scale is pixels per
    // millimetre: about 1240 px / 210 mm ≈ 5.9 for A4 at 150 dpi. Label files are numbered with
    // four zero-padded digits and passed in order, and zbarimg prints one raw code per line. A
    // label that fails to decode shortens the list, so the comparison fails.
    constexpr double dotsPerInch = 150;
    QTemporaryDir dir;
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-png"), pdf,
                       dir.filePath(QStringLiteral("page"))});
    const QStringList pages =
        QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    QStringList labels;
    for (int i = 0; i < count; ++i) {
        const QImage page(dir.filePath(pages.value(i / layout.perPage())));
        const QRectF mm = layout.label(i % layout.perPage());
        const double scale = page.width() / layout.page.width();
        const QRect cut(QPointF(mm.topLeft() * scale).toPoint(), QPointF(mm.bottomRight() * scale).toPoint());
        const QString label = dir.filePath(QStringLiteral("label%1.png").arg(i, 4, 10, QLatin1Char('0')));
        page.copy(cut).save(label);
        labels.append(label);
    }
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"),
               QStringList{QStringLiteral("--raw"), QStringLiteral("-q")} + labels);
    zbar.waitForFinished(120000);
    return QString::fromUtf8(zbar.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Inclusive range with the KV prefix: codes(21, 26) gives KV21 to KV26.
QStringList codes(int from, int to) {
    QStringList result;
    for (int code = from; code <= to; ++code)
        result.append(QStringLiteral("KV%1").arg(code));
    return result;
}

void click(QAbstractButton* button) {
    // Presses near the left edge, over a radio button's indicator, rather than at the widget's
    // centre.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

} // namespace

class TestLabels : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellFixture> fixture_;
    QString pdf_;

    // 26 samples: Novák (1) brings codes 1 to 20, Dvořák (2) codes 21 to 26,
    // the last of them special. Crates of 12 by letter.
    void buildExhibition() {
        fixture_ = std::make_unique<ShellFixture>(2025);
        appState().exhibition.specialMark = QLatin1Char('P');
        pdf_ = paths::resolve(appState().textsDir, QStringLiteral("Stitky.pdf"));

        ExhibitionBuilder& builder = fixture_->builder;
        QVERIFY(builder.clear(QStringLiteral("Vzorek.db")));
        QVERIFY(builder.clear(QStringLiteral("Osoba.db")));
        QVERIFY(builder.clear(QStringLiteral("Vino.db")));
        QVERIFY(builder.supplier(1, "Novák", "Jan", "Hlavní 5", "Kvasice"));
        QVERIFY(builder.supplier(2, "Dvořák", "Petr", "Nová 2", "Bořetice"));
        QVERIFY(builder.variety("RR", "Ryzlink rýnský", "A", "B", "RR"));
        QVERIFY(builder.variety("MT", "Müller Thurgau", "B", "B", ""));
        for (int code = 1; code <= 26; ++code) {
            Sample s{};
            s.kod = code;
            s.supplier = code <= 20 ? 1 : 2;
            s.variety = code % 2 ? "RR" : "MT";
            s.letter = code % 2 ? "A" : "B";
            s.number = code == 26 ? 1002 : (code + 1) / 2;
            s.crate = code % 2 ? 1 + code / 24 : 2 + code / 24 * 2;
            s.vintage = 2020 + code % 5;
            s.special = code == 26;
            QVERIFY(builder.sample(s));
        }
    }

    // The window's labels written into Stitky.pdf, in the given layout.
    static void save(TFStitky& window) {
        // RBSoubor sends the labels to the file instead of the printer, then BTisk writes it.
        click(window.findChild<QRadioButton*>("RBSoubor"));
        QTest::mouseClick(window.findChild<QPushButton*>("BTisk"), Qt::LeftButton);
    }

    static void chooseSheet(TFStitky& window, const QString& setting) {
        // Selects the sheet by its item data, the layout setting's kind, not by the visible text.
        auto* sheets = window.findChild<QComboBox*>("CBArch");
        sheets->setCurrentIndex(sheets->findData(setting));
    }

private slots:
    void init() {
        buildExhibition();
        // A no-op opener keeps a saved PDF from being opened by the viewer during the test.
        viewer::setOpener([](const QString&) {});
    }
    void cleanup() {
        // Reset before the fixture is destroyed, so no hook outlives the exhibition it was set
        // for.
        printing::setPrinterFactory({});
        viewer::setOpener({});
        fixture_.reset();
    }

    // Sizes follow from A4 (210 × 297 mm) minus margins. With 5 mm left and right and 8.5 mm top
    // and bottom, 4 × 10 gives (210 − 10)/4 = 50 by (297 − 17)/10 = 28. With no margins, 3 × 7
    // gives 297/7 ≈ 42.43 mm rows. The setting lists the margins left, top, right, bottom, the
    // QMarginsF order, and a roll holds one label per page.
    void layoutGeometry_data() {
        QTest::addColumn<LabelLayout>("layout");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<QSizeF>("label");
        QTest::addColumn<QString>("setting");
        QTest::newRow("A4 3 x 8") << labelSheets().at(0).layout << 24 << QSizeF(70, 36) << "3x8";
        QTest::newRow("A4 3 x 7") << labelSheets().at(1).layout << 21 << QSizeF(70, 297 / 7.0) << "3x7";
        QTest::newRow("A4 2 x 7") << labelSheets().at(2).layout << 14 << QSizeF(105, 297 / 7.0) << "2x7";
        QTest::newRow("custom 4 x 10 within margins") << LabelLayout::sheet(4, 10, QMarginsF(5, 8.5, 5, 8.5))
                                                      << 40 << QSizeF(50, 28) << "mrizka:4,10,5,8.5,5,8.5";
        QTest::newRow("roll 62 x 29")
            << LabelLayout::roll(QSizeF(62, 29)) << 1 << QSizeF(62, 29) << "role:62,29";
    }
    // The labels of a page fill it within its margins, the last one ending at
    // the bottom right margin; the setting names the layout again.
    void layoutGeometry() {
        QFETCH(LabelLayout, layout);
        QFETCH(QSizeF, label);
        QTEST(layout.perPage(), "perPage");
        // Compared within 1e-9 because sizes such as 297/7 are not exact in floating point.
        QVERIFY(qAbs(layout.labelSize().width() - label.width()) < 1e-9);
        QVERIFY(qAbs(layout.labelSize().height() - label.height()) < 1e-9);
        const QRectF last = layout.label(layout.perPage() - 1);
        QVERIFY(qAbs(last.right() - (layout.page.width() - layout.margins.right())) < 1e-9);
        QVERIFY(qAbs(last.bottom() - (layout.page.height() - layout.margins.bottom())) < 1e-9);
        if (layout.columns > 1)
            QCOMPARE(layout.label(1).top(), layout.label(0).top()); // row by row
        QVERIFY(layout.fault().isEmpty());
        QTEST(layout.setting(), "setting");
        // The setting parsed back must give an equal layout, which makes the stored setting
        // round-trip.
        QCOMPARE(LabelLayout::fromSetting(layout.setting()), std::optional<LabelLayout>(layout));
    }

    // Read back: each label's mark, crate, variety and vintage, and code, in
    // the order of the codes; no supplier's name anywhere; every QR code
    // decodes to its sample's code.
    void labelSheetReadsBack() {
        // All labels, RBVse being the default, on the first sheet, 3 × 8. 26 labels fill one sheet
        // of 24 and part of a second, so pdftotext's text holds two form feeds. The special sample
        // shows its number with the special mark P in place of the other lines checked.
        MessageRecorder& recorder = fixture_->recorder;
        TFStitky window(nullptr);
        window.show();
        QVERIFY(window.findChild<QRadioButton*>("RBVse")->isChecked());
        save(window);
        QCOMPARE(recorder.texts(), QStringList{"Informace|Uloženo v souboru " + pdf_});
        const QString text = pdftext::read(pdf_, {"-raw"});
        QCOMPARE(text.count(QLatin1Char('\f')), 2); // 24 on the first sheet of 3 x 8
        QStringList expected;
        for (int code = 1; code <= 25; ++code) {
            const QString letter = code % 2 ? "A" : "B";
            const QString variety = code % 2 ? "RR" : "MT"; // MT has no abbreviation: its code
            expected << QStringLiteral("%1 %2").arg(letter).arg((code + 1) / 2)
                     << QStringLiteral("Bedna %1").arg(code % 2 ? 1 + code / 24 : 2 + code / 24 * 2)
                     << QStringLiteral("%1 %2").arg(variety).arg(2020 + code % 5)
                     << QStringLiteral("KV%1").arg(code);
        }
        // The last label's crate and variety lines are not checked, only its mark line and its
        // code.
        expected << "B 1002 P"
                 << "KV26";
        QVERIFY2(pdftext::inOrder(text, expected), qPrintable(text));
        // Supplier names, first names and towns must not appear on any label.
        for (const char* name : {"Novák", "Dvořák", "Jan", "Kvasice", "Bořetice"})
            QVERIFY2(!text.contains(QString::fromUtf8(name)), name);
        QCOMPARE(decodedCodes(pdf_, labelSheets().first().layout, 26), codes(1, 26));
    }

    void layouts_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QList<double>>("fields"); // columns, rows, margins; or width, height
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("pages");
        // Pages expected for 26 labels: 14 per 2 × 7 sheet and 21 per 3 × 7 sheet give 2 each. The
        // 4 × 10 grid holds 40 on one page, and the roll gives one page per label. The grid's
        // fields run columns, rows, top, bottom, left, right, so {4, 10, 10, 10, 5, 5} is stored
        // as mrizka:4,10,5,10,5,10.
        QTest::newRow("A4 2 x 7") << "2x7" << QList<double>{} << "2x7" << 2;
        QTest::newRow("A4 3 x 7") << "3x7" << QList<double>{} << "3x7" << 2;
        QTest::newRow("custom grid") << "mrizka" << QList<double>{4, 10, 10, 10, 5, 5}
                                     << "mrizka:4,10,5,10,5,10" << 1;
        QTest::newRow("label printer's roll") << "role" << QList<double>{62, 29} << "role:62,29" << 26;
    }
    // Each layout prints every label readably and is the one offered next time.
    void layouts() {
        // Each field must be enabled for the chosen sheet before it is set. Whole-number fields
        // are QSpinBox and the rest QDoubleSpinBox. The window is destroyed before the checks, and
        // a new window must then offer the same sheet from the stored machine setting.
        QFETCH(QString, sheet);
        QFETCH(QList<double>, fields);
        QFETCH(QString, setting);
        MessageRecorder& recorder = fixture_->recorder;
        {
            TFStitky window(nullptr);
            window.show();
            chooseSheet(window, sheet);
            const QStringList names = sheet == "role"
                                          ? QStringList{"ESirka", "EVyska"}
                                          : QStringList{"ESloupcu",    "ERadku",     "EOkrajHorni",
                                                        "EOkrajDolni", "EOkrajLevy", "EOkrajPravy"};
            for (qsizetype i = 0; i < fields.size(); ++i) {
                QWidget* field = window.findChild<QWidget*>(names.at(i));
                QVERIFY(field->isEnabled());
                if (auto* whole = qobject_cast<QSpinBox*>(field))
                    whole->setValue(int(fields.at(i)));
                else
                    qobject_cast<QDoubleSpinBox*>(field)->setValue(fields.at(i));
            }
            save(window);
        }
        QCOMPARE(recorder.texts(), QStringList{"Informace|Uloženo v souboru " + pdf_});
        QTEST(machinesettings::value(machinesettings::labelLayout), "setting");
        QTEST(int(pdftext::read(pdf_).count(QLatin1Char('\f'))), "pages");
        const auto layout = LabelLayout::fromSetting(machinesettings::value(machinesettings::labelLayout));
        QVERIFY(layout);
        QCOMPARE(decodedCodes(pdf_, *layout, 26), codes(1, 26));

        TFStitky again(nullptr);
        QCOMPARE(again.findChild<QComboBox*>("CBArch")->currentData().toString(), sheet);
    }

    // Two refusals in one window. First, 10 × 20 on A4 gives 21.0 × 14.4 mm labels, below the 15 ×
    // 15 minimum. Then, back on 3 × 8, a range from 5 to 3 is refused. Neither save writes
    // Stitky.pdf.
    void refusals() {
        MessageRecorder& recorder = fixture_->recorder;
        TFStitky window(nullptr);
        window.show();
        chooseSheet(window, "mrizka");
        window.findChild<QSpinBox*>("ESloupcu")->setValue(10);
        window.findChild<QSpinBox*>("ERadku")->setValue(20);
        click(window.findChild<QRadioButton*>("RBRozsah"));
        window.findChild<QSpinBox*>("EOd")->setValue(5);
        window.findChild<QSpinBox*>("EDo")->setValue(3);
        save(window);
        chooseSheet(window, "3x8");
        save(window);
        QCOMPARE(recorder.texts(),
                 (QStringList{"Chyba|Štítek 21,0 × 14,4 mm je příliš malý, nejmenší štítek je 15 × 15 mm.",
                              "Chyba|Kód \"od\" je větší než kód \"do\"."}));
        QVERIFY(!QFile::exists(pdf_));
    }

    // From the registration window: the labels of the supplier of the last
    // sample, Dvořák's six.
    void supplierLabelsFromTheRegistrationWindow() {
        TFVzorek registration(nullptr);
        registration.show();
        QStringList shown;
        // The single shot fires inside the modal label window's event loop once BStitky opens it.
        // It records the preselected supplier and whether RBDodavatel is checked ("1"), saves, and
        // closes with BKonec. If no modal TFStitky is active, nothing is recorded and the
        // comparison fails.
        QTimer::singleShot(0, [&shown] {
            auto* labels = qobject_cast<TFStitky*>(QApplication::activeModalWidget());
            if (!labels)
                return;
            shown << labels->findChild<QComboBox*>("CBDodavatel")->currentText()
                  << QString::number(labels->findChild<QRadioButton*>("RBDodavatel")->isChecked());
            save(*labels);
            QTest::mouseClick(labels->findChild<QPushButton*>("BKonec"), Qt::LeftButton);
        });
        QTest::mouseClick(registration.findChild<QPushButton*>("BStitky"), Qt::LeftButton);
        QCOMPARE(shown, (QStringList{"Dvořák Petr, Bořetice", "1"}));
        QCOMPARE(decodedCodes(pdf_, labelSheets().first().layout, 6), codes(21, 26));
    }

    // Through a print server of the test's own: the job is announced only
    // when the server holds it, the printed pages carry readable codes, and
    // the run's printer keeps its own page for the listings.
    void printsThroughThePrintServer() {
        // Labels 3 to 8 are printed to the printer rather than saved. The info message alone is
        // not enough: the job must reach the server's first queue. The six printed labels must
        // decode, and the run's current printer keeps the page layout it had before.
        TestPrintServer server;
        QVERIFY2(server.lastError().isEmpty(), qPrintable(server.lastError()));
        printing::setPrinterFactory({});
        QPrinter* printer = printing::currentPrinter();
        QVERIFY(printer);
        const QPageLayout before = printer->pageLayout();
        MessageRecorder& recorder = fixture_->recorder;
        TFStitky window(nullptr);
        window.show();
        click(window.findChild<QRadioButton*>("RBRozsah"));
        window.findChild<QSpinBox*>("EOd")->setValue(3);
        window.findChild<QSpinBox*>("EDo")->setValue(8);
        QTest::mouseClick(window.findChild<QPushButton*>("BTisk"), Qt::LeftButton);
        QCOMPARE(recorder.texts(), QStringList{"Informace|Vytištěno na tiskárně."});
        QVERIFY(server.waitForOutput(TestPrintServer::firstQueue()));
        QCOMPARE(decodedCodes(server.output(TestPrintServer::firstQueue()), labelSheets().first().layout, 6),
                 codes(3, 8));
        QVERIFY(printing::currentPrinter()->pageLayout().isEquivalentTo(before));
    }
};

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
