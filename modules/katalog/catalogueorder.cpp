#include "catalogueorder.h"

#include "czechcollation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace catalogueorder {

namespace {

// The integer a text starts with, as SQL casts it ("12" gives 12, "x" 0).
qint64 leadingInteger(const QString& text) {
    const QStringView trimmed = QStringView(text).trimmed();
    qsizetype end = trimmed.startsWith(QLatin1Char('-')) || trimmed.startsWith(QLatin1Char('+')) ? 1 : 0;
    while (end < trimmed.size() && trimmed.at(end).isDigit() && trimmed.at(end).unicode() < 128)
        ++end;
    return trimmed.left(end).toLongLong();
}

// The texts a record sorts by, most significant first, before its score.
std::array<const QString*, 4> textsOf(const CatalogueRecord& r, int order) {
    switch (order) {
    case 1:
        return {&r.letter, &r.variety, nullptr, nullptr};
    case 2:
        return {&r.municipality, &r.name, &r.address, &r.variety};
    case 3:
        return {&r.municipality, &r.name, &r.address, nullptr};
    default:
        return {&r.name, &r.municipality, &r.address, nullptr};
    }
}

// Two ranks in one integer, the first above; a slot without a text ranks 0.
quint64 pairOf(int first, int second) {
    return quint64(quint32(first + 1)) << 32 | quint32(second + 1);
}

// A score's bits in the order of the scores; -0 and 0 are the same score.
quint64 orderedBits(double score) {
    const quint64 bits = std::bit_cast<quint64>(score + 0.0);
    return bits >> 63 ? ~bits : bits | (quint64(1) << 63);
}

// A record's place compared as plain integers, 40 bytes that the sort moves.
struct Key {
    quint64 texts01; // the ranks of the first two texts
    quint64 texts23;
    quint64 score;
    qint64 number;
    int letter;
    int index;
};

} // namespace

QList<const CatalogueRecord*> sorted(const QList<CatalogueRecord>& records, int order) {
    // Order 1 sorts by the letter first and not by the score at all.
    const bool byScore = order == 3 || order == 4;
    const bool letterAfter = order != 1;
    czech::Ranking texts;
    // Ids of the texts first, their ranks once all are known; -1 where none.
    std::vector<std::array<int, 5>> ids;
    ids.reserve(size_t(records.size()));
    for (const CatalogueRecord& record : records) {
        const auto sortTexts = textsOf(record, order);
        std::array<int, 5> id{-1, -1, -1, -1, letterAfter ? texts.add(record.letter) : -1};
        for (int k = 0; k < 4; ++k)
            id[size_t(k)] = sortTexts[size_t(k)] ? texts.add(*sortTexts[size_t(k)]) : -1;
        ids.push_back(id);
    }
    texts.rank();
    const auto rankOf = [&texts](int id) { return id >= 0 ? texts.rankOf(id) : -1; };
    std::vector<Key> keys;
    keys.reserve(ids.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        const std::array<int, 5>& id = ids[size_t(i)];
        keys.push_back({pairOf(rankOf(id[0]), rankOf(id[1])), pairOf(rankOf(id[2]), rankOf(id[3])),
                        byScore ? orderedBits(records.at(i).score) : 0, leadingInteger(records.at(i).number),
                        rankOf(id[4]), int(i)});
    }
    std::sort(keys.begin(), keys.end(), [&records](const Key& a, const Key& b) {
        if (a.texts01 != b.texts01)
            return a.texts01 < b.texts01;
        if (a.texts23 != b.texts23)
            return a.texts23 < b.texts23;
        if (a.score != b.score)
            return a.score < b.score;
        if (a.letter != b.letter)
            return a.letter < b.letter;
        if (a.number != b.number)
            return a.number < b.number;
        const int text = records.at(a.index).number.compare(records.at(b.index).number);
        return text != 0 ? text < 0 : a.index < b.index;
    });
    QList<const CatalogueRecord*> result;
    result.reserve(records.size());
    for (const Key& key : keys)
        result.append(&records.at(key.index));
    return result;
}

} // namespace catalogueorder
