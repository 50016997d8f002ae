#pragma once

#include "kvoutput_export.h"
#include "reportlines.h"

#include <QFont>

// Sizes and fonts of the four print styles, all in "Times New Roman CE"
// (Liberation Serif stands in for it where it is not installed).
namespace printstyle {

// The pixels-per-inch setting of the printing window.
inline constexpr int windowPixelsPerInch = 96;

// D: the whole part of the printable height in dots divided by the height of
// an A4 sheet in inches (297 / 25.4).
KVOUTPUT_EXPORT int pageDivisions(int printableHeightDots);
// The whole part of D / windowPpi * points.
KVOUTPUT_EXPORT int scaledSize(int points, int printableHeightDots, int windowPpi = windowPixelsPerInch);
// The point size of a style: 14 for every style when the printer's font
// resolution is above 100; otherwise the title 14 scaled and the others 12 scaled.
KVOUTPUT_EXPORT int pointSize(report::Style style, int fontResolution, int printableHeightDots);
// The font of a style at that size: bold title and column headers, bold
// italic underlined heading, regular body.
KVOUTPUT_EXPORT QFont font(report::Style style, int pointSize);

} // namespace printstyle
