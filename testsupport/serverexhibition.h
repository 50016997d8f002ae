#pragma once

#include "serverinfo.h"

#include <QString>
#include <QStringList>

class TestPostgres;

// An exhibition of a test on the test's own server.
namespace serverexhibition {

// The test server as a list of exhibitions names it, with a schema prefix of
// its own for each call, so that no test sees another's tables.
ServerInfo serverOf(const TestPostgres& postgres);

// The list of exhibitions names the server, whose schema for the exhibition
// holds the named tables, empty. The password is remembered, and handed to
// the test's child processes through libpq's environment.
bool create(const TestPostgres& postgres, const QString& dataRoot, const QString& exhibitionDir,
            const QStringList& tables);

} // namespace serverexhibition
