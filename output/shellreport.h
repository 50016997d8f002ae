#pragma once

#include "kvoutput_export.h"
#include "reportfile.h"
#include "reportlines.h"
#include "textprinter.h"

#include <QString>

#include <memory>

class PrintJob;

// A listing of the main program: to the current printer in the four print
// styles, or into a text file in the texts directory with the same lines.
// open() writes the head: the program line (title style) and an empty line.
//
// On a queue of the print server the listing counts as printed only when the
// server took the job. Without an installed printer the print goes into a PDF
// file of the same base name in the texts directory, which is then opened in
// the viewer.
class KVOUTPUT_EXPORT ShellReport {
public:
    // fileName: the listing's file in the texts directory, e.g. "Stoly.Opr";
    // shownName: how the file message spells it, e.g. "STOLY.OPR".
    // fontResolution: the value LPPI shows (refresh it just before).
    ShellReport(report::Destination destination, const QString& textsDir, const QString& fileName,
                const QString& shownName, int fontResolution);
    ~ShellReport();
    ShellReport(const ShellReport&) = delete;
    ShellReport& operator=(const ShellReport&) = delete;

    bool open();
    bool line(const QString& text, report::Style style);
    bool ok() const { return ok_; }
    // Ends the print or closes the file and shows "Vytištěno na tiskárně." or
    // "Uloženo v souboru " + texts directory + shown name. False, with no
    // success message, when the listing failed or the server refused the job.
    bool close();

private:
    bool openPrinter();

    report::Destination destination_;
    QString textsDir_;
    QString fileName_;
    QString shownName_;
    int fontResolution_;
    std::unique_ptr<ReportFile> file_;
    std::unique_ptr<PrintJob> job_;
    std::unique_ptr<TextPrinter> text_;
    bool ok_ = true;
};
