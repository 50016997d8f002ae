#pragma once

#include "scorerules.h"
#include "sheetrow.h"

#include <QDialog>
#include <QList>
#include <QSet>

#include <optional>

class QAction;
class ScoreGrid;

// What an exhibition adds to the sheet of the scoring entry.
struct SheetOptions {
    double outlierDistance = 0; // for scoring::Kind::WithoutOutliers
    std::optional<double> spreadLimit =
        std::nullopt;        // rows whose judges differ by more are marked and asked about
    bool blindCheck = false; // a second entry of the kept points
};

// The score sheet of one table or variety: the judges' points are typed in,
// "&Přepočítej" computes each sample's result, and closing with saving sets
// the save flag. The sheet itself touches no table.
//
// Rows whose kept points fit the sheet show them; which points the rule left
// out is shown struck through. A blind check entry hides the kept points and
// saves only when the second entry agrees with them.
class TFFormular : public QDialog {
    Q_OBJECT
public:
    using Options = SheetOptions;

    TFFormular(QWidget* parent, int scale, const QString& caption, int judges, scoring::Kind kind,
               const QList<SheetRow>& rows, const Options& options = {});

    bool saved() const { return saved_; }
    // The rows with the results of column 2.
    QList<SheetRow> results() const;

public slots:
    void MIPrepocitejClick();
    void MIKonecClick();
    void MIPotvrditClick();
    void reject() override;

private slots:
    void SGFormPointsTyped();
    // A sample's code scanned or typed anywhere in the sheet: its row becomes current.
    void sampleCodeRead(const QString& text);

private:
    void fillGrid();
    void fitToGrid();
    QStringList judgesCells(int row) const;
    bool keptPointsFit(const SheetRow& row) const;
    void showLeftOut(int row, const QList<bool>& leftOut);
    void markSpread();
    int compareWithFirstEntry();
    void markDifference(int row, int judge, bool differs);
    bool confirmSpread();

    int scale_;
    int judges_;
    scoring::Kind kind_;
    QList<SheetRow> rows_;
    Options options_;
    bool saved_ = false;
    ScoreGrid* grid_;
    QAction* recompute_;
    // The last computation: each row's points and what the rule made of them.
    QList<QList<std::optional<double>>> typed_;
    QList<std::optional<scoring::Combined>> computed_;
    QList<int> spreadRows_;
    // Blind check: the first entry of each row (empty: none) and the cells
    // (row, judge) in which the two entries differ.
    QList<QList<double>> firstEntry_;
    QSet<std::pair<int, int>> differing_;
};
