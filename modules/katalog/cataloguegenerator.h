#pragma once

#include "catalogueorder.h"
#include "markthresholds.h"

#include <QString>

#include <array>
#include <functional>

class Progress;
class TableFile;

// What the catalogue is made of, as the catalogue window sets it up.
struct CatalogueOptions {
    enum class Marking { None = 0, Points = 1, Percent = 2 };

    int order = 1; // 1..4
    Marking marking = Marking::None;
    double star = 0;       // by points: "*" from this score
    double doubleStar = 0; // by points: "**" from this score
    std::array<int, 3> percents{100, 100, 100};
    std::array<QString, 3> markTexts; // marks 1..3 by percent
    bool perLetter = false;           // percentages per variety letter
    double minimum = 0;
    QString substitute;
    int decimals = 0;
    bool printCurrentVintage = false;
    QString descriptionsFile; // empty: no descriptions under the variety headings
    bool onlyMarked = false;  // order 3 only
    int wineYear = 0;
};

// Writes the catalogue lines of one order from Katalog.db: group headings,
// then one tab-separated line per sample (number, supplier, address, variety
// code, note, vintage, score with its mark or the substitute text, table).
class CatalogueGenerator {
public:
    using LineSink = std::function<bool(const QString& line)>;

    CatalogueGenerator(TableFile& katalog, const CatalogueOptions& options, const MarkThresholds& thresholds);

    // The records of the catalogue's passes in the work table's order: in
    // order 1 the ordinary wines, then the special ones; else every record.
    struct Passes {
        QList<CatalogueRecord> ordinary;
        QList<CatalogueRecord> special;
    };

    // False as soon as `out` fails or the table cannot be read.
    bool write(const LineSink& out, Progress& progress);
    // The same from records read already, without the table.
    bool write(const Passes& passes, const LineSink& out, Progress& progress);

    // "Katalog" + order + ".txt"
    static QString fileName(int order);

private:
    using Record = CatalogueRecord;

    bool writePass(const QList<Record>& records, const LineSink& out, Progress& progress);
    QStringList headingOf(const Record& record, const Record& previous) const;
    QString lineOf(const Record& record) const;
    // The percentage thresholds of a record: in order 1 per letter those
    // taken at the last heading of the pass, else those of its letter.
    MarkThresholds::Scores scoresOf(const Record& record) const;
    QString scoreText(const Record& record) const;
    QString address(const Record& record) const;
    bool marked(const Record& record) const;
    QString description(const QString& varietyCode) const;

    TableFile& katalog_;
    CatalogueOptions options_;
    const MarkThresholds& thresholds_;
    QString currentVintage_;
    MarkThresholds::Scores headingScores_{0, 0, 0};
    mutable QHash<QString, QString> descriptions_;
    mutable QHash<double, QString> scoreTexts_;
};
