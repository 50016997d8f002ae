#pragma once

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QString>

#include <span>

class TableFile;

namespace listovac {

// The fields of one sample that the outputs for scoring read.
struct SampleRow {
    int table = 0;
    int crate = 0;
    QString variety;
    QString type;
    QString letter;
    int number = 0;
    QString vintage; // as stored, for printing
    QString note;

    // letter, a blank, number: how a sample is shown on every document
    QString mark() const { return letter + QLatin1Char(' ') + QString::number(number); }
};

using Rows = std::span<const SampleRow>;

// A sample's table as every output reads it: an empty table (possible through
// the direct table access) is table 0, the table of samples not yet placed.
inline const QString tableOf = QStringLiteral("COALESCE(Stul, 0)");

// Orders of the sample table's named indexes. Text fields follow Czech order;
// the sample code breaks ties so that every listing is reproducible.
namespace order {
inline const QString tableCrateLetterVariety =
    tableOf + QStringLiteral(", Bedna, Pismeno COLLATE CZECH, Kod_Vina COLLATE CZECH, Kod");
inline const QString crateLetterVariety =
    QStringLiteral("Bedna, Pismeno COLLATE CZECH, Kod_Vina COLLATE CZECH, Kod");
inline const QString crateLetter = QStringLiteral("Bedna, Pismeno COLLATE CZECH, Kod");
inline const QString tableCrateLetterNumber =
    tableOf + QStringLiteral(", Bedna, Pismeno COLLATE CZECH, Cislo, Kod");
inline const QString varietyCrate = QStringLiteral("Kod_Vina COLLATE CZECH, Bedna, Kod");
// Sheets: by table, variety code, vintage from the newest, letter and number.
inline const QString sheet =
    tableOf + QStringLiteral(", Kod_Vina COLLATE CZECH, Rocnik DESC, Pismeno COLLATE CZECH, Cislo, Kod");
} // namespace order

// A read-only query run at once with bound values; inactive on failure.
QSqlQuery forwardQuery(const TableFile& table, const QString& sql, const QVariantList& values = {});

// Every sample in one ordered query; `orderBy` is one of the orders above.
QList<SampleRow> loadSamples(const TableFile& samples, const QString& orderBy);

// Splits rows read in order into runs whose key stays the same: a group
// starts whenever the key differs from the previous row's.
template <typename KeyOf> QList<Rows> runs(Rows rows, KeyOf key) {
    QList<Rows> groups;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= rows.size(); ++i) {
        if (i == rows.size() || key(rows[i]) != key(rows[start])) {
            groups.append(rows.subspan(start, i - start));
            start = i;
        }
    }
    return groups;
}

template <typename KeyOf> QList<Rows> runs(const QList<SampleRow>& rows, KeyOf key) {
    return runs(Rows(rows.constData(), std::size_t(rows.size())), key);
}

// Variety names by code, read once from the variety table. A code without a
// row there has an empty name.
class VarietyNames {
public:
    explicit VarietyNames(const TableFile& varieties);
    QString name(const QString& code) const { return names_.value(code); }

private:
    QHash<QString, QString> names_;
};

} // namespace listovac
