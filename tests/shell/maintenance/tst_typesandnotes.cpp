/*
 * Qt Test cases for the TFVinoTypy window, which keeps wine types in Typy.db and notes in
 * Poznamka.db. Each case opens the window on a fresh ShellFixture and works through its named line
 * edits, its buttons and the DBGTypy and DBGPozn grids. It then counts matching rows directly in
 * the table files. Message boxes go to the fixture's recorder, whose queued answers settle the
 * confirmation questions. The fatal path is checked through the recorder's end count.
 */
#include "../shellfixture.h"
#include "maintenance/tfvinotypy.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

class TestTypesAndNotes : public QObject {
    Q_OBJECT

    static int count(const ShellFixture& f, const char* table, const QString& where,
                     const QVariantList& values) {
        // Opens <table>.db and counts the rows that match the where clause, binding its ?
        // placeholders to values in order. The clause "1" counts every row.
        TableFile file(f.exhibitionDir, QString::fromLatin1(table) + QStringLiteral(".db"));
        return file
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(QString::fromLatin1(table), where),
                    values)
            .toInt();
    }

    // Starts editing a note in the grid and types the text; the editor stays open.
    static QLineEdit* editNote(QTableView* grid, int row, const QString& text) {
        const QModelIndex cell = grid->model()->index(row, 0);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        QLineEdit* editor = nullptr;
        // The delegate's editor is a child of the viewport; the last visible one found is taken.
        // If none appeared, nullptr is returned, so callers check the result.
        for (QLineEdit* candidate : grid->viewport()->findChildren<QLineEdit*>()) {
            if (candidate->isVisible())
                editor = candidate;
        }
        if (editor)
            editor->setText(text);
        return editor;
    }

