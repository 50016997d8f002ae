/*
 * Counts the catalogue's samples into result tables: groups by variety or municipality with sample
 * count, marks and points sum, and score bins for the points chart.
 */
#include "resulttables.h"

#include "czechcollation.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace statovac::resulttables {

namespace {

// Groups appear in the order their key first occurs; the hash maps each key to its position in the
// list.
template <typename Key> QList<GroupCount> grouped(const QList<CatalogueEntry>& entries, Key key) {
    QList<GroupCount> groups;
    QHash<QString, qsizetype> index;
    for (const CatalogueEntry& entry : entries) {
        const QString name = key(entry);
        auto found = index.constFind(name);
        if (found == index.cend()) {
            found = index.insert(name, groups.size());
            groups.append({name, 0, {0, 0, 0, 0}, 0});
        }
        GroupCount& group = groups[*found];
        ++group.samples;
        // Marks outside 0 to 3 count at the nearer end, so -1 counts as no mark and 5 as mark 3.
        ++group.medals[size_t(std::clamp(entry.medal, 0, 3))];
        group.pointsSum += entry.points;
    }
    return groups;
}

} // namespace

QList<GroupCount> byVariety(const QList<CatalogueEntry>& entries) {
    // Ordinary and special samples of one variety form one group.
    return grouped(entries, [](const CatalogueEntry& e) { return e.variety; });
}

QList<GroupCount> byMunicipality(const QList<CatalogueEntry>& entries) {
    QList<GroupCount> groups = grouped(entries, [](const CatalogueEntry& e) { return e.municipality; });
    std::stable_sort(groups.begin(), groups.end(), [](const GroupCount& a, const GroupCount& b) {
        if (a.samples != b.samples)
            return a.samples > b.samples;
        return czech::compare(a.name, b.name) < 0;
    });
    return groups;
}

double binWidth(int scale) {
    return scale == 20 ? 0.5 : 1.0;
}

QList<PointsBin> pointsDistribution(const QList<CatalogueEntry>& entries, int scale) {
    const double width = binWidth(scale);
    QList<double> scored;
    for (const CatalogueEntry& entry : entries) {
        if (entry.points > 0)
            scored.append(entry.points);
    }
    // With no scored sample there are no bins, so minmax_element never runs on an empty list.
    if (scored.isEmpty())
        return {};
    const auto [low, high] = std::minmax_element(scored.cbegin(), scored.cend());
    // Bins run without gaps from the lowest score's bin to the highest's: width 0.5 with scores
    // 15.2 and 17.8 gives bins 30 to 35, from 15.0 to 17.5, and 17.8 lands at index 35 - 30 = 5.
    const long first = long(std::floor(*low / width));
    const long last = long(std::floor(*high / width));
    QList<PointsBin> bins;
    for (long b = first; b <= last; ++b)
        bins.append({double(b) * width, 0});
    for (double points : scored)
        ++bins[qsizetype(long(std::floor(points / width)) - first)].samples;
    return bins;
}

} // namespace statovac::resulttables
