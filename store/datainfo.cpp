/*
 * Reads and writes three values of a data root, under the keys Obec, Nazev and Spolek, in the Data
 * section of the file paths::dataInfoFile names. A missing value reads as one shared placeholder
 * text.
 */
#include "datainfo.h"

#include "inifile.h"
#include "paths.h"

namespace {
const QString section = QStringLiteral("Data");
const QString unknown = QStringLiteral("neznámá");
} // namespace

DataInfo DataInfo::read(const QString& dataRoot) {
    const IniFile file(paths::dataInfoFile(dataRoot));
    return {file.readString(section, QStringLiteral("Obec"), unknown),
            file.readString(section, QStringLiteral("Nazev"), unknown),
            file.readString(section, QStringLiteral("Spolek"), unknown)};
}

bool DataInfo::write(const QString& dataRoot) const {
    // All three keys are written in one section write, and its result is returned.
    IniFile file(paths::dataInfoFile(dataRoot));
    return file.writeSection(section, {{QStringLiteral("Obec"), obec},
                                       {QStringLiteral("Nazev"), nazev},
                                       {QStringLiteral("Spolek"), spolek}});
}
