/*
 * Tests the supplier editing window TFDodavar and its entry DLLDodavar against the fixture's Osoba
 * table. They check what the window shows, when typed edits reach the table, and how a missing
 * table or a server table is handled. Each slot builds a fresh MasterFixture, fills it through
 * addSuppliers and opens the window through open. It then acts on child widgets found by object
 * name and reads the table back through stored. Grid rows are addressed by their position in
 * surname order, and gridtest reads the current row's cells by column name.
 */
#include "entries.h"
#include "masterfixture.h"
#include "tfdodavar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class TestDodavar : public QObject {
    Q_OBJECT

    static void addSuppliers(MasterFixture& f) {
        // Five suppliers: codes 2 and 3 share a surname, and the surname of code 1 extends theirs
        // by more letters. In the grid's surname order they come out as rows 0 to 4 with codes 5,
        // 4, 3, 2, 1.
        QVERIFY(f.builder.supplier(1, QStringLiteral("Nováková"), QStringLiteral("Eva"),
                                   QStringLiteral("Sklepní 3"), QStringLiteral("Kyjov")));
        QVERIFY(f.builder.supplier(2, QStringLiteral("Novák"), QStringLiteral("Petr"),
                                   QStringLiteral("Hlavní 1"), QStringLiteral("Kvasice")));
        QVERIFY(f.builder.supplier(3, QStringLiteral("Novák"), QStringLiteral("Adam"),
                                   QStringLiteral("Polní 2"), QStringLiteral("Bzenec")));
        QVERIFY(f.builder.supplier(4, QStringLiteral("Chalupa"), QStringLiteral("Jan"),
                                   QStringLiteral("Na Kopci 4"), QStringLiteral("Strání")));
        QVERIFY(f.builder.supplier(5, QStringLiteral("Hora"), QStringLiteral("Karel"),
                                   QStringLiteral("Dolní 5"), QStringLiteral("Kvasice")));
    }

    // The window has no parent, so the returned pointer owns it. Showing it lets activation, focus
    // and key events reach its widgets.
    static std::unique_ptr<TFDodavar> open(MasterFixture& f) {
        auto window = std::make_unique<TFDodavar>(nullptr, f.exhibitionDir);
        window->show();
        return window;
    }

    // Reads one field of one row straight from the table, bypassing the window, so a test sees
    // what is stored rather than what is typed. The field name is pasted into the SQL and the code
    // is bound, e.g. stored(f, "Obec", 3) runs SELECT Obec FROM Osoba WHERE Kod = ? with 3.
    static QString stored(MasterFixture& f, const QString& field, int kod) {
        return f
            .value(QStringLiteral("Osoba.db"),
                   QStringLiteral("SELECT %1 FROM Osoba WHERE Kod = ?").arg(field), {kod})
            .toString();
    }

