#pragma once

#include <QStringList>

#include <optional>

class TableFile;

// The key fields of a named index of the table, in key order. An empty name
// is the primary order (no fields: the model orders by the primary key);
// nothing when the table has no index of that name (letter case aside).
std::optional<QStringList> indexFields(TableFile& table, const QString& indexName);
