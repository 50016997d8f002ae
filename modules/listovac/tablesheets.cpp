/*
 * Produces the pourers' and judges' sheets, one document per table. The constructor loads the
 * samples in order::sheet and splits them into runs by table. For each step, document() names the
 * files and headings and lines() lists that table's samples. Only Kind changes the prefix, the
 * captions, the fourth column and whether the crate is shown.
 */
#include "tablesheets.h"

namespace listovac {

// tables_ is built from rows_ in this initializer list, which relies on rows_ being declared
// before tables_. names_ is a reference, so the VarietyNames must outlive the sheets.
TableSheets::TableSheets(Kind kind, const TableFile& samples, const VarietyNames& names, int wineYear)
    : kind_(kind), wineYear_(wineYear), names_(names), rows_(loadSamples(samples, order::sheet)),
      tables_(runs(rows_, [](const SampleRow& row) { return row.table; })) {}

QString TableSheets::prefix() const {
    return kind_ == Kind::Pourers ? QStringLiteral("Nal-") : QStringLiteral("Bod-");
}

QString TableSheets::progressCaption() const {
    return kind_ == Kind::Pourers ? QStringLiteral("Tisk sestav pro nalévače ...")
                                  : QStringLiteral("Tisk sestav pro bodovače ...");
}

QString TableSheets::filePattern() const {
    return prefix() + QStringLiteral("xxx.vys");
}

// The file names join the prefix and the table number: judges' sheets for table 7 are "Bod-7.vys"
// and "Bod-7-vys.htm".
Document TableSheets::document(int step) const {
    const QString table = QString::number(tables_.at(step).front().table);
    const QString title = (kind_ == Kind::Pourers ? QStringLiteral("Sestava pro nalévače - stůl č. : ")
                                                  : QStringLiteral("Sestava pro bodovače - stůl č. : ")) +
                          table;
    const QStringList headings{
        QStringLiteral("<tr><td width=\"10%\" align=\"center\"><b>Vzorek</b></td>"),
        QStringLiteral("<td width=\"40%\"><b>Víno</b></td>"),
        QStringLiteral("<td width=\"10%\" align=\"center\"><b>Ročník</b></td>"),
        kind_ == Kind::Pourers ? QStringLiteral("<td width=\"30%\"><b>Umístění</b></td>")
                               : QStringLiteral("<td width=\"10%\"><b>Poznámka</b></td>"),
        QStringLiteral("<td width=\"10%\"><b>Body</b></td></tr>"),
    };
    return {prefix() + table + QStringLiteral(".vys"),
            prefix() + table + QStringLiteral("-vys.htm"),
            {.title = title, .pageHeadings = headings}};
}

// The wine year prints as a blank: most samples are of it.
QString TableSheets::vintageText(const SampleRow& sample) const {
    // The comparison is between strings, so a vintage matches only if it is exactly the decimal
    // text of wineYear_. Any other value, including an empty one, is printed as it is.
    return sample.vintage == QString::number(wineYear_) ? QStringLiteral(" ") : sample.vintage;
}

QStringList TableSheets::lines(int step, report::Destination destination) const {
    const bool page = destination == report::Destination::Printer;
    QStringList lines;
    for (const SampleRow& sample : tables_.at(step)) {
        QString wine = names_.name(sample.variety);
        // A sample's note is added to the variety name after " - ", and the name comes first.
        if (!sample.note.isEmpty())
            wine += QStringLiteral(" - ") + sample.note;
        const QString crate = QStringLiteral("Přepravka : ") + QString::number(sample.crate);
        // Text lines are tab-separated; only the pourers' line adds a fifth field with the crate.
        if (!page) {
            QString line = QLatin1Char('\t') + sample.mark() + QLatin1Char('\t') + wine + QLatin1Char('\t') +
                           vintageText(sample);
            if (kind_ == Kind::Pourers)
                line += QLatin1Char('\t') + crate;
            lines << line;
            continue;
        }
        // In the fourth cell, pourers see the crate text and judges see a non-breaking space. The
        // last cell is always blank.
        lines << QStringLiteral("<tr><td width=\"10%\" align=\"center\">") + pageText(sample.mark()) +
                     QStringLiteral("</td><td width=\"40%\">") + pageText(wine) +
                     QStringLiteral("</td><td width=\"10%\" align=\"center\">") +
                     pageText(vintageText(sample)) + QStringLiteral("</td><td width=\"30%\">") +
                     (kind_ == Kind::Pourers ? crate : QStringLiteral("&nbsp;")) +
                     QStringLiteral("</td><td width=\"10%\">&nbsp;</td></tr>");
    }
    return lines;
}

} // namespace listovac
