#include "shellreport.h"

#include "paths.h"
#include "printing.h"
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
    printer_ = printing::currentPrinter();
    int resolution = fontResolution_;
    if (!printer_) {
        pdf_ = pdfPath(textsDir_, fileName_);
        printer_ = printing::pdfPrinter(pdf_);
        resolution = printer_->resolution();
    }
    text_ = std::make_unique<TextPrinter>(printer_.get(), resolution);
    if (!text_->begin()) {
        ok_ = false;
        if (pdf_.isEmpty())
            report::reportPrintError(printer_->printerName());
        else
            report::reportCreateError(pdf_, QStringLiteral("tiskový soubor nelze otevřít"));
        return false;
    }
    line(report::shellProgramLine(), report::Style::Title);
    line(QString(), report::Style::Title);
    return ok_;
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
    if (!text_->end()) {
        ok_ = false;
        if (pdf_.isEmpty())
            report::reportPrintError(printer_->printerName());
        else
            report::reportWriteError(pdf_, QStringLiteral("tiskový soubor nelze zapsat"));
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
