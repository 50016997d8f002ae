#pragma once

#include "kvstore_export.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

// Every file the system reads or writes is in the Windows-1250 code page.
namespace codepage {
KVSTORE_EXPORT QByteArray encode(const QString& text);
KVSTORE_EXPORT QString decode(const QByteArray& bytes);
// The first character of the text that Windows-1250 cannot hold (as its
// code point), or 0 when every one can; such a character would print as a
// substitute in every output file.
KVSTORE_EXPORT char32_t firstUnrepresentable(QStringView text);
} // namespace codepage
