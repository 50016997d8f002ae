/*
 * Drives the catalogue window through its named child widgets and menu actions, and checks both
 * its screen state and the settings and text files it writes. Each test copies a prebuilt
 * exhibition into a fresh temporary directory and edits its ini file before opening a window when
 * it needs other settings. `openWindow` builds the window and then opens its tables. A test only
 * goes on when that succeeds. `MessageRecorder` collects the message boxes the window raises, and
 * `filedialogs::setHandler` answers file dialogs without user input, so every test can run
 * unattended.
 */
#include "catalogfixture.h"
#include "codepage.h"
#include "entries.h"
#include "filedialogs.h"
#include "inifile.h"
#include "messagerecorder.h"
#include "tablefile.h"
#include "tfkatalogprn.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Looks a child up by object name and aborts the whole run with qFatal if it is absent, rather
// than failing one test, so a renamed widget is reported at once by name.
template <typename W> W* control(QWidget& window, const char* name) {
    W* widget = window.findChild<W*>(QLatin1String(name));
    if (!widget)
        qFatal("control %s missing", name);
    return widget;
}

// Reads a label's text, the form most expected values in these tests take.
QString text(QWidget& window, const char* name) {
    return control<QLabel>(window, name)->text();
}

QScrollBar* bar(QWidget& window, const char* name) {
    return control<QScrollBar>(window, name);
}

// A click on the button's indicator, where a user clicks.
void clickRadio(QWidget& window, const char* name) {
    auto* button = control<QRadioButton>(window, name);
    // x = 8 lands on the indicator at the left edge and the y is half the button's height, so the
    // press goes through the button's own hit test as a real click would, rather than calling
    // setChecked.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

void choose(QWidget& window, const char* menuItem) {
    // Menu commands are reached as named QActions and triggered directly, so no menu has to be
    // shown.
    control<QAction>(window, menuItem)->trigger();
}

// Removes a whole section from an ini file.
void removeSection(const QString& path, const QString& section) {
    // The file is read whole, decoded through the codepage helper and split on CRLF, then written
    // back the same way. Only the removed lines change.
    QFile file(path);
    // QVERIFY inside a void helper returns from the helper on failure. The calling test still
    // records the failure.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = codepage::decode(file.readAll()).split(QStringLiteral("\r\n"));
    file.close();
    QStringList kept;
    bool inside = false;
    for (const QString& line : lines) {
        // The inside flag changes only on header lines. A matching header and every line after it
        // are dropped until the next header, compared case-insensitively.
        if (line.startsWith(QLatin1Char('[')))
            inside = line.compare(QLatin1Char('[') + section + QLatin1Char(']'), Qt::CaseInsensitive) == 0;
        if (!inside)
            kept.append(line);
    }
    // Truncate is needed because the kept text is shorter than the original, and leftover bytes
    // would otherwise survive at the end.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(codepage::encode(kept.join(QStringLiteral("\r\n"))));
}

} // namespace

// Every test gets its own copy of the exhibition through init(), so settings one test saves cannot
// leak into the next.
class TestKatalogWindow : public QObject {
    Q_OBJECT

private:
    // Built once; every test works on a fresh copy of its exhibition.
    CatalogFixture master_;
    // Replaced in each init(). The old directory and everything the previous test wrote are
    // removed when the QTemporaryDir is destroyed.
    std::unique_ptr<QTemporaryDir> work_;
    // Both paths end in a slash, so file names are appended by plain concatenation throughout.
    struct Paths {
        QString exhibition;
        QString texts;
    };
    std::unique_ptr<Paths> fixture_;