private slots:
    // On a server another station may add suppliers meanwhile: back in the
    // window the grid shows them and stays on its supplier. An edit not yet
    // stored stays as typed.
    void aServerTableIsReadAgainWhenTheWindowIsActiveAgain() {
        TestPostgres postgres;
        // The slot needs a reachable server; a non-empty lastError fails here with that error's
        // text.
        QVERIFY2(postgres.lastError().isEmpty(), qPrintable(postgres.lastError()));
        MasterFixture f;
        // Only Osoba.db moves to the server; the builder then writes through to it like another
        // station would.
        QVERIFY(f.onServer(postgres, {QStringLiteral("Osoba.db")}));
        addSuppliers(f);
        auto window = open(f);
        auto* grid = window->findChild<QTableView*>(QStringLiteral("DBGOsoba"));
        // Row 2 in surname order is code 3, as the next check confirms.
        gridtest::clickRow(grid, 2);
        QCOMPARE(gridtest::current(grid, QStringLiteral("Kod")), QStringLiteral("3"));
        // Written past the window, so the window's grid does not know of it until it reads again.
        QVERIFY(f.builder.supplier(6, QStringLiteral("Adámek"), QStringLiteral("Jan"),
                                   QStringLiteral("Horní 6"), QStringLiteral("Bzenec")));
        // Sends deactivation then activation straight to the window, so no real focus change by
        // the platform is needed.
        const auto comeBack = [&window] {
            QEvent away(QEvent::WindowDeactivate);
            QApplication::sendEvent(window.get(), &away);
            QEvent back(QEvent::WindowActivate);
            QApplication::sendEvent(window.get(), &back);
        };
        comeBack();
        // The new surname sorts first, pushing code 3 from row 2 to row 3, so staying on code 3
        // shows the current row is kept by code, not by row number.
        QCOMPARE(grid->model()->rowCount(), 6);
        QCOMPARE(gridtest::current(grid, QStringLiteral("Kod")), QStringLiteral("3"));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("DBLJmeno"))->text(), QStringLiteral("Adam"));

        // Left untyped into the table: no store button is clicked before the next return.
        window->findChild<QLineEdit*>(QStringLiteral("DBEObec"))->setText(QStringLiteral("Mikulov"));
        QVERIFY(
            f.builder.supplier(9, QStringLiteral("Zelený"), QStringLiteral("Jiří"), QString(), QString()));
        comeBack();
        // Still 6 rows though supplier 9 exists: with an edit pending the grid is not read again
        // and the typed town survives.
        QCOMPARE(grid->model()->rowCount(), 6);
        QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("DBEObec"))->text(), QStringLiteral("Mikulov"));
        window->findChild<QPushButton*>(QStringLiteral("BUprav"))->click();
        // BUprav writes the pending town for code 3 to the table.
        QCOMPARE(stored(f, QStringLiteral("Obec"), 3), QStringLiteral("Mikulov"));
        comeBack();
        // With nothing pending, coming back reads again and all 7 suppliers show.
        QCOMPARE(grid->model()->rowCount(), 7);
        QCOMPARE(gridtest::current(grid, QStringLiteral("Kod")), QStringLiteral("3"));
    }

    void opensOnTheFirstSupplierByName() {
        MasterFixture f;
        addSuppliers(f);
        auto window = open(f);
        QCOMPARE(window->windowTitle(), QStringLiteral("Úpravy databáze dodavatelů"));
        // Code 5 comes first because Czech order puts a surname starting with H before one
        // starting with Ch.
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("DBLPrijmeni"))->text(), QStringLiteral("Hora"));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("DBLJmeno"))->text(), QStringLiteral("Karel"));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("DBLKod"))->text(), QStringLiteral("5"));
        QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("DBEAdresa"))->text(),
                 QStringLiteral("Dolní 5"));
        QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("DBEObec"))->text(), QStringLiteral("Kvasice"));
        // The edits are limited to 50 characters for the address and 25 for the town.
        QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("DBEAdresa"))->maxLength(), 50);
        QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("DBEObec"))->maxLength(), 25);
    }

    void onlyAWholeSurnameMovesTheGrid() {
        MasterFixture f;
        addSuppliers(f);
        auto window = open(f);
        auto* grid = window->findChild<QTableView*>(QStringLiteral("DBGOsoba"));
        auto* surname = window->findChild<QLineEdit*>(QStringLiteral("EPrijmeni"));
        // Each prefix of the surname shared by codes 2 and 3 leaves the grid on its first row, so
        // a partial surname never moves it.
        for (const QChar letter : QStringLiteral("Nová")) {
            surname->insert(letter);
            QCOMPARE(gridtest::current(grid, QStringLiteral("Prijmeni")), QStringLiteral("Hora"));
        }
        // The whole surname now matches codes 2 and 3, and the grid goes to code 3, the one that
        // comes first by first name.
        QTest::keyClicks(surname, QStringLiteral("k"));
        QCOMPARE(gridtest::current(grid, QStringLiteral("Kod")), QStringLiteral("3"));
        // insert appends, making the longer surname of code 1, which is matched in turn.
        surname->insert(QStringLiteral("ová"));
        QCOMPARE(gridtest::current(grid, QStringLiteral("Kod")), QStringLiteral("1"));
        // A text matching no surname leaves the grid where it was.
        QTest::keyClicks(surname, QStringLiteral("x"));
        QCOMPARE(gridtest::current(grid, QStringLiteral("Kod")), QStringLiteral("1"));
    }

    void editsAreStoredWhenAnotherSupplierIsChosen() {
        MasterFixture f;
        addSuppliers(f);
        auto window = open(f);
        auto* grid = window->findChild<QTableView*>(QStringLiteral("DBGOsoba"));
        // Both edits belong to code 5, the row the window opened on.
        window->findChild<QLineEdit*>(QStringLiteral("DBEAdresa"))->setText(QStringLiteral("Horní 15"));
        window->findChild<QLineEdit*>(QStringLiteral("DBEObec"))->setText(QStringLiteral("Žeravice"));
        // Typing alone stores nothing yet.
        QCOMPARE(stored(f, QStringLiteral("Adresa"), 5), QStringLiteral("Dolní 5"));
        // Row 1 is code 4; moving there first stores code 5's edits, then shows code 4's own
        // address.
        gridtest::clickRow(grid, 1);
        QCOMPARE(gridtest::current(grid, QStringLiteral("Prijmeni")), QStringLiteral("Chalupa"));
        QCOMPARE(stored(f, QStringLiteral("Adresa"), 5), QStringLiteral("Horní 15"));
        QCOMPARE(stored(f, QStringLiteral("Obec"), 5), QStringLiteral("Žeravice"));
        QCOMPARE(gridtest::current(grid, QStringLiteral("Adresa")), QStringLiteral("Na Kopci 4"));
    }

    void aktualizujStoresTheCurrentSupplier() {
        MasterFixture f;
        addSuppliers(f);
        auto window = open(f);
        // Typing the whole surname of code 4 moves the grid onto it before the town is changed.
        QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("EPrijmeni")),
                         QStringLiteral("Chalupa"));
        window->findChild<QLineEdit*>(QStringLiteral("DBEObec"))->setText(QStringLiteral("Bzenec"));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("BUprav")), Qt::LeftButton);
        QCOMPARE(stored(f, QStringLiteral("Obec"), 4), QStringLiteral("Bzenec"));
        // The surname is unchanged, so the store writes the edited fields without touching the
        // name.
        QCOMPARE(stored(f, QStringLiteral("Prijmeni"), 4), QStringLiteral("Chalupa"));
    }

    void theNamesCannotBeChangedHere() {
        MasterFixture f;
        addSuppliers(f);
        auto window = open(f);
        auto* grid = window->findChild<QTableView*>(QStringLiteral("DBGOsoba"));
        // Surname, first name and code are shown in labels, so the form offers no edit for them.
        for (const char* name : {"DBLPrijmeni", "DBLJmeno", "DBLKod"})
            QVERIFY(!window->findChild<QLineEdit*>(QLatin1String(name)));
        grid->setFocus();
        // F2 and typing on the grid are tried too; after moving away, code 5's names are still the
        // stored ones.
        QTest::keyClick(grid, Qt::Key_F2);
        QTest::keyClicks(grid, QStringLiteral("Xyz"));
        gridtest::clickRow(grid, 2);
        QCOMPARE(stored(f, QStringLiteral("Prijmeni"), 5), QStringLiteral("Hora"));
        QCOMPARE(stored(f, QStringLiteral("Jmeno"), 5), QStringLiteral("Karel"));
    }

    void aMissingTableEndsTheProgram() {
        MasterFixture f;
        f.removeTable(QStringLiteral("Osoba.db"));
        // The entry takes the folder as UTF-8 bytes.
        DLLDodavar(nullptr, f.exhibitionDir.toUtf8());
        // Exactly one error message is shown, as "caption|text".
        QCOMPARE(f.messages.texts(),
                 QStringList{QStringLiteral("Chyba DODAVAR-1|Cesta k databázím je nesprávná ! "
                                            "Inicializační soubor je možná porušen nebo "
                                            "neexistuje !")});
        // The missing table also ends the program once.
        QCOMPARE(f.messages.endCount(), 1);
    }

    void theEntryShowsTheWindowUntilKonec() {
        MasterFixture f;
        addSuppliers(f);
        bool seen = false;
        // The zero-delay timer fires only once the entry's modal window runs its event loop. The
        // lambda checks the active modal widget and clicks BKonec, which must close it for
        // DLLDodavar to return.
        QTimer::singleShot(0, [&seen] {
            QWidget* window = QApplication::activeModalWidget();
            seen = window && window->objectName() == QLatin1String("FDodavar");
            if (window)
                window->findChild<QPushButton*>(QStringLiteral("BKonec"))->click();
        });
        DLLDodavar(nullptr, f.exhibitionDir.toUtf8());
        QVERIFY(seen);
    }
};

QTEST_MAIN(TestDodavar)
#include "tst_dodavar.moc"
