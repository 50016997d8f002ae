#include "printing.h"

#include <QPageSize>
#include <QPrinterInfo>

namespace printing {

namespace {
PrinterFactory& installed() {
    static PrinterFactory factory;
    return factory;
}

std::unique_ptr<QPrinter> systemPrinter() {
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    if (printers.isEmpty())
        return nullptr;
    QPrinterInfo current = QPrinterInfo::defaultPrinter();
    if (current.isNull())
        current = printers.first();
    return std::make_unique<QPrinter>(current, QPrinter::HighResolution);
}
} // namespace

void setPrinterFactory(PrinterFactory factory) {
    installed() = std::move(factory);
}

std::unique_ptr<QPrinter> currentPrinter() {
    return installed() ? installed()() : systemPrinter();
}

bool printerInstalled() {
    return currentPrinter() != nullptr;
}

QString printerName() {
    const auto printer = currentPrinter();
    return printer ? printer->printerName() : QString();
}

int fontResolution() {
    const auto printer = currentPrinter();
    return printer ? printer->resolution() : 0;
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

} // namespace printing
