#pragma once

#include <QString>

class Progress;

// Renumbering of a catalogue file B + ".txt": B + "-P.txt" is the same file
// with the number of every sample line replaced by its running number 1, 2,
// 3 ...; B + "-X.txt" is the conversion table from the old numbers to the new.
// A sample line is one with at least two TABs; every other line is copied.
namespace renumbering {

QString renumberedPath(const QString& catalogueFile);
QString conversionPath(const QString& catalogueFile);

// Writes both files (one progress step per line read, over `range`). False,
// after the error message naming the file, when a file cannot be read or written.
bool renumber(const QString& catalogueFile, int range, Progress& progress);

} // namespace renumbering
