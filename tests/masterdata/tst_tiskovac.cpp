/*
 * Tests the supplier print window TFTiskOs and its entry DLLTiskovac, which write the supplier
 * list into the texts folder. The list goes to Osoba1.dtb in name order or Osoba2.dtb in
 * municipality order, optionally limited to active suppliers and optionally with a code column.
 * The helper print picks the order's radio button, sets both check boxes and clicks BTisk. Tests
 * then compare the file, as CP1250 lines, with programLine, an empty line and the expected head
 * and rows. They also check the destination choice, the missing-table exit and closing through the
 * Konec action.
 */
#include "entries.h"
#include "masterfixture.h"
#include "tftiskos.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace {
// First line of every written file, from the two texts passed to the window; it is followed by one
// empty line.
const QString programLine = QStringLiteral("\tTisk z programu Kvasník™ v3 <> Kordamex®");
// A tab and 128 dashes, the line under each list's title.
const QString rule = QLatin1Char('\t') + QString(128, QLatin1Char('-'));
} // namespace

class TestTiskovac : public QObject {
    Q_OBJECT

    static void addSuppliers(MasterFixture& f) {
        // Code 3 has no first name and is passed false as the last argument; it appears in full
        // lists but not in the active-only one. Code 14 has two digits, so the code column is not
        // one fixed width.
        QVERIFY(f.builder.supplier(1, QStringLiteral("Novák"), QStringLiteral("Petr"),
                                   QStringLiteral("Hlavní 1"), QStringLiteral("Kvasice")));
        QVERIFY(f.builder.supplier(2, QStringLiteral("Chalupa"), QStringLiteral("Jan"),
                                   QStringLiteral("Polní 2"), QStringLiteral("Bzenec")));
        QVERIFY(f.builder.supplier(3, QStringLiteral("Vinařství Hora"), QString(),
                                   QStringLiteral("Sklepní 3"), QStringLiteral("Čejkovice"), false));
        QVERIFY(f.builder.supplier(14, QStringLiteral("Hora"), QStringLiteral("Karel"),
                                   QStringLiteral("Dolní 5"), QStringLiteral("Kvasice")));
    }

    // The argument order differs from the other windows: the two texts come before the two
    // folders.
    static std::unique_ptr<TFTiskOs> open(MasterFixture& f) {
        auto window = std::make_unique<TFTiskOs>(nullptr, QStringLiteral("Kvasník™ v3"),
                                                 QStringLiteral("Kordamex®"), f.exhibitionDir, f.textsDir);
        window->show();
        return window;
    }

    // order is the object name of a radio button. setChecked sets the boxes without a click, and
    // the print button is clicked with the mouse.
    static void print(TFTiskOs& window, const char* order, bool activeOnly, bool withCode) {
        window.findChild<QRadioButton*>(QLatin1String(order))->click();
        window.findChild<QCheckBox*>(QStringLiteral("CBAktivni"))->setChecked(activeOnly);
        window.findChild<QCheckBox*>(QStringLiteral("CBCislo"))->setChecked(withCode);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("BTisk")), Qt::LeftButton);
    }

