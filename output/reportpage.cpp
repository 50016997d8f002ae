/*
 * Builds a module listing as an HTML page held in memory. The constructor writes the fixed head
 * and, when asked, opens a table or a definition list. line() appends body lines, and
 * finishedLines() adds the matching closing tags on a copy. save() writes that result into the
 * texts directory and opens it in the viewer, or reports a write failure instead.
 */
#include "reportpage.h"

#include "paths.h"
#include "reportmessages.h"
#include "textwriter.h"
#include "viewer.h"

ReportPage::ReportPage(const QString& programLine, const QString& reportTitle, Container container)
    : container_(container) {
    lines_ = {
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"),
        QStringLiteral("<title>Tiskovy vystup</title>"),
        QStringLiteral("<link rel=\"stylesheet\" href=\"Print.css\" type=\"text/css\">"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<h3>") + programLine + QStringLiteral("</h3>"),
        QStringLiteral("<h4>") + reportTitle + QStringLiteral("</h4>"),
    };
    // With no container, the head ends after the report title and no <hr> is added.
    if (container_ == Container::None)
        return;
    lines_ << QStringLiteral("<hr>")
           << (container_ == Container::Table ? tableOpening() : QStringLiteral("<dl>"));
}

QString ReportPage::tableOpening() {
    return QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\">");
}

void ReportPage::line(const QString& pageLine) {
    lines_ << pageLine;
}

QStringList ReportPage::finishedLines() const {
    // Works on a copy, so lines_ stays open and the page can be finished again after more lines.
    QStringList page = lines_;
    if (container_ == Container::Table)
        page << QStringLiteral("</table>");
    else if (container_ == Container::DefinitionList)
        page << QStringLiteral("</dl>");
    page << QStringLiteral("</body>") << QStringLiteral("</html>");
    return page;
}

bool ReportPage::save(const QString& textsDir, const QString& pageName) {
    const QString path = paths::resolve(textsDir, pageName);
    const QString error = textfile::write(path, finishedLines());
    if (!error.isEmpty()) {
        report::reportWriteError(path, error);
        return false;
    }
    viewer::open(path);
    return true;
}

QString report::pageText(const QString& text) {
    return text.toHtmlEscaped();
}
