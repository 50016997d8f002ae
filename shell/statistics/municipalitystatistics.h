#pragma once

#include <QList>
#include <QString>

#include <functional>

class TableFile;

// The samples of one municipality text, as a record of Obec.db. Texts are
// compared exactly: letter case, accents and blanks make them different.
struct MunicipalityCount {
    QString name;    // Obec; empty for samples whose supplier code has no supplier
    int samples = 0; // Pocet_Vzorku

    bool operator==(const MunicipalityCount&) const = default;
};

namespace municipalitystatistics {

using Progress = std::function<void(int percent)>;

// One read of the samples in registration order; municipalities in the order
// of their first samples.
QList<MunicipalityCount> aggregate(TableFile& samples, TableFile& suppliers, const Progress& progress = {});

// Replaces the records of Obec.db.
bool store(TableFile& municipalities, const QList<MunicipalityCount>& counts);

// Most samples first, among equal counts the names in descending order; at
// most `limit` records (0: all).
QList<MunicipalityCount> ranked(TableFile& municipalities, int limit = 0);
// By name, ascending.
QList<MunicipalityCount> byName(TableFile& municipalities);

// "\t" + samples + "\t\t" + name
QString reportLine(const MunicipalityCount& count);

} // namespace municipalitystatistics
