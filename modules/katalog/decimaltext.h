#pragma once

#include <QString>

#include <optional>

// Numbers as the catalogue shows and reads them: the decimal comma, no digit
// grouping.
namespace decimaltext {

inline constexpr QChar separator = QLatin1Char(',');

// A plain decimal number with an optional sign, digits and at most one
// decimal comma ("18", "18,5", "18,", ",5"); blanks around it are allowed.
// Anything else, an empty text included, gives no value.
std::optional<double> read(const QString& text);

// The value with exactly `decimals` decimals (0..2) after rounding halves away
// from zero at the value's shortest decimal form (18,45 gives 18,5), to at
// most five significant digits.
QString fixed(double value, int decimals);

// Round half to even of value * 10 (the stored form of a minimum score).
int tenths(double value);

} // namespace decimaltext
