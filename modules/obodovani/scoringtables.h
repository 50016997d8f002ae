#pragma once

#include "sheetrow.h"
#include "tablefile.h"

#include <QHash>
#include <QList>
#include <QString>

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
    // table error of the module (numbers 5 and 3). False then.
    bool open(const QString& exhibitionDir);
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

    // Stores each row's result into Body of its sample, all rows or none.
    bool saveResults(const QList<SheetRow>& rows);

private:
    QString varietyName(const QString& code);
    QList<SheetRow> rows(const QString& where, const QString& order, const QVariant& key, int wineYear);

    TableFile varieties_;
    TableFile samples_;
    QHash<QString, QString> names_;
};
