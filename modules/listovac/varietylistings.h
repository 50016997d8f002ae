#pragma once

#include "listing.h"
#include "sampledata.h"

namespace listovac {

// "Odrůdy v přepravkách": every variety that has samples, with its count and
// the crates that hold it, each with the number of its samples there.
class VarietyCratesListing : public Listing {
public:
    VarietyCratesListing(const TableFile& samples, const VarietyNames& names);

    Document document() const override;
    QString progressCaption() const override {
        return QStringLiteral("Tisk rozdělení odrůd v přepravkách ...");
    }
    int stepCount() const override { return int(varieties_.size()); }
    QStringList lines(int step, report::Destination destination) const override;

private:
    struct Variety {
        QString letter; // of its first sample
        QString code;
        QString name;
        int count;
        QString crates; // two TABs, then P-crate (n); ...
    };
    QList<Variety> varieties_;
};

// "Vysvětlivky odrůd": the legend of every row of the variety table.
class VarietyLegendListing : public Listing {
public:
    explicit VarietyLegendListing(const TableFile& varieties);

    Document document() const override;
    QString progressCaption() const override { return {}; }
    int stepCount() const override { return 1; }
    QStringList lines(int step, report::Destination destination) const override;

private:
    struct Variety {
        QString letter;
        QString name;
        QString abbreviation;
    };
    QList<Variety> varieties_;
};

} // namespace listovac
