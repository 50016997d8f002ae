/*
 * Turns per-judge consistency figures into the listing, either as tab-separated text lines or as
 * HTML lines for a printable page. textLines and pageLines follow the same order. First comes the
 * summary of the judges who stand out, sorted by the size of their mean deviation. Then come a
 * header and one row per judge, in the order the figures arrive. write chooses the form from the
 * destination and returns false at the first open or write that fails.
 */
#include "consistencyreport.h"

#include "reportfile.h"
#include "reportpage.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace consistencyreport {

namespace {

// One heading for each entry that columns produces, in the same order; each output joins them with
// its own separator.
const QStringList headings{QStringLiteral("Stůl"),          QStringLiteral("Bodovač"),
                           QStringLiteral("Vzorků"),        QStringLiteral("Průměrná odchylka"),
                           QStringLiteral("Rozptyl"),       QStringLiteral("Vynecháno"),
                           QStringLiteral("Shoda v pořadí")};

QString decimal(double value) {
    // Always two decimals with the Czech decimal comma, so 1.5 prints as 1,50.
    return QLocale(QLocale::Czech).toString(value, 'f', 2);
}

// With its sign, so that a judge above the table reads "+1,25".
QString deviation(double value) {
    // Rounds to hundredths first, so the sign agrees with the printed digits: 1.246 becomes 1.25
    // and prints +1,25, and 0.004 becomes 0 and gets no plus. Comparing with 0 also passes a plain
    // 0 for −0.003, so that value prints without a minus sign.
    const double rounded = std::round(value * 100.0) / 100.0;
    return (rounded > 0 ? QStringLiteral("+") : QString()) + decimal(rounded == 0 ? 0 : rounded);
}

QString agreement(const consistency::JudgeFigures& judge) {
    // Figures without a rank agreement print a dash in its place.
    return judge.rankAgreement ? decimal(*judge.rankAgreement) : QStringLiteral("-");
}

QStringList columns(const consistency::JudgeFigures& judge) {
    return {QString::number(judge.table),
            QString::number(judge.judge),
            QString::number(judge.count),
            deviation(judge.meanDeviation),
            decimal(judge.spread),
            QString::number(judge.leftOut),
            agreement(judge)};
}

// Keeps only the judges flagged standsOut. stable_sort puts the largest absolute mean deviation
// first and keeps equal ones in input order: deviations −2, 1.5 and 2 give −2, then 2, then 1.5.
QList<consistency::JudgeFigures> standingOut(const QList<consistency::JudgeFigures>& figures) {
    QList<consistency::JudgeFigures> judges;
    std::copy_if(figures.begin(), figures.end(), std::back_inserter(judges),
                 [](const consistency::JudgeFigures& judge) { return judge.standsOut; });
    std::stable_sort(judges.begin(), judges.end(), [](const auto& a, const auto& b) {
        return std::abs(a.meanDeviation) > std::abs(b.meanDeviation);
    });
    return judges;
}

QString standingOutText(const consistency::JudgeFigures& judge) {
    return QStringLiteral("Stůl %1, bodovač %2: průměrná odchylka %3, shoda v pořadí %4")
        .arg(judge.table)
        .arg(judge.judge)
        .arg(deviation(judge.meanDeviation), agreement(judge));
}

const QString noneStandsOut = QStringLiteral("Žádný bodovač se od svého stolu výrazně neodlišuje.");
const QString standOutHeading = QStringLiteral("Bodovači, kteří se od svého stolu odlišují:");

} // namespace

QStringList textLines(const QList<consistency::JudgeFigures>& figures) {
    const QString tab = QStringLiteral("\t");
    QStringList lines{tab + title, QString()};
    const QList<consistency::JudgeFigures> apart = standingOut(figures);
    // Exactly one of the two sentences appears; the judge lines after it are absent when nobody
    // stands out.
    if (apart.isEmpty())
        lines.append(tab + noneStandsOut);
    else
        lines.append(tab + standOutHeading);
    for (const consistency::JudgeFigures& judge : apart)
        lines.append(tab + standingOutText(judge));
    lines.append(QString());
    lines.append(tab + headings.join(tab));
    // Every text line starts with a tab except the rule line, which is used as report::ruleLine
    // returns it.
    lines.append(report::ruleLine());
    // The full table follows in input order, with the judges who stand out included again.
    for (const consistency::JudgeFigures& judge : figures)
        lines.append(tab + columns(judge).join(tab));
    return lines;
}

QStringList pageLines(const QList<consistency::JudgeFigures>& figures) {
    // The page lines begin with a rule, because the title is passed to ReportPage in write.
    QStringList lines{QStringLiteral("<hr>")};
    const QList<consistency::JudgeFigures> apart = standingOut(figures);
    if (apart.isEmpty()) {
        lines.append(QStringLiteral("<p>") + noneStandsOut + QStringLiteral("</p>"));
    } else {
        lines.append(QStringLiteral("<p><b>") + standOutHeading + QStringLiteral("</b></p>"));
        lines.append(QStringLiteral("<ul>"));
        for (const consistency::JudgeFigures& judge : apart)
            lines.append(QStringLiteral("<li>") + standingOutText(judge) + QStringLiteral("</li>"));
        lines.append(QStringLiteral("</ul>"));
    }
    // The table begun by ReportPage::tableOpening is closed by the last line of this list.
    lines.append(ReportPage::tableOpening());
    lines.append(QStringLiteral("<tr><th>") + headings.join(QStringLiteral("</th><th>")) +
                 QStringLiteral("</th></tr>"));
    for (const consistency::JudgeFigures& judge : figures)
        lines.append(QStringLiteral("<tr><td>") + columns(judge).join(QStringLiteral("</td><td>")) +
                     QStringLiteral("</td></tr>"));
    lines.append(QStringLiteral("</table>"));
    return lines;
}

bool write(report::Destination destination, const QString& textsDir, const QString& programLine,
           const QList<consistency::JudgeFigures>& figures) {
    // The printer gets an HTML page saved under pageName in textsDir; any other destination writes
    // the text file fileName.
    if (destination == report::Destination::Printer) {
        ReportPage page(programLine, title);
        for (const QString& line : pageLines(figures))
            page.line(line);
        return page.save(textsDir, pageName);
    }
    ReportFile file(textsDir, fileName, programLine);
    if (!file.open())
        return false;
    for (const QString& line : textLines(figures)) {
        // Stops at the first line that fails to write and returns false.
        if (!file.line(line))
            return false;
    }
    return file.close();
}

} // namespace consistencyreport
