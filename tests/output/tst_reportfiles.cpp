/*
 * Tests ReportFile and ReportPage. ReportFile writes a cp1250 listing that starts with the program
 * line and an empty line. ReportPage builds an HTML page with a fixed head, wraps the body in an
 * optional container, saves it in cp1250 and passes it to the viewer opener. init gives each test
 * its own directory and an opener that records paths. The tests also cover files that differ only
 * in letter case, unwritable directories and a full device, where failures must produce one error
 * message each and open nothing.
 */
#include "messagerecorder.h"
#include "reportfile.h"
#include "reportlines.h"
#include "reportpage.h"
#include "testinstallation.h"
#include "unwritabledir.h"
#include "viewer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The same string is passed to the classes under test and expected back in their output, so any
// change of encoding or escaping would show.
const QString programLine = QStringLiteral("Tisk z programu Kvasník™ v3 <> Kordamex®");

// The head declares windows-1250, links the stylesheet, and puts the program line in h3 and the
// title in h4. The program line goes in without escaping its angle brackets, so the page must hold
// it unchanged.
QStringList pageHead(const QString& title) {
    return {
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"),
        QStringLiteral("<title>Tiskovy vystup</title>"),
        QStringLiteral("<link rel=\"stylesheet\" href=\"Print.css\" type=\"text/css\">"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<h3>Tisk z programu Kvasník™ v3 <> Kordamex®</h3>"),
        QStringLiteral("<h4>") + title + QStringLiteral("</h4>"),
    };
}
} // namespace

class TestReportFiles : public QObject {
    Q_OBJECT

private slots:
    // Every test starts with an empty directory of its own, and the opener only records paths
    // instead of starting a viewer.
    void init() {
        texts_ = std::make_unique<QTemporaryDir>();
        textsDir_ = texts_->path() + QLatin1Char('/');
        opened_.clear();
        viewer::setOpener([this](const QString& path) { opened_ << path; });
    }
    void cleanup() { viewer::setOpener({}); }

    // programLine joins its two parts. shellProgramLine is the same text after a TAB, and ruleLine
    // is a TAB followed by 128 dashes.
    void fixedLines() {
        QCOMPARE(report::programLine(QStringLiteral("Kvasník™ v3"), QStringLiteral("Kordamex®")),
                 programLine);
        QCOMPARE(report::shellProgramLine(), QLatin1Char('\t') + programLine);
        QCOMPARE(report::ruleLine(), QLatin1Char('\t') + QString(128, QLatin1Char('-')));
    }

    // A Tabbed head puts a TAB before the program line and a Plain head does not. With no shown
    // name, the message names the file as written. A shown name replaces the name only in the
    // message; the file on disk is still Stoly.vys. The last row writes 4000 lines, all of which
    // must come back in order.
    void textFile_data() {
        QTest::addColumn<ReportFile::Head>("head");
        QTest::addColumn<QStringList>("body");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("message");

        QTest::newRow("empty report")
            << ReportFile::Head::Tabbed << QStringList() << QString()
            << QStringList{QLatin1Char('\t') + programLine, QString()} << "Stoly.vys";
        const QStringList body{QStringLiteral("\tSestavy ke stolům :"), QString(),
                               QStringLiteral("\tA 1\tRyzlink vlašský\tpozdní sběr\t'23\tŽluťoučký kůň")};
        QTest::newRow("small report, name in capitals")
            << ReportFile::Head::Tabbed << body << QStringLiteral("STOLY.VYS")
            << (QStringList{QLatin1Char('\t') + programLine, QString()} + body) << "STOLY.VYS";
        QTest::newRow("program line without a TAB")
            << ReportFile::Head::Plain << body << QString() << (QStringList{programLine, QString()} + body)
            << "Stoly.vys";
        QStringList longBody;
        for (int sample = 1; sample <= 4000; ++sample)
            longBody
                << QStringLiteral("\tA %1\tRyzlink vlašský\tpozdní sběr\t'23\tŽluťoučký kůň").arg(sample);
        QTest::newRow("report of several blocks")
            << ReportFile::Head::Tabbed << longBody << QString()
            << (QStringList{QLatin1Char('\t') + programLine, QString()} + longBody) << "Stoly.vys";
    }
    // Every line() must succeed, and the file must hold exactly the program line, an empty line
    // and then the body.
    void textFile() {
        QFETCH(ReportFile::Head, head);
        QFETCH(QStringList, body);
        QFETCH(QString, shownName);
        QFETCH(QStringList, expected);
        QFETCH(QString, message);
        MessageRecorder recorder;

        ReportFile file(textsDir_, QStringLiteral("Stoly.vys"), programLine, head);
        QVERIFY(file.open());
        for (const QString& line : body)
            QVERIFY(file.line(line));
        QVERIFY(file.close(shownName));

        QCOMPARE(testfiles::read(textsDir_ + "Stoly.vys"), testfiles::cp1250Lines(expected));
        QCOMPARE(recorder.texts(), QStringList{"Informace|Uloženo v souboru " + textsDir_ + message});
    }

