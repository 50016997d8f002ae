#pragma once

#include "tablefile.h"

#include <QString>
#include <QVariant>

// Fills the tables of an exhibition directly, for test fixtures.
class ExhibitionBuilder {
public:
    explicit ExhibitionBuilder(QString exhibitionDir) : dir_(std::move(exhibitionDir)) {}

    struct Sample {
        int kod = 0;
        int supplier = 0;
        QString variety;
        int vintage = 0;
        QString letter;
        int number = 0;
        int crate = 1;
        int table = 0;
        double points = 0;
        bool special = false;
        QString note;
        QString type = QStringLiteral("B");
    };

    bool supplier(int kod, const QString& surname, const QString& firstName, const QString& address,
                  const QString& municipality, bool active = true);
    bool variety(const QString& kod, const QString& name, const QString& letter, const QString& type,
                 const QString& abbreviation);
    bool sample(const Sample& s);
    // Removes every row of a table (Vzorek.db, Osoba.db, Vino.db ...).
    bool clear(const QString& fileName);
    // Runs any statement on one table file.
    bool exec(const QString& fileName, const QString& sql, const QVariantList& values = {});

    const QString& dir() const { return dir_; }

private:
    QString dir_;
};
