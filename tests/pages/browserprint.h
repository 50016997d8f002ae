#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Prints a saved page as a reader does: Debian's chromium, headless, to an A4
// PDF with the browser's own print settings; its text is read back with
// pdftotext.
namespace browserprint {

// Empty when the PDF was written, else what went wrong.
QString printToPdf(const QString& pagePath, const QString& pdfPath);

// The text of each page of the PDF, in the order the browser drew it
// ("pdftotext -raw"), empty with `error` set when it cannot be read.
QStringList pageTexts(const QString& pdfPath, QString* error);

// A printed word and its box in points from the page's top left corner.
struct Word {
    QString text;
    int page = 0; // from 0
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    double height() const { return yMax - yMin; }
    double centre() const { return (xMin + xMax) / 2; }
    bool operator==(const Word&) const = default;
};

// Every word of the PDF in the order drawn ("pdftotext -bbox").
QList<Word> words(const QString& pdfPath, QString* error);

// The first page of the PDF in shades of grey ("pdftoppm -gray").
QImage firstPage(const QString& pdfPath, int dotsPerInch, QString* error);

} // namespace browserprint
