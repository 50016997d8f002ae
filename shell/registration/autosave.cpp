/*
 * Counts the samples saved since the last automatic save in AppState and decides when the next
 * save is due. countSample raises the counter per sample. timerRanOut pushes the counter over the
 * threshold and marks the save as timer-driven, and logLine picks its wording from that mark.
 * appendToLog writes the line to the save log in the Support folder.
 */
#include "autosave.h"

#include "common/appstate.h"
#include "common/systemdatetime.h"
#include "paths.h"
#include "textwriter.h"

#include <QFile>

namespace autosave {

bool countSample(AppState& state) {
    ++state.autoSaveCounter;
    // The test is strict: with autoSaveSamples at 10, the tenth sample gives 10 > 10, which is
    // false, and the eleventh triggers the save.
    return state.autoSaveCounter > state.exhibition.autoSaveSamples;
}

void timerRanOut(AppState& state) {
    // Raised even when the counter stands exactly at the threshold, so that the
    // log still counts every sample since the previous save.
    if (state.autoSaveCounter <= state.exhibition.autoSaveSamples)
        state.autoSaveCounter += state.exhibition.autoSaveSamples;
    state.timerSavePending = true;
}

QString logLine(const QDateTime& now, const AppState& state) {
    QString line =
        systemdatetime::shortDate(now.date()) + QStringLiteral(" - ") + systemdatetime::longTime(now.time());
    // For a timer-driven save, the threshold added in timerRanOut is subtracted back out; other
    // saves report the minute setting.
    if (state.timerSavePending)
        line += QStringLiteral(" : Ulozeni po casove prodleve (%1 vzorku)")
                    .arg(state.autoSaveCounter - state.exhibition.autoSaveSamples);
    else
        line += QStringLiteral(" : Ulozeni po poctu vzorku (%1 minut)").arg(state.exhibition.autoSaveMinutes);
    return line;
}

QString appendToLog(const QString& programDir, const QString& line) {
    QFile log(paths::resolve(paths::supportDir(programDir), QStringLiteral("Historie ukladani dat.txt")));
    // Existence is tested before opening because opening in Append mode creates the file, and the
    // head is written only to a new log.
    const bool fresh = !log.exists();
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return log.errorString();
    TextWriter writer(&log);
    if (fresh)
        writer.lines({QStringLiteral("======================================"),
                      QStringLiteral("======  Historie ukladani dat  ======="),
                      QStringLiteral("======================================"), QString()});
    writer.line(line);
    // The log is closed before the checks, so buffered text is flushed and any write error shows
    // up in log.error().
    log.close();
    if (!writer.ok() || log.error() != QFileDevice::NoError)
        return log.errorString();
    return {};
}

} // namespace autosave
