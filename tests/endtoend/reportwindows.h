#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;

// The windows of the main menu that write the competition's reports, driven as
// a user drives them: each writes every report of its window into its file in
// the texts directory and closes the window. True when the window was shown.
namespace reportwindows {

// Clicks near the left end, where a check box or radio button has its mark.
void click(QWidget* window, const char* name);
void trigger(QWidget* window, const char* action);

// The outputs for scoring: every sheet and listing into files.
bool outputsForScoring(QWidget* main);
// The catalogue in all four orders above 10,0 points: odd orders marked by
// points, even ones by percent, the first two renumbered.
bool catalogue(QWidget* main);
// The general statistics: every report into files.
bool generalStatistics(QWidget* main);

// A statistics window of the main program and its buttons that write files.
struct StatisticsWindow {
    QString action;
    QString window;
    QStringList buttons;
};
// The statistics of wines, suppliers and municipalities.
const QList<StatisticsWindow>& shellStatistics();
bool statistics(QWidget* main, const StatisticsWindow& statistics);

// The bytes of every file directly in a directory, by name.
QMap<QString, QByteArray> filesIn(const QString& dir);

} // namespace reportwindows
