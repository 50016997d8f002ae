/*
 * Drives the score sheet window TFFormular through its widgets, as a user at the keyboard would.
 * The Sheet helper builds and shows the window, finds the grid and the recompute action by object
 * name, and types keys into the current cell or its open editor. MessageRecorder collects every
 * message box as "title|text" and hands out the queued answers, so each test checks both the grid
 * and the messages shown. The grid columns are the sample, the variety and the computed points,
 * then one column per judge from column 3 on. The tests cover layout, key filtering per scale,
 * Enter movement, computing, closing and saving, blind re-entry, the spread warning and scanned
 * sample codes.
 */
#include "messagerecorder.h"
#include "scoregrid.h"
#include "tfformular.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

using messages::Answer;

namespace {

// This is the expected warning when computing finds a bad, out-of-range or empty value. Lines are
// split by \r, and the title comes before the |.
const QString partlyFilled = QStringLiteral(
    "Upozornění|Některé hodnoty neodpovídají podmínkám:\r- chyba v zadání čísla\r- hodnota je mimo "
    "rozsah bodových hodnot\r- hodnota u některého z bodovačů nebyla zadána\rU těchto vzorků byly "
    "zadané hodnoty smazány a přepočet nebyl proveden!");
const QString computeFirst =
    QStringLiteral("Upozornění|Před uložením bodů do databáze je třeba spustit přepočítání.");
const QString saveQuestion = QStringLiteral("Dotaz|Uložit změny do databáze?");

// Three samples with the stored points 0, 15,50 and 12. Their labels show as "A 1", "A 2" and "B
// 7".
QList<SheetRow> threeSamples() {
    return {{"A", 1, "Ryzlink rýnský", 0},
            {"A", 2, "Ryzlink rýnský - pozdní sběr", 15.5},
            {"B", 7, "Muškát", 12}};
}

// The three samples with the points of three judges kept for A 1 (17,67) and
// B 7 (12,00); A 2 has none.
QList<SheetRow> keptSamples() {
    // 17.67 is (17 + 18 + 18) / 3 and 12 is (12 + 11 + 13) / 3. Rule 1 matches what a
    // plain-average sheet saves.
    QList<SheetRow> rows = threeSamples();
    rows[0].points = 17.67;
    rows[0].judges = {17, 18, 18};
    rows[0].leftOut = {false, false, false};
    rows[0].rule = 1;
    rows[2].judges = {12, 11, 13};
    rows[2].leftOut = {false, false, false};
    rows[2].rule = 1;
    return rows;
}

// A shown score sheet of the 20-point scale and the keys typed into it.
struct Sheet {
    // The defaults give three judges, the plain average and the 20-point scale. The grid and the
    // action are looked up by object name after the window is shown.
    explicit Sheet(int judges = 3, scoring::Kind kind = scoring::Kind::Average, int scale = 20,
                   const QList<SheetRow>& rows = threeSamples(), const TFFormular::Options& options = {})
        : window(nullptr, scale, QStringLiteral("Bodovací tabulka stolu: 1"), judges, kind, rows, options) {
        window.show();
        grid = window.findChild<QTableWidget*>(QStringLiteral("SGForm"));
        recompute = window.findChild<QAction*>(QStringLiteral("MIPrepocitej"));
    }

    // Each character is a key press on the focused cell (its editor once open).
    void type(int row, int judge, const QString& keys) {
        // Judge 1 sits in column 3, so the column is 2 + judge.
        grid->setCurrentCell(row, 2 + judge);
        for (QChar key : keys)
            QTest::keyClick(target(), key.toLatin1());
    }
    void press(Qt::Key key) { QTest::keyClick(target(), key); }
    // The first key opens an editor on the cell, and from then on keys must go to the editor
    // rather than the grid.
    QWidget* target() {
        QWidget* editor = grid->indexWidget(grid->currentIndex());
        return editor ? editor : grid;
    }
    // Leaves the cell so that its editor stores the text.
    QString cell(int row, int column) {
        // Moving to another row in the same column closes the editor and stores its text. Row 0
        // moves to row 1, and any other row moves to row 0.
        grid->setCurrentCell(row == 0 ? 1 : 0, column);
        return grid->item(row, column)->text();
    }
    void score(int row, const QStringList& points) {
        for (int judge = 0; judge < points.size(); ++judge)
            type(row, judge + 1, points.at(judge));
    }

    TFFormular window;
    QTableWidget* grid;
    QAction* recompute;
};

} // namespace

