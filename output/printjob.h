#pragma once

#include "kvoutput_export.h"

#include <QString>

#include <memory>

class PrintJobCheck;
class QPrinter;

// One print of the main program on the run's current printer. On a queue of
// the print server it counts as printed only when the server took the job.
// Without an installed printer it goes into a PDF file of the job's base name
// in the texts directory, which is then opened in the viewer.
class KVOUTPUT_EXPORT PrintJob {
public:
    // name: the job's name on the server, e.g. "Stoly.Opr".
    PrintJob(const QString& textsDir, const QString& name);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // The printer to paint on, named for the job; nullptr, with the server's
    // reason shown, when its queue takes no job now.
    QPrinter* start();
    // True when the print goes into the PDF file instead of a printer.
    bool toPdf() const { return !pdf_.isEmpty(); }
    // Shows why the print failed; `written`: pages went out before it failed.
    void fail(const QString& reason, bool written);
    // After the painter ended (`ended`: without an error, `written`: with
    // pages): "Vytištěno na tiskárně." once the server holds the job, or the
    // PDF opened in the viewer; false, with the reason shown, otherwise.
    bool finish(bool ended, bool written);

    // The PDF file printed into when no printer is installed.
    static QString pdfPath(const QString& textsDir, const QString& name);

private:
    QString textsDir_;
    QString name_;
    QPrinter* printer_ = nullptr;
    std::unique_ptr<QPrinter> pdfPrinter_;
    std::unique_ptr<PrintJobCheck> jobCheck_;
    QString pdf_;
};
