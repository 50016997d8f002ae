/*
 * Checks the server, asks for a password when the check says one is needed, and retries until the
 * server answers or the user cancels.
 */
#include "serverlogin.h"

#include "messages.h"
#include "serverinfo.h"
#include "tfserverheslo.h"

namespace serverlogin {

// The first failure that needs no password is reported and ends the loop. After a password was
// asked, each failure is reported and the password is asked again. Example: a wrong password gives
// an error, then a new dialog.
bool connect(QWidget* parent, const ServerInfo& server) {
    bool asked = false;
    for (;;) {
        bool needsPassword = false;
        const QString error = serverstore::check(server, &needsPassword);
        if (error.isEmpty())
            return true;
        if (asked) {
            messages::error(messages::errorCaption(QStringLiteral("SERVER"), 2),
                            QStringLiteral("Přihlášení k databázovému serveru se nezdařilo!\n") + error);
        } else if (!needsPassword) {
            messages::error(messages::errorCaption(QStringLiteral("SERVER"), 1),
                            QStringLiteral("Databázový server ") + server.host +
                                QStringLiteral(" není dostupný!\n") + error);
            return false;
        }
        TFServerHeslo dialog(server, parent);
        if (dialog.exec() != QDialog::Accepted) {
            // A wrong password is not kept for the next attempt.
            if (asked)
                serverpassword::remember(server, QString());
            return false;
        }
        serverpassword::remember(server, dialog.password());
        asked = true;
    }
}

bool connectList(QWidget* parent, const QString& dataRoot) {
    const ServerInfo server = ServerInfo::read(dataRoot);
    return !server.isSet() || connect(parent, server);
}

} // namespace serverlogin
