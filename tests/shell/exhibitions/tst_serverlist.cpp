// A list of exhibitions on a database server of the test's own: the
// administrator's window names it and tries the connection, the password is
// asked once when the password file gives none, and the exhibitions move there
// and back, by the window or the command-line tool, keeping every row; a move
// that fails leaves the list as it was.
#include "../shellfixture.h"
#include "aktovac.h"
#include "common/installationcheck.h"
#include "exhibitionmove.h"
#include "exhibitions/exhibitions.h"
#include "exhibitions/tfnovyrok.h"
#include "exhibitions/tfserver.h"
#include "filedialogs.h"
#include "inifile.h"
#include "printing.h"
#include "serverinfo.h"
#include "statistics/tfstatvina.h"
#include "tablefile.h"
#include "tablerows.h"
#include "tabletransfer.h"
#include "testpostgres.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Builds the connection settings for the test's own PostgreSQL: the host is its socket directory,
// and the port, database and user come from TestPostgres. Only the schema prefix varies. The tests
// that move tables each pass one of their own (okno, nastroj, selhani, prihlaseni, nova, sablony),
// so their schemas do not meet.
ServerInfo serverOf(const TestPostgres& postgres, const QString& schemaPrefix) {
    ServerInfo server;
    server.host = postgres.socketDirectory();
    server.port = TestPostgres::port();
    server.database = TestPostgres::database();
    server.user = TestPostgres::user();
    server.schemaPrefix = schemaPrefix;
    return server;
}

// Answers each password dialog with the next password (an empty one cancels)
// and counts the dialogs.
class PasswordTyper {
public:
    // A timer polls every 10 ms instead of waiting for a signal. The dialog runs modally inside
    // the code under test, and the timer still fires in that dialog's nested event loop, so
    // answering happens while the click that opened it has not yet returned.
    explicit PasswordTyper(QStringList passwords) : passwords_(std::move(passwords)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { answer(); });
        poll_.start(10);
    }
    // Counts every FServerHeslo dialog seen, whether it was answered or cancelled, including those
    // after the list has run out.
    int asked() const { return asked_; }

private:
    // Acts only on a visible modal widget named FServerHeslo. Message boxes and other modal
    // windows are left for the code that opened them.
    void answer() {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QLatin1String("FServerHeslo") || !dialog->isVisible())
            return;
        ++asked_;
        // Passwords are taken from the front, and an exhausted list counts as empty. With
        // {"Sklep", password}, the first dialog gets Sklep, the second the right password, and a
        // third would be cancelled with BZrus.
        const QString next = passwords_.isEmpty() ? QString() : passwords_.takeFirst();
        if (next.isEmpty()) {
            dialog->findChild<QPushButton*>(QStringLiteral("BZrus"))->click();
            return;
        }
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("EHeslo")), next);
        dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    }

    // Consumed one per dialog, in order.
    QStringList passwords_;
    // Owned by the typer, so answering stops when the typer goes out of scope at the end of a
    // test.
    QTimer poll_;
    int asked_ = 0;
};

// Clears the field first so the typed text replaces whatever it held rather than being appended to
// it.
void typeInto(QWidget& window, const char* name, const QString& text) {
    auto* field = window.findChild<QLineEdit*>(QString::fromLatin1(name));
    field->clear();
    QTest::keyClicks(field, text);
}

// Fills the window's five server fields from a ServerInfo. The port goes in as decimal text.
void fillServer(QWidget& window, const ServerInfo& server) {
    typeInto(window, "EServer", server.host);
    typeInto(window, "EPort", QString::number(server.port));
    typeInto(window, "EDatabaze", server.database);
    typeInto(window, "EUzivatel", server.user);
    typeInto(window, "ESchema", server.schemaPrefix);
}

