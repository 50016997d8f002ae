/*
 * Decides logins and password changes against hash strings. check compares only the values passed
 * in, while changePassword reads and writes the machine settings itself.
 */
#include "loginrules.h"

#include "machinesettings.h"
#include "password.h"

namespace loginrules {

Result check(int kind, const QString& typed, const StoredPasswords& stored) {
    if (kind == User)
        return password::matches(stored.user, typed) ? Result::User : Result::None;
    if (kind == Administrator) {
        // An empty master is skipped before matching, so no typed text passes through it; only the
        // administrator kind consults it.
        const bool master = !stored.master.isEmpty() && password::matches(stored.master, typed);
        return master || password::matches(stored.admin, typed) ? Result::Administrator : Result::None;
    }
    // Any other kind, such as 2, is refused.
    return Result::None;
}

Change changePassword(bool administrator, const QString& current, const QString& next,
                      const QString& repeated) {
    const QString name = administrator ? machinesettings::adminPassword : machinesettings::password;
    if (!password::matches(machinesettings::value(name), current))
        return Change::WrongCurrent;
    if (next != repeated)
        return Change::Mismatch;
    const QString hashed = password::hash(next);
    // An empty hash or a failed write both give NotStored.
    if (hashed.isEmpty() || !machinesettings::setValue(name, hashed))
        return Change::NotStored;
    return Change::Changed;
}

} // namespace loginrules
