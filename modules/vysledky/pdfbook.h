#pragma once

#include "bookdocument.h"

#include <QSizeF>

class Progress;

// Renders a document into an A4 PDF through QPdfWriter with its fonts
// embedded: the contents get the page numbers of their headings, a table
// broken by a page repeats its head row. The error text, or empty.
namespace pdfbook {
QString write(const BookDocument& document, const QString& path, Progress& progress);
// The room, in points, of a chart under its caption on a page of its own.
QSizeF chartRoom();
} // namespace pdfbook
