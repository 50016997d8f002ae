#pragma once

#include "kvstore_export.h"

#include <QByteArray>
#include <QString>

// Every file the system reads or writes is in the Windows-1250 code page.
namespace codepage {
KVSTORE_EXPORT QByteArray encode(const QString& text);
KVSTORE_EXPORT QString decode(const QByteArray& bytes);
} // namespace codepage
