#include "printstyles.h"

namespace printstyle {

namespace {
// Above this font resolution every style prints at 14 points.
constexpr int highResolution = 100;
constexpr int fullSize = 14;
constexpr int titleSize = 14;
constexpr int otherSize = 12;

const QString family = QStringLiteral("Times New Roman CE");

void substituteOnce() {
    // Liberation Serif has the metrics of Times New Roman.
    static const bool done = [] {
        QFont::insertSubstitution(family, QStringLiteral("Liberation Serif"));
        return true;
    }();
    Q_UNUSED(done);
}
} // namespace

int pageDivisions(int printableHeightDots) {
    // An A4 sheet is 297 / 25.4 = 2970 / 254 inches high; integer arithmetic
    // cuts the fraction off exactly.
    return int(qint64(printableHeightDots) * 254 / 2970);
}

int scaledSize(int points, int printableHeightDots, int windowPpi) {
    return int(qint64(pageDivisions(printableHeightDots)) * points / windowPpi);
}

int pointSize(report::Style style, int fontResolution, int printableHeightDots) {
    if (fontResolution > highResolution)
        return fullSize;
    return scaledSize(style == report::Style::Title ? titleSize : otherSize, printableHeightDots);
}

QFont font(report::Style style, int pointSize) {
    substituteOnce();
    QFont font(family);
    font.setPointSize(qMax(1, pointSize));
    font.setBold(style != report::Style::Body);
    font.setItalic(style == report::Style::Heading);
    font.setUnderline(style == report::Style::Heading);
    return font;
}

} // namespace printstyle
