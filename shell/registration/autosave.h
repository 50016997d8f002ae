#pragma once

#include <QDateTime>
#include <QString>

struct AppState;

// Counting towards the automatic save of registration and its save log
// "Support/Historie ukladani dat.txt" in the program directory.
namespace autosave {

// One more sample saved: true when the automatic save is due now.
bool countSample(AppState& state);

// The minute timer ran out: the save is pending, and the counter is raised so
// that the next saved sample passes the threshold.
void timerRanOut(AppState& state);

// The log line of an automatic save made now.
QString logLine(const QDateTime& now, const AppState& state);

// Appends the line to the save log, creating the log with its head when it is
// missing. The error text of the file operation, or empty on success.
QString appendToLog(const QString& programDir, const QString& line);

} // namespace autosave
