#pragma once

#include "kvstore_export.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

// Writes lines in Windows-1250 with CR LF line ends.
class KVSTORE_EXPORT TextWriter {
public:
    explicit TextWriter(QIODevice* device) : device_(device) {}

    void line(const QString& text = QString());
    void lines(const QStringList& texts);
    bool ok() const { return ok_; }

private:
    QIODevice* device_;
    bool ok_ = true;
};

namespace textfile {
// Appends the text in Windows-1250 and its CR LF.
KVSTORE_EXPORT void appendLine(QByteArray& bytes, const QString& text);
// Creates the file anew (replacing an older one) with the lines. On failure
// the old file is left as it was and the result is the system's error text;
// an empty result means success.
KVSTORE_EXPORT QString write(const QString& path, const QStringList& lines);
} // namespace textfile
