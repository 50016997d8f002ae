// KvasnikV3Presun: moves the exhibitions of a list between table files and a
// database server from the command line, as the administrator's window does.

#include "exhibitionmove.h"
#include "paths.h"
#include "serverinfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <termios.h>
#include <unistd.h>

namespace {

// Writes the message to standard error and returns 1, so that main can report and exit in one
// statement.
int fail(const QString& text) {
    QTextStream(stderr) << text << Qt::endl;
    return 1;
}

void say(const QString& text) {
    QTextStream(stdout) << text << Qt::endl;
}

// A password typed on the terminal without echo; empty when there is no terminal.
QString askPassword(const ServerInfo& server) {
    // Without a terminal, when input is piped or redirected, no prompt is shown, and the empty
    // result makes connect return its first error.
    if (!isatty(STDIN_FILENO))
        return {};
    // The prompt goes to standard error, so standard output carries only the progress lines and
    // the final message.
    QTextStream prompt(stderr);
    prompt << QStringLiteral("Heslo uživatele %1 na serveru %2: ").arg(server.user, server.host) << Qt::flush;
    // Only the ECHO flag is cleared, so every other terminal setting stays as the user had it.
    // TCSANOW applies the change before the line is read.
    termios saved{};
    tcgetattr(STDIN_FILENO, &saved);
    termios silent = saved;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    const QString password = QTextStream(stdin).readLine();
    // The saved settings are restored before returning; otherwise the terminal would stay silent
    // after the program ends.
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    // The Enter key was not echoed, so a newline is printed here to end the prompt line.
    prompt << Qt::endl;
    return password;
}

// Asks the password once when the server wants one that the password file does not give.
QString connect(const ServerInfo& server) {
    bool needsPassword = false;
    // check returns an empty text on success. The user is asked for a password only when the check
    // failed and reported that a password was wanted.
    const QString error = serverstore::check(server, &needsPassword);
    if (error.isEmpty() || !needsPassword)
        return error;
    const QString password = askPassword(server);
    // An empty password, whether there is no terminal or the user pressed Enter alone, gives back
    // the first error instead of retrying.
    if (password.isEmpty())
        return error;
    serverpassword::remember(server, password);
    // The result of the second check is returned as it is, so a wrong password reports that error
    // and the user is not asked again.
    return serverstore::check(server);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("KvasnikV3Presun"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Přesun výstav seznamu výstav na databázový server nebo zpět do souborů. Heslo dá "
                       "soubor ~/.pgpass (práva 0600), jinak se na něj program zeptá."));
    parser.addHelpOption();
    const QCommandLineOption toServer(QStringLiteral("na-server"), QStringLiteral("Přesunout na server."));
    const QCommandLineOption toFiles(QStringLiteral("do-souboru"), QStringLiteral("Přesunout do souborů."));
    const QCommandLineOption host(QStringLiteral("server"),
                                  QStringLiteral("Adresa serveru nebo adresář jeho soketu."),
                                  QStringLiteral("adresa"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port serveru (5432)."),
                                  QStringLiteral("port"), QStringLiteral("5432"));
    const QCommandLineOption database(QStringLiteral("databaze"), QStringLiteral("Databáze."),
                                      QStringLiteral("jméno"));
    const QCommandLineOption user(QStringLiteral("uzivatel"), QStringLiteral("Uživatel serveru."),
                                  QStringLiteral("jméno"));
    const QCommandLineOption schema(QStringLiteral("schema"),
                                    QStringLiteral("Předpona schémat výstav (kvasnik)."),
                                    QStringLiteral("předpona"), QStringLiteral("kvasnik"));
    const QCommandLineOption replace(
        QStringLiteral("prepsat"),
        QStringLiteral("Přepsat výstavy stejných let, které již na serveru jsou."));
    parser.addOptions({toServer, toFiles, host, port, database, user, schema, replace});
    parser.addPositionalArgument(QStringLiteral("seznam"),
                                 QStringLiteral("Adresář seznamu výstav (ten, který obsahuje Data.info)."));
    parser.process(app);

    // Comparing the two isSet results finds both the case where both options are given and the
    // case where neither is. For example, both given makes true == true, so the program stops
    // here.
    if (parser.positionalArguments().size() != 1 || parser.isSet(toServer) == parser.isSet(toFiles))
        return fail(QStringLiteral("Zadejte --na-server nebo --do-souboru a jeden adresář seznamu výstav."));
    // The directory is made absolute first, so relative arguments such as "." name the same list
    // wherever the later calls resolve paths.
    const QString dataRoot =
        paths::withSeparator(QDir(parser.positionalArguments().constFirst()).absolutePath());
    if (!QFileInfo::exists(paths::dataInfoFile(dataRoot)))
        return fail(QStringLiteral("Adresář ") + dataRoot + QStringLiteral(" není seznamem výstav."));
    // Each progress line from the move is printed to standard output as soon as it is reported.
    const auto progress = [](const QString& line) { say(line); };

    if (parser.isSet(toFiles)) {
        // When moving to files, the server details are read from the list directory itself, so
        // --server, --port and the other connection options are not used in this direction.
        const ServerInfo server = ServerInfo::read(dataRoot);
        if (!server.isSet())
            return fail(QStringLiteral("Seznam výstav není na databázovém serveru."));
        const QString unreachable = connect(server);
        if (!unreachable.isEmpty())
            return fail(unreachable);
        const QString error = exhibitionmove::toFiles(dataRoot, progress);
        if (!error.isEmpty())
            return fail(QStringLiteral("Přesun nebyl proveden: ") + error);
        say(QStringLiteral("Výstavy jsou v souborech."));
        return 0;
    }

    // When moving to the server, every connection detail comes from the options: the port defaults
    // to 5432 and the schema prefix to "kvasnik".
    ServerInfo server;
    server.host = parser.value(host);
    // toInt gives 0 for text that is not a number, so "--port abc" is caught by the port <= 0 test
    // below.
    server.port = parser.value(port).toInt();
    server.database = parser.value(database);
    server.user = parser.value(user);
    server.schemaPrefix = parser.value(schema);
    if (!server.isSet() || server.port <= 0)
        return fail(QStringLiteral("Zadejte --server, --databaze a platný --port."));
    const QString unreachable = connect(server);
    if (!unreachable.isEmpty())
        return fail(unreachable);
    // Any schema already on the server stops the move before anything is written, unless --prepsat
    // is given.
    const QStringList occupied = exhibitionmove::occupiedSchemas(dataRoot, server);
    if (!occupied.isEmpty() && !parser.isSet(replace))
        return fail(QStringLiteral("Na serveru již jsou výstavy ve schématech ") +
                    occupied.join(QStringLiteral(", ")) +
                    QStringLiteral(". Zvolte jinou předponu schémat, nebo je přepište volbou --prepsat."));
    const QString error = exhibitionmove::toServer(dataRoot, server, progress);
    if (!error.isEmpty())
        return fail(QStringLiteral("Přesun nebyl proveden: ") + error);
    say(QStringLiteral("Výstavy jsou na serveru ") + server.host);
    return 0;
}
