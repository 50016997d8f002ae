/*
 * Loads an exhibition's samples, suppliers and varieties from three tables into lists, and formats
 * their texts for reports. load must run before any lookup. It clears everything, fills each list
 * in code order, builds a hash from code to list position for each, and ranks the samples by
 * score. A lookup by an unknown code returns a shared empty record. The text helpers format
 * numbers in the Czech locale without group separators.
 */
#include "exhibitiondata.h"

#include "czechcollation.h"
#include "rowreader.h"
#include "tablefile.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace statovac {

namespace {

// Returns pointers into samples, ordered ascending by points, then by the letter's Czech rank,
// then by number, then by kod.
QList<const Sample*> orderByScore(const QList<Sample>& samples) {
    // Sorting keys computed once per sample, the letters ranked once in
    // Czech order.
    czech::Ranking letters;
    struct Key {
        double points;
        int letter;
        int number;
        int kod;
        const Sample* sample;
        bool operator<(const Key& other) const {
            return std::tie(points, letter, number, kod) <
                   std::tie(other.points, other.letter, other.number, other.kod);
        }
    };
    QList<Key> keys;
    keys.reserve(samples.size());
    for (const Sample& sample : samples)
        keys.append({sample.points, letters.add(sample.letter), sample.number, sample.kod, &sample});
    letters.rank();
    for (Key& key : keys)
        key.letter = letters.rankOf(key.letter);
    std::sort(keys.begin(), keys.end());
    QList<const Sample*> ordered;
    ordered.reserve(keys.size());
    for (const Key& key : keys)
        ordered.append(key.sample);
    return ordered;
}

} // namespace

bool ExhibitionData::load(TableFile& samples, TableFile& suppliers, TableFile& varieties) {
    // Everything is cleared first so a reload never mixes old rows with new ones.
    samples_.clear();
    suppliers_.clear();
    varieties_.clear();
    byScore_.clear();
    sampleIndex_.clear();
    supplierIndex_.clear();
    varietyIndex_.clear();
    {
        RowReader query(samples, QStringLiteral("SELECT Kod, Kod_Osoby, Kod_Vina, Rocnik, Poznamka, Pismeno, "
                                                "Typ_Vina, Cislo, Body FROM Vzorek ORDER BY Kod"));
        while (query.next()) {
            samples_.append({int(query.integer(0)), int(query.integer(1)), query.text(2),
                             int(query.integer(3)), query.text(4), query.text(5), query.text(6),
                             int(query.integer(7)), query.real(8)});
            // The index holds a position, not a pointer, so later appends cannot invalidate it;
            // for a duplicate kod the later row replaces the earlier entry.
            sampleIndex_.insert(samples_.last().kod, samples_.size() - 1);
        }
        // A failed query stops the load before the next table is read.
        if (!query.ok())
            return false;
    }
    // Ranking runs only once all samples are in, because it keeps pointers into samples_ that a
    // later append could move.
    byScore_ = orderByScore(samples_);
    {
        RowReader query(suppliers,
                        QStringLiteral("SELECT Kod, Prijmeni, Jmeno, Adresa, Obec FROM Osoba ORDER BY Kod"));
        while (query.next()) {
            suppliers_.append(
                {int(query.integer(0)), query.text(1), query.text(2), query.text(3), query.text(4)});
            supplierIndex_.insert(suppliers_.last().kod, suppliers_.size() - 1);
        }
        if (!query.ok())
            return false;
    }
    RowReader query(varieties,
                    QStringLiteral("SELECT Kod, Odruda, Pismeno FROM Vino ORDER BY Kod COLLATE CZECH"));
    while (query.next()) {
        varieties_.append({query.text(0), query.text(1), query.text(2)});
        varietyIndex_.insert(varieties_.last().kod, varieties_.size() - 1);
    }
    if (!query.ok())
        return false;
    return true;
}

const Sample& ExhibitionData::sample(int kod) const {
    // One default-constructed record, alive for the whole program, is returned for every miss, so
    // the reference stays valid.
    static const Sample none;
    const auto found = sampleIndex_.constFind(kod);
    return found == sampleIndex_.constEnd() ? none : samples_.at(*found);
}

const Supplier& ExhibitionData::supplier(int kod) const {
    static const Supplier none;
    const auto found = supplierIndex_.constFind(kod);
    return found == supplierIndex_.constEnd() ? none : suppliers_.at(*found);
}

const Variety& ExhibitionData::variety(const QString& kod) const {
    static const Variety none;
    const auto found = varietyIndex_.constFind(kod);
    return found == varietyIndex_.constEnd() ? none : varieties_.at(*found);
}

namespace texts {

namespace {
const QLocale& czech() {
    static const QLocale locale = [] {
        QLocale l(QLocale::Czech);
        // Group separators are off, so 1234.5 shows as 1234,5 with no thousands separator.
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return locale;
}
} // namespace

QString sample(const Sample& s, const QString& varietyName) {
    // Empty parts are still joined: letter A, number 12, variety Muškát, vintage 2019, an empty
    // note and 85.5 points give "A 12 - Muškát 2019  - 85,5 bodů".
    return s.letter + QLatin1Char(' ') + QString::number(s.number) + QStringLiteral(" - ") + varietyName +
           QLatin1Char(' ') + QString::number(s.vintage) + QLatin1Char(' ') + s.note + QStringLiteral(" - ") +
           shortestPoints(s.points) + QStringLiteral(" bodů");
}

QString supplier(const Supplier& s) {
    return s.surname + QStringLiteral(", ") + s.firstName + QStringLiteral(", ") + s.address +
           QStringLiteral(", ") + s.municipality;
}

QString shortestPoints(double points) {
    // FloatingPointShortest uses the fewest digits that read back as the same double: 85.5 gives
    // 85,5 and 86.0 gives 86.
    return czech().toString(points, 'g', QLocale::FloatingPointShortest);
}

QString fixed(double value, int decimals) {
    // Halves go away from zero, also where the binary fraction lies just
    // below the half.
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // The nudge of 1e-12 of the magnitude pushes a value stored just under a half over it: 2.675
    // is held as 2.67499…, scales to 267.4999…, is nudged past 267.5 and rounds to 268, giving
    // 2,68.
    const double rounded = std::round(scaled + std::copysign(std::abs(scaled) * 1e-12, scaled)) / scale;
    return czech().toString(rounded, 'f', decimals);
}

QString shortYear(int vintage) {
    // Takes the third and fourth characters, so 2019 gives "19"; a vintage of fewer than three
    // digits gives an empty or one-character text.
    return QString::number(vintage).mid(2, 2);
}

} // namespace texts

} // namespace statovac
