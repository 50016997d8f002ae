/*
 * Opens the variety and sample tables and attaches a separate judges' points file to the samples'
 * connection, recording in keepsPoints_ whether points can be read and written. rows() reads the
 * samples matching a caller's WHERE fragment with one bound key, sorts them in memory by Czech
 * ranking, and then loadPoints fills each row's judges' points from the attached table under the
 * same condition. saveResults writes every result inside one transaction on the samples'
 * connection and, only when keepsPoints_ is set, also replaces the points of flagged rows.
 * varietyName caches the whole variety table in names_ on first use, and close clears that cache.
 */
#include "scoringtables.h"

#include "czechcollation.h"
#include "fatal.h"
#include "rowbatch.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

namespace {
const QString unit = QStringLiteral("OBODOV");
const QString pointsFile = QStringLiteral("Hodnoceni.db");
// The judges' points, attached to the samples' connection.
QString judged(const TableFile& samples) {
    // The alias is the one attachPoints gives the attached file, so this name only resolves after
    // that attach succeeded; loadPoints and judgesScores check keepsPoints_ first, and savePoints
    // is only reached when it is set.
    return samples.table(QStringLiteral("judged"), QStringLiteral("Hodnoceni"));
}
} // namespace

bool ScoringTables::open(const QString& exhibitionDir) {
    // On either failure both tables are closed again, so the object is never left half open.
    if (!fatal::openTable(varieties_, exhibitionDir, QStringLiteral("vino.db"), unit, 5) ||
        !fatal::openTable(samples_, exhibitionDir, QStringLiteral("vzorek.db"), unit, 3)) {
        close();
        return false;
    }
    // A failure here does not fail open(): keepsPoints_ stays false and results are then saved
    // without points.
    attachPoints(exhibitionDir);
    return true;
}

void ScoringTables::attachPoints(const QString& exhibitionDir) {
    // Cleared first so that each early return below leaves points switched off.
    keepsPoints_ = false;
    if (!TableFile::createMissing(exhibitionDir, pointsFile))
        return;
    // Checked as every table is, then joined to the samples' connection.
    TableFile check;
    if (!check.open(exhibitionDir, pointsFile))
        return;
    check.close();
    // Attached with the samples' durability: one commit writes both for good.
    keepsPoints_ = samples_.attach(exhibitionDir, pointsFile, QStringLiteral("judged"));
}

// names_ is cleared so that a later open() reloads the names from the newly opened variety table.
void ScoringTables::close() {
    keepsPoints_ = false;
    samples_.close();
    varieties_.close();
    names_.clear();
}

bool ScoringTables::samplesEmpty() {
    return samples_.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek"), {}, 0).toInt() == 0;
}

// The field is pasted into the SQL text, not bound, so callers must pass a column name only.
QVariantList ScoringTables::distinctValues(const QString& field) {
    QVariantList values;
    // NULL is looked for separately because MIN skips NULLs, so the recursive walk below never
    // yields one.
    if (samples_
            .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Vzorek WHERE %1 IS NULL)").arg(field), {}, 0)
            .toInt() != 0)
        values.append(QVariant());
    // Each next value found through the field's index, instead of a walk over every sample.
    QSqlQuery query = samples_.prepare(
        QStringLiteral(
            "WITH RECURSIVE seen(x) AS (SELECT MIN(%1) FROM Vzorek UNION ALL "
            "SELECT (SELECT MIN(%1) FROM Vzorek WHERE %1 > seen.x) FROM seen WHERE seen.x IS NOT NULL) "
            "SELECT x FROM seen WHERE x IS NOT NULL")
            .arg(field));
    // For example, Stul values NULL, 2, 2 and 5 give NULL from the check above, then 2 and 5. The
    // walk ends when the inner MIN finds nothing larger and yields NULL, which the outer filter
    // drops. A failed query leaves only the NULL, if there was one.
    if (query.exec()) {
        while (query.next())
            values.append(query.value(0));
    }
    return values;
}

QList<int> ScoringTables::tableNumbers() {
    QList<int> tables;
    // An empty table comes just before table 0 and joins it.
    for (const QVariant& table : distinctValues(QStringLiteral("Stul"))) {
        // A NULL reads as 0 through toInt(), so NULL, 0, 3 gives 0, 3 and NULL, 2 gives 0, 2.
        if (tables.isEmpty() || tables.last() != table.toInt())
            tables.append(table.toInt());
    }
    return tables;
}

QString ScoringTables::varietyName(const QString& code) {
    // The names are loaded all at once and kept until close(); an empty variety table is queried
    // again on each call, and an unknown code gives an empty name.
    if (names_.isEmpty()) {
        QSqlQuery query = varieties_.prepare(QStringLiteral("SELECT Kod, Odruda FROM Vino"));
        if (query.exec()) {
            while (query.next())
                names_.insert(query.value(0).toString(), query.value(1).toString());
        }
    }
    return names_.value(code);
}

