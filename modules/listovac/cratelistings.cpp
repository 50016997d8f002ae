/*
 * Builds three crate listings from the sample table. Each constructor loads the samples in one
 * index order and splits them with runs() into consecutive groups by crate or table. It stores one
 * entry per group, so stepCount() is the number of groups and lines(step, …) formats only that
 * entry. The printer destination yields table rows or definition-list items with names passed
 * through pageText; the file destination yields tab-indented text lines.
 */
#include "cratelistings.h"

namespace listovac {

namespace {

// Key that groups rows into crates. runs() compares it only with the first row of the current
// group, so rows must arrive sorted by crate; every order used here puts Bedna first, or right
// after the table.
int crateOf(const SampleRow& row) {
    return row.crate;
}

const QString placesCaption = QStringLiteral("Tisk rozmístění přepravek ke stolům ...");

} // namespace

CrateContentsListing::CrateContentsListing(const TableFile& samples, const VarietyNames& names) {
    const QList<SampleRow> rows = loadSamples(samples, order::crateLetterVariety);
    for (Rows crate : runs(rows, crateOf)) {
        // Counted over the whole crate before the runs are formed, because rows are ordered by
        // letter before variety code: a code that appears under two letters forms two runs, and
        // each of those entries carries the crate-wide count.
        QHash<QString, int> counts;
        for (const SampleRow& row : crate)
            ++counts[row.variety];
        // Starts with no varieties; count is the crate's sample total, so a crate of 5 rows prints
        // "(5 vzorků)".
        Crate entry{crate.front().crate, int(crate.size()), {}};
        // Runs by variety code within the crate's letter-then-code order; only adjacent rows with
        // the same code merge into one entry.
        for (Rows variety : runs(crate, [](const SampleRow& row) { return row.variety; })) {
            const QString& code = variety.front().variety;
            entry.varieties.append({code, names.name(code), counts.value(code)});
        }
        crates_.append(entry);
    }
}

Document CrateContentsListing::document() const {
    return {
        QStringLiteral("Prepravky.vys"),
        QStringLiteral("Prepravky-vys.htm"),
        {.title = QStringLiteral("Obsahy přepravek :"), .container = ReportPage::Container::DefinitionList}};
}

// Printer output gives a <dt> head and one <dd> per variety inside the definition list that
// document() asks for; file output starts each crate with an empty line, indents the head by one
// tab and each variety by two.
QStringList CrateContentsListing::lines(int step, report::Destination destination) const {
    const Crate& crate = crates_.at(step);
    const QString head = QStringLiteral("Přepravka č. : ") + QString::number(crate.number) +
                         QStringLiteral(" (") + QString::number(crate.count) + QStringLiteral(" vzorků)");
    const bool page = destination == report::Destination::Printer;
    QStringList lines;
    if (page)
        lines << QStringLiteral("<dt>") + head + QStringLiteral("</dt>");
    else
        lines << QString() << QLatin1Char('\t') + head;
    for (const Variety& variety : crate.varieties) {
        // The closing brace ends the "{code" written by the caller lines, giving e.g. "Odrůda :
        // name {code} : 3 vzorků".
        const QString count =
            QStringLiteral("} : ") + QString::number(variety.count) + QStringLiteral(" vzorků");
        if (page) {
            lines << QStringLiteral("<dd>Odrůda : ") + pageText(variety.name) + QStringLiteral(" {") +
                         pageText(variety.code) + count + QStringLiteral("</dd>");
        } else {
            lines << QStringLiteral("\t\tOdrůda : ") + variety.name + QStringLiteral(" {") + variety.code +
                         count;
        }
    }
    return lines;
}

CratePlacesListing::CratePlacesListing(const TableFile& samples) {
    // Only the first row of each crate supplies the table, so a crate whose samples stand at
    // several tables is listed with the table of its first row in letter order.
    const QList<SampleRow> rows = loadSamples(samples, order::crateLetter);
    for (Rows crate : runs(rows, crateOf))
        crates_.append({crate.front().crate, crate.front().table});
}

Document CratePlacesListing::document() const {
    return {QStringLiteral("PrepravkyKam.vys"),
            QStringLiteral("PrepravkyKam-vys.htm"),
            {.title = QStringLiteral("Rozdělení přepravek ke stolům :"), .textHead = {QString()}}};
}

QString CratePlacesListing::progressCaption() const {
    return placesCaption;
}

QStringList CratePlacesListing::lines(int step, report::Destination destination) const {
    const QString crate = QString::number(crates_.at(step).number);
    const QString table = QString::number(crates_.at(step).table);
    if (destination == report::Destination::Printer) {
        return {QStringLiteral("<tr><td>Přepravka číslo : ") + crate +
                QStringLiteral("</td><td>ke stolu číslo : ") + table + QStringLiteral("</td></tr>")};
    }
    return {QStringLiteral("\tPřepravka číslo : \t") + crate + QStringLiteral("\t ke stolu číslo : \t") +
            table};
}

TableCrateListListing::TableCrateListListing(const TableFile& samples) {
    const QList<SampleRow> rows = loadSamples(samples, order::tableCrateLetterNumber);
    // A NULL table reads as 0 through toInt and sorts with 0 through tableOf, so unplaced samples
    // form one table-0 run.
    for (Rows table : runs(rows, [](const SampleRow& row) { return row.table; })) {
        QStringList crates;
        // Crates within a table run come out ascending and once each: a table holding crates 4, 4,
        // 7 gets "4, 7".
        for (Rows crate : runs(table, crateOf))
            crates.append(QString::number(crate.front().crate));
        tables_.append({table.front().table, crates.join(QStringLiteral(", "))});
    }
}

Document TableCrateListListing::document() const {
    return {QStringLiteral("PrepravkyStul.vys"),
            QStringLiteral("PrepravkyStul-vys.htm"),
            {.title = QStringLiteral("Rozdělení přepravek ke stolům pro rozmísťování :"),
             .textHead = {QString()}}};
}

QString TableCrateListListing::progressCaption() const {
    return placesCaption;
}

QStringList TableCrateListListing::lines(int step, report::Destination destination) const {
    const Table& table = tables_.at(step);
    const QString number = QString::number(table.number);
    if (destination == report::Destination::Printer) {
        return {QStringLiteral("<tr><td>Stůl č.: ") + number + QStringLiteral("</td><td>přepravky: ") +
                table.crates + QStringLiteral("</td></tr>")};
    }
    return {QStringLiteral("\tStůl č.: ") + number + QStringLiteral("\tpřepravky: ") + table.crates};
}

} // namespace listovac