class TestScoreSheet : public QObject {
    Q_OBJECT
private slots:
    void layoutOfTheGrid();
    void keyFilter_data();
    void keyFilter();
    void enterMovesDownAndWraps();
    void computation();
    void partlyFilledRowIsEmptiedAndNothingComputed();
    void closing_data();
    void closing();
    void backspaceAfterComputingKeepsSaving();
    void windowNeverExceedsTheScreen();
    void keptPointsAreShownAndOnlyChangedRowsWritten();
    void leftOutPointsAreShownAndKept();
    void blindCheckSavesOnlyAgreedEntries();
    void blindCheckDifferenceConfirmed();
    void spreadWarning_data();
    void spreadWarning();
    void scannedCodeMovesToTheSamplesRow_data();
    void scannedCodeMovesToTheSamplesRow();
};

void TestScoreSheet::layoutOfTheGrid() {
    Sheet sheet(4);
    QCOMPARE(sheet.window.windowTitle(), QStringLiteral("Bodovací tabulka stolu: 1"));
    QStringList headings;
    for (int column = 0; column < sheet.grid->columnCount(); ++column)
        headings.append(sheet.grid->horizontalHeaderItem(column)->text());
    QCOMPARE(headings, (QStringList{"Vzorek", "Odrůda - poznámka [ročník]", "Body", "Body 1", "Body 2",
                                    "Body 3", "Body 4"}));
    // The sizes are fixed: 268 pixels for the variety column and 20 for each row.
    QCOMPARE(sheet.grid->columnWidth(1), 268);
    QCOMPARE(sheet.grid->rowHeight(0), 20);
    QCOMPARE(sheet.grid->item(1, 0)->text(), QStringLiteral("A 2"));
    QCOMPARE(sheet.grid->item(1, 2)->text(), QStringLiteral("15,50"));
    // The computed points are read-only, while the judge cells are editable.
    QVERIFY(!(sheet.grid->item(1, 2)->flags() & Qt::ItemIsEditable));
    QVERIFY(sheet.grid->item(1, 3)->flags() & Qt::ItemIsEditable);
    QVERIFY(sheet.recompute->isEnabled());
    // Tab passes from the last judge to the first judge of the next row.
    sheet.grid->setCurrentCell(0, 6);
    sheet.press(Qt::Key_Tab);
    QCOMPARE(sheet.grid->currentRow(), 1);
    QCOMPARE(sheet.grid->currentColumn(), 3);
    // The window fits the grid.
    int columns = 0;
    for (int column = 0; column < sheet.grid->columnCount(); ++column)
        columns += sheet.grid->columnWidth(column);
    // Every column fits into the viewport, as do at least the three rows of 20 pixels.
    QVERIFY(sheet.grid->viewport()->width() >= columns);
    QVERIFY(sheet.grid->viewport()->height() >= 3 * 20);
}

void TestScoreSheet::keyFilter_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("recompute"); // enabled afterwards

    // Each key is checked against the scale as it is typed. On 20, "21" keeps "2" because the 1
    // would make 21. "1a7.5" keeps "17" because the a, the point and the 5 (which would make 175)
    // are all refused.
    QTest::newRow("top of 20") << 20 << "20"
                               << "20" << true;
    QTest::newRow("21 refused") << 20 << "21"
                                << "2" << true;
    QTest::newRow("20,5 refused") << 20 << "20,5"
                                  << "20," << true;
    QTest::newRow("decimal comma") << 20 << "17,5"
                                   << "17,5" << true;
    QTest::newRow("point and letters refused") << 20 << "1a7.5"
                                               << "17" << true;
    // No key is accepted, so the cell stays unchanged and recompute stays disabled.
    QTest::newRow("lone comma refused") << 20 << ","
                                        << "" << false;
    QTest::newRow("top of 5") << 5 << "5"
                              << "5" << true;
    QTest::newRow("5,5 refused") << 5 << "5,5"
                                 << "5," << true;
    QTest::newRow("top of 100") << 100 << "100"
                                << "100" << true;
}

void TestScoreSheet::keyFilter() {
    QFETCH(int, scale);
    QFETCH(QString, keys);
    QFETCH(QString, cell);
    QFETCH(bool, recompute);
    Sheet sheet(3, scoring::Kind::Average, scale);
    // Recompute starts disabled, so the check shows whether the accepted keys enabled it again.
    sheet.recompute->setEnabled(false); // as after a computation
    sheet.type(0, 1, keys);
    QCOMPARE(sheet.cell(0, 3), cell);
    QCOMPARE(sheet.recompute->isEnabled(), recompute);
}

