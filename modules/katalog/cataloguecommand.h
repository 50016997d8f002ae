#pragma once

#include "cataloguegenerator.h"

#include <QString>

class Progress;
class TableFile;

// The command "Tisk katalogu do souboru" without its window: the catalogue
// file with its report, then the offer to renumber it.
namespace cataloguecommand {

// Finds the percentage thresholds when marking by percent, writes
// textsDir + "Katalog" + order + ".txt" (program line, empty line, catalogue
// lines) and reports it. The path written, or empty when the file failed
// (after the error message).
QString writeCatalogue(TableFile& katalog, TableFile& vzorek, const CatalogueOptions& options,
                       const QString& textsDir, Progress& progress);

// Orders 3 and 4 cannot be renumbered (said always); orders 1 and 2 are, when
// `wanted` and the user confirms twice, into the "-P" and "-X" files.
void offerRenumbering(int order, bool wanted, const QString& catalogueFile, TableFile& vzorek,
                      Progress& progress);

} // namespace cataloguecommand
