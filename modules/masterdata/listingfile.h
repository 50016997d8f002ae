#pragma once

#include <QString>
#include <QStringList>

// A master-data list written as a text file of the texts directory: the
// program line, a blank line and the list's lines, then the saved message
// naming the file as `shownName` (the file name when empty). False, after the
// error message, when the file cannot be written.
bool writeListingFile(const QString& textsDir, const QString& fileName, const QString& programLine,
                      const QStringList& lines, const QString& shownName = QString());
