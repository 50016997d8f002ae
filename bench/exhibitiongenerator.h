#pragma once

#include <QString>

// A realistic exhibition made through the code that the windows use: a list
// of exhibitions made from the program's templates, the exhibition of one
// year, its samples registered by the registration rules, its crates
// distributed to the tables and every sample scored on the score-sheet rules.
// Used by the benchmark and by the demo list of exhibitions.
namespace exhibitiongenerator {

struct Options {
    int samples = 20000;
    int tables = 100;
    int crateSize = 12;
    int varieties = 60;       // the templates' varieties, completed up to this many
    int specialPermille = 20; // 2 % special samples
    // The first special number, raised to the next thousand above the largest
    // ordinary number when the samples asked for would reach it.
    int firstSpecial = 5000;
    int judges = 5;
    unsigned seed = 20090221;
};

struct ListOfExhibitions {
    QString obec;
    QString nazev;
    QString spolek;
};

// Makes `dataRoot` a list of exhibitions: Data.info and the template directory
// copied from the program directory's templates. Sets the program directory
// and the data root of the global state. Empty on success, else the reason.
QString makeList(const QString& programDir, const QString& dataRoot, const ListOfExhibitions& list);

struct Made {
    QString exhibitionDir;
    QString textsDir;
    int wineYear = 0;
    QString error; // empty on success
};

// Makes the exhibition of `year` in the global state's data root and fills
// it; the global state then holds it as the chosen exhibition, with the state
// "after scoring". `progress` is told each phase as it starts.
Made makeExhibition(int year, const Options& options, void (*progress)(const QString& phase) = nullptr);

} // namespace exhibitiongenerator
