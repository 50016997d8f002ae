/*
 * Helpers for page tests. printToPdf prints an HTML page to a PDF with a headless browser. Poppler
 * tools then read the PDF back: pageTexts gives the text of each page, words gives each word with
 * its page index and box, and firstPage gives the first page as a grayscale image. Every external
 * program goes through run(), which finds it on the PATH, waits with a time limit and returns an
 * empty string on success or a description of what went wrong. The readers report failure through
 * their error argument, so callers must check it before using the result.
 */
#include "browserprint.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace browserprint {

namespace {

// The browser gets 120 seconds to print a page, and each PDF tool gets 30 seconds.
constexpr int browserTimeoutMs = 120000;
constexpr int toolTimeoutMs = 30000;

// Runs a program to its end; a run that does not end in time is killed by
// its process id. Empty when it ended with status 0, else what went wrong.
QString run(const QString& program, const QStringList& arguments, int timeoutMs,
            QByteArray* output = nullptr) {
    // findExecutable searches the PATH, so a missing program is reported before any start is
    // tried.
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return program + QStringLiteral(" is not installed (scripts/install-deps.sh installs it)");
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForStarted())
        return program + QStringLiteral(" did not start: ") + process.errorString();
    if (!process.waitForFinished(timeoutMs)) {
        // After kill, waitForFinished waits with its default limit of 30 seconds so the process
        // has ended before the QProcess is destroyed.
        process.kill();
        process.waitForFinished();
        return program + QStringLiteral(" did not end within %1 s").arg(timeoutMs / 1000);
    }
    // A crash counts as a failure just like a nonzero exit code, and the program's standard error
    // becomes the message.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    // Output is copied only on success, so after a failure the caller's buffer is left unchanged.
    if (output)
        *output = process.readAllStandardOutput();
    return {};
}

// The "-" argument makes pdftotext write to standard output. On failure the buffer stays empty, so
// the text is empty and the reason is in error.
QString pdfText(const QString& pdfPath, const QStringList& options, QString* error) {
    QByteArray output;
    *error = run(QStringLiteral("pdftotext"), options + QStringList{pdfPath, QStringLiteral("-")},
                 toolTimeoutMs, &output);
    return QString::fromUtf8(output);
}

} // namespace

// An empty return means the PDF was written.
QString printToPdf(const QString& pagePath, const QString& pdfPath) {
    // A new empty profile for every print: nothing of an earlier run (or of
    // the user's browser) changes the print.
    QTemporaryDir profile;
    // The profile directory is removed when this function returns, which is after run has waited
    // for the browser to end.
    if (!profile.isValid())
        return QStringLiteral("no temporary profile directory");
    const QStringList arguments{
        QStringLiteral("--headless"),
        QStringLiteral("--no-sandbox"), // the tests may run as root
        QStringLiteral("--disable-gpu"),
        QStringLiteral("--no-first-run"),
        QStringLiteral("--disable-background-networking"),
        QStringLiteral("--disable-component-update"),
        QStringLiteral("--disable-sync"),
        QStringLiteral("--user-data-dir=") + profile.path(),
        QStringLiteral("--print-to-pdf=") + pdfPath,
        QUrl::fromLocalFile(pagePath).toString(),
    };
    return run(QStringLiteral("chromium"), arguments, browserTimeoutMs);
}

QStringList pageTexts(const QString& pdfPath, QString* error) {
    // With -raw, text keeps the order in which it is drawn, and each form feed ends a page.
    QStringList pages = pdfText(pdfPath, {QStringLiteral("-raw")}, error).split(QLatin1Char('\f'));
    // pdftotext ends the last page with a form feed too.
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Words are collected across all pages. page starts at -1 and goes up at each page tag, so words
// on the first page get index 0. The pattern expects the four coordinates in the order xMin, yMin,
// xMax, yMax on one line.
QList<Word> words(const QString& pdfPath, QString* error) {
    static const QRegularExpression box(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                                       "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">(.*)</word>"));
    QList<Word> result;
    int page = -1;
    const QStringList lines = pdfText(pdfPath, {QStringLiteral("-bbox")}, error).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.trimmed().startsWith(QStringLiteral("<page ")))
            ++page;
        const QRegularExpressionMatch match = box.match(line);
        if (!match.hasMatch())
            continue;
        // &amp; is decoded last, so "&amp;lt;" becomes "&lt;" and not "<".
        QString text = match.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        result.append({text, page, match.captured(1).toDouble(), match.captured(2).toDouble(),
                       match.captured(3).toDouble(), match.captured(4).toDouble()});
    }
    return result;
}

// -singlefile renders only the first page and writes it to prefix plus ".pgm", which is left
// beside the PDF. A null image is returned when the tool fails.
QImage firstPage(const QString& pdfPath, int dotsPerInch, QString* error) {
    const QString prefix = pdfPath + QStringLiteral("-first");
    *error = run(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-gray"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                  QString::number(dotsPerInch), pdfPath, prefix},
                 toolTimeoutMs);
    return error->isEmpty() ? QImage(prefix + QStringLiteral(".pgm")) : QImage();
}

} // namespace browserprint
