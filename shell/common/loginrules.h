#pragma once

#include <QString>

// The rules of the login and of the password change, without windows.
// Stored passwords are hash strings (an old Base64 value is still accepted);
// the master password is the installation's hash, accepted at login only and
// only for the administrator.
namespace loginrules {

// The user kinds in the order of the login window's list.
enum Kind { Administrator = 0, User = 1 };
enum class Result { None, User, Administrator };

struct StoredPasswords {
    QString user;
    QString admin;
    QString master; // empty: no master password is accepted
};

Result check(int kind, const QString& typed, const StoredPasswords& stored);

enum class Change { Changed, WrongCurrent, Mismatch, NotStored };

// Checks the current password against the machine settings of the logged-in
// kind (Password or AdminPassword) and stores the new one as a hash.
Change changePassword(bool administrator, const QString& current, const QString& next,
                      const QString& repeated);

} // namespace loginrules
