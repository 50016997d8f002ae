/*
 * Tests TFView, the generic table window, and its entry DLLZamkovac, which open one table of the
 * exhibition folder in the editable grid DBGDB. Slots open the window directly through open, type
 * into cells with typeInto and move the current row, which makes the grid store the record. count
 * then checks the result in the table. They cover how a server table is held against another
 * station, the window's caption, menu, size and the warning shown before it appears, and refusal
 * of values of the wrong type or length. They also cover Escape, appending, deleting after a
 * question, duplicate keys, rows in the order of a named index, and tables or indexes that cannot
 * be opened.
 */
#include "entries.h"
#include "masterfixture.h"
#include "tfview.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QSqlQuery>

class TestZamkovac : public QObject {
    Q_OBJECT

    // One known row in the tables that start empty.
    static void addRows(MasterFixture& f) {
        // One supplier with code 7 and one sample of that supplier; the sample's values are all of
        // their field's kind, so typed changes alone cause any refusal.
        QVERIFY(f.builder.supplier(7, QStringLiteral("Novák"), QStringLiteral("Petr"),
                                   QStringLiteral("Hlavní 1"), QStringLiteral("Kvasice")));
        ExhibitionBuilder::Sample sample;
        sample.kod = 1;
        sample.supplier = 7;
        sample.variety = QStringLiteral("RR");
        sample.vintage = 2024;
        sample.letter = QStringLiteral("C");
        sample.number = 1;
        sample.points = 16.5;
        QVERIFY(f.builder.sample(sample));
    }

    // Czech texts are chosen before opening so any error or warning from openTable uses them. A
    // failed open returns null and shows nothing.
    static std::unique_ptr<TFView> open(MasterFixture& f, const QString& table,
                                        const QString& index = QString()) {
        auto window = std::make_unique<TFView>(nullptr);
        window->setCzechTexts(true);
        if (!window->openTable(f.exhibitionDir, table, index))
            return nullptr;
        window->show();
        return window;
    }

    // The window's grid, found by object name.
    static QTableView* grid(TFView& window) { return window.findChild<QTableView*>(QStringLiteral("DBGDB")); }

    // Matches header text, which the server test shows are the field names. An unknown field gives
    // -1, and the model index built from it is invalid.
    static int column(QTableView* grid, const QString& field) {
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            if (grid->model()->headerData(c, Qt::Horizontal).toString() == field)
                return c;
        }
        return -1;
    }

    // Types the text into a cell of the grid and confirms it with Enter.
    static void typeInto(QTableView* grid, int row, const QString& field, const QString& text) {
        const QModelIndex cell = grid->model()->index(row, column(grid, field));
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        // The grid may keep older editors hidden in the viewport, so the last visible one is the
        // one just opened.
        QLineEdit* editor = nullptr;
        for (QLineEdit* candidate : grid->viewport()->findChildren<QLineEdit*>()) {
            if (candidate->isVisible())
                editor = candidate;
        }
        QVERIFY(editor);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The grid hands the text over once the event loop runs.
        QApplication::processEvents();
    }

    static int count(MasterFixture& f, const QString& table, const QString& field, const QVariant& value) {
        // The table name is the file name up to the first dot, e.g. Osoba.db gives Osoba; the
        // value is bound.
        const QString name = table.left(table.indexOf(QLatin1Char('.')));
        return f
            .value(table, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(name, field), {value})
            .toInt();
    }

