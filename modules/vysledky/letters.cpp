/*
 * Builds one result letter for each supplier who has samples. Each letter is a BookDocument
 * holding the exhibition's head, the supplier's address and a table of their samples. together
 * joins the letters into one document with page breaks between them, and the name helpers give the
 * joined PDF, the folder and each supplier's PDF.
 */
#include "letters.h"

#include "czechcollation.h"
#include "results.h"

#include <QHash>

#include <algorithm>

namespace letters {

namespace {

using Kind = BookBlock::Kind;

// Orders by surname, then first name, in Czech collation; equal names fall back to the code, so
// the order is strict and repeatable.
bool byName(const statovac::Supplier* a, const statovac::Supplier* b) {
    if (const int c = czech::compare(a->surname, b->surname))
        return c < 0;
    if (const int c = czech::compare(a->firstName, b->firstName))
        return c < 0;
    return a->kod < b->kod;
}

} // namespace

QList<Letter> build(const Results& results) {
    // Groups the entries by supplier code, keeping each supplier's entries in the results' order.
    QHash<int, QList<const CatalogueEntry*>> samples;
    for (const CatalogueEntry& entry : results.entries())
        samples[entry.supplierCode].append(&entry);

    QList<const statovac::Supplier*> suppliers;
    for (const statovac::Supplier& supplier : results.data().suppliers()) {
        // Suppliers without any sample get no letter.
        if (samples.contains(supplier.kod))
            suppliers.append(&supplier);
    }
    std::sort(suppliers.begin(), suppliers.end(), byName);

    const ExhibitionHead& head = results.head();
    QList<Letter> letters;
    letters.reserve(suppliers.size());
    for (const statovac::Supplier* supplier : suppliers) {
        Letter letter{supplier->kod, {}};
        BookDocument& d = letter.document;
        d.title =
            QStringLiteral("Výsledky vzorků ") + supplier->surname + QLatin1Char(' ') + supplier->firstName;
        d.pageNumbers = false;
        d.add(Kind::Subheading, head.exhibition + QLatin1Char(' ') + QString::number(head.year));
        d.add(Kind::Text, head.municipality + QStringLiteral(", pořadatel: ") + head.organiser);
        d.add(Kind::Text, QString());
        d.add(Kind::Text, supplier->surname + QLatin1Char(' ') + supplier->firstName);
        d.add(Kind::Text, supplier->address);
        d.add(Kind::Text, supplier->municipality);
        d.add(Kind::Text, QString());
        d.add(Kind::Subheading, QStringLiteral("Výsledky Vašich vzorků"));
        d.columns({QStringLiteral("Číslo"), QStringLiteral("Odrůda"), QStringLiteral("Ročník"),
                   QStringLiteral("Body"), QStringLiteral("Značka")},
                  {0.12, 0.48, 0.12, 0.14, 0.14});
        // Each row's points come without the mark, which has its own column.
        for (const CatalogueEntry* entry : samples.value(supplier->kod))
            d.row({entry->number, entry->variety, entry->vintage, Results::scoreWithoutMark(*entry),
                   entry->mark});
        letters.append(std::move(letter));
    }
    return letters;
}

BookDocument together(const QList<Letter>& letters) {
    BookDocument all;
    all.title = QStringLiteral("Výsledky vzorků");
    all.pageNumbers = false;
    for (const Letter& letter : letters) {
        // A page break goes before every letter but the first, so each letter starts on a new
        // page.
        if (!all.blocks.isEmpty())
            all.pageBreak();
        all.blocks.append(letter.document.blocks);
    }
    return all;
}

QString fileName() {
    return QStringLiteral("Dopisy.pdf");
}

QString directoryName() {
    return QStringLiteral("Dopisy");
}

QString supplierFileName(int code) {
    // For code 57 this gives Dopis-57.pdf.
    return QStringLiteral("Dopis-%1.pdf").arg(code);
}

} // namespace letters
