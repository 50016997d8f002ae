/*
 * Sorts a column's meta type into three kinds and turns typed text into a value of that kind. Text
 * stays unchanged, integers become qlonglong, and reals become double. Blank input gives a null
 * QVariant, and text that is not a valid number gives nullopt.
 */
#include "fieldvalue.h"

#include <QLocale>

#include <cmath>

namespace fieldvalue {

// Bool counts as an integer, and any type not listed here is treated as text.
Kind kindOf(QMetaType type) {
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        return Kind::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return Kind::Real;
    default:
        return Kind::Text;
    }
}

std::optional<QVariant> parse(const QString& text, Kind kind) {
    if (kind == Kind::Text)
        return QVariant(text);
    const QString trimmed = text.trimmed();
    // A blank field is a null value, not a failure.
    if (trimmed.isEmpty())
        return QVariant();
    // Digits only: a group separator would let "12,5" pass as a whole number.
    QLocale strict = QLocale::c();
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    if (kind == Kind::Integer) {
        const qlonglong value = strict.toLongLong(trimmed, &ok);
        return ok ? std::optional<QVariant>(QVariant(value)) : std::nullopt;
    }
    // Comma and point both act as the decimal sign, so "12,5" becomes 12.5. "1,234.5" becomes
    // "1.234.5" and fails.
    QString plain = trimmed;
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    const double value = strict.toDouble(plain, &ok);
    // Infinite and NaN results count as invalid.
    return ok && std::isfinite(value) ? std::optional<QVariant>(QVariant(value)) : std::nullopt;
}

} // namespace fieldvalue
