/*
 * Checks the scoring rules and the judge consistency figures without any window. Each *_data slot
 * fills a table of rows, and the slot of the same name fetches one row at a time, runs it through
 * a scoring function and compares the outcome. Results are compared as text from
 * scoring::formatPoints, which has two decimals and a decimal comma. An empty expected text stands
 * for no result at all, the empty std::optional. The rows cover the averaging kinds, the median
 * and outlier rules with the judges they leave out, cell input per scale, incomplete rows,
 * rounding and the per-judge figures.
 */
#include "judgeconsistency.h"
#include "scorerules.h"

#include <QTest>

using scoring::Kind;

class TestScoreRules : public QObject {
    Q_OBJECT
private slots:
    void result_data();
    void result();
    void combinationRules_data();
    void combinationRules();
    void cellOnScale_data();
    void cellOnScale();
    void incompleteRows();
    void formatting_data();
    void formatting();
    void consistencyFigures();
};

void TestScoreRules::result_data() {
    QTest::addColumn<QStringList>("cells");
    // The kind is stored as a plain int and cast to scoring::Kind in result(). In these rows 1
    // averages all cells, and 2 drops one lowest and one highest mark.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected"); // empty: nothing written

    QTest::newRow("three judges, whole average") << QStringList{"17", "18", "16"} << 1 << "17,00";
    // 17 + 18 + 18 = 53, and 53 / 3 = 17.666..., which rounds to 17,67.
    QTest::newRow("three judges, rounded up") << QStringList{"17", "18", "18"} << 1 << "17,67";
    // 15 and 20 go, leaving (18 + 18) / 2 = 18.
    QTest::newRow("four judges without extremes") << QStringList{"15", "18", "18", "20"} << 2 << "18,00";
    QTest::newRow("four judges, plain average") << QStringList{"15", "18", "18", "20"} << 1 << "17,75";
    // Of the two 15s and the two 20s, only one of each goes: (15 + 20) / 2 = 17.5.
    QTest::newRow("only one lowest and highest removed")
        << QStringList{"15", "15", "20", "20"} << 2 << "17,50";
    // Dropping 0 and 5 leaves 0 and 0, and a result of 0 is not written.
    QTest::newRow("without extremes gives 0") << QStringList{"0", "0", "0", "5"} << 2 << "";
    QTest::newRow("all judges gave 0") << QStringList{"0", "0", "0"} << 1 << "";
    // Empty cells give no result rather than 0.
    QTest::newRow("no points typed") << QStringList{"", "", ""} << 1 << "";
    // (17.5 + 18.25) / 2 = 17.875, written as 17,88.
    QTest::newRow("decimal comma") << QStringList{"17,5", "18,25"} << 1 << "17,88";
    // (17.33 + 17.34) / 2 = 17.335 must round up to 17,34.
    QTest::newRow("half away from zero") << QStringList{"17,33", "17,34"} << 1 << "17,34";
    QTest::newRow("hundred scale") << QStringList{"100", "100", "100"} << 1 << "100,00";
}

void TestScoreRules::result() {
    QFETCH(QStringList, cells);
    QFETCH(int, kind);
    QFETCH(QString, expected);
    const std::optional<double> value = scoring::result(cells, static_cast<Kind>(kind));
    // A missing result maps to an empty string, so it matches the empty expected text.
    QCOMPARE(value ? scoring::formatPoints(*value) : QString(), expected);
}