private slots:
    // On a server the window holds its table while it is open: another
    // station is refused and told who holds it, nobody else writes, readers
    // read; the window's own edits are stored as on files.
    void aServerTableIsHeldWhileTheWindowIsOpen() {
        TestPostgres postgres;
        // The slot needs a reachable server; its error text is the failure message.
        QVERIFY2(postgres.lastError().isEmpty(), qPrintable(postgres.lastError()));
        MasterFixture f;
        // Both tables move to the server; supplier 8 below gives the grid a second row to move to.
        QVERIFY(f.onServer(postgres, {QStringLiteral("Osoba.db"), QStringLiteral("Vzorek.db")}));
        addRows(f);
        QVERIFY(f.builder.supplier(8, QStringLiteral("Hora"), QString(), QString(), QString()));
        // A separate connection to the same table that plays the other station.
        TableFile otherStation(f.exhibitionDir, QStringLiteral("Osoba.db"));
        QVERIFY(otherStation.isServer());
        // The station's name on the server, which the refusal message must quote.
        const QString station =
            otherStation.scalar(QStringLiteral("SELECT current_setting('application_name')")).toString();
        QVERIFY(!station.isEmpty());
        // Its writes give up soon instead of after the stations' wait.
        QVERIFY(otherStation.exec(QStringLiteral("SET lock_timeout = '200ms'")));

        // Held from here until the window is destroyed.
        auto window = open(f, QStringLiteral("Osoba.db"));
        QVERIFY2(window, qPrintable(f.messages.texts().join('\n')));
        // Clears the warning the first open shows so only the refusal is compared.
        f.messages.clear();
        // A second window on the same table is refused and returns null.
        QVERIFY(!open(f, QStringLiteral("Osoba.db")));
        QCOMPARE(
            f.messages.texts(),
            QStringList{QStringLiteral("Chyba|Tabulku %1Osoba.db právě používá jiná stanice (%2). Zkuste "
                                       "to později.")
                            .arg(f.exhibitionDir, station)});
        QCOMPARE(otherStation.scalar(QStringLiteral("SELECT Prijmeni FROM Osoba WHERE Kod = 7")).toString(),
                 QStringLiteral("Novák"));
        // The update fails while the window holds the table, and busy reports that the statement
        // was blocked.
        QVERIFY(!otherStation.exec(QStringLiteral("UPDATE Osoba SET Obec = 'Bzenec' WHERE Kod = 7")));
        QVERIFY(otherStation.busy());

        typeInto(grid(*window), 0, QStringLiteral("Obec"), QStringLiteral("Mikulov"));
        // Moving to row 1 stores the typed town, as on file tables.
        grid(*window)->setCurrentIndex(grid(*window)->model()->index(1, 0));
        QCOMPARE(count(f, QStringLiteral("Osoba.db"), QStringLiteral("Obec"), QStringLiteral("Mikulov")), 1);
        // Stored and held again: still nobody else writes.
        QVERIFY(!otherStation.exec(QStringLiteral("UPDATE Osoba SET Obec = 'Bzenec' WHERE Kod = 7")));
        // No column of the server's own shows; the headings are the fields' names.
        QCOMPARE(column(grid(*window), QStringLiteral("Kod")), 0);
        // Six columns, all of them fields of the table.
        QCOMPARE(grid(*window)->model()->columnCount(), 6);

        // Closing and destroying the window lets go of the table, after which the other station
        // writes and a new window opens.
        window->close();
        window.reset();
        QVERIFY(otherStation.exec(QStringLiteral("UPDATE Osoba SET Obec = 'Bzenec' WHERE Kod = 7")));
        QVERIFY(open(f, QStringLiteral("Osoba.db")));
    }

    void eachTableOpensInItsWindow_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("czech");
        // Each row gives the size the entry is asked for and whether Czech texts are used.
        QTest::newRow("samples") << "Vzorek.db" << 600 << 600 << true;
        QTest::newRow("suppliers") << "Osoba.db" << 600 << 600 << true;
        QTest::newRow("varieties") << "Vino.db" << 500 << 600 << true;
        QTest::newRow("types") << "Typy.db" << 165 << 170 << true;
        QTest::newRow("notes") << "Poznamka.db" << 165 << 600 << true;
        QTest::newRow("types, English") << "Typy.db" << 165 << 170 << false;
        QTest::newRow("notes, English") << "Poznamka.db" << 165 << 600 << false;
    }
    void eachTableOpensInItsWindow() {
        QFETCH(QString, table);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, czech);
        MasterFixture f;
        bool visibleAtWarning = true;
        QStringList shown;
        // Before each message is answered, the handler notes whether a visible FView exists then;
        // the message is recorded as "caption|text" and answered Ok.
        messages::setHandler([&](const messages::Message& message) {
            visibleAtWarning = false;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() == QLatin1String("FView") && widget->isVisible())
                    visibleAtWarning = true;
            }
            shown << message.caption + QLatin1Char('|') + message.text;
            return messages::Answer::Ok;
        });
        QString caption;
        QString menu;
        QSize size;
        // Runs once an FView opens and records its caption, the first menu's text and the frame
        // size.
        gridtest::whenOpen(QStringLiteral("FView"), [&](QWidget* window) {
            caption = window->windowTitle();
            menu = window->findChild<QMenuBar*>()->actions().value(0)->text();
            size = window->frameGeometry().size();
        });
        // An empty index opens the table in its own order.
        DLLZamkovac(nullptr, f.exhibitionDir.toUtf8(), table.toUtf8(), "", width, height, czech ? 1 : 0);

        // The warning came while no window of the grid was visible, so it is shown before the
        // window opens.
        QVERIFY(!visibleAtWarning);
        QCOMPARE(shown,
                 QStringList{czech ? QStringLiteral("Upozornění|Změna dat může způsobit problémy při běhu "
                                                    "programu!")
                                   : QStringLiteral("Warning|Change of data may cause serious trouble of "
                                                    "program!")});
        QCOMPARE(caption, czech ? QStringLiteral("Exkluzívní přístup do databáze ") + f.exhibitionDir + table
                                : QStringLiteral("Exclusive access to ") + f.exhibitionDir + table +
                                      QStringLiteral(" data table"));
        QCOMPARE(menu, czech ? QStringLiteral("&Zavřít") : QStringLiteral("&Close"));
        // The outer frame, not the inner area, gets the requested width and height.
        QCOMPARE(size, QSize(width, height));
    }

    void anEditIsStoredWhenTheRecordIsLeft_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("stored");
        // Body is typed with a decimal comma and stored as the number 17.5.
        QTest::newRow("samples") << "Vzorek.db"
                                 << "Body"
                                 << "17,5" << QVariant(17.5);
        QTest::newRow("suppliers") << "Osoba.db"
                                   << "Obec"
                                   << "Mikulov" << QVariant(QStringLiteral("Mikulov"));
        QTest::newRow("varieties") << "Vino.db"
                                   << "Zkratka"
                                   << "Nová" << QVariant(QStringLiteral("Nová"));
        // Cely_Nazev is typed in full, as long as the field allows.
        QTest::newRow("types, the full width") << "Typy.db"
                                               << "Cely_Nazev"
                                               << "Bílá tichá" << QVariant(QStringLiteral("Bílá tichá"));
        QTest::newRow("notes") << "Poznamka.db"
                               << "Poznamka"
                               << "víno z Kvasic" << QVariant(QStringLiteral("víno z Kvasic"));
    }
    void anEditIsStoredWhenTheRecordIsLeft() {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QVariant, stored);
        MasterFixture f;
        addRows(f);
        // A second supplier, so moving to row 1 is possible in Osoba.db.
        QVERIFY(f.builder.supplier(8, QStringLiteral("Hora"), QString(), QString(), QString()));
        auto window = open(f, table);
        QVERIFY(window);
        typeInto(grid(*window), 0, field, typed);
        // Return only hands the text to the grid; nothing is stored yet.
        QCOMPARE(count(f, table, field, stored), 0);
        grid(*window)->setCurrentIndex(grid(*window)->model()->index(1, 0));
        // Leaving the record stores it once.
        QCOMPARE(count(f, table, field, stored), 1);
        // Opening shows the warning and the store shows nothing more.
        QCOMPARE(f.messages.texts(), QStringList{QStringLiteral(
                                         "Upozornění|Změna dat může způsobit problémy při běhu programu!")});
    }

    void aValueOfTheWrongTypeIsRefused_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Integer fields refuse letters and decimals, and the points field refuses a second comma;
        // the message quotes the text and the field.
        QTest::newRow("sample vintage") << "Vzorek.db"
                                        << "Rocnik"
                                        << "2024a"
                                        << "Chyba|'2024a' není platné celé číslo (pole Rocnik) !";
        QTest::newRow("sample points") << "Vzorek.db"
                                       << "Body"
                                       << "16,5,1"
                                       << "Chyba|'16,5,1' není platné číslo (pole Body) !";
        QTest::newRow("sample table without points") << "Vzorek.db"
                                                     << "Stul"
                                                     << "první"
                                                     << "Chyba|'první' není platné celé číslo (pole Stul) !";
        QTest::newRow("sample number with a decimal") << "Vzorek.db"
                                                      << "Cislo"
                                                      << "12,5"
                                                      << "Chyba|'12,5' není platné celé číslo (pole Cislo) !";
        QTest::newRow("supplier code") << "Osoba.db"
                                       << "Kod"
                                       << "x7"
                                       << "Chyba|'x7' není platné celé číslo (pole Kod) !";
        QTest::newRow("supplier active") << "Osoba.db"
                                         << "Aktivni"
                                         << "ano"
                                         << "Chyba|'ano' není platné celé číslo (pole Aktivni) !";
        // A text longer than its field would print on every document.
        QTest::newRow("sample letter") << "Vzorek.db"
                                       << "Pismeno" << QString(300, QLatin1Char('A'))
                                       << "Chyba|Text je delší než povolená délka 3 (pole Pismeno) !";
        QTest::newRow("supplier municipality") << "Osoba.db"
                                               << "Obec"
                                               << "Velké Bílovice u Břeclavi 1"
                                               << "Chyba|Text je delší než povolená délka 25 (pole Obec) !";
    }
    void aValueOfTheWrongTypeIsRefused() {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        MasterFixture f;
        addRows(f);
        // The first row read holds no value there: the table's own type counts.
        QVERIFY(f.builder.exec(QStringLiteral("Vzorek.db"), QStringLiteral("UPDATE Vzorek SET Stul = NULL")));
        // Table name without its extension, as in count.
        const QString name = table.left(table.indexOf(QLatin1Char('.')));
        // The value and the storage type the database reports for the first row, both kept for the
        // final comparison.
        const QString before =
            f.value(table, QStringLiteral("SELECT %1 FROM %2").arg(field, name)).toString();
        const QString kind =
            f.value(table, QStringLiteral("SELECT typeof(%1) FROM %2").arg(field, name)).toString();
        auto window = open(f, table);
        QVERIFY(window);
        // Clears the warning so only the refusal is compared.
        f.messages.clear();
        typeInto(grid(*window), 0, field, typed);
        QCOMPARE(f.messages.texts(), QStringList{message});
        // Closing after a refusal stores nothing: value and storage type are unchanged.
        window->close();
        QCOMPARE(f.value(table, QStringLiteral("SELECT %1 FROM %2").arg(field, name)).toString(), before);
        QCOMPARE(f.value(table, QStringLiteral("SELECT typeof(%1) FROM %2").arg(field, name)).toString(),
                 kind);
    }

    void closingStoresTheCellBeingEdited() {
        MasterFixture f;
        addRows(f);
        auto window = open(f, QStringLiteral("Osoba.db"));
        QVERIFY(window);
        QTableView* view = grid(*window);
        const QModelIndex cell = view->model()->index(0, column(view, QStringLiteral("Obec")));
        view->setCurrentIndex(cell);
        view->edit(cell);
        // The first editor in the viewport, the only one since just one cell was edited.
        QLineEdit* editor = view->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText(QStringLiteral("Mutěnice"));
        // Closing through Zavrit while the editor is still open.
        window->findChild<QAction*>(QStringLiteral("Zavrit"))->trigger();
        QVERIFY(!window->isVisible());
        // The editor's text reached the table on close.
        QCOMPARE(count(f, QStringLiteral("Osoba.db"), QStringLiteral("Obec"), QStringLiteral("Mutěnice")), 1);
    }

    void escapeDropsTheChangesOfTheRecord() {
        MasterFixture f;
        addRows(f);
        QVERIFY(f.builder.supplier(8, QStringLiteral("Hora"), QString(), QString(), QString()));
        auto window = open(f, QStringLiteral("Osoba.db"));
        QVERIFY(window);
        QTableView* view = grid(*window);
        // Return has handed the text to row 1, but the record is not yet stored.
        typeInto(view, 1, QStringLiteral("Obec"), QStringLiteral("Mutěnice"));
        // Escape clears the record's changes instead of closing the window.
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QCOMPARE(view->model()->index(1, column(view, QStringLiteral("Obec"))).data().toString(), QString());
        view->setCurrentIndex(view->model()->index(0, 0));
        // Moving away afterwards stores nothing.
        QCOMPARE(count(f, QStringLiteral("Osoba.db"), QStringLiteral("Obec"), QStringLiteral("Mutěnice")), 0);
    }

    void aRecordIsAppendedBelowTheLast() {
        MasterFixture f;
        auto window = open(f, QStringLiteral("Typy.db"));
        QVERIFY(window);
        QTableView* view = grid(*window);
        const int rows = view->model()->rowCount();
        // Starts on the last row so that Down goes past it.
        view->setCurrentIndex(view->model()->index(rows - 1, 0));
        // Down below the last row appends one empty row.
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(view->model()->rowCount(), rows + 1);
        typeInto(view, rows, QStringLiteral("Typ_Vina"), QStringLiteral("R"));
        typeInto(view, rows, QStringLiteral("Cely_Nazev"), QStringLiteral("Růžové"));
        // Leaving the new row with Up stores it as a new record.
        QTest::keyClick(view, Qt::Key_Up);
        QCOMPARE(count(f, QStringLiteral("Typy.db"), QStringLiteral("Cely_Nazev"), QStringLiteral("Růžové")),
                 1);
    }

    void anUntouchedNewRecordIsDropped() {
        MasterFixture f;
        auto window = open(f, QStringLiteral("Typy.db"));
        QVERIFY(window);
        QTableView* view = grid(*window);
        const int rows = view->model()->rowCount();
        view->setCurrentIndex(view->model()->index(rows - 1, 0));
        QTest::keyClick(view, Qt::Key_Down);
        // A second Down on the untouched new row adds no further row.
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(view->model()->rowCount(), rows + 1);
        // Leaving it untouched removes it from the grid, and the table's count is unchanged.
        QTest::keyClick(view, Qt::Key_Up);
        QCOMPARE(view->model()->rowCount(), rows);
        QCOMPARE(f.value(QStringLiteral("Typy.db"), QStringLiteral("SELECT COUNT(*) FROM Typy")).toInt(),
                 rows);
        // No message besides the one opening showed.
        QCOMPARE(f.messages.shown().size(), 1);
    }

    void aRecordIsDeletedAfterTheQuestion_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void aRecordIsDeletedAfterTheQuestion() {
        QFETCH(bool, yes);
        MasterFixture f;
        addRows(f);
        auto window = open(f, QStringLiteral("Osoba.db"));
        QVERIFY(window);
        // The answer is preset before the question is asked.
        f.messages.answer(yes ? messages::Answer::Yes : messages::Answer::No);
        // Ctrl+Delete asks the question; Yes removes row 7 from both table and grid, No keeps
        // both.
        QTest::keyClick(grid(*window), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(f.messages.texts().last(), QStringLiteral("Dotaz|Smazat záznam?"));
        QCOMPARE(count(f, QStringLiteral("Osoba.db"), QStringLiteral("Kod"), 7), yes ? 0 : 1);
        QCOMPARE(grid(*window)->model()->rowCount(), yes ? 0 : 1);
    }

    void aDuplicateKeyIsNotStored() {
        MasterFixture f;
        auto window = open(f, QStringLiteral("Typy.db"));
        QVERIFY(window);
        QTableView* view = grid(*window);
        // Keys of the first two rows in the table's own order.
        const QString first = view->model()->index(0, 0).data().toString();
        const QString second = view->model()->index(1, 0).data().toString();
        // The first row gets the second row's key, which already exists.
        typeInto(view, 0, QStringLiteral("Typ_Vina"), second);
        // Leaving the record tries the store, which fails with an error caption.
        view->setCurrentIndex(view->model()->index(2, 0));
        QCOMPARE(f.messages.shown().last().caption, QStringLiteral("Chyba"));
        QCOMPARE(count(f, QStringLiteral("Typy.db"), QStringLiteral("Typ_Vina"), first), 1);
        // The table keeps the first key once, and the grid shows the old key again.
        QCOMPARE(view->model()->index(0, 0).data().toString(), first);
    }

    void theRowsFollowTheNamedIndex() {
        MasterFixture f;
        addRows(f);
        QVERIFY(
            f.builder.supplier(8, QStringLiteral("Chalupa"), QString(), QString(), QStringLiteral("Bzenec")));
        QVERIFY(f.builder.supplier(9, QStringLiteral("Hora"), QString(), QString(), QStringLiteral("Zlín")));
        // Opened by the named index rather than in key order, which would give codes 7, 8, 9.
        auto window = open(f, QStringLiteral("Osoba.db"), QStringLiteral("iprijmjmeno"));
        QVERIFY(window);
        QAbstractItemModel* model = grid(*window)->model();
        QStringList order;
        for (int row = 0; row < model->rowCount(); ++row)
            order << model->index(row, column(grid(*window), QStringLiteral("Prijmeni"))).data().toString();
        // The index gives Czech surname order, where H comes before Ch.
        QCOMPARE(order,
                 (QStringList{QStringLiteral("Hora"), QStringLiteral("Chalupa"), QStringLiteral("Novák")}));
    }

    void aTableOrIndexThatCannotBeOpenedShowsNoWindow_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("index");
        QTest::addColumn<bool>("czech");
        QTest::newRow("missing table") << "Bodovani.db"
                                       << "" << true;
        QTest::newRow("unknown index") << "Vzorek.db"
                                       << "INeni" << true;
        QTest::newRow("unknown index, English") << "Vzorek.db"
                                                << "INeni" << false;
    }
    void aTableOrIndexThatCannotBeOpenedShowsNoWindow() {
        QFETCH(QString, table);
        QFETCH(QString, index);
        QFETCH(bool, czech);
        MasterFixture f;
        // Every row runs with Bodovani.db gone; only the first row asks for it.
        f.removeTable(QStringLiteral("Bodovani.db"));
        // The timer is tied to guard and dropped when guard is destroyed, so the lambda cannot run
        // after this slot's locals are gone.
        QObject guard;
        bool windowShown = false;
        // The timer fires only if the entry enters an event loop. It then records whether a modal
        // window opened and closes every modal window so the entry returns.
        QTimer::singleShot(0, &guard, [&windowShown] {
            windowShown = QApplication::activeModalWidget() != nullptr;
            MessageRecorder::closeModalWindows();
        });
        DLLZamkovac(nullptr, f.exhibitionDir.toUtf8(), table.toUtf8(), index.toUtf8(), 600, 600,
                    czech ? 1 : 0);
        // No window opened, just one error, in the chosen language, naming the table.
        QVERIFY(!windowShown);
        QCOMPARE(f.messages.shown().size(), 1);
        QCOMPARE(f.messages.shown().first().kind, messages::Kind::Error);
        QCOMPARE(f.messages.shown().first().caption,
                 czech ? QStringLiteral("Chyba") : QStringLiteral("Error"));
        QVERIFY(f.messages.shown().first().text.contains(table));
    }
};

QTEST_MAIN(TestZamkovac)
#include "tst_zamkovac.moc"