    // A 5000-byte STOLY.VYS already exists. Writing Stoly.vys must leave one file, still named
    // STOLY.VYS, holding only the new header. Any leftover of the older contents would make the
    // comparison fail.
    void textFileReplacesOlderOneOfAnyCase() {
        MessageRecorder recorder;
        QFile older(textsDir_ + "STOLY.VYS");
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write(QByteArray(5000, 'x'));
        older.close();

        ReportFile file(textsDir_, QStringLiteral("Stoly.vys"), programLine);
        QVERIFY(file.open());
        QVERIFY(file.close());

        QCOMPARE(QDir(textsDir_).entryList(QDir::Files), QStringList{"STOLY.VYS"});
        QCOMPARE(testfiles::read(textsDir_ + "STOLY.VYS"),
                 testfiles::cp1250Lines({QLatin1Char('\t') + programLine, QString()}));
    }

    // A listing given up without close() leaves every line it wrote, as the
    // file written line by line did.
    void textFileNotClosedKeepsItsLines() {
        // The file leaves this scope without close(), yet the lines it wrote must remain and no
        // message may appear.
        MessageRecorder recorder;
        {
            ReportFile file(textsDir_, QStringLiteral("Stoly.vys"), programLine);
            QVERIFY(file.open());
            QVERIFY(file.line(QStringLiteral("\tA 1")));
        }
        QCOMPARE(
            testfiles::read(textsDir_ + "Stoly.vys"),
            testfiles::cp1250Lines({QLatin1Char('\t') + programLine, QString(), QStringLiteral("\tA 1")}));
        QVERIFY(recorder.shown().isEmpty());
    }

    // closeQuietly ends each file in the series without a message, and every file is still
    // written.
    void textFileSeriesEndsQuietly() {
        MessageRecorder recorder;
        for (int table = 1; table <= 2; ++table) {
            ReportFile file(textsDir_, QStringLiteral("Bod-%1.vys").arg(table), programLine);
            QVERIFY(file.open());
            QVERIFY(file.closeQuietly());
        }
        QVERIFY(recorder.shown().isEmpty());
        QVERIFY(QFile::exists(textsDir_ + "Bod-2.vys"));
    }

