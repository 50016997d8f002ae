// Every kind of page of Listovac and Statovac, written through the real
// windows and printed to PDF by a real browser as the organiser prints them.
#include "browserprint.h"
#include "exhibitionbuilder.h"
#include "messagerecorder.h"
#include "paths.h"
#include "testinstallation.h"
#include "tflistovac.h"
#include "tfstatvseob.h"
#include "viewer.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using messages::Answer;

namespace {

constexpr int wineYear = 2025;
constexpr int varietyCount = 60;
constexpr int supplierCount = 100;
constexpr int sampleCount = 600;
constexpr int samplesPerCrate = 10; // one variety per crate
constexpr int cratesOfTableOne = 6; // the other tables get one crate each

// Texts that break a page unless escaped. Each is the name of a variety, the
// surname of a supplier and the note of a sample, so it reaches every page
// that shows stored texts.
const QStringList hostileNames{
    QStringLiteral("Vinařství <U Kapličky> Kopecký"),  QStringLiteral("Sklep & syn &amp; spol."),
    QStringLiteral("</td></tr></table></dl><u>Konec"), QStringLiteral("\"Na Výsluní\" <!-- sklep"),
    QStringLiteral("<b>Tučný</b> <script>x</script>"),
};

// The samples carrying the hostile notes (and the top score), one in each of
// the first crates: all on table 1.
int hostileSample(int name) {
    return name * samplesPerCrate;
}

QString varietyCode(int variety) {
    return QStringLiteral("V%1").arg(variety, 2, 10, QLatin1Char('0'));
}

QString varietyName(int variety) {
    return variety < hostileNames.size() ? hostileNames.at(variety)
                                         : QStringLiteral("Odrůda %1").arg(variety, 2, 10, QLatin1Char('0'));
}

QString varietyLetter(int variety) {
    return QString(QChar(u'A' + variety % 20));
}

int crateOf(int sample) {
    return sample / samplesPerCrate + 1;
}

int tableOf(int sample) {
    const int crate = crateOf(sample);
    return crate <= cratesOfTableOne ? 1 : crate - cratesOfTableOne + 1;
}

int tableCount() {
    return tableOf(sampleCount - 1);
}

double pointsOf(int sample) {
    for (int name = 0; name < hostileNames.size(); ++name) {
        if (sample == hostileSample(name))
            return 20;
    }
    return 15 + (sample * 7 % 50) / 10.0;
}

// Occurrences of `key` as a whole: not inside a longer word or number.
int occurrences(const QString& text, const QString& key) {
    const QRegularExpression pattern(QStringLiteral("(?<![\\w])") + QRegularExpression::escape(key) +
                                         QStringLiteral("(?![\\w])"),
                                     QRegularExpression::UseUnicodePropertiesOption);
    int count = 0;
    for (auto it = pattern.globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}

QString lastLine(const QString& page) {
    const QStringList lines = page.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        if (!it->trimmed().isEmpty())
            return it->trimmed();
    }
    return {};
}

QString simplified(const QStringList& pages) {
    return pages.join(QLatin1Char(' ')).simplified();
}

// A text without its blanks: a long word breaks anywhere in a narrow column.
QString unbroken(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// Fine enough that the rasteriser's snapping of a line to whole dots changes
// its weight by a quarter at most.
constexpr int dotsPerInch = 300;

int dots(double millimetres) {
    return qRound(millimetres * dotsPerInch / 25.4);
}

// A line drawn down a page: its columns and its ink per dot of its length.
struct VerticalLine {
    int left;
    int right;
    double ink;
};

// The columns holding a dark stretch of at least `minimumRun` dots, joined
// where they touch. The ink counts the grey columns beside them too, where a
// line drawn between two columns of dots leaves part of its weight.
QList<VerticalLine> verticalLines(const QImage& image, int minimumRun) {
    QList<double> inkOfColumn(image.width() + 1, 0);
    QList<int> longestRun(image.width() + 1, 0);
    for (int x = 0; x < image.width(); ++x) {
        int run = 0;
        for (int y = 0; y < image.height(); ++y) {
            const int grey = qGray(image.pixel(x, y));
            inkOfColumn[x] += 255 - grey;
            run = grey < 200 ? run + 1 : 0;
            longestRun[x] = std::max(longestRun[x], run);
        }
    }
    QList<VerticalLine> lines;
    for (int x = 0; x < image.width(); ++x) {
        if (longestRun[x] < minimumRun)
            continue;
        if (!lines.isEmpty() && lines.last().right == x - 1)
            lines.last().right = x;
        else
            lines.append({x, x, 0});
    }
    for (VerticalLine& line : lines) {
        const int length = longestRun[line.left];
        for (int x = std::max(0, line.left - 1); x <= line.right + 1; ++x)
            line.ink += inkOfColumn[x] / length;
    }
    return lines;
}

} // namespace

class TestPrintedPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pagesReadLikeDocuments_data();
    void pagesReadLikeDocuments();
    void storedTextsPrintAsTyped_data();
    void storedTextsPrintAsTyped();
    void bothRenderingModesPrintAlike_data();
    void bothRenderingModesPrintAlike();
    void columnsKeepTheirAlignment();
    void marksStayOnOneLine();
    void bordersOfOneWeight_data();
    void bordersOfOneWeight();
    void tableWithoutBordersPrintsNone();

private:
    void buildExhibition(const QString& dir);
    void writeListovacPages();
    void writeStatovacPages();
    // The printed text of a page, by page name; printed once per run.
    QStringList printed(const QString& page);
    QList<browserprint::Word> words(const QString& page);
    QString pdfPath(const QString& page) const { return texts_ + page + QStringLiteral(".pdf"); }

