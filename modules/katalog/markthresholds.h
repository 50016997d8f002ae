#pragma once

#include <QHash>
#include <QString>

#include <array>

class Progress;
class TableFile;

// The scores from which the three percentage marks are given, for the whole
// catalogue or for each variety letter. For N samples in ascending order of
// score, the threshold of a mark with percentage P is the score at position
// round(N * P / 100) (halves to even), 0 when that position is 0. A sample
// without a score counts as 0, as does a score that is not a number.
class MarkThresholds {
public:
    using Scores = std::array<double, 3>;

    // Position (1-based, 0 for none) of a percentage among `count` samples.
    static int position(int count, int percent);

    // Thresholds over all samples of Vzorek.db (unscored and special ones
    // included). A table that is not open gives thresholds of 0.
    static MarkThresholds wholeCatalogue(TableFile& vzorek, const std::array<int, 3>& percents,
                                         Progress& progress);
    // Thresholds of each variety letter, over the samples of that letter.
    static MarkThresholds perLetter(TableFile& vzorek, const std::array<int, 3>& percents,
                                    Progress& progress);

    // The thresholds that apply to a sample of that letter: the letter's own
    // in per-letter mode (0 for a letter without samples), else the whole
    // catalogue's.
    Scores forLetter(const QString& letter) const;

private:
    bool perLetter_ = false;
    Scores whole_{0, 0, 0};
    QHash<QString, Scores> letters_;
};
