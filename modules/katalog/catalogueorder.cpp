#include "catalogueorder.h"

#include "czechcollation.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace catalogueorder {

namespace {

// The integer a text starts with, as SQL casts it ("12" gives 12, "x" 0).
qint64 leadingInteger(const QString& text) {
    const QString trimmed = text.trimmed();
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

struct Key {
    std::array<int, 4> texts;
    double score;
    int letter;
    qint64 number;
    qsizetype index;
};

} // namespace

QList<const CatalogueRecord*> sorted(const QList<CatalogueRecord>& records, int order) {
    // Order 1 sorts by the letter first and not by the score at all.
    const bool byScore = order == 3 || order == 4;
    const bool letterAfter = order != 1;
    czech::Ranking texts;
    std::vector<Key> keys;
    keys.reserve(records.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        const CatalogueRecord& record = records.at(i);
        // Ids of the texts first, their ranks once all are known; -1 where none.
        Key key{{-1, -1, -1, -1},
                byScore ? record.score : 0.0,
                letterAfter ? texts.add(record.letter) : -1,
                leadingInteger(record.number),
                i};
        const auto sortTexts = textsOf(record, order);
        for (int k = 0; k < 4; ++k)
            key.texts[k] = sortTexts[k] ? texts.add(*sortTexts[k]) : -1;
        keys.push_back(key);
    }
    texts.rank();
    const auto rankOf = [&texts](int& id) {
        if (id >= 0)
            id = texts.rankOf(id);
    };
    for (Key& key : keys) {
        for (int& text : key.texts)
            rankOf(text);
        rankOf(key.letter);
    }
    std::sort(keys.begin(), keys.end(), [&records](const Key& a, const Key& b) {
        const auto first = std::tie(a.texts, a.score, a.letter, a.number);
        const auto second = std::tie(b.texts, b.score, b.letter, b.number);
        if (first != second)
            return first < second;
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