    std::unique_ptr<TestInstallation> installation_;
    QString dir_;
    QString texts_;
    QStringList written_;
    QHash<QString, QStringList> printed_;
    QList<QString> sampleMarks_;
};

void TestPrintedPages::initTestCase() {
    installation_ = std::make_unique<TestInstallation>();
    QVERIFY(installation_->isValid());
    dir_ = installation_->createExhibition(wineYear + 1);
    texts_ = paths::textsDir(dir_);
    buildExhibition(dir_);
    viewer::setOpener([this](const QString& path) { written_.append(path); });
    writeListovacPages();
    writeStatovacPages();
    viewer::setOpener({});
}

void TestPrintedPages::cleanupTestCase() {
    installation_.reset();
}

// 600 samples of 100 suppliers and 60 varieties in crates of one variety:
// table 1 holds six crates, every other table one, so that the sheets of
// table 1 run over pages and the headings of the other listings alternate
// with single lines, where a page break after a heading is likely.
void TestPrintedPages::buildExhibition(const QString& dir) {
    ExhibitionBuilder builder(dir);
    QVERIFY(builder.clear(QStringLiteral("Vino.db")));
    for (int variety = 0; variety < varietyCount; ++variety) {
        QVERIFY(builder.variety(varietyCode(variety), varietyName(variety), varietyLetter(variety),
                                variety % 3 == 0 ? QStringLiteral("Č") : QStringLiteral("B"),
                                varietyCode(variety)));
    }
    QHash<int, QString> hostileSuppliers;
    for (int name = 0; name < hostileNames.size(); ++name)
        hostileSuppliers.insert(hostileSample(name) / 6, hostileNames.at(name));
    for (int supplier = 0; supplier < supplierCount; ++supplier) {
        QVERIFY(
            builder.supplier(supplier + 1,
                             hostileSuppliers.value(
                                 supplier, QStringLiteral("Vinař %1").arg(supplier, 3, 10, QLatin1Char('0'))),
                             QStringLiteral("Jan"), QStringLiteral("Sklepní"), QStringLiteral("Mikulov")));
    }
    QHash<QString, int> lastNumber;
    QHash<QString, int> lastSpecialNumber;
    for (int sample = 0; sample < sampleCount; ++sample) {
        const int variety = sample / samplesPerCrate;
        const QString letter = varietyLetter(variety);
        // The last variety's samples are special, numbered from 1001.
        const bool special = variety == varietyCount - 1;
        const int number = special ? 1000 + ++lastSpecialNumber[letter] : ++lastNumber[letter];
        const int name = hostileNames.indexOf(varietyName(variety));
        QString note = sample % 7 == 0 ? QStringLiteral("suché") : QString();
        if (name >= 0 && sample == hostileSample(name))
            note = hostileNames.at(name);
        QVERIFY(builder.sample({sample + 1, sample / 6 + 1, varietyCode(variety), wineYear - sample % 4,
                                letter, number, crateOf(sample), tableOf(sample), pointsOf(sample), special,
                                note, variety % 3 == 0 ? QStringLiteral("Č") : QStringLiteral("B")}));
        sampleMarks_.append(letter + QLatin1Char(' ') + QString::number(number));
    }
}