void TestScoreSheet::enterMovesDownAndWraps() {
    Sheet sheet;
    // Judge 2 is column 4. Return stores 17 and moves down one row in the same column.
    sheet.type(0, 2, "17");
    sheet.press(Qt::Key_Return);
    QCOMPARE(sheet.grid->currentRow(), 1);
    QCOMPARE(sheet.grid->currentColumn(), 4);
    QCOMPARE(sheet.grid->item(0, 4)->text(), QStringLiteral("17"));
    sheet.press(Qt::Key_Return);
    // From row 1, Return goes to row 2, and keypad Enter on the last row wraps to row 0.
    sheet.press(Qt::Key_Enter);
    QCOMPARE(sheet.grid->currentRow(), 0);
    QCOMPARE(sheet.grid->currentColumn(), 4);
}

void TestScoreSheet::computation() {
    MessageRecorder recorder;
    Sheet sheet;
    sheet.score(0, {"17", "18", "18"}); // A 1: 17,67
    // A 2 stays empty: keeps its stored 15,50.
    sheet.score(2, {"0", "0", "0"}); // B 7: the sum is not above 0
    sheet.window.MIPrepocitejClick();
    QCOMPARE(recorder.texts(), QStringList());
    QCOMPARE(sheet.grid->item(0, 2)->text(), QStringLiteral("17,67"));
    QCOMPARE(sheet.grid->item(1, 2)->text(), QStringLiteral("15,50"));
    // Zero points leave B 7 at its stored 12,00, and a computation without warnings disables
    // recompute.
    QCOMPARE(sheet.grid->item(2, 2)->text(), QStringLiteral("12,00"));
    QVERIFY(!sheet.recompute->isEnabled());
}

void TestScoreSheet::partlyFilledRowIsEmptiedAndNothingComputed() {
    MessageRecorder recorder;
    Sheet sheet;
    sheet.score(0, {"17", "18", "18"});
    // Judge 1 left empty and judge 2 at 16 make A 2 partly filled.
    sheet.score(1, {"", "16"});
    sheet.window.MIPrepocitejClick();
    QCOMPARE(recorder.texts(), QStringList{partlyFilled});
    // The partly filled row is emptied, and the complete row keeps its typed 17. Its points stay
    // at the stored 0,00 because nothing was computed, and recompute stays enabled.
    QCOMPARE(sheet.grid->item(1, 4)->text(), QString());
    QCOMPARE(sheet.grid->item(0, 3)->text(), QStringLiteral("17"));
    QCOMPARE(sheet.grid->item(0, 2)->text(), QStringLiteral("0,00"));
    QVERIFY(sheet.recompute->isEnabled());
}

void TestScoreSheet::closing_data() {
    QTest::addColumn<bool>("compute");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("saved");

    // Answering Yes before any computation brings the compute-first warning, and the window stays
    // open and unsaved.
    QTest::newRow("saving refused before computing")
        << false << int(Answer::Yes) << QStringList{saveQuestion, computeFirst} << true << false;
    QTest::newRow("cancel") << true << int(Answer::Cancel) << QStringList{saveQuestion} << true << false;
    // No closes the window without saving, while Cancel keeps it open.
    QTest::newRow("no") << true << int(Answer::No) << QStringList{saveQuestion} << false << false;
    QTest::newRow("saved unchanged after one computation")
        << true << int(Answer::Yes) << QStringList{saveQuestion} << false << true;
}

void TestScoreSheet::closing() {
    QFETCH(bool, compute);
    QFETCH(int, answer);
    QFETCH(QStringList, messages);
    QFETCH(bool, open);
    QFETCH(bool, saved);
    MessageRecorder recorder;
    Sheet sheet;
    if (compute)
        sheet.window.MIPrepocitejClick();
    // The answer is queued before closing, so the save question receives it.
    recorder.answer(static_cast<Answer>(answer));
    sheet.window.MIKonecClick();
    QCOMPARE(recorder.texts(), messages);
    QCOMPARE(sheet.window.isVisible(), open);
    QCOMPARE(sheet.window.saved(), saved);
    if (saved) {
        const QList<SheetRow> results = sheet.window.results();
        QCOMPARE(results.size(), 3);
        // No judge points were typed, so the stored 15,50 and 12 are saved unchanged.
        QCOMPARE(results.at(1).points, 15.5);
        QCOMPARE(results.at(2).points, 12.0);
    }
}

