#pragma once

#include <QString>
#include <QStringList>

// Printed pages read back as text with pdftotext (poppler-utils).
namespace pdftext {

// The text of a PDF file; pdftotext's own options (e.g. "-layout") first.
QString read(const QString& pdf, const QStringList& options = {});
// True when every text appears in the output, each after the one before.
bool inOrder(const QString& output, const QStringList& texts);

} // namespace pdftext
