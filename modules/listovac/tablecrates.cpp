/*
 * Builds the per-table crate listing. The constructor loads the samples sorted by
 * order::tableCrateLetterVariety and nests runs by table, crate and variety, keeping one Table per
 * table run and one Crate per crate run. lines() then renders one table per step, as HTML rows for
 * the printer or as tab-indented text otherwise.
 */
#include "tablecrates.h"

namespace listovac {

TableCratesListing::TableCratesListing(const TableFile& samples, const VarietyNames& names) {
    const QList<SampleRow> rows = loadSamples(samples, order::tableCrateLetterVariety);
    // Every level below uses runs of this table's rows only, so a crate number that reappears at
    // another table gives a separate Crate there.
    for (Rows table : runs(rows, [](const SampleRow& row) { return row.table; })) {
        Table entry{table.front().table, {}};
        for (Rows crate : runs(table, [](const SampleRow& row) { return row.crate; })) {
            QStringList varieties;
            // Each variety run adds one name, so repeated samples of a variety appear once in the
            // names. The count still uses every row: a crate with two samples of one variety and
            // one of another lists two names and counts 3.
            for (Rows variety : runs(crate, [](const SampleRow& row) { return row.variety; }))
                varieties.append(names.name(variety.front().variety));
            // Type and letter come from the crate's last row in load order, so if a crate's
            // samples differ in these, the last one wins.
            const SampleRow& last = crate.back();
            entry.crates.append({last.crate, last.type, last.letter, varieties.join(QStringLiteral(", ")),
                                 int(crate.size())});
        }
        tables_.append(entry);
    }
}

Document TableCratesListing::document() const {
    return {QStringLiteral("Stoly.vys"),
            QStringLiteral("Stoly-vys.htm"),
            {.title = QStringLiteral("Sestavy ke stolům :")}};
}

// `step` indexes tables_ and must lie in 0..stepCount()-1.
QStringList TableCratesListing::lines(int step, report::Destination destination) const {
    const Table& table = tables_.at(step);
    const QString number = QString::number(table.number);
    QStringList lines;
    // Only the printer branch passes type, letter and names through pageText; numbers are inserted
    // directly.
    if (destination == report::Destination::Printer) {
        lines << QStringLiteral("<tr><td><b>Stůl číslo : ") + number + QStringLiteral("</b></td></tr>");
        for (const Crate& crate : table.crates) {
            lines << QStringLiteral("<tr><td width=\"22%\">Přepravka: ") + QString::number(crate.number) +
                         QStringLiteral("</td><td width=\"4%\" align=\"center\">[") + pageText(crate.type) +
                         QStringLiteral("]</td><td width=\"4%\" align=\"center\">{") +
                         pageText(crate.letter) + QStringLiteral("}</td><td width=\"50%\">") +
                         pageText(crate.names) + QStringLiteral("</td><td width=\"20%\">") +
                         QString::number(crate.count) + QStringLiteral(" vzorků</td></tr>");
        }
        return lines;
    }
    // The text branch starts each table with an empty line.
    lines << QString() << QStringLiteral("\tStůl číslo : ") + number;
    for (const Crate& crate : table.crates) {
        lines << QStringLiteral("\t\tPřepravka: ") + QString::number(crate.number) + QStringLiteral("\t[") +
                     crate.type + QStringLiteral("]\t{") + crate.letter + QStringLiteral("}\t") +
                     crate.names + QLatin1Char('\t') + QString::number(crate.count) +
                     QStringLiteral(" vzorků");
    }
    return lines;
}

} // namespace listovac
