#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TableFile;

namespace listovac {

class VarietyNames;

// The on-screen summaries of the crate distribution, each a query or two on
// the sample table.
class DistributionSummary {
public:
    DistributionSummary(const TableFile& samples, const VarietyNames& names);

    bool hasSamples() const;

    // The values that occur in the samples: wine types and variety codes in
    // Czech order, tables ascending (0 first when some sample has none).
    QStringList wineTypes() const;
    QList<int> tables() const;
    QStringList varietyCodes() const;

    int samplesOfType(const QString& type) const;
    int samplesAtTable(int table) const;
    // "code - name" of every variety at the table, sorted as text.
    QStringList varietiesAtTable(int table) const;
    // The tables at which the variety stands, sorted as text.
    QStringList tablesOfVariety(const QString& code) const;

private:
    QStringList texts(const QString& sql, const QVariantList& values = {}) const;
    int count(const QString& where, const QVariant& value) const;

    const TableFile& samples_;
    const VarietyNames& names_;
};

} // namespace listovac
