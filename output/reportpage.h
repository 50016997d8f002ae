#pragma once

#include "kvoutput_export.h"

#include <QString>
#include <QStringList>

// A listing of the module form sent to the printer: an HTML page kept as a
// list of page lines, saved into the texts directory (Windows-1250, CR LF,
// replacing an older page) and handed to the viewer without a message.
//
// The head is the nine lines: <html>, <head>, the charset meta line, the
// title "Tiskovy vystup", the link to Print.css, </head>, <body>,
// "<h3>" + program line + "</h3>", "<h4>" + report title + "</h4>".
// With a container the head continues with "<hr>" and the container's
// opening, and the page ends with its closing; then "</body>", "</html>".
class KVOUTPUT_EXPORT ReportPage {
public:
    enum class Container { None, Table, DefinitionList };

    // programLine without a TAB.
    ReportPage(const QString& programLine, const QString& reportTitle, Container container = Container::None);

    void line(const QString& pageLine);
    const QStringList& lines() const { return lines_; }

    // The whole page as saved: the lines so far plus the end.
    QStringList finishedLines() const;

    // Saves textsDir + pageName and opens it in the viewer. On failure shows
    // the error and returns false; the page is then not opened.
    bool save(const QString& textsDir, const QString& pageName);

    static QString tableOpening(); // <table width="100%" border="1" cellspacing="0">

private:
    QStringList lines_;
    Container container_;
};

namespace report {

// A stored text (a name, a note, a code) as it goes into a page: "<", ">",
// "&" and quotes escaped, so that it prints as typed and cannot break the
// page. Text files take stored texts as they are.
KVOUTPUT_EXPORT QString pageText(const QString& text);

} // namespace report