// Each rule on the scales 5, 20 and 100; `leftOut` marks the judges left out
// with "x", the others with ".".
void TestScoreRules::combinationRules_data() {
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("distance");
    QTest::addColumn<QString>("expected"); // empty: nothing written
    QTest::addColumn<QString>("leftOut");

    // Kinds go into an int column, so they are cast here and cast back in combinationRules().
    const int median = static_cast<int>(Kind::Median);
    const int outliers = static_cast<int>(Kind::WithoutOutliers);
    QTest::newRow("median, odd") << QStringList{"17", "18", "16"} << median << 0.0 << "17,00"
                                 << "...";
    // With an even count the two middle marks are averaged. For 70, 84, 85, 86 on the 100 scale
    // that gives (84 + 85) / 2 = 84.5, and 16 and 17 give 16.5.
    QTest::newRow("median, even") << QStringList{"15", "18", "18", "20"} << median << 0.0 << "18,00"
                                  << "....";
    QTest::newRow("median, two judges") << QStringList{"16", "17"} << median << 0.0 << "16,50"
                                        << "..";
    QTest::newRow("median, all zero") << QStringList{"0", "0", "0"} << median << 0.0 << ""
                                      << "";
    // Sorted, 0, 0, 5 has the median 0, so nothing is written and the marks compare as empty.
    QTest::newRow("median, zero in the middle") << QStringList{"0", "0", "5"} << median << 0.0 << ""
                                                << "";
    QTest::newRow("median, 100") << QStringList{"85", "70", "86", "84"} << median << 0.0 << "84,50"
                                 << "....";
    // 12 is left out, giving (17 + 17 + 18) / 3 = 17.33. The distance grows with the scale: 0.35
    // on 5, 1.4 on 20 and 7.0 on 100.
    QTest::newRow("outlier on 20") << QStringList{"17", "17", "18", "12"} << outliers << 1.4 << "17,33"
                                   << "...x";
    QTest::newRow("outlier on 100") << QStringList{"85", "86", "70", "84"} << outliers << 7.0 << "85,00"
                                    << "..x.";
    QTest::newRow("outlier on 5") << QStringList{"4", "4", "4", "2"} << outliers << 0.35 << "4,00"
                                  << "...x";
    // 11 and 20 both go, each in its own round, leaving three 17s.
    QTest::newRow("two outliers, one round each")
        << QStringList{"17", "11", "17", "17", "20"} << outliers << 1.4 << "17,00"
        << ".x..x";
    // 15,6 lies exactly 1.4 below the other two marks and stays: 49.6 / 3 = 16.53.
    QTest::newRow("exactly the distance stays")
        << QStringList{"17", "17", "15,6"} << outliers << 1.4 << "16,53"
        << "...";
    QTest::newRow("two judges, nothing left out") << QStringList{"10", "20"} << outliers << 1.4 << "15,00"
                                                  << "..";
    // Leaving a mark out here would leave one judge, so all three stay and average 15.
    QTest::newRow("tie that would leave one, nothing left out")
        << QStringList{"10", "20", "15"} << outliers << 1.4 << "15,00"
        << "...";
    QTest::newRow("all equal") << QStringList{"16", "16", "16", "16"} << outliers << 1.4 << "16,00"
                               << "....";
    // The first 15 and the 20 go: (18 + 15) / 2 = 16.5.
    QTest::newRow("without extremes names the two left out")
        << QStringList{"15", "18", "15", "20"} << static_cast<int>(Kind::AverageWithoutExtremes) << 0.0
        << "16,50"
        << "x..x";
    // With all marks equal, the first two judges are the ones marked as lowest and highest.
    QTest::newRow("without extremes, all equal")
        << QStringList{"16", "16", "16", "16"} << static_cast<int>(Kind::AverageWithoutExtremes) << 0.0
        << "16,00"
        << "xx..";
    QTest::newRow("plain average leaves out none")
        << QStringList{"17", "18", "16"} << static_cast<int>(Kind::Average) << 0.0 << "17,00"
        << "...";
}

void TestScoreRules::combinationRules() {
    QFETCH(QStringList, cells);
    QFETCH(int, kind);
    QFETCH(double, distance);
    QFETCH(QString, expected);
    QFETCH(QString, leftOut);
    const std::optional<scoring::Combined> combined =
        scoring::combine(cells, static_cast<Kind>(kind), distance);
    QCOMPARE(combined ? scoring::formatPoints(combined->value) : QString(), expected);
    QString marks;
    // Marks are built only when there is a result, so a missing result compares as an empty
    // string.
    if (combined) {
        for (bool out : combined->leftOut)
            marks.append(out ? QLatin1Char('x') : QLatin1Char('.'));
    }
    QCOMPARE(marks, leftOut);
}

