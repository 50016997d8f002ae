/*
 * Tests the printed-report path. printstyle supplies sizes and fonts; ShellReport writes a listing
 * to a printer or to a cp1250 text file, and falls back to a PDF beside the texts when the factory
 * has no printer; TextPrinter handles page breaks, line wrapping and tab stops. init gives every
 * test a new temporary directory, a viewer opener that only records paths, and a factory whose
 * printers all write printer.pdf. The PDFs are read back as text and their words checked in order.
 * cleanup removes both hooks after each test.
 */
#include "messagerecorder.h"
#include "pdftext.h"
#include "printing.h"
#include "printstyles.h"
#include "reportlines.h"
#include "shellreport.h"
#include "testinstallation.h"
#include "textprinter.h"
#include "unwritabledir.h"
#include "viewer.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using report::Style;

class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    // Assigning a new QTemporaryDir destroys the previous one with its files, so no output from an
    // earlier test remains.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        // The trailing slash matters because ShellReport and the expected paths append file names
        // directly to textsDir_.
        textsDir_ = dir_->path() + QLatin1Char('/');
        pdf_ = dir_->filePath(QStringLiteral("printer.pdf"));
        opened_.clear();
        // The opener only records paths, so a test can tell whether a PDF would have been opened
        // without starting a viewer.
        viewer::setOpener([this](const QString& path) { opened_ << path; });
        // Each printer the factory makes writes to pdf_, so a printed listing can be read back
        // from that one path.
        printing::setPrinterFactory([this] { return printing::pdfPrinter(pdf_); });
    }
    void cleanup() {
        viewer::setOpener({});
        printing::setPrinterFactory({});
    }

    // Each row gives a resolution in ppi, a page height in dots, and the expected page divisions
    // and point sizes. From 101 ppi up, both sizes stay 14. At 100 and at 96 ppi with 3400 dots
    // they are scaled, and both rows give 42 and 36.
    void styleSizes_data() {
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("divisions");
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("other");

        QTest::newRow("300 ppi prints everything at 14") << 300 << 3400 << 290 << 14 << 14;
        QTest::newRow("101 ppi is above the limit") << 101 << 3400 << 290 << 14 << 14;
        QTest::newRow("100 ppi is scaled") << 100 << 3400 << 290 << 42 << 36;
        QTest::newRow("96 ppi, 3400 dots") << 96 << 3400 << 290 << 42 << 36;
        // 3456 / 11.69 = 295.56: rounding D would give 296 and a body size of 37.
        QTest::newRow("D is cut, not rounded") << 96 << 3456 << 295 << 43 << 36;
        // 300 / 96 * 12 = 37.5 and * 14 = 43.75: the sizes are cut as well.
        QTest::newRow("sizes are cut, not rounded") << 96 << 3508 << 300 << 43 << 37;
    }
    // pageDivisions depends only on the height. Title has its own size, and Heading, ColumnHeader
    // and Body must share the other one.
    void styleSizes() {
        QFETCH(int, resolution);
        QFETCH(int, height);
        QFETCH(int, title);
        QFETCH(int, other);
        QTEST(printstyle::pageDivisions(height), "divisions");
        QCOMPARE(printstyle::pointSize(Style::Title, resolution, height), title);
        for (Style style : {Style::Heading, Style::ColumnHeader, Style::Body})
            QCOMPARE(printstyle::pointSize(style, resolution, height), other);
    }

    // Heading must be bold, italic and underlined, and Body plain at the requested size. QFontInfo
    // reports the family actually matched, so the check fails when that font is not installed.
    void styleFonts() {
        const QFont heading = printstyle::font(Style::Heading, 14);
        QVERIFY(heading.bold() && heading.italic() && heading.underline());
        const QFont body = printstyle::font(Style::Body, 12);
        QVERIFY(!body.bold() && !body.italic() && !body.underline());
        QCOMPARE(body.pointSize(), 12);
        QVERIFY(printstyle::font(Style::Title, 14).bold());
        QVERIFY(printstyle::font(Style::ColumnHeader, 14).bold());
        // The metric twin of Times New Roman, not a sans fallback.
        QCOMPARE(QFontInfo(body).family(), QStringLiteral("Liberation Serif"));
    }

    // The listing's file name is the first name and the name shown in messages is the second. A
    // printed listing must start with the program line, keep its lines in order, record one
    // information message and open nothing.
    void printedListing() {
        MessageRecorder recorder;
        ShellReport listing(report::Destination::Printer, textsDir_, "Stoly.Opr", "STOLY.OPR", 1200);
        QVERIFY(listing.open());
        listing.line(QStringLiteral("\tStůl\tPřepravka\tTyp vína\tPismeno"), Style::ColumnHeader);
        listing.line(report::ruleLine(), Style::ColumnHeader);
        listing.line(QStringLiteral("\t1\t12\t\tbílé\t\tA"), Style::Body);
        listing.line(QStringLiteral("\t2\t13\t\tčervené\t\tŽ"), Style::Body);
        QVERIFY(listing.close());

        // inOrder compares only the words and their order, so tabs and the spacing the printer
        // gives them are not checked.
        QVERIFY(pdftext::inOrder(pdftext::read(pdf_),
                                 {"Tisk z programu Kvasník™ v3 <> Kordamex®", "Stůl", "Přepravka", "Typ vína",
                                  "Pismeno", "------", "12", "bílé", "13", "červené", "Ž"}));
        QCOMPARE(recorder.texts(), QStringList{"Informace|Vytištěno na tiskárně."});
        QVERIFY(opened_.isEmpty());
    }

    // The file gets the tabbed program line, an empty line and then the listing's lines, in
    // cp1250. The message names the capitalised shown name, and the printer PDF must not appear.
    void fileListingHasTheSameLines() {
        MessageRecorder recorder;
        ShellReport listing(report::Destination::File, textsDir_, "PocOdr.Opr", "POCODR.OPR", 1200);
        QVERIFY(listing.open());
        listing.line(QStringLiteral("\tPočty vzorků jednotlivých odrůd"), Style::ColumnHeader);
        listing.line(report::ruleLine(), Style::ColumnHeader);
        listing.line(QStringLiteral("\tRV - 3 vzorků"), Style::Body);
        QVERIFY(listing.close());

        QCOMPARE(testfiles::read(textsDir_ + "PocOdr.Opr"),
                 testfiles::cp1250Lines({"\tTisk z programu Kvasník™ v3 <> Kordamex®", "",
                                         "\tPočty vzorků jednotlivých odrůd", report::ruleLine(),
                                         "\tRV - 3 vzorků"}));
        QCOMPARE(recorder.texts(), QStringList{"Informace|Uloženo v souboru " + textsDir_ + "POCODR.OPR"});
        QVERIFY(!QFile::exists(pdf_));
    }

    // A listing with no lines still gets the program line and the empty line after it.
    void emptyFileListing() {
        MessageRecorder recorder;
        ShellReport listing(report::Destination::File, textsDir_, "Vino_vs.sta", "VINO_VS.STA", 1200);
        QVERIFY(listing.open());
        QVERIFY(listing.close());
        QCOMPARE(testfiles::read(textsDir_ + "Vino_vs.sta"),
                 testfiles::cp1250Lines({"\tTisk z programu Kvasník™ v3 <> Kordamex®", ""}));
    }

    // With no printer, the listing goes to a PDF named after the file name with .pdf, in the texts
    // directory. That PDF is passed to the opener and named in the message.
    void withoutPrinterPrintsIntoPdf() {
        printing::setPrinterFactory([] { return nullptr; });
        MessageRecorder recorder;
        ShellReport listing(report::Destination::Printer, textsDir_, "Stoly.Opr", "STOLY.OPR", 0);
        QVERIFY(listing.open());
        listing.line(QStringLiteral("\tA 1 Ryzlink vlašský"), Style::Body);
        QVERIFY(listing.close());

        const QString pdf = textsDir_ + "Stoly.pdf";
        QVERIFY(pdftext::inOrder(pdftext::read(pdf), {"Tisk z programu", "Ryzlink vlašský"}));
        QCOMPARE(opened_, QStringList{pdf});
        QCOMPARE(recorder.texts(),
                 QStringList{"Informace|Není nainstalována žádná tiskárna. Tisk uložen v souboru " + pdf});
    }

    void unwritableListing_data() {
        QTest::addColumn<bool>("toFile");
        QTest::newRow("file") << true;
        QTest::newRow("printer without a printer") << false;
    }
    // Both destinations fail under a path whose parent is a regular file. After a failed open,
    // line and close also return false, but exactly one error message is recorded, naming the path
    // that would have been written: the .Opr file or the fallback .pdf.
    void unwritableListing() {
        QFETCH(bool, toFile);
        printing::setPrinterFactory([] { return nullptr; });
        const QString dir = unwritable::fileAsDir(*dir_);
        MessageRecorder recorder;
        ShellReport listing(toFile ? report::Destination::File : report::Destination::Printer, dir,
                            "Stoly.Opr", "STOLY.OPR", 0);
        QVERIFY(!listing.open());
        QVERIFY(!listing.line(QStringLiteral("\tA 1"), Style::Body));
        QVERIFY(!listing.close());
        QCOMPARE(recorder.shown().size(), 1);
        QCOMPARE(recorder.shown()[0].caption, QStringLiteral("Chyba"));
        QVERIFY(recorder.shown()[0].text.contains(dir + (toFile ? "Stoly.Opr" : "Stoly.pdf")));
        QVERIFY(opened_.isEmpty());
    }

    // Lines past the printable height continue on a second page, in order,
    // and a listing that ends exactly at a break leaves no empty sheet.
    void pageBreaks() {
        // The loop adds lines until the line that starts page two is written. That line is kept
        // out of the expected list for page one but must appear in the text after the first form
        // feed, which is page two.
        auto printer = printing::pdfPrinter(pdf_);
        TextPrinter text(printer.get(), 1200);
        QVERIFY(text.begin());
        QStringList lines;
        int line = 0;
        while (text.pageCount() < 2) {
            lines << QStringLiteral("Řádek %1").arg(++line);
            text.line(lines.last(), Style::Body);
        }
        lines.removeLast(); // the last line only triggered the break
        QVERIFY(text.end());

        const QString output = pdftext::read(pdf_);
        // pdftotext ends each page with a form feed, so two form feeds mean exactly two pages,
        // with no empty third sheet.
        QCOMPARE(output.count(QLatin1Char('\f')), 2);
        QVERIFY(pdftext::inOrder(output, lines));
        QVERIFY(output.section(QLatin1Char('\f'), 1, 1).contains(QStringLiteral("Řádek %1").arg(line)));
        // More than 30 lines must fit on page one, so the break comes from the page height and not
        // from an early page change.
        QVERIFY(line > 30);
    }

    // A line of 300 digits is wider than the page, so it must wrap. At least three non-empty text
    // lines must come out: two or more pieces of digits, then "konec". All whitespace is removed
    // before comparing, so wherever the breaks fall, every digit must still appear in order,
    // followed by "konec".
    void longLineWrapsWithoutLoss() {
        auto printer = printing::pdfPrinter(pdf_);
        TextPrinter text(printer.get(), 1200);
        QVERIFY(text.begin());
        QString digits;
        for (int i = 0; i < 30; ++i)
            digits += QStringLiteral("0123456789");
        text.line(digits, Style::Body);
        text.line(QStringLiteral("konec"), Style::Body);
        QVERIFY(text.end());

        const QStringList output = pdftext::read(pdf_).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(output.size() >= 3);
        QString joined = output.join(QString());
        joined.remove(QRegularExpression(QStringLiteral("\\s")));
        QVERIFY(joined.startsWith(digits + QStringLiteral("konec")));
    }

    // Tab stops every eight average character widths from the left edge.
    void tabStops() {
        auto printer = printing::pdfPrinter(pdf_);
        TextPrinter text(printer.get(), 1200);
        QVERIFY(text.begin());
        text.line(QStringLiteral("\tA"), Style::Body);
        text.line(QStringLiteral("\t\tB"), Style::Body);
        text.line(QStringLiteral("ab\tC"), Style::Body);
        text.line(QStringLiteral("D"), Style::Body);
        QVERIFY(text.end());

        // With -bbox, pdftotext gives each word's box; only xMin, the left edge in points, is
        // taken.
        const QString boxes = pdftext::read(pdf_, {QStringLiteral("-bbox")});
        QHash<QString, double> left;
        const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
        // Each test word occurs once, so no entry in the map is overwritten.
        for (const auto& match : word.globalMatch(boxes))
            left.insert(match.captured(2), match.captured(1).toDouble());
        // D starts its line with no tab, so its left edge is the origin, and A after one tab gives
        // the width of one stop.
        const double origin = left.value("D");
        const double stop = left.value("A") - origin;
        const QFont body = printstyle::font(Style::Body, 14);
        // 8 average widths of 14 pt Liberation Serif, in points.
        QVERIFY2(
            qAbs(stop - 8 * QFontMetricsF(body).averageCharWidth() * 72 / QFontMetricsF(body).fontDpi()) < 3,
            qPrintable(QString::number(stop)));
        // B after two tabs must sit at two stops. C follows "ab" and must move to the first stop,
        // not one stop past the end of "ab".
        QVERIFY(qAbs(left.value("B") - origin - 2 * stop) < 1);
        QVERIFY(qAbs(left.value("C") - origin - stop) < 1);
    }

private:
    // dir_ is held by pointer so init can replace the directory for each test.
    std::unique_ptr<QTemporaryDir> dir_;
    QString textsDir_;
    QString pdf_;
    // opened_ holds the paths the viewer opener received during the current test.
    QStringList opened_;
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