void TestScoreSheet::backspaceAfterComputingKeepsSaving() {
    MessageRecorder recorder;
    Sheet sheet;
    sheet.score(0, {"17", "18", "18"});
    sheet.window.MIPrepocitejClick();
    sheet.grid->setCurrentCell(0, 3);
    // F2 opens the editor on the typed 17, and End then Backspace leave 1.
    QTest::keyClick(sheet.grid, Qt::Key_F2);
    sheet.press(Qt::Key_End);
    sheet.press(Qt::Key_Backspace);
    QCOMPARE(sheet.cell(0, 3), QStringLiteral("1"));
    // The edit leaves recompute disabled, and closing with Yes saves the computed 17,67 without
    // the compute-first warning.
    QVERIFY(!sheet.recompute->isEnabled());
    sheet.window.close();
    QCOMPARE(recorder.texts(), QStringList{saveQuestion});
    QVERIFY(sheet.window.saved());
    QCOMPARE(sheet.window.results().at(0).points, 17.67);
}

void TestScoreSheet::windowNeverExceedsTheScreen() {
    QList<SheetRow> many;
    // 200 rows and ten judges would need more than the screen.
    for (int number = 1; number <= 200; ++number)
        many.append({"A", number, "Ryzlink rýnský", 0});
    Sheet sheet(10, scoring::Kind::Average, 20, many);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(sheet.window.width() <= screen.width());
    QVERIFY(sheet.window.height() <= screen.height());
    // The window is capped to the available screen area, yet it still uses more than half of its
    // height.
    QVERIFY(sheet.window.height() > screen.height() / 2);
}

void TestScoreSheet::keptPointsAreShownAndOnlyChangedRowsWritten() {
    MessageRecorder recorder;
    Sheet sheet(3, scoring::Kind::Average, 20, keptSamples());
    // The kept judge points are shown. Column 4 is judge 2 of A 1 and column 5 is judge 3 of B 7,
    // while A 2 has none.
    QCOMPARE(sheet.grid->item(0, 4)->text(), QStringLiteral("18"));
    QCOMPARE(sheet.grid->item(1, 3)->text(), QString());
    QCOMPARE(sheet.grid->item(2, 5)->text(), QStringLiteral("13"));
    // A correction of one cell: 12 -> 15 makes B 7 13,00.
    sheet.grid->item(2, 3)->setText(QString());
    sheet.type(2, 1, "15");
    sheet.window.MIPrepocitejClick();
    QCOMPARE(sheet.grid->item(0, 2)->text(), QStringLiteral("17,67"));
    QCOMPARE(sheet.grid->item(2, 2)->text(), QStringLiteral("13,00"));
    recorder.answer(Answer::Yes);
    sheet.window.close();
    const QList<SheetRow> results = sheet.window.results();
    QVERIFY(!results.at(0).writePoints); // unchanged: keeps when and where it was typed
    QVERIFY(!results.at(1).writePoints); // nothing typed
    // Only B 7 changed, so only its row is written: with the new judge points, rule 1 and no
    // verified flag.
    QVERIFY(results.at(2).writePoints);
    QCOMPARE(results.at(2).judges, (QList<double>{15, 11, 13}));
    QCOMPARE(results.at(2).rule, 1);
    QVERIFY(!results.at(2).verified);
}

void TestScoreSheet::leftOutPointsAreShownAndKept() {
    MessageRecorder recorder;
    // The designated initialiser sets only outlierDistance, and the other options keep their
    // defaults.
    Sheet sheet(4, scoring::Kind::WithoutOutliers, 20, threeSamples(), {.outlierDistance = 1.4});
    sheet.score(0, {"17", "17", "18", "12"});
    sheet.window.MIPrepocitejClick();
    // 12 is left out, giving (17 + 17 + 18) / 3 = 17,33, and judge 4's cell in column 6 is struck
    // out.
    QCOMPARE(sheet.grid->item(0, 2)->text(), QStringLiteral("17,33"));
    QVERIFY(sheet.grid->item(0, 6)->font().strikeOut());
    QVERIFY(!sheet.grid->item(0, 5)->font().strikeOut());
    recorder.answer(Answer::Yes);
    sheet.window.close();
    const SheetRow saved = sheet.window.results().at(0);
    QCOMPARE(saved.leftOut, (QList<bool>{false, false, false, true}));
    // The saved row carries the left-out flags and rule 4 for this kind.
    QCOMPARE(saved.rule, 4);

    // Opened again, the left-out points show as such before any computation.
    QList<SheetRow> again = threeSamples();
    // The saved row is fed back as the first sample of a new sheet.
    again[0] = saved;
    Sheet reopened(4, scoring::Kind::WithoutOutliers, 20, again, {.outlierDistance = 1.4});
    QCOMPARE(reopened.grid->item(0, 6)->text(), QStringLiteral("12"));
    QVERIFY(reopened.grid->item(0, 6)->font().strikeOut());
}

