/*
 * Tests of the editor for files of variety descriptions, a "[Popisy]" section of code=text lines
 * in cp1250. Each test scripts the file dialogs through DialogScript, which installs a handler in
 * filedialogs, and answers the message boxes through MessageRecorder. It then drives
 * editorsetup::choose, the TFPopisnik window or the whole DLLPopisnik entry, and checks the rows
 * shown, the messages asked and the bytes left on disk. Every file lives in one QTemporaryDir kept
 * for the whole run, so tests that reuse a name rewrite the file first.
 */
#include "descriptionsfile.h"
#include "editorsetup.h"
#include "entries.h"
#include "exhibitionbuilder.h"
#include "filedialogs.h"
#include "messagerecorder.h"
#include "tablefile.h"
#include "testinstallation.h"
#include "tfpopisnik.h"
#include "tfvyber.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using descriptionsfile::Entry;

namespace {

// Replaces any file at the path with exactly these bytes. A failed open ends only this helper,
// since QVERIFY returns from the function it stands in, not from the test.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Answers the file dialogs with the given paths, in order, and records them.
struct DialogScript {
    QStringList answers;
    // Every request in the order asked, so tests can check the caption and the start directory of
    // each dialog.
    QList<filedialogs::Request> asked;
    DialogScript(QStringList paths) : answers(std::move(paths)) {
        // The handler captures this, so the script has to stay where it was made for as long as it
        // is installed.
        filedialogs::setHandler([this](const filedialogs::Request& request) {
            asked.append(request);
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
    }
    // Removes the handler so that later tests do not answer from a finished script.
    ~DialogScript() { filedialogs::setHandler({}); }
};

// Null if the editor has no table named SGPopisy.
QTableWidget* grid(TFPopisnik& editor) {
    return editor.findChild<QTableWidget*>(QStringLiteral("SGPopisy"));
}

void clickButton(QWidget& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Types into whichever widget has the focus, as a user's keys arrive.
void type(const QString& text) {
    for (const QChar ch : text) {
        // Lowercase ASCII maps to its letter key, for example 'r' to Key_R; any other character is
        // sent as Key_A but still carries its own text, so 'ý' arrives as typed.
        const auto code = ch.unicode() < 128 ? Qt::Key(ch.toUpper().unicode()) : Qt::Key_A;
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), code, QString(ch), Qt::NoModifier);
    }
}

// Closes the way the menu does, which runs the editor's question about saving.
void chooseKonec(QWidget& window) {
    auto* konec = window.findChild<QAction*>(QStringLiteral("Konec"));
    QVERIFY(konec);
    konec->trigger();
}

} // namespace

class TestPopisnik : public QObject {
    Q_OBJECT

private:
    // Shared by every test of a run, so a file named in one test can still be there in the next.
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }

private slots:
    void openingSortsCodesAndSavingKeepsThatOrder() {
        const QString file = path(QStringLiteral("Odrudy.po"));
        // The empty description of "c" must survive both opening and saving.
        writeBytes(file, testfiles::cp1250Lines({"[Popisy]", "b=Bílé víno", "A=Aromatické", "c="}));
        DialogScript dialogs({file});
        const std::optional<EditorSetup> setup =
            editorsetup::choose(editorsetup::Mode::Open, dir_.path() + QLatin1Char('/'), nullptr);
        QVERIFY(setup);
        QCOMPARE(dialogs.asked.first().caption, QStringLiteral("Otevření souboru popisů odrůd vína"));

        TFPopisnik editor(setup->target, setup->rows);
        // Sorted by code on opening: from b, A, c in the file to A, b, c.
        QCOMPARE(editor.rows(), (QList<Entry>{{"A", "Aromatické"}, {"b", "Bílé víno"}, {"c", ""}}));
        MessageRecorder recorder; // answers Yes to the save question
        editor.show();
        chooseKonec(editor);
        QVERIFY(!editor.isVisible());
        QCOMPARE(recorder.texts(), QStringList{"Dotaz|Uložit popisy do souboru?"});
        // Written back in the shown order, with the empty description kept as "c=".
        QCOMPARE(testfiles::read(file),
                 testfiles::cp1250Lines({"[Popisy]", "A=Aromatické", "b=Bílé víno", "c="}));
    }

