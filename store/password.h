#pragma once

#include "kvstore_export.h"

#include <QString>

// Stored passwords are Argon2id hash strings of the UTF-8 bytes (older ones of
// the Windows-1250 bytes are still accepted). A stored value that is not one
// is the old form, the Base64 encoding of the Windows-1250 bytes, still
// accepted so that older settings keep working.
namespace password {
KVSTORE_EXPORT QString hash(const QString& plain);
KVSTORE_EXPORT bool matches(const QString& stored, const QString& typed);
KVSTORE_EXPORT bool isHash(const QString& stored);
// The old reversible form, only for reading settings that still hold it.
KVSTORE_EXPORT QString legacyEncoding(const QString& plain);
KVSTORE_EXPORT QString decodeLegacy(const QString& encoded);
} // namespace password
