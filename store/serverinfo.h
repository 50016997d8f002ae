#pragma once

#include "kvstore_export.h"

#include <QString>

// Where a list of exhibitions keeps its tables when it names a database
// server: section "Server" of its Data.info. The password is never kept here.
struct KVSTORE_EXPORT ServerInfo {
    QString host; // a host name or a socket directory (libpq's form)
    int port = 5432;
    QString database;
    QString user;
    QString schemaPrefix = QStringLiteral("kvasnik"); // key Schema

    // Host and database given.
    bool isSet() const;
    // A missing section gives a server that is not set.
    static ServerInfo read(const QString& dataRoot);
    // Writes the section, keeping section Data and any other keys.
    bool write(const QString& dataRoot) const;
    // The list goes back to files.
    static bool remove(const QString& dataRoot);
    // The server of the list that holds an exhibition directory
    // (<root>/DATA.<year>/); not set for any other directory.
    static ServerInfo forExhibition(const QString& exhibitionDir);
    // prefix + "_" + year, lower case: the schema of that exhibition.
    QString schemaOf(const QString& exhibitionDir) const;
    // The same server and database (the schema may differ).
    bool sameDatabase(const ServerInfo& other) const;
};

// The password asked for at login, kept in this process's memory only.
namespace serverpassword {
KVSTORE_EXPORT void remember(const ServerInfo& server, const QString& password);
// Empty: libpq's own password file decides.
KVSTORE_EXPORT QString remembered(const ServerInfo& server);
} // namespace serverpassword

namespace serverstore {
// Tries a connection; empty on success, else the server's reason in Czech
// words and its own text. `needsPassword` is true when the server asked for
// a password that neither memory nor the password file gave.
KVSTORE_EXPORT QString check(const ServerInfo& server, bool* needsPassword = nullptr);
// Creates the exhibition's schema (and its Czech collation) when missing.
KVSTORE_EXPORT bool createSchema(const ServerInfo& server, const QString& exhibitionDir, QString* error);
KVSTORE_EXPORT bool dropSchema(const ServerInfo& server, const QString& exhibitionDir, QString* error);
} // namespace serverstore
