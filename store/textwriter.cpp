/*
 * Encodes lines of text with codepage::encode, ends each with CR LF and writes them to a device.
 * textfile::write runs a TextWriter over a QSaveFile and commits the file only when every line was
 * written in full.
 */
#include "textwriter.h"

#include "codepage.h"

#include <QSaveFile>

void TextWriter::line(const QString& text) {
    if (!ok_)
        return;
    QByteArray bytes;
    textfile::appendLine(bytes, text);
    // A short or failed write clears ok_, and every later line is then skipped, so one ok() check
    // after the last line covers the whole batch.
    ok_ = device_->write(bytes) == bytes.size();
}

void TextWriter::lines(const QStringList& texts) {
    for (const QString& text : texts)
        line(text);
}

namespace textfile {

void appendLine(QByteArray& bytes, const QString& text) {
    bytes += codepage::encode(text);
    bytes += "\r\n";
}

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