    // The settings file sits directly in the copied exhibition directory.
    QString settingsFile() const { return fixture_->exhibition + QStringLiteral("Kvasnik.ini"); }
    void setCatalog(const QString& key, const QString& value) {
        // Writes into the Catalog section of the copied settings before a window is opened,
        // because the window reads its settings when it is built and its tables are opened.
        QVERIFY(IniFile(settingsFile()).writeString(QStringLiteral("Catalog"), key, value));
    }
    // `scale` is passed through to the window and sets the range the star labels show. The default
    // of 20 gives labels of position / 10.
    std::unique_ptr<TFKatalogPrn> openWindow(int scale = 20) {
        auto window = std::make_unique<TFKatalogPrn>(fixture_->exhibition, fixture_->texts,
                                                     CatalogFixture::wineYear, scale);
        // A failed openTables yields nullptr, which callers test with QVERIFY, or with QVERIFY(!…)
        // when failure is expected.
        if (!window->openTables())
            return nullptr;
        return window;
    }

private slots:
    // Builds the master exhibition a single time for the whole run. init() only copies it.
    void initTestCase() { QVERIFY(master_.build()); }

    void init() {
        work_ = std::make_unique<QTemporaryDir>();
        // The copy goes one level down, into a DATA.2009 folder inside the temporary directory,
        // with the texts folder beneath it.
        const QString exhibition = work_->path() + QStringLiteral("/DATA.2009/");
        QVERIFY(testfiles::copyTree(master_.exhibition, exhibition));
        fixture_ = std::make_unique<Paths>(Paths{exhibition, exhibition + QStringLiteral("TEXTY/")});
    }

    void defaultsWithoutCatalogSection() {
        // With the section gone, every value shown below is the window's own fallback.
        removeSection(settingsFile(), QStringLiteral("Catalog"));
        MessageRecorder recorder;
        auto w = openWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Příprava katalogu"));
        // Both the zero minimum and the three asterisks show that nothing was taken from the
        // settings file.
        QCOMPARE(control<QLineEdit>(*w, "EBodyNad")->text(), QStringLiteral("0,0"));
        QCOMPARE(control<QLineEdit>(*w, "ENedodan")->text(), QStringLiteral("***"));
        QCOMPARE(text(*w, "LDes"), QStringLiteral("0"));
        QCOMPARE(control<QTabWidget>(*w, "PCStar")->currentIndex(), 0);
        QCOMPARE(text(*w, "LStar"), QStringLiteral("18,5"));
        QCOMPARE(text(*w, "LDStar"), QStringLiteral("19,0"));
        // Concatenating the three labels checks all three percent bars in one comparison.
        QCOMPARE(text(*w, "LB") + text(*w, "LS") + text(*w, "LZ"), QStringLiteral("100100100"));
        QVERIFY(control<QRadioButton>(*w, "RBCely")->isChecked());
        QVERIFY(control<QRadioButton>(*w, "RB1")->isChecked());
        // Hidden because the default sort button RB1 is checked. The sort-button test shows that
        // only RB3 reveals this box.
        QVERIFY(control<QCheckBox>(*w, "CBJenStar")->isHidden());
        QVERIFY(!control<QCheckBox>(*w, "CBTiskRok")->isChecked());
        QCOMPARE(text(*w, "LPopisy"), QStringLiteral("soubor není vybrán"));
        QVERIFY(!control<QCheckBox>(*w, "CBPopisy")->isEnabled());
        // 19 reaches both thresholds, 18,5 only the star one.
        QCOMPARE(text(*w, "LPDStar"), QStringLiteral("(1 vzorků)"));
        QCOMPARE(text(*w, "LPStar"), QStringLiteral("(1 vzorků)"));
        // Defaults produce no warning, so an empty recorder confirms the file was read without
        // complaint.
        QVERIFY(recorder.shown().isEmpty());
    }

    // Runs against the master's own Catalog section, which holds the values below.
    void seededSettingsOfANewExhibition() {
        auto w = openWindow();
        QVERIFY(w);
        QCOMPARE(control<QLineEdit>(*w, "EBodyNad")->text(), QStringLiteral("40,0"));
        QCOMPARE(control<QLineEdit>(*w, "ENedodan")->text(), QStringLiteral("Nedodán"));
        // 100, 150, 200 are limited to the bars' range.
        QCOMPARE(bar(*w, "SBB")->value() + bar(*w, "SBS")->value() + bar(*w, "SBZ")->value(), 300);
        // "Ne" is not "Yes".
        QVERIFY(!control<QCheckBox>(*w, "CBTiskRok")->isChecked());
    }

