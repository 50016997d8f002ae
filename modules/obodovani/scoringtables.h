#pragma once

#include "judgeconsistency.h"
#include "sheetrow.h"
#include "tablefile.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// A variety offered on the variety page: its code and the text of its item.
struct VarietyItem {
    QString code;
    QString text; // code " - " name
};

// The sample and variety tables of the scoring entry, open for the life of its
// window, and the queries and the one write it makes on them.
class ScoringTables {
public:
    // Opens the variety table, then the sample table; a failure is the fatal
    // table error of the module (numbers 5 and 3). False then. The judges'
    // points table is made when it is missing and joined to the samples, so
    // that points and results are written in one transaction; when it cannot
    // be had, results are kept as always, without points.
    bool open(const QString& exhibitionDir);
    bool keepsPoints() const { return keepsPoints_; }
    const TableFile& samples() const { return samples_; }
    void close();

    bool samplesEmpty();
    // The table numbers that occur in the samples, ascending, 0 included.
    QList<int> tableNumbers();
    // One item per variety code of the samples, sorted as text.
    QList<VarietyItem> varieties();
    int sampleCount(const QString& varietyCode);
    int scoredCount(const QString& varietyCode);

    // The samples of a table in the order of the judges' sheet: varieties by
    // code, the newest vintage first, then letter and number.
    QList<SheetRow> rowsForTable(int table, int wineYear);
    // The samples of a variety by letter and number.
    QList<SheetRow> rowsForVariety(const QString& varietyCode, int wineYear);

    // Every kept judge's points of a scored sample, with the sample's result.
    QList<consistency::Score> judgesScores();

    // Stores each row's result into Body of its sample and the judges'
    // points of the rows that carry writePoints, all rows or none.
    // `station`: the computer they were typed on.
    bool saveResults(const QList<SheetRow>& rows, const QString& station, const QDateTime& when);

private:
    // The distinct values of an indexed field of the samples: NULL first when
    // a sample has none, then the others in ascending order.
    QVariantList distinctValues(const QString& field);
    QString varietyName(const QString& code);
    // Variety, newest vintage, letter and number (Czech order for the texts); or letter and number.
    enum class SheetOrder { VarietyVintageLetter, Letter };
    QList<SheetRow> rows(const QString& where, SheetOrder order, const QVariant& key, int wineYear);
    void attachPoints(const QString& exhibitionDir);
    void loadPoints(QList<SheetRow>& rows, const QString& where, const QVariant& key);
    // The judges' points of the rows that carry writePoints, in place of those kept.
    bool savePoints(const QList<SheetRow>& rows, const QString& station, const QString& when);

    TableFile varieties_;
    TableFile samples_;
    QHash<QString, QString> names_;
    bool keepsPoints_ = false;
};