void TestScoreSheet::blindCheckSavesOnlyAgreedEntries() {
    MessageRecorder recorder;
    Sheet sheet(3, scoring::Kind::Average, 20, keptSamples(), {.blindCheck = true});
    // The first entry stays hidden; a row without one cannot be typed.
    QCOMPARE(sheet.grid->item(0, 3)->text(), QString());
    QVERIFY(!(sheet.grid->item(1, 3)->flags() & Qt::ItemIsEditable));
    QVERIFY(sheet.window.findChild<QAction*>(QStringLiteral("MIPotvrdit")));
    // Only judge 3 of A 1 differs from the hidden first entry (16 against 18), while B 7 repeats
    // its first entry exactly.
    sheet.score(0, {"17", "18", "16"}); // 16 against 18
    sheet.score(2, {"12", "11", "13"});
    sheet.window.MIPrepocitejClick();
    QCOMPARE(
        recorder.texts(),
        QStringList{QStringLiteral(
            "Upozornění|Kontrolní zadání se liší od prvního v 1 buňkách (jsou označeny červeně).\rOpravte "
            "je podle bodovacího lístku, nebo správnou hodnotu kontrolního zadání potvrďte položkou "
            "\"Potvrdit hodnotu\".")});
    // The tooltip of the differing cell shows the first entry.
    QCOMPARE(sheet.grid->item(0, 5)->toolTip(), QStringLiteral("1. zadání: 18"));
    recorder.clear();
    recorder.answer(Answer::Yes);
    sheet.window.close();
    // After the save question, closing with Yes is refused because one cell still differs, and the
    // window stays open.
    QCOMPARE(recorder.texts(),
             (QStringList{saveQuestion, QStringLiteral("Upozornění|Kontrolní zadání se liší od prvního v 1 "
                                                       "buňkách. Uložit lze až shodná zadání.")}));
    QVERIFY(sheet.window.isVisible());

    // The paper says 18: typed again, both entries agree.
    sheet.grid->item(0, 5)->setText(QString());
    sheet.type(0, 3, "18");
    recorder.clear();
    sheet.window.MIPrepocitejClick();
    QCOMPARE(recorder.texts(), QStringList());
    // With both entries equal, no message appears and the tooltip is cleared.
    QCOMPARE(sheet.grid->item(0, 5)->toolTip(), QString());
    recorder.answer(Answer::Yes);
    sheet.window.close();
    QVERIFY(sheet.window.saved());
    const QList<SheetRow> results = sheet.window.results();
    // A 1 is verified and written with the agreed points. A 2 had no first entry and is not
    // written.
    QVERIFY(results.at(0).verified && results.at(0).writePoints);
    QCOMPARE(results.at(0).judges, (QList<double>{17, 18, 18}));
    QVERIFY(!results.at(1).writePoints);
}

void TestScoreSheet::blindCheckDifferenceConfirmed() {
    MessageRecorder recorder;
    Sheet sheet(3, scoring::Kind::Average, 20, keptSamples(), {.blindCheck = true});
    sheet.score(0, {"17", "18", "18"});
    sheet.score(2, {"12", "11", "15"}); // the first entry had 13; the paper says 15
    sheet.window.MIPrepocitejClick();
    QCOMPARE(recorder.texts().size(), 1);
    // The confirm action acts on the current cell, so judge 3 of B 7 is selected first.
    sheet.grid->setCurrentCell(2, 5);
    sheet.window.findChild<QAction*>(QStringLiteral("MIPotvrdit"))->trigger();
    QCOMPARE(sheet.grid->item(2, 5)->toolTip(), QString());
    recorder.clear();
    recorder.answer(Answer::Yes);
    sheet.window.close();
    QCOMPARE(recorder.texts(), QStringList{saveQuestion});
    QVERIFY(sheet.window.saved());
    QCOMPARE(sheet.window.results().at(2).judges, (QList<double>{12, 11, 15}));
    // The confirmed 15 is saved: (12 + 11 + 15) / 3 = 12,67.
    QCOMPARE(sheet.window.results().at(2).points, 12.67);
}