private slots:
    void anExistingLetterIsRefused() {
        ShellFixture f;
        TFVinoTypy window(nullptr);
        auto* letter = window.findChild<QLineEdit*>(QStringLiteral("ETyp"));
        auto* name = window.findChild<QLineEdit*>(QStringLiteral("ENazev"));
        // The name is entered first, so the refusal below comes from the letter check alone; the
        // case expects the letter B to exist already.
        name->insert(QStringLiteral("Bílé suché"));
        QTest::keyClick(name, Qt::Key_Return);
        QTest::keyClicks(letter, QStringLiteral("B"));
        QTest::keyClick(letter, Qt::Key_Return);
        QCOMPARE(f.recorder.texts(), QStringList{"Upozornění|Zadané písmeno již u některého vína existuje!"});
        QCOMPARE(letter->text(), QString());
        // The refused letter is cleared, so BNovy stays disabled even though a name is present.
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("BNovy"))->isEnabled());
    }

    void aNewTypeNeedsLetterAndName() {
        ShellFixture f;
        TFVinoTypy window(nullptr);
        auto* letter = window.findChild<QLineEdit*>(QStringLiteral("ETyp"));
        auto* name = window.findChild<QLineEdit*>(QStringLiteral("ENazev"));
        auto* add = window.findChild<QPushButton*>(QStringLiteral("BNovy"));
        QTest::keyClicks(letter, QStringLiteral("R"));
        QTest::keyClick(letter, Qt::Key_Return);
        // A letter alone does not enable BNovy; it takes both fields confirmed with Return.
        QVERIFY(!add->isEnabled());
        name->insert(QStringLiteral("Růžové"));
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(add->isEnabled());
        QTest::mouseClick(add, Qt::LeftButton);
        // Adding stores both fields in one Typy row, then empties the fields and disables the
        // button again, with no message shown.
        QCOMPARE(count(f, "Typy", QStringLiteral("Typ_Vina = ? AND Cely_Nazev = ?"), {"R", "Růžové"}), 1);
        QVERIFY(letter->text().isEmpty() && name->text().isEmpty());
        QVERIFY(!add->isEnabled());
        QVERIFY(f.recorder.shown().isEmpty());
    }

    void deletionsAskFirst_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("expected");
        // The type grid asks a single question. The note grid first shows a notice and then asks,
        // so the note row queues Ok before No.
        QTest::newRow("type") << "DBGTypy"
                              << "Typy" << QStringList{"Ověření|Chcete opravdu zrušit tento typ vína ?"};
        QTest::newRow("note") << "DBGPozn"
                              << "Poznamka"
                              << QStringList{"Upozornění|Poznámku nebude možno obnovit!",
                                             "Ověření|Chcete opravdu smazat vybranou poznámku?"};
    }
    void deletionsAskFirst() {
        QFETCH(QString, grid);
        QFETCH(QString, table);
        ShellFixture f;
        TFVinoTypy window(nullptr);
        auto* view = window.findChild<QTableView*>(grid);
        // The row count before any deletion, taken over the whole table.
        const int before = count(f, table.toLatin1().constData(), QStringLiteral("1"), {});
        QFETCH(QStringList, expected);
        // Every notice is acknowledged, the question answered No.
        for (qsizetype i = 0; i + 1 < expected.size(); ++i)
            f.recorder.answer(messages::Answer::Ok);
        f.recorder.answer(messages::Answer::No);
        // Emitting doubleClicked stands in for a real double click on the current row. Because the
        // answer is No, the row count must not change.
        emit view->doubleClicked(view->currentIndex());
        QCOMPARE(f.recorder.texts(), expected);
        QCOMPARE(count(f, table.toLatin1().constData(), QStringLiteral("1"), {}), before);
        // With the recorder cleared and nothing queued, the second double click removes exactly
        // one row.
        f.recorder.clear();
        emit view->doubleClicked(view->currentIndex());
        QCOMPARE(count(f, table.toLatin1().constData(), QStringLiteral("1"), {}), before - 1);
    }

    void aNoteIsAddedOnce() {
        ShellFixture f;
        TFVinoTypy window(nullptr);
        auto* note = window.findChild<QLineEdit*>(QStringLiteral("EPozn"));
        auto* add = window.findChild<QPushButton*>(QStringLiteral("BPridej"));
        QVERIFY(!add->isEnabled());
        // The same text is added twice. Each click clears the field and disables BPridej, yet the
        // table ends with a single row and no message is shown.
        for (int i = 0; i < 2; ++i) {
            note->insert(QStringLiteral("zlatá medaile 2008"));
            QVERIFY(add->isEnabled());
            QTest::mouseClick(add, Qt::LeftButton);
            QVERIFY(note->text().isEmpty());
            QVERIFY(!add->isEnabled());
        }
        QCOMPARE(count(f, "Poznamka", QStringLiteral("Poznamka = ?"), {"zlatá medaile 2008"}), 1);
        QVERIFY(f.recorder.shown().isEmpty());
    }

    void anOpenEditIsStoredOnClosing() {
        ShellFixture f;
        TFVinoTypy window(nullptr);
        // The window is shown so that the grid can open a visible editor.
        window.show();
        auto* grid = window.findChild<QTableView*>(QStringLiteral("DBGPozn"));
        auto* notes = qobject_cast<SortedTableModel*>(grid->model());
        // The row holding barrique is found by its value, not by a fixed index.
        QVERIFY(editNote(grid, notes->findRow(QStringLiteral("Poznamka"), QStringLiteral("barrique")),
                         QStringLiteral("barikové víno")));
        // Konec pressed while the cell is still being edited.
        window.findChild<QPushButton*>(QStringLiteral("BKonec"))->click();
        // Closing with the editor still open stores the edit: the old text is gone, the new text
        // is stored once, and no message appears.
        QVERIFY(!window.isVisible());
        QCOMPARE(count(f, "Poznamka", QStringLiteral("Poznamka = ?"), {"barikové víno"}), 1);
        QCOMPARE(count(f, "Poznamka", QStringLiteral("Poznamka = ?"), {"barrique"}), 0);
        QVERIFY(f.recorder.shown().isEmpty());
    }

    void aRepeatedNoteIsRefused_data() {
        QTest::addColumn<bool>("closing");
        // Leaving the row and closing the window must both run into the same duplicate-key check.
        QTest::newRow("on leaving the row") << false;
        QTest::newRow("on closing") << true;
    }
    void aRepeatedNoteIsRefused() {
        QFETCH(bool, closing);
        ShellFixture f;
        TFVinoTypy window(nullptr);
        window.show();
        auto* grid = window.findChild<QTableView*>(QStringLiteral("DBGPozn"));
        auto* notes = qobject_cast<SortedTableModel*>(grid->model());
        const int row = notes->findRow(QStringLiteral("Poznamka"), QStringLiteral("barrique"));
        QLineEdit* editor = editNote(grid, row, QStringLiteral("suché"));
        QVERIFY(editor);
        // Return ends editing; the row is then left or the window closed to make the change be
        // stored.
        QTest::keyClick(editor, Qt::Key_Return);
        if (closing) {
            window.findChild<QPushButton*>(QStringLiteral("BKonec"))->click();
        } else {
            grid->setCurrentIndex(notes->index(row + 1, 0));
            // Processing events lets the row change be handled before the checks run.
            QApplication::processEvents();
        }
        QCOMPARE(f.recorder.texts(),
                 QStringList{"Chyba|Poznámka 'suché' již existuje (porušení klíče) ! Změna nebyla uložena."});
        // The table is unchanged: barrique and the existing suché each remain exactly once.
        QCOMPARE(count(f, "Poznamka", QStringLiteral("Poznamka = ?"), {"barrique"}), 1);
        QCOMPARE(count(f, "Poznamka", QStringLiteral("Poznamka = ?"), {"suché"}), 1);
        // The grid shows the stored text again; the window stays open to show it.
        QCOMPARE(notes->value(row, QStringLiteral("Poznamka")).toString(), QStringLiteral("barrique"));
        QVERIFY(window.isVisible());
    }

    void aMissingTableIsFatal() {
        ShellFixture f;
        // Typy.db is removed before the window opens. The window then reports itself not ready,
        // first shows the error captioned ETYPY-2, and the recorder's end count reaches 1.
        QFile::remove(f.exhibitionDir + QStringLiteral("Typy.db"));
        TFVinoTypy window(nullptr);
        QVERIFY(!window.isReady());
        QCOMPARE(f.recorder.shown().first().caption, QStringLiteral("Chyba ETYPY-2"));
        QCOMPARE(f.recorder.endCount(), 1);
    }
};

QTEST_MAIN(TestTypesAndNotes)
#include "tst_typesandnotes.moc"
