#include "scoringtables.h"

#include "czechcollation.h"
#include "fatal.h"

#include <algorithm>

namespace {
const QString unit = QStringLiteral("OBODOV");
} // namespace

bool ScoringTables::open(const QString& exhibitionDir) {
    if (!fatal::openTable(varieties_, exhibitionDir, QStringLiteral("vino.db"), unit, 5) ||
        !fatal::openTable(samples_, exhibitionDir, QStringLiteral("vzorek.db"), unit, 3)) {
        close();
        return false;
    }
    return true;
}

void ScoringTables::close() {
    samples_.close();
    varieties_.close();
    names_.clear();
}

bool ScoringTables::samplesEmpty() {
    return samples_.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek"), {}, 0).toInt() == 0;
}

QList<int> ScoringTables::tableNumbers() {
    QSqlQuery query = samples_.prepare(QStringLiteral("SELECT DISTINCT Stul FROM Vzorek ORDER BY Stul"));
    QList<int> tables;
    if (query.exec()) {
        // An empty table comes just before table 0 and joins it.
        while (query.next()) {
            if (tables.isEmpty() || tables.last() != query.value(0).toInt())
                tables.append(query.value(0).toInt());
        }
    }
    return tables;
}

QString ScoringTables::varietyName(const QString& code) {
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
    QSqlQuery query = samples_.prepare(QStringLiteral("SELECT DISTINCT Kod_Vina FROM Vzorek"));
    QList<VarietyItem> items;
    if (query.exec()) {
        while (query.next()) {
            const QString code = query.value(0).toString();
            items.append({code, code + QStringLiteral(" - ") + varietyName(code)});
        }
    }
    std::sort(items.begin(), items.end(),
              [](const VarietyItem& a, const VarietyItem& b) { return czech::less(a.text, b.text); });
    return items;
}

int ScoringTables::sampleCount(const QString& varietyCode) {
    return samples_.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek WHERE Kod_Vina = ?"), {varietyCode}, 0)
        .toInt();
}

int ScoringTables::scoredCount(const QString& varietyCode) {
    return samples_
        .scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek WHERE Kod_Vina = ? AND Body > 0"), {varietyCode},
                0)
        .toInt();
}

QList<SheetRow> ScoringTables::rows(const QString& where, const QString& order, const QVariant& key,
                                    int wineYear) {
    QSqlQuery query = samples_.prepare(
        QStringLiteral(
            "SELECT Pismeno, Cislo, Kod_Vina, Rocnik, Poznamka, Body FROM Vzorek WHERE %1 ORDER BY %2")
            .arg(where, order));
    query.addBindValue(key);
    QList<SheetRow> result;
    if (!query.exec())
        return result;
    while (query.next()) {
        SheetRow row;
        row.letter = query.value(0).toString();
        row.number = query.value(1).toInt();
        row.description = varietyName(query.value(2).toString());
        const QString note = query.value(4).toString();
        if (!note.isEmpty())
            row.description += QStringLiteral(" - ") + note;
        const int vintage = query.value(3).toInt();
        if (vintage != wineYear)
            row.description += QStringLiteral(" [%1]").arg(vintage);
        row.points = query.value(5).toDouble();
        result.append(row);
    }
    return result;
}

QList<SheetRow> ScoringTables::rowsForTable(int table, int wineYear) {
    return rows(QStringLiteral("IFNULL(Stul, 0) = ?"),
                QStringLiteral("Kod_Vina COLLATE CZECH, Rocnik DESC, Pismeno COLLATE CZECH, Cislo"), table,
                wineYear);
}

QList<SheetRow> ScoringTables::rowsForVariety(const QString& varietyCode, int wineYear) {
    return rows(QStringLiteral("Kod_Vina = ?"), QStringLiteral("Pismeno COLLATE CZECH, Cislo"), varietyCode,
                wineYear);
}

bool ScoringTables::saveResults(const QList<SheetRow>& rows) {
    if (!samples_.transaction())
        return false;
    for (const SheetRow& row : rows) {
        if (!samples_.exec(QStringLiteral("UPDATE Vzorek SET Body = ? WHERE Pismeno = ? AND Cislo = ?"),
                           {row.points, row.letter, row.number})) {
            samples_.rollback();
            return false;
        }
    }
    if (samples_.commit())
        return true;
    samples_.rollback();
    return false;
}
