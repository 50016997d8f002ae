/*
 * Turns the records of an imported CSV table into pending rows. guessMapping matches header
 * captions, reduced by plain(), against known names for each Column, and needsConfirming flags a
 * missing required column or an unused header column. Checker is built from the varieties, the
 * exhibition rules and the identities already stored. Its reasons method cleans a record's fields,
 * fills a PendingRow and collects refusal reasons. check then numbers identical bottles and splits
 * the records into refused, accepted and new. readVarieties and varietyNames read the variety
 * table.
 */
#include "preregistration.h"

#include "codepage.h"
#include "entrytext.h"
#include "tabledefs.h"
#include "tablefile.h"
#include "textguard.h"

#include <QHash>

#include <algorithm>

namespace preregistration {

namespace {

// Lower case, no diacritics, letters and digits only: "Příjmení/Název" gives "prijmeninazev".
QString plain(const QString& text) {
    QString result;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.isLetterOrNumber())
            result.append(c.toLower());
    }
    return result;
}

struct ColumnInfo {
    const char* caption;
    QStringList names; // as plain() gives them
    const char* field; // the form field's name in the pending table, for its width
};

// info() indexes this array by the Column value, so its entries must follow Column's order.
const std::array<ColumnInfo, columnCount>& columns() {
    static const std::array<ColumnInfo, columnCount> infos{{
        {"Příjmení", {"prijmeni", "prijmeninazev", "nazev"}, "Prijmeni"},
        {"Jméno", {"jmeno", "jmenotitul"}, "Jmeno"},
        {"Adresa", {"adresa", "ulice"}, "Adresa"},
        {"Obec", {"obec", "mesto"}, "Obec"},
        {"Odrůda", {"odruda", "kodvina", "vino"}, "Kod_Vina"},
        {"Ročník", {"rocnik"}, "Rocnik"},
        {"Poznámka", {"poznamka"}, "Poznamka"},
        {"Speciální", {"specialni", "prirodni", "zvlastni", "znacka", "specialniznacka"}, "Prirodni"},
    }};
    return infos;
}

const ColumnInfo& info(Column column) {
    return columns().at(static_cast<size_t>(column));
}

// Edit distance where each insertion, deletion or substitution costs 1; "kitten" against "sitting"
// gives 3. Only two rows of the table are kept.
int levenshtein(const QString& a, const QString& b) {
    QList<int> previous(b.size() + 1);
    QList<int> current(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        previous[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int substitution = previous[j - 1] + (a.at(i - 1) == b.at(j - 1) ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        // After the swap, previous holds the last finished row. When a is empty, the result is
        // b.size().
        std::swap(previous, current);
    }
    return previous[b.size()];
}

// What the form's entry fields would make of the text: control characters
// (line breaks of a quoted field) become blanks, blanks at either end go.
QString cleaned(const QString& text) {
    return textguard::withoutControls(text).trimmed();
}

QString field(const QStringList& record, const Mapping& mapping, Column column) {
    const int at = mapping.at(static_cast<size_t>(column));
    // An unmapped column, or a record too short for the mapped index, gives an empty field, which
    // is later reported as missing.
    return at >= 0 && at < record.size() ? cleaned(record.at(at)) : QString();
}

QString identityOf(const QString& bottle, int occurrence) {
    // The unit separator U+001F keeps the occurrence apart from the bottle's fields, so repeated
    // identical bottles get distinct identities.
    return bottle + QChar(0x1F) + QString::number(occurrence);
}

QString quoted(const QString& text) {
    return QStringLiteral("\u201E%1\u201C").arg(text);
}

} // namespace

QString caption(Column column) {
    return QString::fromUtf8(info(column).caption);
}

// Only the surname and the variety are required for a mapping; the other columns may be left
// unmapped.
bool required(Column column) {
    return column == Column::Surname || column == Column::Variety;
}

Mapping guessMapping(const QStringList& header) {
    Mapping mapping;
    mapping.fill(-1);
    // For each column, the first header whose plain form is listed wins. Columns with no listed
    // header stay at -1.
    for (int c = 0; c < columnCount; ++c) {
        for (qsizetype at = 0; at < header.size(); ++at) {
            if (info(Column(c)).names.contains(plain(header.at(at)))) {
                mapping[c] = static_cast<int>(at);
                break;
            }
        }
    }
    return mapping;
}

// Example: a header with an extra "Telefon" column is mapped nowhere, so the user is asked to
// confirm.
bool needsConfirming(const QStringList& header, const Mapping& mapping) {
    for (int c = 0; c < columnCount; ++c) {
        if (required(Column(c)) && mapping.at(c) < 0)
            return true;
    }
    for (qsizetype at = 0; at < header.size(); ++at) {
        if (std::find(mapping.cbegin(), mapping.cend(), at) == mapping.cend())
            return true;
    }
    return false;
}

// Joins every field except code and occurrence, writing special as '0' in the same sense as the
// stored Prirodni value.
QString PendingRow::bottle() const {
    const QChar unit(0x1F);
    QString text;
    text.reserve(supplier.surname.size() + supplier.firstName.size() + supplier.address.size() +
                 supplier.municipality.size() + varietyCode.size() + note.size() + 24);
    text.append(supplier.surname).append(unit).append(supplier.firstName).append(unit);
    text.append(supplier.address).append(unit).append(supplier.municipality).append(unit);
    text.append(varietyCode).append(unit).append(QString::number(vintage)).append(unit);
    text.append(note).append(unit).append(special ? QLatin1Char('0') : QLatin1Char('1'));
    return text;
}

QString PendingRow::identity() const {
    return identityOf(bottle(), occurrence);
}

// QHash::insert replaces existing keys. Walking backwards makes the earliest variety's entry the
// last one written, so it wins. Names are inserted after codes, so they overwrite any code that is
// equal to them.
Checker::Checker(QList<Variety> varieties, Rules rules, QSet<QString> existing)
    : varieties_(std::move(varieties)), rules_(std::move(rules)), existing_(std::move(existing)) {
    // A name before a code; of two varieties of one name, the first by code.
    for (auto variety = varieties_.crbegin(); variety != varieties_.crend(); ++variety)
        codes_.insert(variety->code, variety->code);
    for (auto variety = varieties_.crbegin(); variety != varieties_.crend(); ++variety)
        codes_.insert(variety->name, variety->code);
}

QString Checker::varietyCode(const QString& written) const {
    // An exact, case-sensitive lookup; an unknown text gives an empty code.
    return codes_.value(written);
}

QString Checker::proposal(const QString& written) const {
    const QString wanted = plain(written);
    if (wanted.isEmpty())
        return {};
    QString best;
    // Example: "ryzlink" (7 letters) gives max(2, 2) + 1 = 3, so only a distance of 2 or less is
    // proposed. A 12-letter text allows up to 4. A later name replaces the best only at a strictly
    // smaller distance, so the first of equal candidates stays.
    int bestDistance = std::max<int>(2, static_cast<int>(wanted.size()) / 3) + 1;
    for (const Variety& variety : varieties_) {
        // A match on code or abbreviation returns at once, before any distance is weighed.
        if (plain(variety.code) == wanted || plain(variety.abbreviation) == wanted)
            return variety.name;
        const int distance = levenshtein(wanted, plain(variety.name));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = variety.name;
        }
    }
    return best;
}

