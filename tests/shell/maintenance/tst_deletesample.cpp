/*
 * Qt Test cases for the TFMazVzorek window, which deletes the last registered sample. Each case
 * builds a fresh ShellFixture, seeds Vzorek rows through its builder, opens the window, and drives
 * it by clicking BSmaz or typing into ECislo. Message boxes go to the fixture's recorder, which
 * logs their texts and gives answers queued with answer() to the boxes in order. The checks then
 * read the recorded messages, the Kod column of Vzorek.db and appState().lastSampleCode.
 */
#include "../shellfixture.h"
#include "maintenance/tfmazvzorek.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

class TestDeleteSample : public QObject {
    Q_OBJECT

    static void addSamples(ShellFixture& f, int count, double lastPoints = 0) {
        for (int kod = 1; kod <= count; ++kod) {
            ExhibitionBuilder::Sample s;
            s.kod = kod;
            s.supplier = 1;
            s.variety = QStringLiteral("MT");
            s.vintage = 2008;
            s.letter = QStringLiteral("A");
            s.number = kod;
            // Codes 1 and 2 get 17.5 points, the last code gets lastPoints and the others 0. For
            // example, count 4 with 18.25 gives 17.5, 17.5, 0, 18.25, and count 1 gives its only
            // sample lastPoints.
            s.points = kod == count ? lastPoints : (kod <= 2 ? 17.5 : 0);
            QVERIFY(f.builder.sample(s));
        }
    }
    // Reads the codes straight from Vzorek.db in ascending order, so last() is the highest code
    // still stored.
    static QList<int> codes(const ShellFixture& f) {
        TableFile samples(f.exhibitionDir, QStringLiteral("Vzorek.db"));
        QSqlQuery query = samples.prepare(QStringLiteral("SELECT Kod FROM Vzorek ORDER BY Kod"));
        query.exec();
        QList<int> result;
        while (query.next())
            result.append(query.value(0).toInt());
        return result;
    }
    static void clickDelete(TFMazVzorek& window) {
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("BSmaz")), Qt::LeftButton);
    }

private slots:
    void anEmptyTableDoesNothing() {
        ShellFixture f;
        TFMazVzorek window(nullptr);
        clickDelete(window);
        // With no samples, the delete button shows no message at all.
        QVERIFY(f.recorder.shown().isEmpty());
    }

    void theLastSamplesGoOneByOne() {
        ShellFixture f;
        addSamples(f, 12);
        TFMazVzorek window(nullptr);
        // On opening, the window takes the highest code, 12, as the last sample.
        QCOMPARE(appState().lastSampleCode, 12);
        clickDelete(window);
        QCOMPARE(f.recorder.texts(), (QStringList{"Upozornění|Vzorek nebude možno obnovit !",
                                                  "Ověření|Chcete opravdu smazat poslední vzorek ?"}));
        // The first of the two recorded messages is shown with the error kind.
        QCOMPARE(f.recorder.shown().first().kind, messages::Kind::Error);
        clickDelete(window);
        // After the second click the highest remaining code is 10, so the two clicks removed 12
        // and 11 from the top, one per click.
        QCOMPARE(codes(f).last(), 10);
        // Registration numbers the next sample from here: 11 again.
        QCOMPARE(appState().lastSampleCode, 10);
    }

    void noKeepsTheSample() {
        ShellFixture f;
        addSamples(f, 3);
        TFMazVzorek window(nullptr);
        // The notice is acknowledged and the question is declined, in the order the boxes appear.
        f.recorder.answer(messages::Answer::Ok);
        f.recorder.answer(messages::Answer::No);
        clickDelete(window);
        QCOMPARE(codes(f), (QList<int>{1, 2, 3}));
        QCOMPARE(appState().lastSampleCode, 3);
    }

    void aScoredLastSampleStays() {
        ShellFixture f;
        // The points 18.25 land on code 4, the last sample, which makes the window refuse to
        // delete it.
        addSamples(f, 4, 18.25);
        TFMazVzorek window(nullptr);
        clickDelete(window);
        QCOMPARE(f.recorder.texts().last(),
                 QStringLiteral("Upozornění|Vzorek je již obodován. Nelze jej smazat!"));
        QCOMPARE(codes(f), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(appState().lastSampleCode, 4);
    }

    void searchTakesTheLeadingNumber() {
        ShellFixture f;
        addSamples(f, 9);
        TFMazVzorek window(nullptr);
        auto* number = window.findChild<QLineEdit*>(QStringLiteral("ECislo"));
        // Typing 7a and Return keeps only the leading digits, 7, and moves the grid's current row
        // to code 7.
        QTest::keyClicks(number, QStringLiteral("7a"));
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(number->text(), QStringLiteral("7"));
        auto* grid = window.findChild<QTableView*>(QStringLiteral("DBGVzorek"));
        QCOMPARE(grid->model()->index(grid->currentIndex().row(), 0).data().toInt(), 7);
        // A code that does not exist leaves the current row.
        number->clear();
        QTest::keyClicks(number, QStringLiteral("x"));
        QTest::keyClick(number, Qt::Key_Return);
        // "x" has no leading digits, so the field shows 0, which matches no code and leaves row 7
        // current.
        QCOMPARE(number->text(), QStringLiteral("0"));
        QCOMPARE(grid->model()->index(grid->currentIndex().row(), 0).data().toInt(), 7);
    }
};

QTEST_MAIN(TestDeleteSample)
#include "tst_deletesample.moc"
