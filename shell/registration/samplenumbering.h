#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <optional>

class TableFile;

// The four fields that identify a supplier; compared exactly (case and blanks count).
struct SupplierEntry {
    QString surname;
    QString firstName;
    QString address;
    QString municipality;
};

// One sample as the registration form holds it when it is saved.
struct SampleEntry {
    SupplierEntry supplier;
    bool activeSuppliersOnly = true;
    QString varietyCode;
    QString letter;
    QString wineType;
    int vintage = 0;
    QString note;
    bool special = false;
    // The pre-registered bottle this sample is (its pending code), 0 for none:
    // marked brought in the sample's own transaction.
    int pendingCode = 0;
};

struct RegisteredSample {
    int code = 0;
    int supplierCode = 0;
    int number = 0;
    int crate = 0;
    bool supplierAppended = false;
};

// The rules that give a sample its supplier, its code, its number within the
// variety letter and its crate, and append it. Everything a save depends on is
// read inside its own write transaction, so that a second copy of the program
// saving at the same time never gets the same code, number or crate.
class SampleNumbering {
public:
    SampleNumbering(TableFile& samples, TableFile& suppliers, int firstSpecial, int samplesPerCrate)
        : samples_(samples), suppliers_(suppliers), firstSpecial_(firstSpecial),
          samplesPerCrate_(samplesPerCrate) {}

    // The code of the supplier whose four fields equal the entry (active ones
    // only when asked), or none.
    std::optional<int> findSupplier(const SupplierEntry& entry, bool activeOnly) const;

    // Highest sample code, 0 for no samples.
    int lastSampleCode() const;
    // Samples with a non-zero score.
    int scoredCount() const;

    struct Outcome {
        std::optional<RegisteredSample> sample;
        QString error; // the text to show when nothing was saved
    };
    // Finds or appends the supplier and appends the sample after the highest
    // code, in one transaction over both tables: committed before this returns,
    // or nothing of it stays. A letter whose ordinary series is full is refused.
    Outcome registerSample(const SampleEntry& entry);

    // Many saves in one transaction, for making large exhibitions at once.
    bool beginBatch();
    bool commitBatch();

private:
    // What a save's numbering reads of the samples, inside its transaction.
    struct Reading {
        int lastCode = 0;
        int below = 0;   // the letter's highest number below the first special one
        int highest = 0; // the letter's highest number
        int lastCrate = 0;
        // The last sample of the letter and kind: its code, its crate, and the
        // samples of that crate up to it.
        std::optional<int> lastOfKind;
        int crateOfLast = 0;
        int filledUpToLast = 0;
    };
    std::optional<Reading> read(const QString& letter, bool special);
    // Ordinary samples count up below the first special number, special ones
    // from just above it.
    int numberOf(const Reading& reading, bool special) const;
    // The crate of the last registered sample of that letter and kind while it
    // holds fewer than the crate size, otherwise a new crate after the highest one.
    int crateOf(const Reading& reading) const;

    bool attachSuppliers();
    bool attachPending(bool attach);
    bool markBrought(int pendingCode, int sampleCode, QString* error);
    Outcome appendSample(const SampleEntry& entry, std::optional<int> knownSupplier);
    Outcome saveInTransaction(const SampleEntry& entry, std::optional<int> knownSupplier);
    std::optional<int> findSupplierIn(const QString& tableName, const SupplierEntry& entry, bool activeOnly);
    int appendSupplier(const SupplierEntry& entry, QString* error);
    QString failure(const QString& what) const;
    bool numberTaken(const QString& letter, int number);
    // Runs a statement of the save with its values, each prepared once on the
    // samples' connection: few trips to a server while the tables are locked.
    QSqlQuery* run(const QString& sql, const QVariantList& values);
    // The first column of the first row of a statement of the save, or `fallback`.
    QVariant value(const QString& sql, const QVariantList& values, const QVariant& fallback = {});

    TableFile& samples_;
    TableFile& suppliers_;
    int firstSpecial_;
    int samplesPerCrate_;
    bool inBatch_ = false;
};
