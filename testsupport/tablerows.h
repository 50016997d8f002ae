#pragma once

#include <QString>
#include <QStringList>

// What a table holds, for comparing two places of the store (files, a server):
// every row in insertion order, "table|value|value..." with every field of its
// definition as text; a table that cannot be read gives one line saying why.
namespace tablerows {

QStringList of(const QString& dir, const QString& fileName);
// Every table of the exhibition (or backup) directory that is there, in turn.
QStringList ofAll(const QString& dir);

} // namespace tablerows
