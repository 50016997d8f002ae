/*
 * Reads the samples to label from the samples' table, joined with the attached varieties' and
 * suppliers' tables. condition turns a LabelChoice into a WHERE clause with its bound values.
 * count and read share that clause, so the number the window shows matches the labels that are
 * read. attach must succeed first, because read and suppliers name the attached tables through
 * samples.table.
 */
#include "labelsamples.h"

#include "tablefile.h"

#include <QSqlQuery>

namespace labelsamples {

bool attach(TableFile& samples, const QString& exhibitionDir) {
    // The second file is attached only when the first succeeds; vina and osoby are the aliases
    // that read and suppliers look up.
    return samples.attach(exhibitionDir, QStringLiteral("Vino.db"), QStringLiteral("vina")) &&
           samples.attach(exhibitionDir, QStringLiteral("Osoba.db"), QStringLiteral("osoby"));
}

namespace {
// The condition on the samples `s` of a choice, with its values.
std::pair<QString, QVariantList> condition(const LabelChoice& choice) {
    switch (choice.kind) {
    case LabelChoice::Kind::Codes:
        // BETWEEN includes both ends, and a from greater than to matches nothing.
        return {QStringLiteral(" WHERE s.Kod BETWEEN ? AND ?"), {choice.from, choice.to}};
    case LabelChoice::Kind::Supplier:
        return {QStringLiteral(" WHERE s.Kod_Osoby = ?"), {choice.supplier}};
    case LabelChoice::Kind::All:
        break;
    }
    // All adds no WHERE and no values, so every sample counts.
    return {};
}
} // namespace

int count(TableFile& samples, const LabelChoice& choice) {
    const auto [where, values] = condition(choice);
    return samples.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek s") + where, values, 0).toInt();
}

QList<SampleLabel> read(TableFile& samples, const LabelChoice& choice, const QString& specialMark) {
    const auto [where, values] = condition(choice);
    QSqlQuery query =
        samples.prepare(QStringLiteral("SELECT s.Kod, s.Pismeno, s.Cislo, s.Prirodni, s.Bedna, s.Rocnik, "
                                       "COALESCE(NULLIF(v.Zkratka, ''), s.Kod_Vina) "
                                       "FROM Vzorek s LEFT JOIN %1 v ON v.Kod = s.Kod_Vina")
                            .arg(samples.table(QStringLiteral("vina"), QStringLiteral("Vino"))) +
                        where + QStringLiteral(" ORDER BY s.Kod"));
    // The values bind in the order of the ? marks in the condition.
    for (const QVariant& value : values)
        query.addBindValue(value);
    QList<SampleLabel> labels;
    // A failed query gives an empty list, the same as no matching samples.
    if (!query.exec())
        return labels;
    while (query.next()) {
        SampleLabel label;
        label.code = query.value(0).toInt();
        label.mark = query.value(1).toString() + QLatin1Char(' ') + query.value(2).toString();
        // Prirodni 0 adds the special mark: letter A, number 12 and mark X give "A 12 X". An empty
        // mark adds nothing.
        if (query.value(3).toInt() == 0 && !specialMark.isEmpty())
            label.mark += QLatin1Char(' ') + specialMark;
        label.crate = query.value(4).toInt();
        label.vintage = query.value(5).toInt();
        label.variety = query.value(6).toString();
        labels.append(label);
    }
    return labels;
}

QList<LabelSupplier> suppliers(TableFile& samples) {
    // EXISTS lists only suppliers with at least one sample. Kod comes last so that suppliers alike
    // in name, first name and municipality still have a fixed order.
    QSqlQuery query = samples.prepare(
        QStringLiteral(
            "SELECT o.Kod, o.Prijmeni, o.Jmeno, o.Obec FROM %1 o "
            "WHERE EXISTS (SELECT 1 FROM Vzorek s WHERE s.Kod_Osoby = o.Kod) "
            "ORDER BY o.Prijmeni COLLATE CZECH, o.Jmeno COLLATE CZECH, o.Obec COLLATE CZECH, o.Kod")
            .arg(samples.table(QStringLiteral("osoby"), QStringLiteral("Osoba"))));
    QList<LabelSupplier> result;
    if (!query.exec())
        return result;
    while (query.next()) {
        QString name = query.value(1).toString();
        // An empty first name gives "Surname, Municipality" with no double blank.
        if (!query.value(2).toString().isEmpty())
            name += QLatin1Char(' ') + query.value(2).toString();
        name += QStringLiteral(", ") + query.value(3).toString();
        result.append({query.value(0).toInt(), name});
    }
    return result;
}

} // namespace labelsamples
