#pragma once

#include "bookdocument.h"

#include <QStringList>

// Renders a document as an HTML page of the system's form (Windows-1250, the
// head lines linking Print.css, every stored text escaped); the contents link
// to the headings and each chart is a PNG file beside the page.
namespace htmlbook {
// The page's lines; chart n is referenced as imageBase + "-" + n + ".png".
QStringList lines(const BookDocument& document, const QString& imageBase);
// Writes the page and its chart images; the error text, or empty.
QString write(const BookDocument& document, const QString& path);
} // namespace htmlbook
