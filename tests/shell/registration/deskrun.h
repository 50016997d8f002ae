#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantList>

class TableFile;

// Desks and stations of a test that run at once on one exhibition, each a
// program of its own beside the test (kvsavingcopy, kvstationcopy), and the
// checks of what they left in the tables.
namespace deskrun {

// Starts one of the test's programs with the environment that lets it log in.
void start(QProcess& program, const QString& name, const QStringList& arguments,
           const QProcessEnvironment& environment);

// What a program announced: its lines that begin with a digit, one per
// committed save; the other lines, its refusals, into `refusals`.
QStringList announced(QProcess& program, QStringList* refusals = nullptr);

// Waits for a program that ends by itself and takes what it announced; it must
// end normally with status 0. Counts the saves it tried again ("znovu").
void finish(QProcess& program, QStringList* saves, int* retries);

// Every row of a query, each as its values.
QList<QVariantList> rows(const TableFile& table, const QString& sql);

// Every code once from 1, every letter's numbers once from 1 without a gap,
// every crate within its size and of one letter, all but the last crate of
// each letter full, every supplier once and with its samples, and every
// announced save ("code letter+number") there as announced. `count`: the
// samples found.
void checkRegistered(const QString& dir, const QStringList& saves, int samplesPerCrate, int* count);

} // namespace deskrun