QList<VarietyItem> ScoringTables::varieties() {
    QList<VarietyItem> items;
    for (const QVariant& value : distinctValues(QStringLiteral("Kod_Vina"))) {
        const QString code = value.toString();
        items.append({code, code + QStringLiteral(" - ") + varietyName(code)});
    }
    // The whole "code - name" text is compared, so the code leads the order.
    std::sort(items.begin(), items.end(),
              [](const VarietyItem& a, const VarietyItem& b) { return czech::less(a.text, b.text); });
    return items;
}

int ScoringTables::sampleCount(const QString& varietyCode) {
    return samples_.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek WHERE Kod_Vina = ?"), {varietyCode}, 0)
        .toInt();
}

int ScoringTables::scoredCount(const QString& varietyCode) {
    // Only positive results count as scored, matching scoring::combine, which yields no result of
    // 0 or below.
    return samples_
        .scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek WHERE Kod_Vina = ? AND Body > 0"), {varietyCode},
                0)
        .toInt();
}

QList<SheetRow> ScoringTables::rows(const QString& where, SheetOrder order, const QVariant& key,
                                    int wineYear) {
    // The fragment must hold exactly one placeholder, bound to key at position 0; loadPoints binds
    // the same key into its own query built from the same fragment.
    QSqlQuery& query = samples_.prepared(
        QStringLiteral(
            "SELECT Pismeno, Cislo, Kod_Vina, Rocnik, Poznamka, Body, Kod, Stul FROM Vzorek WHERE %1")
            .arg(where));
    query.bindValue(0, key);
    QList<SheetRow> read;
    if (!query.exec())
        return read;
    // Sorted here with the texts ranked once in Czech order, where SQL's
    // sorter would call the collation at every comparison. A NULL comes
    // first, and last among the vintages (newest first), as SQL orders it.
    struct Key {
        int variety;
        qint64 vintage;
        int letter;
        qint64 number;
        qsizetype index;
    };
    czech::Ranking texts;
    std::vector<Key> keys;
    // -1 lies below every rank, so a NULL text sorts first.
    const auto textId = [&texts](const QVariant& value) {
        return value.isNull() ? -1 : texts.add(value.toString());
    };
    while (query.next()) {
        SheetRow row;
        row.letter = query.value(0).toString();
        row.number = query.value(1).toInt();
        row.description = varietyName(query.value(2).toString());
        const QString note = query.value(4).toString();
        if (!note.isEmpty())
            row.description += QStringLiteral(" - ") + note;
        // A NULL vintage reads as 0 and is then shown as [0] unless wineYear is 0.
        const int vintage = query.value(3).toInt();
        if (vintage != wineYear)
            row.description += QStringLiteral(" [%1]").arg(vintage);
        row.points = query.value(5).toDouble();
        row.code = query.value(6).toInt();
        row.table = query.value(7).toInt();
        const bool byTable = order == SheetOrder::VarietyVintageLetter;
        // For example, vintages 2022, 2021 and NULL become the keys -2022, -2021 and the maximum,
        // so they sort as 2022, 2021, NULL.
        keys.push_back(
            {byTable ? textId(query.value(2)) : -1,
             !byTable                  ? 0
             : query.value(3).isNull() ? std::numeric_limits<qint64>::max()
                                       : -query.value(3).toLongLong(),
             textId(query.value(0)),
             query.value(1).isNull() ? std::numeric_limits<qint64>::min() : query.value(1).toLongLong(),
             read.size()});
        read.append(row);
    }
    // Releases the result so the prepared query can be executed again by a later call.
    query.finish();
    // Ranks are only known once every text has been added; the ids given during reading follow
    // arrival order, not Czech order.
    texts.rank();
    for (Key& k : keys) {
        k.variety = k.variety < 0 ? -1 : texts.rankOf(k.variety);
        k.letter = k.letter < 0 ? -1 : texts.rankOf(k.letter);
    }
    // Rows with equal keys keep the order in which the database returned them.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        return std::tie(a.variety, a.vintage, a.letter, a.number) <
               std::tie(b.variety, b.vintage, b.letter, b.number);
    });
    QList<SheetRow> result;
    result.reserve(read.size());
    for (const Key& k : keys)
        result.append(std::move(read[k.index]));
    // Points are matched by sample code, so the sorting above does not disturb them.
    loadPoints(result, where, key);
    return result;
}

// byCode keeps the last index for a duplicate code. Ordering by judge lets each judge's points
// land at the judge's place. rule is taken from each point row, so the last one read wins. Points
// of samples not among the rows are skipped.
void ScoringTables::loadPoints(QList<SheetRow>& rows, const QString& where, const QVariant& key) {
    if (!keepsPoints_)
        return;
    QHash<int, qsizetype> byCode;
    for (qsizetype i = 0; i < rows.size(); ++i)
        byCode.insert(rows.at(i).code, i);
    // The same condition as the rows', on the samples alone.
    QSqlQuery& query = samples_.prepared(
        QStringLiteral("SELECT Kod_Vzorku, Body, Vynechano, Pravidlo FROM %1 "
                       "WHERE Kod_Vzorku IN (SELECT Kod FROM Vzorek WHERE %2) ORDER BY Kod_Vzorku, Bodovac")
            .arg(judged(samples_), where));
    query.bindValue(0, key);
    if (!query.exec())
        return;
    while (query.next()) {
        const auto found = byCode.constFind(query.value(0).toInt());
        if (found == byCode.cend())
            continue;
        SheetRow& row = rows[*found];
        row.judges.append(query.value(1).toDouble());
        row.leftOut.append(query.value(2).toInt() != 0);
        row.rule = query.value(3).toInt();
    }
    query.finish();
}

