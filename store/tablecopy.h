#pragma once

#include "kvstore_export.h"

#include <QString>

// Copying the files of an exhibition (backup, restore, templates) so that a
// crash or a full disk never leaves a half-written or mixed file. A table is
// copied at its last commit: a journal left by a crash inside a save is rolled
// back first, and no other program can change the table while it is copied.
// Every result is empty on success and otherwise says why, in the words of
// the operating system.
namespace tablecopy {

// The name under which a copy into `to` is written until it is complete.
KVSTORE_EXPORT QString partialName(const QString& to);

// Writes the complete copy under the partial name and flushes it to disk;
// the file `to` is not touched.
KVSTORE_EXPORT QString copyToPartial(const QString& from, const QString& to);

// Puts a complete partial copy in place of `to` in one step. A table it
// replaces is brought to its last commit first, and no journal of the
// replaced table stays beside the new one.
KVSTORE_EXPORT QString replaceWithPartial(const QString& to);

// Both steps at once.
KVSTORE_EXPORT QString copy(const QString& from, const QString& to);

// Removes the partial copies that an interrupted copy left in the directory.
KVSTORE_EXPORT void removePartials(const QString& dir);

} // namespace tablecopy
