/*
 * Builds the results book as a flat list of blocks that the PDF and HTML writers render. The
 * sections are the title page and contents, results by variety, the mark counts, the best samples,
 * the best collections and any charts given. Each section opens with a Heading, which the PDF
 * layout puts on a new page and lists in the contents. A table is a columns block followed by its
 * rows. All data comes from Results; nothing is computed here beyond grouping and formatting.
 */
#include "resultsbook.h"

#include "results.h"

namespace resultsbook {

namespace {

using Kind = BookBlock::Kind;
using statovac::texts::shortestPoints;

void titlePage(BookDocument& book, const ExhibitionHead& head) {
    book.add(Kind::Title, QStringLiteral("Výsledky soutěže"));
    book.add(Kind::Title, head.exhibition);
    book.add(Kind::Title, head.municipality);
    book.add(Kind::Title, QString::number(head.year));
    book.add(Kind::Title, QStringLiteral("Pořadatel: ") + head.organiser);
    // The contents follow a page break, so they get their own page after the titles.
    book.pageBreak();
    book.add(Kind::Contents, QString());
}

void resultsByVariety(BookDocument& book, const Results& results) {
    book.add(Kind::Heading, QStringLiteral("Výsledky podle odrůd"));
    const QStringList heads{QStringLiteral("Číslo"),  QStringLiteral("Dodavatel"), QStringLiteral("Obec"),
                            QStringLiteral("Ročník"), QStringLiteral("Poznámka"),  QStringLiteral("Body"),
                            QStringLiteral("Značka")};
    // Fractions of the page width, summing to 1.0.
    const QList<double> widths{0.09, 0.30, 0.20, 0.08, 0.17, 0.08, 0.08};
    QString variety;
    bool special = false;
    bool first = true;
    for (const CatalogueEntry& entry : results.entries()) {
        // The first special entry opens its own heading. Resetting first makes its variety start a
        // fresh table even when its name matches the last ordinary one. Special entries that come
        // after ordinary ones are grouped under this heading.
        if (entry.special && !special) {
            book.add(Kind::Heading, QStringLiteral("Výsledky speciálních vzorků"));
            special = true;
            first = true;
        }
        // Each change of variety between consecutive entries opens a subheading and a new table
        // head. So a variety that shows up in two separate runs gets two tables.
        if (first || entry.variety != variety) {
            book.add(Kind::Subheading, entry.letter + QLatin1Char(' ') + entry.variety);
            book.columns(heads, widths);
            variety = entry.variety;
            first = false;
        }
        book.row({entry.number, entry.supplier, entry.municipality, entry.vintage, entry.note,
                  Results::scoreWithoutMark(entry), entry.mark});
    }
}

void medalCounts(BookDocument& book, const Results& results) {
    book.add(Kind::Heading, QStringLiteral("Počty ocenění"));
    book.columns({QStringLiteral("Ocenění"), QStringLiteral("Vzorků")}, {0.6, 0.4});
    const std::array<int, 4> counts = results.medalCounts();
    // Marks run from 3 down to 1, and a mark with no caption gets no row. E.g. captions
    // {"A","B",""} leave out mark 3, whose samples still count in the total.
    for (int medal = 3; medal >= 1; --medal) {
        const QString name = results.medalNames().value(medal - 1);
        if (!name.isEmpty())
            book.row({name, QString::number(counts[size_t(medal)])});
    }
    book.row({QStringLiteral("Bez ocenění"), QString::number(counts[0])});
    book.row({QStringLiteral("Celkem vzorků"), QString::number(results.entries().size())});
}

QString sampleLine(const Results& results, int kod) {
    const statovac::Sample& sample = results.data().sample(kod);
    return statovac::texts::sample(sample, results.data().variety(sample.variety).name);
}

void bestWines(BookDocument& book, const Results& results) {
    book.add(Kind::Heading, QStringLiteral("Nejlepší vzorky v odrůdě"));
    // Unscored samples get a sentence instead of a table.
    if (!results.statistics().scored()) {
        book.add(Kind::Text, QStringLiteral("Vzorky nejsou obodovány."));
        return;
    }
    book.columns({QStringLiteral("Odrůda"), QStringLiteral("Stáří"), QStringLiteral("Číslo"),
                  QStringLiteral("Dodavatel"), QStringLiteral("Obec"), QStringLiteral("Body")},
                 {0.25, 0.09, 0.09, 0.3, 0.19, 0.08});
    for (const BestWine& best : results.bestWines())
        book.row({best.variety, best.age, best.number, best.supplier, best.municipality,
                  shortestPoints(best.points)});
}

// Every supplier whose first n scores sum to the best, as the general
// information of the statistics lists them.
void bestCollection(BookDocument& book, const Results& results, int n, const QString& caption,
                    const statovac::BestSupplier& best) {
    book.add(Kind::Subheading, caption);
    const statovac::ExhibitionData& data = results.data();
    // The target sum is the best supplier's n-sample sum; if several collections belong to that
    // supplier, the last one with at least n samples sets it.
    double bestSum = 0;
    for (const statovac::Collection& collection : results.statistics().collections()) {
        if (collection.supplier == best.supplier && collection.count >= n)
            bestSum = collection.sum(n);
    }
    bool any = false;
    for (const statovac::Collection& collection : results.statistics().collections()) {
        // Supplier 0 means there is no best supplier. Every supplier whose sum equals the target
        // exactly is listed, so ties all appear.
        if (collection.count < n || best.supplier == 0 || collection.sum(n) != bestSum)
            continue;
        any = true;
        book.add(Kind::Text, statovac::texts::supplier(data.supplier(collection.supplier)) +
                                 QStringLiteral(" [průměr ") +
                                 statovac::texts::fixed(collection.sum(n) / n, 2) + QStringLiteral("]"));
        for (int i = 0; i < n && i < collection.samples.size(); ++i)
            book.add(Kind::Text, QStringLiteral("    ") + sampleLine(results, collection.samples[i]));
    }
    if (!any)
        book.add(Kind::Text, QStringLiteral("Žádný dodavatel nemá kolekci %1 vzorků.").arg(n));
}

void collections(BookDocument& book, const Results& results) {
    book.add(Kind::Heading, QStringLiteral("Nejlepší kolekce"));
    const statovac::GeneralStatistics& statistics = results.statistics();
    bestCollection(book, results, 5, QStringLiteral("Dodavatel s pěti nejlépe bodovanými vzorky"),
                   statistics.bestFive());
    bestCollection(book, results, 3, QStringLiteral("Dodavatel se třemi nejlépe bodovanými vzorky"),
                   statistics.bestThree());
    book.add(Kind::Subheading, QStringLiteral("Dodavatel s nejvíce dodanými vzorky"));
    const statovac::BestSupplier& most = statistics.mostSamples();
    // Supplier 0 means none was found.
    if (most.supplier == 0)
        book.add(Kind::Text, QStringLiteral("Žádný dodavatel nemá kolekci 3 vzorků."));
    else
        book.add(Kind::Text, QString::number(qRound(most.value)) + QStringLiteral(" vzorků - ") +
                                 statovac::texts::supplier(results.data().supplier(most.supplier)));
}

} // namespace

BookDocument build(const Results& results, const QList<QPair<QString, QImage>>& charts) {
    BookDocument book;
    book.title = QStringLiteral("Výsledky soutěže ") + results.head().exhibition + QLatin1Char(' ') +
                 QString::number(results.head().year);
    titlePage(book, results.head());
    resultsByVariety(book, results);
    medalCounts(book, results);
    bestWines(book, results);
    collections(book, results);
    // The "Grafy" heading appears only when charts are given.
    if (!charts.isEmpty()) {
        book.add(Kind::Heading, QStringLiteral("Grafy"));
        for (const auto& [caption, image] : charts)
            book.chart(caption, image);
    }
    return book;
}

QString pdfName() {
    return QStringLiteral("Vysledky.pdf");
}

QString pageName() {
    return QStringLiteral("Vysledky.htm");
}

} // namespace resultsbook
