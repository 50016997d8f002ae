/*
 * Writes the results to an .xlsx workbook in libxlsxwriter's constant-memory mode, with one
 * worksheet per table. write creates the workbook and one bold format shared by every header row.
 * It then creates and fills each Sheet in turn. Each filler writes a header row, then one row per
 * item by chaining text and number calls that move a column cursor, and ends each row with next.
 * Progress is stepped only for the sample rows. A failure to create or close the workbook is
 * returned as text, and an empty string means success.
 */
#include "spreadsheet.h"

#include "katalog/progress.h"
#include "results.h"
#include "statovac/resulttables.h"

#include <QStringList>

#include <xlsxwriter.h>

namespace spreadsheet {

namespace {

// One sheet written row by row (the workbook keeps only the current row in
// memory).
class Sheet {
public:
    // If libxlsxwriter refuses the worksheet, sheet_ stays null, which valid() reports.
    Sheet(lxw_workbook* book, const QString& name, lxw_format* bold)
        : sheet_(workbook_add_worksheet(book, name.toUtf8().constData())), bold_(bold) {}

    // Writes the titles from column 0 of the current row, whatever column_ holds, and leaves
    // column_ alone, so it belongs at the start of a row.
    void head(const QStringList& titles) {
        for (qsizetype c = 0; c < titles.size(); ++c)
            worksheet_write_string(sheet_, row_, lxw_col_t(c), titles[c].toUtf8().constData(), bold_);
        ++row_;
    }
    // An empty text leaves the cell blank but still uses up its column, so the later cells of the
    // row stay under their headers.
    Sheet& text(const QString& value) {
        if (!value.isEmpty())
            worksheet_write_string(sheet_, row_, column_, value.toUtf8().constData(), nullptr);
        ++column_;
        return *this;
    }
    // Writes every value, 0 included, and moves to the next column.
    Sheet& number(double value) {
        worksheet_write_number(sheet_, row_, column_++, value, nullptr);
        return *this;
    }
    // In constant-memory mode a row that has been left cannot be written again, so every cell of a
    // row must be written before this call.
    void next() {
        ++row_;
        column_ = 0;
    }
    bool valid() const { return sheet_ != nullptr; }

private:
    // Owned and freed by the workbook, not by Sheet.
    lxw_worksheet* sheet_;
    lxw_format* bold_;
    // The write cursor: the row, and the column for the next text or number call.
    lxw_row_t row_ = 0;
    lxw_col_t column_ = 0;
};

// Writes 17 header titles and 17 cells per entry. The chained calls must keep the header order, or
// the values shift under the wrong titles.
void samples(Sheet& sheet, const Results& results, Progress& progress) {
    sheet.head({QStringLiteral("Číslo"), QStringLiteral("Písmeno"), QStringLiteral("Číslo vzorku"),
                QStringLiteral("Kód odrůdy"), QStringLiteral("Odrůda"), QStringLiteral("Typ"),
                QStringLiteral("Dodavatel"), QStringLiteral("Adresa"), QStringLiteral("Obec"),
                QStringLiteral("Ročník"), QStringLiteral("Poznámka"), QStringLiteral("Speciální"),
                QStringLiteral("Stůl"), QStringLiteral("Body"), QStringLiteral("Body v katalogu"),
                QStringLiteral("Značka"), QStringLiteral("Ocenění")});
    // The total is the number of entries, and there is one step per written row.
    progress.start(QStringLiteral("Ukládání souboru ..."), int(results.entries().size()));
    const statovac::ExhibitionData& data = results.data();
    for (const CatalogueEntry& e : results.entries()) {
        // The sample number, type and vintage come from the sample record, and the address from
        // the supplier record. The rest comes from the catalogue entry.
        const statovac::Sample& sample = data.sample(e.sample);
        const statovac::Supplier& supplier = data.supplier(e.supplierCode);
        sheet.text(e.number).text(e.letter).number(sample.number).text(e.varietyCode).text(e.variety);
        sheet.text(sample.type).text(e.supplier).text(supplier.address).text(e.municipality);
        // The special flag is written as the number 1 or 0.
        sheet.number(sample.vintage).text(e.note).number(e.special ? 1 : 0).number(e.table);
        sheet.number(e.points).text(Results::scoreWithoutMark(e)).text(e.mark);
        // medal is 1-based into medalNames. A medal of 0 asks for value(-1), which QList turns
        // into an empty string, so the cell stays blank.
        sheet.text(results.medalNames().value(e.medal - 1));
        sheet.next();
        progress.step();
    }
}

// counts[0] holds the samples without a medal, and counts[1..3] hold the medals. A medal with an
// empty name gets no row. For example, with names {"A", "B", ""}, the rows are B, A and then "Bez
// ocenění".
void medals(Sheet& sheet, const Results& results) {
    sheet.head({QStringLiteral("Ocenění"), QStringLiteral("Vzorků")});
    const std::array<int, 4> counts = results.medalCounts();
    // Goes from index 3 down to 1, the same order as the columns of groups.
    for (int medal = 3; medal >= 1; --medal) {
        const QString name = results.medalNames().value(medal - 1);
        if (!name.isEmpty()) {
            sheet.text(name).number(counts[size_t(medal)]);
            sheet.next();
        }
    }
    sheet.text(QStringLiteral("Bez ocenění")).number(counts[0]);
    sheet.next();
}

// The header and the cells skip the same unnamed medals, so both loops must keep the same test.
void groups(Sheet& sheet, const Results& results, const QString& title,
            const QList<statovac::GroupCount>& rows) {
    QStringList heads{title, QStringLiteral("Vzorků")};
    for (int medal = 3; medal >= 1; --medal) {
        if (!results.medalNames().value(medal - 1).isEmpty())
            heads << results.medalNames().value(medal - 1);
    }
    heads << QStringLiteral("Průměr bodů");
    sheet.head(heads);
    for (const statovac::GroupCount& row : rows) {
        sheet.text(row.name).number(row.samples);
        for (int medal = 3; medal >= 1; --medal) {
            if (!results.medalNames().value(medal - 1).isEmpty())
                sheet.number(row.medals[size_t(medal)]);
        }
        // A group with no samples gets 0 instead of a division by zero. For example, pointsSum 170
        // with 2 samples gives 85.
        sheet.number(row.samples > 0 ? row.pointsSum / row.samples : 0);
        sheet.next();
    }
}

void bestWines(Sheet& sheet, const Results& results) {
    sheet.head({QStringLiteral("Odrůda"), QStringLiteral("Stáří"), QStringLiteral("Číslo"),
                QStringLiteral("Dodavatel"), QStringLiteral("Obec"), QStringLiteral("Body")});
    for (const BestWine& best : results.bestWines()) {
        sheet.text(best.variety).text(best.age).text(best.number).text(best.supplier).text(best.municipality);
        sheet.number(best.points);
        sheet.next();
    }
}

// The three-best average is written for every collection. The five-best cell is written only when
// there are at least five samples, and stays empty otherwise.
void collections(Sheet& sheet, const Results& results) {
    sheet.head({QStringLiteral("Dodavatel"), QStringLiteral("Obec"), QStringLiteral("Vzorků"),
                QStringLiteral("Průměr tří nejlepších"), QStringLiteral("Průměr pěti nejlepších")});
    const statovac::ExhibitionData& data = results.data();
    for (const statovac::Collection& collection : results.statistics().collections()) {
        const statovac::Supplier& supplier = data.supplier(collection.supplier);
        // The name is the surname, a space, then the first name.
        sheet.text(supplier.surname + QLatin1Char(' ') + supplier.firstName).text(supplier.municipality);
        sheet.number(collection.count).number(collection.sum(3) / 3);
        if (collection.count >= 5)
            sheet.number(collection.sum(5) / 5);
        sheet.next();
    }
}

} // namespace

QString write(const Results& results, const QString& path, Progress& progress) {
    // All other options stay zero.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(path.toUtf8().constData(), &options);
    // libxlsxwriter returns null when it cannot create the workbook, and nothing else is
    // attempted.
    if (!book)
        return QStringLiteral("Soubor ") + path + QStringLiteral(" nelze vytvořit!");
    // Owned by the workbook and shared by the header rows of all sheets.
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);

