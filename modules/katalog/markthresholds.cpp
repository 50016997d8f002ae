/*
 * Computes mark thresholds by reading every score of Vzorek into memory, either as one list or
 * grouped by letter. It then picks each threshold by partial selection instead of a full sort.
 * position rounds N * P / 100 half to even using only integer arithmetic.
 */
#include "markthresholds.h"

#include "progress.h"
#include "rowreader.h"
#include "tablefile.h"

#include <QList>

#include <algorithm>

namespace {

// The scores at the three positions as if the scores were in ascending
// order: only those places are put in order, not the whole list.
MarkThresholds::Scores thresholdsOf(QList<double>& scores, const std::array<int, 3>& percents) {
    // A position of 0 leaves that threshold at 0.
    MarkThresholds::Scores thresholds{0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        const int at = MarkThresholds::position(int(scores.size()), percents[k]);
        if (at > 0) {
            // Each pass only needs the element at at - 1 to be in its sorted place. Passes reorder
            // the list freely, which is why the list is taken by non-const reference.
            std::nth_element(scores.begin(), scores.begin() + (at - 1), scores.end());
            thresholds[k] = scores[at - 1];
        }
    }
    return thresholds;
}

} // namespace

int MarkThresholds::position(int count, int percent) {
    // Done in 64 bits so that count * percent cannot overflow. For example, 7 samples at 50 %
    // gives 350: at is 3 and rest is 50, and 3 is odd, so the position is 4. With 5 samples it is
    // 250, so at is 2 and the position stays 2. With 3 samples at 10 % it is 30, giving position
    // 0.
    const qint64 scaled = qint64(count) * percent;
    qint64 at = scaled / 100;
    const qint64 rest = scaled % 100;
    if (rest > 50 || (rest == 50 && at % 2 == 1))
        ++at;
    return int(at);
}

MarkThresholds MarkThresholds::wholeCatalogue(TableFile& vzorek, const std::array<int, 3>& percents,
                                              Progress& progress) {
    MarkThresholds result;
    // A closed table returns the default result, so every threshold is 0.
    if (!vzorek.isOpen())
        return result;
    const int samples = vzorek.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek"), {}, 0).toInt();
    progress.start(QStringLiteral("Zjišťování vzorků pro označení ..."), samples);
    // COALESCE turns a missing score into 0 before it is read.
    RowReader query(vzorek, QStringLiteral("SELECT COALESCE(Body, 0) FROM Vzorek"));
    QList<double> scores;
    scores.reserve(samples);
    while (query.next()) {
        scores.append(query.real(0));
        progress.step();
    }
    result.whole_ = thresholdsOf(scores, percents);
    return result;
}

MarkThresholds MarkThresholds::perLetter(TableFile& vzorek, const std::array<int, 3>& percents,
                                         Progress& progress) {
    MarkThresholds result;
    // Set before the open check, so a closed table in per-letter mode still gives zeros for every
    // letter in forLetter.
    result.perLetter_ = true;
    if (!vzorek.isOpen())
        return result;
    const int samples = vzorek.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek"), {}, 0).toInt();
    progress.start(QStringLiteral("Zjišťování vzorků pro označení - fáze 1/2 ..."), samples);
    RowReader query(vzorek, QStringLiteral("SELECT Pismeno, COALESCE(Body, 0) FROM Vzorek"));
    // The scores of each letter; samples without a letter form no group.
    QHash<QString, QList<double>> groups;
    while (query.next()) {
        const QString letter = query.text(0);
        if (!letter.isEmpty())
            groups[letter].append(query.real(1));
        progress.step();
    }
    // The second phase counts one step per letter group.
    progress.start(QStringLiteral("Zjišťování vzorků pro označení - fáze 2/2 ..."), int(groups.size()));
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        result.letters_.insert(group.key(), thresholdsOf(*group, percents));
        progress.step();
    }
    return result;
}

MarkThresholds::Scores MarkThresholds::forLetter(const QString& letter) const {
    if (!perLetter_)
        return whole_;
    // A letter that had no samples gets thresholds of 0.
    return letters_.value(letter, Scores{0, 0, 0});
}