    void typedCellsAreSavedEvenWhileStillEditing() {
        const QString file = path(QStringLiteral("typed.po"));
        TFPopisnik editor(file, {});
        editor.show();
        // The window must be active for QApplication::focusWidget() to exist, or the keys typed
        // below would go nowhere.
        QApplication::setActiveWindow(&editor);
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        QTableWidget* cells = grid(editor);
        // An editor for a new file starts with one empty row to type into.
        QCOMPARE(cells->rowCount(), 1);
        cells->setFocus();
        cells->setCurrentCell(0, 0);
        type("RR");
        // Tab moves to the description cell; the Konec below comes while that cell is still being
        // edited, so saving has to take the editor's text.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        type(QStringLiteral("Ryzlink rýnský, žlutozelený"));
        MessageRecorder recorder;
        chooseKonec(editor);
        QCOMPARE(testfiles::read(file),
                 testfiles::cp1250Lines({"[Popisy]", "RR=Ryzlink rýnský, žlutozelený"}));
    }

    void duplicateCodesBlockSaving_data() {
        QTest::addColumn<QList<Entry>>("rows");
        // Two empty codes count as a duplicate, even when one row has a description.
        QTest::newRow("two empty code cells") << QList<Entry>{{"MT", "x"}, {"", "a"}, {"", ""}};
        QTest::newRow("a copied row") << QList<Entry>{{"MT", "x"}, {"RR", "y"}, {"MT", "x"}};
        // Readers look codes up without regard to case: "rr" would overwrite "RR".
        QTest::newRow("codes differing in case") << QList<Entry>{{"RR", "x"}, {"rr", "y"}};
    }
    // A refused save keeps the window open after a Yes and leaves the old file as it was.
    void duplicateCodesBlockSaving() {
        QFETCH(QList<Entry>, rows);
        const QString file = path(QStringLiteral("dup.po"));
        writeBytes(file, testfiles::cp1250Lines({"[Popisy]", "MT=old"}));
        TFPopisnik editor(file, rows);
        editor.show();
        MessageRecorder recorder;
        recorder.answer(messages::Answer::Yes);
        chooseKonec(editor);
        QVERIFY(editor.isVisible());
        QCOMPARE(recorder.texts(),
                 (QStringList{"Dotaz|Uložit popisy do souboru?",
                              "Upozornění|Některé odrůdy jsou uvedeny více než jednou. Opravte "
                              "tyto záznamy nebo je smažte."}));
        QCOMPARE(testfiles::read(file), testfiles::cp1250Lines({"[Popisy]", "MT=old"}));
        // No lets the window close without saving, so the test does not leave it open.
        recorder.answer(messages::Answer::No);
        editor.close();
        QVERIFY(!editor.isVisible());
    }

    void copyRowThenSaveIsRefused() {
        TFPopisnik editor(path(QStringLiteral("copy.po")), {{"MT", "Müller"}});
        editor.show();
        // BKopie appends a copy of the current row, which at once makes a duplicate code.
        clickButton(editor, "BKopie");
        QCOMPARE(editor.rows(), (QList<Entry>{{"MT", "Müller"}, {"MT", "Müller"}}));
        MessageRecorder recorder;
        recorder.answer(messages::Answer::Yes);
        chooseKonec(editor);
        QVERIFY(editor.isVisible());
        // The save question and the warning about duplicates.
        QCOMPARE(recorder.shown().size(), 2);
        QVERIFY(!QFile::exists(path(QStringLiteral("copy.po"))));
        recorder.answer(messages::Answer::No);
        editor.close();
    }

    void emptyRowsAreNotWrittenAndNoCodesLeaveNoFile() {
        const QString file = path(QStringLiteral("rows.po"));
        {
            // A row with a description but no code is dropped when written.
            TFPopisnik editor(file, {{"", "bez kódu"}, {"VZ", "Veltlín"}});
            MessageRecorder recorder;
            editor.show();
            editor.close();
            QCOMPARE(testfiles::read(file), testfiles::cp1250Lines({"[Popisy]", "VZ=Veltlín"}));
        }
        TFPopisnik editor(file, {});
        MessageRecorder recorder;
        editor.show();
        editor.close();
        // With no coded rows, the file written just before is gone after closing.
        QVERIFY(!QFile::exists(file));
    }

    void closingAnswers() {
        const QString file = path(QStringLiteral("answers.po"));
        writeBytes(file, testfiles::cp1250Lines({"[Popisy]", "MT=old"}));
        TFPopisnik editor(file, {{"MT", "new"}});
        editor.show();
        MessageRecorder recorder;
        // Cancel keeps the editor open; the later No closes it without writing, so the file keeps
        // "MT=old".
        recorder.answer(messages::Answer::Cancel);
        chooseKonec(editor);
        QVERIFY(editor.isVisible());
        recorder.answer(messages::Answer::No);
        chooseKonec(editor);
        QVERIFY(!editor.isVisible());
        QCOMPARE(testfiles::read(file), testfiles::cp1250Lines({"[Popisy]", "MT=old"}));
    }

