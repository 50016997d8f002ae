/*
 * Orders texts the Czech way for the program and for SQLite. compareViews tries a case-insensitive
 * Czech collator, then a case-sensitive one, then a plain code-unit comparison, so only identical
 * texts compare equal. compare, Ranking and the CZECH SQLite collation all rely on it. Ranking
 * collects distinct texts, sorts them once by collation keys and stores each text's place by id.
 */
#include "czechcollation.h"

#include <QCollator>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace czech {

namespace {

const QCollator& collator(Qt::CaseSensitivity sensitivity) {
    // Being thread_local, each thread builds its own pair of collators on first use, so no
    // collator object is shared between threads.
    static thread_local const QCollator insensitive = [] {
        QCollator c(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    static thread_local const QCollator sensitive = [] {
        QCollator c(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    return sensitivity == Qt::CaseInsensitive ? insensitive : sensitive;
}

int compareViews(QStringView a, QStringView b) {
    int result = collator(Qt::CaseInsensitive).compare(a, b);
    if (result == 0)
        result = collator(Qt::CaseSensitive).compare(a, b);
    // Texts that both collators call equal are still told apart by code units, which makes the
    // order total.
    if (result == 0)
        result = a.compare(b);
    // The result is normalized to -1, 0 or 1.
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int sqliteCompare(void*, int lengthA, const void* a, int lengthB, const void* b) {
    // SQLite passes UTF-16 lengths in bytes, hence the halving; for example, 10 bytes are 5 code
    // units.
    const QStringView viewA(static_cast<const char16_t*>(a), lengthA / 2);
    const QStringView viewB(static_cast<const char16_t*>(b), lengthB / 2);
    return compareViews(viewA, viewB);
}

} // namespace

int compare(const QString& a, const QString& b) {
    return compareViews(a, b);
}

int Ranking::add(const QString& text) {
    const auto found = ids_.constFind(text);
    // A duplicate returns its first id. Ids run 0, 1, 2 in first-seen order and index texts_.
    if (found != ids_.cend())
        return *found;
    const int id = int(texts_.size());
    ids_.insert(text, id);
    texts_.append(text);
    return id;
}

void Ranking::rank() {
    // One collation key per text, made once: comparing two keys gives the
    // collator's order for a fraction of what the collator's comparison
    // costs. Texts equal but for case are rare: only they are compared whole.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(texts_.size()));
    for (const QString& text : std::as_const(texts_))
        keys.push_back(collator(Qt::CaseInsensitive).sortKey(text));
    QList<int> order(texts_.size());
    std::iota(order.begin(), order.end(), 0);
    // When the keys are equal, the full comparison decides, so texts equal except for case still
    // get a fixed order.
    std::sort(order.begin(), order.end(), [this, &keys](int a, int b) {
        const int result = keys[size_t(a)].compare(keys[size_t(b)]);
        return result != 0 ? result < 0 : compareViews(texts_.at(a), texts_.at(b)) < 0;
    });
    ranks_.resize(texts_.size());
    // ranks_ is indexed by id. If "B" was added as id 0 and "A" as id 1, order is [1, 0], and
    // ranks_ becomes [1, 0].
    for (int place = 0; place < order.size(); ++place)
        ranks_[order.at(place)] = place;
}

bool registerCollation(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    // Only a driver whose handle is a sqlite3 pointer can take the collation; any other driver
    // gives false.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    // SQLITE_UTF16 has SQLite pass text as native-endian UTF-16, matching the char16_t views; no
    // user data or destructor is needed.
    return connection && sqlite3_create_collation_v2(connection, "CZECH", SQLITE_UTF16, nullptr,
                                                     sqliteCompare, nullptr) == SQLITE_OK;
}

} // namespace czech
