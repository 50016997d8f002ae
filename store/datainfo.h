#pragma once

#include "kvstore_export.h"

#include <QString>

// Data.info in a data root: the description of one list of exhibitions.
struct KVSTORE_EXPORT DataInfo {
    QString obec;
    QString nazev;
    QString spolek;

    // A missing file or key gives "neznámá".
    static DataInfo read(const QString& dataRoot);
    // Writes section "Data" with Obec, Nazev, Spolek; false when it cannot.
    bool write(const QString& dataRoot) const;
};
