/*
 * Points a data root at the test's PostgreSQL server and creates an exhibition schema with empty
 * tables on it. Each call gets a schema prefix of its own from serverOf.
 */
#include "serverexhibition.h"

#include "tablefile.h"
#include "testpostgres.h"

namespace serverexhibition {

ServerInfo serverOf(const TestPostgres& postgres) {
    // Counts calls for the whole process, so the prefixes run test1, test2 and so on.
    static int made = 0;
    ServerInfo server;
    server.host = postgres.socketDirectory();
    server.port = TestPostgres::port();
    server.database = TestPostgres::database();
    server.user = TestPostgres::user();
    server.schemaPrefix = QStringLiteral("test%1").arg(++made);
    return server;
}

bool create(const TestPostgres& postgres, const QString& dataRoot, const QString& exhibitionDir,
            const QStringList& tables) {
    const ServerInfo server = serverOf(postgres);
    serverpassword::remember(server, TestPostgres::password());
    // Set in this process's environment, so child processes started later inherit it.
    qputenv("PGPASSWORD", TestPostgres::password().toUtf8());
    QString error;
    // The error text is dropped. Any failing step, a table included, gives false and leaves the
    // earlier steps in place.
    if (!server.write(dataRoot) || !serverstore::createSchema(server, exhibitionDir, &error))
        return false;
    for (const QString& table : tables) {
        if (!TableFile::create(exhibitionDir, table))
            return false;
    }
    return true;
}

} // namespace serverexhibition