private slots:
    void opensWithItsChoices() {
        MasterFixture f;
        auto window = open(f);
        QCOMPARE(window->windowTitle(), QStringLiteral("Tisk databáze dodavatelů vín"));
        QVERIFY(window->findChild<QRadioButton*>(QStringLiteral("RBPrijmeni"))->isChecked());
        QVERIFY(!window->findChild<QCheckBox*>(QStringLiteral("CBAktivni"))->isChecked());
        QVERIFY(!window->findChild<QCheckBox*>(QStringLiteral("CBCislo"))->isChecked());
        QVERIFY(window->findChild<QRadioButton*>(QStringLiteral("RBTiskarna"))->isChecked());
        // The printer destination is marked both in the radio button and in the menu action.
        QVERIFY(window->findChild<QAction*>(QStringLiteral("Tiskarna"))->isChecked());
    }

    void theListIsWritten_data() {
        QTest::addColumn<QString>("order");
        QTest::addColumn<bool>("activeOnly");
        QTest::addColumn<bool>("withCode");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("lines");

        const QString all = QStringLiteral("\tDodavatelé vín :");
        const QString active = QStringLiteral("\tAktivní dodavatelé vín :");
        // Czech name order: code 14 (H) before code 2 (Ch), then codes 1 and 3. The name column is
        // surname, a space and first name, so code 3's empty first name leaves a trailing space.
        QTest::newRow("by name") << "RBPrijmeni" << false << false << "Osoba1.dtb"
                                 << QStringList{all,
                                                QString(),
                                                rule,
                                                QString(),
                                                QStringLiteral("\tHora Karel\tDolní 5\tKvasice"),
                                                QStringLiteral("\tChalupa Jan\tPolní 2\tBzenec"),
                                                QStringLiteral("\tNovák Petr\tHlavní 1\tKvasice"),
                                                QStringLiteral("\tVinařství Hora \tSklepní 3\tČejkovice")};
        // Only active suppliers, so code 3 is left out; each line starts with the code.
        QTest::newRow("by name, active, with codes")
            << "RBPrijmeni" << true << true << "Osoba1.dtb"
            << QStringList{active,
                           QString(),
                           rule,
                           QString(),
                           QStringLiteral("\t14\tHora Karel\tDolní 5\tKvasice"),
                           QStringLiteral("\t2\tChalupa Jan\tPolní 2\tBzenec"),
                           QStringLiteral("\t1\tNovák Petr\tHlavní 1\tKvasice")};
        // By municipality, Č sorts after B and before K; the two rows in the same town come as
        // code 14, then code 1.
        QTest::newRow("by municipality")
            << "RBOsoba" << false << true << "Osoba2.dtb"
            << QStringList{all,
                           QString(),
                           rule,
                           QString(),
                           QStringLiteral("\t2\tChalupa Jan\tPolní 2\tBzenec"),
                           QStringLiteral("\t3\tVinařství Hora \tSklepní 3\tČejkovice"),
                           QStringLiteral("\t14\tHora Karel\tDolní 5\tKvasice"),
                           QStringLiteral("\t1\tNovák Petr\tHlavní 1\tKvasice")};
    }
    void theListIsWritten() {
        QFETCH(QString, order);
        QFETCH(bool, activeOnly);
        QFETCH(bool, withCode);
        QFETCH(QString, file);
        QFETCH(QStringList, lines);
        MasterFixture f;
        addSuppliers(f);
        auto window = open(f);
        // The radio button's name is passed as Latin-1 bytes.
        print(*window, order.toLatin1(), activeOnly, withCode);
        QCOMPARE(testfiles::read(f.textsDir + file),
                 testfiles::cp1250Lines(QStringList{programLine, QString()} + lines));
        // The reported path ends in the file name in upper case, e.g. OSOBA1.DTB.
        QCOMPARE(f.messages.texts(),
                 QStringList{QStringLiteral("Informace|Uloženo v souboru ") + f.textsDir + file.toUpper()});
    }

    void sortingByMunicipalityLeavesTheNameListAlone() {
        MasterFixture f;
        addSuppliers(f);
        auto window = open(f);
        print(*window, "RBPrijmeni", false, false);
        // Kept as raw bytes to compare later.
        const QByteArray byName = testfiles::read(f.textsDir + QStringLiteral("Osoba1.dtb"));
        // Added after the first print, so only files written later can contain it.
        QVERIFY(
            f.builder.supplier(20, QStringLiteral("Adamec"), QStringLiteral("Jiří"), QString(), QString()));
        print(*window, "RBOsoba", false, false);
        // Printing by municipality leaves Osoba1.dtb byte for byte as it was.
        QCOMPARE(testfiles::read(f.textsDir + QStringLiteral("Osoba1.dtb")), byName);
        // Osoba2.dtb holds the new supplier, so each print reads the table again; the check stops
        // before its non-ASCII letters.
        QVERIFY(testfiles::read(f.textsDir + QStringLiteral("Osoba2.dtb")).contains("\tAdamec Ji"));
    }

    void theDestinationOnlyMarksTheChoice() {
        MasterFixture f;
        addSuppliers(f);
        auto window = open(f);
        // Triggering the menu action also checks the matching radio button and unchecks the
        // printer action.
        window->findChild<QAction*>(QStringLiteral("Soubor"))->trigger();
        QVERIFY(window->findChild<QRadioButton*>(QStringLiteral("RBSoubor"))->isChecked());
        QVERIFY(!window->findChild<QAction*>(QStringLiteral("Tiskarna"))->isChecked());
        window->findChild<QRadioButton*>(QStringLiteral("RBTiskarna"))->click();
        // After switching back to the printer, printing still writes the file.
        print(*window, "RBPrijmeni", false, false);
        QVERIFY(QFile::exists(f.textsDir + QStringLiteral("Osoba1.dtb")));
    }

    void aMissingTableEndsTheProgram() {
        MasterFixture f;
        f.removeTable(QStringLiteral("Osoba.db"));
        DLLTiskovac(nullptr, "Kvasník™ v3", "Kordamex®", f.exhibitionDir.toUtf8(), f.textsDir.toUtf8());
        QCOMPARE(f.messages.texts(),
                 QStringList{QStringLiteral("Chyba TISKOVAC-1|Cesta k databázím je nesprávná ! "
                                            "Inicializační soubor je možná porušen nebo "
                                            "neexistuje !")});
        // One error message and one program end.
        QCOMPARE(f.messages.endCount(), 1);
    }

    void konecClosesTheWindow() {
        MasterFixture f;
        bool seen = false;
        QTimer::singleShot(0, [&seen] {
            QWidget* window = QApplication::activeModalWidget();
            seen = window && window->objectName() == QLatin1String("FTiskOs");
            if (window)
                window->findChild<QAction*>(QStringLiteral("Konec"))->trigger();
        });
        DLLTiskovac(nullptr, "Kvasník™ v3", "Kordamex®", f.exhibitionDir.toUtf8(), f.textsDir.toUtf8());
        QVERIFY(seen);
    }
};

QTEST_MAIN(TestTiskovac)
#include "tst_tiskovac.moc"
