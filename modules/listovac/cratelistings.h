#pragma once

#include "listing.h"
#include "sampledata.h"

namespace listovac {

// "Obsah přepravek": every crate with its number of samples and, by variety
// letter and code, its varieties with their counts.
class CrateContentsListing : public Listing {
public:
    CrateContentsListing(const TableFile& samples, const VarietyNames& names);

    Document document() const override;
    QString progressCaption() const override { return QStringLiteral("Tisk obsahu přepravek ..."); }
    int stepCount() const override { return int(crates_.size()); }
    QStringList lines(int step, report::Destination destination) const override;

private:
    struct Variety {
        QString code;
        QString name;
        int count;
    };
    struct Crate {
        int number;
        int count;
        QList<Variety> varieties;
    };
    QList<Crate> crates_;
};

// "Rozmístění přepravek": every crate with the table of its first sample.
class CratePlacesListing : public Listing {
public:
    explicit CratePlacesListing(const TableFile& samples);

    Document document() const override;
    QString progressCaption() const override;
    int stepCount() const override { return int(crates_.size()); }
    QStringList lines(int step, report::Destination destination) const override;

private:
    struct Crate {
        int number;
        int table;
    };
    QList<Crate> crates_;
};

// "Přidělení přepravek": every table with the crates it receives.
class TableCrateListListing : public Listing {
public:
    explicit TableCrateListListing(const TableFile& samples);

    Document document() const override;
    QString progressCaption() const override;
    int stepCount() const override { return int(tables_.size()); }
    QStringList lines(int step, report::Destination destination) const override;

private:
    struct Table {
        int number;
        QString crates; // ", " between them
    };
    QList<Table> tables_;
};

} // namespace listovac