    void unwritable_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("read-only directory") << true;
        QTest::newRow("directory that is a file") << false;
    }
    // readOnlyDir returns an empty path when this process can write there anyway, as with root, so
    // the test is skipped. A ReportFile and a ReportPage each fail once under the same directory.
    // The ReportFile's message comes first and the page's second, each naming its full path, and
    // nothing is opened.
    void unwritable() {
        QFETCH(bool, readOnly);
        const QString dir = readOnly ? unwritable::readOnlyDir(*texts_) : unwritable::fileAsDir(*texts_);
        if (dir.isEmpty())
            QSKIP("this process may write into read-only directories");
        MessageRecorder recorder;

        ReportFile file(dir, QStringLiteral("Stoly.vys"), programLine);
        QVERIFY(!file.open());
        // After a failed open, line and close also return false, but they add no second message.
        QVERIFY(!file.line(QStringLiteral("\tdalší")));
        QVERIFY(!file.close());
        ReportPage page(programLine, QStringLiteral("Sestavy ke stolům :"));
        QVERIFY(!page.save(dir, QStringLiteral("Stoly-vys.htm")));

        QCOMPARE(recorder.shown().size(), 2);
        for (const messages::Message& message : recorder.shown()) {
            QCOMPARE(message.kind, messages::Kind::Error);
            QCOMPARE(message.caption, QStringLiteral("Chyba"));
        }
        QVERIFY(recorder.shown()[0].text.startsWith("Soubor " + dir + "Stoly.vys nelze vytvořit : "));
        QVERIFY(
            recorder.shown()[1].text.startsWith("Do souboru " + dir + "Stoly-vys.htm nelze zapisovat : "));
        QVERIFY(opened_.isEmpty());
    }

    // A full device: the failure shows at the first line written, once, and
    // nothing after it claims success.
    void writeFailureEndsListing() {
        // Writes to /dev/full always fail, but the device does not exist on every system.
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        MessageRecorder recorder;
        ReportFile file(QStringLiteral("/dev/"), QStringLiteral("full"), programLine);
        // open() already returns false on the full device, so the message appears at that point.
        QVERIFY(!file.open());
        QVERIFY(!file.line(QStringLiteral("\tA 1")));
        QVERIFY(!file.close());
        QCOMPARE(recorder.shown().size(), 1);
        QVERIFY(recorder.shown()[0].text.startsWith("Do souboru /dev/full nelze zapisovat : "));
    }

    // A Table page puts an hr before the table tag and closes it after the body. A DefinitionList
    // page does the same with dl. A page with no container writes the body lines directly after
    // the head, with no hr. The body lines are always copied unchanged.
    void page_data() {
        QTest::addColumn<ReportPage::Container>("container");
        QTest::addColumn<QStringList>("body");
        QTest::addColumn<QStringList>("expected");

        const QString table = QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\">");
        QTest::newRow("empty table") << ReportPage::Container::Table << QStringList()
                                     << (pageHead("Sestavy ke stolům :") +
                                         QStringList{"<hr>", table, "</table>", "</body>", "</html>"});
        const QStringList dl{"<dt>Přepravka 1</dt>", "<dd>A 1 Ryzlink vlašský (Žluťoučký kůň)</dd>"};
        QTest::newRow("small definition list")
            << ReportPage::Container::DefinitionList << dl
            << (pageHead("Sestavy ke stolům :") + QStringList{"<hr>", "<dl>"} + dl +
                QStringList{"</dl>", "</body>", "</html>"});
        QTest::newRow("lines of its own")
            << ReportPage::Container::None << QStringList{"<br>", "<hr>", "<br>"}
            << (pageHead("Sestavy ke stolům :") + QStringList{"<br>", "<hr>", "<br>", "</body>", "</html>"});
    }
    // save writes the page, passes its path to the opener and shows no message when it succeeds.
    void page() {
        QFETCH(ReportPage::Container, container);
        QFETCH(QStringList, body);
        QFETCH(QStringList, expected);
        MessageRecorder recorder;

        ReportPage page(programLine, QStringLiteral("Sestavy ke stolům :"), container);
        for (const QString& line : body)
            page.line(line);
        QVERIFY(page.save(textsDir_, QStringLiteral("Stoly-vys.htm")));

        QCOMPARE(testfiles::read(textsDir_ + "Stoly-vys.htm"), testfiles::cp1250Lines(expected));
        QCOMPARE(opened_, QStringList{textsDir_ + "Stoly-vys.htm"});
        QVERIFY(recorder.shown().isEmpty());
    }

    // The second save uses the same name in capitals. The file must keep the name it was first
    // saved under, and its contents must equal the second page. The 50 rows of the first page
    // would show if any of its tail remained. Each save opens the page, so the opener is called
    // twice.
    void secondPageReplacesFirst() {
        MessageRecorder recorder;
        ReportPage first(programLine, QStringLiteral("První"), ReportPage::Container::Table);
        for (int i = 0; i < 50; ++i)
            first.line(QStringLiteral("<tr><td>%1</td></tr>").arg(i));
        QVERIFY(first.save(textsDir_, QStringLiteral("Stoly-vys.htm")));
        ReportPage second(programLine, QStringLiteral("Druhá"), ReportPage::Container::Table);
        QVERIFY(second.save(textsDir_, QStringLiteral("STOLY-VYS.HTM")));

        QCOMPARE(QDir(textsDir_).entryList(QDir::Files), QStringList{"Stoly-vys.htm"});
        QCOMPARE(testfiles::read(textsDir_ + "Stoly-vys.htm"),
                 testfiles::cp1250Lines(second.finishedLines()));
        QCOMPARE(opened_.size(), 2);
    }

private:
    // The directory is held by pointer so init can replace it for each test.
    std::unique_ptr<QTemporaryDir> texts_;
    QString textsDir_;
    // opened_ holds the paths the viewer opener received during the current test.
    QStringList opened_;
};

QTEST_MAIN(TestReportFiles)
#include "tst_reportfiles.moc"
