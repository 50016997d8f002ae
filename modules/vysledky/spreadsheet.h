#pragma once

#include <QString>

class Progress;
class Results;

// The full results as an .xlsx workbook through libxlsxwriter: the sheet of
// samples with every field and the result, then one sheet per statistics
// table (marks, varieties, municipalities, best samples, collections).
// Numbers are written as numbers, texts as UTF-8.
namespace spreadsheet {
// The error text, or empty.
QString write(const Results& results, const QString& path, Progress& progress);
QString fileName(); // "Vysledky.xlsx"
} // namespace spreadsheet
