#pragma once

#include <QHash>
#include <QList>
#include <QString>

class TableFile;

namespace statovac {

struct Sample {
    int kod = 0;
    int supplier = 0;
    QString variety;
    int vintage = 0;
    QString note;
    QString letter;
    QString type;
    int number = 0;
    double points = 0;
};

struct Supplier {
    int kod = 0;
    QString surname;
    QString firstName;
    QString address;
    QString municipality;
};

struct Variety {
    QString kod;
    QString name;
    QString letter;
};

// The samples, suppliers and varieties of the exhibition, read once with one
// query per table; every figure of the statistics is computed from them.
class ExhibitionData {
public:
    bool load(TableFile& samples, TableFile& suppliers, TableFile& varieties);

    // Samples in the order of registration (Kod).
    const QList<Sample>& samples() const { return samples_; }
    // Samples by ascending score, letter (Czech order) and number: the order
    // of the index IBodyPismCislo.
    const QList<const Sample*>& samplesByScore() const { return byScore_; }
    // Suppliers in the order of their code.
    const QList<Supplier>& suppliers() const { return suppliers_; }
    // Varieties in the table's primary order.
    const QList<Variety>& varieties() const { return varieties_; }

    // Lookups by code; an empty record when there is none.
    const Sample& sample(int kod) const;
    const Supplier& supplier(int kod) const;
    const Variety& variety(const QString& kod) const;

private:
    QList<Sample> samples_;
    QList<Supplier> suppliers_;
    QList<Variety> varieties_;
    QList<const Sample*> byScore_;
    QHash<int, qsizetype> sampleIndex_;
    QHash<int, qsizetype> supplierIndex_;
    QHash<QString, qsizetype> varietyIndex_;
};

// The texts in which the statistics name samples and suppliers.
namespace texts {
// Letter " " number " - " variety " " vintage " " note " - " points " bodů"
QString sample(const Sample& sample, const QString& varietyName);
// Surname ", " first name ", " address ", " municipality
QString supplier(const Supplier& supplier);
// A score in its shortest decimal form ("17,5", "18").
QString shortestPoints(double points);
// Two decimals, halves away from zero, decimal comma.
QString fixed(double value, int decimals);
// Characters 3 and 4 of the vintage (2007 gives "07").
QString shortYear(int vintage);
} // namespace texts

} // namespace statovac
