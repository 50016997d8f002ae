/*
 * Exercises services the user interface shares. These are CodeReader, which takes codes beginning
 * with KV typed into a field and hands other keys on; the textguard validator every line edit
 * carries; hint texts looked up by number; the list-box filler; the fatal-error path for a table
 * that cannot be opened; and the Czech Qt translation. MessageRecorder catches shown messages as
 * "title|text" strings. For the fatal path it also records their kind and how often an end was
 * requested, so the tests read what the user would see.
 */
#include "codereader.h"
#include "fatal.h"
#include "hints.h"
#include "messagerecorder.h"
#include "qttranslation.h"
#include "tablefile.h"
#include "textguard.h"
#include "widgethelpers.h"

#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

class TestUiServices : public QObject {
    Q_OBJECT

private slots:
    // Keys that begin no code reach their control unchanged, the first letter
    // of the prefix as soon as the next key shows it began none, or after a
    // moment on its own; a code is read up to Enter and reaches no control.
    void codeReaderHandsOnOtherKeys_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("read");
        QTest::newRow("plain text") << "Novy" << 0 << "Novy" << QStringList{};
        // The r after K shows that no code began, so K goes on to the field, followed by the rest
        // of the text.
        QTest::newRow("K without V") << "Kraus" << 0 << "Kraus" << QStringList{};
        // A K on its own starts a possible code, and the 700 ms wait lets it pass on to the field
        // by itself.
        QTest::newRow("K alone") << "K" << 700 << "K" << QStringList{};
        QTest::newRow("a code") << "KV123\r" << 0 << "" << QStringList{"KV123"};
        // Backspace deletes the typed 4 before the code ends, so KV123 is read.
        QTest::newRow("a code mended") << "KV124\b3\r" << 0 << "" << QStringList{"KV123"};
        // Escape drops KV12, and the a and b typed after it reach the field.
        QTest::newRow("a code dropped") << "KV12\x1b"
                                           "ab"
                                        << 0 << "ab" << QStringList{};
        // Text on both sides of a code reaches the field; the code between them does not.
        QTest::newRow("text, a code, text") << "aKV7\rb" << 0 << "ab" << QStringList{"KV7"};
    }
    void codeReaderHandsOnOtherKeys() {
        QFETCH(QString, typed);
        QFETCH(int, waitMs);
        QDialog window;
        auto* field = new QLineEdit(&window);
        auto* reader = new CodeReader(&window);
        QStringList read;
        // Codes are collected from the read signal and never appear in the field.
        connect(reader, &CodeReader::read, [&read](const QString& code) { read.append(code); });
        window.show();
        // Enter, Backspace and Escape are sent as keys, and every other character as its Latin-1
        // key, so the typed texts must stay within Latin-1.
        for (const QChar c : typed) {
            if (c == QLatin1Char('\r'))
                QTest::keyClick(field, Qt::Key_Return);
            else if (c == QLatin1Char('\b'))
                QTest::keyClick(field, Qt::Key_Backspace);
            else if (c == QChar(0x1b))
                QTest::keyClick(field, Qt::Key_Escape);
            else
                QTest::keyClick(field, c.toLatin1());
        }
        // Rows with a wait give a held prefix time to be released on its own.
        QTest::qWait(waitMs);
        QTEST(field->text(), "text");
        QTEST(read, "read");
    }

    // Every entry field takes printable text only, whether typed or pasted
    // (a spreadsheet cell brings its line break, a web page its tab).
    void entryFieldsTakePrintableText_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("messages");
        // %1 is the refused character and %2 its code point in hex, with at least four digits as
        // the rows show.
        const QString refusal =
            QStringLiteral("Chyba|Znak „%1“ (U+%2) nelze zadat! Program ukládá a tiskne "
                           "texty ve znakové sadě Windows-1250, ve které tento znak není.");
        // A trailing line break is dropped, while a break inside the text becomes one blank, and
        // so does a tab.
        QTest::newRow("a cell with its line break") << "plain"
                                                    << "Novák\r\n"
                                                    << "Novák" << QStringList{};
        QTest::newRow("a line break inside") << "plain"
                                             << "Hlavní 5\r\nKvasice"
                                             << "Hlavní 5 Kvasice" << QStringList{};
        QTest::newRow("a tab") << "plain"
                               << "Jan\tNovák"
                               << "Jan Novák" << QStringList{};
        // ™ and ® stay, as do the Czech letters.
        QTest::newRow("Czech letters and marks stay") << "plain"
                                                      << "Příliš žluťoučký kůň™ ®"
                                                      << "Příliš žluťoučký kůň™ ®" << QStringList{};
        QTest::newRow("ñ left out and named") << "plain"
                                              << "Año"
                                              << "Ao" << QStringList{refusal.arg("ñ", "00F1")};
        // Every Cyrillic letter is refused, yet only the first one is named, in a single message.
        QTest::newRow("Cyrillic named by its first letter") << "plain"
                                                            << "Вино"
                                                            << "" << QStringList{refusal.arg("В", "0412")};
        // The emoji is named as one character with its full code point 1F377, although QString
        // stores it as two UTF-16 halves.
        QTest::newRow("an emoji, one character of two halves")
            << "plain"
            << "Ryzlink 🍷"
            << "Ryzlink " << QStringList{refusal.arg("🍷", "1F377")};
        // Password fields keep any letter but still drop the line break.
        QTest::newRow("a password takes any letter") << "password"
                                                     << "Пароль\n"
                                                     << "Пароль" << QStringList{};
        QTest::newRow("a directory name takes any letter") << "directory"
                                                           << "Año"
                                                           << "Año" << QStringList{};
    }
    void entryFieldsTakePrintableText() {
        QFETCH(QString, kind);
        QFETCH(QString, pasted);
        MessageRecorder recorder;
        QLineEdit field;
        if (kind == "password")
            field.setEchoMode(QLineEdit::Password);
        if (kind == "directory")
            textguard::allowAnyCharacter(&field);
        field.show();
        // A bare QLineEdit must carry the validator already; the test never installs one.
        QVERIFY(qobject_cast<const textguard::EntryValidator*>(field.validator()));
        // Pasting through the clipboard and the platform Paste shortcut sends the text the way a
        // user's paste does.
        QGuiApplication::clipboard()->setText(pasted);
        field.setFocus();
        QTest::keySequence(&field, QKeySequence::Paste);
        QTEST(field.text(), "text");
        // Messages are checked only after pending events run, so any message the paste queued is
        // recorded.
        QCoreApplication::processEvents();
        QTEST(recorder.texts(), "messages");
    }

    void hints_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "Stiskem pokračuj";
        QTest::newRow("23") << 23 << "Označením vyber";
        // A number without a hint gives an empty text.
        QTest::newRow("24 has none") << 24 << "";
        QTest::newRow("100 has none") << 100 << "";
        QTest::newRow("101") << 101 << "Označ a zadávej uživatelské nebo administrátorské heslo";
        // The text comes back untrimmed, trailing blank included.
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
        // Each comma-separated value becomes one item, in order.
        widgets::fillListBox(&list, QStringLiteral("1999,2008"), 4);
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.item(0)->text(), QStringLiteral("1999"));
        QCOMPARE(list.item(1)->text(), QStringLiteral("2008"));
        QVERIFY(list.isEnabled());
        // An empty text keeps the items and disables the list.
        widgets::fillListBox(&list, QString(), 4);
        // The count is still 2, so the empty text did not clear the items.
        QCOMPARE(list.count(), 2);
        QVERIFY(!list.isEnabled());
    }

    void fatalTableErrorNamesUnitAndNumberThenEnds() {
        MessageRecorder recorder;
        TableFile table;
        // A directory that does not exist makes openTable fail, and the unit name and number
        // passed in make up the message title.
        QVERIFY(!fatal::openTable(table, QStringLiteral("/nonexistent/"), QStringLiteral("Vzorek.db"),
                                  QStringLiteral("INVZOREK"), 3));
        QCOMPARE(
            recorder.texts(),
            QStringList{"Chyba INVZOREK-3|Cesta k databázím je nesprávná ! Inicializační soubor je možná "
                        "porušen nebo neexistuje !"});
        // Exactly one message of kind Error is shown, and exactly one end is requested.
        QCOMPARE(recorder.shown().first().kind, messages::Kind::Error);
        QCOMPARE(recorder.endCount(), 1);
    }

    // Debian's Czech Qt translation is a dependency: the standard buttons of
    // every message box and dialog must speak Czech once it is installed.
    void standardButtonsSpeakCzech() {
        QVERIFY(qttranslation::installCzech());
        QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
        // The & marks the mnemonic letter.
        QCOMPARE(box.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Ano"));
        QCOMPARE(box.button(QDialogButtonBox::No)->text(), QStringLiteral("&Ne"));
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Zrušit"));
    }
};

QTEST_MAIN(TestUiServices)
#include "tst_uiservices.moc"