QString Checker::vintageReason(const QString& written, int* vintage) const {
    // For a wineYear Y, the years Y − 50 through Y are accepted, inclusive.
    const int lowest = rules_.wineYear - 50;
    if (written.isEmpty()) {
        *vintage = rules_.wineYear; // as the form offers it
        return {};
    }
    bool number = false;
    *vintage = written.toInt(&number);
    if (!number)
        return QStringLiteral("ročník %1 není rok").arg(quoted(written));
    if (*vintage < lowest || *vintage > rules_.wineYear)
        return QStringLiteral("ročník %1 je mimo rozsah %2 až %3")
            .arg(*vintage)
            .arg(lowest)
            .arg(rules_.wineYear);
    return {};
}

QString Checker::specialReason(const QString& written, bool* special) const {
    *special = false;
    if (written.isEmpty())
        return {};
    static const QStringList no{"0", "ne", "n", "false", "no"};
    static const QStringList yes{"1", "ano", "a", "x", "true", "yes", "y"};
    // Example: "Ano" and "X" reduce to "ano" and "x" and count as special. A text that reduces to
    // nothing, such as "-", is in neither list and is reported as unknown.
    const QString value = plain(written);
    *special =
        yes.contains(value) ||
        (!value.isEmpty() && (value == plain(rules_.specialMark) || value == plain(rules_.specialName)));
    if (!*special && !no.contains(value))
        return QStringLiteral("neznámá speciální značka %1").arg(quoted(written));
    // Even a recognized mark is refused when the exhibition does not keep specials apart.
    if (*special && !rules_.specialsApart)
        return QStringLiteral("výstava nerozlišuje speciální vzorky");
    return {};
}

