#pragma once

#include <QList>
#include <QString>

// One record of the catalogue's work table as the catalogue file needs it.
struct CatalogueRecord {
    QString letter;
    QString number;
    QString name;
    QString address;
    QString municipality;
    QString varietyCode;
    QString note;
    QString vintage;
    double score = 0;
    int table = 0;
    QString variety;
};

// The four catalogue orders, sorted in memory: the texts are ranked once in
// Czech order, so that the sort compares numbers where an ORDER BY would call
// the collation at every comparison.
//
//   1  letter, variety, number
//   2  municipality, supplier, address, variety, letter, number
//   3  municipality, supplier, address, score, letter, number
//   4  supplier, municipality, address, score, letter, number
//
// Numbers are text in the work table and sort as numbers, then as text;
// records equal in all of it keep their order.
namespace catalogueorder {

QList<const CatalogueRecord*> sorted(const QList<CatalogueRecord>& records, int order);

} // namespace catalogueorder
