/*
 * Tests the results of the exhibition, from gathering them out of a catalogue fixture to
 * publishing them. The outputs are a PDF book with an HTML page, letters to suppliers, a
 * spreadsheet and charts, produced through the library, the windows and the command-line tool.
 * init() builds a fresh fixture and writes the star options before each test, so every test sees
 * the same seven samples and an edit in one test does not reach the others. Written files are read
 * back through programs started by run(): pdftotext for PDF text, pdftoppm for page pictures and
 * unzip for the spreadsheet's XML parts. Chart tests inspect the Qt Charts objects and the text
 * items of their graphics scenes.
 */
#include "bookcharts.h"
#include "catalogfixture.h"
#include "inifile.h"
#include "katalog/progress.h"
#include "messagerecorder.h"
#include "obodovani/judgeschart.h"
#include "pdfbook.h"
#include "publishing.h"
#include "results.h"
#include "statovac/resultcharts.h"
#include "statovac/tfgrafy.h"
#include "tfvysledky.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QHorizontalBarSeries>
#include <QTabWidget>

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// Starts the program and waits up to a minute for it. Returns standard output followed by standard
// error as UTF-8, and stores the exit code in status when one is given.
QString run(const QString& program, const QStringList& arguments, int* status = nullptr) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (status)
        *status = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

QString pdfText(const QString& pdf) {
    // -layout keeps the columns of a table row on one line, and "-" sends the text to standard
    // output.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// The samples of the fixture, each as its number starts a table row (the
// text extraction may drop the narrow blank after the letter).
const QStringList sampleNumbers{QStringLiteral("A 1"),  QStringLiteral("A 2"), QStringLiteral("C 1"),
                                QStringLiteral("C 10"), QStringLiteral("C 2"), QStringLiteral("A 1001"),
                                QStringLiteral("A 3")};

// Builds a pattern for a number at the start of a line: the letter, an optional blank, the digits,
// then whitespace. "A 1" becomes (^|\n)\s*A\s?1\s, which matches "A1 " and "A 1 " but not "A 10"
// or "A 1001".
QRegularExpression rowOf(const QString& number) {
    return QRegularExpression(QStringLiteral("(^|\\n)\\s*") + number.section(QLatin1Char(' '), 0, 0) +
                              QStringLiteral("\\s?") + number.section(QLatin1Char(' '), 1) +
                              QStringLiteral("\\s"));
}

// Samples of `varieties` varieties with long Czech names, two of each, every
// sample from a municipality of its own, scored over the whole scale.
QList<CatalogueEntry> manyVarieties(int varieties, int scale) {
    // For 60 varieties on scale 20 this makes 120 entries; v = 13 gives number A 14, variety 7,
    // municipality 14, 10 + 3 = 13 points and medal 1. Points run from scale/2 up to scale-1, and
    // medals cycle from 0 to 3.
    QList<CatalogueEntry> entries;
    for (int v = 0; v < varieties * 2; ++v) {
        CatalogueEntry e;
        e.number = QStringLiteral("A %1").arg(v + 1);
        e.variety = QStringLiteral("Tramín červený z viničné tratě Šídlenská %1").arg(v / 2 + 1);
        e.municipality = QStringLiteral("Dolní Věstonice u Mikulova %1").arg(v + 1);
        e.points = scale / 2 + (v % (scale / 2));
        e.medal = v % 4;
        entries.append(e);
    }
    return entries;
}

// The chart's names as drawn: every visible text item of its scene.
QStringList drawnTexts(const bookcharts::Part& part) {
    QStringList texts;
    const QList<QGraphicsItem*> items = part.scene->items();
    for (const QGraphicsItem* item : items) {
        // The scene returns items of every kind. Only visible text items count, so a hidden label
        // does not pass as drawn.
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text && text->isVisible())
            texts << text->toPlainText();
    }
    return texts;
}

} // namespace

class TestVysledky : public QObject {
    Q_OBJECT

    std::unique_ptr<CatalogFixture> fixture_;

