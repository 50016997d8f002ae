/*
 * Runs pdftotext with its output sent to standard output, and checks extracted text for expected
 * phrases in sequence.
 */
#include "pdftext.h"

#include <QDebug>
#include <QProcess>

namespace pdftext {

QString read(const QString& pdf, const QStringList& options) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), options + QStringList{pdf, QStringLiteral("-")});
    // Gives empty text after a 60 s timeout or when the program cannot be started.
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool inOrder(const QString& output, const QStringList& texts) {
    qsizetype from = 0;
    for (const QString& text : texts) {
        const qsizetype at = output.indexOf(text, from);
        if (at < 0) {
            qWarning() << "missing or out of order:" << text << "in" << output;
            return false;
        }
        // The next search starts past this match, so texts may not overlap: "ab" then "b" fails in
        // the output "ab".
        from = at + text.size();
    }
    return true;
}

} // namespace pdftext