    void addAndDeleteRows() {
        TFPopisnik editor(path(QStringLiteral("edit.po")), {{"MT", "a"}, {"RR", "b"}});
        editor.show();
        QTableWidget* cells = grid(editor);
        clickButton(editor, "BPridat");
        QCOMPARE(cells->rowCount(), 3);
        // The last row is empty: no second empty row.
        clickButton(editor, "BPridat");
        QCOMPARE(cells->rowCount(), 3);

        MessageRecorder recorder;
        // Only the first delete question gets this No, so the first BSmazat keeps all three rows
        // and the second one deletes.
        recorder.answer(messages::Answer::No);
        cells->setCurrentCell(0, 0);
        clickButton(editor, "BSmazat");
        QCOMPARE(cells->rowCount(), 3);
        clickButton(editor, "BSmazat");
        QCOMPARE(recorder.texts().last(), QStringLiteral("Dotaz|Opravdu smazat řádek?"));
        QCOMPARE(editor.rows(), (QList<Entry>{{"RR", "b"}, {"", ""}}));

        // Deleting every row leaves the heading alone; a row can be added again.
        cells->setCurrentCell(0, 0);
        clickButton(editor, "BSmazat");
        cells->setCurrentCell(0, 0);
        clickButton(editor, "BSmazat");
        QCOMPARE(cells->rowCount(), 0);
        // Deleting or copying with no rows does nothing; BPridat still adds one.
        clickButton(editor, "BSmazat");
        clickButton(editor, "BKopie");
        QCOMPARE(cells->rowCount(), 0);
        clickButton(editor, "BPridat");
        QCOMPARE(cells->rowCount(), 1);
        recorder.answer(messages::Answer::No);
        editor.close();
    }

    void newFileFromVarietyTable() {
        TestInstallation installation;
        QVERIFY(installation.isValid());
        const QString exhibition = installation.createExhibition(2009);
        ExhibitionBuilder builder(exhibition);
        QVERIFY(builder.clear(QStringLiteral("Vino.db")));
        QVERIFY(builder.variety(QStringLiteral("VZ"), QStringLiteral("Veltlínské zelené"), "B", "B", "V"));
        QVERIFY(builder.variety(QStringLiteral("CH"), QStringLiteral("Chardonnay"), "C", "B", "Ch"));
        QVERIFY(builder.variety(QStringLiteral("DO"), QStringLiteral("Dornfelder"), "D", "M", "Dorn."));
        const QString target = path(QStringLiteral("fromtable.po"));
        // First the variety table to read, then the file to create.
        DialogScript dialogs({exhibition + QStringLiteral("Vino.db"), target});
        std::optional<EditorSetup> setup =
            editorsetup::choose(editorsetup::Mode::FromTable, installation.programDir(), nullptr);
        QVERIFY(setup);
        QCOMPARE(setup->target, target);
        // Codes in Czech order: CH after H, so after D.
        QCOMPARE(setup->rows, (QList<Entry>{{"DO", ""}, {"CH", ""}, {"VZ", ""}}));
        QCOMPARE(dialogs.asked.first().caption, QStringLiteral("Otevření databáze odrůd vína"));
        QCOMPARE(dialogs.asked.last().caption, QStringLiteral("Vytvoření souboru popisů odrůd vína"));
        // The table dialog opens in the program directory passed to choose.
        QVERIFY(dialogs.asked.first().directory.startsWith(installation.programDir()));

        // An emptied table gives no codes, and the editor then shows its single empty row.
        QVERIFY(builder.clear(QStringLiteral("Vino.db")));
        DialogScript again({exhibition + QStringLiteral("Vino.db"), target});
        setup = editorsetup::choose(editorsetup::Mode::FromTable, installation.programDir(), nullptr);
        QVERIFY(setup);
        TFPopisnik editor(setup->target, setup->rows);
        QCOMPARE(editor.rows(), (QList<Entry>{{"", ""}}));
    }

