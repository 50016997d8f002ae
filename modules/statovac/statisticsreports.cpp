/*
 * Writes the statistics reports as lists of lines, HTML fragments for a printed page or
 * tab-indented text otherwise. It draws on the exhibition data, the computed GeneralStatistics and
 * figures already formatted as text, building both forms from the same data. general gives the
 * overall figures, oldest wines, best collections and the supplier with most samples.
 * allCollections lists every collection of three or five samples, threshold the samples at or
 * above a limit, and bestWines the best samples per variety. Lookups go by code, so an unknown
 * code yields empty fields.
 */
#include "statisticsreports.h"

#include "reportpage.h"

#include <QHash>

namespace statovac {

namespace {

bool isPage(report::Destination destination) {
    // Only the printer gets HTML; every other destination gets plain text.
    return destination == report::Destination::Printer;
}

using report::pageText;

QString fiveOrThree(int n, const QString& five, const QString& three) {
    // Any n other than 5 takes the three-sample text.
    return n == 5 ? five : three;
}

QString collectionHeading(int n) {
    return fiveOrThree(n, QStringLiteral("Dodavatel s pěti nejlépe bodovanými vzorky :"),
                       QStringLiteral("Dodavatel se třemi nejlépe bodovanými vzorky :"));
}

} // namespace

StatisticsReports::StatisticsReports(const ExhibitionData& data, const GeneralStatistics& statistics,
                                     ShownFigures figures)
    : data_(data), statistics_(statistics), figures_(std::move(figures)) {}

QString StatisticsReports::sampleText(int kod) const {
    const Sample& sample = data_.sample(kod);
    // The variety name comes from the variety table by the sample's variety code.
    return texts::sample(sample, data_.variety(sample.variety).name);
}

QString StatisticsReports::supplierWithAverage(const Collection& collection, int n) const {
    // Divides the sum of the first n scores by n and shows two decimals, so 18, 17.5 and 17 with n
    // = 3 give 17,50; callers pass only collections with at least n samples.
    return texts::supplier(data_.supplier(collection.supplier)) + QStringLiteral(" [průměr ") +
           texts::fixed(collection.sum(n) / n, 2) + QStringLiteral("]:");
}

int StatisticsReports::collectionCount(int n) const {
    // With n = 3 every collection counts, as each has at least three samples; with n = 5 only
    // those of five or more.
    int count = 0;
    for (const Collection& collection : statistics_.collections())
        count += collection.count >= n ? 1 : 0;
    return count;
}

// The collections of n or more samples whose n best scores add up to those of
// the best supplier by that criterion.
QList<const Collection*> StatisticsReports::bestCollections(int n) const {
    // Reads the winning sum from the winner's own collection, then takes every collection with
    // that sum, winner included, in supplier-code order.
    const int best = n == 5 ? statistics_.bestFive().supplier : statistics_.bestThree().supplier;
    double bestSum = 0;
    for (const Collection& collection : statistics_.collections()) {
        if (collection.count >= n && collection.supplier == best) {
            bestSum = collection.sum(n);
            break;
        }
    }
    QList<const Collection*> result;
    for (const Collection& collection : statistics_.collections()) {
        // Sums are compared exactly, as GeneralStatistics does when counting ties.
        if (collection.count >= n && collection.sum(n) == bestSum)
            result.append(&collection);
    }
    return result;
}

QStringList StatisticsReports::general(report::Destination destination) const {
    const QStringList labels{QStringLiteral("Počet vystavovatelů"), QStringLiteral("Počet Vín"),
                             QStringLiteral("Počet Odrůd"), QStringLiteral("Počet Vín na vystavovatele")};
    // Values pair with labels by position and arrive as text, so no formatting happens here.
    const QStringList values{figures_.exhibitors, figures_.samples, figures_.varieties,
                             figures_.samplesPerExhibitor};
    const BestSupplier& most = statistics_.mostSamples();
    // The most-samples count is stored as a double and shown as a whole number.
    const QString mostLine = QString::number(static_cast<int>(most.value)) + QStringLiteral(" vzorků - ") +
                             texts::supplier(data_.supplier(most.supplier));
    QStringList lines;
    if (isPage(destination)) {
        lines << "<br>"
              << "<hr>"
              << "<br>"
              << "<table width=\"100%\" border=\"0\">";
        for (int i = 0; i < labels.size(); ++i) {
            lines << "<tr>"
                  << "<td width=\"50%\">" + labels.at(i) + "</td>"
                  << "<td width=\"50%\">" + pageText(values.at(i)) + "</td>"
                  << "</tr>";
        }
        lines << "</table>"
              << "<br>"
              << "<p><b>Nejstarší vína :</b></p>"
              << "<dl>"
              << "<dt>Bílé :</dt>";
        for (const QString& line : figures_.oldestWhite)
            lines << "<dd>" + pageText(line) + "</dd>";
        lines << "<dt>Červené :</dt>";
        for (const QString& line : figures_.oldestRed)
            lines << "<dd>" + pageText(line) + "</dd>";
        lines << "</dl>";
        // Five-sample collections come before three-sample ones, each under its own heading.
        for (int n : {5, 3}) {
            lines << "<br>"
                  << "<p><b>" + collectionHeading(n) + "</b></p>";
            for (const Collection* collection : bestCollections(n)) {
                lines << "<dl>"
                      << "<dt>" + pageText(supplierWithAverage(*collection, n)) + "</dt>";
                // Indexing up to n stays within the stored codes: n is 3 or 5, each listed
                // collection has at least n samples and keeps up to five.
                for (int i = 0; i < n; ++i)
                    lines << "<dd>" + pageText(sampleText(collection->samples.at(i))) + "</dd>";
                lines << "</dl>";
            }
            lines << "<br>";
        }
        lines << "<p><b>Dodavatel s nejvíce dodanými vzorky :</b></p>"
              << "<dl>"
              << "<dt>" + pageText(mostLine) + "</dt>"
              << "</dl>";
        return lines;
    }
    // The text form opens with a heading and a rule line framed by empty lines.
    lines << "\tVšeobecné informace :"
          << "" << report::ruleLine() << "";
    for (int i = 0; i < labels.size(); ++i)
        lines << "\t" + labels.at(i) + " : " + values.at(i);
    lines << ""
          << "\tNejstarší vína :"
          << "\t\tBílé : ";
    for (const QString& line : figures_.oldestWhite)
        lines << "\t\t" + line;
    lines << ""
          << "\t\tČervené : ";
    for (const QString& line : figures_.oldestRed)
        lines << "\t\t" + line;
    for (int n : {5, 3}) {
        lines << ""
              << "\t" + collectionHeading(n);
        for (const Collection* collection : bestCollections(n)) {
            lines << "\t\t" + supplierWithAverage(*collection, n);
            for (int i = 0; i < n; ++i)
                lines << "\t\t\t" + sampleText(collection->samples.at(i));
        }
        lines << "";
    }
    lines << "\tDodavatel s nejvíce dodanými vzorky :"
          << "\t\t" + mostLine;
    return lines;
}

QStringList StatisticsReports::allCollections(report::Destination destination, int n,
                                              const std::function<void()>& step) const {
    const QString heading = fiveOrThree(n, QStringLiteral("Všichni dodavatelé s 5-ti vzorky :"),
                                        QStringLiteral("Všichni dodavatelé s 3-mi vzorky :"));
    const bool page = isPage(destination);
    QStringList lines;
    if (page)
        lines << "<br>"
              << "<p><b>" + heading + "</b></p>"
              << "<dl>";
    else
        lines << ""
              << "\t" + heading;
    for (const Collection& collection : statistics_.collections()) {
        if (collection.count < n)
            continue;
        // step runs once per listed collection, so a phase sized with collectionCount(n) ends
        // full.
        step();
        const QString supplier = supplierWithAverage(collection, n);
        lines << (page ? "<dt>" + pageText(supplier) + "</dt>" : "\t\t" + supplier);
        for (int i = 0; i < n; ++i) {
            const QString sample = sampleText(collection.samples.at(i));
            lines << (page ? "<dd>" + pageText(sample) + "</dd>" : "\t\t\t" + sample);
        }
    }
    if (page)
        lines << "</dl>"
              << "<br>";
    else
        lines << "";
    return lines;
}

QString StatisticsReports::thresholdTitle(int threshold) {
    // The whole-number threshold is shown with two decimals, 16 as 16,00.
    return QStringLiteral("Vzorky s obodováním vyšším než %1 včetně :").arg(texts::fixed(threshold, 2));
}

QStringList StatisticsReports::threshold(report::Destination destination, int threshold) const {
    const bool page = isPage(destination);
    QStringList lines;
    if (page) {
        lines << "<br>"
              << "<hr>"
              << "<br>"
              << "<table width=\"100%\" border=\"1\" cellspacing=\"0\">"
              << "<tr>";
        for (const char* heading :
             {"Příjmení / Název", "Jméno", "Adresa", "Obec", "Odrůda", "Ročník", "Poznámka", "Kód", "Body"})
            lines << "<td><b>" + QString::fromUtf8(heading) + "</b></td>";
        lines << "</tr>";
    } else {
        lines << "\t" + thresholdTitle(threshold) << "" << report::ruleLine() << "";
    }
    const QList<const Sample*>& ordered = data_.samplesByScore();
    // samplesByScore is ascending, so walking it backwards lists the highest scores first and
    // stops at the first score below the threshold.
    for (auto it = ordered.crbegin(); it != ordered.crend() && (*it)->points >= threshold; ++it) {
        const Sample& sample = **it;
        const Supplier& supplier = data_.supplier(sample.supplier);
        const QString variety = data_.variety(sample.variety).name;
        const QString mark = sample.letter + " " + QString::number(sample.number);
        const QString score = texts::fixed(sample.points, 2);
        const QString year = texts::shortYear(sample.vintage);
        if (page) {
            // Fields that may be empty get a non-breaking space so their cell still has content.
            lines << "<tr>"
                  << "<td>" + pageText(supplier.surname) + "</td>"
                  << "<td>" + pageText(supplier.firstName) + "&nbsp;</td>"
                  << "<td>" + pageText(supplier.address) + "</td>"
                  << "<td>" + pageText(supplier.municipality) + "</td>"
                  << "<td>" + pageText(variety) + "</td>"
                  << "<td>" + year + "&nbsp;</td>"
                  << "<td>" + pageText(sample.note) + "&nbsp;</td>"
                  << "<td>" + pageText(mark) + "</td>"
                  << "<td>" + score + "</td>"
                  << "</tr>";
        } else {
            // Text rows are tab-separated with an empty first field, and the year gets a leading
            // apostrophe.
            lines << QStringList{"",
                                 mark,
                                 variety,
                                 sample.note,
                                 "'" + year,
                                 score,
                                 supplier.surname,
                                 supplier.firstName,
                                 supplier.address,
                                 supplier.municipality}
                         .join('\t');
        }
    }
    if (page)
        lines << "</table>";
    return lines;
}

QStringList StatisticsReports::bestWines(report::Destination destination) const {
    const bool page = isPage(destination);
    QHash<QString, QList<const BestEntry*>> byVariety;
    for (const BestEntry& entry : statistics_.bestWines()) {
        // Only positive points are kept: oldest-wine entries carry a negative mark and a reserved
        // entry left empty has 0, so neither appears here.
        if (entry.points > 0)
            byVariety[entry.variety].append(&entry);
    }
    QStringList lines;
    if (page)
        lines << "<br>"
              << "<hr>"
              << "<br>"
              << "<dl>";
    else
        lines << "\tNejlepší vína v odrůdě :"
              << "" << report::ruleLine() << "";
    // Varieties in table order, skipping those without a best sample; within one, entries keep the
    // best-wine list's order, young before older and ties together.
    for (const Variety& variety : data_.varieties()) {
        const QList<const BestEntry*> entries = byVariety.value(variety.kod);
        if (entries.isEmpty())
            continue;
        lines << (page ? "<dt>" + pageText(variety.name) + "</dt>" : "\t" + variety.name);
        for (const BestEntry* entry : entries) {
            const Sample& sample = data_.sample(entry->sample);
            // A line reads like "Mladé: A 12 : note - ' 07 - supplier - 17,50", with the note part
            // only when the sample has one.
            QString line = (entry->young ? QStringLiteral("Mladé: ") : QStringLiteral("Starší: ")) +
                           sample.letter + " " + QString::number(sample.number);
            if (!sample.note.isEmpty())
                line += " : " + sample.note;
            line += " - ' " + texts::shortYear(sample.vintage) + " - " +
                    texts::supplier(data_.supplier(sample.supplier)) + " - " + texts::fixed(sample.points, 2);
            lines << (page ? "<dd>" + pageText(line) + "</dd>" : "\t" + line);
        }
    }
    if (page)
        lines << "</dl>";
    return lines;
}

} // namespace statovac
