#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class TableFile;

// The sample counts of the wine statistics. Types are compared exactly:
// "B" white, "Č" red, "S" spiced, "Š" sparkling; any other type counts nowhere.
struct WineCounts {
    int youngWhite = 0; // vintage not before the wine year
    int olderWhite = 0;
    int youngRed = 0;
    int olderRed = 0;
    int spiced = 0;
    int sparkling = 0;

    int white() const { return youngWhite + olderWhite; }
    int red() const { return youngRed + olderRed; }
    int total() const { return white() + red() + spiced + sparkling; }
};

// One place of the best-wine table; an unfilled place is all empty and 0.
struct BestPlace {
    QString label; // "(" + letter + number + ") " + variety name
    int vintage = 0;
    double points = 0;
    QString supplier; // first name + " " + surname + " , " + municipality
};

// Young white, older white, young red, older red: the vintage is compared
// with the wine year for equality; every type but "B" ranks among the reds.
enum class BestCategory { YoungWhite, OlderWhite, YoungRed, OlderRed };
inline constexpr int bestCategoryCount = 4;
using BestTable = std::array<BestPlace, 3>;

struct WineStatistics {
    WineCounts counts;
    std::array<BestTable, bestCategoryCount> best;

    const BestTable& bestOf(BestCategory category) const { return best[static_cast<int>(category)]; }
};

namespace winestatistics {

using Progress = std::function<void(int percent)>;

// One read of the samples in registration order. A sample enters a category
// only with points strictly above its third place, and places swap only on
// strictly fewer points, so among equal points the earlier sample ranks higher.
WineStatistics compute(TableFile& samples, TableFile& varieties, TableFile& suppliers, int wineYear,
                       const Progress& progress = {});

// The body lines of the absolute ranking: every sample by points, then letter
// and number, all descending.
QStringList rankingLines(TableFile& samples, TableFile& varieties, TableFile& suppliers);

} // namespace winestatistics
