/*
 * Tests the variety window TFOdrudar and its entry DLLOdrudar over the Vino and Typy tables. They
 * cover the grid in code order, the three-letter edit, the type combo that turns a full type name
 * into its stored code, the jump by a whole code, and the list written to Vina.txt in the texts
 * folder. Each slot refills Vino through addVarieties and opens a window with both folders and the
 * two texts that form programLine. It then acts on named widgets or calls the public slots
 * CBTypExit and BTiskClick directly. Stored values are read back through stored, and the list file
 * is compared as CP1250 lines or raw bytes.
 */
#include "entries.h"
#include "masterfixture.h"
#include "tfodrudar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Expected first line of every written list, built from the two texts handed to open and to the
// entry; like all list lines it starts with a tab.
const QString programLine = QStringLiteral("\tTisk z programu Kvasník™ v3 <> Kordamex®");
}

class TestOdrudar : public QObject {
    Q_OBJECT

    // Codes chosen so that Czech order (H before CH) differs from byte order.
    static void addVarieties(MasterFixture& f) {
        // Cleared first so the table holds just these four rows. The arguments are code, name,
        // letter, type and abbreviation, the order the list writes them in.
        QVERIFY(f.builder.clear(QStringLiteral("Vino.db")));
        QVERIFY(f.builder.variety(QStringLiteral("RR"), QStringLiteral("Ryzlink rýnský"), QStringLiteral("C"),
                                  QStringLiteral("B"), QStringLiteral("Ryz.rýn")));
        QVERIFY(f.builder.variety(QStringLiteral("CH"), QStringLiteral("Chardonnay"), QStringLiteral("K"),
                                  QStringLiteral("B"), QStringLiteral("Chard.")));
        QVERIFY(f.builder.variety(QStringLiteral("HR"), QStringLiteral("Hibernal"), QStringLiteral("H"),
                                  QStringLiteral("B"), QStringLiteral("Hiber.")));
        QVERIFY(f.builder.variety(QStringLiteral("AP"), QStringLiteral("André"), QStringLiteral("AP"),
                                  QStringLiteral("Č"), QStringLiteral("André")));
    }

    static std::unique_ptr<TFOdrudar> open(MasterFixture& f) {
        // The texts folder is where BTisk writes Vina.txt, and the last two texts go into the
        // list's first line.
        auto window = std::make_unique<TFOdrudar>(nullptr, f.exhibitionDir, f.textsDir,
                                                  QStringLiteral("Kvasník™ v3"), QStringLiteral("Kordamex®"));
        window->show();
        return window;
    }

