/*
 * Tests the TFNoveVino dialog, which adds a variety to Vino.db. It checks the code and
 * abbreviation proposed from a name, the list of types, the rule that OK waits for both a type and
 * a letter, and the row written on OK. It also checks that typing an existing code or abbreviation
 * raises one notice and empties the code, and that a missing Typy.db makes opening fail with an
 * error caption.
 */
#include "messagerecorder.h"
#include "registration/tfnovevino.h"
#include "registrationfixture.h"

class TestNewVariety : public QObject {
    Q_OBJECT

    RegistrationFixture fixture_;

private slots:
    void init() { QVERIFY(fixture_.setUp()); }

    void proposalsTypeListAndTheCreatedVariety() {
        MessageRecorder recorder;
        TableFile varieties(fixture_.dir, "Vino.db");
        TFNoveVino dialog(nullptr, "Ryzlink rýnský", varieties, fixture_.dir);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Registrace nové odrůdy"));
        // For "Ryzlink rýnský" the proposed code is "Ryz" and the abbreviation "Ryzlin.".
        QCOMPARE(text(&dialog, "EKod") + " " + text(&dialog, "EZkratka"), QStringLiteral("Ryz Ryzlin."));
        auto* ok = control<QPushButton>(&dialog, "BOK");
        QVERIFY(!ok->isEnabled());

        auto* types = control<QComboBox>(&dialog, "CBETyp");
        QStringList listed;
        for (int i = 0; i < types->count(); ++i)
            listed.append(types->itemText(i));
        // The list shows the four types in this order.
        QCOMPARE(listed, QStringList({"Bílé", "Červené", "Kořenité", "Šumivé"}));
        keyboard::type(types, "Če");
        // Typing into the combo box selects nothing; the test picks the type by index instead.
        QCOMPARE(types->currentText(), QString());
        types->setCurrentIndex(types->findText("Červené"));
        QCOMPARE(types->currentText(), QStringLiteral("Červené"));
        // A type alone is not enough; OK stays disabled until a letter is entered too.
        QVERIFY(!ok->isEnabled());
        keyboard::type(control<QLineEdit>(&dialog, "EPismeno"), "C");
        QVERIFY(ok->isEnabled());

        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The created variety joins code, letter and type, "Ryz" + "C" + "Č".
        QCOMPARE(dialog.created().code + dialog.created().letter + dialog.created().type,
                 QStringLiteral("RyzCČ"));
        // The SQL || operator joins the four columns with '|' into one scalar, so the whole row is
        // checked in one comparison.
        QCOMPARE(fixture_
                     .value("Vino.db",
                            "SELECT Odruda || '|' || Pismeno || '|' || Typ || '|' || Zkratka FROM Vino "
                            "WHERE Kod = 'Ryz'")
                     .toString(),
                 QStringLiteral("Ryzlink rýnský|C|Č|Ryzlin."));
        // A successful creation shows no message at all.
        QCOMPARE(recorder.shown().size(), 0);
    }

    void duplicateEmptiesTheCode_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("notice");
        QTest::newRow("code") << "EKod"
                              << "MT"
                              << "Upozornění|Tato zkratka vína již existuje.";
        QTest::newRow("abbreviation") << "EZkratka"
                                      << "Müller"
                                      << "Upozornění|Takový zkratkový název vína už existuje.";
    }
    void duplicateEmptiesTheCode() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        MessageRecorder recorder;
        TableFile varieties(fixture_.dir, "Vino.db");
        TFNoveVino dialog(nullptr, "Tramín", varieties, fixture_.dir);
        dialog.show();
        // The letter and type are filled in first, so the only thing keeping OK disabled
        // afterwards is the duplicate.
        keyboard::type(control<QLineEdit>(&dialog, "EPismeno"), "O");
        control<QComboBox>(&dialog, "CBETyp")->setCurrentIndex(0);
        auto* edit = control<QLineEdit>(&dialog, qPrintable(field));
        edit->clear();
        // Clearing here means only the messages caused by typing are counted. Two or more
        // keystrokes still give exactly one notice.
        recorder.clear();
        keyboard::type(edit, typed);
        QCOMPARE(recorder.texts().size(), 1);
        QTEST(recorder.texts().first(), "notice");
        // In both rows it is EKod that ends up empty, even when the duplicate was typed into the
        // abbreviation.
        QCOMPARE(text(&dialog, "EKod"), QString());
        QVERIFY(!control<QPushButton>(&dialog, "BOK")->isEnabled());
    }

    void missingTypesTableIsFatal() {
        QVERIFY(QFile::remove(paths::resolve(fixture_.dir, "Typy.db")));
        MessageRecorder recorder;
        TableFile varieties(fixture_.dir, "Vino.db");
        TFNoveVino dialog(nullptr, "Tramín", varieties, fixture_.dir);
        QVERIFY(!dialog.opened());
        // The recorder's first shown message carries the caption "Chyba NOVEVINO-1".
        QCOMPARE(recorder.shown().first().caption, QStringLiteral("Chyba NOVEVINO-1"));
        QCOMPARE(recorder.endCount(), 1);
    }
};

QTEST_MAIN(TestNewVariety)
#include "tst_novevino.moc"