    void starLabels_data() {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("label");
        // Expected labels follow position × scale / 200, for example 185 × 20 / 200 = 18,5 and 185
        // × 100 / 200 = 92,5.
        QTest::newRow("20: 185") << 20 << 185 << "18,5";
        QTest::newRow("20: 200") << 20 << 200 << "20,0";
        QTest::newRow("100: 185") << 100 << 185 << "92,5";
        QTest::newRow("100: 190") << 100 << 190 << "95,0";
        QTest::newRow("100: 200") << 100 << 200 << "100,0";
        // The 5-point scale leaves the labels as they were.
        QTest::newRow("5: 150") << 5 << 150 << "18,5";
    }
    void starLabels() {
        QFETCH(int, scale);
        QFETCH(int, position);
        auto w = openWindow(scale);
        QVERIFY(w);
        // The double-star bar is raised first so it cannot pull the star bar down when the star
        // bar is set.
        bar(*w, "SBDStar")->setValue(200);
        bar(*w, "SBStar")->setValue(position);
        QTEST(text(*w, "LStar"), "label");
        // With scale 100, the double-star bar at 200 reads 100,0, the top of that scale.
        if (scale == 100)
            QCOMPARE(text(*w, "LDStar"), QStringLiteral("100,0"));
    }

    void coupledBars() {
        auto w = openWindow();
        QVERIFY(w);
        QScrollBar* star = bar(*w, "SBStar");
        QScrollBar* doubleStar = bar(*w, "SBDStar");
        // Raising the star bar above the double-star bar pushes the double-star bar up with it, so
        // the star threshold never exceeds the double-star one.
        star->setValue(195);
        QCOMPARE(doubleStar->value(), 195);
        QCOMPARE(text(*w, "LDStar"), QStringLiteral("19,5"));
        // Lowering the double-star bar below the star bar drags the star bar down to 180.
        doubleStar->setValue(180);
        QCOMPARE(star->value(), 180);
        QCOMPARE(text(*w, "LStar"), QStringLiteral("18,0"));

        QScrollBar* b = bar(*w, "SBB");
        QScrollBar* s = bar(*w, "SBS");
        QScrollBar* z = bar(*w, "SBZ");
        // The bronze, silver and gold bars keep B ≤ S ≤ Z. Silver at 40 pulls bronze down from 100
        // to 40, and gold stays at 100.
        s->setValue(40);
        QCOMPARE(QList<int>({b->value(), s->value(), z->value()}), QList<int>({40, 40, 100}));
        // Bronze at 95 pushes silver up to 95. Gold, already above, is left alone.
        b->setValue(95);
        QCOMPARE(QList<int>({b->value(), s->value(), z->value()}), QList<int>({95, 95, 100}));
        // Gold at 50 drags silver and bronze, both at 95, down to 50.
        z->setValue(50);
        QCOMPARE(QList<int>({b->value(), s->value(), z->value()}), QList<int>({50, 50, 50}));
        QCOMPARE(text(*w, "LB") + text(*w, "LS") + text(*w, "LZ"), QStringLiteral("505050"));
    }

    void loadingAppliesTheCouplingInOrder() {
        // Stored star 195 is above stored double star 190. The expected result, 190 for both,
        // means Star is applied first and then lowered when DStar is applied.
        setCatalog(QStringLiteral("Star"), QStringLiteral("195"));
        setCatalog(QStringLiteral("DStar"), QStringLiteral("190"));
        auto w = openWindow();
        QVERIFY(w);
        QCOMPARE(bar(*w, "SBStar")->value(), 190);
        QCOMPARE(bar(*w, "SBDStar")->value(), 190);
    }

    void liveStarCounts() {
        auto w = openWindow();
        QVERIFY(w);
        bar(*w, "SBDStar")->setValue(200);
        bar(*w, "SBStar")->setValue(180);
        // 18 and up: 18, 18,45, 18,5, 19; none reaches 20.
        QCOMPARE(text(*w, "LPStar"), QStringLiteral("(4 vzorků)"));
        QCOMPARE(text(*w, "LPDStar"), QStringLiteral("(0 vzorků)"));
        bar(*w, "SBStar")->setValue(200);
        QCOMPARE(text(*w, "LPStar"), QStringLiteral("(0 vzorků)"));
    }