    // The tabs appear in the order the worksheets are added. Each sheet is filled completely
    // before the next one is created.
    Sheet sampleSheet(book, QStringLiteral("Vzorky"), bold);
    samples(sampleSheet, results, progress);
    Sheet medalSheet(book, QStringLiteral("Ocenění"), bold);
    medals(medalSheet, results);
    Sheet varietySheet(book, QStringLiteral("Odrůdy"), bold);
    groups(varietySheet, results, QStringLiteral("Odrůda"),
           statovac::resulttables::byVariety(results.entries()));
    Sheet municipalitySheet(book, QStringLiteral("Obce"), bold);
    groups(municipalitySheet, results, QStringLiteral("Obec"),
           statovac::resulttables::byMunicipality(results.entries()));
    Sheet bestSheet(book, QStringLiteral("Nejlepší vzorky"), bold);
    bestWines(bestSheet, results);
    Sheet collectionSheet(book, QStringLiteral("Kolekce"), bold);
    collections(collectionSheet, results);
    // Progress ends before the workbook is closed, so writing the file itself runs without it.
    progress.finish();

    // The file is written here. The Sheet objects are not used after this call.
    const lxw_error error = workbook_close(book);
    if (error != LXW_NO_ERROR)
        return QStringLiteral("Soubor ") + path + QStringLiteral(" nelze uložit: ") +
               QString::fromUtf8(lxw_strerror(error));
    return {};
}

QString fileName() {
    return QStringLiteral("Vysledky.xlsx");
}

} // namespace spreadsheet