    // Stars by points: "**" from 19, "*" from 18,5, every score printed.
    void markByPoints() {
        // The options are written into the ini of the fixture exhibition, which gather() reads
        // through storedOptions.
        IniFile ini(fixture_->exhibition + QStringLiteral("Kvasnik.ini"));
        QVERIFY(ini.writeInt(QStringLiteral("Catalog"), QStringLiteral("MarkStar"), 1));
        QVERIFY(ini.writeInt(QStringLiteral("Catalog"), QStringLiteral("Star"), 185));
        QVERIFY(ini.writeInt(QStringLiteral("Catalog"), QStringLiteral("DStar"), 190));
        QVERIFY(ini.writeInt(QStringLiteral("Catalog"), QStringLiteral("Min"), 0));
        QVERIFY(ini.writeInt(QStringLiteral("Catalog"), QStringLiteral("Des"), 2));
    }

    // Gathers the results of the fixture exhibition with the options stored in it; callers check
    // for a null result.
    std::unique_ptr<Results> gather() {
        SilentProgress progress;
        return Results::gather(
            fixture_->exhibition, CatalogFixture::wineYear, 20,
            catalogueentries::storedOptions(fixture_->exhibition, CatalogFixture::wineYear, 20), progress);
    }

private slots:
    // Runs before each test, so each test gets its own fixture and options.
    void init() {
        fixture_ = std::make_unique<CatalogFixture>();
        QVERIFY(fixture_->build());
        markByPoints();
    }

    void catalogueEntriesCarryTheCatalogueMarks() {
        const std::unique_ptr<Results> results = gather();
        QVERIFY(results);
        QStringList numbers, marks;
        for (const CatalogueEntry& e : results->entries()) {
            numbers << e.number;
            marks << e.mark;
        }
        // Order 1: ordinary wines by letter, variety and number, then the special ones.
        QCOMPARE(numbers, (QStringList{"A 3", "A 1", "A 2", "C 1", "C 2", "C 10", "A 1001"}));
        // The marks line up with the numbers above: A 1 has "*", C 1 has "**" and the rest have
        // none.
        QCOMPARE(marks, (QStringList{"", "*", "", "**", "", "", ""}));
        // The seven samples split as five in the first count and one each in the next two,
        // matching the counts the book prints.
        QCOMPARE(results->medalCounts(), (std::array<int, 4>{5, 1, 1, 0}));
        QCOMPARE(results->entries().at(1).municipality, QStringLiteral("Kvasice"));
        // The special sample, A 1001, comes last.
        QVERIFY(results->entries().last().special);
    }