    // Same as reading one field by a text code: the field name goes into the SQL, the code is
    // bound.
    static QString stored(MasterFixture& f, const QString& field, const QString& kod) {
        return f
            .value(QStringLiteral("Vino.db"), QStringLiteral("SELECT %1 FROM Vino WHERE Kod = ?").arg(field),
                   {kod})
            .toString();
    }

private slots:
    void opensOnTheFirstVarietyByCode() {
        MasterFixture f;
        addVarieties(f);
        auto window = open(f);
        QCOMPARE(window->windowTitle(), QStringLiteral("Úpravy databáze odrůd vín"));
        // Code AP is first of AP, HR, CH, RR, the Czech order of the four codes.
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("DBLKod"))->text(), QStringLiteral("AP"));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("DBLOdruda"))->text(), QStringLiteral("André"));
        QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("DBEPismeno"))->text(), QStringLiteral("AP"));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("DBTZkratka"))->text(), QStringLiteral("André"));
        // The type label shows the stored one-letter code, while the combo below lists full names.
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("DBLTyp"))->text(), QStringLiteral("Č"));
        auto* types = window->findChild<QComboBox*>(QStringLiteral("CBTyp"));
        QStringList names;
        for (int i = 0; i < types->count(); ++i)
            names << types->itemText(i);
        // The combo holds four full type names in this order, whatever the current variety's type.
        QCOMPARE(names, (QStringList{QStringLiteral("Bílé"), QStringLiteral("Červené"),
                                     QStringLiteral("Kořenité"), QStringLiteral("Šumivé")}));
    }

    void aLetterIsStoredWhenAnotherVarietyIsClicked() {
        MasterFixture f;
        addVarieties(f);
        auto window = open(f);
        auto* grid = window->findChild<QTableView*>(QStringLiteral("DBGVino"));
        auto* letter = window->findChild<QLineEdit*>(QStringLiteral("DBEPismeno"));
        // Selecting all makes the typed text replace the stored letter instead of adding to it.
        letter->selectAll();
        QTest::keyClicks(letter, QStringLiteral("ABCD"));
        // The edit keeps at most three characters, so the fourth typed one is dropped.
        QCOMPARE(letter->text(), QStringLiteral("ABC"));
        // Typing alone has not reached the table.
        QCOMPARE(stored(f, QStringLiteral("Pismeno"), QStringLiteral("AP")), QStringLiteral("AP"));
        // Row 2 is CH in code order; leaving AP stores its letter before CH's own letter is shown.
        gridtest::clickRow(grid, 2);
        QCOMPARE(gridtest::current(grid, QStringLiteral("Kod")), QStringLiteral("CH"));
        QCOMPARE(stored(f, QStringLiteral("Pismeno"), QStringLiteral("AP")), QStringLiteral("ABC"));
        QCOMPARE(letter->text(), QStringLiteral("K"));
    }

    void aKnownTypeIsStoredByAktualizuj() {
        MasterFixture f;
        addVarieties(f);
        auto window = open(f);
        // The whole code HR makes the grid jump to that variety first.
        QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("EKod")), QStringLiteral("HR"));
        auto* types = window->findChild<QComboBox*>(QStringLiteral("CBTyp"));
        types->setEditText(QStringLiteral("Kořenité"));
        // CBTypExit is the slot that turns the combo text into a type code; here the full name
        // maps to S.
        window->CBTypExit();
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("DBLTyp"))->text(), QStringLiteral("S"));
        // The mapping only changes the label; the table keeps B until BUprav.
        QCOMPARE(stored(f, QStringLiteral("Typ"), QStringLiteral("HR")), QStringLiteral("B"));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("BUprav")), Qt::LeftButton);
        QCOMPARE(stored(f, QStringLiteral("Typ"), QStringLiteral("HR")), QStringLiteral("S"));
    }

    void anUnknownTypeIsClearedAndNothingChanges() {
        MasterFixture f;
        addVarieties(f);
        auto window = open(f);
        auto* types = window->findChild<QComboBox*>(QStringLiteral("CBTyp"));
        // A name the combo does not list.
        types->setEditText(QStringLiteral("Modré"));
        window->CBTypExit();
        // The unknown name is cleared rather than added, and the label keeps the type the variety
        // had.
        QCOMPARE(types->currentText(), QString());
        QCOMPARE(types->count(), 4);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("DBLTyp"))->text(), QStringLiteral("Č"));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("BUprav")), Qt::LeftButton);
        // Storing afterwards writes the unchanged type.
        QCOMPARE(stored(f, QStringLiteral("Typ"), QStringLiteral("AP")), QStringLiteral("Č"));
    }

    void theTypeIsAppliedWhenTheBoxIsLeft() {
        MasterFixture f;
        addVarieties(f);
        auto window = open(f);
        // Offscreen, focus events only arrive in the active window, so it is made active before
        // focus moves.
        QApplication::setActiveWindow(window.get());
        auto* types = window->findChild<QComboBox*>(QStringLiteral("CBTyp"));
        types->setFocus();
        types->setEditText(QStringLiteral("Bílé"));
        // Moving focus away from the combo runs the same mapping as calling CBTypExit, here to B.
        window->findChild<QLineEdit*>(QStringLiteral("DBEPismeno"))->setFocus();
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("DBLTyp"))->text(), QStringLiteral("B"));
    }

    void theJumpByCodeNeedsTheWholeCode() {
        MasterFixture f;
        addVarieties(f);
        auto window = open(f);
        auto* grid = window->findChild<QTableView*>(QStringLiteral("DBGVino"));
        auto* code = window->findChild<QLineEdit*>(QStringLiteral("EKod"));
        // A single R is only part of a code, so the grid stays on its first row.
        QTest::keyClicks(code, QStringLiteral("R"));
        QCOMPARE(gridtest::current(grid, QStringLiteral("Kod")), QStringLiteral("AP"));
        // The second R completes the code RR and the grid jumps.
        QTest::keyClicks(code, QStringLiteral("R"));
        QCOMPARE(gridtest::current(grid, QStringLiteral("Kod")), QStringLiteral("RR"));
        // RRX matches no code and the grid stays on RR.
        QTest::keyClicks(code, QStringLiteral("X"));
        QCOMPARE(gridtest::current(grid, QStringLiteral("Kod")), QStringLiteral("RR"));
    }

    void theListIsWrittenInCodeOrder() {
        MasterFixture f;
        addVarieties(f);
        auto window = open(f);
        auto* grid = window->findChild<QTableView*>(QStringLiteral("DBGVino"));
        // The grid is moved off the first row before printing.
        QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("EKod")), QStringLiteral("RR"));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("BTisk")), Qt::LeftButton);
        // Head of six lines (program line, empty, title, empty, a tab and 128 dashes, empty), then
        // one line per variety. Each line has tab-separated code, name, letter, type and
        // abbreviation, in the Czech code order AP, HR, CH, RR.
        QCOMPARE(testfiles::read(f.textsDir + QStringLiteral("Vina.txt")),
                 testfiles::cp1250Lines({programLine, QString(), QStringLiteral("\tSeznam zkratek vín :"),
                                         QString(), QLatin1Char('\t') + QString(128, QLatin1Char('-')),
                                         QString(), QStringLiteral("\tAP\tAndré\tAP\tČ\tAndré"),
                                         QStringLiteral("\tHR\tHibernal\tH\tB\tHiber."),
                                         QStringLiteral("\tCH\tChardonnay\tK\tB\tChard."),
                                         QStringLiteral("\tRR\tRyzlink rýnský\tC\tB\tRyz.rýn")}));
        // The one message names the written file by its full path.
        QCOMPARE(f.messages.texts(), QStringList{QStringLiteral("Informace|Uloženo v souboru ") + f.textsDir +
                                                 QStringLiteral("Vina.txt")});
        // Printing leaves the grid on the first row, not on RR where it was.
        QCOMPARE(gridtest::current(grid, QStringLiteral("Kod")), QStringLiteral("AP"));
    }

    void theListHoldsALetterNotYetStored() {
        MasterFixture f;
        addVarieties(f);
        auto window = open(f);
        auto* letter = window->findChild<QLineEdit*>(QStringLiteral("DBEPismeno"));
        // Only typed, not stored, before printing.
        letter->setText(QStringLiteral("Z"));
        window->BTiskClick();
        // Checked on raw bytes: the file is CP1250, and the typed letter shows up in AP's line.
        QVERIFY(testfiles::read(f.textsDir + QStringLiteral("Vina.txt")).contains("\tAP\tAndr\xe9\tZ\t"));
        // Printing also stores the pending letter.
        QCOMPARE(stored(f, QStringLiteral("Pismeno"), QStringLiteral("AP")), QStringLiteral("Z"));
    }

    void anUnwritableListIsReportedWithoutSuccess() {
        MasterFixture f;
        addVarieties(f);
        auto window = std::make_unique<TFOdrudar>(
            nullptr, f.exhibitionDir, f.exhibitionDir + QStringLiteral("CHYBI/"), QString(), QString());
        window->show();
        window->BTiskClick();
        // Failure is one error message and nothing else.
        QCOMPARE(f.messages.shown().size(), 1);
        QCOMPARE(f.messages.shown().first().kind, messages::Kind::Error);
    }

    void anEmptyTableWritesTheHeadOnly() {
        MasterFixture f;
        // The table is emptied, so the window opens with no current variety.
        QVERIFY(f.builder.clear(QStringLiteral("Vino.db")));
        auto window = open(f);
        // The jump, the type mapping and the store button are all tried on no rows before
        // printing.
        QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("EKod")), QStringLiteral("RR"));
        window->findChild<QComboBox*>(QStringLiteral("CBTyp"))->setEditText(QStringLiteral("Bílé"));
        window->CBTypExit();
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("BUprav")), Qt::LeftButton);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("BTisk")), Qt::LeftButton);
        // Only the six head lines are written.
        QCOMPARE(testfiles::read(f.textsDir + QStringLiteral("Vina.txt")),
                 testfiles::cp1250Lines({programLine, QString(), QStringLiteral("\tSeznam zkratek vín :"),
                                         QString(), QLatin1Char('\t') + QString(128, QLatin1Char('-')),
                                         QString()}));
        // With no row, the code label is empty.
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("DBLKod"))->text(), QString());
    }

    void aMissingTableEndsTheProgram_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("caption");
        // Each table has its own caption: a missing Vino.db reports error 2, a missing Typy.db
        // error 1.
        QTest::newRow("varieties") << "Vino.db"
                                   << "Chyba ODRUDAR-2";
        QTest::newRow("types") << "Typy.db"
                               << "Chyba ODRUDAR-1";
    }
    // Runs once per data row, removing just that row's table.
    void aMissingTableEndsTheProgram() {
        QFETCH(QString, table);
        QFETCH(QString, caption);
        MasterFixture f;
        f.removeTable(table);
        DLLOdrudar(nullptr, f.exhibitionDir.toUtf8(), f.textsDir.toUtf8(), "Kvasník™ v3", "Kordamex®");
        // The caption varies; the text after the bar is the same for both tables.
        QCOMPARE(f.messages.texts(),
                 QStringList{caption + QStringLiteral("|Cesta k databázím je nesprávná ! "
                                                      "Inicializační soubor je možná porušen "
                                                      "nebo neexistuje !")});
        QCOMPARE(f.messages.endCount(), 1);
    }

    void theEntryShowsTheWindowUntilKonec() {
        MasterFixture f;
        addVarieties(f);
        bool seen = false;
        QTimer::singleShot(0, [&seen] {
            QWidget* window = QApplication::activeModalWidget();
            seen = window && window->objectName() == QLatin1String("FOdrudar");
            if (window) {
                // Escape must not close the window: it is still visible afterwards, and only
                // BKonec lets the entry return.
                QTest::keyClick(window, Qt::Key_Escape);
                QVERIFY(window->isVisible());
                window->findChild<QPushButton*>(QStringLiteral("BKonec"))->click();
            }
        });
        DLLOdrudar(nullptr, f.exhibitionDir.toUtf8(), f.textsDir.toUtf8(), "Kvasník™ v3", "Kordamex®");
        QVERIFY(seen);
    }
};

QTEST_MAIN(TestOdrudar)
#include "tst_odrudar.moc"
