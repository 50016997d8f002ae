#pragma once

#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

// Where the bottle labels lie on a page, in millimetres: a grid of equal
// labels on an A4 sheet within its margins, or one label per page on the roll
// of a label printer (the page is the label).
struct LabelLayout {
    enum class Kind { Sheet, Roll };

    Kind kind = Kind::Sheet;
    QSizeF page{210, 297};
    int columns = 3;
    int rows = 8;
    QMarginsF margins; // left, top, right, bottom

    int perPage() const { return columns * rows; }
    QSizeF labelSize() const;
    // The place of a page's label `index` (0 .. perPage() - 1), row by row.
    QRectF label(int index) const;
    // Empty when the labels fit the page; else what is wrong, for the user.
    QString fault() const;

    // The layout kept in the machine settings ("3x8", "mrizka:3,8,l,t,r,b",
    // "role:w,h"); nothing for a text that names none.
    QString setting() const;
    static std::optional<LabelLayout> fromSetting(const QString& text);

    static LabelLayout sheet(int columns, int rows, const QMarginsF& margins = {});
    static LabelLayout roll(const QSizeF& label);

    bool operator==(const LabelLayout&) const = default;
};

// The A4 sheets offered by name, the first one the default.
struct NamedLayout {
    QString name;
    LabelLayout layout;
};
const QList<NamedLayout>& labelSheets();
// A length as the window shows it: "36,0".
QString millimetres(double value);