QList<SheetRow> ScoringTables::rowsForTable(int table, int wineYear) {
    // Table 0 also holds the samples of no table; any other table is found
    // through its index instead of a walk over every sample.
    return rows(table == 0 ? QStringLiteral("COALESCE(Stul, 0) = ?") : QStringLiteral("Stul = ?"),
                SheetOrder::VarietyVintageLetter, table, wineYear);
}

QList<SheetRow> ScoringTables::rowsForVariety(const QString& varietyCode, int wineYear) {
    return rows(QStringLiteral("Kod_Vina = ?"), SheetOrder::Letter, varietyCode, wineYear);
}

// Only samples with a result above 0 are included, ordered by table, judge and sample.
QList<consistency::Score> ScoringTables::judgesScores() {
    QList<consistency::Score> scores;
    if (!keepsPoints_)
        return scores;
    QSqlQuery query = samples_.prepare(
        QStringLiteral("SELECT h.Stul, h.Bodovac, h.Kod_Vzorku, h.Body, Vzorek.Body, h.Vynechano "
                       "FROM %1 h JOIN Vzorek ON Vzorek.Kod = h.Kod_Vzorku "
                       "WHERE Vzorek.Body > 0 ORDER BY h.Stul, h.Bodovac, h.Kod_Vzorku")
            .arg(judged(samples_)));
    if (!query.exec())
        return scores;
    while (query.next()) {
        scores.append({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt(),
                       query.value(3).toDouble(), query.value(4).toDouble(), query.value(5).toInt() != 0});
    }
    return scores;
}

// Every deletion is finished before any insertion, so the new points cannot be removed by the
// deletion of the same sample. Judges are numbered 1, 2, … by their place in the row. A missing
// leftOut entry is written as 0. Verified rows carry "when station", other rows an empty string. A
// failed step returns false and leaves the rollback to saveResults.
bool ScoringTables::savePoints(const QList<SheetRow>& rows, const QString& station, const QString& when) {
    RowBatch removal(samples_, QStringLiteral("DELETE FROM %1 WHERE Kod_Vzorku IN (").arg(judged(samples_)),
                     QStringLiteral("?"), QStringLiteral(")"));
    RowBatch insert(
        samples_,
        QStringLiteral("INSERT INTO %1 (Kod_Vzorku, Stul, Bodovac, Body, Vynechano, Pravidlo, Kdy, "
                       "Stanice, Overeno) VALUES ")
            .arg(judged(samples_)),
        QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const SheetRow& row : rows) {
        if (row.writePoints && !removal.add({row.code}))
            return false;
    }
    if (!removal.finish())
        return false;
    for (const SheetRow& row : rows) {
        for (qsizetype judge = 0; row.writePoints && judge < row.judges.size(); ++judge) {
            if (!insert.add({row.code, row.table, static_cast<int>(judge + 1), row.judges.at(judge),
                             row.leftOut.value(judge) ? 1 : 0, row.rule, when, station,
                             row.verified ? when + QLatin1Char(' ') + station : QString()}))
                return false;
        }
    }
    return insert.finish();
}

// Each failure returns false after a rollback, so neither results nor points are partly written.
bool ScoringTables::saveResults(const QList<SheetRow>& rows, const QString& station, const QDateTime& when) {
    // The samples' lock first, as every station that writes them takes it: rows
    // changed one by one while another station moves samples to their tables
    // would wait for each other.
    if (!samples_.beginWrite())
        return false;
    // The results by the sample's code, which the judges' points are kept
    // under too; a hundred samples a statement.
    RowBatch results(samples_, QStringLiteral("UPDATE Vzorek SET Body = v.column2 FROM (VALUES "),
                     QStringLiteral("(CAST(? AS BIGINT), CAST(? AS DOUBLE PRECISION))"),
                     QStringLiteral(") AS v WHERE Vzorek.Kod = v.column1"));
    bool ok = true;
    for (qsizetype i = 0; ok && i < rows.size(); ++i)
        ok = results.add({rows.at(i).code, rows.at(i).points});
    // Short-circuits: a failed result batch skips the points, and the points are skipped
    // altogether when the attached table is missing.
    ok = ok && results.finish() && (!keepsPoints_ || savePoints(rows, station, when.toString(Qt::ISODate)));
    // A failed commit also falls through to the rollback.
    if (ok && samples_.commit())
        return true;
    samples_.rollback();
    return false;
}