void TestScoreSheet::spreadWarning_data() {
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<int>("answer"); // to the spread question
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("saved");

    // This is the expected question naming A 1 when its judges differ by more than the limit.
    const QString question =
        QStringLiteral("Dotaz|Bodovači se rozcházejí o více než 2 bodů u vzorků: A 1.\rUložit přesto?");
    // 17 to 19 is a spread of 2, which is not above the limit, while 17 to 20 is 3, which is above
    // it.
    QTest::newRow("within the spread")
        << QStringList{"17", "19", "18"} << int(Answer::Yes) << QStringList{saveQuestion} << true;
    QTest::newRow("apart, kept open")
        << QStringList{"17", "20", "18"} << int(Answer::No) << QStringList{saveQuestion, question} << false;
    QTest::newRow("apart, saved anyway")
        << QStringList{"17", "20", "18"} << int(Answer::Yes) << QStringList{saveQuestion, question} << true;
}

void TestScoreSheet::spreadWarning() {
    QFETCH(QStringList, points);
    QFETCH(int, answer);
    QFETCH(QStringList, messages);
    QFETCH(bool, saved);
    MessageRecorder recorder;
    Sheet sheet(3, scoring::Kind::Average, 20, threeSamples(), {.spreadLimit = 2.0});
    sheet.score(0, points);
    sheet.window.MIPrepocitejClick();
    const bool marked = messages.size() > 1; // asked about: the row is marked
    // The first sample's tooltip gives the spread of 3 only when the question was asked.
    QCOMPARE(sheet.grid->item(0, 0)->toolTip(), marked ? QStringLiteral("Rozptyl bodů 3") : QString());
    // Answers are queued in order: the first goes to the save question and the second to the
    // spread question.
    recorder.answer(Answer::Yes);
    recorder.answer(static_cast<Answer>(answer));
    sheet.window.close();
    QCOMPARE(recorder.texts(), messages);
    QCOMPARE(sheet.window.saved(), saved);
}

void TestScoreSheet::scannedCodeMovesToTheSamplesRow_data() {
    QTest::addColumn<QString>("scanned");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("message");
    // The sample codes are 11, 12 and 17, so KV17 goes to B 7 and KV12 goes to A 2.
    QTest::newRow("code of B 7") << "KV17" << 2 << "";
    QTest::newRow("typed in small letters") << "kv12" << 1 << "";
    // A scanner typing through a Czech keyboard: the keys 1 and 2 give "+" and "ě".
    QTest::newRow("Czech keyboard") << QStringLiteral("KV+ě") << 1 << "";
    // An unknown code, or text that is not a code, leaves the current row unchanged and shows a
    // warning.
    QTest::newRow("not on this sheet")
        << "KV5" << 0 << "Upozornění|Vzorek s kódem KV5 na tomto bodovacím listu není.";
    QTest::newRow("no sample code") << "KVX1" << 0 << "Upozornění|„KVX1“ není kód vzorku.";
}

// Typed into the open editor of A 1's first judge, key by key as a scanner
// types; the points typed there stay.
void TestScoreSheet::scannedCodeMovesToTheSamplesRow() {
    QFETCH(QString, scanned);
    QFETCH(int, row);
    QFETCH(QString, message);
    MessageRecorder recorder;
    QList<SheetRow> rows = threeSamples();
    // The scanned text is matched against these codes.
    rows[0].code = 11;
    rows[1].code = 12;
    rows[2].code = 17;
    Sheet sheet(3, scoring::Kind::Average, 20, rows);
    // 16 is typed first, so the last check shows that it survives the scan.
    sheet.type(0, 1, "16");
    for (const QChar key : scanned + QLatin1Char('\r')) {
        // Each character is sent as its text with an unknown key code, and the final \r is sent as
        // Return, which ends the scanned code.
        QKeyEvent press(QEvent::KeyPress, key == QLatin1Char('\r') ? Qt::Key_Return : Qt::Key_unknown,
                        Qt::NoModifier, QString(key));
        QApplication::sendEvent(sheet.target(), &press);
    }
    // Only the row changes, and the column stays at judge 1.
    QCOMPARE(sheet.grid->currentRow(), row);
    QCOMPARE(sheet.grid->currentColumn(), 3);
    QCOMPARE(recorder.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(sheet.cell(0, 3), QStringLiteral("16"));
}

// Widgets and key events need a full QApplication.
QTEST_MAIN(TestScoreSheet)
#include "tst_scoresheet.moc"
