/*
 * Sends a main-program listing to one of two sinks chosen at construction: a ReportFile in the
 * texts directory, or a PrintJob whose QPrinter is written through a TextPrinter. open() must come
 * first, then line() for each line, then close(). ok_ is shared by all three, so once any step
 * fails, the later calls do nothing and return false.
 */
#include "shellreport.h"

#include "printjob.h"

#include <QPrinter>

ShellReport::ShellReport(report::Destination destination, const QString& textsDir, const QString& fileName,
                         const QString& shownName, int fontResolution)
    : destination_(destination), textsDir_(textsDir), fileName_(fileName), shownName_(shownName),
      fontResolution_(fontResolution) {}

ShellReport::~ShellReport() = default;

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
    job_ = std::make_unique<PrintJob>(textsDir_, fileName_);
    QPrinter* printer = job_->start();
    if (!printer) {
        ok_ = false;
        return false;
    }
    // A PDF output takes the printer's own resolution, while a real printer uses the font
    // resolution the caller passed in.
    const int resolution = job_->toPdf() ? printer->resolution() : fontResolution_;
    text_ = std::make_unique<TextPrinter>(printer, resolution);
    if (!text_->begin()) {
        ok_ = false;
        job_->fail(QStringLiteral("tisk nelze zahájit"), false);
        return false;
    }
    return true;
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
    // finish() learns whether painting ended without a printer error and whether any page was
    // started.
    ok_ = job_->finish(ended, text_->pageCount() > 0);
    return ok_;
}
