#pragma once

#include "listing.h"
#include "sampledata.h"

namespace listovac {

// The sheets for the pourers and for the judges, one per table: every sample
// of the table by variety code, vintage from the newest, letter and number.
// The judges' sheet is the pourers' without the crate.
class TableSheets {
public:
    enum class Kind { Pourers, Judges };

    TableSheets(Kind kind, const TableFile& samples, const VarietyNames& names, int wineYear);
    TableSheets(const TableSheets&) = delete;
    TableSheets& operator=(const TableSheets&) = delete;

    QString progressCaption() const;
    // "Nal-xxx.vys" or "Bod-xxx.vys", for the single message after the files.
    QString filePattern() const;
    int stepCount() const { return int(tables_.size()); }
    Document document(int step) const;
    QStringList lines(int step, report::Destination destination) const;

private:
    QString prefix() const;
    QString vintageText(const SampleRow& sample) const;

    Kind kind_;
    int wineYear_;
    const VarietyNames& names_;
    QList<SampleRow> rows_;
    QList<Rows> tables_;
};

} // namespace listovac