void TestScoreRules::cellOnScale_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("top of 20") << "20" << 20 << true;
    QTest::newRow("above 20") << "21" << 20 << false;
    QTest::newRow("fraction above 20") << "20,5" << 20 << false;
    // A trailing comma keeps the value at 20, so it passes, unlike 20,5.
    QTest::newRow("comma after the top") << "20," << 20 << true;
    QTest::newRow("fraction") << "17,5" << 20 << true;
    QTest::newRow("leading comma") << ",5" << 20 << true;
    // A comma needs a digit on at least one side, and a second comma is refused.
    QTest::newRow("lone comma") << "," << 20 << false;
    QTest::newRow("two commas") << "1,5," << 20 << false;
    // Only the decimal comma is accepted, not a point.
    QTest::newRow("decimal point") << "17.5" << 20 << false;
    QTest::newRow("top of 5") << "5" << 5 << true;
    QTest::newRow("above 5") << "5,5" << 5 << false;
    QTest::newRow("top of 100") << "100" << 100 << true;
    QTest::newRow("above 100") << "101" << 100 << false;
}

void TestScoreRules::cellOnScale() {
    QFETCH(QString, text);
    QFETCH(int, scale);
    QFETCH(bool, accepted);
    QCOMPARE(scoring::acceptableCell(text, scale), accepted);
}

void TestScoreRules::incompleteRows() {
    const QList<QStringList> rows{
        {"17", "18", "16"}, // complete
        {"", "", ""},       // not scored
        {"", "18", ""},     // one of three
        {"17", "18", ""},   // two of three
        {"17", "100", "16"} // off the scale (cannot be typed, but is caught)
    };
    // Indexes are zero-based. The fully empty row 1 does not count as incomplete, while the rows
    // with some cells empty and the row with 100 on the 20 scale do.
    QCOMPARE(scoring::incompleteRows(rows, 20), (QList<int>{2, 3, 4}));
}

void TestScoreRules::formatting_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0,00";
    // 17.665 rounds to 17,67, while 17.664999 rounds to 17,66.
    QTest::newRow("half up") << 17.665 << "17,67";
    QTest::newRow("below half") << 17.664999 << "17,66";
    // The value is first rounded to five significant digits, 1234.6, then printed with two
    // decimals. The expected text comes from the Czech locale, so its group separator matches.
    QTest::newRow("five significant digits") << 1234.567 << QLocale(QLocale::Czech).toString(1234.6, 'f', 2);
}

void TestScoreRules::formatting() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(scoring::formatPoints(value), text);
}

// Judge 1 ranks three samples against the table; judge 2 scored two, one of
// them left out.
void TestScoreRules::consistencyFigures() {
    const QList<consistency::Score> scores{
        {2, 1, 1, 15, 17, false}, {2, 1, 2, 16, 16, false}, {2, 1, 3, 17, 15, false},
        {2, 2, 1, 16, 16, false}, {2, 2, 2, 16, 15, true},
    };
    const QList<consistency::JudgeFigures> judges = consistency::figures(scores, 1.0);
    QCOMPARE(judges.size(), 2);
    const consistency::JudgeFigures& first = judges.at(0);
    // Judge 1's three pairs differ by 2, 0 and 2 in opposite directions, so the mean deviation is
    // 0.
    QCOMPARE(first.count, 3);
    QCOMPARE(first.meanDeviation, 0.0);
    QCOMPARE(qRound(first.spread * 1000), 1633); // sqrt((4 + 0 + 4) / 3)
    // Judge 1's points rise where the table's fall, which is a rank agreement of -1.
    QCOMPARE(first.rankAgreement.value_or(0), -1.0);
    QVERIFY(first.standsOut); // agrees with the table's order less than one half
    const consistency::JudgeFigures& second = judges.at(1);
    QCOMPARE(second.judge, 2);
    // Judge 2's pairs differ by 0 and 1, and the left-out score still counts: the mean is 0.5 and
    // the spread is 0.5.
    QCOMPARE(second.meanDeviation, 0.5);
    QCOMPARE(second.spread, 0.5);
    QCOMPARE(second.leftOut, 1);
    QVERIFY(!second.rankAgreement); // two samples rank nothing
    QVERIFY(!second.standsOut);
}

// The scoring functions need no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestScoreRules)
#include "tst_scorerules.moc"
