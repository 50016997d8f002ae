/*
 * Builds the fixed plan that the end-to-end competition is checked against: known varieties with
 * their letters, ten suppliers, and sixty samples whose fields follow arithmetic on their
 * registration index. samples() sets each sample's supplier, visit flags, variety, vintage, note
 * and special flag. numberAndPack then walks the list in registration order to give every sample
 * its number and crate. judgesPoints derives three consecutive points from the characters of a
 * mark, and expectedResult takes the middle one, so the test and the scored tables can be compared
 * without storing any results.
 */
#include "competitionplan.h"

#include <QHash>

namespace competitionplan {

namespace {

// Varieties of the templates by name, with their letters.
const QList<std::pair<QString, QString>>& knownVarieties() {
    static const QList<std::pair<QString, QString>> varieties{
        {QStringLiteral("Müller Thurgau"), QStringLiteral("A")},
        {QStringLiteral("Veltlínské zelené"), QStringLiteral("B")},
        {QStringLiteral("Ryzlink rýnský"), QStringLiteral("C")},
        {QStringLiteral("Ryzlink vlašský"), QStringLiteral("D")},
        {QStringLiteral("Rulandské bílé"), QStringLiteral("E")},
        {QStringLiteral("Chardonnay"), QStringLiteral("G")},
        {QStringLiteral("Sauvignon"), QStringLiteral("H")},
        {QStringLiteral("Pálava"), QStringLiteral("L")},
        {QStringLiteral("Tramín červený"), QStringLiteral("O")},
        {QStringLiteral("Frankovka"), QStringLiteral("R")},
        {QStringLiteral("Svatovavřinecké"), QStringLiteral("S")},
        {QStringLiteral("Zweigeltrebe"), QStringLiteral("T")},
    };
    return varieties;
}

// Ordinary samples count up from 1 within their letter, special ones from
// just above the first special number. A sample goes into the crate of the
// last sample of its letter and kind while that crate holds fewer than the
// crate size, otherwise into a new crate after the highest one.
void numberAndPack(QList<Sample>& samples) {
    // Keys are the letter plus "|s" or "|o", so ordinary and special samples of one letter are
    // numbered and packed separately.
    QHash<QString, int> counts;
    QHash<QString, int> lastCrate;
    QHash<int, int> crateFill;
    int highestCrate = 0;
    for (Sample& sample : samples) {
        const QString kind = sample.letter + (sample.special ? QStringLiteral("|s") : QStringLiteral("|o"));
        const int count = ++counts[kind];
        // Special numbering starts just above firstSpecial: with 1001, the first special A sample
        // is 1002, while the first ordinary A sample is 1.
        sample.number = sample.special ? firstSpecial + count : count;
        const int last = lastCrate.value(kind);
        // lastCrate.value gives 0 for a kind not seen yet, and crates start at 1, so 0 means no
        // crate yet. With crateSize 6, the seventh ordinary A sample finds its crate full and
        // opens crate highestCrate + 1.
        sample.crate = last != 0 && crateFill.value(last) < crateSize ? last : ++highestCrate;
        lastCrate[kind] = sample.crate;
        ++crateFill[sample.crate];
    }
}

} // namespace

const QList<Supplier>& suppliers() {
    static const QList<Supplier> list{
        {QStringLiteral("Novák"), QStringLiteral("Jan"), QStringLiteral("Hlavní 5"),
         QStringLiteral("Kvasice")},
        {QStringLiteral("Dvořák"), QStringLiteral("Karel"), QStringLiteral("Polní 7"),
         QStringLiteral("Bořetice")},
        {QStringLiteral("Vinařství Kučera"), QString(), QStringLiteral("Sklepní 12"),
         QStringLiteral("Velké Pavlovice")},
        {QStringLiteral("Horák"), QStringLiteral("Petr,Ing."), QStringLiteral("Nádražní 3"),
         QStringLiteral("Mikulov")},
        {QStringLiteral("Černý"), QStringLiteral("Josef"), QStringLiteral("Školní 1"),
         QStringLiteral("Kobylí")},
        {QStringLiteral("Veselý"), QStringLiteral("Pavel"), QStringLiteral("Krátká 9"),
         QStringLiteral("Čejkovice")},
        {QStringLiteral("Růžička"), QStringLiteral("Milan"), QStringLiteral("Dlouhá 21"),
         QStringLiteral("Valtice")},
        {QStringLiteral("Král"), QStringLiteral("Tomáš"), QStringLiteral("Zahradní 4"),
         QStringLiteral("Němčičky")},
        {QStringLiteral("Beneš"), QStringLiteral("Jiří"), QStringLiteral("Kostelní 2"),
         QStringLiteral("Vrbice")},
        {QStringLiteral("Fiala"), QStringLiteral("Martin"), QStringLiteral("U Sklepů 8"),
         QStringLiteral("Hustopeče")},
    };
    return list;
}

QList<Sample> samples() {
    QList<Sample> list;
    const int visitSize = 3;
    // Two visits of three samples for each of the ten suppliers gives 2 * 10 * 3 = 60 samples.
    const int count = 2 * int(suppliers().size()) * visitSize;
    for (int i = 0; i < count; ++i) {
        Sample sample;
        sample.code = i + 1;
        // i / 3 is the visit; taken modulo 10, indexes 0 to 2 and 30 to 32 both belong to supplier
        // 0, which is the first and the second visit.
        sample.supplier = (i / visitSize) % int(suppliers().size());
        sample.typedSupplier = i % visitSize == 0;
        sample.sameSupplierNext = i % visitSize != visitSize - 1;
        // Indexes 17 and 44, codes 18 and 45, bring the variety missing from knownVarieties.
        if (i == 17 || i == 44) {
            sample.variety = newVariety;
            sample.letter = newVarietyLetter;
        } else {
            // For example i = 10 gives (50 + 1) % 12 = 3, which is Ryzlink vlašský with letter D.
            const auto& variety = knownVarieties().at((i * 5 + i / 7) % knownVarieties().size());
            sample.variety = variety.first;
            sample.letter = variety.second;
        }
        // The 2021 rule is tested first, so it wins where both rules match: i = 35 gives 35 % 9 =
        // 8 although 35 % 4 = 3 as well.
        if (i % 9 == 8)
            sample.vintage = 2021;
        else if (i % 4 == 3)
            sample.vintage = wineYear - 1;
        if (i == 30)
            sample.note = newNote;
        else if (i % 5 == 1)
            sample.note = QStringLiteral("suché");
        else if (i % 7 == 2)
            sample.note = QStringLiteral("pozdní sběr");
        // Indexes 5, 13, 21 and every eighth one after them are special.
        sample.special = i % 8 == 5;
        list.append(sample);
    }
    numberAndPack(list);
    return list;
}

QStringList judgesPoints(const QString& mark) {
    int seed = 0;
    // The seed is the sum of the UTF-16 code units of the mark.
    for (const QChar c : mark)
        seed += c.unicode();
    // p lies between 13 and 18, so results range from 14 to 19. For "A 1": 65 + 32 + 49 = 146, 146
    // % 6 = 2, p = 15, giving the points 15, 16 and 17.
    const int p = 13 + seed % 6;
    return {QString::number(p), QString::number(p + 1), QString::number(p + 2)};
}

double expectedResult(const QString& mark) {
    // The middle of three consecutive points equals their average.
    return judgesPoints(mark).at(1).toDouble();
}

} // namespace competitionplan
