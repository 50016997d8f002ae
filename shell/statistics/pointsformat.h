#pragma once

#include <QString>

// Points as the statistics show them: at most 5 significant digits, always 2
// decimals, thousands separated, decimal comma (17.5 gives "17,50").
namespace pointsformat {
QString text(double points);
} // namespace pointsformat
