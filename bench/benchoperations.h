#pragma once

#include "harness.h"

#include <QList>
#include <QString>
#include <QVariantList>

class TableFile;

// The operations the benchmark times, each through the classes its window
// calls, with the floor beside it.
namespace benchoperations {

struct Exhibition {
    QString programDir;
    QString exhibitionDir;
    QString textsDir;
    QString workDir; // room for backups
    int wineYear = 0;
    int scale = 20;
    int samples = 0;
};

// The floor of a read: the same query on the same connection, every value of
// every row fetched and nothing done with it.
void bareRead(const TableFile& table, const QString& sql, const QVariantList& values = {});

// Registration, the crate distribution and the backup of the main program.
QList<harness::Operation> shellOperations(const Exhibition& exhibition);
// The registration window: a sample typed and saved, and the window's opening.
QList<harness::Operation> registrationWindow(const Exhibition& exhibition);
// Pre-registrations read from a file of applications into the pending table.
QList<harness::Operation> preregistrationImport(const Exhibition& exhibition);
// The outputs for scoring, the score sheet, the catalogue and the general statistics.
QList<harness::Operation> moduleOperations(const Exhibition& exhibition);
// The bottle labels of 2,000 samples.
QList<harness::Operation> labelOperations(const Exhibition& exhibition);
// The results book, the letters to the growers and the spreadsheet.
QList<harness::Operation> resultsOperations(const Exhibition& exhibition);

} // namespace benchoperations