void TestPrintedPages::writeListovacPages() {
    MessageRecorder recorder;
    TFListovac window(nullptr,
                      {QStringLiteral("Kvasník™ v3"), QStringLiteral("Kordamex®"), dir_, texts_, wineYear});
    window.show();
    for (const char* button :
         {"BStoly", "BNalevaci", "BBodovaci", "BPrepravky", "BBedny", "BPrideleni", "BListiny", "BOdrudy"})
        QTest::mouseClick(window.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    QCOMPARE(recorder.texts(), QStringList());
}

void TestPrintedPages::writeStatovacPages() {
    MessageRecorder recorder;
    TFStatVseob window(nullptr, {QStringLiteral("Kvasník™ v3"), QStringLiteral("Kordamex®"), dir_, texts_,
                                 QStringLiteral("BČSŠ"), wineYear, 20});
    QVERIFY(window.start());
    window.show();
    recorder.clear();
    // Every supplier with five samples, none with three (the same lines again).
    recorder.answer(Answer::Yes);
    recorder.answer(Answer::No);
    for (const char* button : {"BObecne", "BNad19", "BNejVina"})
        window.findChild<QPushButton*>(QLatin1String(button))->click();
    QCOMPARE(recorder.shown().size(), 2);
}

QStringList TestPrintedPages::printed(const QString& page) {
    if (!printed_.contains(page)) {
        const QString path = texts_ + page;
        if (!written_.contains(path))
            return {};
        const QString error = browserprint::printToPdf(path, pdfPath(page));
        if (!error.isEmpty()) {
            qWarning("%s", qPrintable(error));
            return {};
        }
        QString readError;
        printed_.insert(page, browserprint::pageTexts(pdfPath(page), &readError));
        if (!readError.isEmpty())
            qWarning("%s", qPrintable(readError));
    }
    return printed_.value(page);
}

QList<browserprint::Word> TestPrintedPages::words(const QString& page) {
    if (printed(page).isEmpty())
        return {};
    QString error;
    const QList<browserprint::Word> result = browserprint::words(pdfPath(page), &error);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return result;
}

void TestPrintedPages::pagesReadLikeDocuments_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("rows"); // each printed exactly once
    QTest::addColumn<QString>("heading");  // no page but the last ends with such a line
    QTest::addColumn<int>("minimumPages");

    QStringList tables, crates, crateContents, cratePlaces, tablesOfCrates, codes, varieties, tableOneMarks,
        topMarks;
    for (int table = 1; table <= tableCount(); ++table) {
        tables << QStringLiteral("Stůl číslo : %1").arg(table);
        tablesOfCrates << QStringLiteral("Stůl č.: %1").arg(table);
    }
    for (int crate = 1; crate <= crateOf(sampleCount - 1); ++crate) {
        crates << QStringLiteral("Přepravka: %1").arg(crate);
        crateContents << QStringLiteral("Přepravka č. : %1 (%2 vzorků)").arg(crate).arg(samplesPerCrate);
        cratePlaces << QStringLiteral("Přepravka číslo : %1").arg(crate);
    }
    for (int variety = 0; variety < varietyCount; ++variety) {
        codes << varietyCode(variety);
        if (variety >= hostileNames.size())
            varieties << varietyName(variety);
    }
    for (int sample = 0; sample < sampleCount; ++sample) {
        if (tableOf(sample) == 1)
            tableOneMarks << sampleMarks_.at(sample);
        if (pointsOf(sample) >= 19)
            topMarks << sampleMarks_.at(sample);
    }

    QTest::newRow("tables") << "Stoly-vys.htm" << tables + crates << "^Stůl číslo : \\d+$" << 2;
    QTest::newRow("pourers") << "Nal-1-vys.htm" << tableOneMarks << "^Body$" << 2;
    QTest::newRow("judges") << "Bod-1-vys.htm" << tableOneMarks << "^Body$" << 2;
    QTest::newRow("crate contents") << "Prepravky-vys.htm" << crateContents << "vzorků\\)$" << 2;
    QTest::newRow("crate places") << "PrepravkyKam-vys.htm" << cratePlaces << QString() << 1;
    QTest::newRow("crates of tables") << "PrepravkyStul-vys.htm" << tablesOfCrates << QString() << 1;
    QTest::newRow("varieties in crates") << "Odrudy-vys.htm" << codes << "vzorků$" << 2;
    QTest::newRow("variety legend") << "VinaVysvetl-vys.htm" << codes << "^Zkratka$" << 2;
    QTest::newRow("general information")
        << "Vse-Obecne.htm"
        << QStringList{"Počet vystavovatelů", "Počet Vín na vystavovatele", "Nejstarší vína :",
                       "Všichni dodavatelé s 5-ti vzorky :", "Dodavatel s nejvíce dodanými vzorky :"}
        << ":$" << 2;
    QTest::newRow("samples above the threshold") << "Vse-Od19.htm" << topMarks << "^Body$" << 2;
    // A variety's heading is any line that is not the end of a best wine.
    QTest::newRow("best wines") << "Vse-Odr.htm" << varieties << "^(?!.* - \\d+,\\d\\d$)" << 2;
}

