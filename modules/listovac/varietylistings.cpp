/*
 * Builds two variety listings. VarietyCratesListing loads the samples by variety and crate and
 * keeps one entry per variety, with its sample count and crate summary. lines() then renders each
 * entry as a definition-list pair for the printer or as three text lines. VarietyLegendListing
 * reads every row of the variety table sorted by code and prints them all in a single step.
 */
#include "varietylistings.h"

#include "tablefile.h"

namespace listovac {

namespace {
// Used as the page note and as the middle line of the text head, so both outputs explain the count
// in brackets.
const QString cratesNote =
    QStringLiteral("Poznámka : číslo v závorce za přepravkou (P) je počet vzorků v této přepravce.");
} // namespace

// For each variety, the sample count is the size of its run, and the crate text is one "P-n (k)"
// part per crate run. Three samples in crate 12 and one in crate 14 give count 4 and "\t\tP-12
// (3); P-14 (1)".
VarietyCratesListing::VarietyCratesListing(const TableFile& samples, const VarietyNames& names) {
    const QList<SampleRow> rows = loadSamples(samples, order::varietyCrate);
    for (Rows variety : runs(rows, [](const SampleRow& row) { return row.variety; })) {
        const SampleRow& first = variety.front();
        QStringList crates;
        for (Rows crate : runs(variety, [](const SampleRow& row) { return row.crate; })) {
            crates.append(QStringLiteral("P-") + QString::number(crate.front().crate) + QStringLiteral(" (") +
                          QString::number(crate.size()) + QLatin1Char(')'));
        }
        // The letter is taken from the variety's first sample row.
        varieties_.append({first.letter, first.variety, names.name(first.variety), int(variety.size()),
                           QStringLiteral("\t\t") + crates.join(QStringLiteral("; "))});
    }
}

Document VarietyCratesListing::document() const {
    return {QStringLiteral("Odrudy.vys"),
            QStringLiteral("Odrudy-vys.htm"),
            {.title = QStringLiteral("Odrůdy v přepravkách :"),
             .container = ReportPage::Container::DefinitionList,
             .pageNote = QStringLiteral("<p>") + cratesNote + QStringLiteral("</p>"),
             .textHead = {QString(), QLatin1Char('\t') + cratesNote, QString()}}};
}

QStringList VarietyCratesListing::lines(int step, report::Destination destination) const {
    const Variety& variety = varieties_.at(step);
    const QString separator = QStringLiteral(" - ");
    const QString count =
        QStringLiteral(" <> Celkem ") + QString::number(variety.count) + QStringLiteral(" vzorků");
    // The printer output gives one dt/dd pair per variety. The crate text goes into dd as it is,
    // including its leading tabs.
    if (destination == report::Destination::Printer) {
        return {QStringLiteral("<dt>") + pageText(variety.letter) + separator + pageText(variety.code) +
                    separator + pageText(variety.name) + count + QStringLiteral("</dt>"),
                QStringLiteral("<dd>") + variety.crates + QStringLiteral("</dd>")};
    }
    // Text output gives three lines per variety, and the blank third line separates the entries.
    return {QLatin1Char('\t') + variety.letter + separator + variety.code + separator + variety.name + count,
            variety.crates, QString()};
}

VarietyLegendListing::VarietyLegendListing(const TableFile& varieties) {
    // The rows are sorted by Kod with the CZECH collation. Values are read by position, so the
    // SELECT order (Pismeno, Odruda, Zkratka) fixes which field lands in letter, name and
    // abbreviation.
    QSqlQuery query = forwardQuery(
        varieties, QStringLiteral("SELECT Pismeno, Odruda, Zkratka FROM %1 ORDER BY Kod COLLATE CZECH")
                       .arg(varieties.name()));
    while (query.next())
        varieties_.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
}

Document VarietyLegendListing::document() const {
    return {QStringLiteral("VinaVysvetl.vys"),
            QStringLiteral("VinaVysvetl-vys.htm"),
            {.title = QStringLiteral("Vysvětlivky odrůd vín :"),
             .pageHeadings = {QStringLiteral(
                 "<tr><td><b>Značka</b></td><td><b>Název</b></td><td><b>Zkratka</b></td></tr>")},
             .textHead = {QString(), QStringLiteral("\tZnačka\tNázev\tZkratka"), QString()}}};
}

// stepCount is 1, so the step is ignored and every variety is written in that one step.
QStringList VarietyLegendListing::lines(int, report::Destination destination) const {
    QStringList lines;
    for (const Variety& variety : varieties_) {
        if (destination == report::Destination::Printer) {
            lines << QStringLiteral("<tr><td>") + pageText(variety.letter) + QStringLiteral("</td><td>") +
                         pageText(variety.name) + QStringLiteral("</td><td>") +
                         pageText(variety.abbreviation) + QStringLiteral("</td></tr>");
        } else {
            lines << QLatin1Char('\t') + variety.letter + QLatin1Char('\t') + variety.name +
                         QLatin1Char('\t') + variety.abbreviation;
        }
    }
    return lines;
}

} // namespace listovac