// Clicks with the mouse, so the button goes through the same press-and-release path as a user's
// click.
void click(QWidget& window, const char* name) {
    QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

// "caption|first line" of every message.
QStringList headlines(const MessageRecorder& recorder) {
    // Joins each recorded message's caption and the first line of its text with '|'. Text after
    // the first newline is dropped, so expectations name only the headline. For example, caption
    // "Chyba SERVER-2" with a two-line text gives "Chyba SERVER-2|Přihlášení k databázovému
    // serveru se nezdařilo!".
    QStringList lines;
    for (const messages::Message& message : recorder.shown())
        lines.append(message.caption + QLatin1Char('|') + message.text.section(QLatin1Char('\n'), 0, 0));
    return lines;
}

// Maps each file name in the directory, hidden ones included, to its bytes. Subdirectories are not
// entered. The name is appended straight to dir, so dir must end with a separator.
QMap<QString, QByteArray> filesOf(const QString& dir) {
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
        files[name] = testfiles::read(dir + name);
    return files;
}

// The absolute order of the wines, written by the wine statistics.
QByteArray wineListing(const ShellFixture& f) {
    // Returns an empty array when the statistics window is not ready. The caller then fails its
    // size check rather than clicking a window that cannot print. Otherwise BTiskNej writes
    // Vino_Abs.Sta into the exhibition's texts directory, which is read back whole.
    TFStatVina window;
    if (!window.isReady())
        return {};
    window.show();
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("BTiskNej")), Qt::LeftButton);
    return testfiles::read(paths::textsDir(f.exhibitionDir) + QStringLiteral("Vino_Abs.Sta"));
}

// Registers two suppliers and 12 samples, four each of MT, RR and FR, with codes 1 to 12. The
// supplier alternates: code 1 goes to 2, code 2 to 1. The vintage is 2007 for odd numbers and 2008
// for even ones. The crate is 1 + code/5, so codes 1–4 go to crate 1, 5–9 to crate 2 and 10–12 to
// crate 3. The points run 14.5 + code%7, from 14.5 at code 7 to 20.5 at code 6. Only each
// variety's number 4 is special.
void registerSamples(ShellFixture& f) {
    QVERIFY(f.builder.supplier(1, QStringLiteral("Černý"), QStringLiteral("Jan"), QStringLiteral("Hlavní 1"),
                               QStringLiteral("Čejkovice")));
    QVERIFY(f.builder.supplier(2, QStringLiteral("Chmel"), QStringLiteral("Petr"), QStringLiteral("Polní 2"),
                               QStringLiteral("Brno")));
    int kod = 0;
    for (const QString& variety : {QStringLiteral("MT"), QStringLiteral("RR"), QStringLiteral("FR")}) {
        for (int number = 1; number <= 4; ++number) {
            ExhibitionBuilder::Sample sample;
            sample.kod = ++kod;
            sample.supplier = 1 + kod % 2;
            sample.variety = variety;
            sample.vintage = 2008 - number % 2;
            sample.letter = variety.left(1);
            sample.number = number;
            sample.crate = 1 + kod / 5;
            sample.points = 14.5 + kod % 7;
            sample.special = number == 4;
            // A failing QVERIFY returns only from this helper, so the remaining samples of that
            // run are not registered.
            QVERIFY(f.builder.sample(sample));
        }
    }
}

QString moveTool() {
    // The tool's path comes from the KV_MOVE_TOOL macro.
    return QStringLiteral(KV_MOVE_TOOL);
}

} // namespace

// Moving an exhibition list between files and a PostgreSQL server started for this test case. One
// server serves the whole case, with each test in its own schemas, while the password file libpq
// sees is rewritten per test.
class TestServerList : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPostgres> postgres_;
    // Holds only the pgpass file, for the whole test case. It is removed when the test object is
    // destroyed.
    QTemporaryDir passwords_;

    // The password file libpq reads: the test's own, with the right line or none.
    void usePasswordFile(bool withPassword) {
        const QString path = passwords_.filePath(QStringLiteral("pgpass"));
        QFile::remove(path);
        if (withPassword) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("*:*:%1:%2:%3\n")
                           .arg(TestPostgres::database(), TestPostgres::user(), TestPostgres::password())
                           .toUtf8());
            file.close();
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
        qputenv("PGPASSFILE", QFile::encodeName(path));
    }