void TestPrintedPages::pagesReadLikeDocuments() {
    QFETCH(QString, page);
    QFETCH(QStringList, rows);
    QFETCH(QString, heading);
    QFETCH(int, minimumPages);
    const QStringList pages = printed(page);
    QVERIFY2(pages.size() >= minimumPages, qPrintable(QString::number(pages.size())));

    const QString text = simplified(pages);
    for (const QString& row : rows)
        QVERIFY2(occurrences(text, row) == 1,
                 qPrintable(row + QStringLiteral(": %1×").arg(occurrences(text, row))));

    if (!heading.isEmpty()) {
        const QRegularExpression pattern(heading);
        for (int number = 0; number + 1 < pages.size(); ++number) {
            const QString last = lastLine(pages.at(number));
            QVERIFY2(!pattern.match(last).hasMatch(),
                     qPrintable(QStringLiteral("page %1 ends with \"%2\"").arg(number + 1).arg(last)));
        }
    }

    // The browser's own header and footer: date, title, file address, "1/3".
    for (const QString& pageText : pages) {
        QVERIFY2(!pageText.contains(QStringLiteral("file:")), qPrintable(pageText.left(200)));
        QVERIFY(!pageText.contains(QStringLiteral("Tiskovy vystup")));
        QVERIFY2(!pageText.contains(QRegularExpression(QStringLiteral("\\d+/\\d+"))),
                 qPrintable(pageText.left(200)));
    }
}

void TestPrintedPages::storedTextsPrintAsTyped_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : hostileNames)
        QTest::newRow(qPrintable(name)) << name;
}

// Each hostile text reaches these pages as a variety, and those of Statovac
// and the sheets also as a note and a supplier.
void TestPrintedPages::storedTextsPrintAsTyped() {
    QFETCH(QString, name);
    for (const char* page :
         {"Stoly-vys.htm", "Nal-1-vys.htm", "Bod-1-vys.htm", "Prepravky-vys.htm", "Odrudy-vys.htm",
          "VinaVysvetl-vys.htm", "Vse-Obecne.htm", "Vse-Od19.htm", "Vse-Odr.htm"}) {
        const QString text = unbroken(printed(QLatin1String(page)).join(QString()));
        QVERIFY2(text.contains(unbroken(name)), page);
    }
    // As a variety, a supplier and a note of the same sample.
    const QString threshold = unbroken(printed(QStringLiteral("Vse-Od19.htm")).join(QString()));
    QVERIFY(threshold.count(unbroken(name)) >= 3);
}

void TestPrintedPages::bothRenderingModesPrintAlike_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("table listing") << "Stoly-vys.htm";
    QTest::newRow("sheet") << "Nal-1-vys.htm";
    QTest::newRow("general information") << "Vse-Obecne.htm";
}

// The pages have no document type, so a browser renders them in quirks mode;
// the same page with one prints word for word in the same places. The
// report's title is larger than the program line above it.
void TestPrintedPages::bothRenderingModesPrintAlike() {
    QFETCH(QString, page);
    QFile quirks(texts_ + page);
    QVERIFY(quirks.open(QIODevice::ReadOnly));
    const QString standardPage = QStringLiteral("Standard-") + page;
    QFile standard(texts_ + standardPage);
    QVERIFY(standard.open(QIODevice::WriteOnly));
    standard.write("<!DOCTYPE html>\r\n" + quirks.readAll());
    standard.close();

    QCOMPARE(browserprint::printToPdf(texts_ + standardPage, pdfPath(standardPage)), QString());
    const QList<browserprint::Word> quirksWords = words(page);
    QVERIFY(quirksWords.size() > 20);
    QString error;
    QCOMPARE(browserprint::words(pdfPath(standardPage), &error), quirksWords);
    QCOMPARE(error, QString());

    // The program line has seven words; the title's first word follows.
    QCOMPARE(quirksWords.first().text, QStringLiteral("Tisk"));
    QVERIFY(quirksWords.at(7).height() > quirksWords.first().height() * 1.2);
}