    void savingAndReopening_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("stored"); // Star, DStar, BronzeStar, SilverStar, GoldStar
        // Mode 0 stores every threshold at its top, mode 1 keeps the star values but tops the
        // percent bars, and mode 2 keeps the percent bars but tops the stars.
        QTest::newRow("no marks: every bar at its top")
            << 0 << QStringList{"200", "200", "100", "100", "100"};
        QTest::newRow("by points") << 1 << QStringList{"170", "180", "100", "100", "100"};
        QTest::newRow("by percent") << 2 << QStringList{"200", "200", "30", "60", "90"};
    }
    void savingAndReopening() {
        QFETCH(int, mode);
        QFETCH(QStringList, stored);
        {
            auto w = openWindow();
            QVERIFY(w);
            control<QLineEdit>(*w, "EBodyNad")->setText(QStringLiteral("40,25"));
            control<QLineEdit>(*w, "ENedodan")->setText(QStringLiteral("nebodován"));
            bar(*w, "SBDes")->setValue(2);
            control<QCheckBox>(*w, "CBTiskRok")->setChecked(true);
            // Star is set below DStar and the percent bars from gold down, so no coupling alters
            // the chosen values: 170 < 180 and 30 < 60 < 90.
            bar(*w, "SBStar")->setValue(170);
            bar(*w, "SBDStar")->setValue(180);
            bar(*w, "SBZ")->setValue(90);
            bar(*w, "SBS")->setValue(60);
            bar(*w, "SBB")->setValue(30);
            control<QLineEdit>(*w, "EZnakZ")->setText(QStringLiteral("Au"));
            control<QRadioButton>(*w, "RBOdruda")->setChecked(true);
            // The tab index is the mode that decides which thresholds the save keeps, per the data
            // rows.
            control<QTabWidget>(*w, "PCStar")->setCurrentIndex(mode);
            MessageRecorder recorder;
            choose(*w, "NastavAUloz");
            QCOMPARE(recorder.texts(), QStringList{"Informace|Nastavení uloženo."});
            // Reloaded at once.
            QCOMPARE(control<QLineEdit>(*w, "EBodyNad")->text(), QStringLiteral("40,2"));
        }
        const IniFile ini(settingsFile());
        const auto value = [&](const char* key) {
            return ini.readString("Catalog", QLatin1String(key), "?");
        };
        // 40,25 x 10 = 402,5 rounds to the even 402.
        QCOMPARE(value("Min"), QStringLiteral("402"));
        // At most 8 characters.
        QCOMPARE(value("Special text"), QStringLiteral("nebodová"));
        QCOMPARE(value("Des"), QStringLiteral("2"));
        QCOMPARE(value("Print actual year"), QStringLiteral("Yes"));
        QCOMPARE(value("MarkStar"), QString::number(mode));
        QCOMPARE((QStringList{value("Star"), value("DStar"), value("BronzeStar"), value("SilverStar"),
                              value("GoldStar")}),
                 stored);
        QCOMPARE(value("GoldStarM"), QStringLiteral("Au"));
        QCOMPARE(value("AllStars"), QStringLiteral("0"));

        auto reopened = openWindow();
        QVERIFY(reopened);
        QCOMPARE(control<QTabWidget>(*reopened, "PCStar")->currentIndex(), mode);
        // A stored 200 reads back as 20,0 at scale 20, and 170 as 17,0.
        QCOMPARE(text(*reopened, "LStar"),
                 stored[0] == "200" ? QStringLiteral("20,0") : QStringLiteral("17,0"));
        // The bronze label shows the raw percent, so it must equal the stored value.
        QCOMPARE(text(*reopened, "LB"), stored[2]);
        QVERIFY(control<QRadioButton>(*reopened, "RBOdruda")->isChecked());
        QVERIFY(control<QCheckBox>(*reopened, "CBTiskRok")->isChecked());
    }

    void savingIntoAFileWithoutCatalogSection() {
        // The save must recreate the Catalog section, and the expected list also fixes the order
        // of its keys.
        removeSection(settingsFile(), QStringLiteral("Catalog"));
        auto w = openWindow();
        QVERIFY(w);
        MessageRecorder recorder;
        choose(*w, "NastavAUloz");
        QCOMPARE(IniFile(settingsFile()).keys(QStringLiteral("Catalog")),
                 (QStringList{"Min", "Des", "Special text", "Print actual year", "Print Variety Text",
                              "Variety comments file", "MarkStar", "BronzeStar", "SilverStar", "GoldStar",
                              "Star", "DStar", "BronzeStarM", "SilverStarM", "GoldStarM", "AllStars"}));
        // With no descriptions file chosen, the label's placeholder text itself is what gets
        // stored.
        QCOMPARE(IniFile(settingsFile()).readString("Catalog", "Variety comments file", "?"),
                 QStringLiteral("soubor není vybrán"));
        QCOMPARE(IniFile(settingsFile()).readString("Catalog", "Print Variety Text", "?"),
                 QStringLiteral("No"));
    }

    void minimumThatIsNotANumber() {
        auto w = openWindow();
        QVERIFY(w);
        // Raw bytes are kept so the comparison at the end proves the refused save left the file
        // untouched byte for byte.
        const QByteArray settings = testfiles::read(settingsFile());
        // setText bypasses the key filter, which would stop a second comma typed by keys, as
        // keyFilterOfTheMinimum shows.
        control<QLineEdit>(*w, "EBodyNad")->setText(QStringLiteral("4,0,0"));
        MessageRecorder recorder;
        // Both the print and the save are expected to refuse with the same error and do nothing
        // else.
        choose(*w, "TiskKatalogu");
        choose(*w, "NastavAUloz");
        const QString refused =
            QStringLiteral("Chyba|Minimální bodové hodnocení \"4,0,0\" není číslo! Zadejte například 40,5.");
        QCOMPARE(recorder.texts(), (QStringList{refused, refused}));
        QCOMPARE(recorder.shown().first().kind, messages::Kind::Error);
        // The texts folder exists but stays without Katalog1.txt, because printing stopped before
        // writing.
        QVERIFY(!QFile::exists(fixture_->texts + QStringLiteral("Katalog1.txt")));
        QCOMPARE(testfiles::read(settingsFile()), settings);
    }

    void aFileThatCannotBeCreatedEndsTheCommand() {
        auto w = openWindow();
        QVERIFY(w);
        // The texts folder is deleted after the window opened, so creating Katalog1.txt must fail
        // while the command runs.
        QVERIFY(QDir(fixture_->texts).removeRecursively());
        control<QCheckBox>(*w, "CBPrecislovat")->setChecked(true);
        MessageRecorder recorder;
        choose(*w, "TiskKatalogu");
        // One error and no further messages shows the command ends at the failed file and does not
        // go on to report success.
        QCOMPARE(recorder.shown().size(), 1);
        QCOMPARE(recorder.shown().first().kind, messages::Kind::Error);
        QVERIFY(recorder.texts().first().startsWith(QStringLiteral("Chyba|Soubor ") + fixture_->texts +
                                                    QStringLiteral("Katalog1.txt nelze vytvořit")));
    }

    void keyFilterOfTheMinimum_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("result");
        QTest::newRow("a decimal number") << ""
                                          << "18,5"
                                          << "18,5";
        // A second comma is rejected, and the text stays as it was.
        QTest::newRow("a second comma") << "18,5"
                                        << ","
                                        << "18,5";
        // A comma is refused as the first character of an empty field.
        QTest::newRow("a comma alone") << ""
                                       << ","
                                       << "";
        // Only the digits and one comma pass. Letters, minus, dot and space are all dropped.
        QTest::newRow("letters and signs") << "1"
                                           << "a-x.e "
                                           << "1";
        // The comma typed after 40 is allowed, and the 0 after it too.
        QTest::newRow("a trailing comma reads as a number") << "40"
                                                            << ",0"
                                                            << "40,0";
    }
    void keyFilterOfTheMinimum() {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        auto w = openWindow();
        QVERIFY(w);
        QLineEdit* edit = control<QLineEdit>(*w, "EBodyNad");
        edit->setText(start);
        QTest::keyClicks(edit, keys);
        QTEST(edit->text(), "result");
    }

    void backspaceIsAlwaysAccepted() {
        auto w = openWindow();
        QVERIFY(w);
        QLineEdit* edit = control<QLineEdit>(*w, "EBodyNad");
        edit->setText(QStringLiteral("4,0,0"));
        // Backspace removes the last comma even though the text is not a valid number, so a user
        // can always correct a bad entry.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("4,0,"));
    }

    void withoutSamples_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("no marks") << 0;
        QTest::newRow("by percent") << 2;
    }
    void withoutSamples() {
        QFETCH(int, mode);
        // Emptying the samples table before opening triggers the warning while the window loads,
        // and opening still succeeds.
        QVERIFY(ExhibitionBuilder(fixture_->exhibition).clear(QStringLiteral("Vzorek.db")));
        MessageRecorder recorder;
        auto w = openWindow();
        QVERIFY(w);
        QCOMPARE(recorder.texts(), QStringList{"Upozornění|Databáze vzorků je prázdná!"});
        // The catalogue table is expected to be left empty too when there are no samples.
        QCOMPARE(TableFile(fixture_->exhibition, QStringLiteral("Katalog.db"))
                     .scalar(QStringLiteral("SELECT COUNT(*) FROM Katalog"))
                     .toInt(),
                 0);
        control<QTabWidget>(*w, "PCStar")->setCurrentIndex(mode);
        choose(*w, "TiskKatalogu");
        // With no samples the output is exactly the catalogue head, encoded as CP1250 lines, in
        // both modes tested.
        QCOMPARE(testfiles::read(fixture_->texts + QStringLiteral("Katalog1.txt")),
                 testfiles::cp1250Lines(catalogueHead()));
    }

    void aTableThatCannotBeOpened_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("number");
        // Each missing table gives its own error number, 1 to 4, in the order the rows list them.
        QTest::newRow("Vzorek.db") << "Vzorek.db" << 1;
        QTest::newRow("Osoba.db") << "Osoba.db" << 2;
        QTest::newRow("Vino.db") << "Vino.db" << 3;
        QTest::newRow("Katalog.db") << "Katalog.db" << 4;
    }
    void aTableThatCannotBeOpened() {
        QFETCH(QString, file);
        QFETCH(int, number);
        QVERIFY(QFile::remove(fixture_->exhibition + file));
        MessageRecorder recorder;
        // A failed open returns no window, shows one error and records exactly one end of the
        // program.
        QVERIFY(!openWindow());
        QCOMPARE(recorder.texts(),
                 QStringList{QStringLiteral("Chyba KATALOG-%1|Cesta k databázím je nesprávná ! "
                                            "Inicializační soubor je možná porušen nebo "
                                            "neexistuje !")
                                 .arg(number)});
        QCOMPARE(recorder.endCount(), 1);
    }

    void descriptionsFile() {
        // Points at a file that does not exist and asks for descriptions to be printed, to see
        // both settings rejected on load.
        setCatalog(QStringLiteral("Variety comments file"),
                   fixture_->exhibition + QStringLiteral("Zmizel.po"));
        setCatalog(QStringLiteral("Print Variety Text"), QStringLiteral("Yes"));
        MessageRecorder recorder;
        auto w = openWindow();
        QVERIFY(w);
        QCOMPARE(recorder.texts(), QStringList{"Upozornění|Soubor s popisy odrůd nebyl nalezen!"});
        QCheckBox* print = control<QCheckBox>(*w, "CBPopisy");
        // The print request is dropped and the box disabled, because no descriptions file could be
        // read.
        QVERIFY(!print->isChecked());
        QVERIFY(!print->isEnabled());
        QCOMPARE(text(*w, "LPopisy"), QStringLiteral("soubor není vybrán"));

        // A cancelled dialog with no file chosen says nothing.
        recorder.clear();
        QList<filedialogs::Request> asked;
        QString answer;
        // The handler records each request and returns whatever answer holds at that moment. An
        // empty answer acts as a cancelled dialog.
        filedialogs::setHandler([&](const filedialogs::Request& request) {
            asked.append(request);
            return answer;
        });
        choose(*w, "PopisyOdrud");
        QVERIFY(recorder.shown().isEmpty());
        QCOMPARE(asked.first().caption, QStringLiteral("Výběr souboru s popisem odrůd"));
        // The dialog starts in the exhibition directory.
        QCOMPARE(asked.first().directory, fixture_->exhibition);

        answer = fixture_->exhibition + QStringLiteral("Odrudy.po");
        QFile file(answer);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file has a Popisy section with the MT key, and the test expects that description in
        // the output after the variety line for Müller Thurgau.
        file.write(testfiles::cp1250Lines({"[Popisy]", "MT=Aromatické"}));
        file.close();
        choose(*w, "PopisyOdrud");
        // Clearing the handler after use keeps later dialogs from being answered by a lambda that
        // refers to this test's locals.
        filedialogs::setHandler({});
        QCOMPARE(text(*w, "LPopisy"), answer);
        QVERIFY(print->isEnabled());
        print->setChecked(true);

        choose(*w, "TiskKatalogu");
        const QByteArray written = testfiles::read(fixture_->texts + QStringLiteral("Katalog1.txt"));
        QVERIFY(written.contains(codepage::encode(QStringLiteral("A\tMüller Thurgau\r\nAromatické\r\n"))));
    }

    void sortButtonsAndTheOrderThreeMessage() {
        auto w = openWindow();
        QVERIFY(w);
        // The window must be shown for isVisible to mean anything and for the mouse clicks to
        // reach the radio buttons.
        w->show();
        QCheckBox* onlyMarked = control<QCheckBox>(*w, "CBJenStar");
        clickRadio(*w, "RB3");
        QVERIFY(onlyMarked->isVisible());
        onlyMarked->setChecked(true);
        // Switching to RB4 hides the only-marked box but keeps it checked, so returning to RB3
        // restores the choice.
        clickRadio(*w, "RB4");
        QVERIFY(!onlyMarked->isVisible());
        QVERIFY(onlyMarked->isChecked());
        clickRadio(*w, "RB3");

        MessageRecorder recorder;
        control<QCheckBox>(*w, "CBPrecislovat")->setChecked(true);
        // Printing in order 3 writes Katalog3.txt and then reports, as a second message, that
        // renumbering is not supported for it.
        choose(*w, "TiskKatalogu");
        QCOMPARE(recorder.texts().size(), 2);
        QVERIFY(
            recorder.texts().first().startsWith(QStringLiteral("Informace|Katalog byl uložen do souboru ") +
                                                fixture_->texts + QStringLiteral("Katalog3.txt.")));
        QCOMPARE(recorder.texts().last(),
                 QStringLiteral("Informace|Pro tento katalog přečíslování není podporováno!"));
        QVERIFY(QFile::exists(fixture_->texts + QStringLiteral("Katalog3.txt")));
        // The progress window is gone.
        QVERIFY(!w->findChild<QDialog*>(QStringLiteral("FStav")));
    }

    void entryFunctionOpensTheWindowModally() {
        QString shown;
        QTimer driver;
        // Polls every 10 ms for the window's modal loop. Once the dialog is found, the timer stops
        // so Konec is triggered exactly once.
        connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != QLatin1String("FKatalogPrn"))
                return;
            driver.stop();
            shown = modal->objectName();
            control<QAction>(*modal, "Konec")->trigger();
        });
        driver.start(10);
        // DLLKatalog does not return until the modal window is closed, which is why the closing
        // has to come from the timer.
        DLLKatalog(nullptr, fixture_->exhibition.toUtf8().constData(), fixture_->texts.toUtf8().constData(),
                   CatalogFixture::wineYear, 20);
        QCOMPARE(shown, QStringLiteral("FKatalogPrn"));
    }
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot as a
// test.
QTEST_MAIN(TestKatalogWindow)
#include "tst_katalogwindow.moc"
