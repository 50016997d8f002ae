/*
 * Formats points in Czech notation with at most five significant digits and exactly two printed
 * decimals.
 */
#include "pointsformat.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace pointsformat {

QString text(double points) {
    const double magnitude = std::fabs(points);
    // Values below 1 count as one whole digit, which also keeps log10 away from zero: 0.125 keeps
    // 2 decimals and rounds to 0.13.
    const int wholeDigits = magnitude < 1.0 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    // 17.5 has 2 whole digits and keeps 2 decimals; 12345.6 has 5 and keeps 0, giving 12346;
    // 123456.78 has 6, so decimals is -1 and it rounds to tens, 123460, printed with zero
    // decimals.
    const int decimals = std::min(2, 5 - wholeDigits);
    const double scale = std::pow(10.0, decimals);
    // Halves round away from zero.
    const double rounded = std::round(points * scale) / scale;
    static const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    return czech.toString(rounded, 'f', 2);
}

} // namespace pointsformat
