/*
 * Qt Test cases for the TFZrusOsobu window over Osoba.db. Three suppliers are seeded and the
 * window is opened. The cases then drive its ENajdi search field, the DBGOsoba grid, the
 * RBAktivni/RBNeaktivni radio pair and the BNastav button through their object names. The checks
 * read the surname on the grid's current row and the Aktivni flag straight from the table file, so
 * they see what was stored rather than what the window shows.
 */
#include "../shellfixture.h"
#include "maintenance/tfzrusosobu.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>
#include <QTest>

class TestInactiveSuppliers : public QObject {
    Q_OBJECT

    static void addSuppliers(ShellFixture& f) {
        QVERIFY(f.builder.supplier(1, QStringLiteral("Novák"), QStringLiteral("Jan"),
                                   QStringLiteral("Hlavní 1"), QStringLiteral("Kvasice")));
        QVERIFY(f.builder.supplier(2, QStringLiteral("Dvořák"), QStringLiteral("Petr"),
                                   QStringLiteral("Polní 2"), QStringLiteral("Bzenec")));
        QVERIFY(f.builder.supplier(3, QStringLiteral("Novotný"), QStringLiteral("Karel"),
                                   QStringLiteral("Nová 3"), QStringLiteral("Kyjov")));
    }
    static QString currentSurname(TFZrusOsobu& window) {
        auto* grid = window.findChild<QTableView*>(QStringLiteral("DBGOsoba"));
        // Looks up the Prijmeni column by name in the model's record, so the result does not
        // depend on the grid's column order.
        auto* model = static_cast<QSqlTableModel*>(grid->model());
        return model->index(grid->currentIndex().row(), model->record().indexOf(QStringLiteral("Prijmeni")))
            .data()
            .toString();
    }
    static bool active(const ShellFixture& f, int kod) {
        TableFile suppliers(f.exhibitionDir, QStringLiteral("Osoba.db"));
        // Any nonzero Aktivni value counts as active.
        return suppliers.scalar(QStringLiteral("SELECT Aktivni FROM Osoba WHERE Kod = ?"), {kod}).toInt() !=
               0;
    }

private slots:
    void onlyAWholeSurnameMoves() {
        ShellFixture f;
        addSuppliers(f);
        TFZrusOsobu window(nullptr);
        QCOMPARE(currentSurname(window), QStringLiteral("Dvořák"));
        auto* find = window.findChild<QLineEdit*>(QStringLiteral("ENajdi"));
        // The prefix Nov matches both Novák and Novotný, yet the current row stays on Dvořák. Only
        // once the whole surname Novák is typed does the row move.
        QTest::keyClicks(find, QStringLiteral("Nov"));
        QCOMPARE(currentSurname(window), QStringLiteral("Dvořák"));
        find->insert(QStringLiteral("ák"));
        QCOMPARE(currentSurname(window), QStringLiteral("Novák"));
    }

    void theStateIsStoredOnlyBySet() {
        ShellFixture f;
        addSuppliers(f);
        {
            TFZrusOsobu window(nullptr);
            window.findChild<QLineEdit*>(QStringLiteral("ENajdi"))->insert(QStringLiteral("Novotný"));
            QVERIFY(window.findChild<QRadioButton*>(QStringLiteral("RBAktivni"))->isChecked());
            // Choosing the radio button alone leaves the table unchanged. Only BNastav stores the
            // flag, and only for the supplier on the current row, here code 3; supplier 1 stays
            // active.
            window.findChild<QRadioButton*>(QStringLiteral("RBNeaktivni"))->click();
            QVERIFY(active(f, 3));
            QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("BNastav")), Qt::LeftButton);
            QVERIFY(!active(f, 3));
            QVERIFY(active(f, 1));
        }
        // A new window reads the stored flag back, so searching for Novotný selects RBNeaktivni.
        TFZrusOsobu reopened(nullptr);
        reopened.findChild<QLineEdit*>(QStringLiteral("ENajdi"))->insert(QStringLiteral("Novotný"));
        QVERIFY(reopened.findChild<QRadioButton*>(QStringLiteral("RBNeaktivni"))->isChecked());
    }
};

QTEST_MAIN(TestInactiveSuppliers)
#include "tst_inactivesuppliers.moc"
