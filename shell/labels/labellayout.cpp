/*
 * Computes where labels lie on a page, and turns a layout into the text kept in the machine
 * settings and back. A layout is either a grid on the default A4 page or a roll whose page is the
 * label itself. labelSize divides the page, less its margins, by the grid, and label places one
 * label by its index. fault checks the result before it is used. setting and fromSetting try the
 * names in labelSheets before the prefixed lists of numbers.
 */
#include "labellayout.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace {
// The prefixes tell a custom grid from a roll in a setting; a named sheet carries no prefix.
const QString gridKey = QStringLiteral("mrizka:");
const QString rollKey = QStringLiteral("role:");

// QString::number ignores the locale, so its decimal point never clashes with the commas between
// values. It keeps six significant digits: 4.5 gives "4.5" and 123.4567 gives "123.457".
QString number(double value) {
    return QString::number(value, 'g', 6);
}

// Accepts exactly `count` comma-separated numbers: "50,30" with count 2 gives {50, 30}, while "50"
// or "50,x" gives nothing.
std::optional<QList<double>> numbers(const QString& text, qsizetype count) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != count)
        return std::nullopt;
    QList<double> values;
    for (const QString& part : parts) {
        bool ok = false;
        values.append(part.toDouble(&ok));
        if (!ok)
            return std::nullopt;
    }
    return values;
}
} // namespace

// Uses the Czech decimal comma with one decimal, so 36 shows as "36,0" and 42.43 as "42,4".
QString millimetres(double value) {
    return QLocale(QLocale::Czech).toString(value, 'f', 1);
}

const QList<NamedLayout>& labelSheets() {
    // Common A4 label sheets: 70 × 36 mm with 4.5 mm above and below, and the
    // sheets of 42.4 mm high labels without margins.
    static const QList<NamedLayout> sheets{
        {QStringLiteral("3x8"), LabelLayout::sheet(3, 8, QMarginsF(0, 4.5, 0, 4.5))},
        {QStringLiteral("3x7"), LabelLayout::sheet(3, 7)},
        {QStringLiteral("2x7"), LabelLayout::sheet(2, 7)},
    };
    return sheets;
}

LabelLayout LabelLayout::sheet(int columns, int rows, const QMarginsF& margins) {
    LabelLayout layout;
    layout.columns = columns;
    layout.rows = rows;
    layout.margins = margins;
    return layout;
}

// Margins stay zero and the grid is 1 × 1, so labelSize and label(0) cover the whole page.
LabelLayout LabelLayout::roll(const QSizeF& label) {
    LabelLayout layout;
    layout.kind = Kind::Roll;
    layout.page = label;
    layout.columns = 1;
    layout.rows = 1;
    return layout;
}

// For 3 × 8 with 4.5 mm above and below: 210 / 3 = 70 and (297 − 9) / 8 = 36. The std::max keeps a
// zero grid from dividing here; fault reports that grid.
QSizeF LabelLayout::labelSize() const {
    const double width = page.width() - margins.left() - margins.right();
    const double height = page.height() - margins.top() - margins.bottom();
    return {width / std::max(columns, 1), height / std::max(rows, 1)};
}

// Index 4 in three columns gives column 1, row 1. With 70 × 36 labels and a 4.5 mm top margin,
// that label starts at (70, 40.5).
QRectF LabelLayout::label(int index) const {
    const QSizeF size = labelSize();
    const int column = index % columns;
    const int row = index / columns;
    return {QPointF(margins.left() + column * size.width(), margins.top() + row * size.height()), size};
}

// The checks run in order (grid, margins, size), and only the first problem found is returned.
QString LabelLayout::fault() const {
    if (columns < 1 || rows < 1)
        return QStringLiteral("Počet sloupců i řádků musí být alespoň 1.");
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0)
        return QStringLiteral("Okraje nesmí být záporné.");
    // Below this a label holds no readable code.
    constexpr double smallest = 15;
    // A 10 × 20 grid without margins gives 21 × 14.85 mm and fails on the height.
    const QSizeF size = labelSize();
    if (size.width() < smallest || size.height() < smallest)
        return QStringLiteral("Štítek %1 × %2 mm je příliš malý, nejmenší štítek je 15 × 15 mm.")
            .arg(millimetres(size.width()), millimetres(size.height()));
    return {};
}

// A custom 3 × 7 grid without margins is kept as "3x7" because it equals a named sheet. 4 × 10
// with 5 mm margins becomes "mrizka:4,10,5,5,5,5" (columns, rows, left, top, right, bottom), and a
// 50 × 30 roll becomes "role:50,30".
QString LabelLayout::setting() const {
    if (kind == Kind::Roll)
        return rollKey + number(page.width()) + QLatin1Char(',') + number(page.height());
    // The defaulted equality compares kind, page, grid and margins.
    for (const NamedLayout& named : labelSheets()) {
        if (named.layout == *this)
            return named.name;
    }
    return gridKey + QStringList{QString::number(columns), QString::number(rows),   number(margins.left()),
                                 number(margins.top()),    number(margins.right()), number(margins.bottom())}
                         .join(QLatin1Char(','));
}

// The result is not checked with fault(); callers do that before drawing.
std::optional<LabelLayout> LabelLayout::fromSetting(const QString& text) {
    for (const NamedLayout& named : labelSheets()) {
        if (named.name == text)
            return named.layout;
    }
    if (text.startsWith(rollKey)) {
        const auto values = numbers(text.mid(rollKey.size()), 2);
        if (values)
            return roll(QSizeF(values->at(0), values->at(1)));
    }
    if (text.startsWith(gridKey)) {
        const auto values = numbers(text.mid(gridKey.size()), 6);
        // The grid counts are truncated to whole numbers, so "3.9" gives 3 columns.
        if (values)
            return sheet(int(values->at(0)), int(values->at(1)),
                         QMarginsF(values->at(2), values->at(3), values->at(4), values->at(5)));
    }
    return std::nullopt;
}