    void bookPdfHoldsTitleEverySampleOnceAndTheCounts() {
        const std::unique_ptr<Results> results = gather();
        QVERIFY(results);
        SilentProgress progress;
        const publishing::Written written = publishing::book(*results, fixture_->texts, progress);
        QVERIFY2(written.error.isEmpty(), qPrintable(written.error));
        const QString text = pdfText(fixture_->texts + QStringLiteral("Vysledky.pdf"));
        QVERIFY(text.contains(QStringLiteral("Výsledky soutěže")));
        QVERIFY(text.contains(QStringLiteral("Výstava vín Kvasice")));
        QVERIFY(text.contains(QStringLiteral("2009")));
        QVERIFY(text.contains(QStringLiteral("Obsah")));
        QVERIFY(text.contains(QStringLiteral("Strana 2")));
        // Each number must start exactly one row, so no sample is missing or printed twice.
        for (const QString& number : sampleNumbers)
            QVERIFY2(text.count(rowOf(number)) == 1, qPrintable(number));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Dvě hvězdičky \\(\\*\\*\\)\\s+1"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Hvězdička \\(\\*\\)\\s+1"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Bez ocenění\\s+5"))));
        QVERIFY(text.contains(QStringLiteral("Müller Thurgau")));
        QVERIFY(text.contains(QStringLiteral("Černý Petr")));

        // One rendered page as a picture beside the test, for a look by eye.
        const QString picture = QDir::currentPath() + QStringLiteral("/vysledky-strana");
        // Renders page 3 at 60 dpi. -singlefile writes picture.png without adding a page number,
        // which is the name read back.
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
             QStringLiteral("3"), QStringLiteral("-l"), QStringLiteral("3"), QStringLiteral("-singlefile"),
             fixture_->texts + QStringLiteral("Vysledky.pdf"), picture});
        const QImage page(picture + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        // The page must be portrait.
        QVERIFY(page.height() > page.width());
    }

    void bookPageLinksTheStyleSheetAndEscapesStoredTexts() {
        // Markup and an ampersand stored in a note test escaping on the HTML page.
        ExhibitionBuilder(fixture_->exhibition)
            .exec(QStringLiteral("Vzorek.db"),
                  QStringLiteral("UPDATE Vzorek SET Poznamka = '<b>&' WHERE Kod = 2"));
        const std::unique_ptr<Results> results = gather();
        SilentProgress progress;
        QVERIFY(publishing::book(*results, fixture_->texts, progress).error.isEmpty());
        const QByteArray page = testfiles::read(fixture_->texts + QStringLiteral("Vysledky.htm"));
        // The style-sheet link ends with CR LF.
        QVERIFY(page.contains("<link rel=\"stylesheet\" href=\"Print.css\" type=\"text/css\">\r\n"));
        QVERIFY(page.contains("<td>&lt;b&gt;&amp;</td>"));
        QVERIFY(!page.contains("<b>&"));
        // The page is written in Windows-1250, so the expected heading is encoded the same way
        // before the bytes are searched.
        QVERIFY(page.contains(testfiles::cp1250Lines({QStringLiteral("<h4>C Ryzlink rýnský</h4>")})));
        // The special sample has exactly one row.
        QCOMPARE(page.count("<tr><td>A 1001</td>"), 1);
    }

    void lettersOnePagePerSupplierSortedByName() {
        const std::unique_ptr<Results> results = gather();
        SilentProgress progress;
        // false writes all letters into one PDF with one page per supplier, while true, used
        // below, writes one file per supplier.
        QVERIFY(publishing::letters(*results, fixture_->texts, false, progress).error.isEmpty());
        const QString text = pdfText(fixture_->texts + QStringLiteral("Dopisy.pdf"));
        // pdftotext separates pages with form feeds.
        const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 3); // the sample without a supplier gets no letter
        // Czech order puts Č after C and before D, so Černý comes first.
        QVERIFY(pages[0].contains(QStringLiteral("Černý Petr")));
        QVERIFY(pages[1].contains(QStringLiteral("Dvořák Karel")));
        QVERIFY(pages[2].contains(QStringLiteral("Novák Jan")));
        QVERIFY(pages[2].contains(QStringLiteral("Výstava vín Kvasice 2009")));
        // Points print with a decimal comma and two places, followed by the mark.
        QVERIFY(pages[2].contains(
            QRegularExpression(QStringLiteral("C\\s?1\\s+Ryzlink rýnský\\s+19,00\\s+\\*\\*"))));
        // Novák's page lists only his own samples, and A 2 is not one of them.
        QCOMPARE(pages[2].count(rowOf(QStringLiteral("A 2"))), 0);

        const publishing::Written each = publishing::letters(*results, fixture_->texts, true, progress);
        QVERIFY(each.error.isEmpty());
        QCOMPARE(each.files.size(), 3);
        // Dopis-3.pdf holds the letter that lists the special sample A 1001.
        QVERIFY(pdfText(fixture_->texts + QStringLiteral("Dopisy/Dopis-3.pdf"))
                    .contains(QStringLiteral("A 1001")));
    }

    void spreadsheetTypesNumbersAsNumbers() {
        const std::unique_ptr<Results> results = gather();
        SilentProgress progress;
        QVERIFY(publishing::spreadsheet(*results, fixture_->texts, progress).error.isEmpty());
        const QString book = fixture_->texts + QStringLiteral("Vysledky.xlsx");
        // An xlsx file is a zip archive, and unzip -p prints one member to standard output.
        const QString samples = run(QStringLiteral("unzip"),
                                    {QStringLiteral("-p"), book, QStringLiteral("xl/worksheets/sheet1.xml")});
        // Row 3 is A 1: its points (column N) and vintage (column J) are numbers.
        QVERIFY(samples.contains(QStringLiteral("<c r=\"N3\" s=\"0\"><v>18.5</v></c>")) ||
                samples.contains(QStringLiteral("<c r=\"N3\"><v>18.5</v></c>")));
        QVERIFY(
            samples.contains(QRegularExpression(QStringLiteral("<c r=\"J3\"( s=\"0\")?><v>2008</v></c>"))));
        QVERIFY(samples.contains(QStringLiteral("Müller Thurgau")));
        QVERIFY(samples.contains(QStringLiteral("Novák Jan")));
        const QString workbook =
            run(QStringLiteral("unzip"), {QStringLiteral("-p"), book, QStringLiteral("xl/workbook.xml")});
        // The workbook must name all six sheets.
        for (const char* sheet : {"Vzorky", "Ocenění", "Odrůdy", "Obce", "Nejlepší vzorky", "Kolekce"})
            QVERIFY2(workbook.contains(QString::fromUtf8(sheet)), sheet);
        const QString medals = run(QStringLiteral("unzip"),
                                   {QStringLiteral("-p"), book, QStringLiteral("xl/worksheets/sheet2.xml")});
        // Cell B2 of the second sheet holds the number 1.
        QVERIFY(medals.contains(QRegularExpression(QStringLiteral("<c r=\"B2\"( s=\"0\")?><v>1</v></c>"))));
    }

    void windowWritesTheBookAndReportsIt() {
        MessageRecorder recorder;
        TFVysledky window(fixture_->exhibition, fixture_->texts, CatalogFixture::wineYear, 20);
        window.show();
        // One click writes the PDF and the HTML page, and a single information message names both
        // files.
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("BKniha")), Qt::LeftButton);
        QCOMPARE(recorder.texts(), (QStringList{QStringLiteral("Informace|Uloženo v souboru ") +
                                                fixture_->texts + QStringLiteral("Vysledky.pdf a ") +
                                                fixture_->texts + QStringLiteral("Vysledky.htm")}));
        // With one file per supplier chosen, the letters button reports the three files written
        // into the Dopisy directory.
        window.findChild<QRadioButton*>(QStringLiteral("RBKazdyZvlast"))->setChecked(true);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("BDopisy")), Qt::LeftButton);
        QCOMPARE(recorder.texts().last(), QStringLiteral("Informace|Uloženo 3 souborů v adresáři ") +
                                              fixture_->texts + QStringLiteral("Dopisy"));
    }

    void chartSeriesFollowTheTables() {
        const std::unique_ptr<Results> results = gather();
        // The three charts come as pairs whose second member is the QChart.
        const auto charts =
            statovac::resultcharts::all(results->entries(), results->medalNames(), results->scale());
        QCOMPARE(charts.size(), 3);
        // Reads the values of one bar set of a chart's first series, truncated to int.
        auto values = [](QChart* chart, int set) {
            const auto* series = qobject_cast<QAbstractBarSeries*>(chart->series().constFirst());
            QList<int> counted;
            for (int i = 0; i < series->barSets().at(set)->count(); ++i)
                counted << int(series->barSets().at(set)->at(i));
            return counted;
        };
        // Half-point bins from 16 to 19; the unscored sample is left out.
        QCOMPARE(values(charts[0].second, 0), (QList<int>{1, 0, 1, 0, 2, 1, 1}));
        // Varieties in catalogue order from the top (the bottom bar first):
        // samples, then "**" and "*" marks.
        QCOMPARE(values(charts[1].second, 0), (QList<int>{3, 3, 1}));
        // Set 1 holds one "**" in the bottom variety, and set 2 below holds one "*" in the middle
        // one.
        QCOMPARE(values(charts[1].second, 1), (QList<int>{1, 0, 0}));
        QCOMPARE(values(charts[1].second, 2), (QList<int>{0, 1, 0}));
        // Municipalities by falling number of samples from the top.
        QCOMPARE(values(charts[2].second, 0), (QList<int>{1, 2, 2, 2}));
        for (const auto& chart : charts)
            QVERIFY(!statovac::resultcharts::render(chart.second, QSize(400, 300)).isNull());
    }

    // Small counts are labelled by whole numbers, each once; a list of names
    // reads from the top.
    void countsAreWholeAndNamesReadFromTheTop() {
        const std::unique_ptr<Results> results = gather();
        // lay() splits the charts into parts that fit the page room, and the municipality part
        // comes last.
        const std::vector<bookcharts::Part> parts = bookcharts::lay(results->entries(), results->medalNames(),
                                                                    results->scale(), pdfbook::chartRoom());
        const bookcharts::Part& towns = parts.back();
        QCOMPARE(towns.caption, QStringLiteral("Vzorky podle obcí"));
        // Counts are keyed by horizontal centre, so the map's values come out left to right, while
        // names are keyed to their vertical centre.
        QMap<qreal, QString> counts;
        QHash<QString, qreal> heights;
        for (const QGraphicsItem* item : towns.scene->items()) {
            const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
            if (!text || !text->isVisible())
                continue;
            const QPointF centre = text->sceneBoundingRect().center();
            if (text->toPlainText().contains(QRegularExpression(QStringLiteral("^\\d+$"))))
                counts.insert(centre.x(), text->toPlainText());
            else
                heights.insert(text->toPlainText(), centre.y());
        }
        // The count axis shows 0, 1 and 2, each once, with no fractional steps.
        QCOMPARE(counts.values(), (QStringList{"0", "1", "2"}));
        // The most samples on top, the samples without a municipality at the foot.
        const QList<statovac::GroupCount> listed = statovac::resulttables::byMunicipality(results->entries());
        // The group without a municipality has an empty name, is listed last and is drawn as "(bez
        // obce)".
        QCOMPARE(listed.last().name, QString());
        QVERIFY(heights.contains(listed.first().name) && heights.contains(QStringLiteral("(bez obce)")));
        // Scene y grows downward, so the smaller centre belongs to the higher name.
        QVERIFY(heights.value(listed.first().name) < heights.value(QStringLiteral("(bez obce)")));
    }

    void bookChartsShowEveryNameWithinAPage_data() {
        QTest::addColumn<int>("varieties");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("charts");
        QTest::addColumn<int>("varietyParts");
        // The histogram of 19 half points prints its names a little smaller, whole.
        QTest::newRow("60 varieties") << 60 << 20 << 4 << 2;
        // 150 varieties on scale 100 need 7 charts, 4 of them for varieties, while 60 varieties on
        // scale 20 need 4 charts, 2 of them for varieties.
        QTest::newRow("150 varieties, 51 points") << 150 << 100 << 7 << 4;
    }

    void bookChartsShowEveryNameWithinAPage() {
        QFETCH(int, varieties);
        QFETCH(int, scale);
        QFETCH(int, charts);
        QFETCH(int, varietyParts);
        const QList<CatalogueEntry> entries = manyVarieties(varieties, scale);
        const QSizeF room = pdfbook::chartRoom();
        std::vector<bookcharts::Part> parts = bookcharts::lay(
            entries, {QStringLiteral("Bronz (*)"), QStringLiteral("Stříbro (**)")}, scale, room);
        QStringList names, captions;
        for (const bookcharts::Part& part : parts) {
            captions << part.caption;
            const QStringList drawn = drawnTexts(part);
            // The first axis holds the names as categories, and each name must also be drawn as a
            // text item.
            auto* axis = qobject_cast<QBarCategoryAxis*>(part.chart->axes().constFirst());
            for (const QString& name : axis->categories()) {
                QVERIFY2(drawn.contains(name), qPrintable(part.caption + QStringLiteral(": ") + name));
                names << name;
            }
            for (const QString& text : drawn)
                QVERIFY2(!text.endsWith(QLatin1String("...")), qPrintable(text));
            // As a page under its caption holds it.
            QVERIFY2(part.size.height() * room.width() <= room.height() * part.size.width(),
                     qPrintable(part.caption));
        }
        // Each variety is named in exactly one part, even when the varieties are split over
        // several parts.
        for (int v = 1; v <= varieties; ++v)
            QCOMPARE(names.count(QStringLiteral("Tramín červený z viničné tratě Šídlenská %1").arg(v)), 1);
        // Municipality 1 occurs once; since whole names are counted, municipality 10 does not
        // match it.
        QCOMPARE(names.count(QStringLiteral("Dolní Věstonice u Mikulova 1")), 1);
        QCOMPARE(int(parts.size()), charts);
        for (int n = 1; n <= varietyParts; ++n)
            QVERIFY(captions.contains(
                QStringLiteral("Vzorky a ocenění podle odrůd (%1/%2)").arg(n).arg(varietyParts)));
        QCOMPARE(captions.last(), QStringLiteral("Vzorky podle obcí"));

        // The first pages as pictures beside the test, for a look by eye.
        BookDocument book;
        book.add(BookBlock::Kind::Heading, QStringLiteral("Grafy"));
        // images() takes the parts by move, so parts is not used after this.
        for (const auto& [caption, image] : bookcharts::images(std::move(parts)))
            book.chart(caption, image);
        const QString pdf = fixture_->texts + QStringLiteral("Grafy.pdf");
        SilentProgress progress;
        QVERIFY(pdfbook::write(book, pdf, progress).isEmpty());
        const QString picture =
            QDir::currentPath() + QStringLiteral("/vysledky-grafy-") + QTest::currentDataTag();
        // Without -singlefile, pdftoppm adds the page number to each file name, so -2.png is the
        // second page.
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("90"), QStringLiteral("-f"),
             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("3"), pdf, picture});
        QVERIFY(!QImage(picture + QStringLiteral("-2.png")).isNull());
    }

    void statisticsWindowShowsTheCharts() {
        TFGrafy window(fixture_->exhibition, CatalogFixture::wineYear, 20);
        // start() must return true, after which the tab widget holds the three result charts.
        QVERIFY(window.start());
        QCOMPARE(window.PCGrafy->count(), 3);
        QCOMPARE(window.PCGrafy->tabText(0), QStringLiteral("Rozložení bodů (po půl bodu)"));
        QVERIFY(window.PCGrafy->widget(1)->findChild<QChartView*>());
    }

    void scoreSheetChartPutsEachJudgeBesideTheResult() {
        // Letter A, number 1 and result 18.33, with three judge scores.
        SheetRow a{QStringLiteral("A"), 1, QString(), 18.33};
        a.judges = {18, 18.5, 18.5};
        SheetRow b{QStringLiteral("A"), 2, QString(), 17};
        // A zero from the second judge stays in the data.
        b.judges = {17, 0, 17};
        const QList<JudgedSample> samples = judgeschart::fromSheet({a, b});
        QChart* chart = judgeschart::build(samples, 3, 20);
        const auto* series = qobject_cast<QBarSeries*>(chart->series().constFirst());
        // There are four bar sets: one per judge, three here, then the result.
        QCOMPARE(series->count(), 4);
        QCOMPARE(series->barSets().at(1)->label(), QStringLiteral("Body 2"));
        QCOMPARE(series->barSets().at(1)->at(0), 18.5);
        // The second judge's zero for sample 2 is kept as a bar of height 0.
        QCOMPARE(series->barSets().at(1)->at(1), 0.0);
        QCOMPARE(series->barSets().at(3)->label(), QStringLiteral("Výsledek"));
        QCOMPARE(series->barSets().at(3)->at(0), 18.33);
        // The test owns the chart that build() returns.
        delete chart;
    }

    void commandLineToolWritesEveryOutput() {
        // KV_PROGRAM_DIR comes from the build as a string literal joined to the tool name.
        const QString tool = QStringLiteral(KV_PROGRAM_DIR "/KvasnikVysledky");
        int status = -1;
        const QString out = run(tool, {fixture_->exhibition}, &status);
        // The tool must exit with status 0 and leave every output file in the texts directory.
        QCOMPARE(status, 0);
        for (const char* file : {"Vysledky.pdf", "Vysledky.htm", "Dopisy.pdf", "Vysledky.xlsx"})
            QVERIFY2(QFileInfo::exists(fixture_->texts + QLatin1String(file)), file);
        QVERIFY(out.contains(QStringLiteral("Uloženo v souboru ")));

        // The texts directory is not an exhibition, so the tool exits with status 1 and a message
        // saying so.
        const QString bad = run(tool, {fixture_->texts}, &status);
        QCOMPARE(status, 1);
        QVERIFY(bad.contains(QStringLiteral("není adresářem výstavy")));
    }
};

QTEST_MAIN(TestVysledky)
#include "tst_vysledky.moc"