// The row is filled even when reasons are found, so check can still report the supplier's name.
QStringList Checker::reasons(const QStringList& record, const Mapping& mapping, PendingRow* row) const {
    QStringList found;
    std::array<QString, columnCount> fields;
    for (int c = 0; c < columnCount; ++c)
        fields[c] = field(record, mapping, Column(c));
    const auto fieldOf = [&fields](Column column) -> const QString& {
        return fields.at(static_cast<size_t>(column));
    };
    for (const QString& text : fields) {
        // Every mapped field is checked against the code page, including those not stored in row.
        if (const char32_t refused = codepage::firstUnrepresentable(text))
            found.append(QStringLiteral("znak %1 (U+%2) nelze uložit ve znakové sadě Windows-1250")
                             .arg(quoted(QString::fromUcs4(&refused, 1)),
                                  QString::number(static_cast<uint>(refused), 16)
                                      .toUpper()
                                      .rightJustified(4, QLatin1Char('0'))));
    }
    SupplierEntry& supplier = row->supplier;
    supplier.surname = fieldOf(Column::Surname);
    supplier.firstName = entrytext::joinedAtComma(fieldOf(Column::FirstName));
    supplier.address = fieldOf(Column::Address);
    supplier.municipality = fieldOf(Column::Municipality);
    // The municipality is derived from the address when its own column is empty. So a missing
    // municipality is reported only when an address exists.
    if (supplier.municipality.isEmpty())
        supplier.municipality = entrytext::municipalityOf(supplier.address);
    row->note = fieldOf(Column::Note);
    if (supplier.surname.isEmpty())
        found.append(QStringLiteral("chybí příjmení dodavatele"));
    if (supplier.address.isEmpty())
        found.append(QStringLiteral("chybí adresa dodavatele"));
    else if (supplier.municipality.isEmpty())
        found.append(QStringLiteral("chybí obec dodavatele"));

    // Computed once, on the first call, from the pending table's definition.
    static const std::array<int, columnCount> widths = [] {
        const tabledefs::Table* table = tabledefs::find(QStringLiteral("Prihlasky.db"));
        std::array<int, columnCount> result{};
        for (int c = 0; c < columnCount; ++c)
            result[c] = table->width(QString::fromLatin1(info(Column(c)).field));
        return result;
    }();
    // Only these five texts are length-checked, and after derivation, so a municipality taken from
    // the address is measured too.
    const std::array<std::pair<Column, const QString*>, 5> texts{
        {{Column::Surname, &supplier.surname},
         {Column::FirstName, &supplier.firstName},
         {Column::Address, &supplier.address},
         {Column::Municipality, &supplier.municipality},
         {Column::Note, &row->note}}};
    for (const auto& [column, text] : texts) {
        const int width = widths.at(static_cast<size_t>(column));
        if (text->size() > width)
            found.append(QStringLiteral("%1 je delší než %2 znaků").arg(caption(column)).arg(width));
    }

    const QString variety = fieldOf(Column::Variety);
    row->varietyCode = varietyCode(variety);
    if (variety.isEmpty()) {
        found.append(QStringLiteral("chybí odrůda"));
    } else if (row->varietyCode.isEmpty()) {
        const QString proposed = proposal(variety);
        found.append(
            proposed.isEmpty()
                ? QStringLiteral("neznámá odrůda %1").arg(quoted(variety))
                : QStringLiteral("neznámá odrůda %1, možná %2").arg(quoted(variety), quoted(proposed)));
    }
    // Both helpers always run, so row receives a vintage and a special flag even when other
    // reasons exist.
    for (const QString& reason : {vintageReason(fieldOf(Column::Vintage), &row->vintage),
                                  specialReason(fieldOf(Column::Special), &row->special)}) {
        if (!reason.isEmpty())
            found.append(reason);
    }
    return found;
}

CheckResult Checker::check(const csv::Table& table, const Mapping& mapping) const {
    CheckResult result;
    QHash<QString, int> seen; // identical bottles of the file so far
    for (qsizetype i = 0; i < table.rows.size(); ++i) {
        PendingRow row;
        const QStringList found = reasons(table.rows.at(i), mapping, &row);
        if (!found.isEmpty()) {
            // A refusal records the source row number, the supplier's name, the variety as
            // written, and all reasons joined by "; ".
            result.refused.append(
                {table.rowNumbers.at(i),
                 QStringList{row.supplier.surname, row.supplier.firstName}.join(QLatin1Char(' ')).trimmed(),
                 field(table.rows.at(i), mapping, Column::Variety), found.join(QStringLiteral("; "))});
            continue;
        }
        const QString bottle = row.bottle();
        // Only accepted rows are counted, so a refused duplicate does not shift the numbering.
        // Example: a file with one bottle twice, whose first copy is already stored, adds only the
        // second copy as new.
        row.occurrence = ++seen[bottle];
        result.accepted.append(row);
        if (!existing_.contains(identityOf(bottle, row.occurrence)))
            result.newRows.append(row);
    }
    return result;
}

QList<Variety> readVarieties(const TableFile& varieties) {
    QList<Variety> result;
    // Ordering by Kod decides which variety wins the name ties in Checker and which proposal comes
    // first.
    QSqlQuery query = varieties.prepare(QStringLiteral("SELECT Kod, Odruda, Zkratka FROM Vino ORDER BY Kod"));
    if (query.exec()) {
        while (query.next())
            result.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
    }
    return result;
}

QHash<QString, QString> varietyNames(const TableFile& varieties) {
    QHash<QString, QString> names;
    for (const Variety& variety : readVarieties(varieties))
        names.insert(variety.code, variety.name);
    return names;
}

} // namespace preregistration
