#include "textwriter.h"

#include "codepage.h"

#include <QSaveFile>

void TextWriter::line(const QString& text) {
    if (!ok_)
        return;
    const QByteArray bytes = codepage::encode(text) + "\r\n";
    ok_ = device_->write(bytes) == bytes.size();
}

void TextWriter::lines(const QStringList& texts) {
    for (const QString& text : texts)
        line(text);
}

namespace textfile {

QString write(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    TextWriter writer(&file);
    writer.lines(lines);
    if (!writer.ok()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace textfile
