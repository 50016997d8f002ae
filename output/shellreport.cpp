#include "shellreport.h"

#include "paths.h"
#include "printing.h"
#include "printserver.h"
#include "reportmessages.h"
#include "viewer.h"

#include <QFileInfo>
#include <QPrinter>

ShellReport::ShellReport(report::Destination destination, const QString& textsDir, const QString& fileName,
                         const QString& shownName, int fontResolution)
    : destination_(destination), textsDir_(textsDir), fileName_(fileName), shownName_(shownName),
      fontResolution_(fontResolution) {}

ShellReport::~ShellReport() = default;

QString ShellReport::pdfPath(const QString& textsDir, const QString& fileName) {
    return paths::resolve(textsDir, QFileInfo(fileName).completeBaseName() + QStringLiteral(".pdf"));
}

bool ShellReport::open() {
    if (destination_ == report::Destination::File) {
        file_ = std::make_unique<ReportFile>(textsDir_, fileName_,
                                             report::programLine(report::programTitle, report::programMaker));
        ok_ = file_->open();
        return ok_;
    }
    if (!openPrinter())
        return false;
    line(report::shellProgramLine(), report::Style::Title);
    line(QString(), report::Style::Title);
    return ok_;
}

bool ShellReport::openPrinter() {
    printer_ = printing::currentPrinter();
    int resolution = fontResolution_;
    if (!printer_) {
        pdf_ = pdfPath(textsDir_, fileName_);
        pdfPrinter_ = printing::pdfPrinter(pdf_);
        printer_ = pdfPrinter_.get();
        resolution = printer_->resolution();
    } else if (printing::isServerQueue(*printer_)) {
        jobCheck_ = std::make_unique<PrintJobCheck>(printer_->printerName());
        const QString refusal = jobCheck_->queueRefusal();
        if (!refusal.isEmpty()) {
            failPrint(refusal);
            return false;
        }
    }
    // The job carries the listing's name, by which the server's job is found.
    printer_->setDocName(fileName_);
    text_ = std::make_unique<TextPrinter>(printer_, resolution);
    if (!text_->begin()) {
        failPrint(QStringLiteral("tisk nelze zahájit"));
        return false;
    }
    return true;
}

void ShellReport::failPrint(const QString& reason) {
    ok_ = false;
    if (pdf_.isEmpty())
        report::reportPrintError(printer_->printerName(), reason);
    else if (text_ && text_->pageCount() > 0)
        report::reportWriteError(pdf_, QStringLiteral("tiskový soubor nelze zapsat"));
    else
        report::reportCreateError(pdf_, QStringLiteral("tiskový soubor nelze otevřít"));
}

bool ShellReport::line(const QString& text, report::Style style) {
    if (!ok_)
        return false;
    if (file_)
        ok_ = file_->line(text);
    else if (text_)
        text_->line(text, style);
    return ok_;
}

bool ShellReport::close() {
    if (!ok_)
        return false;
    if (file_)
        return file_->close(shownName_);
    if (!text_)
        return false;
    const bool ended = text_->end();
    // Straight after the submission, before anything else asks the server.
    const QString refusal = ended && jobCheck_ ? jobCheck_->jobRefusal(fileName_) : QString();
    if (!ended || !refusal.isEmpty()) {
        failPrint(ended ? refusal : QStringLiteral("tiskárna ohlásila chybu"));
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
