#pragma once

#include "judgeconsistency.h"
#include "reportlines.h"

#include <QString>
#include <QStringList>

// The listing "Shoda bodovačů se stolem": first the judges who stand out, the
// furthest from their table first, then every judge of every table.
namespace consistencyreport {

inline const QString title = QStringLiteral("Shoda bodovačů se stolem");
inline const QString fileName = QStringLiteral("Bodovaci.Sta");
inline const QString pageName = QStringLiteral("Bodovaci.htm");

// The lines of the text file after its head (tab-separated columns).
QStringList textLines(const QList<consistency::JudgeFigures>& figures);
// The page lines after its head.
QStringList pageLines(const QList<consistency::JudgeFigures>& figures);

// Writes the listing to the destination of the module form; false when it failed.
bool write(report::Destination destination, const QString& textsDir, const QString& programLine,
           const QList<consistency::JudgeFigures>& figures);

} // namespace consistencyreport
