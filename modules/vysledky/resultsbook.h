#pragma once

#include "bookdocument.h"

#include <QList>
#include <QPair>

class Results;

// The results book: the title page from the list of exhibitions, the
// contents, the results by variety in catalogue order 1 with every sample's
// number, supplier, municipality, vintage, note, points and mark, the counts
// of marks, the best samples and collections of the general statistics, and
// the charts given.
namespace resultsbook {
BookDocument build(const Results& results, const QList<QPair<QString, QImage>>& charts);
// "Vysledky.pdf", "Vysledky.htm"
QString pdfName();
QString pageName();
} // namespace resultsbook
