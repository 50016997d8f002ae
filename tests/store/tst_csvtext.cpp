/*
 * Checks the semicolon-separated text parser and the lookup of the first character Windows-1250
 * cannot encode, each as a data-driven test. parse_data writes each expected record as its fields
 * joined by '|', and parse rebuilds that same form from the output of csv::parse before comparing.
 * firstUnrepresentable_data pairs a text with the code point expected back, and 0 when every
 * character fits.
 */
#include "codepage.h"
#include "csvtext.h"

#include <QTest>

// The fields of a file of applications, and the first character Windows-1250
// cannot hold.
class TestCsvText : public QObject {
    Q_OBJECT

private slots:
    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("records"); // fields joined by '|'
        QTest::newRow("plain") << "a;b;c\r\nd;;f" << QStringList{"a|b|c", "d||f"};
        QTest::newRow("quoted separator, doubled quote, line break")
            << "\"a;b\";\"say \"\"hi\"\"\";\"x\r\ny\"\n"
            << QStringList{"a;b|say \"hi\"|x\r\ny"};
        QTest::newRow("a quote within a plain field is kept") << "ab\"c;d\"" << QStringList{"ab\"c|d\""};
        // Once a quoted field closes, the characters after it up to the separator are appended
        // unquoted, so "ab" followed by cd gives abcd.
        QTest::newRow("text after the closing quote is kept") << "\"ab\"cd;e" << QStringList{"abcd|e"};
        // The first quote opens the field and the next two are a doubled quote. The field never
        // closes, so the separator and x stay inside it.
        QTest::newRow("three quotes open a field with a quote") << "\"\"\";x" << QStringList{"\";x"};
        // The empty quoted field closes at once and x follows as plain text. The last quote comes
        // after the close, so it is kept as a character.
        QTest::newRow("a quote after an empty quoted field is kept") << "\"\"x\";y" << QStringList{"x\"|y"};
        QTest::newRow("a quote left open runs to the end") << "a;\"b;c\r\nd" << QStringList{"a|b;c\r\nd"};
        QTest::newRow("an empty last field") << "a;" << QStringList{"a|"};
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(QStringList, records);
        QStringList parsed;
        for (const QStringList& record : csv::parse(text, QLatin1Char(';')))
            parsed.append(record.join(QLatin1Char('|')));
        QCOMPARE(parsed, records);
    }

    void firstUnrepresentable_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("refused");
        QTest::newRow("Czech") << QStringLiteral("Příliš žluťoučký kůň") << 0u;
        QTest::newRow("outside the code page") << QStringLiteral("Muñoz") << 0xF1u;
        QTest::newRow("outside the basic plane") << QStringLiteral("víno 🍷") << 0x1F377u;
        // A high surrogate with no low half after it is expected to report 0xFFFD rather than the
        // surrogate itself.
        QTest::newRow("a lone half of a pair") << QString(QChar(0xD83C)) + QStringLiteral("x") << 0xFFFDu;
    }
    void firstUnrepresentable() {
        QFETCH(QString, text);
        QFETCH(uint, refused);
        QCOMPARE(uint(codepage::firstUnrepresentable(text)), refused);
    }
};

QTEST_MAIN(TestCsvText)
#include "tst_csvtext.moc"