private slots:
    // Starts the server once. A start error aborts the whole case with its message. Clearing the
    // printer factory ensures no printing step waits on a real printer dialog.
    void initTestCase() {
        QVERIFY(passwords_.isValid());
        postgres_ = std::make_unique<TestPostgres>();
        QVERIFY2(postgres_->lastError().isEmpty(), qPrintable(postgres_->lastError()));
        printing::setPrinterFactory({});
    }

    // Runs before each test: no password file, an empty password passed to
    // serverpassword::remember for the kvasnik server the window tests use, and the administrator
    // role that the server window's tests need.
    void init() {
        usePasswordFile(false);
        serverpassword::remember(serverOf(*postgres_, QStringLiteral("kvasnik")), QString());
        appState().administrator = true;
    }

    // Each row gives how many password dialogs are expected and which headlines, in order. A %1
    // stands for the host. "wrong, then cancelled" ends with only the refusal. A plain cancel
    // shows nothing at all. With no server, the connection fails before any password is wanted, so
    // no dialog appears.
    void theWindowTriesTheConnection_data() {
        QTest::addColumn<bool>("passwordFile");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QStringList>("shown");
        const QString fine = QStringLiteral("Informace|Spojení s databázovým serverem %1 je v pořádku.");
        const QString refused =
            QStringLiteral("Chyba SERVER-2|Přihlášení k databázovému serveru se nezdařilo!");
        QTest::newRow("password file") << true << true << QStringList{} << 0 << QStringList{fine};
        QTest::newRow("asked") << false << true << QStringList{TestPostgres::password()} << 1
                               << QStringList{fine};
        QTest::newRow("wrong, then right")
            << false << true << QStringList{QStringLiteral("Sklep"), TestPostgres::password()} << 2
            << QStringList{refused, fine};
        QTest::newRow("wrong, then cancelled")
            << false << true << QStringList{QStringLiteral("Sklep"), QString()} << 2 << QStringList{refused};
        QTest::newRow("cancelled") << false << true << QStringList{QString()} << 1 << QStringList{};
        QTest::newRow("no server") << true << false << QStringList{} << 0
                                   << QStringList{QStringLiteral("Chyba SERVER-1|Databázový server %1 není "
                                                                 "dostupný!")};
    }
    // The typer is created before the window so its timer is already running when BTest opens a
    // dialog. Data.info is read before the test so that afterwards it can show that testing alone
    // wrote nothing.
    void theWindowTriesTheConnection() {
        QFETCH(bool, passwordFile);
        QFETCH(bool, reachable);
        QFETCH(QStringList, typed);
        ShellFixture f;
        usePasswordFile(passwordFile);
        ServerInfo server = serverOf(*postgres_, QStringLiteral("kvasnik"));
        if (!reachable)
            server.host = f.install.root() + QStringLiteral("zadny-server");
        const QByteArray dataInfo = testfiles::read(paths::dataInfoFile(f.install.dataRoot()));
        PasswordTyper typer(typed);
        TFServer window;
        window.show();
        fillServer(window, server);
        click(window, "BTest");
        QTEST(typer.asked(), "asked");
        QFETCH(QStringList, shown);
        // Puts the host used into the %1 of the expected headlines. Lines with no %1 come back
        // unchanged, with the warning QString::arg gives for a missing placeholder.
        for (QString& line : shown)
            line = line.arg(server.host);
        QCOMPARE(headlines(f.recorder), shown);
        // Trying changes nothing: the list stays in files.
        QCOMPARE(testfiles::read(paths::dataInfoFile(f.install.dataRoot())), dataInfo);
    }

    // An empty database field makes both testing and moving refuse with the same SERVER-3
    // headline. Nothing about a server is written into the list.
    void wrongSettingsAreTold() {
        ShellFixture f;
        TFServer window;
        window.show();
        fillServer(window, serverOf(*postgres_, QStringLiteral("kvasnik")));
        typeInto(window, "EDatabaze", QString());
        click(window, "BTest");
        click(window, "BNaServer");
        QCOMPARE(headlines(f.recorder),
                 QStringList(2, QStringLiteral("Chyba SERVER-3|Zadejte server, port (1 až 65535), databázi a "
                                               "předponu schémat.")));
        QVERIFY(!ServerInfo::read(f.install.dataRoot()).isSet());
    }

    // There by the window or the tool, and back by the other: every row of
    // every table is the same on the server and back in files, and so are
    // the bytes of a listing written from them.
    void aMoveThereAndBackKeepsEveryRow_data() {
        // Chooses which side goes there. The way back always uses the other one, so both the tool
        // and the window are run in each direction.
        QTest::addColumn<bool>("byTool");
        QTest::newRow("window there, tool back") << false;
        QTest::newRow("tool there, window back") << true;
    }
    // The listing, row dumps and table names are all taken before the move, and the recorder is
    // cleared, so what follows compares only the move's effects. Each row uses its own schema
    // prefix so the two rows do not share server tables.
    void aMoveThereAndBackKeepsEveryRow() {
        QFETCH(bool, byTool);
        ShellFixture f;
        registerSamples(f);
        usePasswordFile(true);
        const QString root = f.install.dataRoot();
        const QByteArray listing = wineListing(f);
        QVERIFY(listing.size() > 200);
        f.recorder.clear();
        const QStringList rows = tablerows::ofAll(f.exhibitionDir);
        const QStringList tables = tabletransfer::tablesOf(f.exhibitionDir);
        const ServerInfo server =
            serverOf(*postgres_, byTool ? QStringLiteral("nastroj") : QStringLiteral("okno"));

        if (byTool) {
            QProcess tool;
            // Moves the list under the data root, given last, to the server. The arguments carry
            // the server's host, database, user and schema prefix. The test waits up to a minute
            // and prints the tool's standard error if it exits non-zero.
            tool.start(moveTool(),
                       {QStringLiteral("--na-server"), QStringLiteral("--server"), server.host,
                        QStringLiteral("--databaze"), server.database, QStringLiteral("--uzivatel"),
                        server.user, QStringLiteral("--schema"), server.schemaPrefix, root});
            QVERIFY(tool.waitForFinished(60000));
            QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());
        } else {
            TFServer window;
            window.show();
            fillServer(window, server);
            click(window, "BNaServer");
            // The window shows a question naming the count of exhibitions, one here, and then the
            // result. The test expects exactly these two headlines, with nothing else in between.
            QCOMPARE(headlines(f.recorder),
                     (QStringList{QStringLiteral("Dotaz|Výstavy seznamu (počet: 1) se přesunou na databázový "
                                                 "server %1. Pokračovat?")
                                      .arg(server.host),
                                  QStringLiteral("Informace|Výstavy seznamu jsou na databázovém serveru %1.")
                                      .arg(server.host)}));
        }
        // Data.info names the server beside the list's description, never a password.
        const IniFile dataInfo(paths::dataInfoFile(root));
        // The list's own description (Obec) survives beside the new Server section. The raw bytes
        // are searched for the password so that no key in the file can hold it.
        QCOMPARE(dataInfo.readString(QStringLiteral("Data"), QStringLiteral("Obec"), QString()),
                 QStringLiteral("Kvasice"));
        QCOMPARE(dataInfo.readString(QStringLiteral("Server"), QStringLiteral("Host"), QString()),
                 server.host);
        QCOMPARE(dataInfo.readString(QStringLiteral("Server"), QStringLiteral("Schema"), QString()),
                 server.schemaPrefix);
        QVERIFY(!testfiles::read(paths::dataInfoFile(root)).contains(TestPostgres::password().toUtf8()));
        // The tables are on the server with every row, and no longer beside the settings.
        for (const QString& table : tables)
            QVERIFY2(!QFile::exists(f.exhibitionDir + table), qPrintable(table));
        // The same table names are still listed after the files are gone, and Vzorek.db opens as a
        // server table. The dumps of every row must then equal those taken from the files.
        QCOMPARE(tabletransfer::tablesOf(f.exhibitionDir), tables);
        {
            // Scoped so the table is closed again before the rows are dumped and the list is moved
            // back.
            TableFile samples(f.exhibitionDir, QStringLiteral("Vzorek.db"));
            QVERIFY(samples.isServer());
        }
        QCOMPARE(tablerows::ofAll(f.exhibitionDir), rows);

        f.recorder.clear();
        // No fields are typed here. The window must move the list back from what the list already
        // records about its server.
        if (byTool) {
            TFServer window;
            window.show();
            click(window, "BDoSouboru");
            QCOMPARE(
                headlines(f.recorder),
                (QStringList{QStringLiteral("Dotaz|Výstavy seznamu se přesunou z databázového serveru do "
                                            "souborů. Pokračovat?"),
                             QStringLiteral("Informace|Výstavy seznamu jsou v souborech.")}));
        } else {
            QProcess tool;
            tool.start(moveTool(), {QStringLiteral("--do-souboru"), root});
            QVERIFY(tool.waitForFinished(60000));
            QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());
        }
        // After the move back, the server section is gone while Obec stays. Each table exists
        // again as a file, looked up through paths::resolve. The rows and even the listing's bytes
        // match those from before the move.
        QVERIFY(!ServerInfo::read(root).isSet());
        QCOMPARE(
            IniFile(paths::dataInfoFile(root)).readString(QStringLiteral("Data"), QStringLiteral("Obec"), {}),
            QStringLiteral("Kvasice"));
        for (const QString& table : tables)
            QVERIFY2(QFile::exists(paths::resolve(f.exhibitionDir, table)), qPrintable(table));
        QCOMPARE(tablerows::ofAll(f.exhibitionDir), rows);
        QCOMPARE(wineListing(f), listing);
        // The server keeps nothing of the list.
        QVERIFY(exhibitionmove::occupiedSchemas(root, server).isEmpty());
    }

    // A server that stops in the middle of the move, or a table that cannot
    // be read: the files stay byte for byte, Data.info too, and the server
    // keeps nothing.
    void aFailedMoveLeavesTheFiles_data() {
        // In the first row the server is stopped as Typy.db is reached. In the second, Poznamka.db
        // is overwritten with text that is not a table, on the shared server.
        QTest::addColumn<bool>("stopServer");
        QTest::addColumn<QString>("failingTable");
        QTest::newRow("server stopped") << true << QStringLiteral("Typy.db");
        QTest::newRow("table refused") << false << QStringLiteral("Poznamka.db");
    }
    void aFailedMoveLeavesTheFiles() {
        QFETCH(bool, stopServer);
        QFETCH(QString, failingTable);
        ShellFixture f;
        registerSamples(f);
        usePasswordFile(true);
        // A second server is started in every row, though only the first row stops it, so the
        // shared server of the other tests is never stopped.
        TestPostgres ownServer;
        QVERIFY2(ownServer.lastError().isEmpty(), qPrintable(ownServer.lastError()));
        // The reference is bound to the second server in the first row and to the shared one
        // otherwise.
        const TestPostgres& postgres = stopServer ? ownServer : *postgres_;
        const ServerInfo server = serverOf(postgres, QStringLiteral("selhani"));
        // Only in the second row is the table file truncated and filled with text that is not a
        // table.
        if (!stopServer) {
            QFile broken(f.exhibitionDir + failingTable);
            QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
            broken.write("toto není tabulka");
        }
        const QString root = f.install.dataRoot();
        // Snapshots every file of the exhibition, already broken in the second row, and Data.info,
        // so any byte written by the failed move shows up.
        const QMap<QString, QByteArray> files = filesOf(f.exhibitionDir);
        const QByteArray dataInfo = testfiles::read(paths::dataInfoFile(root));

        // The callback receives the move's progress lines. When a line ends with the failing
        // table's name, the server is stopped, so the move breaks in the middle, on that table.
        // The error must name the exhibition and that table before the detail.
        const QString error = exhibitionmove::toServer(root, server, [&](const QString& line) {
            if (stopServer && line.endsWith(failingTable))
                ownServer.stop();
        });
        QVERIFY2(
            error.startsWith(QStringLiteral("Výstava 2009, tabulka ") + failingTable + QStringLiteral(": ")),
            qPrintable(error));
        QCOMPARE(filesOf(f.exhibitionDir), files);
        QCOMPARE(testfiles::read(paths::dataInfoFile(root)), dataInfo);
        // The data root holds only DATA.2009 and Data.Tmpl, so the failed move leaves no other
        // directory behind.
        QCOMPARE(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("DATA.2009"), QStringLiteral("Data.Tmpl")}));
        // Only the running server can be asked. The stopped one is checked only through the files.
        if (!stopServer)
            QVERIFY(exhibitionmove::occupiedSchemas(root, server).isEmpty());
    }

    // The exhibition selection asks the server's password once a run; a
    // server that cannot be reached keeps the selection open for another list.
    void theSelectionAsksThePasswordOnce() {
        // The list is moved while the password file exists. The file is then removed and the role
        // dropped to non-administrator, so opening an exhibition must ask for the password. In the
        // first run the typer gives Sklep, then the right password. The second run must ask
        // nothing, which makes the count exactly 2 and leaves only one refusal headline.
        ShellFixture f;
        registerSamples(f);
        usePasswordFile(true);
        const ServerInfo server = serverOf(*postgres_, QStringLiteral("prihlaseni"));
        QCOMPARE(exhibitionmove::toServer(f.install.dataRoot(), server), QString());
        usePasswordFile(false);
        InstallationCheck::run().storeInGlobalState();
        appState().administrator = false;
        appState().dataRoot = f.install.dataRoot();

        PasswordTyper typer({QStringLiteral("Sklep"), TestPostgres::password()});
        for (int run = 0; run < 2; ++run) {
            TFNovyRok selection;
            selection.show();
            auto* years = selection.findChild<QListWidget*>(QStringLiteral("LBRoky"));
            // The row is selected and then its centre clicked, as a user would, before BOtevri
            // opens it.
            years->setCurrentRow(0);
            QTest::mouseClick(years->viewport(), Qt::LeftButton, {},
                              years->visualItemRect(years->item(0)).center());
            QTest::mouseClick(selection.findChild<QPushButton*>(QStringLiteral("BOtevri")), Qt::LeftButton);
            QCOMPARE(selection.result(), int(QDialog::Accepted));
        }
        QCOMPARE(typer.asked(), 2);
        QCOMPARE(
            headlines(f.recorder),
            QStringList{QStringLiteral("Chyba SERVER-2|Přihlášení k databázovému serveru se nezdařilo!")});

        // The same list on a server that is not there: told, and the window stays open.
        f.recorder.clear();
        // Data.info is rewritten with a host where no server listens. Opening is then told with
        // SERVER-1 and the dialog stays visible. The password count stays at 2, so an unreachable
        // server asks for no password.
        ServerInfo gone = server;
        gone.host = f.install.root() + QStringLiteral("zadny-server");
        QVERIFY(gone.write(f.install.dataRoot()));
        TFNovyRok selection;
        selection.show();
        auto* years = selection.findChild<QListWidget*>(QStringLiteral("LBRoky"));
        QTest::mouseClick(years->viewport(), Qt::LeftButton, {},
                          years->visualItemRect(years->item(0)).center());
        QTest::mouseClick(selection.findChild<QPushButton*>(QStringLiteral("BOtevri")), Qt::LeftButton);
        QVERIFY(selection.isVisible());
        QCOMPARE(headlines(f.recorder), QStringList{QStringLiteral("Chyba SERVER-1|Databázový server %1 není "
                                                                   "dostupný!")
                                                        .arg(gone.host)});
        QCOMPARE(typer.asked(), 2);
    }

    // A new exhibition of a list on a server gets its tables there, from the
    // list's templates, which stay files.
    void aNewExhibitionOfAServerListIsMadeThere() {
        // The list is moved while empty of samples. BNovy, on tab 1 with year 2010, must create
        // DATA.2010 with its Kvasnik.ini as a file, while Vino.db is a server table rather than a
        // file. The template Vino.db stays a file with more than ten rows, and both hold the same
        // count.
        ShellFixture f;
        usePasswordFile(true);
        const ServerInfo server = serverOf(*postgres_, QStringLiteral("nova"));
        QCOMPARE(exhibitionmove::toServer(f.install.dataRoot(), server), QString());
        InstallationCheck::run().storeInGlobalState();
        appState().administrator = true;
        appState().dataRoot = f.install.dataRoot();
        TFNovyRok selection;
        selection.show();
        selection.findChild<QTabWidget*>(QStringLiteral("PCSlozky"))->setCurrentIndex(1);
        selection.findChild<QScrollBar*>(QStringLiteral("SBRok"))->setValue(2010);
        QTest::mouseClick(selection.findChild<QPushButton*>(QStringLiteral("BNovy")), Qt::LeftButton);
        QCOMPARE(selection.result(), int(QDialog::Accepted));
        QVERIFY(headlines(f.recorder).isEmpty());
        const QString made = f.install.dataRoot() + QStringLiteral("DATA.2010/");
        QVERIFY(QFile::exists(made + QStringLiteral("Kvasnik.ini")));
        QVERIFY(!QFile::exists(made + QStringLiteral("Vino.db")));
        TableFile varieties(made, QStringLiteral("Vino.db"));
        QVERIFY(varieties.isServer());
        TableFile templates(paths::templateDir(f.install.dataRoot()), QStringLiteral("Vino.db"));
        QVERIFY(!templates.isServer());
        const QString count = QStringLiteral("SELECT COUNT(*) FROM ");
        QVERIFY(templates.scalar(count + templates.name()).toInt() > 10);
        QCOMPARE(varieties.scalar(count + varieties.name()).toInt(),
                 templates.scalar(count + templates.name()).toInt());
    }

    // The update of the global databases copies the suppliers and varieties of
    // a server exhibition into the list's templates, which stay files.
    void theTemplatesTakeTheServerTables() {
        // After the move, DLLAktovac runs with a null first argument and UTF-8 paths of the
        // exhibition and data root. The template Osoba.db must then exist as a file with the
        // server's rows: two, the suppliers of registerSamples. The last message lists the four
        // tables copied.
        ShellFixture f;
        registerSamples(f);
        usePasswordFile(true);
        const QString root = f.install.dataRoot();
        QCOMPARE(exhibitionmove::toServer(root, serverOf(*postgres_, QStringLiteral("sablony"))), QString());
        DLLAktovac(nullptr, f.exhibitionDir.toUtf8().constData(), root.toUtf8().constData());
        const QString templates = paths::templateDir(root);
        QVERIFY(QFile::exists(templates + QStringLiteral("Osoba.db")));
        QCOMPARE(tablerows::of(templates, QStringLiteral("Osoba.db")),
                 tablerows::of(f.exhibitionDir, QStringLiteral("Osoba.db")));
        QCOMPARE(tablerows::of(templates, QStringLiteral("Osoba.db")).size(), 2);
        QCOMPARE(f.recorder.texts().last(),
                 QStringLiteral(
                     "Informace|Aktualizovány globální databáze: Osoba.db, Vino.db, Typy.db, Poznamka.db"));
    }
};

// QTEST_MAIN provides main, creates the QApplication the windows need, and runs each private slot
// in order.
QTEST_MAIN(TestServerList)
#include "tst_serverlist.moc"
