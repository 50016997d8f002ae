#include "scorerules.h"

#include <QTest>

using scoring::Kind;

class TestScoreRules : public QObject {
    Q_OBJECT
private slots:
    void result_data();
    void result();
    void cellOnScale_data();
    void cellOnScale();
    void incompleteRows();
    void formatting_data();
    void formatting();
};

void TestScoreRules::result_data() {
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected"); // empty: nothing written

    QTest::newRow("three judges, whole average") << QStringList{"17", "18", "16"} << 1 << "17,00";
    QTest::newRow("three judges, rounded up") << QStringList{"17", "18", "18"} << 1 << "17,67";
    QTest::newRow("four judges without extremes") << QStringList{"15", "18", "18", "20"} << 2 << "18,00";
    QTest::newRow("four judges, plain average") << QStringList{"15", "18", "18", "20"} << 1 << "17,75";
    QTest::newRow("only one lowest and highest removed")
        << QStringList{"15", "15", "20", "20"} << 2 << "17,50";
    QTest::newRow("without extremes gives 0") << QStringList{"0", "0", "0", "5"} << 2 << "";
    QTest::newRow("all judges gave 0") << QStringList{"0", "0", "0"} << 1 << "";
    QTest::newRow("no points typed") << QStringList{"", "", ""} << 1 << "";
    QTest::newRow("decimal comma") << QStringList{"17,5", "18,25"} << 1 << "17,88";
    QTest::newRow("half away from zero") << QStringList{"17,33", "17,34"} << 1 << "17,34";
    QTest::newRow("hundred scale") << QStringList{"100", "100", "100"} << 1 << "100,00";
}

void TestScoreRules::result() {
    QFETCH(QStringList, cells);
    QFETCH(int, kind);
    QFETCH(QString, expected);
    const std::optional<double> value = scoring::result(cells, static_cast<Kind>(kind));
    QCOMPARE(value ? scoring::formatPoints(*value) : QString(), expected);
}

void TestScoreRules::cellOnScale_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("top of 20") << "20" << 20 << true;
    QTest::newRow("above 20") << "21" << 20 << false;
    QTest::newRow("fraction above 20") << "20,5" << 20 << false;
    QTest::newRow("comma after the top") << "20," << 20 << true;
    QTest::newRow("fraction") << "17,5" << 20 << true;
    QTest::newRow("leading comma") << ",5" << 20 << true;
    QTest::newRow("lone comma") << "," << 20 << false;
    QTest::newRow("two commas") << "1,5," << 20 << false;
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
    QCOMPARE(scoring::incompleteRows(rows, 20), (QList<int>{2, 3, 4}));
}

void TestScoreRules::formatting_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0,00";
    QTest::newRow("half up") << 17.665 << "17,67";
    QTest::newRow("below half") << 17.664999 << "17,66";
    QTest::newRow("five significant digits") << 1234.567 << QLocale(QLocale::Czech).toString(1234.6, 'f', 2);
}

void TestScoreRules::formatting() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(scoring::formatPoints(value), text);
}

QTEST_GUILESS_MAIN(TestScoreRules)
#include "tst_scorerules.moc"
