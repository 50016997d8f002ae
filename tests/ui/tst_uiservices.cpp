#include "fatal.h"
#include "hints.h"
#include "messagerecorder.h"
#include "tablefile.h"
#include "widgethelpers.h"

#include <QListWidget>
#include <QTest>

class TestUiServices : public QObject {
    Q_OBJECT

private slots:
    void hints_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "Stiskem pokračuj";
        QTest::newRow("23") << 23 << "Označením vyber";
        QTest::newRow("24 has none") << 24 << "";
        QTest::newRow("100 has none") << 100 << "";
        QTest::newRow("101") << 101 << "Označ a zadávej uživatelské nebo administrátorské heslo";
        QTest::newRow("142 ends with a blank") << 142 << "Označením urči, zda se má katalog přečíslovat ";
        QTest::newRow("143 has none") << 143 << "";
        QTest::newRow("144 has none") << 144 << "";
        QTest::newRow("148") << 148 << "Stiskem vytvoř nový seznam výstav";
    }
    void hints() {
        QFETCH(int, number);
        QTEST(hints::text(number), "text");
    }

    void listBoxFiller() {
        QListWidget list;
        widgets::fillListBox(&list, QStringLiteral("1999,2008"), 4);
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.item(0)->text(), QStringLiteral("1999"));
        QCOMPARE(list.item(1)->text(), QStringLiteral("2008"));
        QVERIFY(list.isEnabled());
        // An empty text keeps the items and disables the list.
        widgets::fillListBox(&list, QString(), 4);
        QCOMPARE(list.count(), 2);
        QVERIFY(!list.isEnabled());
    }

    void fatalTableErrorNamesUnitAndNumberThenEnds() {
        MessageRecorder recorder;
        TableFile table;
        QVERIFY(!fatal::openTable(table, QStringLiteral("/nonexistent/"), QStringLiteral("Vzorek.db"),
                                  QStringLiteral("INVZOREK"), 3));
        QCOMPARE(
            recorder.texts(),
            QStringList{"Chyba INVZOREK-3|Cesta k databázím je nesprávná ! Inicializační soubor je možná "
                        "porušen nebo neexistuje !"});
        QCOMPARE(recorder.shown().first().kind, messages::Kind::Error);
        QCOMPARE(recorder.endCount(), 1);
    }
};

QTEST_MAIN(TestUiServices)
#include "tst_uiservices.moc"
