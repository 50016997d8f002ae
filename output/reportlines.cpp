/*
 * Builds the plain-text lines every listing shares: the program line, the main program's
 * tab-indented variant of it, and the rule line.
 */
#include "reportlines.h"

namespace report {

QString programLine(const QString& title, const QString& maker) {
    return QStringLiteral("Tisk z programu ") + title + QStringLiteral(" <> ") + maker;
}

QString shellProgramLine() {
    return QLatin1Char('\t') + programLine(programTitle, programMaker);
}

QString ruleLine() {
    return QLatin1Char('\t') + QString(128, QLatin1Char('-'));
}

} // namespace report
