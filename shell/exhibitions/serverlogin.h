#pragma once

#include <QString>

class QWidget;
struct ServerInfo;

// Reaching the database server of a list of exhibitions from a window: the
// password is asked once a run when the user's password file gives none, and
// a server that cannot be reached is told, leaving everything as it was.
namespace serverlogin {

// True when the server answers, after the password was asked if needed;
// otherwise the reason was shown (or the user cancelled the password).
bool connect(QWidget* parent, const ServerInfo& server);

// True for a list kept in files, or one whose server answers.
bool connectList(QWidget* parent, const QString& dataRoot);

} // namespace serverlogin
