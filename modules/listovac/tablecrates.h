#pragma once

#include "listing.h"
#include "sampledata.h"

namespace listovac {

// "Sestavy ke stolům": every table with its crates, the wine type and letter
// of each crate, the names of its varieties and its number of samples.
class TableCratesListing : public Listing {
public:
    TableCratesListing(const TableFile& samples, const VarietyNames& names);

    Document document() const override;
    QString progressCaption() const override { return QStringLiteral("Tisk sestav ke stolům ..."); }
    int stepCount() const override { return int(tables_.size()); }
    QStringList lines(int step, report::Destination destination) const override;

private:
    struct Crate {
        int number;
        QString type;   // of the crate's last sample
        QString letter; // of the crate's last sample
        QString names;  // of its varieties, ", " between them
        int count;
    };
    struct Table {
        int number;
        QList<Crate> crates;
    };
    QList<Table> tables_;
};

} // namespace listovac
