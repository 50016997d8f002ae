/*
 * Drives one print. start() takes the run's printer, or a PDF printer of its own when there is
 * none, and for a server queue first asks the server whether the queue takes jobs. The caller
 * paints, then calls finish(), which checks the job with the server and shows the outcome. A
 * non-empty pdf_ marks the PDF route in every step.
 */
#include "printjob.h"

#include "paths.h"
#include "printing.h"
#include "printserver.h"
#include "reportmessages.h"
#include "viewer.h"

#include <QFileInfo>
#include <QPrinter>

PrintJob::PrintJob(const QString& textsDir, const QString& name) : textsDir_(textsDir), name_(name) {}

PrintJob::~PrintJob() = default;

QString PrintJob::pdfPath(const QString& textsDir, const QString& name) {
    // completeBaseName keeps all but the last suffix, so "Stoly.Opr" becomes "Stoly.pdf".
    return paths::resolve(textsDir, QFileInfo(name).completeBaseName() + QStringLiteral(".pdf"));
}

QPrinter* PrintJob::start() {
    printer_ = printing::currentPrinter();
    if (!printer_) {
        pdf_ = pdfPath(textsDir_, name_);
        pdfPrinter_ = printing::pdfPrinter(pdf_);
        printer_ = pdfPrinter_.get();
    } else if (printing::isServerQueue(*printer_)) {
        // The check is kept until finish(), because queueRefusal() remembers the newest job id
        // that is used to find this print's job.
        jobCheck_ = std::make_unique<PrintJobCheck>(printer_->printerName());
        const QString refusal = jobCheck_->queueRefusal();
        if (!refusal.isEmpty()) {
            fail(refusal, false);
            return nullptr;
        }
    }
    // The job carries the print's name, by which the server's job is found.
    printer_->setDocName(name_);
    return printer_;
}

void PrintJob::fail(const QString& reason, bool written) {
    // On a printer the reason is shown with the printer's name; for the PDF, written separates a
    // write error from a failure to open the file.
    if (pdf_.isEmpty())
        report::reportPrintError(printer_->printerName(), reason);
    else if (written)
        report::reportWriteError(pdf_, QStringLiteral("tiskový soubor nelze zapsat"));
    else
        report::reportCreateError(pdf_, QStringLiteral("tiskový soubor nelze otevřít"));
}

bool PrintJob::finish(bool ended, bool written) {
    // Straight after the submission, before anything else asks the server.
    const QString refusal = ended && jobCheck_ ? jobCheck_->jobRefusal(name_) : QString();
    if (!ended || !refusal.isEmpty()) {
        // A painter error wins: the server is not asked and the fixed reason is shown instead.
        fail(ended ? refusal : QStringLiteral("tiskárna ohlásila chybu"), written);
        return false;
    }
    if (pdf_.isEmpty()) {
        report::announcePrinted();
    } else {
        viewer::open(pdf_);
        report::announcePrintedToPdf(pdf_);
    }
    return true;
}