// The centred columns of a sheet: the vintages stand under the centre of
// their heading, and so do the marks of the samples.
void TestPrintedPages::columnsKeepTheirAlignment() {
    const QList<browserprint::Word> sheet = words(QStringLiteral("Nal-1-vys.htm"));
    const auto heading = [&sheet](const QString& text) {
        for (const browserprint::Word& word : sheet) {
            if (word.text == text)
                return word;
        }
        return browserprint::Word{};
    };
    const double vintageCentre = heading(QStringLiteral("Ročník")).centre();
    const double markCentre = heading(QStringLiteral("Vzorek")).centre();
    QVERIFY(vintageCentre > 0 && markCentre > 0);
    int vintages = 0;
    for (int i = 0; i + 1 < sheet.size(); ++i) {
        const browserprint::Word& word = sheet.at(i);
        if (QRegularExpression(QStringLiteral("^20\\d\\d$")).match(word.text).hasMatch()) {
            ++vintages;
            QVERIFY2(qAbs(word.centre() - vintageCentre) < 1.5, qPrintable(word.text));
        }
        // A mark is a letter and a number, centred together.
        if (word.text.size() == 1 && word.text.at(0).isUpper() && sheet.at(i + 1).text.toInt() > 0) {
            const double centre = (word.xMin + sheet.at(i + 1).xMax) / 2;
            QVERIFY2(qAbs(centre - markCentre) < 1.5, qPrintable(word.text + sheet.at(i + 1).text));
        }
    }
    QVERIFY(vintages > 10);
}

// A mark ("T 1002") of the samples above the threshold stands on one line
// in the narrow code column.
void TestPrintedPages::marksStayOnOneLine() {
    const QList<browserprint::Word> listing = words(QStringLiteral("Vse-Od19.htm"));
    QStringList specials;
    for (int i = 0; i + 1 < listing.size(); ++i) {
        const browserprint::Word& letter = listing.at(i);
        const browserprint::Word& number = listing.at(i + 1);
        if (letter.text.size() != 1 || !letter.text.at(0).isUpper() || number.text.toInt() == 0)
            continue;
        QVERIFY2(letter.page == number.page && qAbs(letter.yMin - number.yMin) < 1,
                 qPrintable(letter.text + QLatin1Char(' ') + number.text));
        if (number.text.toInt() > 1000)
            specials << letter.text + QLatin1Char(' ') + number.text;
    }
    QVERIFY2(specials.size() >= 2, qPrintable(specials.join(QStringLiteral(", "))));
}

void TestPrintedPages::bordersOfOneWeight_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("table listing") << "Stoly-vys.htm";
    QTest::newRow("samples above the threshold") << "Vse-Od19.htm";
}

// The outer lines of a bordered table lie at the margins (15 and 12 mm of
// an A4 page) and both print at full weight.
void TestPrintedPages::bordersOfOneWeight() {
    QFETCH(QString, page);
    QVERIFY(!printed(page).isEmpty());
    QString error;
    const QImage image = browserprint::firstPage(pdfPath(page), dotsPerInch, &error);
    QCOMPARE(error, QString());
    const QList<VerticalLine> lines = verticalLines(image, dots(30));
    QVERIFY(lines.size() >= 2);
    const VerticalLine& left = lines.first();
    const VerticalLine& right = lines.last();
    QVERIFY2(left.left >= dots(10) && left.right <= dots(14), qPrintable(QString::number(left.left)));
    QVERIFY2(right.left >= image.width() - dots(14) && right.right <= image.width() - dots(10),
             qPrintable(QString::number(right.right)));
    QVERIFY2(right.ink > left.ink * 0.6 && right.ink < left.ink / 0.6,
             qPrintable(QStringLiteral("left %1, right %2").arg(left.ink).arg(right.ink)));
}

// The figures of the general information stand in a table without borders.
void TestPrintedPages::tableWithoutBordersPrintsNone() {
    QVERIFY(!printed(QStringLiteral("Vse-Obecne.htm")).isEmpty());
    QString error;
    const QImage image =
        browserprint::firstPage(pdfPath(QStringLiteral("Vse-Obecne.htm")), dotsPerInch, &error);
    QCOMPARE(error, QString());
    QVERIFY(!image.isNull());
    QCOMPARE(verticalLines(image, dots(10)).size(), 0);
}

QTEST_MAIN(TestPrintedPages)
#include "tst_printedpages.moc"
