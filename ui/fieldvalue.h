#pragma once

#include "kvui_export.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

// A value typed by the user for a field of a given type. Integers take an
// optional sign and digits; real numbers take a decimal comma or point; text
// is taken as it is. An empty entry clears the field.
namespace fieldvalue {

enum class Kind { Integer, Real, Text };

KVUI_EXPORT Kind kindOf(QMetaType type);

// The value to store, or nothing when the text is not a value of that kind.
KVUI_EXPORT std::optional<QVariant> parse(const QString& text, Kind kind);

} // namespace fieldvalue