    void damagedVarietyTable() {
        const QString damaged = path(QStringLiteral("Vino.db"));
        // Bytes that cannot be read as a table, so choose stops with the error before any editor
        // opens.
        writeBytes(damaged, "not a table");
        DialogScript dialogs({damaged, path(QStringLiteral("new.po"))});
        MessageRecorder recorder;
        QVERIFY(!editorsetup::choose(editorsetup::Mode::FromTable, dir_.path() + QLatin1Char('/'), nullptr));
        QCOMPARE(recorder.texts(), QStringList{"Chyba POPISY-1|Soubor je poškozen !"});
        QCOMPARE(recorder.shown().first().kind, messages::Kind::Error);
        QCOMPARE(recorder.endCount(), 0);
    }

    void choicesThatEndTheModule_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("messages");
        const QString existing = path(QStringLiteral("exists.po"));
        // The mode column holds editorsetup::Mode values as int, cast back in the test function.
        // An empty answer list cancels the first dialog.
        QTest::newRow("open cancelled") << 1 << QStringList{} << QStringList{};
        QTest::newRow("open of a missing file") << 1 << QStringList{path("missing.po")} << QStringList{};
        QTest::newRow("new over an existing file, No")
            << 2 << QStringList{existing} << QStringList{"Ověření|Soubor existuje. Chcete ho přepsat?"};
        QTest::newRow("copy without a source") << 4 << QStringList{path("missing.po")} << QStringList{};
        QTest::newRow("copy over an existing file, No")
            << 4 << QStringList{existing, existing}
            << QStringList{"Ověření|Soubor existuje. Chcete ho přepsat?"};
    }
    void choicesThatEndTheModule() {
        QFETCH(int, mode);
        QFETCH(QStringList, answers);
        // Rewritten for each row, since the shared directory keeps it between rows.
        writeBytes(path(QStringLiteral("exists.po")), testfiles::cp1250Lines({"[Popisy]", "MT=x"}));
        DialogScript dialogs(answers);
        MessageRecorder recorder;
        // No to every question, here the one about overwriting.
        recorder.answer(messages::Answer::No);
        QVERIFY(!editorsetup::choose(editorsetup::Mode(mode), dir_.path() + QLatin1Char('/'), nullptr));
        QTEST(recorder.texts(), "messages");
    }

    // The whole module: choice dialog, copy of a file under a new name, editor, save.
    void copyingAFileThroughTheModule() {
        const QString source = path(QStringLiteral("source.po"));
        const QString target = path(QStringLiteral("target.po"));
        writeBytes(source, testfiles::cp1250Lines({"[Popisy]", "RR=Ryzlink", "MT=Müller"}));
        DialogScript dialogs({source, target});
        MessageRecorder recorder;
        QStringList windows;
        // DLLPopisnik runs its windows modally and returns only when they close, so a timer
        // polling every 10 ms acts as the user. Each modal window is handled once, by its object
        // name.
        QTimer driver;
        connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || windows.contains(modal->objectName()))
                return;
            windows.append(modal->objectName());
            if (modal->objectName() == QLatin1String("FVyber")) {
                // The new-file choice, which here copies source.po under the second path from the
                // script.
                modal->findChild<QRadioButton*>(QStringLiteral("RBNovySoubor"))->click();
                modal->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
            } else {
                modal->findChild<QAction*>(QStringLiteral("Konec"))->trigger();
            }
        });
        driver.start(10);
        DLLPopisnik(nullptr, dir_.path().toUtf8().constData());
        QCOMPARE(windows, (QStringList{"FVyber", "FPopisnik"}));
        // The copy is saved sorted as MT, RR, while the source keeps its own order.
        QCOMPARE(testfiles::read(target), testfiles::cp1250Lines({"[Popisy]", "MT=Müller", "RR=Ryzlink"}));
        QCOMPARE(testfiles::read(source), testfiles::cp1250Lines({"[Popisy]", "RR=Ryzlink", "MT=Müller"}));
    }

    void choiceDialogClosedWithoutChoice() {
        TFVyber choice;
        QVERIFY(choice.findChild<QRadioButton*>(QStringLiteral("RBOtevrit"))->isChecked());
        QCOMPARE(choice.mode(), editorsetup::Mode::Open);
        // A zero timeout fires only once exec has started its loop, so the click on BZavrit
        // reaches a running dialog and rejects it.
        QTimer::singleShot(0, &choice,
                           [&] { choice.findChild<QPushButton*>(QStringLiteral("BZavrit"))->click(); });
        QCOMPARE(choice.exec(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestPopisnik)
#include "tst_popisnik.moc"
